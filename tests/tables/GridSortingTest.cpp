/*
 * Checks sorting by a click on a column header. The sorting object takes a grid column, finds the
 * definition behind it and has the grid's data reorder the rows; the table itself keeps its order,
 * and only the mapping from grid row to table row changes. Clicks are refused until sorting has
 * been allowed.
 */
#include "tables/grid/GridSorting.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Column 1 holds 30, 10, 20 down the table rows.
struct SortingFixture : GridFixture {
    SortingFixture() : GridFixture(3, 2) {
        table.SetText(1, 1, "30");
        table.SetText(2, 1, "10");
        table.SetText(3, 1, "20");
    }
    // The table row behind each grid row, from the top.
    std::vector<int> Order() const {
        std::vector<int> order;
        for (int r = 1; r <= grid.GetRowCount(); ++r) order.push_back(grid.GridRowToTable(r));
        return order;
    }
};

TEST(GridSorting, TheHeaderCycleNeedsThePermissionAndAShownColumn) {
    SortingFixture f;
    TGridSorting& sorting = f.grid.Sorting();
    EXPECT_FALSE(sorting.CycleSortAt(1));  // not allowed yet
    sorting.SetSortable(true);
    EXPECT_TRUE(f.grid.Data().SortAllRows());
    // The header of the row numbers, a column past the last of two, and a negative one.
    for (int column : {0, 3, -1}) {
        f.grid.Data().ClickedColumn = 2;
        EXPECT_FALSE(sorting.CycleSortAt(column)) << column;
        EXPECT_EQ(f.grid.Data().ClickedColumn, 2) << column;  // a refused click leaves the clicked cell
    }
    EXPECT_FALSE(f.grid.Data().IsSorted());
    ASSERT_TRUE(sorting.CycleSortAt(1));
    // Ascending: 10, 20, 30 stand in table rows 2, 3, 1. The next click gives the reverse, and the
    // third returns to table order.
    EXPECT_EQ(f.Order(), (std::vector<int>{2, 3, 1}));
    ASSERT_TRUE(sorting.CycleSortAt(1));
    EXPECT_EQ(f.Order(), (std::vector<int>{1, 3, 2}));
    ASSERT_TRUE(sorting.CycleSortAt(1));
    EXPECT_EQ(f.Order(), (std::vector<int>{1, 2, 3}));
    // Taking the permission away keeps the last row in place for later sorts.
    sorting.SetSortable(false);
    EXPECT_FALSE(f.grid.Data().SortAllRows());
}

TEST(GridSorting, HiddenColumnsAreNotTheClickedColumnsDefinition) {
    SortingFixture f;
    TGridSorting& sorting = f.grid.Sorting();
    sorting.SetSortable(true);
    f.grid.Columns().SetColumnHidden(1, true);
    f.grid.Data().ClickedColumn = 1;  // grid column 1 is now definition 2
    sorting.SortByClickedColumn(true, true);
    // The sort column is kept as a definition number, so it still names the same data when columns
    // are hidden or shown.
    EXPECT_EQ(f.grid.Data().SortColumn(), 2);
    // Set again so that the question below does not depend on what the sort left here.
    f.grid.Data().ClickedColumn = 1;
    EXPECT_TRUE(sorting.IsSortedByClickedColumn(true));
    EXPECT_FALSE(sorting.IsSortedByClickedColumn(false));
}

}  // namespace
}  // namespace bw
