// Group Members and Ungroup Members on a real model document: their enabling, the undo
// step each leaves, the one notification, and that a refusal leaves the history as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/frame/DesignMemberCommands.h"
#include "model/records/ModelSelection.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"

namespace bw {
namespace {

// Runs the two design member commands on a chain of three members and checks the model, the undo
// step, the messages and the plot window's pick. A test selects members, runs a command and reads
// the result back from the document and the window state that the fixture shares with the
// commands. Enabling goes through the command map, while the edits call Run directly.
class DesignMemberCommands : public test::DocumentCommandsTest {
protected:
    DesignMemberCommands() {
        TFrameModel& m = Frame();
        // Joints 1 to 3 lie along x and joint 4 stands 4 above joint 3, so members 1 and 2 are
        // collinear and member 3 is square to them.
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{3, 0, 0}, TPoint3D{6, 0, 0}, TPoint3D{6, 4, 0}})
            m.AddJoint(p);
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        m.AddMember(3, 4);
    }
    bool Enabled(int command) { return test::Enabled(rows, command); }

    // The order of these three matters: commands takes windows, and rows is filled from commands.
    TWindowState windows{document};
    TDesignMemberCommands commands{document, windows};
    TCommandMap rows{test::Rows(commands)};
};

TEST_F(DesignMemberCommands, GroupNeedsTwoSelectedMembersUngroupOne) {
    SelectMembers({});
    EXPECT_FALSE(Enabled(cmd::GroupMembers));
    EXPECT_FALSE(Enabled(cmd::UngroupMembers));
    SelectMembers({2});
    EXPECT_FALSE(Enabled(cmd::GroupMembers));
    EXPECT_TRUE(Enabled(cmd::UngroupMembers));
    SelectMembers({1, 2});
    EXPECT_TRUE(Enabled(cmd::GroupMembers));
    EXPECT_FALSE(rows.Has(cmd::MemberLabels));
}

TEST_F(DesignMemberCommands, GroupAndUngroupAreOneNamedStepEach) {
    SelectMembers({1, 2});
    ASSERT_TRUE(commands.Run(cmd::GroupMembers));
    EXPECT_EQ(PendingStep(), "Add Design Member");
    ASSERT_EQ(Frame().DesignMembers.Count(), 1);
    EXPECT_EQ(Frame().DesignMembers.At(1).Name, "D1");
    EXPECT_EQ(listener.kinds.size(), 1u);
    // One of its members is enough to remove the whole design member.
    SelectMembers({2});
    ASSERT_TRUE(commands.Run(cmd::UngroupMembers));
    EXPECT_EQ(PendingStep(), "Delete Design Members");
    EXPECT_EQ(Frame().DesignMembers.Count(), 0);
    // Takes back the ungrouping alone, so the count goes from 0 to 1.
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(Frame().DesignMembers.Count(), 1) << "Undo puts the design member back";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DesignMemberCommands, ARefusalShowsItsMessageAndLeavesTheHistory) {
    SelectMembers({2, 3});  // they meet at a right angle
    EXPECT_FALSE(commands.Run(cmd::GroupMembers));
    EXPECT_EQ(Messages(), std::vector<std::string>{"All members in a design member must be collinear"});
    ExpectUntouched(4, 3);
    EXPECT_EQ(Frame().DesignMembers.Count(), 0);
    // One selected member is enough to enable Ungroup, so Run itself has to find that member 3 is
    // in no design member.
    SelectMembers({3});
    EXPECT_FALSE(commands.Run(cmd::UngroupMembers));
    EXPECT_EQ(Messages().back(), "No design members selected");
    ExpectUntouched(4, 3);
}

TEST_F(DesignMemberCommands, ThePlotWindowsPickFollowsItsMemberIntoTheNewEntry) {
    // A negative entry is a member on its own and a positive one a design member: -3 is member 3,
    // 1 is design member 1. Being a reference, it shows what the commands write.
    int32_t& picked = windows.PlotSelection().DesignEntry;
    picked = -2;  // member 2 on its own
    SelectMembers({1, 2});
    ASSERT_TRUE(commands.Run(cmd::GroupMembers));
    EXPECT_EQ(picked, 1) << "member 2 now belongs to design member 1";
    // The pick started as member 2 but comes back as -1, since the entry for the design member
    // does not hold which of its members was picked.
    SelectMembers({1});
    ASSERT_TRUE(commands.Run(cmd::UngroupMembers));
    EXPECT_EQ(picked, -1) << "the design member's first member stands for it";
    picked = -3;
    SelectMembers({2, 3});
    EXPECT_FALSE(commands.Run(cmd::GroupMembers));
    EXPECT_EQ(picked, -3) << "a refused grouping leaves the pick";
}

}  // namespace
}  // namespace bw
