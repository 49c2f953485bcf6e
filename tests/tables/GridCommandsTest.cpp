/*
 * Drives the grid's mouse, sort, column, fill, cell and zoom commands against an in-memory table,
 * and checks what reaches the table, the listener and the grid's own state. The commands take no
 * range argument: they act on the current selection and on the clicked row and column, so the
 * tests set those first and then call the command. Two coordinate systems meet here. Commands
 * speak in grid rows and columns, which skip hidden columns and follow the sort, while the fake
 * table records table rows and column definitions. Row 0 and column 0 are the headers.
 */
#include "tables/grid/GridCommands.h"

#include <gtest/gtest.h>

#include "tables/grid/GridCore.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Notifications pile up for the life of the fixture and are never cleared, so the tests compare
// totals since construction.
struct RecordingListener : IGridListener {
    void NotifyParent(int code) override { codes.push_back(code); }
    void SelectionChanged() override { ++selectionChanges; }
    std::vector<int> codes;
    int selectionChanges = 0;
};

// Rows 1..n read "r<row>" in column 1 and descending numbers in column 2, so that sorting
// by either is visible; a listener hears the grid.
struct CommandFixture : GridFixture {
    // The base class has already built the grid when the listener is set, so nothing from that
    // set-up can be counted. SetText writes straight into the fake's cells and leaves its record
    // of stores empty. With 3 rows, column 2 reads 99, 98, 97; a third column stays empty.
    explicit CommandFixture(int rows, int columns = 3) : GridFixture(rows, columns) {
        grid.SetListener(&listener);
        for (int r = 1; r <= rows; ++r) {
            table.SetText(r, 1, "r" + std::to_string(r));
            if (columns >= 2) table.SetText(r, 2, std::to_string(100 - r));
        }
    }
    // The table rows in grid order.
    std::vector<int> Order() const {
        // Grid rows count from 1, and GridRowToTable translates them, so a grid sorted in reverse
        // over 3 rows gives 3, 2, 1.
        std::vector<int> order;
        for (int r = 1; r <= grid.GetRowCount(); ++r) order.push_back(grid.GridRowToTable(r));
        return order;
    }
    RecordingListener listener;
};

// A click on a data cell must reach the table in table coordinates and the listener as a code, and
// only then return true. Clicks on row 0 or column 0 return false.
TEST(GridMouse, LeftClickTellsTheTableThenTheWindow) {
    CommandFixture f(3);
    f.grid.Columns().SetColumnHidden(1, true);  // grid column 1 is definition 2
    EXPECT_TRUE(f.grid.Commands().LeftClick(2, 1));
    ASSERT_EQ(f.table.clicks.size(), 1u);
    // The row is unchanged because nothing is sorted or hidden among the rows; only the column is
    // translated, from grid column 1 to definition 2.
    EXPECT_EQ(f.table.clicks[0], std::make_pair(2, 2));
    EXPECT_EQ(f.listener.codes, std::vector<int>{IGridListener::kCellClicked});
    // Header cells tell nobody.
    EXPECT_FALSE(f.grid.Commands().LeftClick(0, 1));
    EXPECT_FALSE(f.grid.Commands().LeftClick(1, 0));
    // Both counts are still 1 from the first click, which shows that the two header clicks added
    // nothing.
    EXPECT_EQ(f.table.clicks.size(), 1u);
    EXPECT_EQ(f.listener.codes.size(), 1u);
}

