// The member direction rule, reversing members with their loads, the tests on
// lists of members and the link-group edits.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberDirection.h"
#include "model/queries/MemberEnds.h"
#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

using namespace test;

// Builds small frames, turns their members and checks which joint ends up as end 1 and what
// happens to the data stored per end. A table of joint pairs pins the direction rule; later tests
// reach it through OrientEntry, RelinkDesignMembers and SetJointPosition, while others call
// ReverseMember directly. GlobalOf converts a stored load to a place and vector in space, so loads
// can be compared before and after a reversal. Expected values rest on joints and members being
// numbered from 1 in order of adding. The last tests cover member lists and link groups.
struct DirectionRow {
    TPoint3D from, to;
    bool reversed;
};

// Two rows probe the tolerance. From (0, 0.0005, 0) to (5, 0, 0.0009) the differences in y and z
// are both under 0.001, so the pair counts as along X, and x = 0 already comes before x = 5.
TEST(MemberDirection, RuleTable) {
    const DirectionRow rows[] = {
        {{0, 5, 0}, {0, 0, 0}, true},    // vertical: end 1 below
        {{0, 0, 0}, {0, 5, 0}, false},
        {{5, 0, 0}, {0, 0, 0}, true},    // along X: smaller x first
        {{0, 0, 0}, {0, 0, 5}, true},    // along Z: larger z first
        {{0, 0, 5}, {0, 0, 0}, false},
        {{0, 0, 0}, {3, 4, 5}, false},   // no rule applies
        {{3, 4, 5}, {0, 0, 0}, false},
        {{3, 4, 0}, {0, 0, 0}, true},    // in the XY plane: smaller x first
        {{0, 3, 0}, {0, 0, 4}, true},    // constant x: larger z first
        {{0, 0, 4}, {0, 3, 0}, false},
        {{0, 0.0005, 0}, {5, 0, 0.0009}, false},  // within 0.001 of X
        {{5, 0, 0.0009}, {0, 0.0005, 0}, true},
        {{1, 1, 1}, {1, 1, 1}, false},   // equal coordinates never exchange
    };
    for (const DirectionRow& r : rows) {
        TFrameModel model;
        model.Initialise();
        AddJoints(model, {r.from, r.to});
        ASSERT_TRUE(model.AddMember(1, 2, true));
        const std::array<int32_t, 2> expected = r.reversed ? std::array<int32_t, 2>{2, 1} : std::array<int32_t, 2>{1, 2};
        EXPECT_EQ(Ends(model, 1), expected) << r.from.x << "," << r.from.y << "," << r.from.z;
        // Spring members follow the same rule.
        ASSERT_TRUE(model.AddSpringMember(1, 2, true));
        EXPECT_EQ(model.SpringMembers.At(1).EndJoints, expected);
        // Without the rule nothing is turned.
        ASSERT_TRUE(model.AddMember(1, 2, false));
        EXPECT_EQ(Ends(model, 2), (std::array<int32_t, 2>{1, 2}));
    }
}

TEST(MemberDirection, ReversalExchangesFixityAndOffsets) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    TMember& m = model.Members.At(1);
    for (int k = 1; k <= 6; ++k) m.EndFixity.SetFixed(1, k, k > 3);  // end 1 pinned
    m.SetEndOffset(1, {0.5, 0, 0});
    model.ReverseMember(1, false);
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 1}));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(m.EndFixity.IsFixed(1, k)) << k;
        EXPECT_EQ(m.EndFixity.IsFixed(2, k), k > 3) << k;
    }
    for (int b = 1; b <= 4; ++b) EXPECT_FALSE(m.EndFixity.Bit(b));
    EXPECT_FALSE(m.HasEndOffset(1));
    EXPECT_TRUE(m.HasEndOffset(2));
    // EndOffsets counts from 0, so index 1 is end 2. The offset moves across with its sign kept.
    EXPECT_EQ(m.EndOffsets[1], (TPoint3D{0.5, 0, 0}));
}

