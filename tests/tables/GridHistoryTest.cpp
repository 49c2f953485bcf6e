// A grid's own undo and redo history: typed cells one step each, a fill or paste one step,
// redo emptied by a new edit, nothing recorded while recording is off, and the program's
// rewriting of a column leaving that column out of later steps.
#include "tables/grid/GridHistory.h"

#include <gtest/gtest.h>

#include "controls/BusyState.h"
#include "resources/StringIds.h"
#include "tables/grid/GridGuards.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

struct HistoryFixture : GridFixture {
    HistoryFixture(int rows, int columns) : GridFixture(rows, columns) { grid.History().SetEnabled(true); }
    TGridHistory& History() { return grid.History(); }
    // A column's texts from the top.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        for (int row = 1; row <= table.GetRowCount(); ++row) texts.push_back(table.Cell(row, column).Text);
        return texts;
    }
    test::HeadlessPlatform platform;
};

using Texts = std::vector<std::string>;

TEST(GridHistory, EachTypedCellIsAStepTakenBackAndDoneAgainInTurn) {
    HistoryFixture f(3, 2);
    EXPECT_FALSE(f.History().CanUndo());
    EXPECT_EQ(f.History().UndoName(), "");
    f.grid.Cells().StoreCell(1, 1, "a");
    f.grid.Cells().StoreCell(3, 2, "b");
    f.grid.Cells().StoreCell(1, 1, "c");
    f.grid.Cells().StoreCell(1, 1, "c");  // no change: no step
    EXPECT_EQ(f.History().UndoName(), "Typing");

    ASSERT_TRUE(f.History().Undo());
    EXPECT_EQ(f.table.Cell(1, 1).Text, "a");
    EXPECT_EQ(f.grid.Selection().CurrentRow(), 1) << "the cell taken back is current";
    ASSERT_TRUE(f.History().Undo());
    EXPECT_EQ(f.table.Cell(3, 2).Text, "");
    EXPECT_EQ(f.grid.Selection().CurrentRow(), 3);
    EXPECT_EQ(f.grid.Selection().CurrentColumn(), 2);
    ASSERT_TRUE(f.History().Undo());
    EXPECT_EQ(f.Column(1), (Texts{"", "", ""}));
    EXPECT_FALSE(f.History().Undo());
    EXPECT_EQ(f.History().RedoName(), "Typing");

    ASSERT_TRUE(f.History().Redo());
    ASSERT_TRUE(f.History().Redo());
    EXPECT_EQ(f.table.Cell(1, 1).Text, "a");
    EXPECT_EQ(f.table.Cell(3, 2).Text, "b");
    // A new edit is the newest step: what was undone cannot be done again after it.
    f.grid.Cells().StoreCell(2, 1, "d");
    EXPECT_FALSE(f.History().CanRedo());
    ASSERT_TRUE(f.History().Undo());
    ASSERT_TRUE(f.History().Undo());
    EXPECT_EQ(f.Column(1), (Texts{"a", "", ""}));
    EXPECT_EQ(f.table.Cell(3, 2).Text, "");
}

TEST(GridHistory, AFillOrAPasteOfARangeIsOneStep) {
    struct Case {
        const char* name;
        std::function<void(HistoryFixture&)> edit;
        Texts column1, column2;
    };
    const Case cases[] = {
        {"Paste",
         [](HistoryFixture& f) {
             // A 2 x 1 block tiled over four rows.
             f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 4, 2));
             ASSERT_TRUE(f.grid.Clipboard().PasteText("p\tq\r\nr\ts\r\n"));
         },
         {"p", "r", "p", "r"},
         {"q", "s", "q", "s"}},
        {"Fill",
         [](HistoryFixture& f) {
             f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 4, 2));
             ASSERT_TRUE(f.grid.Commands().FillSelection(TFillDirection::Down));
         },
         {"a", "a", "a", "a"},
         {"b", "b", "b", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture f(4, 2);
        f.table.SetText(1, 1, "a");
        f.table.SetText(1, 2, "b");
        f.table.SetText(3, 1, "x");
        c.edit(f);
        EXPECT_EQ(f.Column(1), c.column1);
        EXPECT_EQ(f.Column(2), c.column2);
        EXPECT_EQ(f.History().UndoName(), c.name);
        ASSERT_TRUE(f.History().Undo());
        EXPECT_EQ(f.Column(1), (Texts{"a", "", "x", ""}));
        EXPECT_EQ(f.Column(2), (Texts{"b", "", "", ""}));
        EXPECT_FALSE(f.History().CanUndo()) << "one step";
        EXPECT_TRUE(f.grid.Selection().Range().Contains(4, 2)) << "the range taken back is selected";
        ASSERT_TRUE(f.History().Redo());
        EXPECT_EQ(f.Column(1), c.column1);
        EXPECT_EQ(f.Column(2), c.column2);
        EXPECT_FALSE(f.grid.Cells().BulkEditRunning());
        EXPECT_FALSE(f.grid.Repaints().UpdatesLocked());
    }
}

