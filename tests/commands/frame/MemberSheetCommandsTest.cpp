// The member property commands on a real model document: their undo steps by name, the
// Cancel path that leaves the history as it was, and their refusal while construction
// steps exist.
#include <gtest/gtest.h>

#include <functional>

#include "commands/frame/MemberSheetCommands.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"

namespace bw {
namespace {

// Two members in a line, plus a spring member across both. The spring member has a numbering of
// its own, so spring member 1 and member 1 are different entries.
class MemberSheetCommands : public test::DocumentCommandsTest {
protected:
    MemberSheetCommands() { ResetDocument(); }
    // The frame afresh, and an empty history.
    void ResetDocument() {
        document.ClearModelState();
        document.UndoStack().ClearAll();
        TFrameModel& m = Frame();
        m.Initialise();
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{4, 0, 0}, TPoint3D{8, 0, 0}}) m.AddJoint(p);
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        m.AddSpringMember(1, 3);
    }
    TFrameModel& Model() { return Frame(); }
    // Asks through the command map, as a menu would, not the command object directly. A command
    // for which Update returns false counts as disabled.
    bool Enabled(int command) {
        TCommandUI ui;
        return rows.Update(command, ui) && ui.enabled;
    }
    // Has to be called before the command it answers, once for each sheet. Sheets and dialogs have
    // separate scripts, hence the branch on the dialog flag in the first test.
    void OkSheet() {
        hosts.QueueSheetScript([](TPropertySheet& sheet) { sheet.PressOk(); });
    }

    // Declared before rows, which is built from it.
    TMemberSheetCommands commands{document};
    TCommandMap rows{test::Rows(commands)};
};

TEST_F(MemberSheetCommands, EachCommandIsOneNamedStep) {
    // With one member selected, EditMemberProperties and the general EditProperties must leave the
    // same step name.
    struct Case {
        const char* name;
        std::function<bool(TMemberSheetCommands&)> run;
        bool dialog;  // a dialog, else a sheet
    };
    const Case cases[] = {
        {"Edit Member", [](TMemberSheetCommands& c) { return c.EditMemberProperties(); }, false},
        {"Edit Member", [](TMemberSheetCommands& c) { return c.EditProperties(); }, false},
        {"Orientation", [](TMemberSheetCommands& c) { return c.RunOrientationCommand(); }, true},
    };
    for (const Case& c : cases) {
        // A fresh history each time: Cancel leaves it empty, and nobody hears.
        ResetDocument();
        TSelectionEdit(Model()).AddMemberToSet(1, 1);
        // The list of changes would otherwise carry over from the previous case and spoil the
        // count of one below.
        listener.kinds.clear();
        ModelBuilt();
        // No script is queued for this run, and it is expected to end as a Cancel.
        EXPECT_FALSE(c.run(commands)) << c.name;
        ExpectUntouched(3, 2);
        // OK: the named step is pending, and the windows hear of the change once.
        if (c.dialog) hosts.QueueScript([](TDialog& d) { d.UserOk(); });
        else OkSheet();
        EXPECT_TRUE(c.run(commands)) << c.name;
        EXPECT_EQ(PendingStep(), c.name);
        ASSERT_EQ(listener.kinds.size(), 1u) << c.name;
        EXPECT_TRUE(listener.Heard(Change::Attributes)) << c.name;
    }
}

TEST_F(MemberSheetCommands, OkPutsTheMembersSectionAtTheFrontOfTheRecentOnes) {
    // The sheet is accepted without an edit, and the member's section {1, 3} still goes to the
    // front, pushing {1, 1} to second place. Positions in the recent list count from 1.
    Model().Members.At(2).Section = {1, 3};
    document.RecentSections().Push({1, 1});
    TSelectionEdit(Model()).AddMemberToSet(2, 1);
    OkSheet();
    ASSERT_TRUE(commands.EditMemberProperties());
    ASSERT_EQ(document.RecentSections().Count(), 2);
    EXPECT_EQ(document.RecentSections().At(1).section, 3);
    EXPECT_EQ(document.RecentSections().At(2).section, 1);
}

TEST_F(MemberSheetCommands, SpringMembersAndTheDoubleClick) {
    TSelectionEdit(Model()).AddSpringMemberToSet(1, 1);
    // With only a spring member selected, EditProperties turns to that member. This first run has
    // no script and must leave no step; the second is accepted.
    EXPECT_FALSE(commands.EditProperties());
    EXPECT_FALSE(document.UndoStack().Pending());
    OkSheet();
    EXPECT_TRUE(commands.EditProperties());
    EXPECT_EQ(PendingStep(), "Edit Spring Member");
    OkSheet();
    // EditMemberEntry takes the member by number: member 2 is edited although it is not selected.
    EXPECT_TRUE(commands.EditMemberEntry(2));
    EXPECT_EQ(PendingStep(), "Edit Member");
    EXPECT_FALSE(commands.EditSpringMemberProperties(2)) << "no spring member 2";
}

TEST_F(MemberSheetCommands, OfferedForTheSelectionAndNotWhileStepsExist) {
    EXPECT_FALSE(Enabled(cmd::MemberProperties));
    EXPECT_FALSE(Enabled(cmd::MemberOrientation));
    EXPECT_FALSE(commands.OffersProperties());
    TSelectionEdit(Model()).AddSpringMemberToSet(1, 1);
    EXPECT_TRUE(commands.OffersProperties()) << "one spring member";
    // The spring member stays selected from here on. It does not count as a second entry beside a
    // member, so the properties are still offered; a second member withdraws them, while the
    // orientation accepts several.
    TSelectionEdit(Model()).AddMemberToSet(1, 1);
    EXPECT_TRUE(Enabled(cmd::MemberProperties));
    EXPECT_TRUE(Enabled(cmd::MemberOrientation));
    EXPECT_TRUE(commands.OffersProperties()) << "one member: its entry";
    TSelectionEdit(Model()).AddMemberToSet(2, 1);
    EXPECT_FALSE(Enabled(cmd::MemberProperties)) << "two members";
    EXPECT_FALSE(commands.OffersProperties()) << "two entries";
    EXPECT_TRUE(Enabled(cmd::MemberOrientation));

    int n = 0;
    ASSERT_EQ(document.Steps().AddStep(n, Model()), 0);
    // Back to the single member for which everything was enabled above, so the construction step
    // is the only reason left for the refusals.
    TSelectionEdit(Model()).RemoveMemberFromSet(2, 1);
    for (int command : {cmd::MemberProperties, cmd::MemberOrientation}) EXPECT_FALSE(Enabled(command)) << command;
    EXPECT_FALSE(commands.OffersProperties());
    EXPECT_FALSE(commands.EditMemberProperties());
    EXPECT_FALSE(commands.RunOrientationCommand());
    EXPECT_FALSE(commands.EditMemberEntry(1));
    EXPECT_EQ(hosts.modalRuns, 0) << "nothing opened";
}

}  // namespace
}  // namespace bw
