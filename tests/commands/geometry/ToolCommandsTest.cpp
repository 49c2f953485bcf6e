// Subdivide Member and Renumber on a real model document: the dialogs' refusals and
// messages, each command one named undo step, Cancel and the construction-step refusals
// leaving model and history as they were.
#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "commands/geometry/ToolCommands.h"
#include "dialogs/geometry/ToolDialogs.h"
#include "model/records/ModelSelection.h"
#include "platform/SystemInfo.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// Selection sets are numbered from 1, while the counts kept for them are indexed from 0.
constexpr int kFrameSet = 1;

class ToolCommandsTest : public test::DocumentCommandsTest {
protected:
    // The sound service is put in place before the commands are made, following the order of the
    // members. Units are reset here and in the destructor because their tables outlive a test.
    ToolCommandsTest() : soundScope(sound), commands(document) { InitUnits(); }
    ~ToolCommandsTest() override { InitUnits(); }
    // 20 joints along x, 2 m apart; 12 members between neighbours.
    void Chain() {
        // Joint numbers start at 1, so the joint made with j = 0 is joint 1 at x = 0 and the last
        // is joint 20 at x = 38. The members use joints 1 to 13, leaving the rest unattached.
        for (int j = 0; j < 20; ++j) ASSERT_TRUE(Frame().AddJoint({2.0 * j, 0.0, 0.0}));
        for (int m = 1; m <= 12; ++m) ASSERT_TRUE(Frame().AddMember(m, m + 1));
        ModelBuilt();
    }
    // One member of 6 m, selected.
    void SixMetreMember() {
        test::AddJoints(Frame(), {{0, 0, 0}, {6, 0, 0}});
        test::AddMembers(Frame(), {{1, 2}});
        TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
        ModelBuilt();
    }
    // One construction step is enough to make Subdivide and Renumber refuse; AddStep returns 0
    // when it succeeds.
    void AddStep() {
        int n = 0;
        ASSERT_EQ(document.Steps().AddStep(n, Frame()), 0);
        ModelBuilt();
    }
    // Counts the joints and members of a set together, so 0 means the set is entirely empty.
    int Selected(int set) const {
        const TFrameModel& m = document.Model();
        return m.Joints.SetCounts[std::size_t(set - 1)] + m.Members.SetCounts[std::size_t(set - 1)];
    }
    // The Subdivide dialog opened on the first selected member, run by `script`.
    int RunSubdivide(const std::function<void(TSubdivideDialog&)>& script) {
        TSubdivideDialog dialog(Frame(), kFrameSet, kNumbers);
        // Run hands its script a plain TDialog. The cast is valid because that dialog is the
        // TSubdivideDialog made on the line above.
        return Run(dialog, [&](TDialog& d) { script(static_cast<TSubdivideDialog&>(d)); });
    }

    // Declared before soundScope, which refers to it, so it is also destroyed after the scope has
    // ended.
    plat::HeadlessSystemSound sound;
    plat::ScopedService<plat::SystemSound> soundScope;
    TToolCommands commands;
    // The commands as the menus reach them.
    TCommandMap rows{test::Rows(commands)};
};

TEST_F(ToolCommandsTest, TheDialogOpensWithTwoEqualParts) {
    SixMetreMember();
    RunSubdivide([](TSubdivideDialog& d) {
        EXPECT_EQ(d.Item(dlg::Subdivide::Count).GetText(), "2");
        TSubdivisionTable& t = d.Table();
        // Two parts and the row of totals below them. Column 2 holds the proportion and column 3
        // the length, so 0.5 of 6 m reads 3 m.
        ASSERT_EQ(t.RowCount(), 3);
        EXPECT_EQ(t.CellText(1, 2), FormatReal(0.5, kNumbers));
        EXPECT_EQ(t.CellText(2, 3), FormatLength(3.0, kNumbers));
        EXPECT_EQ(t.CellText(3, 1), "Total");
        EXPECT_EQ(t.CellText(3, 2), FormatReal(1.0, kNumbers));
        EXPECT_EQ(t.CellText(3, 3), FormatLength(6.0, kNumbers));
        EXPECT_EQ(TSubdivisionTable::Heading(2), "Proportion");
        d.UserOk();
    });
}

