// The calculation sheet: evaluation row by row, the editing keys' row operations and the
// paste rule, driven through its grid core.
#include <gtest/gtest.h>

#include <functional>

#include "core/eval/Evaluator.h"
#include "tables/calc/CalcSheet.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

// Drives a TCalcSheet through the TGridCore it is built on, so that typing through the grid's
// cells and the sheet's own commands meet in the same rows. Rows loads equations whose results all
// read "old", and Results reads that column back, so a row the evaluation never reached still
// shows "old". The grid's selection and undo history, the recorded beeps and boxes and the
// evaluator's program variables are state shared by the operations, and the tests check them next
// to the row contents. The evaluator is reset before each test, because names left in it would
// change what an equation gives.
struct CalcSheetFixture : ::testing::Test {
    CalcSheetFixture() {
        ResetEvaluator();
        grid.SetTextMeasure(&measure);
        grid.SetMessages(&messages);
        // The members are built before this body runs, so whatever the sheet does while it sets
        // itself up is not counted in changes.
        sheet.SetChangeListener([this] { ++changes; });
    }
    void Rows(const std::vector<std::string>& equations) {
        std::vector<TCalcRow> rows;
        // The fields go in the order of the columns: equation, result, comment.
        for (const std::string& e : equations) rows.push_back({e, "old", ""});
        sheet.LoadRows(rows);
    }
    std::vector<std::string> Results() const {
        std::vector<std::string> out;
        for (const TCalcRow& row : sheet.Rows()) out.push_back(row.Result);
        return out;
    }
    test::HeadlessPlatform platform;
    test::FixedMeasure measure;
    test::RecordingMessages messages;
    TGridCore grid;
    // The sheet is built on the grid, so it must stay declared after it: members are constructed
    // in this order and destroyed in reverse.
    TCalcSheet sheet{grid};
    int changes = 0;
};

TEST_F(CalcSheetFixture, ANewSheetHasThreeColumnsAndOneEmptyRowWithTheResultsReadOnly) {
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_EQ(grid.GetRowCount(), 1);
    // Row 0 is the title row; the sheet's own rows and the columns count from 1, while the vector
    // from Rows() counts from 0.
    EXPECT_EQ(grid.Cells().CellLook(0, 1).Text, "Equation");
    EXPECT_EQ(grid.Cells().CellLook(0, 2).Text, "Result");
    EXPECT_EQ(grid.Cells().CellLook(0, 3).Text, "Comments");
    EXPECT_TRUE(grid.Cells().CellLook(1, 2).ReadOnly);
    EXPECT_EQ(grid.Cells().CellLook(1, 2).Align, TColumnAlign::Right);
    EXPECT_EQ(grid.Cells().CellLook(1, 3).Align, TColumnAlign::Centre);
    EXPECT_EQ(grid.Selection().CurrentRow(), 1);
    EXPECT_EQ(grid.Selection().CurrentColumn(), 1);
    // Typed text goes in; the Result column takes nothing from the user.
    grid.Cells().StoreCell(1, 1, "A=2");
    grid.Cells().StoreCell(1, 2, "typed");
    EXPECT_EQ(sheet.Rows()[0], (TCalcRow{"A=2", "", ""}));
    // Two stores but one notice: the store into the Result column is dropped without telling the
    // listener.
    EXPECT_EQ(changes, 1);
}

TEST_F(CalcSheetFixture, RowsAreEvaluatedInOrderAndTheirNamesAreGoneAfterwards) {
    // A row can use the names assigned above it: B = 3*2 = 6 and C = 2+6 = 8. The note and the
    // blank row are no errors; their "old" gives way to an empty result.
    Rows({"A=2", "B=3*A", "$ a note", "", "C = A + B"});
    const TCalcEvaluation e = sheet.EvaluateSheet(TNumericsFormat{});
    EXPECT_FALSE(e.Failed);
    EXPECT_EQ(Results(), (std::vector<std::string>{"2.000", "6.000", "", "", "8.000"}));
    double value = 0;
    // A name that outlived the evaluation would let a later sheet read a value it never assigned.
    EXPECT_FALSE(TryEvaluateExpression("A", value));
    EXPECT_FALSE(TryEvaluateExpression("B", value));
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(messages.beeps, 0);
    // The Result column is protected again.
    EXPECT_TRUE(grid.Cells().CellLook(1, 2).ReadOnly);
}

