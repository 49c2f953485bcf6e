/*
 * Checks that editing a frame model keeps its lists and cross references in step. Joints and
 * members are known by their 1-based position, so removing one shifts the numbers held by
 * supports, springs, masses, loads, links, groups, design members and design records. The tests
 * build a small model, apply an edit and read the affected lists back. Two of them repeat an edit
 * with memory running out one step later each time, and expect either the finished edit or the
 * model as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/containers/Allocation.h"
#include "core/strings/BitSet.h"
#include "model/design/DesignEntries.h"
#include "model/queries/EndFixity.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "sections/SectionLibrary.h"
#include "tests/model/ModelFixtures.h"

namespace bw {
namespace {

using namespace test;

// Joints 5 and 6 are used by member 3 alone; every kind of reference points
// at joints and members on both sides of them.
void BuildReferenceModel(TFrameModel& model) {
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {10, 0, 0}, {11, 0, 0}, {5, 0, 0}});
    // Gives members 1 (joints 1-2), 2 (2-3), 3 (5-6), 4 (3-4) and 5 (4-7). Deleting member 3
    // should take joints 5 and 6 with it, so that joint 7 becomes 5, member 4 becomes 3 and member
    // 5 becomes 4. A failed ASSERT returns from this function alone, and the calling test carries
    // on.
    for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {5, 6}, {3, 4}, {4, 7}})
        ASSERT_TRUE(model.AddMember(a, b));
    // Joint 2 lies before the deleted joints, 5 is one of them and 7 lies after, so one support
    // stays, one goes and one is renumbered.
    for (int j : {2, 5, 7}) model.SetJointRestraint(j, Flags({1, 2, 3}));
    ASSERT_TRUE(model.SetJointSpring(6, 1000.0, 4));
    ASSERT_TRUE(model.SetJointSpring(7, 2000.0, 5));
    ASSERT_TRUE(model.SetJointMasses(7, {1, 1, 1, 0, 0, 0}));

    int c = 0;
    // Here 0 is the expected result, unlike AddMember and the other calls above, which return a
    // true value on success.
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    lc.AddJointLoad(5, 10.0, 2);
    lc.AddJointLoad(7, 20.0, 2);
    lc.AddMemberLoad(3, 14, 0, 0, -1, -1, 0, false, 1.0);
    lc.AddMemberLoad(5, 14, 0, 0, -2, -2, 0, false, 1.0);
    lc.AddThermalLoad(4, 2, 30, 10, 1e-5, 0.3);

    model.TimeHistoryCases.SetCount(1);
    auto& thLoads = model.TimeHistoryCases.Case(1).Loads;
    thLoads.SetSize(2);
    thLoads.At(1).Joint = 6;
    thLoads.At(2).Joint = 7;

    model.LinkGroups.SetSize(1);
    // The order matters: the joint that becomes 5 stands before the old joint 5, which is to be
    // removed.
    model.LinkGroups.At(1).JointNumbers = IntList({2, 7, 5});
    model.LinkGroups.At(1).MasterJoint = 7;
    model.LinkGroups.At(1).Dof[0] = 1;

    model.Groups.SetSize(2);
    model.Groups.At(1).MemberNumbers = IntList({3, 5});
    // This group holds the deleted member alone and is expected to disappear, not to stay as an
    // empty group.
    model.Groups.At(2).MemberNumbers = IntList({3});

    model.DesignMembers.SetSize(2);
    model.DesignMembers.At(1).MemberNumbers = IntList({1, 2});
    model.DesignMembers.At(2).MemberNumbers = IntList({4, 5});
    // The lists above were written directly, so the numbers that joints and members hold for them
    // have to be rebuilt before anything relies on them.
    model.RebuildLinks();

    // Starts at a joint that will go, so the whole spring member must go; the next one must follow
    // joint 7 to its new number.
    ASSERT_TRUE(model.AddSpringMember(5, 1));
    ASSERT_TRUE(model.AddSpringMember(7, 2));

    TDesignRecord record;
    // Different values tell the two records apart, so a record left behind at the wrong member
    // would show.
    record.Lcx = 3.0f;
    ASSERT_TRUE(model.DesignData.StoreRecord(3, record));
    record.Lcx = 4.0f;
    ASSERT_TRUE(model.DesignData.StoreRecord(4, record));
}

TEST(DeleteMembers, RenumbersEveryReferenceToJointsAndMembers) {
    TFrameModel model;
    BuildReferenceModel(model);
    TBitSet bits;
    // One bit for each of the five members; bit numbers start at 1, like the member numbers.
    bits.SetSize(5);
    bits.Set(3);
    ASSERT_TRUE(model.DeleteMembers(bits, false));

    // Seven joints less 5 and 6. The one at x = 5, formerly number 7, is now the last.
    ASSERT_EQ(model.Joints.Count(), 5);
    EXPECT_EQ(model.Joints.At(5).Position, (TPoint3D{5, 0, 0}));
    ASSERT_EQ(model.Members.Count(), 4);
    EXPECT_EQ(Ends(model, 3), (std::array<int32_t, 2>{3, 4}));
    EXPECT_EQ(Ends(model, 4), (std::array<int32_t, 2>{4, 5}));

    // Collects the joint numbers of each kind of record into plain lists, so that a single loop
    // can compare them and name the kind that went wrong.
    std::vector<int32_t> supports, springs, masses, jointLoads, thLoads, springMemberEnds;
    for (const TJointSupport& s : model.Supports) supports.push_back(s.Joint);
    for (const TJointSpring& s : model.Springs) springs.push_back(s.Joint);
    for (const TJointMass& s : model.Masses) masses.push_back(s.Joint);
    for (const TJointLoad& l : model.LoadCases.Case(1).JointLoads) jointLoads.push_back(l.Joint);
    for (const auto& l : model.TimeHistoryCases.Case(1).Loads) thLoads.push_back(l.Joint);
    for (const TSpringMember& s : model.SpringMembers) {
        springMemberEnds.push_back(s.EndJoints[0]);
        springMemberEnds.push_back(s.EndJoints[1]);
    }
    struct JointRefs {
        const char* what;
        std::vector<int32_t> actual, expected;
    };
    for (const JointRefs& r : {JointRefs{"supports", supports, {2, 5}}, JointRefs{"springs", springs, {5}},
                               JointRefs{"masses", masses, {5}}, JointRefs{"joint loads", jointLoads, {5}},
                               JointRefs{"time-history loads", thLoads, {5}},
                               JointRefs{"spring members", springMemberEnds, {5, 2}}})
        EXPECT_EQ(r.actual, r.expected) << r.what;

    const TLinkGroup& link = model.LinkGroups.At(1);
    // The old list 2, 7, 5 must become 2, 5, where this 5 is the former joint 7. Renumbering first
    // and removing joint 5 afterwards would lose it as well.
    EXPECT_EQ(Values(link.JointNumbers), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(link.MasterJoint, 5);
    // The joint's own link to group 1 has moved with it, and the joint that was never linked still
    // has 0.
    EXPECT_EQ(model.Joints.At(5).LinkGroups[0], 1);
    EXPECT_EQ(model.Joints.At(3).LinkGroups[0], 0);

    const TLoadCase& lc = model.LoadCases.Case(1);
    ASSERT_EQ(lc.MemberLoads.Count(), 1);
    // The load on member 3 is gone and the one on member 5 now names member 4.
    EXPECT_EQ(lc.MemberLoads.At(1).Member, 4);
    ASSERT_EQ(lc.ThermalLoads.Count(), 1);
    EXPECT_EQ(lc.ThermalLoads.At(1).Member, 3);

    ASSERT_EQ(model.Groups.Count(), 1);  // the group of member 3 alone is gone
    EXPECT_EQ(Values(model.Groups.At(1).MemberNumbers), (std::vector<int32_t>{4}));
    EXPECT_EQ(model.Members.At(4).GroupNumber, 1);

    ASSERT_EQ(model.DesignMembers.Count(), 2);
    EXPECT_EQ(Values(model.DesignMembers.At(2).MemberNumbers), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(model.Members.At(4).DesignMemberNumber, 2);
    // All four remaining members belong to the two design members, so there are no single entries.
    ASSERT_EQ(model.DesignEntries.Count(), 2);
    EXPECT_EQ(TDesignEntries(model).RepresentativeMember(2), 3);

    // The record of the deleted member went; member 4's record follows it to 3.
    ASSERT_EQ(model.DesignData.Slots.Count(), 4);
    EXPECT_EQ(model.DesignData.Records.Count(), 1);
    ASSERT_GT(model.DesignData.SlotOf(3), 0);
    EXPECT_EQ(model.DesignData.Records.At(model.DesignData.SlotOf(3)).Lcx, 4.0f);

    // Checks adjacency in full: each member number in a joint's list must name a member that
    // really ends there. A stale number after the shift would point at some other member.
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        const TSmallList& connected = model.Joints.At(j).ConnectedMembers;
        for (int i = 1; i <= connected.Count; ++i) {
            const auto ends = Ends(model, connected.At(i));
            EXPECT_TRUE(ends[0] == j || ends[1] == j) << "joint " << j;
        }
    }
    EXPECT_EQ(model.AnyListError(), 0);
}

TEST(DeleteJoint, SupportsOfLaterJointsAreRenumbered) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    // Supports before, at and after the joint to be deleted: the one at 2 stays, the one at 3 goes
    // and the one at 5 becomes 4.
    for (int j : {2, 3, 5}) model.SetJointRestraint(j, Flags({1}));
    ASSERT_TRUE(model.DeleteJoint(3));
    ASSERT_EQ(model.Supports.Count(), 2);
    EXPECT_EQ(model.Supports.At(1).Joint, 2);
    EXPECT_EQ(model.Supports.At(2).Joint, 4);
}

TEST(DeleteJoint, RefusesAJointThatMembersStillEndAt) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(model.AddMember(2, 3));
    // Joint 2 is end 1 of the member, so deleting it would leave that end without a joint. The
    // refusal must leave the count and the ends alone.
    EXPECT_FALSE(model.DeleteJoint(2));
    EXPECT_EQ(model.Joints.Count(), 3);
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 3}));
}

TEST(FindJoint, MatchesWithinTheToleranceOnly) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{1.0, 2.0, 3.0}});
    // Starts at a value that is no result, so both the match (1) and the reset to 0 on failure are
    // seen to be written.
    int j = -1;
    EXPECT_TRUE(model.FindJoint({1.004, 2.0, 3.0}, j));
    EXPECT_EQ(j, 1);
    // 4 mm off matches and 6 mm off doesn't, so the tolerance lies between the two.
    EXPECT_FALSE(model.FindJoint({1.006, 2.0, 3.0}, j));
    EXPECT_EQ(j, 0);
    // Skipping a joint and skipping the selected ones.
    EXPECT_FALSE(model.FindJoint({1.0, 2.0, 3.0}, j, 1));
    TSelectionEdit(model).AddJointToSet(1, 1);
    EXPECT_FALSE(model.FindJoint({1.0, 2.0, 3.0}, j, 0, true));
}

TEST(AddMemberBetween, TheSameTwoPositionsMakeOneMember) {
    TFrameModel model;
    model.Initialise();
    EXPECT_TRUE(model.AddMemberBetween({0, 0, 0}, {0, 3, 0}));
    // The ends are given the other way round and one is 1 mm off. Both still resolve to the
    // existing joints, so a member in the opposite direction is recognised as the same one.
    EXPECT_FALSE(model.AddMemberBetween({0, 3.001, 0}, {0, 0, 0}));
    EXPECT_EQ(model.Members.Count(), 1);
    EXPECT_EQ(model.Joints.Count(), 2);
    EXPECT_EQ(model.Joints.At(1).ConnectedMembers.Count, 1);
    EXPECT_EQ(model.DesignEntries.Count(), 1);
}

TEST(AddMemberBetween, RunningOutOfMemoryLeavesTheModelAsItWas) {
    // Every allocation step of the operation, in turn, is made to fail.
    for (int successes = 0; successes < 12; ++successes) {
        TFrameModel model;
        model.Initialise();
        AddJoints(model, {{0, 0, 0}});
        int result = 0;
        {
            // Kept in its own block so that allocation works again before the checks and messages
            // below, which need memory themselves.
            ScopedAllocationFailure fail(successes);
            result = model.AddMemberBetween({0, 0, 0}, {5, 0, 0});
        }
        // The first success means that no step is left to fail, so the loop can end after checking
        // that the model is whole.
        if (result) {
            EXPECT_EQ(model.Members.Count(), 1);
            EXPECT_EQ(model.AnyListError(), 0);
            break;
        }
        // Joint 1 was there before; the joint at x = 5 may already have been added when a later
        // step failed, and must then be taken out again.
        EXPECT_EQ(model.Joints.Count(), 1) << successes;
        EXPECT_EQ(model.Members.Count(), 0) << successes;
        EXPECT_EQ(model.Joints.At(1).ConnectedMembers.Count, 0);
        EXPECT_EQ(model.DesignEntries.Count(), 0) << successes;
        EXPECT_EQ(model.DesignData.Slots.Count(), 0) << successes;
        EXPECT_EQ(model.TakeReadErrors(), kErrorOutOfMemory) << successes;
        // Reading the error also clears it, so a second read gives 0.
        EXPECT_EQ(model.TakeReadErrors(), 0);
    }
}

// A 4 m member from joint 1 at the origin to joint 2 at (4, 0, 0), 4 joints before.
void BuildSubdivisionModel(TFrameModel& model) {
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {0, 5, 0}, {4, 5, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(3, 4));
    int c = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, c);
    TLoadCase& lc = model.LoadCases.Case(1);
    lc.AddMemberLoad(1, 14, 0, 0, -10, -10, 0, false, 4.0);  // along the whole member
    lc.AddMemberLoad(1, 13, 3.5, 0, -7, -7, 0, false, 4.0);  // point load in the last part
    // With parts of 0.25, 0.5 and 0.25 the cuts fall at 1 m and 3 m, so this load sits exactly on
    // the first cut and must go to one part, not to both or to neither.
    lc.AddMemberLoad(1, 13, 1.0, 0, -5, -5, 0, false, 4.0);  // point load on a division point
    lc.AddThermalLoad(1, 2, 40, 20, 1e-5, 0.2);
}

TEST(SubdivideMember, ThreePartsGiveTheJointsMembersFixitiesAndLoads) {
    TFrameModel model;
    BuildSubdivisionModel(model);
    // The two ends get different releases, so a release that ends up on the wrong part or end is
    // noticed.
    model.Members.At(1).EndFixity.SetFixed(1, 5, false);  // released at end 1, about y
    model.Members.At(1).EndFixity.SetFixed(2, 6, false);  // released at end 2, about z
    model.Members.At(1).Label = "beam";
    // The fractions cover the 4 m member, giving new joints 5 at x = 1 and 6 at x = 3.
    ASSERT_TRUE(model.SubdivideMember(1, TDivision{{0.25, 0.5, 0.25}}));

    ASSERT_EQ(model.Joints.Count(), 6);
    EXPECT_EQ(model.Joints.At(5).Position, (TPoint3D{1, 0, 0}));
    EXPECT_EQ(model.Joints.At(6).Position, (TPoint3D{3, 0, 0}));
    ASSERT_EQ(model.Members.Count(), 4);
    // The first part keeps number 1. Member 2 already exists, so the other parts are appended as 3
    // and 4, and the parts in order along the line are 1, 3, 4.
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{1, 5}));
    EXPECT_EQ(Ends(model, 3), (std::array<int32_t, 2>{5, 6}));
    EXPECT_EQ(Ends(model, 4), (std::array<int32_t, 2>{6, 2}));
    EXPECT_EQ(model.Members.At(4).Label, "beam");

    // First part keeps the end-1 release, middle parts are fixed, the last keeps end 2's.
    EXPECT_EQ(MemberEndFixity(model, 1, 5, false), FixityCode::End1Released);
    EXPECT_EQ(MemberEndFixity(model, 1, 6, false), FixityCode::BothFixed);
    EXPECT_EQ(model.Members.At(3).EndFixity.Word(), 0xFF0F);
    EXPECT_EQ(MemberEndFixity(model, 4, 5, false), FixityCode::BothFixed);
    EXPECT_EQ(MemberEndFixity(model, 4, 6, false), FixityCode::End2Released);

    // Connections follow the new ends.
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Find(1), 0);
    EXPECT_NE(model.Joints.At(2).ConnectedMembers.Find(4), 0);
    EXPECT_NE(model.Joints.At(5).ConnectedMembers.Find(1), 0);
    EXPECT_EQ(model.DesignEntries.Count(), 4);

    struct Expected {
        int member;
        int kind;
        double left, right;
    };
    // Distances are measured anew from the ends of each part. The load at 3.5 m is 0.5 m into the
    // last part, which runs from 3 to 4 m, leaving 0.5 m to its right. The load at 1 m is at 0 on
    // the middle part, with its whole 2 m to the right.
    std::vector<Expected> expected = {
        {1, 14, 0, 0}, {3, 14, 0, 0}, {4, 14, 0, 0},  // the distributed load on every part
        {4, 13, 0.5, 0.5},                            // 3.5 m lies in the last part
        {3, 13, 0, 2},                                // 1 m starts the middle part
    };
    const TLoadCase& lc = model.LoadCases.Case(1);
    // Three distributed loads and two point loads; the exact count makes sure that the load on the
    // cut wasn't given to both parts.
    ASSERT_EQ(lc.MemberLoads.Count(), static_cast<int>(expected.size()));
    for (const Expected& e : expected) {
        // Loads are looked up by their values, so the test doesn't depend on the order in which
        // the split stores them.
        bool found = false;
        for (const TMemberLoad& l : lc.MemberLoads) {
            if (l.Member == e.member && l.Kind == e.kind && std::abs(l.LeftDistance - e.left) < 1e-9 &&
                std::abs(l.RightDistance - e.right) < 1e-9)
                found = true;
        }
        EXPECT_TRUE(found) << "member " << e.member << " kind " << e.kind << " at " << e.left;
    }
    // The thermal load acts on the whole member, so each of the three parts carries one.
    ASSERT_EQ(lc.ThermalLoads.Count(), 3);
    EXPECT_EQ(model.AnyListError(), 0);
}

TEST(SubdivideMember, OnePartChangesNothingAndTwoPartsSplitTheRelease) {
    TFrameModel model;
    BuildSubdivisionModel(model);
    // A division into one part succeeds without doing anything, so callers needn't treat it as a
    // special case.
    ASSERT_TRUE(model.SubdivideMember(1, TDivision{{1.0}}));
    EXPECT_EQ(model.Members.Count(), 2);
    EXPECT_EQ(model.Joints.Count(), 4);

    // Releases all six directions at end 2. After the split that end belongs to member 3, the
    // second half, and both ends at the new joint must be fixed so that the member stays
    // continuous there.
    for (int k = 1; k <= 6; ++k) model.Members.At(1).EndFixity.SetFixed(2, k, false);
    ASSERT_TRUE(model.SubdivideMember(1, TDivision{{0.5, 0.5}}));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(IsEndFixed(model, 1, 2, k, false));
        EXPECT_TRUE(IsEndFixed(model, 3, 1, k, false));
        EXPECT_FALSE(IsEndFixed(model, 3, 2, k, false));
    }
}

TEST(SubdivideMember, RunningOutOfMemoryLeavesTheModelAsItWas) {
    // Works like the test of AddMemberBetween, with a higher bound because a split goes through
    // more steps: joints, members, loads and groups.
    for (int successes = 0; successes < 40; ++successes) {
        TFrameModel model;
        BuildSubdivisionModel(model);
        model.Groups.SetSize(1);
        // A group containing the member makes its list grow during the split, which adds another
        // place where memory can run out.
        model.Groups.At(1).MemberNumbers = IntList({1});
        model.RebuildGroupLinks();
        int result = 0;
        {
            ScopedAllocationFailure fail(successes);
            result = model.SubdivideMember(1, TDivision{{0.25, 0.5, 0.25}});
        }
        if (result) {
            // The new parts join the group of the member they were cut from.
            EXPECT_EQ(Values(model.Groups.At(1).MemberNumbers), (std::vector<int32_t>{1, 3, 4}));
            break;
        }
        // The joints, members, ends, loads and entries must all be back as they were. Checking the
        // members alone would miss loads already shared out or joints already added.
        EXPECT_EQ(model.Joints.Count(), 4) << successes;
        EXPECT_EQ(model.Members.Count(), 2) << successes;
        EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{1, 2}));
        EXPECT_EQ(model.LoadCases.Case(1).MemberLoads.Count(), 3);
        EXPECT_EQ(model.LoadCases.Case(1).MemberLoads.At(1).Member, 1);
        EXPECT_EQ(model.DesignEntries.Count(), 2);
        EXPECT_EQ(model.TakeReadErrors(), kErrorOutOfMemory) << successes;
    }
}

TEST(ReplaceJoint, MembersMoveAndLaterJointsMoveDown) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    model.AddMember(1, 5);
    model.AddMember(5, 6);
    // Members ending at joint 5 are moved to joint 2 and joint 5 is then removed, so joint 6
    // becomes 5. The second member, 5-6, needs both steps and ends up as 2-5.
    ASSERT_TRUE(model.ReplaceJoint(5, 2));
    ASSERT_EQ(model.Joints.Count(), 5);
    EXPECT_EQ(model.Joints.At(5).Position, (TPoint3D{5, 0, 0}));
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(Ends(model, 2), (std::array<int32_t, 2>{2, 5}));
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Count, 2);
}

TEST(SetMemberEndJoint, RefusesTheSameJointAndJointsOutsideTheModel) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    model.AddMember(1, 2);
    // The last argument 0 picks the end that stands at joint 2, as the successful move below
    // shows, so this asks for the joint that is already there.
    EXPECT_FALSE(model.SetMemberEndJoint(1, 2, 0));
    // The model has three joints, so both 4 and 0 lie outside it, whichever end is meant.
    EXPECT_FALSE(model.SetMemberEndJoint(1, 4, 0));
    EXPECT_FALSE(model.SetMemberEndJoint(1, 0, 1));
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{1, 2}));
    EXPECT_TRUE(model.SetMemberEndJoint(1, 3, 0));
    // The member must leave the list of its former joint and enter that of the new one, or later
    // lookups through the joints would go wrong.
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Count, 0);
    EXPECT_EQ(model.Joints.At(3).ConnectedMembers.At(1), 1);
}

TEST(Connections, AFullListIsTakenAsConnected) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {9, 9, 9}});
    // Joins 25 members to joint 1, one more than its list can hold. The last member is still added
    // to the model; just its entry in the joint's list is missing.
    for (int i = 1; i <= 25; ++i) {
        AddJoints(model, {{double(i), 0, 0}});
        ASSERT_TRUE(model.AddMember(1, model.Joints.Count()));
    }
    EXPECT_EQ(model.Joints.At(1).ConnectedMembers.Count, 24);
    // With a full list a missing member can't be ruled out, so the answer errs towards connected.
    EXPECT_TRUE(model.JointsConnected(1, 2));  // 2 is joined to nothing
    // Neither list is full here and no member joins the two, so the answer is a plain no.
    EXPECT_FALSE(model.JointsConnected(2, 3));
    EXPECT_TRUE(model.JointsConnected(3, 1));
    // A joint number outside the model gives false, even though the list of the other joint is
    // full.
    EXPECT_FALSE(model.JointsConnected(0, 1));
}

TEST(CopiedRecords, SelectionBitsAreCounted) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    TMember templ;
    // AddMember keeps the selection bits of its template, so the counts per set have to be raised
    // with them. SetCounts starts at 0, which puts set 1 at index 0 and set 3 at index 2.
    templ.SetBits = SetBit(1) | SetBit(3);
    ASSERT_TRUE(model.AddMember(1, 2, false, &templ));
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_EQ(model.Members.SetCounts[2], 1);
    TBitSet bits;
    bits.SetSize(1);
    bits.Set(1);
    model.DeleteMembers(bits, false);
    // Deleting a selected member must lower the counts again, or the sets would seem to hold
    // members that no longer exist.
    EXPECT_EQ(model.Members.SetCounts[0], 0);
    EXPECT_EQ(model.Members.SetCounts[2], 0);
}

TEST(CopiedRecords, CopiesStartWithTheRunTimeFieldsOfNewRecords) {
    TFrameModel model;
    TSectionLibrary sections;
    model.Initialise();
    // Fills the template with values that a new joint wouldn't have, so any run-time field that is
    // wrongly copied shows up in the checks.
    TJoint joint;
    joint.Label = "Ridge";
    joint.SetBits = SetBit(1);
    joint.Shown = 0;
    joint.ConnectedMembers.Add(4);
    joint.LinkGroups[2] = 3;
    joint.SetOrientation({0, 0, 1});
    joint.StageGroup = 2;
    joint.ReservedNumber = 11;
    ASSERT_TRUE(model.AddJoint({1, 2, 3}, &joint));
    // The second copy is the one checked, so nothing may have been changed in the template by the
    // first.
    ASSERT_TRUE(model.AddJoint({4, 2, 3}, &joint));
    const TJoint& copy = model.Joints.At(2);
    EXPECT_EQ(copy.Position, (TPoint3D{4, 2, 3}));
    EXPECT_EQ(copy.Label, "Ridge");
    // Unlike the member template in the test above, a joint template doesn't pass on its
    // selection, and the count for set 1 stays 0.
    EXPECT_EQ(copy.SetBits, 0);
    EXPECT_EQ(model.Joints.SetCounts[0], 0);
    EXPECT_EQ(copy.Shown, 1);
    EXPECT_EQ(copy.ConnectedMembers.Count, 0);
    EXPECT_EQ(copy.LinkGroups, (std::array<int16_t, 6>{}));
    // The orientation is kept as data of the joint, whereas its connections and link groups
    // describe a place in some model and start out empty.
    EXPECT_EQ(copy.JointFlags, JointFlag::HasOrientation);
    EXPECT_EQ(copy.StageGroup, 2);
    EXPECT_EQ(copy.ReservedNumber, 11);

    // A member from another model keeps its data, loses its place, and brings its design record.
    TMember member;
    member.Label = "B1";
    member.Section = {2, 5};
    member.SetBits = SetBit(1);
    member.Shown = 0;
    member.GroupNumber = 4;
    member.DesignMemberNumber = 2;
    member.Length = 9.0;
    member.EndFixity.SetFixed(2, 6, false);
    TDesignRecord record;
    record.Lcx = 6.5f;
    // Unlike AddMember this clears the selection and leaves the joints' lists alone, so the caller
    // has to rebuild adjacency afterwards.
    ASSERT_TRUE(model.AddMemberRecord(1, 2, member, &record));
    const TMember& m = model.Members.At(1);
    EXPECT_EQ(m.EndJoints, (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(m.Label, "B1");
    EXPECT_EQ(m.Section.section, 5);
    EXPECT_EQ(m.EndFixity, member.EndFixity);
    EXPECT_EQ(m.SetBits, 0);
    EXPECT_EQ(m.Shown, 1);
    // Group and design member numbers refer to lists of the model the record came from, so keeping
    // them would tie the member to unrelated groups here.
    EXPECT_EQ(m.GroupNumber, 0);
    EXPECT_EQ(m.DesignMemberNumber, 0);
    // The given length of 9 is dropped, as it needn't fit the joints the member has now.
    EXPECT_EQ(m.Length, 0.0);
    EXPECT_EQ(model.Joints.At(1).ConnectedMembers.Count, 0);  // the merge rebuilds adjacency
    ASSERT_EQ(model.DesignEntries.Count(), 1);
    EXPECT_EQ(TDesignEntries(model).CopyRecordOfMember(sections, 1).Lcx, 6.5f);

    // Exchanging records moves every field and changes no reference.
    ASSERT_TRUE(model.AddMember(2, 1));
    model.SwapMembers(1, 2);
    EXPECT_EQ(model.Members.At(2).Label, "B1");
    // The ends travel with the record: member 1 now has the ends 2, 1 of the member just added.
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 1}));
    model.SwapJoints(1, 2);
    EXPECT_EQ(model.Joints.At(1).Position, (TPoint3D{4, 2, 3}));
    // Member 2 still names joints 1 and 2, but these have changed places, so it now runs from (4,
    // 2, 3) to (1, 2, 3). A caller that wants the geometry kept must renumber the references
    // itself.
    EXPECT_EQ(Ends(model, 2), (std::array<int32_t, 2>{1, 2}));
}

TEST(SpringMembers, DeletedBySetAndWithTheirJoint) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    TSpringMember templ;
    templ.Stiffnesses[0] = 5e6;
    // Adds one spring member through the template and one as a record, to show that both ways
    // carry the stiffnesses over.
    ASSERT_TRUE(model.AddSpringMember(1, 2, false, &templ));
    ASSERT_TRUE(model.AddSpringMemberRecord(2, 3, templ));
    EXPECT_EQ(model.SpringMembers.At(2).Stiffnesses[0], 5e6);
    TBitSet bits;
    bits.SetSize(2);
    bits.Set(1);
    EXPECT_TRUE(model.DeleteSpringMembers(bits, false));
    ASSERT_EQ(model.SpringMembers.Count(), 1);
    // The remaining one keeps its ends 2 and 3, since deleting a spring member removes no joints
    // and so shifts no joint numbers.
    EXPECT_EQ(model.SpringMembers.At(1).EndJoints, (std::array<int32_t, 2>{2, 3}));
    // Spring members are no connection: unconnected joints go, and the spring member with them.
    EXPECT_TRUE(model.DeleteUnconnectedJoints(false, false));
    EXPECT_EQ(model.Joints.Count(), 0);
    EXPECT_EQ(model.SpringMembers.Count(), 0);
}

}  // namespace
}  // namespace bw
