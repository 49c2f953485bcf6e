// The Frame window's Clear, Delete Member and bar presets on a real model document: what each
// does to the selection, its undo step, its refusals while construction steps exist.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "commands/frame/FrameCommands.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/document/DocumentRecorders.h"
#include "tests/support/EditingTest.h"

namespace bw {
namespace {

// Runs the Frame window's commands directly on a document that holds a small portal and checks the
// model, the undo stack, the messages and the number of notifications. Tests put joints or members
// in the selection, which also zeroes the recorder's count, and then call Run, whose result tells
// whether anything changed. Construction steps, once added, turn the commands off, some with a
// warning and some silently. The presets are checked by the values they store in the model.
constexpr double kDegree = std::numbers::pi / 180;

// A portal (joints 1-4, members 1-3) and joint 5 on its own, with one load case.
class FrameCommands : public test::EditingTest<test::DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    // The count is zeroed last, so that nothing sent while the model is being built is taken for a
    // command's notification.
    FrameCommands() {
        document.Subscribe(recorder);
        BuildPortal(Model());
        int number = 0;
        Model().LoadCases.AddCase(CaseType::Ordinary, number);
        recorder.heard = 0;
    }
    // Static and given its model, so that a test can build the same portal in a document of its
    // own. Joint 5 at (9, 9) belongs to no member.
    static void BuildPortal(TFrameModel& m) {
        m.Initialise();
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0, 3, 0}, TPoint3D{4, 3, 0}, TPoint3D{4, 0, 0},
                                  TPoint3D{9, 9, 0}})
            m.AddJoint(p);
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        m.AddMember(3, 4);
    }
    // The recorder is declared after the document and so is destroyed before it; it has to leave
    // the document's listeners while both are still alive.
    ~FrameCommands() override { document.Unsubscribe(recorder); }

    TFrameModel& Model() { return document.Model(); }
    // Adds to the selection without clearing it first, and then zeroes the count so that only the
    // command that follows is heard.
    void SelectMembers(std::initializer_list<int> members) {
        for (int m : members) TSelectionEdit(Model()).AddMemberToSet(m, 1);
        recorder.heard = 0;
    }
    void SelectJoints(std::initializer_list<int> joints) {
        for (int j : joints) TSelectionEdit(Model()).AddJointToSet(j, 1);
        recorder.heard = 0;
    }
    void AddStep() {
        int n = 0;
        // AddStep answers 0 when it has added the step. The assertion ends this helper only, not
        // the test that called it.
        ASSERT_EQ(document.Steps().AddStep(n, Model()), 0);
    }
    // Null when the joint has no support. The pointer goes into the model's own records, so tests
    // look the support up again after each command instead of keeping it.
    const TJointSupport* SupportOf(int j) {
        for (const TJointSupport& s : Model().Supports)
            if (s.Joint == j) return &s;
        return nullptr;
    }

    TModelDocument document;
    test::ChangeSpy recorder;
    TFrameCommands commands{document};
};

// One selected member enables the joint presets as well as the member ones. The deletions come
// last in the table, and Delete Member still leaves a member 1 for Clear to take.
TEST_F(FrameCommands, EachCommandIsOneNamedUndoStep) {
    struct Case {
        int command;
        const char* step;
    } cases[] = {
        {cmd::FixedRestraint, "Restraint"},   {cmd::PinnedRestraint, "Restraint"},
        {cmd::NoRestraint, "Restraint"},      {cmd::RigidJoint, "Joint Type"},
        {cmd::PinnedJoint, "Joint Type"},     {cmd::PinnedEnds, "Member Releases"},
        {cmd::RigidEnds, "Member Releases"},  {cmd::RotateSection90, "Orientation"},
        {cmd::DeleteMember, "Delete Member"}, {cmd::EditClear, "Delete Items"},
    };
    for (const Case& c : cases) {
        // Done again for each row, because it also zeroes the count that must then be exactly 1.
        SelectMembers({1});
        ASSERT_TRUE(commands.IsEnabled(c.command)) << c.step;
        ASSERT_TRUE(commands.Run(c.command)) << c.step;
        EXPECT_EQ(document.UndoStack().PendingDescription(), c.step);
        EXPECT_EQ(recorder.heard, 1) << c.step << ": one notification";
    }
}