TEST_F(ToolCommandsTest, TypedSharesBalanceInTheTable) {
    SixMetreMember();
    RunSubdivide([&](TSubdivideDialog& d) {
        d.UserSetText(dlg::Subdivide::Count, "3");
        TSubdivisionTable& t = d.Table();
        ASSERT_EQ(t.RowCount(), 4);
        // A typed share stays fixed and the untouched parts divide what is left: (1 - 0.5) / 2 =
        // 0.25 each.
        EXPECT_TRUE(t.SetCellText(1, 2, "0.5"));
        EXPECT_EQ(t.CellText(2, 2), FormatReal(0.25, kNumbers));
        // Typing a length of 1 m fixes part 3 as well. Part 2 is the last free one and takes 6 - 3
        // - 1 = 2 m, so the sums still agree when OK is pressed.
        EXPECT_TRUE(t.SetCellText(3, 3, "1"));
        EXPECT_EQ(t.CellText(2, 3), FormatLength(2.0, kNumbers));
        d.UserOk();
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(sound.beeps, 0);
}

TEST_F(ToolCommandsTest, EntriesOutsideTheirRangeBeepAndChangeNothing) {
    SixMetreMember();
    RunSubdivide([&](TSubdivideDialog& d) {
        TSubdivisionTable& t = d.Table();
        // With two parts on 6 m a proportion must lie strictly between 0 and 1 and a length
        // strictly between 0 and 6, since either limit would leave a part with nothing. The totals
        // in row 3 and the part numbers in column 1 cannot be edited.
        const struct {
            int row, column;
            const char* text;
        } refused[] = {{1, 2, "1"}, {1, 2, "0"}, {1, 2, "-0.2"}, {1, 2, "abc"}, {2, 3, "6"}, {2, 3, "0"},
                       {3, 2, "0.5"}, {3, 3, "2"}, {1, 1, "2"}};
        for (const auto& r : refused) {
            const int beeps = sound.beeps;
            EXPECT_FALSE(t.SetCellText(r.row, r.column, r.text)) << r.text;
            // A bad value in an editable cell, rows 1 and 2 of columns 2 and 3, beeps once. Cells
            // that cannot be edited refuse without a sound.
            EXPECT_EQ(sound.beeps, beeps + (r.row < 3 && r.column > 1 ? 1 : 0)) << r.text;
        }
        EXPECT_DOUBLE_EQ(d.Parts().Proportion(1), 0.5);
        EXPECT_DOUBLE_EQ(d.Parts().Length(2), 3.0);
        d.UserCancel();
    });
}

TEST_F(ToolCommandsTest, OkRefusesSumsThatDoNotAddUpAndNegativeParts) {
    SixMetreMember();
    RunSubdivide([&](TSubdivideDialog& d) {
        d.UserSetText(dlg::Subdivide::Count, "3");
        // Every part is typed, so none is left to balance the sum, and 0.5 + 0.3 + 0.3 = 1.1 is
        // refused on OK.
        for (auto [row, text] : {std::pair{1, "0.5"}, {2, "0.3"}, {3, "0.3"}}) d.Table().SetCellText(row, 2, text);
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        // A new count starts afresh; shares that leave too little give a negative part.
        d.UserSetText(dlg::Subdivide::Count, "4");
        // Going to 4 and back to 3 makes the count really change, which discards the shares typed
        // above.
        d.UserSetText(dlg::Subdivide::Count, "3");
        d.Table().SetCellText(1, 2, "0.7");
        // 0.7 + 0.6 leaves 1 - 1.3 = -0.3 for part 3. The sum is still 1, so this is caught by the
        // check for negative parts and gets its own message.
        d.Table().SetCellText(2, 2, "0.6");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        d.UserCancel();
    });
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0],
              "The proportions must add up to 1.0 and the lengths must add up to " + FormatLength(6.0, kNumbers));
    EXPECT_EQ(Messages()[1], "Negative values are not allowed");
}

TEST_F(ToolCommandsTest, ACountOutsideOneTo200IsRefusedAndTheTableKeepsItsParts) {
    SixMetreMember();
    RunSubdivide([&](TSubdivideDialog& d) {
        d.UserSetText(dlg::Subdivide::Count, "200");
        EXPECT_EQ(d.Parts().PartCount(), 200);
        d.UserSetText(dlg::Subdivide::Count, "201");
        // A refused count leaves the table at the last good one, here 200, and not at the 2 it
        // opened with.
        EXPECT_EQ(d.Parts().PartCount(), 200);
        d.UserSetText(dlg::Subdivide::Count, "0");
        EXPECT_EQ(d.Parts().PartCount(), 200);
        d.UserCancel();
    });
    // One message each for 201 and 0, given as the count is typed and without waiting for OK.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "Please enter an integer between 1 and 200.");
}

