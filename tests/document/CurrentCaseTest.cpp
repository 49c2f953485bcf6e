// The one way the current load case changes: nothing for the key already current, the
// combined case rebuilt and the self-weight case regenerated when they become current,
// and only a notification when the view of one static case changes.
#include <gtest/gtest.h>

#include "model/loads/LoadCases.h"
#include "document/ModelDocument.h"
#include "tests/document/DocumentRecorders.h"
#include "tests/support/EditingTest.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The model has two joints and one member, with case 1 ordinary (a joint load of 1000 on joint 2),
// case 2 combined and case 3 self-weight. The tests read the last number of a result key as the
// case. The spy subscribes after the model is built, so its count starts from zero in each test.
class CurrentCaseTest : public test::EditingTest<> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    CurrentCaseTest() {
        TFrameModel& m = document.Model();
        m.Initialise();
        EXPECT_TRUE(m.AddJoint({0, 0, 0}));
        EXPECT_TRUE(m.AddJoint({4, 0, 0}));
        EXPECT_TRUE(m.AddMember(1, 2));
        m.LoadCases.RemoveAllCases();
        int n = 0;
        EXPECT_EQ(m.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        EXPECT_EQ(m.LoadCases.Case(1).AddJointLoad(2, 1000.0, 2), 0);
        EXPECT_EQ(m.LoadCases.AddCase(CaseType::Factored, n), 0);
        EXPECT_EQ(m.LoadCases.AddCase(CaseType::SelfWeight, n), 0);
        // Case 2 takes case 1 twice over, so its rebuilt joint load must be 2.0 x 1000 = 2000.
        m.LoadCases.Case(2).SetFactor(1, 2.0);
        document.Subscribe(spy);
    }
    // This body runs before the members are destroyed, and the spy goes before the document.
    // Unsubscribing here keeps the document from holding a listener that no longer exists.
    ~CurrentCaseTest() override { document.Unsubscribe(spy); }
    TLoadCase& Case(int c) { return document.Model().LoadCases.Case(c); }

    test::HeadlessPlatform platform;
    TModelDocument document;
    test::ChangeSpy spy;
};

TEST_F(CurrentCaseTest, TheKeyAlreadyCurrentRefreshesNothing) {
    document.SetCurrentResultKey({0, 0, 1}, true);
    EXPECT_EQ(spy.heard, 0);
    document.SetCurrentResultKey({1, 0, 2}, true);
    EXPECT_EQ(spy.heard, 1);
    EXPECT_TRUE(spy.last.Has(Change::CurrentCase));
    // A mode key built from its result family names the same mode.
    document.SetCurrentResultKey({1, 2, 2}, true);
    EXPECT_EQ(spy.heard, 1);
    EXPECT_EQ(document.ShownKey(), (ResultKey{1, 0, 2}));
}

TEST_F(CurrentCaseTest, ACombinedCaseIsRebuiltWhenItBecomesCurrentButNotForAnotherViewOfIt) {
    ASSERT_EQ(Case(2).JointLoads.Count(), 0) << "not built yet";
    document.SetCurrentResultKey({0, 0, 2}, true);
    ASSERT_EQ(Case(2).JointLoads.Count(), 1);
    EXPECT_DOUBLE_EQ(Case(2).JointLoads.At(1).Magnitude, 2000.0);
    // Emptied by hand so that a rebuild would show: the count would go back to 1.
    Case(2).SetJointLoadCount(0);
    document.SetCurrentResultKey({0, 1, 2}, true);
    EXPECT_EQ(Case(2).JointLoads.Count(), 0) << "the nonlinear view of the same case";
    EXPECT_TRUE(spy.last.Has(Change::CurrentCase));
}

TEST_F(CurrentCaseTest, TheSelfWeightCaseIsRegeneratedWhenItBecomesCurrentWithRefresh) {
    document.SetCurrentResultKey({0, 0, 3}, false);
    EXPECT_EQ(Case(3).MemberLoads.Count(), 0) << "without refresh";
    // Going back to case 1 makes the next switch to case 3 a real change of case.
    document.SetCurrentResultKey({0, 0, 1}, false);
    EXPECT_FALSE(document.IsCurrentCaseSelfWeight());
    document.SetCurrentResultKey({0, 1, 3}, true);
    EXPECT_TRUE(document.IsCurrentCaseSelfWeight()) << "whatever its sub-kind";
    // Member 1 has no section: the case stays without member loads.
    EXPECT_EQ(Case(3).MemberLoads.Count(), 0);
    // A load put in by hand serves as a marker: it survives while the case is left alone, and
    // regeneration removes it.
    Case(3).SetMemberLoadCount(1);
    document.SetCurrentResultKey({0, 0, 3}, true);
    EXPECT_EQ(Case(3).MemberLoads.Count(), 1) << "another view of the same case recomputes nothing";
    // Leaving case 3 and coming back is what triggers the regeneration that the change of view
    // above did not.
    document.SetCurrentResultKey({0, 0, 1}, true);
    document.SetCurrentResultKey({0, 0, 3}, true);
    EXPECT_EQ(Case(3).MemberLoads.Count(), 0) << "regenerated: no section, no loads";
    EXPECT_TRUE(spy.last.Has(Change::Loads));
}

TEST_F(CurrentCaseTest, ANewModelHasOneCurrentOrdinaryCaseNamedLoadCaseOne) {
    // The reset starts from case 3, so the key has to move back as well; otherwise it would point
    // past the single case that is left.
    document.SetCurrentResultKey({0, 0, 3}, false);
    document.ClearModelState();
    const TLoadCaseList& cases = document.Model().LoadCases;
    ASSERT_EQ(cases.Count(), 1);
    EXPECT_EQ(cases.Case(1).CaseType, CaseType::Ordinary);
    EXPECT_EQ(cases.Case(1).Name, "Load Case 1");
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
    EXPECT_EQ(document.Model().TimeHistoryCases.Count(), 0);
    EXPECT_EQ(document.Model().DynamicCaseCount, 0);
}

}  // namespace
}  // namespace bw