// A load's global effect: where along the member (from joint 1 of the model)
// it acts and its global vector through the member's current axes.
struct GlobalLoad {
    double at;
    TPoint3D vector;
};

// The sign of Kind picks the axis system, negative for the member's own axes and positive for
// global ones, and the tens digit picks the axis: -13 gives axis 1, local y, while 23 gives axis
// 2, global z. Only LeftMagnitude is read, which suffices for loads with equal magnitudes.
GlobalLoad GlobalOf(const TFrameModel& model, const TMemberLoad& l) {
    const TMember& m = model.Members.At(l.Member);
    const TPoint3D d = SubtractVectors(MemberEndPosition(model, l.Member, 2), MemberEndPosition(model, l.Member, 1));
    const TMatrix3 axes = MemberAxesFromDirection(d, m.RollAngle);
    const int k = l.Kind < 0 ? -l.Kind : l.Kind;
    const int axis = k / 10;
    // LeftDistance starts at end 1 and RightDistance at end 2. After a reversal joint 1 is end 2,
    // so the right distance is the one measured from joint 1.
    const double at = m.EndJoint(1) == 1 ? l.LeftDistance : l.RightDistance;
    if (l.Kind > 0) return {at, ScaledVector(TPoint3D{axis == 0 ? 1.0 : 0, axis == 1 ? 1.0 : 0, axis == 2 ? 1.0 : 0},
                                             l.LeftMagnitude)};
    return {at, TPoint3D{axes[0][axis] * l.LeftMagnitude, axes[1][axis] * l.LeftMagnitude,
                         axes[2][axis] * l.LeftMagnitude}};
}

// Every reversal keeps each load where it acts and pointing the same way in
// space, whatever the member's direction and roll.
TEST(MemberDirection, ReversedLoadsKeepTheirPlaceAndDirection) {
    const TPoint3D ends[] = {{5, 0, 0}, {0, 5, 0}, {0, 0, 5}, {3, 4, 0}, {1, 2, 3}};
    const double rolls[] = {0.0, std::numbers::pi / 2, 0.5};
    const int16_t kinds[] = {-3, -13, -23, -5, -15, -25, 13, 23};
    for (const TPoint3D& end : ends) {
        for (double roll : rolls) {
            TFrameModel model;
            model.Initialise();
            AddJoints(model, {{0, 0, 0}, end});
            ASSERT_TRUE(model.AddMember(1, 2));
            model.Members.At(1).RollAngle = roll;
            const double length = Length3(end);
            int c = 0;
            ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
            TLoadCase& lc = model.LoadCases.Case(1);
            for (int16_t k : kinds) ASSERT_EQ(lc.AddMemberLoad(1, k, 1.0, 0, 10.0, 10.0, 0, false, length), 0);
            // The global effects must be taken before the turn, because GlobalOf works from the
            // current ends, roll and distances.
            std::vector<GlobalLoad> before;
            for (const TMemberLoad& l : lc.MemberLoads) before.push_back(GlobalOf(model, l));
            const TMatrix3 axesBefore = MemberAxesFromDirection(end, roll);
            model.ReverseMember(1, true);
            // The section keeps its place: local y and z are the same lines in space.
            const TMatrix3 axesAfter =
                MemberAxesFromDirection(ScaledVector(end, -1.0), model.Members.At(1).RollAngle);
            // Local x, column 0, is left out because it does turn round. The absolute dot product
            // accepts y or z pointing either way along its line, since a reversal may flip one of
            // them.
            for (int a = 1; a <= 2; ++a)
                EXPECT_NEAR(std::fabs(axesBefore[0][a] * axesAfter[0][a] + axesBefore[1][a] * axesAfter[1][a] +
                                      axesBefore[2][a] * axesAfter[2][a]),
                            1.0, 1e-9);
            // Loads are paired with their earlier state by position, so a reversal must keep the
            // list order.
            for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
                const GlobalLoad after = GlobalOf(model, lc.MemberLoads.At(i));
                const std::string where = "end " + std::to_string(end.x) + "," + std::to_string(end.y) + "," +
                                          std::to_string(end.z) + " roll " + std::to_string(roll) + " kind " +
                                          std::to_string(kinds[i - 1]);
                EXPECT_NEAR(after.at, before[i - 1].at, 1e-9) << where;
                EXPECT_NEAR(after.vector.x, before[i - 1].vector.x, 1e-9) << where;
                EXPECT_NEAR(after.vector.y, before[i - 1].vector.y, 1e-9) << where;
                EXPECT_NEAR(after.vector.z, before[i - 1].vector.z, 1e-9) << where;
            }
        }
    }
}