// A press inside the present selection keeps it, so that a menu can act on the whole of it. A
// header press outside selects that column, row or table instead. A press on a cell outside the
// range changes nothing and returns true, leaving the next step to the caller.
TEST(GridMouse, RightPressSelectsByWhereItLands) {
    struct Case {
        const char* what;
        // The selection in force before the press. The grid has 4 rows and 3 columns, so a table
        // selection reads back as 1, 1, 4, 3.
        TGridRange before;
        int row, column;
        TRangeKind kind;
        int top, left, bottom, right;
        // The expected return value, true in the last case only, where cell 4, 3 lies beyond the
        // range 1, 1 to 2, 2.
        bool outside;
    } cases[] = {
        {"corner selects the table", TGridRange::Cell(1, 1), 0, 0, TRangeKind::Table, 1, 1, 4, 3, false},
        {"corner keeps a table selection", TGridRange::Table(), 0, 0, TRangeKind::Table, 1, 1, 4, 3, false},
        {"header outside a column selection", TGridRange::Columns(1, 1), 0, 3, TRangeKind::Columns, 1, 3, 4, 3,
         false},
        {"header inside a column selection", TGridRange::Columns(1, 3), 0, 2, TRangeKind::Columns, 1, 1, 4, 3,
         false},
        {"header over a cell range", TGridRange::CellsRange(1, 1, 2, 2), 0, 2, TRangeKind::Columns, 1, 2, 4, 2,
         false},
        {"row header outside a row selection", TGridRange::Rows(1, 2), 4, 0, TRangeKind::Rows, 4, 1, 4, 3, false},
        {"row header inside a row selection", TGridRange::Rows(1, 3), 2, 0, TRangeKind::Rows, 1, 1, 3, 3, false},
        {"a cell inside a range keeps it", TGridRange::CellsRange(1, 1, 3, 2), 2, 2, TRangeKind::Cells, 1, 1, 3,
         2, false},
        {"a cell outside a range", TGridRange::CellsRange(1, 1, 2, 2), 4, 3, TRangeKind::Cells, 1, 1, 2, 2, true},
    };
    for (const auto& c : cases) {
        // A new grid per case keeps the selection and clicked cell of one case from leaking into
        // the next.
        CommandFixture f(4);
        ASSERT_TRUE(f.grid.Selection().SelectRange(c.before)) << c.what;
        EXPECT_EQ(f.grid.Commands().RightPress(c.row, c.column), c.outside) << c.what;
        // GetSelection gives resolved bounds, so a selection of columns 1 to 3 comes back with
        // rows 1 to 4 filled in.
        TGridRange range;
        ASSERT_TRUE(f.grid.Selection().GetSelection(range)) << c.what;
        EXPECT_EQ(range.Kind, c.kind) << c.what;
        EXPECT_EQ(std::vector<int>({range.Top, range.Left, range.Bottom, range.Right}),
                  std::vector<int>({c.top, c.left, c.bottom, c.right}))
            << c.what;
        // The clicked cell is remembered even when the selection is left alone, headers included
        // as 0. Sorting and the context menu read it afterwards.
        EXPECT_EQ(f.grid.Data().ClickedRow, c.row) << c.what;
        EXPECT_EQ(f.grid.Data().ClickedColumn, c.column) << c.what;
    }
}

