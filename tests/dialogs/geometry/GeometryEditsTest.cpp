// The Geometry commands' model rules: moving joints onto joints, the merge refusals,
// turning about a centre and extruding.
#include <gtest/gtest.h>

#include <numbers>

#include "dialogs/geometry/GeometryEdits.h"
#include "model/records/ModelSelection.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

constexpr double kQuarter = std::numbers::pi / 2;

class GeometryEditsTest : public test::DialogsTest {
protected:
    GeometryEditsTest() { model.Initialise(); }
    // Moves the selected joints by the offset; every joint counts as shown.
    bool MoveBy(const TPoint3D& offset, TMergeRefusal& refusal) {
        // The list is taken before anything moves, because a merge removes a joint and renumbers
        // those above it. MoveJointsTo fills in the refusal, which matters only when this returns
        // false.
        const std::vector<int> joints = MovingJoints(model, [](int) { return true; });
        return MoveJointsTo(model, joints, [&](const TPoint3D& p) { return AddVectors(p, offset); }, refusal);
    }
};

TEST(RotateAboutCentre, TurnsInTheOrderZYX) {
    struct Case {
        TPoint3D point, centre, angles, expected;
    };
    // The second case fixes the order: z takes (1, 0, 0) to (0, 1, 0), then x takes that to (0, 0,
    // 1). With x first the point would stay on its axis and end at (0, 1, 0). The fourth turns
    // about a centre: (3, 1, 0) lies 1 to the right of it and ends 1 to the left, at (1, 1, 0).
    const Case cases[] = {
        {{1, 0, 0}, {}, {0, 0, kQuarter}, {0, 1, 0}},
        {{1, 0, 0}, {}, {kQuarter, 0, kQuarter}, {0, 0, 1}},
        // About y: z turns towards -x.
        {{0, 0, 1}, {}, {0, kQuarter, 0}, {1, 0, 0}},
        {{3, 1, 0}, {2, 1, 0}, {0, 0, std::numbers::pi}, {1, 1, 0}},
        {{1, 2, 3}, {5, 5, 5}, {0, 0, 0}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        TPoint3D p = c.point;
        RotateAboutCentre(p, c.centre, c.angles);
        EXPECT_NEAR(p.x, c.expected.x, 1e-12);
        EXPECT_NEAR(p.y, c.expected.y, 1e-12);
        EXPECT_NEAR(p.z, c.expected.z, 1e-12);
    }
}

TEST_F(GeometryEditsTest, AJointMovedOntoAnUnselectedJointMergesIntoIt) {
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 1, 0}});
    test::AddMembers(model, {{1, 2}, {3, 4}});
    TSelectionEdit(model).AddJointToSet(2, kFrameSet);
    TMergeRefusal refusal;
    ASSERT_TRUE(MoveBy({2, 0, 0}, refusal));
    EXPECT_EQ(model.Joints.Count(), 3);
    // Joint 2 went; joint 3 became 2 and now ends member 1 too.
    EXPECT_EQ(model.Members.At(1).EndJoints[1], 2);
    EXPECT_EQ(model.Members.At(2).EndJoints[0], 2);
    test::ExpectAt(model, 2, {3, 0, 0});
}

TEST_F(GeometryEditsTest, LandingOnAJointMeansStrictlyWithinTheToleranceOnEveryAxis) {
    // Joint 1 stays put on its own place; joint 2 stands that far from it.
    const TPoint3D cases[] = {{0.0049, -0.0049, 0.0049}, {0.005, 0, 0}, {0, 0, -0.005}};
    const int joints[] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, cases[i]});
        TSelectionEdit(model).AddJointToSet(1, kFrameSet);
        TMergeRefusal refusal;
        // Even a move by nothing looks for joints to merge with.
        ASSERT_TRUE(MoveBy({0, 0, 0}, refusal));
        EXPECT_EQ(model.Joints.Count(), joints[i]) << i;
    }
}

TEST_F(GeometryEditsTest, SelectedJointsNeverMergeWithEachOther) {
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    test::AddMembers(model, {{1, 2}});
    // Selecting the member moves both its joints. Joint 1 arrives where joint 2 stood, but joint 2
    // moves on to (2, 0, 0), so merging them would destroy the member between them.
    TSelectionEdit(model).AddMemberToSet(1, kFrameSet);
    TMergeRefusal refusal;
    ASSERT_TRUE(MoveBy({1, 0, 0}, refusal));
    EXPECT_EQ(model.Joints.Count(), 2);
    test::ExpectAt(model, 1, {1, 0, 0});
    test::ExpectAt(model, 2, {2, 0, 0});
}

TEST_F(GeometryEditsTest, RefusedMergesLeaveTheModelAsItWas) {
    struct Case {
        const char* name;
        TPoint3D offset;
        TMergeRefusal refusal;
    };
    // 1-2-3 along x, joint 4 above 2 joined to 1 and 3; joint 2 is moved.
    const Case cases[] = {
        {"onto its neighbour", {-1, 0, 0}, TMergeRefusal::Collapses},
        {"onto a neighbour's neighbour", {0, 1, 0}, TMergeRefusal::Overlaps},
    };
    for (const Case& c : cases) {
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}});
        test::AddMembers(model, {{1, 2}, {2, 3}, {1, 4}, {4, 3}});
        TSelectionEdit(model).AddJointToSet(2, kFrameSet);
        TMergeRefusal refusal;
        EXPECT_FALSE(MoveBy(c.offset, refusal)) << c.name;
        EXPECT_EQ(refusal, c.refusal) << c.name;
        EXPECT_EQ(model.Joints.Count(), 4) << c.name;
        test::ExpectAt(model, 2, {1, 0, 0});
    }
}

