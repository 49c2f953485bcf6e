#pragma once
// Frames for the modal tests: the analysis fixture's section, the run of the modal
// solution alone, and the frames whose frequencies are known in closed form.
#include <cmath>
#include <numbers>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/modal/ModalAnalysis.h"
#include "analysis/static/ActiveDof.h"
#include "mechanics/geometry/MemberGeometry.h"

namespace bw::test {

constexpr int kXDir = 1, kYDir = 2, kZDir = 3;

class ModalTest : public AnalysisTest {
protected:
    int SolveModes(int modes, int massType = 0, int iterationLimit = 20, double tolerance = 1e-12) {
        settings.modes = modes;
        settings.massType = massType;
        settings.iterationLimit = iterationLimit;
        settings.tolerance = tolerance;
        ComputeMemberLengths(model);
        model.RebuildJointLinks();
        EXPECT_EQ(SetUpActiveDOF(model, dof), 0);
        return SolveModal(model, sections, store, dof, settings, {}, failure, outcome);
    }

    double Frequency(int mode) const { return store.modeFrequencies.at(mode - 1); }
    const TResultSlot& ModeSlot(int mode) const { return store.Family(ResultFamily::Modes).slots.at(mode - 1); }
    double ModeDisplacement(int mode, int joint, int k) const {
        return ModeSlot(mode).displacements[6 * (joint - 1) + k - 1];
    }

    // A straight bar along X in `segments` members, joint 1 fixed when `fixed`; the joint
    // directions outside `free` (1..6) restrained at every other joint.
    void Bar(double length, int segments, TSixFlags free, bool fixed = true) {
        for (int i = 0; i <= segments; ++i) Joint(length * i / segments, 0, 0);
        Chain(1, segments + 1);
        if (fixed) Fix(1);
        TSixFlags held{};
        bool any = false;
        for (int k = 0; k < 6; ++k) {
            held[k] = free[k] ? 0 : 1;
            any = any || held[k];
        }
        if (!any) return;
        for (int j = fixed ? 2 : 1; j <= segments + 1; ++j) Restrain(j, held);
    }

    // sqrt(EI / (m L^4)) / 2 pi for the section's strong axis.
    double BendingScale(double length) const {
        return std::sqrt(EI() / (Property(kPropMass) * std::pow(length, 4))) / (2 * std::numbers::pi);
    }

    TModalSettings settings;
    TActiveDof dof;
    TAnalysisFailure failure;
    TModalOutcome outcome;
};

}  // namespace bw::test