TEST_F(CalcSheetFixture, TheFirstFailingRowStopsTheEvaluationWithItsCode) {
    struct Case {
        std::string failing;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"5 = A", kEvalAssignmentName, "Variable expected"},
        {"A 5", kEvalEqualSignExpected, "Equal sign expected"},
        // An undefined name says which names are defined: here only the sheet's own.
        {"D = NOPE + 1", kEvalUndefinedName,
         "Undefined variable 'NOPE'\n\nNames the sheet assigns above this row: A, B, C, X\n"
         "No member names are defined: no member is picked in the Plot window, or the shown case has no results."},
        {"D = (1 + 2", kEvalMissingBracket, "Missing bracket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Boxes and beeps pile up over the loop, so both are emptied to let each case expect
        // exactly one of each.
        platform.boxes.Clear();
        messages.beeps = 0;
        // Four good rows put the failure in row 5 and supply the names A, B, C, X that the
        // undefined-name message lists. E=5 is valid by itself, so its "old" shows that the
        // evaluation stopped instead of skipping the bad row.
        Rows({"A=1", "B=2", "C=3", "X=4", c.failing, "E=5"});
        // Starts away from the failing equation, so that the current cell at (5, 1) afterwards can
        // only come from the evaluation moving it.
        grid.Selection().SelectCell(1, 3);
        const TCalcEvaluation e = sheet.EvaluateSheet(TNumericsFormat{});
        EXPECT_TRUE(e.Failed);
        EXPECT_EQ(e.FailingRow, 5);
        EXPECT_EQ(e.ErrorCode, c.code);
        // Rows above get their results, the failing row and those below keep theirs.
        EXPECT_EQ(Results(), (std::vector<std::string>{"1.000", "2.000", "3.000", "4.000", "old", "old"}));
        EXPECT_EQ(grid.Selection().CurrentRow(), 5);
        EXPECT_EQ(grid.Selection().CurrentColumn(), 1);
        EXPECT_EQ(messages.beeps, 1);
        // An ASSERT, because the next line indexes the first box and must not run when none was
        // shown.
        ASSERT_EQ(platform.ShownTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::None);
        // The names assigned by the rows above the failure are removed on this way out too, not
        // just after a complete run.
        EXPECT_TRUE(ProgramVariables().Empty());
        double value = 0;
        EXPECT_FALSE(TryEvaluateExpression("A", value));
    }
}

TEST_F(CalcSheetFixture, ALineBreakInsideAnEquationReadsAsABlank) {
    Rows({"A =\r\n2", "B = A\n* 3"});
    // CR LF and a lone LF each become one blank. EquationLines ends every row with CR LF, so a
    // break left inside an equation would look like the end of a row.
    EXPECT_EQ(sheet.EquationLines(), "A = 2\r\nB = A * 3\r\n");
    sheet.EvaluateSheet(TNumericsFormat{});
    EXPECT_EQ(Results(), (std::vector<std::string>{"2.000", "6.000"}));
}

