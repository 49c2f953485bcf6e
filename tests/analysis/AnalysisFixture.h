#pragma once
// Frame models for the analysis tests: one steel section in the test's own library, joints
// and members added by position, supports, loads, and the run itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/RunAnalysis.h"
#include "results/ResultsStore.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tests/support/StandardSectionGroup.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        // A universal beam of ordinary size, SI units.
        AddStandardGroup(sections,
                         {{{kPropMass, 60.0},
                           {kPropA, 7.6e-3},
                           {kPropIx, 1.2e-4},
                           {kPropIy, 9.0e-6},
                           {kPropJ, 4.0e-7},
                           {kPropE, 200e9},
                           {kPropG, 80e9},
                           {kPropAsy, 3.0e-3},
                           {kPropAsx, 4.5e-3}}});
    }
    // The section's values as the library answers them.
    double Property(int p) const { return SectionProperty(sections, {1, 1}, p); }
    double EI() const { return Property(kPropE) * Property(kPropIx); }

    int Joint(double x, double y, double z) {
        EXPECT_TRUE(model.AddJoint({x, y, z}));
        return model.Joints.Count();
    }
    int Member(int a, int b) {
        EXPECT_TRUE(model.AddMember(a, b));
        const int m = model.Members.Count();
        model.Members.At(m).Section = {1, 1};
        return m;
    }
    // Members joining joints first..last in turn.
    void Chain(int first, int last) {
        for (int j = first; j < last; ++j) Member(j, j + 1);
    }
    void Restrain(int j, TSixFlags flags) { model.SetJointRestraint(j, flags); }
    void Fix(int j) { Restrain(j, {1, 1, 1, 1, 1, 1}); }
    int AddCase() {
        int n = 0;
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        return model.LoadCases.Count();
    }
    void JointLoad(int c, int j, int direction, double value) {
        EXPECT_EQ(model.LoadCases.Case(c).AddJointLoad(j, value, static_cast<int16_t>(direction)), 0);
    }
    // A member load as the load sheets add it (lengths from the member's geometry).
    void MemberLoad(int c, int m, int kind, double a, double b, double w1, double w2) {
        const double length = Length3(MemberGeometry(model, m).Vector());
        EXPECT_EQ(model.LoadCases.Case(c).AddMemberLoad(m, static_cast<int16_t>(kind), a, b, w1, w2, 0, false, length),
                  0);
    }

    int Analyse() {
        run = TAnalysisRun{};
        run.showMessages = false;
        return RunAnalysis(model, sections, store, run, TAnalysisRequest{});
    }

    const TResultSlot& Slot(int c) const { return store.Family(ResultFamily::Static).slots[c - 1]; }
    double Displacement(int c, int j, int k) const { return Slot(c).displacements[6 * (j - 1) + k - 1]; }
    double Reaction(int c, int j, int k) const { return Slot(c).reactions[6 * (j - 1) + k - 1]; }
    double Action(int c, int m, int k) const { return Slot(c).memberActions[12 * (m - 1) + k - 1]; }

    HeadlessPlatform platform;
    TSectionLibrary sections;
    TFrameModel model;
    TResultsStore store;
    TAnalysisRun run;
};

// |actual - expected| within `relative` of |expected| (and of `floor`).
inline ::testing::AssertionResult Near(double actual, double expected, double relative = 1e-5, double floor = 1e-12) {
    const double tolerance = relative * std::max(std::fabs(expected), floor);
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

}  // namespace bw::test
