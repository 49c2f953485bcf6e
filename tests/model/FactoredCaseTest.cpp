// Factored load cases: rebuilt from the loads of their included components.
#include <gtest/gtest.h>

#include "core/containers/Allocation.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Builds load cases in an empty model, gives the factored ones a factor for each component case,
// runs RebuildFactoredCases and reads back the loads it wrote. Case numbers run from 1 in the
// order of adding, and SetFactor names a component by that number. References from AddCase are
// kept while more cases are added, so the tests rely on cases staying in place. The Modified flags
// of the cases decide whether a rebuild does any work.
class FactoredCases : public ::testing::Test {
protected:
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    TLoadCase& AddCase(int32_t type) {
        int number = 0;
        EXPECT_EQ(cases().AddCase(type, number), 0);
        return cases().Case(number);
    }
    TLoadCaseList& cases() { return model.LoadCases; }
    HeadlessPlatform platform;
    TFrameModel model;
};

TEST_F(FactoredCases, LoadsAreTheComponentsTimesTheirFactors) {
    TLoadCase& dead = AddCase(CaseType::Ordinary);
    dead.AddJointLoad(2, 10e3, -2);
    dead.AddJointLoad(3, 10e3, -2);
    // Selects a component load so that the SelectionBits check below can show that selection is
    // not carried into the factored case.
    dead.SelectJointLoad(1, 3, true);
    TLoadCase& live = AddCase(CaseType::Ordinary);
    live.AddMemberLoad(4, 2014, 1.0, 0.5, 2e3, 8e3, 0.25, false, 6.0);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 1.5);
    combined.SetFactor(2, 0.9);

    ASSERT_EQ(cases().RebuildFactoredCases(false), 0);
    ASSERT_EQ(combined.JointLoads.Count(), 2);
    for (const TJointLoad& l : combined.JointLoads) {
        EXPECT_DOUBLE_EQ(l.Magnitude, 15e3);
        EXPECT_EQ(l.Direction, -2);
        EXPECT_EQ(l.SelectionBits[0], 0);
    }
    EXPECT_EQ(combined.JointLoads.At(1).Joint, 2);
    EXPECT_EQ(combined.JointLoads.At(2).Joint, 3);
    ASSERT_EQ(combined.MemberLoads.Count(), 1);
    const TMemberLoad& w = combined.MemberLoads.At(1);
    // Only the magnitudes take the factor: 0.9 * 2e3 = 1.8e3 and 0.9 * 8e3 = 7.2e3. Distances and
    // AuxValue describe where and how the load sits, so they are copied unscaled.
    EXPECT_DOUBLE_EQ(w.LeftMagnitude, 1.8e3);
    EXPECT_DOUBLE_EQ(w.RightMagnitude, 7.2e3);
    EXPECT_DOUBLE_EQ(w.LeftDistance, 1.0);
    EXPECT_DOUBLE_EQ(w.RightDistance, 0.5);
    EXPECT_DOUBLE_EQ(w.AuxValue, 0.25);
    EXPECT_EQ(w.Kind, 2014) << "the self-weight mark travels";
    // A successful rebuild clears Modified on the components as well as on the factored case.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(cases().Case(i).Modified, 0);
}

TEST_F(FactoredCases, OnlyIncludedEarlierCasesTakePart) {
    TLoadCase& first = AddCase(CaseType::Factored);  // no components before it
    // Case 2 does not exist yet when this factor is set, and it stays a later case once added, so
    // case 1 must end up with no loads.
    first.SetFactor(2, 3.0);
    TLoadCase& a = AddCase(CaseType::Ordinary);
    a.AddJointLoad(1, 1.0, 1);
    a.AddThermalLoad(1, 2, 30.0, 10.0, 1.2e-5, 0.4);
    TLoadCase& b = AddCase(CaseType::Ordinary);
    b.AddJointLoad(1, 100.0, 1);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(2, 2.0);
    combined.SetFactor(3, 5.0);
    combined.SetFactor(3, 0.0);   // cleared: not copied at all
    combined.SetFactor(4, 9.0);   // itself: ignored
    combined.SetFactor(5, 9.0);   // a later case: ignored
    TLoadCase& later = AddCase(CaseType::Ordinary);
    later.AddJointLoad(1, 1000.0, 1);

    ASSERT_EQ(cases().RebuildFactoredCases(false), 0);
    EXPECT_EQ(first.JointLoads.Count() + first.MemberLoads.Count() + first.ThermalLoads.Count(), 0);
    ASSERT_EQ(combined.JointLoads.Count(), 1);
    // Only case 2 contributes, 2.0 * 1.0. A load from case 3, 4 or 5 would also raise the count
    // above one.
    EXPECT_DOUBLE_EQ(combined.JointLoads.At(1).Magnitude, 2.0);
    ASSERT_EQ(combined.ThermalLoads.Count(), 1);
    const TThermalLoad& t = combined.ThermalLoads.At(1);
    // Both temperatures are doubled, 30 to 60 and 10 to 20, while the coefficient and the depth
    // stay as they are.
    EXPECT_DOUBLE_EQ(t.TopTemp, 60.0);
    EXPECT_DOUBLE_EQ(t.BottomTemp, 20.0);
    EXPECT_DOUBLE_EQ(t.ThermalCoeff, 1.2e-5);
    EXPECT_DOUBLE_EQ(t.Depth, 0.4);
    EXPECT_EQ(cases().CountComponentLoads(4, LoadFamily::Joint), 1);
    EXPECT_EQ(cases().CountComponentLoads(4, LoadFamily::Thermal), 1);
}

