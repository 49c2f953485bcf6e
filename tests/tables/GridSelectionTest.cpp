/*
 * Checks the ranges a grid can select and the questions asked of them. A range keeps its kind
 * (cells, rows, columns or table) and is turned into plain cell bounds against the table's size.
 * The selection refuses what does not fit the data cells, and takes its current cell from the
 * range it accepts. Positions here are grid positions counted from 1, with 0 for the headers, and
 * they part from table rows as soon as a row is hidden.
 */
#include "tables/grid/GridSelection.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

TEST(GridRange, WholeRowsColumnsAndTheTableAsCells) {
    struct Case {
        TGridRange range;
        int top, left, bottom, right;
    } cases[] = {
        {TGridRange::CellsRange(2, 1, 3, 2), 2, 1, 3, 2},
        {TGridRange::Rows(2, 4), 2, 1, 4, 3},
        {TGridRange::Columns(2, 3), 1, 2, 5, 3},
        {TGridRange::Table(), 1, 1, 5, 3},
    };
    for (const auto& c : cases) {
        // The arguments are the row and column counts that fill in the open sides: with 5 and 3,
        // Rows(2, 4) becomes 2, 1, 4, 3 and Columns(2, 3) becomes 1, 2, 5, 3. Headers are left
        // out, unlike in a repaint.
        const TGridRange cells = c.range.AsCells(5, 3);
        // The kind survives the conversion, so a caller can still tell whole rows from a block of
        // cells that happens to cover them.
        EXPECT_EQ(cells.Kind, c.range.Kind);
        EXPECT_TRUE(cells.Valid);
        EXPECT_EQ(cells.Top, c.top) << static_cast<int>(c.range.Kind);
        EXPECT_EQ(cells.Left, c.left) << static_cast<int>(c.range.Kind);
        EXPECT_EQ(cells.Bottom, c.bottom) << static_cast<int>(c.range.Kind);
        EXPECT_EQ(cells.Right, c.right) << static_cast<int>(c.range.Kind);
    }
    // An invalid range stays invalid, and a table of no rows covers none.
    EXPECT_FALSE(TGridRange().AsCells(5, 3).Valid);
    const TGridRange empty = TGridRange::Table().AsCells(0, 3);
    // With no rows the top lies below the bottom, so a loop from top to bottom does not run.
    EXPECT_GT(empty.Top, empty.Bottom);
}

TEST(GridSelection, RangesAsCellsAndTheirTests) {
    GridFixture f(4, 3);
    TGridRange range;
    EXPECT_FALSE(f.grid.Selection().GetSelection(range));
    int top, left, bottom, right;
    // With nothing selected the bounds are those of the whole table, although GetSelection has
    // just returned false. A caller that must tell the two apart has to ask GetSelection.
    f.grid.Selection().GetSelectionBounds(top, left, bottom, right);
    EXPECT_EQ((std::vector<int>{top, left, bottom, right}), (std::vector<int>{1, 1, 4, 3}));

    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Rows(2, 3)));
    ASSERT_TRUE(f.grid.Selection().GetSelection(range));
    EXPECT_EQ(range.Kind, TRangeKind::Rows);
    EXPECT_EQ((std::vector<int>{range.Top, range.Left, range.Bottom, range.Right}), (std::vector<int>{2, 1, 3, 3}));
    EXPECT_TRUE(f.grid.Selection().AreRowsSelected());
    EXPECT_FALSE(f.grid.Selection().IsOneRowSelected());
    EXPECT_TRUE(f.grid.Selection().IsRowInRowSelection(3));
    EXPECT_FALSE(f.grid.Selection().IsRowInRowSelection(4));
    EXPECT_TRUE(f.grid.Selection().IsCellInSelection(2, 3));
    // Selecting rows 2 to 3 makes the first cell of the range current.
    EXPECT_EQ(f.grid.Selection().CurrentRow(), 2);
    EXPECT_EQ(f.grid.Selection().CurrentColumn(), 1);

    ASSERT_TRUE(f.grid.Selection().SelectGridColumn(2));
    EXPECT_TRUE(f.grid.Selection().IsOneColumnSelected());
    EXPECT_TRUE(f.grid.Selection().IsColumnInColumnSelection(2));
    // A new selection replaces the old one, kind included: after a column is selected, no rows
    // are.
    EXPECT_FALSE(f.grid.Selection().AreRowsSelected());
    ASSERT_TRUE(f.grid.Selection().SelectCell(4, 3));
    EXPECT_TRUE(f.grid.Selection().IsSingleCellSelected());
    ASSERT_TRUE(f.grid.Selection().SelectTable());
    EXPECT_TRUE(f.grid.Selection().IsTableSelected());
    f.grid.Selection().GetSelection(range);
    EXPECT_EQ((std::vector<int>{range.Top, range.Left, range.Bottom, range.Right}), (std::vector<int>{1, 1, 4, 3}));
}