// When local x turns and local y stays, local z must turn too for the axes to keep their hand.
// Forces along local z therefore change sign, and those along local y do not.
TEST(MemberDirection, ReversingAHorizontalMemberNegatesLocalZAndSwapsDistances) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    ASSERT_EQ(lc.AddMemberLoad(1, -23, 1, 3, 10, 10, 0, false, 4.0), 0);
    // The ramp goes from 2, at 0.5 from end 1, to 6, at 1.5 from end 2. Seen from the other end it
    // starts with 6 at 1.5, so distances and magnitudes swap without a change of sign.
    ASSERT_EQ(lc.AddMemberLoad(1, -14, 0.5, 1.5, 2, 6, 0, false, 4.0), 0);
    ASSERT_EQ(lc.AddThermalLoad(1, 3, 30, 10, 1e-5, 0.2), 0);
    model.ReverseMember(1, true);
    const TMemberLoad& p = lc.MemberLoads.At(1);
    EXPECT_EQ(p.LeftDistance, 3);
    EXPECT_EQ(p.RightDistance, 1);
    EXPECT_EQ(p.LeftMagnitude, -10);
    EXPECT_EQ(p.RightMagnitude, -10);
    const TMemberLoad& w = lc.MemberLoads.At(2);  // local y stays, the ramp turns round
    EXPECT_EQ(w.LeftDistance, 1.5);
    EXPECT_EQ(w.RightDistance, 0.5);
    EXPECT_EQ(w.LeftMagnitude, 6);
    EXPECT_EQ(w.RightMagnitude, 2);
    EXPECT_EQ(lc.ThermalLoads.At(1).TopTemp, 10);  // across local z, which turned round
}

TEST(MemberDirection, OrientEntryCarriesLoadsAndRefreshesPointLoadDistances) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{4, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    // The factored case gets no member loads of its own, so the turn also has to pass over such a
    // case.
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Factored, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    ASSERT_EQ(lc.AddMemberLoad(1, 3, 1, 0, 10, 0, 0, false, 4.0), 0);
    // A plain exchange would carry the 99 into LeftDistance. The checks below hold only if the
    // right distance is first derived again from the length: 4 - 1 = 3.
    lc.MemberLoads.At(1).RightDistance = 99;  // out of step with the length
    // With no design members in the model, entry -1 reaches member 1 by its negated number.
    model.OrientEntry(-1);
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 1}));
    // Refreshed to 3 from end 2, then exchanged: the load stays 1 m from joint 1.
    EXPECT_EQ(lc.MemberLoads.At(1).LeftDistance, 3);
    EXPECT_EQ(lc.MemberLoads.At(1).RightDistance, 1);
    EXPECT_EQ(lc.MemberLoads.At(1).LeftMagnitude, 10);  // global: unchanged
}

