/*
 * Drives a grid through the free helper functions that take a TGridBrowserWnd. Each test wraps the
 * grid of a GridFixture in a window, passes the window's address to the helpers, and reads the
 * outcome back from the grid core or the fake table. Selections and cell reads use shown
 * positions, while the column helpers are given the table's column number, so the two differ once
 * something is hidden.
 */
#include "tables/grid/GridBrowserWnd.h"

#include <gtest/gtest.h>

#include "controls/BrowserHelpers.h"
#include "tables/grid/GridCore.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Flag 0 makes the column read-only, and type 0 then shows as static text instead of an edit cell.
// The negative width is measured: 11 characters at 10 px give 110. The width 5 is raised to the
// minimum of 10, and the unlisted alignment 7 falls back to left.
TEST(GridBrowserWnd, AddSheetColumnBuildsTheColumnDefinition) {
    struct Case {
        int alignment;
        TColumnAlign align;
        int width, flag, type;
        int expectedWidth;
        bool readOnly;
        TCellType cellType;
    } cases[] = {
        {1, TColumnAlign::Centre, 50, 1, 0, 50, false, TCellType::Edit},
        {-1, TColumnAlign::Right, -1, 0, 0, 110, true, TCellType::StaticText},  // as wide as "eleven char"
        {0, TColumnAlign::Left, 5, 1, 2, 10, false, TCellType::ChoiceList},
        {7, TColumnAlign::Left, 20, 1, 3, 20, false, TCellType::CheckBox},
    };
    for (const auto& c : cases) {
        GridFixture f(2, 1);
        // The fixture brings a column of its own; without removing it the new one would not be
        // column 1.
        f.grid.Columns().RemoveAllColumns();
        TGridBrowserWnd window(f.grid);
        AddSheetColumn("eleven char", "unit", c.alignment, c.width, c.flag, &window, c.type);
        ASSERT_EQ(BrowserColumnCount(&window), 1);
        f.grid.RefreshColumns(true);
        EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), c.expectedWidth) << c.alignment;
        const TCellLook header = f.grid.Cells().CellLook(0, 1);
        EXPECT_EQ(header.Align, c.align) << c.alignment;
        EXPECT_EQ(header.Text, "eleven char\nunit");
        const TCellLook cell = f.grid.Cells().CellLook(1, 1);
        EXPECT_EQ(cell.Align, c.align) << c.alignment;
        EXPECT_EQ(cell.ReadOnly, c.readOnly) << c.alignment;
        EXPECT_EQ(cell.Type, c.cellType) << c.alignment;
    }
}

TEST(GridBrowserWnd, HelpersActOnTheGrid) {
    GridFixture f(4, 3);
    f.table.SetText(2, 3, "two-three");
    f.table.SetText(3, 3, "three-three");
    TGridBrowserWnd window(f.grid);
    EXPECT_EQ(BrowserRowCount(&window), 4);
    EXPECT_EQ(BrowserColCount(&window), 3);

    // The arguments run first column, last column, first row, last row, and BrowserGetSelection
    // fills its outputs in that same order.
    BrowserSelectRange(2, 3, 1, 2, &window);
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    ASSERT_TRUE(BrowserGetSelection(firstColumn, lastColumn, firstRow, lastRow, &window));
    EXPECT_EQ(std::vector<int>({firstColumn, lastColumn, firstRow, lastRow}), std::vector<int>({2, 3, 1, 2}));
    // A whole column spans the data rows 1 to 4; header row 0 is not part of the rectangle.
    BrowserSelectColumn(3, &window);
    TCellRange rect;
    ASSERT_TRUE(BrowserGetSelectionRect(rect, &window));
    EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), std::vector<int>({3, 1, 3, 4}));

    // Shown rows and columns are mapped to the table's.
    f.grid.Columns().SetColumnHidden(2, true);
    f.table.Hide(1);
    f.grid.RefreshRows(false);
    std::string text;
    // With table row 1 and column 2 hidden, grid cell (1, 2) is table cell (2, 3), and grid row 2
    // below is table row 3.
    BrowserGetCellText(text, 1, 2, &window);
    EXPECT_EQ(text, "two-three");
    BrowserGetValue(text, 2, 2, &window);
    EXPECT_EQ(text, "three-three");

    BrowserFitColumnToText(1, "abcdefghijkl", &window);
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 120);
    BrowserSetColumnWidth(1, 9, &window);
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 120);

    // The flag is set by table column 3, but the look is read at grid column 2, where that column
    // now stands.
    BrowserClearColumnFlag(3, &window);
    EXPECT_TRUE(f.grid.Cells().CellLook(1, 2).ReadOnly);
    BrowserSetColumnFlag(3, &window);
    EXPECT_FALSE(f.grid.Cells().CellLook(1, 2).ReadOnly);

    SetSheetColumnTitles("New", "m", 1, &window);
    EXPECT_EQ(f.grid.Cells().CellLook(0, 1).Text, "New\nm");

    BrowserRemoveColumn(1, &window);
    // The hidden column still counts as a definition: three less the removed one leaves two.
    EXPECT_EQ(BrowserColumnCount(&window), 2);
    BrowserClearColumns(&window);
    EXPECT_EQ(BrowserColumnCount(&window), 0);
}

TEST(GridBrowserWnd, FillHelpers) {
    GridFixture f(3, 2);
    f.table.SetText(1, 1, "top");
    f.table.SetText(2, 1, "left");
    TGridBrowserWnd window(f.grid);
    BrowserSelectRange(1, 2, 1, 3, &window);
    BrowserFillDown(&window);
    EXPECT_EQ(f.table.Cell(3, 1).Text, "top");
    // Filling down also overwrote (2, 1) with "top", so the source for the fill to the right is
    // written again.
    f.table.SetText(2, 1, "left");
    BrowserFillRight(&window);
    EXPECT_EQ(f.table.Cell(2, 2).Text, "left");
}

}  // namespace
}  // namespace bw