// Run is called although IsEnabled has said no, because Run has to refuse by itself, and it is Run
// that shows the warning.
TEST_F(FrameCommands, StepsRefuseDeletionsAndRestraintsWithTheirWarningBeforeAnyStep) {
    SelectMembers({1});
    // The member is selected before the step is added, so the refusals come from the step and not
    // from an empty selection.
    AddStep();
    const std::string members = "You can not add, delete or subdivide members once steps have been added";
    const std::string restraints = "You can not add or delete restraints or springs once steps have been added";
    struct Case {
        int command;
        std::string message;  // empty: disabled, refused without a word
    } cases[] = {
        {cmd::EditClear, members},         {cmd::DeleteMember, members},      {cmd::FixedRestraint, restraints},
        {cmd::PinnedRestraint, restraints}, {cmd::NoRestraint, restraints},   {cmd::RigidJoint, ""},
        {cmd::PinnedJoint, ""},            {cmd::PinnedEnds, ""},             {cmd::RigidEnds, ""},
        {cmd::RotateSection90, ""},
    };
    // Read after the step was added, so the comparison covers the refused commands alone.
    const int history = document.UndoStack().Count();
    std::vector<std::string> shown;
    for (const Case& c : cases) {
        EXPECT_FALSE(commands.IsEnabled(c.command));
        EXPECT_FALSE(commands.Run(c.command));
        if (!c.message.empty()) shown.push_back(c.message);
        // Compares all messages so far, not just the last, so a box shown by a command that should
        // be silent fails at its own row.
        EXPECT_EQ(Messages(), shown) << c.command;
    }
    EXPECT_EQ(document.UndoStack().Count(), history);
    EXPECT_FALSE(document.UndoStack().Pending());
    EXPECT_EQ(recorder.heard, 0);
    EXPECT_EQ(Model().Members.Count(), 3);
}

TEST_F(FrameCommands, NothingSelectedDisablesEveryCommand) {
    for (int command : {cmd::EditClear, cmd::DeleteMember, cmd::FixedRestraint, cmd::RigidJoint, cmd::PinnedEnds,
                        cmd::RotateSection90}) {
        EXPECT_FALSE(commands.IsEnabled(command));
        EXPECT_FALSE(commands.Run(command));
    }
    EXPECT_EQ(recorder.heard, 0);
    // Joints alone offer the joint presets and Clear, not the member ones.
    SelectJoints({5});
    EXPECT_TRUE(commands.IsEnabled(cmd::EditClear));
    EXPECT_TRUE(commands.IsEnabled(cmd::FixedRestraint));
    EXPECT_FALSE(commands.IsEnabled(cmd::DeleteMember));
    EXPECT_FALSE(commands.IsEnabled(cmd::PinnedEnds));
}

// All three members are selected, which leaves joints 1 to 4 without a member, and joint 5 never
// had one, so no joint remains.
TEST_F(FrameCommands, ClearWithEveryMemberSelectedDeletesTheMembersOnlyInOneStep) {
    SelectMembers({1, 2, 3});
    ASSERT_TRUE(commands.Run(cmd::EditClear));
    EXPECT_EQ(Model().Members.Count(), 0);
    // Deleting members takes every joint left without one; the load cases stay.
    EXPECT_EQ(Model().Joints.Count(), 0);
    EXPECT_EQ(Model().LoadCases.Count(), 1);
    EXPECT_EQ(recorder.heard, 1);
    // A single Undo must bring back members and joints together, joint 5 among them, which shows
    // that they were deleted in the same step.
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(Model().Members.Count(), 3);
    EXPECT_EQ(Model().Joints.Count(), 5);
}

