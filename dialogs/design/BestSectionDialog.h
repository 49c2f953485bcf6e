#pragma once
// The "Best Section" dialog and Use Best Sections: the members of the design entries
// whose records hold a best section take that section, all of them or the selected ones.
#include "controls/Dialog.h"

namespace bw {

class TModelDocument;

class TBestSectionDialog final : public TDialog {
public:
    // Selected-only can be chosen only when `anySelected`; it is then the first choice.
    TBestSectionDialog(bool anySelected, bool& selectedOnly);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool anySelected_;
    bool& selectedOnly_;
};

// The dialog, then the sections changed as one undo step, the results discarded and the
// records brought in line; the Frame window's selection holds exactly the changed
// entries. False, with the step dropped, on Cancel or when no entry had a best section.
bool UseBestSections(TModelDocument& document);

}  // namespace bw
