#pragma once
// The six member load dialogs: a point load, a distributed load or a moment, in global
// or member axes, put on every member selected in the Load window. The values typed
// are evaluated for each member with its own variables (so "L/2" is each one's middle);
// every OK appends one load per member to the current static case.
#include "controls/UserControl.h"
#include "dialogs/loads/LoadDialogBase.h"

namespace bw {

// The controls of one of the six templates; 0 for a field it lacks.
struct TMemberLoadLayout {
    int templateId;
    int firstButton;
    int magnitude, magnitudeUnit;
    int rightMagnitude, rightMagnitudeUnit;
    int distance, distanceUnit;
    int rightDistance, rightDistanceUnit;
    // The local dialogs' picture of the member and its load, and its bitmap; 0 in the global ones.
    int picture, bitmap;
};

class TMemberLoadDialog : public TLoadDialog {
public:
    TMemberLoadDialog(const TLoadTarget& target, TMemberLoadForm form, bool global);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;

    const TMemberLoadLayout& Layout() const { return layout_; }

private:
    struct TPlannedLoad {
        int member;
        double values[4];
        double length;
    };
    bool IsDistributed() const { return form_ == TMemberLoadForm::Distributed; }
    // The entry fields in the order they are checked: magnitudes, then distances.
    std::vector<int> Fields() const;
    // The entries read as they would be for the first member; false after the messages.
    bool EntriesMakeSense() const;
    // One load per selected member; false after the message of the first that fails.
    bool PlanLoads(int sign, std::vector<TPlannedLoad>& plan) const;

    TMemberLoadForm form_;
    bool global_;
    const TMemberLoadLayout& layout_;
    TPictureControl picture_;
};

// The runners: the dialog on the Load window's selection; 1 when it ended with OK (also
// when no load could be added), else 0.
int EditMemberPointLoad(const TLoadTarget& target, bool global);
int EditMemberDistributedLoad(const TLoadTarget& target, bool global);
int EditMemberMoment(const TLoadTarget& target, bool global);

}  // namespace bw
