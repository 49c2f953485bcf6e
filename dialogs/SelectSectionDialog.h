#pragma once
// Select Section: the user picks one section of the library by its group and its name.
// The caller's group and section numbers change only when the dialog ends with OK.
#include "controls/Dialog.h"
#include "sections/SectionRef.h"

namespace bw {

class TSectionLibrary;

class TSelectSectionDialog : public TDialog {
public:
    // Mode 1, 2 or 3: the action button reads "OK", "Edit" or "Delete". Numbers out of
    // range start at 1.
    TSelectSectionDialog(const TSectionLibrary& library, int mode, SectionRef& chosen);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnOK() override;

private:
    void FillSections();
    bool CanChoose() const;
    void UpdateOk();

    const TSectionLibrary& library_;
    int mode_;
    SectionRef& chosen_;
    SectionRef shown_;
};

// The list box `id` of the dialog holds every group's name, locked groups too.
void FillGroupList(TDialog& dialog, int id, const TSectionLibrary& library);
// The list box `id` holds the names of group g's sections in library order; empty for a
// group the library does not hold.
void FillSectionList(TDialog& dialog, int id, const TSectionLibrary& library, int g);

// Runs the dialog; true on OK with `chosen` holding the pick. The orientation choice is
// not offered.
bool ChooseSection(const TSectionLibrary& library, int mode, SectionRef& chosen);

}  // namespace bw