TEST(MemberDirection, DesignMemberIsTurnedAsAWholeAndStaysTurned) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{10, 0, 0}, {5, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    for (int m : {1, 2}) model.DesignMembers.At(1).MemberNumbers.Add(m);
    // The numbers were put straight into the list, so the links must be rebuilt before the two
    // members show up as one design entry.
    model.RebuildDesignMemberLinks();
    ASSERT_EQ(model.DesignEntries.Count(), 1);
    EXPECT_EQ(TDesignEntries(model).EndJoint(1, 1), 1);
    EXPECT_EQ(TDesignEntries(model).EndJoint(1, 2), 3);
    // The chain runs through x = 10, 5, 0, against the rule. Both members turn, and the ends of
    // the whole change with them from joints 1 and 3 to 3 and 1.
    model.RelinkDesignMembers();
    EXPECT_EQ(model.DesignMembers.At(1).DesignKind, 0);
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(Ends(model, 2), (std::array<int32_t, 2>{3, 2}));
    EXPECT_EQ(TDesignEntries(model).EndJoint(1, 1), 3);
    EXPECT_EQ(TDesignEntries(model).EndJoint(1, 2), 1);
    model.RelinkDesignMembers();  // already in order: nothing more happens
    EXPECT_EQ(model.DesignMembers.At(1).DesignKind, 0);
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 1}));
}

TEST(MemberDirection, MovingAJointTurnsTheMembersAtIt) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    ASSERT_TRUE(model.AddMember(1, 2, true));
    ASSERT_TRUE(model.AddSpringMember(2, 3, true));
    // Member 1 now runs from x = 0 to x = -5 and turns. The spring member goes from (-5, 0, 0) to
    // (5, 5, 0), in the XY plane with its smaller x first, so it stays.
    model.SetJointPosition(2, {-5, 0, 0});
    EXPECT_EQ(Ends(model, 1), (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(model.SpringMembers.At(1).EndJoints, (std::array<int32_t, 2>{2, 3}));
    // Joints 2 and 3 now share x = -5 with joint 3 lower, so the vertical rule makes it end 1.
    model.SetJointPosition(3, {-5, -5, 0});
    EXPECT_EQ(model.SpringMembers.At(1).EndJoints, (std::array<int32_t, 2>{3, 2}));
}

TEST(MemberDirection, AJointWithMoreMembersThanItsListHoldsStillTurnsThemAll) {
    TFrameModel model;
    model.Initialise();
    ASSERT_TRUE(model.AddJoint({0, 0, 0}));
    // Two more members than the list can hold meet at joint 1, so its list alone cannot lead the
    // move to all of them.
    for (int i = 1; i <= TSmallList::kCapacity + 2; ++i) {
        ASSERT_TRUE(model.AddJoint({double(i), 1.0 * i, 0}));
        ASSERT_TRUE(model.AddMember(1, i + 1, true));
    }
    ASSERT_TRUE(model.Joints.At(1).ConnectedMembers.IsFull());
    model.SetJointPosition(1, {100, 0, 0});  // every member now runs towards smaller x
    for (int m = 1; m <= model.Members.Count(); ++m) EXPECT_EQ(model.Members.At(m).EndJoint(2), 1) << m;
}

TEST(MemberDirection, ListTests) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {4, 4, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(3, 2));  // opposite sense, same line
    ASSERT_TRUE(model.AddMember(2, 4));  // at right angles
    ASSERT_TRUE(model.AddMember(2, 2));  // no length
    // The tolerance is in degrees. Members 1 and 2 run opposite ways along one line, which counts
    // as the same direction.
    EXPECT_EQ(SameDirection(model, IntList({1, 2}), 0.1), 1);
    // The members are 90 degrees apart, just beyond even this wide tolerance.
    EXPECT_EQ(SameDirection(model, IntList({1, 3}), 89.0), 0);
    EXPECT_EQ(SameDirection(model, IntList({1, 4}), 1.0), 0);
    EXPECT_EQ(SameDirection(model, IntList({3}), 1.0), 1);

    // 0.017 rad is about 0.974 degrees and 0.018 rad about 1.031, one on each side of the 1 degree
    // tolerance from member 1's roll.
    model.Members.At(2).RollAngle = 0.017;
    model.Members.At(3).RollAngle = 0.018;
    EXPECT_EQ(SameRollAngle(model, IntList({1, 2}), 1.0), 1);
    EXPECT_EQ(SameRollAngle(model, IntList({1, 3}), 1.0), 0);
    EXPECT_EQ(SameRollAngle(model, IntList({}), 1.0), 1);

    model.Members.At(1).Section = {1, 2};
    model.Members.At(2).Section = {1, 2};
    model.Members.At(3).Section = {2, 2};
    EXPECT_EQ(SameSection(model, IntList({1, 2})), 1);
    EXPECT_EQ(SameSection(model, IntList({1, 2, 3})), 0);
    EXPECT_EQ(SameSection(model, IntList({})), 1);
    EXPECT_EQ(DotProduct({1, 2, 3}, {4, 5, 6}), 32.0);
}