// Repeated double-clicks on one header go from table order to ascending, to descending, and back
// to table order.
TEST(GridMouse, HeaderDoubleClicksCycleAscendingDescendingTableOrder) {
    CommandFixture f(3);
    f.grid.Sorting().SetSortable(true);
    // Column 2 holds 99, 98, 97: ascending reverses the table order.
    EXPECT_TRUE(f.grid.Commands().DoubleClick(0, 2));
    EXPECT_EQ(f.Order(), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(f.grid.Data().SortAscending());
    // The value -1 means that no column is clicked. It can't be 0, which stands for the row
    // header.
    EXPECT_EQ(f.grid.Data().ClickedColumn, -1);  // forgotten after the sort
    EXPECT_TRUE(f.grid.Commands().DoubleClick(0, 2));
    // Descending by 99, 98, 97 happens to equal the table order, so the row order alone can't tell
    // this state from an unsorted grid. The two checks that follow do.
    EXPECT_EQ(f.Order(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(f.grid.Data().IsSorted());
    EXPECT_FALSE(f.grid.Data().SortAscending());
    EXPECT_TRUE(f.grid.Commands().DoubleClick(0, 2));
    EXPECT_FALSE(f.grid.Data().IsSorted());
    // While sorted by one column, another header goes back to table order first.
    EXPECT_TRUE(f.grid.Commands().DoubleClick(0, 2));
    EXPECT_TRUE(f.grid.Commands().DoubleClick(0, 1));
    EXPECT_FALSE(f.grid.Data().IsSorted());
    EXPECT_EQ(f.Order(), (std::vector<int>{1, 2, 3}));
    // A double-click that the sorting has used is not passed on to the table.
    EXPECT_TRUE(f.table.doubleClicks.empty());
}

// Sorting is left at its default here, so a header double-click has nothing to do and beeps. Data
// cells are passed on to the table whether editable or not, and a read-only one beeps as well.
TEST(GridMouse, OtherDoubleClicksTellTheTableAndBeepOnReadOnlyCells) {
    CommandFixture f(3);
    f.table.Cell(2, 1).State.Enabled = 0;
    struct Case {
        int row, column;
        bool told;
        int beeps;
    } cases[] = {
        {1, 1, true, 0},   // editable
        {2, 1, true, 1},   // read-only cell
        {0, 1, false, 1},  // a header while sorting is not allowed
        {1, 0, false, 1},  // a row header
    };
    for (const auto& c : cases) {
        // One fixture serves the whole loop, so both recorders are emptied before each
        // double-click; otherwise the counts would add up.
        f.table.doubleClicks.clear();
        f.messages.beeps = 0;
        // False even for the cells the table was told about: the return value does not say whether
        // the table heard of it.
        EXPECT_FALSE(f.grid.Commands().DoubleClick(c.row, c.column));
        EXPECT_EQ(f.table.doubleClicks.size(), c.told ? 1u : 0u) << c.row << "," << c.column;
        EXPECT_EQ(f.messages.beeps, c.beeps) << c.row << "," << c.column;
    }
    EXPECT_FALSE(f.grid.Data().IsSorted());
}

// The menu depends on the kind of selection, on whether the clicked column belongs to it, and on
// the permissions. Sort entries need hiding to be allowed too: a table selection with sorting
// alone gets the plain copy, paste and size menu. The fill entry needs its permission and more
// than one cell to fill, so one row of 3 cells gets it and a single cell doesn't.
TEST(GridMouse, ContextMenuFollowsSelectionAndPermissions) {
    struct Case {
        TGridRange selection;
        int clickedColumn;
        bool hiding, sorting, fill;
        TGridContextMenu menu;
    } cases[] = {
        {TGridRange::Table(), 0, true, true, false, {gridmenu::kTableUnsortShowAll, false}},
        {TGridRange::Table(), 0, true, false, false, {gridmenu::kTableShowAll, false}},
        {TGridRange::Table(), 0, false, true, false, {gridmenu::kTableCopyPasteSize, false}},
        {TGridRange::Columns(1, 2), 2, true, true, false, {gridmenu::kColumnsSortHideShow, false}},
        {TGridRange::Columns(1, 2), 2, true, false, false, {gridmenu::kColumnsHideShow, false}},
        {TGridRange::Columns(1, 2), 1, false, false, true, {gridmenu::kColumnsCopyPasteSize, true}},
        // The clicked column is not among the selected ones.
        {TGridRange::Columns(1, 2), 3, true, true, false, {gridmenu::kCopyPaste, false}},
        {TGridRange::Rows(1, 1), 0, true, true, true, {gridmenu::kCopyPaste, true}},
        {TGridRange::Cell(1, 1), 1, true, true, true, {gridmenu::kCopyPaste, false}},
    };
    for (const auto& c : cases) {
        CommandFixture f(3);
        f.grid.Commands().SetColumnHidingAllowed(c.hiding);
        f.grid.Sorting().SetSortable(c.sorting);
        f.grid.Commands().SetFillAllowed(c.fill);
        ASSERT_TRUE(f.grid.Selection().SelectRange(c.selection));
        // Set directly, not through RightPress, because pressing a header outside the selected
        // columns would select that column. The case of columns 1 to 2 with column 3 clicked could
        // then never arise.
        f.grid.Data().ClickedColumn = c.clickedColumn;
        const TGridContextMenu menu = f.grid.Commands().ContextMenuChoice();
        EXPECT_EQ(menu.Menu, c.menu.Menu) << c.clickedColumn << c.hiding << c.sorting;
        EXPECT_EQ(menu.AppendFill, c.menu.AppendFill) << c.clickedColumn << c.hiding << c.sorting;
    }
}

// In CanSortByClickedColumn and as the first argument of SortByClickedColumn, true asks for a sort
// and false for a return to table order. The second argument and that of IsSortedByClickedColumn
// choose ascending or descending.
TEST(GridSortCommands, EnablingAndChecks) {
    CommandFixture f(3);
    f.grid.Sorting().SetSortable(true);
    EXPECT_FALSE(f.grid.Sorting().CanSortByClickedColumn(true));  // no column clicked
    f.grid.Commands().RightPress(0, 2);
    EXPECT_TRUE(f.grid.Sorting().CanSortByClickedColumn(true));
    // Table order is on offer only while the grid is sorted, and nothing has sorted it yet.
    EXPECT_FALSE(f.grid.Sorting().CanSortByClickedColumn(false));
    // Sorts by column 2, descending. As after a header double-click, the clicked cell is
    // forgotten, so column 2 must be pressed again before asking whether the grid is sorted by it.
    f.grid.Sorting().SortByClickedColumn(true, false);
    EXPECT_FALSE(f.grid.Sorting().CanSortByClickedColumn(true));  // the clicked cell is forgotten
    // Going back to table order needs no clicked column, only a sorted grid.
    EXPECT_TRUE(f.grid.Sorting().CanSortByClickedColumn(false));
    f.grid.Commands().RightPress(0, 2);
    EXPECT_TRUE(f.grid.Sorting().IsSortedByClickedColumn(false));
    EXPECT_FALSE(f.grid.Sorting().IsSortedByClickedColumn(true));
    // The grid is still sorted, but by column 2, so the question about clicked column 1 is
    // answered with no.
    f.grid.Commands().RightPress(0, 1);
    EXPECT_FALSE(f.grid.Sorting().IsSortedByClickedColumn(false));
    // The first argument is false, so the sort is removed and the ascending flag has no effect.
    f.grid.Sorting().SortByClickedColumn(false, true);
    EXPECT_FALSE(f.grid.Data().IsSorted());
    // Without the permission nothing sorts.
    f.grid.Sorting().SetSortable(false);
    f.grid.Commands().RightPress(0, 2);
    EXPECT_FALSE(f.grid.Sorting().CanSortByClickedColumn(true));
    // The command checks the permission itself, so a caller that skips CanSortByClickedColumn
    // still changes nothing.
    f.grid.Sorting().SortByClickedColumn(true, true);
    EXPECT_FALSE(f.grid.Data().IsSorted());
}

// Unless all rows are to be sorted, the last table row keeps its place, and a sort needs at least
// two rows that may move. Two rows leave one to move, so the command is off; three rows leave two,
// so it is on.
TEST(GridSortCommands, TwoRowsWithTheLastRowKeptHaveNothingToSort) {
    struct Case {
        bool sortAllRows, lastHidden;
        int rows;
        bool enabled;
    } cases[] = {
        {false, false, 2, false},  // only one row may move
        {true, false, 2, true},
        {false, true, 3, true},    // the last table row is hidden, so both grid rows move
        {false, false, 3, true},
    };
    for (const auto& c : cases) {
        CommandFixture f(c.rows);
        f.grid.Sorting().SetSortable(true);
        // Must come before the check, since this setting decides whether the last row counts as
        // movable.
        f.grid.Data().SetSortAllRows(c.sortAllRows);
        if (c.lastHidden) {
            f.table.Hide(c.rows);
            // Hide changes only the fake's row state. The grid learns of it when the rows are read
            // again; without this it would still show 3 rows.
            f.grid.RefreshRows(false);
        }
        // Stands in for a click on the header of column 1, without which no sort is offered.
        f.grid.Data().ClickedColumn = 1;
        EXPECT_EQ(f.grid.Sorting().CanSortByClickedColumn(true), c.enabled) << c.sortAllRows << c.lastHidden << c.rows;
    }
}

// Selections are made in grid columns, but hiding and showing work on definitions, so the two
// numberings must be kept apart.
TEST(GridColumnCommands, SelectedColumnsAndTheirGaps) {
    CommandFixture f(2, 5);
    f.grid.Columns().SetColumnHidden(3, true);  // grid columns: 1 2 4 5
    // Grid columns 2 and 3 are definitions 2 and 4, with hidden definition 3 between them.
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Columns(2, 3)));
    TSelectedColumns columns;
    ASSERT_TRUE(f.grid.Commands().GetSelectedColumns(columns));
    // One mark per definition, hidden ones included, with definition 1 at index 0. First and Last
    // are definitions too, and Gaps is true because definition 3 lies between them unmarked.
    EXPECT_EQ(columns.Marked, (std::vector<uint8_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(columns.First, 2);
    EXPECT_EQ(columns.Last, 4);
    EXPECT_TRUE(columns.Gaps);
    // False asks about Show, true about Hide. Show is possible here only because something hidden
    // lies within the selected span.
    EXPECT_TRUE(f.grid.Commands().CanHideShowColumns(false));
    EXPECT_TRUE(f.grid.Commands().CanHideShowColumns(true));
    f.grid.Commands().SetColumnsHiddenFromSelection(false);
    EXPECT_FALSE(f.grid.Columns().IsColumnHidden(3));
    EXPECT_EQ(f.grid.GetColCount(), 5);
    // Neighbours with nothing hidden between them: Show is disabled.
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Columns(1, 2)));
    EXPECT_FALSE(f.grid.Commands().CanHideShowColumns(false));
    // Hides definitions 1 and 2, which leaves 3, 4 and 5 on view.
    f.grid.Commands().SetColumnsHiddenFromSelection(true);
    EXPECT_TRUE(f.grid.Columns().IsColumnHidden(1));
    EXPECT_TRUE(f.grid.Columns().IsColumnHidden(2));
    TGridRange range;
    EXPECT_FALSE(f.grid.Selection().GetSelection(range));  // hiding clears the selection
    EXPECT_FALSE(f.grid.Commands().CanHideShowColumns(true));
    // Hide wants whole columns.
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Cell(1, 1)));
    // The call is ignored, so the count stays at 3.
    f.grid.Commands().SetColumnsHiddenFromSelection(true);
    EXPECT_EQ(f.grid.GetColCount(), 3);
    // Works without a column selection: one cell is selected here and both hidden columns still
    // come back.
    f.grid.Commands().ShowAllColumnsCommand();
    EXPECT_EQ(f.grid.GetColCount(), 5);
}

