// Dragging the selection and drawing members, through a fake front view.
#include <gtest/gtest.h>

#include "dialogs/geometry/GeometryEdits.h"
#include "dialogs/geometry/MouseEditing.h"
#include "model/records/ModelSelection.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

using test::FakeFrontView;

class MouseEditingTest : public test::DialogsTest {
protected:
    MouseEditingTest() : view(model) { model.Initialise(); }
    // Drags joint a (selected first) to the model point (x, y).
    TDragOutcome DragJoint(int a, double x, double y) {
        TSelectionEdit(model).AddJointToSet(a, kFrameSet);
        return Drop(a, view.JointPoint(a), FakeFrontView::At(x, y));
    }
    // `picked` is the joint under the cursor, or 0 when a member is dragged. The moving set is
    // built from the selection as it stands here, so joints and members must be selected before
    // this call. `edits` counts how often the drop calls back.
    TDragOutcome Drop(int picked, const TIntPoint& start, const TIntPoint& end) {
        TMovingSet moving(model, view);
        moving.Build();
        return DropMovingSet(model, view, moving, picked, start, end, [this] { ++edits; });
    }
    FakeFrontView view;
    int edits = 0;
};

TEST_F(MouseEditingTest, DraggingAJointOntoAJointMergesThem) {
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 1, 0}});
    test::AddMembers(model, {{1, 2}, {3, 4}});
    EXPECT_EQ(DragJoint(2, 3, 0), TDragOutcome::Moved);
    // The move and the merge together count as one edit.
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(model.Joints.Count(), 3);
    EXPECT_EQ(model.Members.At(1).EndJoints[1], 2);
}

TEST_F(MouseEditingTest, DroppingTheDraggedJointOnAMemberSplitsIt) {
    // Member 1 from (2, -1) to (2, 1); joint 3 dragged from (0, 0) onto its middle.
    test::AddJoints(model, {{2, -1, 0}, {2, 1, 0}, {0, 0, 0}, {-1, 0, 0}});
    test::AddMembers(model, {{1, 2}, {4, 3}});
    // Joint 3 goes from (0, 0) to (2, 0), halfway up member 1, where no joint stands. The split
    // gives two halves, which with member 2 make three members. The joint count stays 4 because
    // the split's joint replaces joint 3.
    EXPECT_EQ(DragJoint(3, 2, 0), TDragOutcome::Moved);
    ASSERT_EQ(model.Members.Count(), 3);
    // The split's joint took joint 3's place: member 2 now ends there.
    const int split = model.Members.At(2).EndJoints[1];
    test::ExpectAt(model, split, {2, 0, 0});
    EXPECT_EQ(model.Members.At(1).EndJoints[1], split);
    EXPECT_EQ(model.Joints.Count(), 4);
}

TEST_F(MouseEditingTest, NoSplitOfAMemberThatTouchesADraggedMember) {
    // Member 2 (3-4) is dragged by joint 3 onto member 1 (1-4), which shares joint 4.
    test::AddJoints(model, {{2, -1, 0}, {0, 5, 0}, {0, 0, 0}, {2, 1, 0}});
    test::AddMembers(model, {{1, 4}, {3, 4}});
    // Once dropped, member 2 runs from (2, 0) to (2, 1), along the upper half of member 1. A split
    // there would create a second member between the same two points.
    EXPECT_EQ(DragJoint(3, 2, 0), TDragOutcome::Moved);
    EXPECT_EQ(model.Members.Count(), 2);
    test::ExpectAt(model, 3, {2, 0, 0});
}

TEST_F(MouseEditingTest, DraggingAMemberMergesItsJointsButNeverSplits) {
    // Member 1 (1-2) dragged by 2 m in x: joint 2 lands on joint 3, joint 1 on member 2's middle.
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, -1, 0}, {2, 1, 0}});
    test::AddMembers(model, {{1, 2}, {4, 5}});
    TSelectionEdit(model).AddMemberToSet(1, kFrameSet);
    // Zero for the picked joint says that the drag holds a member, and joint 1 then lands on
    // member 2 without splitting it.
    EXPECT_EQ(Drop(0, FakeFrontView::At(0.5, 0), FakeFrontView::At(2.5, 0)), TDragOutcome::Moved);
    EXPECT_EQ(model.Members.Count(), 2);
    EXPECT_EQ(model.Joints.Count(), 4);
    test::ExpectAt(model, 1, {2, 0, 0});
    EXPECT_EQ(model.Members.At(1).EndJoints[1], 2);
    test::ExpectAt(model, 2, {3, 0, 0});
}

TEST_F(MouseEditingTest, RefusedDropsChangeNothing) {
    struct Case {
        const char* name;
        double x, y;
        const char* message;
    };
    // 1-2-3 along x and 4 above 2, joined to 1 and 3; joint 2 is dragged.
    const Case cases[] = {
        {"onto the other end", 0, 0, "You can not collapse a member to zero length"},
        {"onto a neighbour's neighbour", 1, 1, "You can not collapse a member to zero length"},
    };
    for (const Case& c : cases) {
        model.Initialise();
        platform.boxes.Clear();
        test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}});
        test::AddMembers(model, {{1, 2}, {2, 3}, {1, 4}, {4, 3}});
        edits = 0;
        EXPECT_EQ(DragJoint(2, c.x, c.y), TDragOutcome::Refused) << c.name;
        EXPECT_EQ(edits, 0) << c.name;
        EXPECT_EQ(model.Joints.Count(), 4) << c.name;
        test::ExpectAt(model, 2, {1, 0, 0});
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
    }
}

