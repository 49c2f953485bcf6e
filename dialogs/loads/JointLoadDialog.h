#pragma once
// The Joint Load dialog in its force and moment variants: a force along, or a moment
// about, a direction of the global or each joint's own axes, put on every joint selected
// in the Load window. The magnitude is evaluated for each joint with its X, Y and Z, and
// its sign times the button's sense gives the load's sense.
#include "dialogs/loads/LoadDialogBase.h"

namespace bw {

class TJointLoadDialog : public TLoadDialog {
public:
    TJointLoadDialog(const TLoadTarget& target, bool moment, bool local);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

    // The title of the variant: global or local, load or moment.
    std::string Title() const;

private:
    TLoadButtonSet Buttons() const { return moment_ ? TLoadButtonSet::Moment : TLoadButtonSet::Force; }
    void ShowUnit();

    bool moment_;
    bool local_;
};

// The runners: 1 when the dialog ended with OK, else 0.
int EditJointLoad(const TLoadTarget& target, bool local);
int EditJointMoment(const TLoadTarget& target, bool local);

// The first joint's X, Y and Z (0 for none), the variables an entry is checked with.
void DefineFirstJointVariables(const TLoadTarget& target);

}  // namespace bw