TEST_F(GeometryEditsTest, AMergeMayNotGiveAJointMoreMembersThanItRecords) {
    // Joint 1 ends 13 members, joint 2 ends 12; nothing joins them.
    test::AddJoints(model, {{0, 0, 0}, {10, 0, 0}});
    // The far ends all lie at different places, joint 1's to the left and joint 2's to the right,
    // so no two members could coincide after the merge. Only the total of 13 + 12 = 25 members can
    // refuse it.
    for (int i = 0; i < 13; ++i) {
        ASSERT_TRUE(model.AddJoint({-1.0 - i, 5, 0}));
        ASSERT_TRUE(model.AddMember(1, model.Joints.Count()));
    }
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(model.AddJoint({11.0 + i, 5, 0}));
        ASSERT_TRUE(model.AddMember(2, model.Joints.Count()));
    }
    EXPECT_EQ(CheckJointMerge(model, 1, 2), TMergeRefusal::TooManyMembers);
    TSelectionEdit(model).AddJointToSet(1, kFrameSet);
    TMergeRefusal refusal;
    EXPECT_FALSE(MoveBy({10, 0, 0}, refusal));
    EXPECT_EQ(refusal, TMergeRefusal::TooManyMembers);
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Count, 12);
}

TEST_F(GeometryEditsTest, MessagesOfTheRefusals) {
    WarnMergeRefused(TMergeRefusal::Collapses);
    WarnMergeRefused(TMergeRefusal::Overlaps);
    // None shows no box, so three calls give two messages.
    WarnMergeRefused(TMergeRefusal::None);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"You can not collapse a member to zero length",
                                                    "You can not drag a member on top of an existing member"}));
}

TEST_F(GeometryEditsTest, HiddenSelectedJointsStayWhereTheyAre) {
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    TSelectionEdit(model).AddJointToSet(1, kFrameSet);
    TSelectionEdit(model).AddJointToSet(2, kFrameSet);
    // The function passed in says which joints are visible; joint 1 is selected but counts as
    // hidden here.
    EXPECT_EQ(MovingJoints(model, [](int j) { return j != 1; }), std::vector<int>{2});
}

TEST_F(GeometryEditsTest, OriginMovesEveryJointByMinusTheOffset) {
    test::AddJoints(model, {{0, 0, 0}, {1, 2, 3}});
    // Joint 1 is selected to show that the selection has no say: joint 2 moves as well, from (1,
    // 2, 3) to (0, 1, 2).
    TSelectionEdit(model).AddJointToSet(1, kFrameSet);
    MoveOrigin(model, {1, 1, 1});
    test::ExpectAt(model, 1, {-1, -1, -1});
    test::ExpectAt(model, 2, {0, 1, 2});
}

TEST_F(GeometryEditsTest, ExtrudeAddsOneMemberPerSelectedJoint) {
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {0, 0, 3}});
    test::AddMembers(model, {{1, 2}});
    TSelectionEdit(model).AddMemberToSet(1, kFrameSet);
    // The selected member brings in both its joints. Joint 1 plus the vector is (0, 0, 3), where
    // joint 3 already stands and is reused; joint 2 gives (1, 0, 3), where joint 4 is made.
    ASSERT_TRUE(ExtrudeSelectedJoints(model, {0, 0, 3}, true));
    // Joint 1's far end is joint 3; joint 2's is new. The selected member is not copied.
    ASSERT_EQ(model.Members.Count(), 3);
    EXPECT_TRUE(model.JointsConnected(1, 3));
    EXPECT_EQ(model.Joints.Count(), 4);
    test::ExpectAt(model, 4, {1, 0, 3});
    // Selects the members numbered above 1, here the two new ones, and takes the old one out of
    // the selection.
    SelectMembersAfter(model, 1);
    const TModelSelection selection(model);
    EXPECT_FALSE(selection.IsMemberInSet(1, kFrameSet));
    EXPECT_TRUE(selection.IsMemberInSet(2, kFrameSet) && selection.IsMemberInSet(3, kFrameSet));
}

TEST_F(GeometryEditsTest, ExtrusionsThatWouldOverlapOrCollapseChangeNothing) {
    struct Case {
        const char* name;
        TPoint3D vector;
        bool select;
    };
    // A far end within 0.005 of its start on each axis counts as the same place, so 0.004 and
    // -0.004 make no member. The vector (1, 0, 0) leads from joint 1 to joint 2, which member 1
    // already joins. Having nothing to extrude also returns false.
    const Case cases[] = {
        {"zero vector", {0, 0, 0}, true},
        {"shorter than the tolerance", {0.004, -0.004, 0}, true},
        {"onto a joint already joined", {1, 0, 0}, true},
        {"nothing selected", {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
        test::AddMembers(model, {{1, 2}});
        if (c.select) TSelectionEdit(model).AddJointToSet(1, kFrameSet);
        EXPECT_FALSE(ExtrudeSelectedJoints(model, c.vector, true)) << c.name;
        EXPECT_EQ(model.Joints.Count(), 2) << c.name;
        EXPECT_EQ(model.Members.Count(), 1) << c.name;
    }
}

}  // namespace
}  // namespace bw
