#pragma once
// Member results that are all zero, so that the values along a member show the loads
// between its ends alone; the end actions, the construction-step mode and the
// generation can be set.
#include "mechanics/along/ModelMemberActions.h"

namespace bw::test {

class TZeroResults : public TMemberResultsSource {
public:
    bool EndActions(const ResultKey&, int, TVector12& out) const override {
        out = endActions;
        return true;
    }
    bool Shape(const ResultKey&, int, TMemberShape& out) const override {
        out = TMemberShape{};
        return true;
    }
    bool JointDisplacements(const ResultKey&, int, double out[6]) const override {
        for (int i = 0; i < 6; ++i) out[i] = 0.0;
        return true;
    }
    TNonlinearSettings CaseSettings(int) const override { return {}; }
    bool ConstructionStepMode() const override { return stepMode; }
    bool TwoDimensional() const override { return false; }
    bool TimeHistoryCaseInfo(const ResultKey&) const override { return false; }
    long Generation() const override { return generation; }

    TVector12 endActions{};
    bool stepMode = false;
    long generation = 1;
};

}  // namespace bw::test