TEST_F(FactoredCases, ACombinationOfCombinationsTakesTheFreshLoads) {
    AddCase(CaseType::Ordinary).AddJointLoad(1, 10.0, 2);
    AddCase(CaseType::Ordinary).AddJointLoad(2, 20.0, 2);
    TLoadCase& inner = AddCase(CaseType::Factored);
    inner.SetFactor(1, 1.0);
    inner.SetFactor(2, 2.0);
    TLoadCase& outer = AddCase(CaseType::Factored);
    outer.SetFactor(3, 0.5);
    // The inner case becomes 1.0 * 10 = 10 and 2.0 * 20 = 40, and the outer one halves these to 5
    // and 20. This holds only if case 3 is rebuilt before case 4 reads it.
    ASSERT_EQ(cases().RebuildFactoredCases(false), 0);
    ASSERT_EQ(outer.JointLoads.Count(), 2);
    EXPECT_DOUBLE_EQ(outer.JointLoads.At(1).Magnitude, 5.0);
    EXPECT_DOUBLE_EQ(outer.JointLoads.At(2).Magnitude, 20.0);

    // Nothing changed: nothing is rebuilt, even stale loads stay.
    outer.JointLoads.At(1).Magnitude = -1.0;
    // Writing Magnitude directly leaves Modified unset, so the call succeeds without touching the
    // -1.0.
    EXPECT_EQ(cases().RebuildFactoredCases(false), 0);
    EXPECT_DOUBLE_EQ(outer.JointLoads.At(1).Magnitude, -1.0);
    // Any change rebuilds every factored case.
    cases().Case(2).SetJointLoadMagnitude(1, 40.0);
    // The setter marks case 2, which reaches the outer case only through the inner one: 40 * 2.0 *
    // 0.5 = 40. The stale first load also returns to 5.
    EXPECT_EQ(cases().RebuildFactoredCases(false), 0);
    EXPECT_DOUBLE_EQ(outer.JointLoads.At(1).Magnitude, 5.0);
    EXPECT_DOUBLE_EQ(outer.JointLoads.At(2).Magnitude, 40.0);
}

TEST_F(FactoredCases, RunningOutOfMemoryLeavesNoPartialLoads) {
    TLoadCase& a = AddCase(CaseType::Ordinary);
    for (int i = 1; i <= 40; ++i) a.AddJointLoad(i, 1.0, 1);
    TLoadCase& combined = AddCase(CaseType::Factored);
    combined.SetFactor(1, 1.0);
    {
        // The failure lasts only for this block, so the retry below can allocate again.
        ScopedAllocationFailure failure;
        EXPECT_EQ(cases().RebuildFactoredCases(false), kErrorOutOfMemory);
    }
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Memory is very short, unable to build factored load cases");
    EXPECT_EQ(combined.JointLoads.Count(), 0);
    EXPECT_NE(a.Modified, 0) << "the next rebuild tries again";
    // Takes the errors recorded by the failed attempt before the retry, which must then deliver
    // all 40 loads.
    combined.TakeErrors();
    EXPECT_EQ(cases().RebuildFactoredCases(false), 0);
    EXPECT_EQ(combined.JointLoads.Count(), 40);
}

}  // namespace
}  // namespace bw
