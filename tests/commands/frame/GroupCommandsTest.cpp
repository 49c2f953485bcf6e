// The user group commands on a real model document: their enabling, one named undo step
// and one notification each, nothing left behind by a cancelled dialog or a command that
// changed nothing, and the current construction step's activity put back after the
// membership commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/frame/GroupCommands.h"
#include "controls/ColourPicker.h"
#include "model/records/ModelSelection.h"
#include "model/steps/StepManager.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"

namespace bw {
namespace {

namespace ids = dlg::Groups;

// Runs the user group commands on a portal of three members and checks group numbers, undo steps
// and notifications. Add Group and Group Settings open a dialog inside Run, so a test queues the
// answers or a script first and then runs the command. Run returns false when the dialog is
// cancelled or nothing changed, and then the step count must stay as it was. The last test adds
// construction steps and checks that a command restores the current step's activity.
class GroupCommands : public test::DocumentCommandsTest {
protected:
    GroupCommands() {
        TFrameModel& m = Frame();
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0, 4, 0}, TPoint3D{6, 4, 0}, TPoint3D{6, 0, 0}})
            m.AddJoint(p);
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        m.AddMember(3, 4);
    }
    bool Enabled(int command) { return test::Enabled(rows, command); }
    bool Run(int command) { return commands.Run(command); }
    // Group numbers in member order, with 0 for a member that is in no group: {1, 0, 1} means
    // members 1 and 3 are in group 1.
    std::vector<int32_t> GroupNumbers() {
        std::vector<int32_t> numbers;
        for (const TMember& m : Frame().Members) numbers.push_back(m.GroupNumber);
        return numbers;
    }
    // The steps Undo can take back.
    int Steps() const { return document.UndoStack().Count() + (document.UndoStack().Pending() ? 1 : 0); }
    // Add Group's dialog named and OK'd.
    bool AddGroupNamed(const std::string& name) {
        // Queued before Run, because the dialog opens and closes within that call.
        Answer({{ids::Name, name}});
        return Run(cmd::AddGroup);
    }

    TGroupCommands commands{document};
    TCommandMap rows{test::Rows(commands)};
};

TEST_F(GroupCommands, MembershipNeedsASelectedMemberAndTheSettingsAGroup) {
    SelectMembers({});
    for (int command : {cmd::AddGroup, cmd::RemoveFromGroup, cmd::GroupSettings})
        EXPECT_FALSE(Enabled(command)) << command;
    SelectMembers({2});
    EXPECT_TRUE(Enabled(cmd::AddGroup));
    EXPECT_TRUE(Enabled(cmd::RemoveFromGroup));
    // A selected member is not enough: the settings need a group in the model, and below they are
    // enabled with nothing selected once there is one.
    EXPECT_FALSE(Enabled(cmd::GroupSettings));
    ASSERT_TRUE(AddGroupNamed("Beam"));
    SelectMembers({});
    EXPECT_TRUE(Enabled(cmd::GroupSettings));
}

TEST_F(GroupCommands, AddGroupIsOneStepThatPutsTheSelectionInTheNewGroup) {
    SelectMembers({1, 3});
    ASSERT_TRUE(AddGroupNamed("Posts"));
    EXPECT_EQ(PendingStep(), "Add Group");
    EXPECT_EQ(listener.kinds.size(), 1u);
    ASSERT_EQ(Frame().Groups.Count(), 1);
    EXPECT_EQ(Frame().Groups.At(1).Name, "Posts");
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_TRUE(listener.Heard(Change::Attributes)) << "heard as a change to save";

    // Members already in a group move to the new one; the group left empty goes.
    SelectMembers({1, 3});
    ASSERT_TRUE(AddGroupNamed("Columns"));
    ASSERT_EQ(Frame().Groups.Count(), 1);
    EXPECT_EQ(Frame().Groups.At(1).Name, "Columns");
    // The same numbers as before, though for another group: Posts is gone and Columns is now
    // number 1.
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{1, 0, 1}));
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(Frame().Groups.At(1).Name, "Posts") << "Undo puts the first group back";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GroupCommands, ACancelledAddLeavesNoGroupNoRenameAndNoStep) {
    SelectMembers({2});
    ASSERT_TRUE(AddGroupNamed("Beam"));
    const int steps = Steps();
    SelectMembers({1});
    // The script picks the existing group and types a new name before cancelling, so there is a
    // rename to drop as well as the new group.
    hosts.QueueScript([](TDialog& d) {
        d.UserSelect(ids::List, 0);
        d.UserSetText(ids::Name, "Renamed");
        d.UserCancel();
    });
    EXPECT_FALSE(Run(cmd::AddGroup));
    ASSERT_EQ(Frame().Groups.Count(), 1);
    EXPECT_EQ(Frame().Groups.At(1).Name, "Beam");
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(listener.kinds.empty());
}