TEST_F(CalcSheetFixture, EnterAndCtrlEnterInsertRowsBelowAndAbove) {
    Rows({"A=1", "B=2"});
    // Column 3 is chosen so that the check for column 1 below shows the insertion moving to the
    // equation of the new row.
    grid.Selection().SelectCell(2, 3);
    sheet.InsertRowAtCurrent(false);  // Enter on the last row appends
    ASSERT_EQ(sheet.RowCount(), 3);
    EXPECT_EQ(sheet.Rows()[2], TCalcRow{});
    EXPECT_EQ(grid.Selection().CurrentRow(), 3);
    EXPECT_EQ(grid.Selection().CurrentColumn(), 1);
    grid.Selection().SelectCell(1, 2);
    sheet.InsertRowAtCurrent(true);  // Ctrl+Enter on row 1: a new first row
    ASSERT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.Rows()[0], TCalcRow{});
    EXPECT_EQ(sheet.Rows()[1].Equation, "A=1");
    // The row number stays 1 but now means the new empty row; A=1 has moved down to row 2.
    EXPECT_EQ(grid.Selection().CurrentRow(), 1);
    EXPECT_EQ(grid.GetRowCount(), 4);
}

TEST_F(CalcSheetFixture, AFullSheetTakesNoMoreRows) {
    // Fills the sheet to its limit with empty rows; they count towards it just like filled ones.
    sheet.LoadRows(std::vector<TCalcRow>(kMaxCalcRows));
    grid.Selection().SelectCell(kMaxCalcRows, 1);
    sheet.InsertRowAtCurrent(false);
    EXPECT_EQ(sheet.RowCount(), kMaxCalcRows);
    EXPECT_EQ(messages.beeps, 1);
    // The paste starts in the last row and has two lines, so it would need one row beyond the
    // limit. It is refused as a whole, with a beep.
    EXPECT_FALSE(sheet.PasteText("A=1\r\nB=2\r\n"));
    EXPECT_EQ(sheet.RowCount(), kMaxCalcRows);
    EXPECT_EQ(messages.beeps, 2);
}

TEST_F(CalcSheetFixture, CtrlDeleteRemovesTheSelectedRowsAndKeepsOneRow) {
    Rows({"A=1", "B=2", "C=3", "D=4"});
    // The range covers rows 2 to 3 in columns 2 to 3 only, yet whole rows go: B and C disappear
    // together with their equations.
    grid.Selection().SelectRange(TGridRange::CellsRange(2, 2, 3, 3));
    sheet.DeleteSelectedRows();
    ASSERT_EQ(sheet.RowCount(), 2);
    EXPECT_EQ(sheet.Rows()[0].Equation, "A=1");
    EXPECT_EQ(sheet.Rows()[1].Equation, "D=4");
    // Row 2 is current again, and it now holds D=4, which moved up from row 4.
    EXPECT_EQ(grid.Selection().CurrentRow(), 2) << "back to the row it had";
    // The whole table, one whole column and all the rows each take in both rows. Deleting
    // everything leaves one empty row, since the sheet never drops to none.
    for (const TGridRange& all : {TGridRange::Table(), TGridRange::Columns(1, 1), TGridRange::Rows(1, 2)}) {
        Rows({"A=1", "B=2"});
        grid.Selection().SelectRange(all);
        sheet.DeleteSelectedRows();
        ASSERT_EQ(sheet.RowCount(), 1);
        EXPECT_EQ(sheet.Rows()[0], TCalcRow{});
        EXPECT_EQ(grid.Selection().CurrentRow(), 1);
        EXPECT_EQ(grid.Selection().CurrentColumn(), 1);
    }
}

