// The Load window's load commands running the load dialogs: each one undo step with its
// name, kept after OK and dropped after Cancel, with the results the family asks to go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/loads/LoadEditDialogs.h"
#include "dialogs/loads/LoadTableDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "commands/load/LoadCommands.h"
#include "tests/dialogs/loads/LoadDialogsFixture.h"
#include "tests/support/EditingTest.h"

namespace bw {
namespace {

// The load side of the program's dialogs; the case side is not asked here.
class LoadSide : public TLoadDialogs {
public:
    // The dialogs get the document that the commands work on, so a load added by a dialog is the
    // one that the undo step and the load counts see.
    LoadSide(TModelDocument& document, const TDisplayFlags& flags, const TRenderSettingsSet& render)
        : loads(document, flags, render) {}
    bool RunLoadDialog(int command) override { return loads.RunLoadDialog(command); }
    // An empty answer means that no case changed.
    TCaseDialogChanges EditCase(const ResultKey&) override { return {}; }
    TCaseDialogChanges DeleteCase() override { return {}; }
    bool EditMemberLoadsOf(int member) override { return loads.EditMemberLoadsOf(member); }
    bool EditJointLoadsOf(int joint) override { return loads.EditJointLoadsOf(joint); }
    TLoadEditDialogs loads;
};

// Runs the commands against the real load dialogs. A queued script plays the user, so each Run
// that opens a dialog needs its script queued beforehand.
class LoadEditCommands : public test::EditingTest<test::LoadDialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    // The base set-up has to run before the member is added. Selecting the member here gives every
    // test the selection without which the load commands are disabled.
    void SetUp() override {
        LoadDialogsTest::SetUp();
        SelectMember(AddMember(0, 4));
        ModelBuilt();
    }
    // Adding up the three lists lets one check serve every row, whichever list its command adds
    // to.
    int LoadCount() { return Case().JointLoads.Count() + Case().MemberLoads.Count() + Case().ThermalLoads.Count(); }