TEST_F(GroupCommands, RemoveIsOneStepAndTheLastMemberTakesItsGroupAlong) {
    SelectMembers({1, 2, 3});
    ASSERT_TRUE(AddGroupNamed("Frame"));
    SelectMembers({2});
    ASSERT_TRUE(Run(cmd::RemoveFromGroup));
    EXPECT_EQ(PendingStep(), "Remove From Group");
    EXPECT_EQ(listener.kinds.size(), 1u);
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{1, 0, 1}));

    const int steps = Steps();
    // Member 2 left its group above, so this selection has nothing to remove.
    SelectMembers({2});
    EXPECT_FALSE(Run(cmd::RemoveFromGroup)) << "no selected member is in a group";
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(listener.kinds.empty());

    SelectMembers({1, 3});
    ASSERT_TRUE(Run(cmd::RemoveFromGroup));
    EXPECT_EQ(Frame().Groups.Count(), 0);
    // Two calls are enough to get from no group to all three members in it: the first returns
    // members 1 and 3, the second member 2. A step left by the refused removal in between would
    // have used one of them up.
    ASSERT_TRUE(document.UndoEdit());
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(GroupCommands, SettingsAreAStepOnlyWhenANameOrColourChanged) {
    SelectMembers({2});
    ASSERT_TRUE(AddGroupNamed("Beam"));
    const int steps = Steps();
    SelectMembers({});
    // No edits queued: the dialog is only confirmed. The next answer does type a name but does not
    // confirm it.
    Answer();
    EXPECT_FALSE(Run(cmd::GroupSettings)) << "OK with nothing changed";
    Answer({{ids::Name, "Ridge beam"}}, false);
    EXPECT_FALSE(Run(cmd::GroupSettings));
    EXPECT_EQ(Frame().Groups.At(1).Name, "Beam");
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(listener.kinds.empty());

    THeadlessColourDialog colours;
    // The swatch asks for a colour through this service. For the rest of the test the request goes
    // to the headless dialog, which gives the answer queued below.
    plat::ScopedService<TSystemColourDialog> colourScope(colours);
    colours.answers.push_back(TColour{0, 0x8000, 0, 0});
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(ids::Swatch);
        d.UserOk();
    });
    ASSERT_TRUE(Run(cmd::GroupSettings));
    EXPECT_EQ(PendingStep(), "Group Settings");
    EXPECT_EQ(listener.kinds.size(), 1u);
    EXPECT_EQ(Frame().Groups.At(1).Colour, (TColour{0, 0x8000, 0, 0}));
    ASSERT_TRUE(document.UndoEdit());
    // A default colour is what the group had before the edit.
    EXPECT_EQ(Frame().Groups.At(1).Colour, (TColour{}));
}

TEST_F(GroupCommands, TheMembershipCommandsPutTheCurrentStepsActivityBack) {
    TStepManager& steps = document.Steps();
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, Frame()), 0);
    ASSERT_EQ(steps.AddStep(n, Frame()), 0);
    // Marks member 3 as out in step 2's own record, not in the model. Adding two steps has left
    // step 2 current.
    steps.Step(2).Members.At(3).Flags |= MemberFlag::Inactive;
    ASSERT_EQ(steps.CurrentStep, 2);
    // The order matters: Add Group puts member 3 in a group, and without that Remove From Group
    // would have nothing to do and return false.
    for (int command : {cmd::AddGroup, cmd::RemoveFromGroup}) {
        SCOPED_TRACE(command);
        // Cleared in the model on purpose, so the flag can be back afterwards only if the command
        // took it from the step again. The cast is there because ~ works on int and the flags are
        // 16 bits wide.
        Frame().Members.At(3).MemberFlags &= static_cast<uint16_t>(~MemberFlag::Inactive);
        SelectMembers({3});
        // Only Add Group opens a dialog; an answer queued for the removal would be left waiting.
        if (command == cmd::AddGroup) Answer();
        ASSERT_TRUE(Run(command));
        EXPECT_TRUE(Frame().Members.At(3).MemberFlags & MemberFlag::Inactive) << "member 3 is out in step 2";
    }
}

}  // namespace
}  // namespace bw
