// The Geometry menu's commands on a real model document: each one undo step with its
// name, refusals and Cancel that leave model and history as they were.
#include <gtest/gtest.h>

#include "core/units/UnitConversion.h"
#include "commands/geometry/GeometryCommands.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

// Runs the Geometry commands with scripted dialogs, or with points from a fake front view for the
// mouse, and checks the model, the step's name, the messages and the notifications. Joints and
// members are put straight into the model and selected, then ModelBuilt() is called before the
// command under test. A change leaves one pending step that undo can take back, while a refusal or
// Cancel is compared with the joint and member counts from before. Where a command returns a
// result it tells whether the model changed, whereas running it through its row succeeds even when
// it is refused.
class GeometryCommandsTest : public test::DocumentCommandsTest {
protected:
    GeometryCommandsTest() : commands(document) {}
    // Declared ahead of rows because rows is built from it.
    TGeometryCommands commands;
    // The commands as the menus reach them.
    TCommandMap rows{test::Rows(commands)};
};

TEST_F(GeometryCommandsTest, AddMemberReusesAJointWithinTheTolerance) {
    test::AddJoints(Frame(), {{0, 0, 0}, {5, 5, 5}, {1, 0, 0}});
    ModelBuilt();
    using namespace dlg::AddMember;
    // The first end is off joint 3 at (1, 0, 0) by 0.004 in x and 0.0049 in y and z, which is
    // close enough to use that joint. The other end is near no joint and becomes joint 4, so the
    // count goes from 3 to 4.
    Answer({{FromX, "1.004"}, {FromY, "0.0049"}, {FromZ, "-0.0049"}, {ToY, "2"}});
    ASSERT_TRUE(commands.AddMemberByDialog());
    EXPECT_EQ(PendingStep(), "Add Member");
    EXPECT_EQ(Frame().Joints.Count(), 4);
    EXPECT_TRUE(Frame().JointsConnected(3, 4));
    ASSERT_EQ(listener.kinds.size(), 1u);
    EXPECT_TRUE(listener.kinds[0] & Change::Geometry);
}

TEST_F(GeometryCommandsTest, AMemberOnTopOfAMemberIsRefusedWithNothingChanged) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    TSelectionEdit(Frame()).AddJointToSet(1, kFrameSet);
    TSelectionEdit(Frame()).AddJointToSet(2, kFrameSet);
    ModelBuilt();
    // Nothing is typed, so both ends are what the dialog opened with. With joints 1 and 2 selected
    // that is the line of member 1, hence the refusal.
    Answer({});
    EXPECT_FALSE(commands.AddMemberByDialog());
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not add a member on top of an existing member"});
    ExpectUntouched(2, 1);
}

TEST_F(GeometryCommandsTest, MembersAreNotAddedOnceStepsExist) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    int n = 0;
    ASSERT_EQ(document.Steps().AddStep(n, Frame()), 0);
    ModelBuilt();
    EXPECT_FALSE(commands.AddMemberByDialog());
    // The check for steps comes before the dialog is opened, so the user is not asked for values
    // that could not be used.
    EXPECT_EQ(hosts.modalRuns, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not add, delete or subdivide members once steps have been added"});
    TCommandUI ui;
    // Duplicating would add members too, so its menu item is switched off for the same reason.
    ASSERT_TRUE(rows.Update(cmd::DuplicateSelection, ui));
    EXPECT_FALSE(ui.enabled);
}

TEST_F(GeometryCommandsTest, MoveMergesAndNamesItsStep) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 1, 0}});
    test::AddMembers(Frame(), {{1, 2}, {3, 4}});
    TSelectionEdit(Frame()).AddJointToSet(2, kFrameSet);
    ModelBuilt();
    // Joint 2 goes from x = 1 to x = 3, exactly where joint 3 stands. The two become one joint,
    // which leaves 3 of the 4.
    Answer({{dlg::Move::X, "2"}});
    ASSERT_TRUE(rows.Execute(cmd::MoveSelection));
    EXPECT_EQ(PendingStep(), "Move Selection");
    EXPECT_EQ(Frame().Joints.Count(), 3);
    // The merged joint goes by the moved joint's number, so member 1 still ends at joint 2.
    EXPECT_EQ(Frame().Members.At(1).EndJoints[1], 2);
    // Undo puts the joint back.
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(Frame().Joints.Count(), 4);
}

TEST_F(GeometryCommandsTest, ACollapsingMoveIsRefusedAndTheModelKept) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    TSelectionEdit(Frame()).AddJointToSet(2, kFrameSet);
    ModelBuilt();
    // Moving joint 2 by -1 would put it on joint 1, the other end of the same member. Merging them
    // would leave a member with no length, so the whole move is refused.
    Answer({{dlg::Move::X, "-1"}});
    EXPECT_TRUE(rows.Execute(cmd::MoveSelection));
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not collapse a member to zero length"});
    ExpectUntouched(2, 1);
    test::ExpectAt(Frame(), 2, {1, 0, 0});
}

