#include "dialogs/SelectSectionDialog.h"

#include "controls/ListControls.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {
using namespace dlg::SelectSection;
constexpr int kModes = 3;
}  // namespace

TSelectSectionDialog::TSelectSectionDialog(const TSectionLibrary& library, int mode, SectionRef& chosen)
    : TDialog(kTemplate), library_(library), mode_(mode >= 1 && mode <= kModes ? mode : 1), chosen_(chosen),
      shown_(chosen) {
    if (!library_.IsValidGroup(shown_.group)) shown_.group = 1;
    if (!library_.IsValidSection(shown_.group, shown_.section)) shown_.section = 1;
}

bool TSelectSectionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    FillGroupList(*this, Groups, library_);
    if (library_.IsValidGroup(shown_.group)) TListBox(*this, Groups).SetCurSel(shown_.group);
    FillSections();
    if (library_.IsValidSection(shown_.group, shown_.section)) TListBox(*this, Sections).SetCurSel(shown_.section);
    else shown_.section = 0;
    Item(kIdOk).SetText(GetStrMenuText(texts::SectionWords::Ok + (mode_ - 1)));
    UpdateOk();
    UpdateData(0);
    return true;
}

void TSelectSectionDialog::FillSections() { FillSectionList(*this, Sections, library_, shown_.group); }

bool TSelectSectionDialog::CanChoose() const { return library_.IsValidSection(shown_.group, shown_.section); }

void TSelectSectionDialog::UpdateOk() { Item(kIdOk).Enable(CanChoose()); }

void TSelectSectionDialog::OnSelChange(int id) {
    if (id == Groups) {
        shown_ = {TListBox(*this, Groups).GetCurSel(), 0};
        FillSections();
    } else if (id == Sections) {
        shown_.section = TListBox(*this, Sections).GetCurSel();
    } else {
        return TDialog::OnSelChange(id);
    }
    UpdateOk();
}

void TSelectSectionDialog::OnOK() {
    if (!CanChoose()) return;
    chosen_ = shown_;
    EndDialog(kIdOk);
}

void FillGroupList(TDialog& dialog, int id, const TSectionLibrary& library) {
    TListBox groups(dialog, id);
    groups.Reset();
    for (int g = 1; g <= library.GroupCount(); ++g) groups.Add(library.GetGroup(g).name);
}

void FillSectionList(TDialog& dialog, int id, const TSectionLibrary& library, int g) {
    TListBox sections(dialog, id);
    sections.Reset();
    if (!library.IsValidGroup(g)) return;
    const TSectionGroup& group = library.GetGroup(g);
    for (int s = 1; s <= group.SectionCount(); ++s) sections.Add(group.Section(s).name);
}

bool ChooseSection(const TSectionLibrary& library, int mode, SectionRef& chosen) {
    TSelectSectionDialog dialog(library, mode, chosen);
    return dialog.RunModal();
}

}  // namespace bw