// Only whole selected columns are resized. The measurer gives 10 px per byte, so the expected
// widths follow from the longest text.
TEST(GridColumnCommands, SizeColumnsToText) {
    CommandFixture f(2, 3);
    f.table.SetText(1, 3, "a longer text");  // 13 bytes, 130 px
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Cell(1, 1)));
    // A single cell does not count as its column, so the command is off.
    EXPECT_FALSE(f.grid.Commands().CanSizeColumnsToText());
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Columns(2, 3)));
    ASSERT_TRUE(f.grid.Commands().CanSizeColumnsToText());
    // A column becomes as wide as the widest of its title and cell texts. In column 3 the title
    // "C3" needs 20 px and the long text 130 px, so 130 wins.
    f.grid.Commands().SizeColumnsToText();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 80);  // not selected
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(2, false), 20);  // "C2", "99", "98"
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(3, false), 130);
    // A table selection covers every column, so column 1 shrinks as well: "C1", "r1" and "r2" are
    // 2 bytes each, 20 px.
    ASSERT_TRUE(f.grid.Selection().SelectTable());
    f.grid.Commands().SizeColumnsToText();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 20);
}

// Down copies the top row into the rows below, finishing one column before the next; Right copies
// the left column. The order of the stores matters, as it decides what is already written when the
// table refuses one.
TEST(GridFill, DownAndRightStopAtTheFirstRefusedStore) {
    struct Case {
        TFillDirection direction;
        bool refuse;
        std::vector<std::string> stores;  // "row,column=text"
    } cases[] = {
        {TFillDirection::Down, false, {"2,1=a", "3,1=a", "2,2=b", "3,2=b"}},
        {TFillDirection::Down, true, {"2,1=a"}},
        {TFillDirection::Right, false, {"1,2=a", "2,2=c", "3,2=e"}},
        {TFillDirection::Right, true, {"1,2=a"}},
    };
    for (const auto& c : cases) {
        GridFixture f(3, 2);
        const char* texts[3][2] = {{"a", "b"}, {"c", "d"}, {"e", "f"}};
        // Filled with SetText, which is not recorded, so the record of stores holds the fill's own
        // writes and nothing else.
        for (int r = 1; r <= 3; ++r)
            for (int col = 1; col <= 2; ++col) f.table.SetText(r, col, texts[r - 1][col - 1]);
        // This switch makes the fake record and keep the value and then set Stop. The first store
        // therefore still shows up in the refusing cases, and nothing follows it.
        f.table.refuse = c.refuse;
        f.grid.Commands().SetUndoOfBulkEditsAllowed(false);  // no roll-back: what was stored stays
        ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 3, 2)));
        ASSERT_TRUE(f.grid.Commands().CanFill(c.direction));
        EXPECT_EQ(f.grid.Commands().FillSelection(c.direction), !c.refuse);
        std::vector<std::string> stores;
        for (const auto& s : f.table.stores)
            stores.push_back(std::to_string(s.Row) + "," + std::to_string(s.Column) + "=" + s.Text);
        EXPECT_EQ(stores, c.stores);
        // The bulk edit must be closed after a refused store too, or later edits would be taken as
        // part of it.
        EXPECT_FALSE(f.grid.Cells().BulkEditRunning());
    }
}