TEST(GridSelection, RangesOutsideTheDataCellsSelectNothing) {
    GridFixture f(4, 3);
    f.grid.Selection().SelectCell(1, 1);
    // In a 4 x 3 grid these are, in turn, one row too many, one column too many, a header row,
    // rows running past the end, a header column, and a range whose top is below its bottom.
    const TGridRange outside[] = {TGridRange::CellsRange(1, 1, 5, 3), TGridRange::CellsRange(1, 1, 4, 4),
                                  TGridRange::Cell(0, 1), TGridRange::Rows(4, 5), TGridRange::Columns(0, 1),
                                  TGridRange::CellsRange(3, 1, 2, 1)};
    for (const auto& range : outside) {
        EXPECT_FALSE(f.grid.Selection().SelectRange(range));
        // A refused range leaves the earlier selection standing; it is neither cleared nor cut
        // down to fit.
        EXPECT_TRUE(f.grid.Selection().IsSingleCellSelected());
    }
    // Table coordinates of hidden rows select nothing.
    f.table.Hide(2);
    f.grid.RefreshRows(false);
    EXPECT_FALSE(f.grid.Selection().SelectTableRow(2));
    EXPECT_TRUE(f.grid.Selection().SelectTableRow(3));
    // With table row 2 hidden, table row 3 is grid row 2, and the row selection is asked in grid
    // rows.
    EXPECT_TRUE(f.grid.Selection().IsRowInRowSelection(2));
}

TEST(GridSelection, ReadOnlyCellsInARange) {
    GridFixture f(3, 3);
    // Two ways to be read-only are set up: cell (2, 2) through its own state, and column 3 through
    // its definition.
    f.table.Cell(2, 2).State.Enabled = 0;
    TColumnInfo info;
    f.grid.GetColumnInfo(3, info);
    info.ReadOnly = 1;
    f.grid.SetColumnInfo(3, info, true);
    // One read-only cell is enough, so row 1 counts because it crosses column 3. A header cell, a
    // range reaching row 4 of 3 and an invalid range also count as read-only, so an edit that asks
    // first is turned away from them.
    struct Case {
        TGridRange range;
        bool readOnly;
    } cases[] = {
        {TGridRange::CellsRange(1, 1, 3, 1), false}, {TGridRange::CellsRange(1, 1, 2, 2), true},
        {TGridRange::Columns(3, 3), true},           {TGridRange::Rows(1, 1), true},
        {TGridRange::Cell(0, 1), true},              {TGridRange::CellsRange(1, 1, 4, 1), true},
        {TGridRange{}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(f.grid.Selection().RangeHasReadOnlyCells(c.range), c.readOnly);
}

TEST(GridSelection, CurrentCellAndTheCorner) {
    GridFixture f(3, 2);
    f.table.Cell(1, 1).State.Enabled = 0;
    EXPECT_FALSE(f.grid.Selection().MoveCurrentCell(0, 0));  // header moves to (1, 1), which is disabled
    // Row 0 is moved to the first data row, giving (1, 2), which is enabled.
    EXPECT_TRUE(f.grid.Selection().MoveCurrentCell(0, 2));
    EXPECT_EQ(f.grid.Selection().CurrentRow(), 1);
    // Positions past the end are pulled back to the last cell, here (3, 2).
    EXPECT_TRUE(f.grid.Selection().MoveCurrentCell(9, 9));
    EXPECT_EQ(f.grid.Selection().CurrentRow(), 3);
    EXPECT_EQ(f.grid.Selection().CurrentColumn(), 2);
    f.grid.Selection().SelectTable();
    // The corner answers false when the whole table is already selected, and true from any smaller
    // selection such as the single cell below.
    EXPECT_FALSE(f.grid.Selection().BeginSelectionAt(0, 0));
    f.grid.Selection().SelectCell(2, 2);
    EXPECT_TRUE(f.grid.Selection().BeginSelectionAt(0, 0));
    TGridRange range;
    EXPECT_FALSE(f.grid.Selection().GetSelection(range));
}

}  // namespace
}  // namespace bw