TEST(ModelLinks, LinkGroupsOfOneJointGoAndLaterGroupsWin) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(model.LinkGroups.SetSize(3));
    model.LinkGroups.At(1).JointNumbers = IntList({1, 2});
    model.LinkGroups.At(1).Dof = {1, 1, 0, 0, 0, 0};
    // A group of one joint links nothing, so rebuilding drops it and the third group moves down to
    // number 2.
    model.LinkGroups.At(2).JointNumbers = IntList({3});
    model.LinkGroups.At(3).JointNumbers = IntList({2, 3});
    model.LinkGroups.At(3).Dof = {0, 1, 0, 0, 0, 1};
    model.RebuildJointLinks();
    ASSERT_EQ(model.LinkGroups.Count(), 2);
    // Joint 2 is in both remaining groups. Both claim component 2, where the later group wins;
    // component 1 comes from group 1 alone and component 6 from group 2 alone.
    EXPECT_EQ(model.Joints.At(2).LinkGroups, (std::array<int16_t, 6>{1, 2, 0, 0, 0, 2}));
    EXPECT_EQ(model.Joints.At(1).LinkGroups, (std::array<int16_t, 6>{1, 1, 0, 0, 0, 0}));

    TFrameModel copy;
    copy.Initialise();
    AddJoints(copy, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_EQ(copy.AssignLinkedJoints(model.LinkGroups), 1);
    EXPECT_EQ(copy.Joints.At(3).LinkGroups, (std::array<int16_t, 6>{0, 2, 0, 0, 0, 2}));
}

TEST(ModelLinks, SetLinkGroupEntryAddsToTheMastersGroupsOrMakesOne) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const std::array<int32_t, 6> flags{1, 1, 1, 0, 0, 0};
    // Joint 1 is master of no group yet, so one is made with the master first and joint 2 after
    // it. The result is 0 when a group is made and 1 when the master already has one.
    EXPECT_EQ(model.SetLinkGroupEntry(1, flags, 2), 0);
    ASSERT_EQ(model.LinkGroups.Count(), 1);
    EXPECT_EQ(Values(model.LinkGroups.At(1).JointNumbers), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(model.LinkGroups.At(1).MasterJoint, 1);
    EXPECT_EQ(model.LinkGroups.At(1).Dof, flags);
    EXPECT_EQ(model.SetLinkGroupEntry(1, flags, 3), 1);
    EXPECT_EQ(model.SetLinkGroupEntry(1, flags, 3), 1);
    EXPECT_EQ(Values(model.LinkGroups.At(1).JointNumbers), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(model.SetLinkGroupEntry(4, flags, 4), 0);  // the master itself is not added twice
    // A group holding just its master survives this edit, although RebuildJointLinks drops groups
    // of one joint.
    EXPECT_EQ(Values(model.LinkGroups.At(2).JointNumbers), (std::vector<int32_t>{4}));
}

}  // namespace
}  // namespace bw