TEST_F(CalcSheetFixture, PasteTakesThreeColumnBlocksFromColumnOneAndRefusesTooWideOnes) {
    Rows({"", ""});
    grid.Selection().SelectCell(1, 3);
    // Column 3 is current, but a block of the full three columns is laid from column 1. The Result
    // column accepts pasted text although it refuses typed text.
    EXPECT_TRUE(sheet.PasteText("A=1\t1.000\tone\r\nB=2\t2.000\ttwo\r\nC=3\t\tthree\r\n"));
    ASSERT_EQ(sheet.RowCount(), 3) << "the block gets the rows it needs";
    EXPECT_EQ(sheet.Rows()[0], (TCalcRow{"A=1", "1.000", "one"}));
    EXPECT_EQ(sheet.Rows()[2], (TCalcRow{"C=3", "", "three"}));
    EXPECT_TRUE(grid.Cells().CellLook(1, 2).ReadOnly);

    const std::vector<TCalcRow> before = sheet.Rows();
    grid.Selection().SelectCell(1, 3);
    // Two columns starting at column 3 would need a fourth, so the block is refused with a beep
    // and no cell changes.
    EXPECT_FALSE(sheet.PasteText("X=1\tx\r\n"));
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(sheet.Rows(), before);

    grid.Selection().SelectCell(2, 2);
    // From column 2 the same width just fits: "r" goes to Result and "note" to Comments, and the
    // equation B=2 stays.
    EXPECT_TRUE(sheet.PasteText("r\tnote\r\n"));
    EXPECT_EQ(sheet.Rows()[1], (TCalcRow{"B=2", "r", "note"}));
}