TEST_F(ToolCommandsTest, SubdivideIsOneStepAndEmptiesTheSelections) {
    Chain();
    TSelectionEdit(Frame()).AddMemberToSet(4, kFrameSet);
    TSelectionEdit(Frame()).AddMemberToSet(9, kFrameSet);
    // Puts a joint in another window's set, to show that Subdivide clears more than the Frame
    // window's selection.
    TSelectionEdit(Frame()).AddJointToSet(1, 3);
    // One answer serves both selected members: each is cut into the two default parts.
    Answer();
    ASSERT_TRUE(rows.Execute(cmd::SubdivideMember));
    EXPECT_EQ(PendingStep(), "Subdivide");
    // Each cut member gains one joint and one member: 20 + 2 = 22 and 12 + 2 = 14.
    EXPECT_EQ(Frame().Joints.Count(), 22);
    EXPECT_EQ(Frame().Members.Count(), 14);
    // The old member keeps the first part and a new one at the end of the list takes the rest.
    // Member 4 now ends at joint 21, where member 13 starts, so existing numbers stay as they
    // were.
    EXPECT_EQ(Frame().Members.At(13).EndJoints[0], 21);
    EXPECT_EQ(Frame().Members.At(14).EndJoints[0], 22);
    for (int set : {1, 3, 5}) EXPECT_EQ(Selected(set), 0) << set;
    EXPECT_TRUE(listener.Heard(Change::Geometry));
    EXPECT_TRUE(listener.Heard(Change::Selection));
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(Frame().Joints.Count(), 20);
    EXPECT_EQ(Frame().Members.Count(), 12);
}

TEST_F(ToolCommandsTest, AnEmptyCountKeepsTheTableAndANonNumberIsRefused) {
    SixMetreMember();
    RunSubdivide([&](TSubdivideDialog& d) {
        d.UserSetText(dlg::Subdivide::Count, "abc");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        // An empty field is taken as no new count, so OK goes through with the two parts the table
        // had, whereas "abc" kept the dialog open.
        d.UserSetText(dlg::Subdivide::Count, "");
        d.UserOk();
        EXPECT_TRUE(d.IsEnded());
        EXPECT_EQ(d.Parts().PartCount(), 2);
    });
    EXPECT_FALSE(Messages().empty());
}

TEST_F(ToolCommandsTest, CancelledSubdivideLeavesModelAndHistory) {
    Chain();
    TSelectionEdit(Frame()).AddMemberToSet(4, kFrameSet);
    listener.kinds.clear();
    Answer({}, false);
    // The row reports that the command ran, although its dialog was cancelled.
    EXPECT_TRUE(rows.Execute(cmd::SubdivideMember));
    ExpectUntouched(20, 12);
}

TEST_F(ToolCommandsTest, StepsRefuseSubdivideAndRenumber) {
    Chain();
    TSelectionEdit(Frame()).AddMemberToSet(4, kFrameSet);
    AddStep();
    listener.kinds.clear();
    TCommandUI ui;
    // A member is selected, so it is the construction step that switches the item off.
    ASSERT_TRUE(rows.Update(cmd::SubdivideMember, ui));
    EXPECT_FALSE(ui.enabled);
    // The commands also check for steps themselves and give the reason in a message, so a call
    // that does not come through the menu is refused as well.
    EXPECT_FALSE(commands.SubdivideSelectedMembers());
    EXPECT_FALSE(commands.RenumberModel());
    ExpectUntouched(20, 12);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "You can not add, delete or subdivide members once steps have been added");
    EXPECT_EQ(Messages()[1], "You can not renumber joints or members once steps have been added");
}

TEST_F(ToolCommandsTest, SubdivideNeedsASelectedMember) {
    Chain();
    // Renumber works on the whole model and stays available with nothing selected, unlike
    // Subdivide.
    TCommandUI subdivide, renumber;
    ASSERT_TRUE(rows.Update(cmd::SubdivideMember, subdivide));
    EXPECT_FALSE(subdivide.enabled);
    ASSERT_TRUE(rows.Update(cmd::RenumberModel, renumber));
    EXPECT_TRUE(renumber.enabled);
}