TEST(GridHistory, AStoppedPasteKeepsWhatItWroteAsOneStepAndAnAbortedOneLeavesNone) {
    // The table stops the paste at its first cell, which it has stored: that stays
    // written, and is a step to take back.
    HistoryFixture f(2, 1);
    f.table.SetText(1, 1, "a");
    f.table.refuse = true;
    f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 2, 1));
    EXPECT_FALSE(f.grid.Clipboard().PasteText("p\r\nq\r\n"));
    f.table.refuse = false;
    EXPECT_EQ(f.Column(1), (Texts{"p", ""}));
    ASSERT_TRUE(f.History().Undo());
    EXPECT_EQ(f.Column(1), (Texts{"a", ""}));

    // Stopped by the user (Escape): what it stored is put back, and there is no step.
    f.History().Clear();
    {
        GridEditTransaction edit(f.grid, false, false);
        f.History().BeginTransaction(texts::GridEditSteps::Paste);
        f.grid.Cells().StoreCell(1, 1, "x");
        SetAborted(1);
        edit.Finish(false);
    }
    SetAborted(0);
    EXPECT_EQ(f.table.Cell(1, 1).Text, "a");
    EXPECT_FALSE(f.History().CanUndo());
}

TEST(GridHistory, NothingIsRecordedWhileRecordingIsOffOrTheHistoryIsOff) {
    HistoryFixture f(2, 1);
    {
        // As while a sheet is set up.
        UndoSwitchGuard setup(f.grid, true);
        f.grid.Cells().StoreCell(1, 1, "set up");
    }
    EXPECT_FALSE(f.History().CanUndo());
    f.grid.Cells().StoreCell(2, 1, "typed");
    EXPECT_TRUE(f.History().CanUndo());
    // A grid whose owner keeps it off (the sheets over the model) keeps nothing.
    f.History().SetEnabled(false);
    EXPECT_FALSE(f.History().CanUndo());
    f.grid.Cells().StoreCell(2, 1, "again");
    f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 2, 1));
    ASSERT_TRUE(f.grid.Clipboard().PasteText("p\r\nq\r\n"));
    EXPECT_FALSE(f.History().CanUndo());
    EXPECT_FALSE(f.History().Undo());
    EXPECT_EQ(f.Column(1), (Texts{"p", "q"}));
}

TEST(GridHistory, ClearEmptiesBothLists) {
    HistoryFixture f(1, 1);
    f.grid.Cells().StoreCell(1, 1, "a");
    f.grid.Cells().StoreCell(1, 1, "b");
    f.History().Undo();
    ASSERT_TRUE(f.History().CanUndo() && f.History().CanRedo());
    f.History().Clear();
    EXPECT_FALSE(f.History().CanUndo());
    EXPECT_FALSE(f.History().CanRedo());
    EXPECT_EQ(f.table.Cell(1, 1).Text, "a");
}

TEST(GridHistory, AColumnTheProgramWroteAnewIsLeftAsItIs) {
    HistoryFixture f(2, 2);
    f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 1, 2));
    ASSERT_TRUE(f.grid.Clipboard().PasteText("a\tpasted\r\n"));
    f.grid.Cells().StoreCell(2, 2, "typed");
    // The program writes column 2 itself, then forgets what the steps held of it.
    f.table.SetText(1, 2, "written");
    f.table.SetText(2, 2, "written");
    f.History().ForgetColumn(2);
    EXPECT_EQ(f.History().UndoName(), "Paste") << "the typing step had column 2 only";
    ASSERT_TRUE(f.History().Undo());
    EXPECT_EQ(f.Column(1), (Texts{"", ""}));
    EXPECT_EQ(f.Column(2), (Texts{"written", "written"}));
    EXPECT_FALSE(f.History().CanUndo());
}

}  // namespace
}  // namespace bw