TEST_F(GeometryCommandsTest, MoveOriginAndRotateNameTheirSteps) {
    test::AddJoints(Frame(), {{1, 0, 0}});
    ModelBuilt();
    // This answer is queued first and so goes to the first of the two Move dialogs; the script
    // below waits for the second.
    Answer({{dlg::Move::X, "1"}}, false);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::Move::Origin);
        d.UserSetText(dlg::Move::X, "1");
        d.UserOk();
    });
    // The first Move is cancelled: nothing happens.
    EXPECT_FALSE(commands.RunMoveCommand());
    ExpectUntouched(1, 0);
    EXPECT_TRUE(commands.RunMoveCommand());
    EXPECT_EQ(PendingStep(), "Move Origin");
    // Moving the origin to (1, 0, 0) shifts coordinates the other way, so the joint that stood
    // there now reads (0, 0, 0). No joint had to be selected for this.
    test::ExpectAt(Frame(), 1, {0, 0, 0});

    // Set by hand because a joint at the origin would not show a rotation.
    Frame().Joints.At(1).Position = {1, 0, 0};
    TSelectionEdit(Frame()).AddJointToSet(1, kFrameSet);
    // The turn about z is applied before the one about x, whatever the order of typing: (1, 0, 0)
    // goes to (0, 1, 0) and then to (0, 0, 1). The other way round, the joint would end at (0, 1,
    // 0).
    Answer({{dlg::Rotate::AngleZ, "90"}, {dlg::Rotate::AngleX, "90"}});
    ASSERT_TRUE(commands.RunRotateCommand());
    EXPECT_EQ(PendingStep(), "Rotate");
    test::ExpectAt(Frame(), 1, {0, 0, 1});
}

TEST_F(GeometryCommandsTest, DuplicateSelectsOnlyItsCopies) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
    ModelBuilt();
    using namespace dlg::Duplicate;
    // Each copy is a further 2 along x, so the three start at x = 2, 4 and 6 as members 2, 3 and
    // 4. Below, x is worked out from the member's number: for member 3, 2 × (3 - 1) = 4.
    Answer({{First, "2"}, {Count, "3"}});
    ASSERT_TRUE(rows.Execute(cmd::DuplicateSelection));
    EXPECT_EQ(PendingStep(), "Duplicate");
    ASSERT_EQ(Frame().Members.Count(), 4);
    for (int m = 2; m <= 4; ++m) {
        const double x = 2.0 * (m - 1);
        EXPECT_DOUBLE_EQ(Frame().Joints.At(Frame().Members.At(m).EndJoints[0]).Position.x, x);
        EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(m, kFrameSet));
    }
    // The original leaves the selection, member and joints alike, so that a following command acts
    // on the copies alone.
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(1, kFrameSet));
    EXPECT_FALSE(TModelSelection(Frame()).IsJointInSet(1, kFrameSet));
}

TEST_F(GeometryCommandsTest, ACountOfNoCopiesIsRefused) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
    listener.kinds.clear();
    ModelBuilt();
    Answer({{dlg::Duplicate::Count, "0"}});
    // A count of 0 is refused with a message after OK, so it is not treated like Cancel.
    EXPECT_FALSE(commands.RunDuplicateCommand());
    EXPECT_EQ(Messages(), std::vector<std::string>{"The numbers entered do not make sense"});
    ExpectUntouched(2, 1);
}

TEST_F(GeometryCommandsTest, ExtrudeThenDuplicateShowsTheVector) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    TSelectionEdit(Frame()).AddJointToSet(1, kFrameSet);
    TSelectionEdit(Frame()).AddJointToSet(2, kFrameSet);
    listener.kinds.clear();
    ModelBuilt();
    Answer({{dlg::Extrude::Z, "3"}});
    ASSERT_TRUE(commands.RunExtrudeCommand());
    EXPECT_EQ(PendingStep(), "Extrude");
    // One member rises from each selected joint.
    EXPECT_EQ(Frame().Members.Count(), 2);
    const TModelSelection selection(Frame());
    EXPECT_TRUE(selection.IsMemberInSet(1, kFrameSet) && selection.IsMemberInSet(2, kFrameSet));
    // Copy kinds are numbered from 1, so the linear one is stored at index 0. Its step now holds
    // the extrusion's vector, converted from the user's unit, ready for the next Duplicate.
    const auto& linear = commands.DuplicateSettings().Steps[CopyKind::Linear - 1];
    EXPECT_EQ(linear, (std::array<double, 3>{0, 0, LengthFromUser(3)}));
}