    const TModelUndoStack& Undo() const { return document.UndoStack(); }
    // Must stay declared before the commands, which are given its address.
    LoadSide side{document, displayFlags, renderSettings};
    TLoadCommands commands{document, &side};
};

TEST_F(LoadEditCommands, EachCommandIsOneNamedStepKeptOnOkAndDroppedOnCancel) {
    // The member's selection marks its two end joints too.
    struct Row {
        int command;
        const char* label;
        // Loads added by one OK, one for each selected object: 2 for the two end joints, 1 for the
        // member.
        int added;
    } rows[] = {
        {cmd::GlobalJointLoad, "Joint Load", 2},          {cmd::LocalJointLoad, "Joint Load", 2},
        {cmd::GlobalJointMoment, "Joint Moment", 2},      {cmd::LocalJointMoment, "Joint Moment", 2},
        {cmd::GlobalDistLoad, "Global Dist'd Load", 1},   {cmd::GlobalPointLoad, "Global Point Load", 1},
        {cmd::GlobalMemberMoment, "Global Moment", 1},    {cmd::LocalDistLoad, "Local Dist'd Load", 1},
        {cmd::LocalPointLoad, "Local Point Load", 1},     {cmd::LocalMemberMoment, "Local Moment", 1},
        {cmd::ThermalLoad, "Thermal Load", 1},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(commands.Enabled(r.command)) << r.label;
        document.Results().SetFamilyPresent(ResultFamily::Static, 1);
        // Taken anew for each row because the loads pile up: the first two rows add 2 each, so the
        // third starts 4 higher than the first did.
        const int before = LoadCount();
        // OK is pressed on the values the dialog opens with, and that already adds the loads.
        hosts.QueueScript([](TDialog& d) { d.UserOk(); });
        EXPECT_TRUE(commands.Run(r.command)) << r.label;
        EXPECT_TRUE(Undo().Pending()) << r.label;
        EXPECT_EQ(Undo().PendingDescription(), r.label);
        EXPECT_EQ(LoadCount(), before + r.added) << r.label;
        EXPECT_FALSE(document.Results().IsFamilyPresent(ResultFamily::Static)) << r.label;

        // Cancel leaves what Undo would take back as it was.
        const std::string undo = Undo().UndoMenuText();
        // The accepted run discarded the static results, so they are marked present again to see
        // that Cancel keeps them.
        document.Results().SetFamilyPresent(ResultFamily::Static, 1);
        hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
        EXPECT_FALSE(commands.Run(r.command)) << r.label;
        EXPECT_FALSE(Undo().Pending()) << r.label;
        EXPECT_EQ(Undo().UndoMenuText(), undo) << r.label;
        EXPECT_EQ(LoadCount(), before + r.added) << r.label;
        EXPECT_TRUE(document.Results().IsFamilyPresent(ResultFamily::Static)) << r.label;
    }
}

TEST_F(LoadEditCommands, TheLoadsEditorOfAMemberIsOneStepAndCancelLeavesNone) {
    // This load is put straight into the model, not through a command, so the only step in the
    // test is the edit made by the dialog.
    Case().AddMemberLoad(1, 14, 0, 0, -1, -1, 0, false, 4.0);
    ModelBuilt();
    hosts.QueueScript([](TDialog& d) {
        // The script receives a plain TDialog, and the cast is valid only as long as EditLoadsOf
        // opens the load table. The row is selected first because Delete works on the selection.
        static_cast<TLoadTableDialog&>(d).Grid().Selection().SelectTableRow(1);
        d.UserClick(dlg::LoadTable::Delete);
        d.UserOk();
    });
    EXPECT_EQ(commands.EditLoadsOf(0, 1), 1);
    EXPECT_EQ(Case().MemberLoads.Count(), 0);
    EXPECT_EQ(Undo().PendingDescription(), "Edit Member Load");
    const std::string undo = Undo().UndoMenuText();
    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    // The cancelled editor is that of joint 1, so this also covers the joint side of EditLoadsOf.
    EXPECT_EQ(commands.EditLoadsOf(1, 0), 0);
    EXPECT_FALSE(Undo().Pending());
    EXPECT_EQ(Undo().UndoMenuText(), undo);
    // Undo takes the edit back.
    EXPECT_TRUE(document.UndoEdit());
    EXPECT_EQ(Case().MemberLoads.Count(), 1);
}

TEST_F(LoadEditCommands, DynamicLoadsDropOnlyTheTimeHistoryResults) {
    // The library is filled before the command runs: the series is what the dialog's script
    // selects, and the Loaded flag is what enables the command.
    TLoadLibrary& library = document.LoadLibrary();
    int group = 0, series = 0, number = 0;
    ASSERT_TRUE(library.AddGroup(group, "Group", 1));
    library.Loaded = 1;
    ASSERT_EQ(library.FirstTable().AddSeries(series, 2, "Impulse", SeriesType::Force), 0);
    ASSERT_EQ(Model().TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, number), 0);
    // Uses the number that AddCase handed back. The middle number is 3 here, and the loads still
    // go to that case.
    document.ShownKey() = {2, 3, number};
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    document.Results().SetFamilyPresent(ResultFamily::TimeHistory, 1);
    hosts.QueueScript([](TDialog& d) {
        d.UserSelect(dlg::DynamicLoad::Series, 1);
        d.UserOk();
    });
    ASSERT_TRUE(commands.Run(cmd::DynamicLoad));
    EXPECT_EQ(Undo().PendingDescription(), "Joint Load");
    // One load for each end joint of the selected member.
    EXPECT_EQ(Model().TimeHistoryCases.Case(number).Loads.Count(), 2);
    EXPECT_TRUE(document.Results().IsFamilyPresent(ResultFamily::Static));
    EXPECT_FALSE(document.Results().IsFamilyPresent(ResultFamily::TimeHistory));
}

}  // namespace
}  // namespace bw