TEST_F(MouseEditingTest, AMovedMemberLandingOnAJoinedPairIsADuplicate) {
    // Member 3 (4-5) dragged down 1 m lies on member 1 (1-2).
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {0, 1, 0}, {1, 1, 0}});
    test::AddMembers(model, {{1, 2}, {2, 3}, {4, 5}});
    TSelectionEdit(model).AddMemberToSet(3, kFrameSet);
    // Joint 4 goes onto joint 1 and joint 5 onto joint 2. Neither merge alone repeats a member;
    // only with both done would member 3 join 1 and 2 as member 1 does. The count of 5 below shows
    // that no first merge is left behind.
    EXPECT_EQ(Drop(0, FakeFrontView::At(0.5, 1), FakeFrontView::At(0.5, 0)), TDragOutcome::Refused);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not drag a member on top of an existing member"});
    EXPECT_EQ(model.Joints.Count(), 5);
}

TEST_F(MouseEditingTest, TheThreeDProjectionNeverDrags) {
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    view.threeD = true;
    // The drop point is joint 1's place, where the front view would merge the two joints, so the
    // count below shows that nothing happened.
    EXPECT_EQ(DragJoint(2, 0, 0), TDragOutcome::NoDrag);
    EXPECT_EQ(model.Joints.Count(), 2);
    view.threeD = false;
    // No movement is a click.
    EXPECT_EQ(DragJoint(2, 1, 0), TDragOutcome::NoDrag);
}

TEST_F(MouseEditingTest, JointsMergedInOneDragDoNotHideTheJointsAboveThem) {
    // Joints 1 and 2 are dragged up 1 m onto joints 3 and 4. Once 2 merges into 4 and goes,
    // joint 3 is numbered 2 - a number the moving set held - and must still be a target.
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    TSelectionEdit(model).AddJointToSet(1, kFrameSet);
    TSelectionEdit(model).AddJointToSet(2, kFrameSet);
    // Both merges must happen: four joints less two leaves two. Passing over the renumbered joint
    // would leave three.
    EXPECT_EQ(Drop(1, view.JointPoint(1), FakeFrontView::At(0, 1)), TDragOutcome::Moved);
    EXPECT_EQ(model.Joints.Count(), 2);
}

TEST_F(MouseEditingTest, DrawingFromAJointToAMembersMiddleSplitsIt) {
    test::AddJoints(model, {{2, -1, 0}, {2, 1, 0}, {0, 0, 0}});
    test::AddMembers(model, {{1, 2}});
    // The start picks joint 3 and the end picks member 1 at its middle. The split adds joint 4 and
    // a second half, and the drawn member comes last, as number 3 from joint 3 to joint 4.
    ASSERT_TRUE(AddMemberAtScreenPoints(model, view, view.JointPoint(3), FakeFrontView::At(2, 0)));
    ASSERT_EQ(model.Members.Count(), 3);
    EXPECT_EQ(model.Joints.Count(), 4);
    EXPECT_EQ(model.Members.At(3).EndJoints, (std::array<int32_t, 2>{3, 4}));
    test::ExpectAt(model, 4, {2, 0, 0});
}

TEST_F(MouseEditingTest, DrawingAlongAMemberMakesAJointInTheViewPlane) {
    test::AddJoints(model, {{0, 0, 2}, {2, 0, 2}});
    test::AddMembers(model, {{1, 2}});
    // The pixel carries no z, so the view's depth is set to the 2 at which both joints lie, and
    // the new joint is expected there.
    view.depth = {0, 0, 2};
    // The end falls on member 1, which also begins at joint 1, so a split would lay one half under
    // the drawn member. The count of two members shows that member 1 stays whole.
    ASSERT_TRUE(AddMemberAtScreenPoints(model, view, view.JointPoint(1), FakeFrontView::At(1, 0)));
    EXPECT_EQ(model.Members.Count(), 2);
    test::ExpectAt(model, 3, {1, 0, 2});
}

TEST_F(MouseEditingTest, MembersThatCannotBePlacedAreIgnored) {
    struct Case {
        const char* name;
        bool threeD;
        TIntPoint from, to;
        const char* message;
    };
    // A distance of 0.01 is one pixel, within the 3 pixels of a pick, so both ends find joint 1.
    // In 3D a pixel of empty space fixes no single model point, so no member can end there. Only
    // the last case shows a message; nullptr stands for silence.
    const Case cases[] = {
        {"3D to empty space", true, FakeFrontView::At(0, 0), FakeFrontView::At(0, 3), nullptr},
        {"one joint twice", false, FakeFrontView::At(0, 0), FakeFrontView::At(0.01, 0), nullptr},
        {"no length", false, FakeFrontView::At(0, 2), FakeFrontView::At(0, 2), nullptr},
        {"on top of a member", false, FakeFrontView::At(0, 0), FakeFrontView::At(1, 0),
         "You can not add a member on top of an existing member"},
    };
    for (const Case& c : cases) {
        model.Initialise();
        platform.boxes.Clear();
        test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
        test::AddMembers(model, {{1, 2}});
        view.threeD = c.threeD;
        EXPECT_FALSE(AddMemberAtScreenPoints(model, view, c.from, c.to)) << c.name;
        EXPECT_EQ(model.Joints.Count(), 2) << c.name;
        EXPECT_EQ(model.Members.Count(), 1) << c.name;
        EXPECT_EQ(Messages().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(Messages().front(), c.message);
        }
    }
}

}  // namespace
}  // namespace bw