TEST_F(FrameCommands, ClearDeletesWhatIsSelected) {
    // The portal starts with 3 members and 5 joints. Deleting member 1 takes joints 1 and 5,
    // leaving 3. In the last row joint 2 is still used by members 1 and 2, so only joint 5 goes
    // and 4 are left.
    struct Case {
        const char* what;
        std::vector<int> members, joints;
        int membersLeft, jointsLeft;
    } cases[] = {
        {"one member", {1}, {}, 2, 3},  // joint 1 goes with it, and so does joint 5, never a member's
        {"an unconnected joint", {}, {5}, 3, 4},
        {"joints still used stay", {}, {2, 5}, 3, 4},
    };
    for (const Case& c : cases) {
        // A fresh document for each row, so that one row's deletions do not change the counts the
        // next row starts from.
        TModelDocument fresh;
        TFrameModel& m = fresh.Model();
        BuildPortal(m);
        for (int member : c.members) TSelectionEdit(m).AddMemberToSet(member, 1);
        for (int joint : c.joints) TSelectionEdit(m).AddJointToSet(joint, 1);
        TFrameCommands own(fresh);
        ASSERT_TRUE(own.Run(cmd::EditClear)) << c.what;
        EXPECT_EQ(m.Members.Count(), c.membersLeft) << c.what;
        EXPECT_EQ(m.Joints.Count(), c.jointsLeft) << c.what;
        EXPECT_EQ(m.Joints.SetCounts[0] + m.Members.SetCounts[0], 0) << c.what << ": the selection went";
    }
}

// Something is selected, but nothing that may be deleted. Run must then return false and leave no
// step, neither stored nor pending.
TEST_F(FrameCommands, ClearWithNothingToDeleteLeavesTheHistory) {
    SelectJoints({2});  // used by two members
    const int history = document.UndoStack().Count();
    EXPECT_FALSE(commands.Run(cmd::EditClear));
    EXPECT_EQ(document.UndoStack().Count(), history);
    EXPECT_FALSE(document.UndoStack().Pending());
    EXPECT_EQ(recorder.heard, 0);
    EXPECT_EQ(Model().Joints.Count(), 5);
}

TEST_F(FrameCommands, DeleteMemberTakesMembersOnlyAndClearTakesSpringMembersToo) {
    ASSERT_TRUE(Model().AddSpringMember(1, 3));
    TSelectionEdit(Model()).AddSpringMemberToSet(1, 1);
    ModelBuilt();
    // The spring member is selected along with member 3, so Delete Member has one within reach and
    // must pass it over.
    SelectMembers({3});
    ASSERT_TRUE(commands.Run(cmd::DeleteMember));
    EXPECT_EQ(Model().Members.Count(), 2);
    EXPECT_EQ(Model().SpringMembers.Count(), 1);
    // Selected anew, so the test does not rely on the selection outliving the first deletion.
    TSelectionEdit(Model()).AddSpringMemberToSet(1, 1);
    ASSERT_TRUE(commands.Run(cmd::EditClear));
    EXPECT_EQ(Model().SpringMembers.Count(), 0);
    EXPECT_EQ(Model().Members.Count(), 2);
}

TEST_F(FrameCommands, ReleasePresetsWriteTheirTwoBytes) {
    // The rows go pinned, rigid, pinned, so each preset is seen to replace what the one before it
    // wrote rather than add to it.
    struct Case {
        int command;
        std::array<uint8_t, 2> bytes;
    } cases[] = {{cmd::PinnedEnds, {0x0F, 0x3C}}, {cmd::RigidEnds, {0x0F, 0xFF}}, {cmd::PinnedEnds, {0x0F, 0x3C}}};
    SelectMembers({1, 3});
    for (const Case& c : cases) {
        ASSERT_TRUE(commands.Run(c.command));
        for (int m : {1, 3}) EXPECT_EQ(Model().Members.At(m).EndFixity.Bytes, c.bytes) << m;
        // Member 2 is not selected and must keep the bytes of rigid ends throughout.
        EXPECT_EQ(Model().Members.At(2).EndFixity.Bytes, (std::array<uint8_t, 2>{0x0F, 0xFF}));
    }
    // Pinned ends: both ends free to rotate about y and z, axial and torsion fixed.
    const TEndFixity& pinned = Model().Members.At(1).EndFixity;
    ASSERT_TRUE(commands.Run(cmd::PinnedEnds));
    for (int end : {1, 2}) {
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(pinned.IsFixed(end, k)) << end << " " << k;
        for (int k = 5; k <= 6; ++k) EXPECT_FALSE(pinned.IsFixed(end, k)) << end << " " << k;
    }
}

