/*
 * Shows the colour of the section chosen in two lists, group and then section, and changes it on a
 * click on the box. The lists themselves hold the choice: Selected() reads them afresh each time,
 * so the section list has to be refilled before ShowSelected() runs.
 */
#include "dialogs/sections/SectionColorDialog.h"

#include "controls/ListControls.h"
#include "dialogs/SelectSectionDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace ids = dlg::SectionColor;

TSectionColorDialog::TSectionColorDialog(TSectionLibrary& library)
    : TDialog(ids::kTemplate), library_(library) {
    box_.Attach(*this, ids::Box);
}

bool TSectionColorDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    FillGroupList(*this, ids::Groups, library_);
    if (library_.GroupCount() > 0) TListBox(*this, ids::Groups).SetCurSel(1);
    FillSectionList(*this, ids::Sections, library_, TListBox(*this, ids::Groups).GetCurSel());
    ShowSelected();
    return true;
}

TSection* TSectionColorDialog::Selected() {
    // List positions count from 1 and serve directly as group and section numbers; IsValidSection
    // turns an empty selection into null.
    const int g = TListBox(*this, ids::Groups).GetCurSel(), s = TListBox(*this, ids::Sections).GetCurSel();
    return library_.IsValidSection(g, s) ? &library_.GetGroup(g).Section(s) : nullptr;
}

void TSectionColorDialog::ShowSelected() {
    const TSection* section = Selected();
    box_.colour = section ? section->colour : TColour{};
    box_.Invalidate(1);
}

void TSectionColorDialog::OnSelChange(int id) {
    if (id == ids::Groups) FillSectionList(*this, ids::Sections, library_, TListBox(*this, ids::Groups).GetCurSel());
    else if (id != ids::Sections) return TDialog::OnSelChange(id);
    ShowSelected();
}

void TSectionColorDialog::OnCommand(int id) {
    if (id != ids::Box) return TDialog::OnCommand(id);
    TSection* section = Selected();
    if (!section) return;
    TColour colour = box_.colour;
    if (!CurrentColourDialog().Pick(colour)) return;
    // The fourth component is stored as 0 whatever Pick left in it. ShowSelected() then loads the
    // box from the stored colour.
    section->colour = {colour.red, colour.green, colour.blue, 0};
    ShowSelected();
}

void TSectionColorDialog::OnOK() {
    // Set before the dialog closes, so the caller finds the mark when RunModal returns.
    library_.modified = 1;
    EndDialog(kIdOk);
}

bool EditSectionColors(TSectionLibrary& library) {
    if (library.GroupCount() == 0) return false;
    TSectionColorDialog dialog(library);
    return dialog.RunModal();
}

}  // namespace bw