TEST_F(ToolCommandsTest, RenumberIsOneStepAndKeepsTheChoices) {
    test::AddJoints(Frame(), {{0, 3, 0}, {0, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    ModelBuilt();
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(dlg::Renumber::Joints).GetCheck(), 1);
        EXPECT_EQ(d.Item(dlg::Renumber::Members).GetCheck(), 1);
        EXPECT_EQ(d.Item(dlg::Renumber::ByBays).GetCheck(), 1);
        // Changes two of the opening choices, so that the second dialog below can show they were
        // kept rather than set back to the defaults.
        d.UserClick(dlg::Renumber::ByFloors);
        d.UserClick(dlg::Renumber::Members);
        d.UserOk();
    });
    ASSERT_TRUE(rows.Execute(cmd::RenumberModel));
    EXPECT_EQ(PendingStep(), "Renumber");
    // By floors the lower joint comes first, so the old joint 2 at y = 0 becomes joint 1.
    EXPECT_DOUBLE_EQ(Frame().Joints.At(1).Position.y, 0.0);
    // Members were not to be renumbered, yet their ends must follow the joints: the end that was
    // joint 1 is now joint 2, and the member keeps its place in the frame.
    EXPECT_EQ(Frame().Members.At(1).EndJoints[0], 2);
    EXPECT_TRUE(listener.Heard(Change::Geometry));
    EXPECT_FALSE(commands.RenumberChoices().members);
    EXPECT_EQ(commands.RenumberChoices().axes, AxesOf(TRenumberOrder::Floors));
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(dlg::Renumber::Members).GetCheck(), 0);
        EXPECT_EQ(d.Item(dlg::Renumber::ByFloors).GetCheck(), 1);
        d.UserCancel();
    });
    rows.Execute(cmd::RenumberModel);
}

TEST_F(ToolCommandsTest, RenumberWithNothingChosenStillLeavesItsStep) {
    test::AddJoints(Frame(), {{0, 3, 0}, {0, 0, 0}});
    ModelBuilt();
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::Renumber::Joints);
        d.UserClick(dlg::Renumber::Members);
        d.UserOk();
    });
    // OK with both boxes cleared still counts as the command done, so it leaves a step although
    // the joints keep their order.
    ASSERT_TRUE(rows.Execute(cmd::RenumberModel));
    EXPECT_EQ(PendingStep(), "Renumber");
    EXPECT_DOUBLE_EQ(Frame().Joints.At(1).Position.y, 3.0);
}

TEST_F(ToolCommandsTest, CancelledRenumberLeavesModelAndHistory) {
    test::AddJoints(Frame(), {{0, 3, 0}, {0, 0, 0}});
    // Clears what the listener heard so far, so that ExpectUntouched judges the cancelled command.
    listener.kinds.clear();
    ModelBuilt();
    Answer({}, false);
    EXPECT_TRUE(rows.Execute(cmd::RenumberModel));
    ExpectUntouched(2, 0);
    EXPECT_DOUBLE_EQ(Frame().Joints.At(1).Position.y, 3.0);
}

TEST_F(ToolCommandsTest, RenumberDropsTimeHistoryResultsAndKeepsStaticOnes) {
    test::AddJoints(Frame(), {{0, 3, 0}, {0, 0, 0}});
    ModelBuilt();
    TResultsStore& results = document.Results();
    // Both families are allocated and marked present alike, so whatever differs after Renumber
    // comes from how it treats each of them.
    for (int family : {ResultFamily::Static, ResultFamily::TimeHistory}) {
        ASSERT_EQ(results.AllocateFamily(family, 1, 2, 0), 0);
        results.SetFamilyPresent(family, 1);
    }
    // Each joint has six displacements in a row, so index (2 - 1) × 6 = 6 is the first value of
    // joint 2.
    results.Family(ResultFamily::Static).slots[0].displacements[6] = 5.0f;
    Answer();
    ASSERT_TRUE(rows.Execute(cmd::RenumberModel));
    EXPECT_FALSE(results.IsFamilyPresent(ResultFamily::TimeHistory));
    ASSERT_TRUE(results.IsFamilyPresent(ResultFamily::Static));
    // The old joint 2 is now joint 1, so its value must have moved to index (1 - 1) × 6 = 0.
    // Static results kept without this move would be shown at the wrong joints.
    EXPECT_EQ(results.Family(ResultFamily::Static).slots[0].displacements[0], 5.0f);
}

}  // namespace
}  // namespace bw