// The source row or column is only read, so it may be read-only. Down writes to rows 2 and 3 and
// is allowed; Right also writes into row 1, which is read-only, and is refused.
TEST(GridFill, EnablingLooksPastTheFirstRowOrColumnOnly) {
    GridFixture f(3, 2);
    f.table.rowStates[0].State.Enabled = 0;  // the first row is read-only
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 3, 2)));
    EXPECT_TRUE(f.grid.Commands().CanFill(TFillDirection::Down));
    EXPECT_FALSE(f.grid.Commands().CanFill(TFillDirection::Right));
    f.table.SetText(1, 1, "x");
    EXPECT_TRUE(f.grid.Commands().FillSelection(TFillDirection::Down));
    // The last row is checked to show that the value went all the way down, not just to the next
    // row.
    EXPECT_EQ(f.table.Cell(3, 1).Text, "x");
    // One row or one column gives nothing to fill.
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(2, 1, 2, 2)));
    EXPECT_FALSE(f.grid.Commands().CanFill(TFillDirection::Down));
    // Row 2 is editable and has a second column to receive the value.
    EXPECT_TRUE(f.grid.Commands().CanFill(TFillDirection::Right));
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Cell(2, 2)));
    EXPECT_FALSE(f.grid.Commands().CanFill(TFillDirection::Right));
}