TEST_F(CalcSheetFixture, ClearingEmptiesOneRowOrTheResultsOnly) {
    Rows({"A=1", "B=2"});
    sheet.EvaluateSheet(TNumericsFormat{});
    // Only the results go; ClearSheet below also drops the rows and leaves a single empty one.
    sheet.ClearResults();
    EXPECT_EQ(Results(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(sheet.Rows()[1].Equation, "B=2");
    sheet.ClearSheet();
    ASSERT_EQ(sheet.RowCount(), 1);
    EXPECT_EQ(sheet.Rows()[0], TCalcRow{});
    // An empty one-row sheet evaluates without error.
    EXPECT_FALSE(sheet.EvaluateSheet(TNumericsFormat{}).Failed);
    EXPECT_EQ(Results(), std::vector<std::string>{""});
}

// Each of the user's edits is a step, and undoing them one by one walks back through
// every state the sheet had; redoing walks forward again.
TEST_F(CalcSheetFixture, TheSheetsEditsAreUndoneAndRedoneOneStepAtATime) {
    TGridHistory& history = grid.History();
    EXPECT_FALSE(history.CanUndo()) << "setting the sheet up is no edit";
    // Holds one entry more than names: states[k] is the sheet before edit k and states[k + 1] the
    // sheet after it. Both loops at the end rely on this.
    std::vector<std::vector<TCalcRow>> states{sheet.Rows()};
    std::vector<std::string> names;
    // Call it straight after each edit; it records the new state and checks that the edit became
    // the latest undo step.
    const auto edited = [&](const char* name) {
        states.push_back(sheet.Rows());
        names.push_back(name);
        EXPECT_EQ(history.UndoName(), name);
    };
    grid.Cells().StoreCell(1, 1, "A=2");
    edited("Typing");
    sheet.InsertRowAtCurrent(false);
    edited("Insert Row");
    grid.Cells().StoreCell(2, 1, "B=3*A");
    edited("Typing");
    grid.Selection().SelectCell(2, 1);
    sheet.InsertRowAtCurrent(true);
    edited("Insert Row");
    // A three-column block reaching below the sheet: the rows it adds are its own step's.
    grid.Selection().SelectCell(3, 2);
    // The sheet has three rows here: A=2, an empty one and B=3*A. The block starts in row 3,
    // replaces B and adds row 4, all as a single "Paste" step.
    ASSERT_TRUE(sheet.PasteText("C=1\t\tc\r\nD=2\t\td\r\n"));
    edited("Paste");
    ASSERT_EQ(sheet.RowCount(), 4);
    grid.Selection().SelectRange(TGridRange::Rows(1, 2));
    sheet.DeleteSelectedRows();
    edited("Delete Rows");
    grid.Selection().SelectTable();
    sheet.DeleteSelectedRows();
    edited("Delete Rows");
    ASSERT_EQ(sheet.Rows(), std::vector<TCalcRow>(1));

    // Testing k before it is decremented lets the unsigned index reach 0 and stop without wrapping
    // round.
    for (size_t k = names.size(); k-- > 0;) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(history.UndoName(), names[k]);
        const int before = changes;
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(sheet.Rows(), states[k]);
        EXPECT_EQ(grid.GetRowCount(), static_cast<int>(states[k].size()));
        EXPECT_GT(changes, before) << "an undo changes the sheet";
    }
    EXPECT_FALSE(history.CanUndo());
    for (size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        ASSERT_TRUE(history.Redo());
        EXPECT_EQ(sheet.Rows(), states[k + 1]);
    }
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(CalcSheetFixture, NewAndOpenStartWithoutHistoryAndARefusedPasteLeavesNoStep) {
    for (const auto& start : std::vector<std::function<void()>>{[this] { sheet.ClearSheet(); },
                                                                [this] { Rows({"A=1", "B=2"}); }}) {
        grid.Cells().StoreCell(1, 3, "note");
        sheet.InsertRowAtCurrent(false);
        // One undo after two edits leaves a step in each direction, so the checks after start()
        // prove that both lists were emptied.
        grid.History().Undo();
        ASSERT_TRUE(grid.History().CanUndo() && grid.History().CanRedo());
        start();
        EXPECT_FALSE(grid.History().CanUndo());
        EXPECT_FALSE(grid.History().CanRedo());
    }
    // Two columns into three selected ones: refused once the rows it needs were added,
    // which go again, and nothing to undo.
    grid.Selection().SelectRange(TGridRange::CellsRange(2, 1, 2, 3));
    // Three lines from row 2 need rows up to 4 in a sheet of two.
    EXPECT_FALSE(sheet.PasteText("X=1\tx\r\nY=2\ty\r\nZ=3\tz\r\n"));
    EXPECT_EQ(messages.warnings.size(), 1u);
    EXPECT_EQ(sheet.RowCount(), 2);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_FALSE(grid.History().CanUndo());
}

// The Result column shows the last evaluation: Calculate is no step, and no undo brings
// back a result written before it.
TEST_F(CalcSheetFixture, ResultsOfTheLastEvaluationAreNeverTakenBack) {
    Rows({"A=2", "B=3*A"});
    sheet.EvaluateSheet(TNumericsFormat{});
    EXPECT_FALSE(grid.History().CanUndo()) << "Calculate is no edit";
    grid.Selection().SelectCell(1, 1);
    ASSERT_TRUE(sheet.PasteText("A=5\tpasted\tnote\r\n"));
    EXPECT_EQ(sheet.Rows()[0], (TCalcRow{"A=5", "pasted", "note"}));
    sheet.EvaluateSheet(TNumericsFormat{});
    EXPECT_EQ(Results(), (std::vector<std::string>{"5.000", "15.000"}));
    ASSERT_TRUE(grid.History().Undo());
    // The result stays 5.000 beside the equation A=2 until the next evaluation.
    EXPECT_EQ(sheet.Rows()[0], (TCalcRow{"A=2", "5.000", ""})) << "the equation and comment go back, not the result";
    ASSERT_TRUE(grid.History().Redo());
    EXPECT_EQ(sheet.Rows()[0], (TCalcRow{"A=5", "5.000", "note"}));
    // A paste into the Result column alone, then a new pick's clearing: no step is left.
    grid.Selection().SelectCell(2, 2);
    // Pastes over the result of row 2 and nothing else, so once ClearResults has emptied the
    // column this step has nothing left to restore.
    ASSERT_TRUE(sheet.PasteText("typed\r\n"));
    EXPECT_EQ(grid.History().UndoName(), "Paste");
    sheet.ClearResults();
    ASSERT_TRUE(grid.History().Undo());
    // Both steps are named "Paste", so the equation tells them apart: A=2 returns only if the undo
    // reached the earlier, three-column paste.
    EXPECT_EQ(sheet.Rows()[0].Equation, "A=2") << "the step before it";
    EXPECT_EQ(Results(), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace bw