TEST_F(GeometryCommandsTest, AFailedExtrusionKeepsTheResults) {
    test::AddJoints(Frame(), {{0, 0, 0}, {0, 0, 3}});
    test::AddMembers(Frame(), {{1, 2}});
    TSelectionEdit(Frame()).AddJointToSet(1, kFrameSet);
    listener.kinds.clear();
    ModelBuilt();
    // Extruding joint 1 by 3 along z ends at joint 2, exactly along member 1, so the new member
    // would lie on the old one.
    Answer({{dlg::Extrude::Z, "3"}});
    EXPECT_FALSE(commands.RunExtrudeCommand());
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not extrude members on top of existing members"});
    // No notification at all, so no results were discarded either.
    ExpectUntouched(2, 1);
}

TEST_F(GeometryCommandsTest, TheJointDialogsStepStaysOnlyAfterAChange) {
    test::AddJoints(Frame(), {{0, 0, 0}});
    ModelBuilt();
    // OK without an edit counts as no change: the command returns false and its step does not
    // remain.
    Answer({});
    EXPECT_FALSE(commands.EditJoint(1));
    ExpectUntouched(1, 0);
    Answer({{dlg::Joint::Label, "Base"}});
    EXPECT_TRUE(commands.EditJoint(1));
    EXPECT_EQ(PendingStep(), "Edit Joint");
    ASSERT_EQ(listener.kinds.size(), 1u);
    // A label has no effect on the analysis, so the results computed for this model stay valid.
    EXPECT_FALSE(listener.kinds[0] & Change::ResultsDiscarded);
}

TEST_F(GeometryCommandsTest, ADragIsOneStepAndARefusedDropNone) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    ModelBuilt();
    test::FakeFrontView view(Frame());
    // The selection decides what the drag carries, so it is made before Build().
    TSelectionEdit(Frame()).AddJointToSet(2, kFrameSet);
    listener.kinds.clear();
    TMovingSet moving(Frame(), view);
    moving.Build();
    // Dropping joint 2 on joint 1 would give the member no length.
    EXPECT_EQ(commands.DropDrag(view, moving, 2, view.JointPoint(2), view.JointPoint(1)), TDragOutcome::Refused);
    ExpectUntouched(3, 1);
    // The set is built again for the second drag. Joint 3 is free of that member, so dropping
    // joint 2 there merges the two and leaves 2 joints.
    moving.Build();
    EXPECT_EQ(commands.DropDrag(view, moving, 2, view.JointPoint(2), view.JointPoint(3)), TDragOutcome::Moved);
    EXPECT_EQ(PendingStep(), "Drag");
    EXPECT_EQ(Frame().Joints.Count(), 2);
}

TEST_F(GeometryCommandsTest, ChainedMembersAreOneStepAndGoOnAfterARefusal) {
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    ModelBuilt();
    test::FakeFrontView view(Frame());
    using test::FakeFrontView;
    // From joint 1: along the member (refused), then up to (0, 1), then on to (1, 1); then Escape.
    std::vector<TIntPoint> lines{FakeFrontView::At(1, 0), FakeFrontView::At(0, 1), FakeFrontView::At(1, 1)};
    std::vector<TIntPoint> starts;
    // Plays the part of the mouse: it notes where each line starts, hands back the next end point
    // and returns false when the points run out, as Escape would. It reads lines and starts by
    // reference, so the second run below only has to refill them.
    const auto next = [&](const TIntPoint& from, bool, TIntPoint& to) {
        if (starts.size() == lines.size()) return false;
        starts.push_back(from);
        to = lines[starts.size() - 1];
        return true;
    };
    int placed = 0;
    EXPECT_TRUE(commands.AddMembersByMouse(view, FakeFrontView::At(0, 0), true, next, [&] { ++placed; }));
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(Frame().Members.Count(), 3);
    // The refused line along member 1 leaves the start at (0, 0), so the next line begins there
    // again. After a placed line the start moves on to its end, (0, 1).
    EXPECT_EQ(starts, (std::vector<TIntPoint>{FakeFrontView::At(0, 0), FakeFrontView::At(0, 0), FakeFrontView::At(0, 1)}));
    EXPECT_EQ(PendingStep(), "Add Member");
    // An empty stack with a pending step shows that both members share one step.
    EXPECT_EQ(document.UndoStack().Count(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not add a member on top of an existing member"});

    // Nothing placed: no step is left.
    starts.clear();
    lines = {FakeFrontView::At(1, 0)};
    // One undo takes away both chained members, so the model is back to member 1 before the run in
    // which nothing can be placed.
    ASSERT_TRUE(document.UndoEdit());
    listener.kinds.clear();
    EXPECT_FALSE(commands.AddMembersByMouse(view, FakeFrontView::At(0, 0), false, next));
    EXPECT_EQ(Frame().Members.Count(), 1);
    EXPECT_FALSE(document.UndoStack().Pending());
}

}  // namespace
}  // namespace bw