TEST_F(FrameCommands, RotateSection90TurnsAQuarterAndWrapsRound) {
    SelectMembers({1});
    TMember& member = Model().Members.At(1);
    // The angle is stored in radians. 300 + 90 = 390 degrees, less a full turn, gives the 30
    // expected below.
    member.RollAngle = 300 * kDegree;
    ASSERT_TRUE(commands.Run(cmd::RotateSection90));
    EXPECT_NEAR(member.RollAngle, 30 * kDegree, 1e-12);
    const double start = member.RollAngle;
    // From 30 the angle goes through 120, 210 and 300 back to 30, so the wrap happens once on the
    // way.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(commands.Run(cmd::RotateSection90));
    EXPECT_NEAR(member.RollAngle, start, 1e-12) << "four quarter turns";
    EXPECT_EQ(Model().Members.At(2).RollAngle, 0.0);
    // A full turn is stored as 0: 270 + 90 gives 0, while 269.5 stays just short of it at 359.5.
    // More than one turn is taken off where needed: 720 + 90 = 810 becomes 90. Negative angles end
    // up in the same range, and -90 gives 0.
    struct Case {
        double from, to;  // degrees
    } cases[] = {{0, 90}, {270, 0}, {269.5, 359.5}, {-90, 0}, {-1e-9, 90}, {720, 90}};
    for (const Case& c : cases) EXPECT_NEAR(QuarterTurnOn(c.from * kDegree), c.to * kDegree, 1e-9) << c.from;
}

TEST_F(FrameCommands, RestraintPresetsReplaceTheJointsRestraints) {
    // The highest of the six bits becomes the first flag: 56 = 32 + 16 + 8 sets the first three,
    // and 1 sets the last.
    EXPECT_EQ(UnpackDofFlags(63), (TSixFlags{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(UnpackDofFlags(56), (TSixFlags{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(UnpackDofFlags(1), (TSixFlags{0, 0, 0, 0, 0, 1}));
    SelectJoints({1, 4});
    // A spring in direction 4, which the fixed preset also restrains, so the two cannot both stay.
    Model().SetJointSpring(1, 1000.0, 4);
    ASSERT_TRUE(commands.Run(cmd::FixedRestraint));
    for (int j : {1, 4}) {
        ASSERT_NE(SupportOf(j), nullptr);
        EXPECT_EQ(SupportOf(j)->Directions, (TSixFlags{1, 1, 1, 1, 1, 1}));
    }
    EXPECT_EQ(Model().Springs.Count(), 0) << "a fixed freedom takes the spring's place";
    EXPECT_EQ(SupportOf(2), nullptr);
    ASSERT_TRUE(commands.Run(cmd::PinnedRestraint));
    EXPECT_EQ(SupportOf(1)->Directions, (TSixFlags{1, 1, 1, 0, 0, 0})) << "pinned after fixed frees the rotations";
    // Joint 4 is pinned by now, so direction 5 is free and the spring can stand beside the
    // support. No Restraint then has both kinds of record to remove.
    Model().SetJointSpring(4, 1000.0, 5);
    ASSERT_TRUE(commands.Run(cmd::NoRestraint));
    EXPECT_EQ(Model().Supports.Count(), 0);
    EXPECT_EQ(Model().Springs.Count(), 0);
}

// Rigid runs on the joints that Pinned has just changed, so it must clear the flag and not merely
// leave it alone. Joint 1 is not selected and stays as it was.
TEST_F(FrameCommands, JointTypePresetsSetAndClearThePinnedFlag) {
    SelectJoints({2, 3});
    ASSERT_TRUE(commands.Run(cmd::PinnedJoint));
    EXPECT_TRUE(Model().Joints.At(2).IsPinned() && Model().Joints.At(3).IsPinned());
    EXPECT_FALSE(Model().Joints.At(1).IsPinned());
    ASSERT_TRUE(commands.Run(cmd::RigidJoint));
    EXPECT_FALSE(Model().Joints.At(2).IsPinned() || Model().Joints.At(3).IsPinned());
}

}  // namespace
}  // namespace bw