// The command reaches the table only when exactly one cell is selected, and in table coordinates.
TEST(GridCellCommand, RunsForASingleCellOnly) {
    CommandFixture f(3);
    f.grid.Columns().SetColumnHidden(1, true);
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 2, 1)));
    EXPECT_FALSE(f.grid.Commands().CanRunCellCommand());
    // Run in spite of the negative answer above: the command makes the same check and does nothing
    // for two cells.
    f.grid.Commands().RunCellCommand();
    EXPECT_TRUE(f.table.commands.empty());
    ASSERT_TRUE(f.grid.Selection().SelectCell(3, 2));
    f.grid.Commands().RunCellCommand();
    ASSERT_EQ(f.table.commands.size(), 1u);
    // With definition 1 hidden, grid column 2 is definition 3.
    EXPECT_EQ(f.table.commands[0], std::make_pair(3, 3));
}

// A step is a tenth of the present zoom, rounded down: 121 + 12 = 133 going in, 81 - 8 = 73 going
// out. The limit is tested before the step and the result is not clamped, so a step may end beyond
// it.
TEST(GridZoom, StepsAndLimits) {
    GridFixture f(1, 1);
    std::vector<int> in, out;
    while (f.grid.Commands().CanZoom(true)) f.grid.Commands().Zoom(true), in.push_back(f.grid.Columns().Zoom());
    EXPECT_EQ(in, (std::vector<int>{110, 121, 133, 146, 160, 176, 193, 212}));
    // At 212 no further step in is allowed, and calling Zoom anyway leaves the value alone.
    f.grid.Commands().Zoom(true);
    EXPECT_EQ(f.grid.Columns().Zoom(), 212);
    f.grid.Columns().SetZoom(100);
    while (f.grid.Commands().CanZoom(false)) f.grid.Commands().Zoom(false), out.push_back(f.grid.Columns().Zoom());
    EXPECT_EQ(out, (std::vector<int>{90, 81, 73, 66, 60, 54, 49}));
    // 199 still allows a step, and 199 + 19 = 218 goes past the highest value reached from 100.
    f.grid.Columns().SetZoom(199);
    f.grid.Commands().Zoom(true);
    EXPECT_EQ(f.grid.Columns().Zoom(), 218);
    // The same at the lower end: 51 - 5 = 46.
    f.grid.Columns().SetZoom(51);
    f.grid.Commands().Zoom(false);
    EXPECT_EQ(f.grid.Columns().Zoom(), 46);
}

TEST(GridListener, SelectionChangesAreTold) {
    CommandFixture f(3);
    // The cell, the row and the first clearing count one each, which makes 3.
    f.grid.Selection().SelectCell(1, 1);
    f.grid.Selection().SelectGridRow(2);
    f.grid.Selection().ClearSelection();
    f.grid.Selection().ClearSelection();  // nothing selected: nothing changes
    EXPECT_EQ(f.listener.selectionChanges, 3);
}

}  // namespace
}  // namespace bw
