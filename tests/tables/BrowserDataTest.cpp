/*
 * Checks how a grid maps its rows and columns to those of its table while rows are hidden, sorted
 * and refreshed, and how column widths, header lines and selections follow. Most tests fill a fake
 * table through GridFixture, change it, call RefreshRows or SortRange and compare ShownRows with
 * the expected table rows. Changes to the table reach the map only through such a call, so the
 * order of the steps matters. Rows and columns count from 1, and 0 stands for none.
 */
#include "tables/grid/BrowserData.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Lists the table row behind each grid row from top to bottom, so one comparison checks both which
// rows are shown and their order.
std::vector<int> ShownRows(const TGridCore& grid) {
    std::vector<int> rows;
    for (int r = 1; r <= grid.GetRowCount(); ++r) rows.push_back(grid.GridRowToTable(r));
    return rows;
}

// Column 1 and 2 texts per table row.
struct SortFixture : GridFixture {
    explicit SortFixture(const std::vector<std::pair<std::string, std::string>>& rows)
        : GridFixture(static_cast<int>(rows.size()), 2) {
        // The table counts its rows from 1, so entry i goes to row i + 1.
        for (size_t i = 0; i < rows.size(); ++i) {
            table.SetText(static_cast<int>(i) + 1, 1, rows[i].first);
            table.SetText(static_cast<int>(i) + 1, 2, rows[i].second);
        }
    }
};

TEST(GridRowMap, HiddenRowsLeaveTheGrid) {
    GridFixture f(4, 1);
    for (int t = 1; t <= 4; ++t) f.table.Hide(t);
    // RefreshRows answers whether the map changed, which the last check of this test relies on as
    // well.
    EXPECT_TRUE(f.grid.RefreshRows(false));
    EXPECT_EQ(f.grid.GetRowCount(), 0);
    f.table.Hide(3, false);
    f.grid.RefreshRows(false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{3}));
    EXPECT_EQ(f.grid.TableRowToGrid(3), 1);
    EXPECT_EQ(f.grid.TableRowToGrid(2), 0);
    // Hiding one and showing another in the same refresh keeps the count, not the rows.
    f.table.Hide(3);
    f.table.Hide(1, false);
    EXPECT_TRUE(f.grid.RefreshRows(false));
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{1}));
    EXPECT_FALSE(f.grid.RefreshRows(false));
}

// With row 1 of 3 hidden the grid has two rows, so grid row 3 is already outside the map although
// the table has a row 3.
TEST(GridRowMap, LookupsOutsideTheMapMapToThemselves) {
    GridFixture f(3, 2);
    f.table.Hide(1);
    f.grid.RefreshRows(false);
    EXPECT_EQ(f.grid.GridRowToTable(1), 2);
    for (int outside : {0, -4, 3, 99}) EXPECT_EQ(f.grid.GridRowToTable(outside), outside);
    for (int outside : {0, 3}) EXPECT_EQ(f.grid.GridColumnToTable(outside), outside);
    // The opposite direction answers 0 for a column that is not shown, not the number passed in.
    EXPECT_EQ(f.grid.TableColumnToGrid(0), 0);
    EXPECT_EQ(f.grid.TableColumnToGrid(5), 0);
}

// A column is compared as numbers or dates only when its texts all read as such. In "10", "9a",
// "b" the second is no number, so "10" comes before "9a" as text, while "9" comes before "10" in
// the first case. The dates mix two spellings and still sort by day: 15/12/2023, 2024-01-02,
// 3/1/2024.
TEST(GridSort, NumbersDatesAndTextsInTheirOwnOrder) {
    struct Case {
        std::vector<std::string> texts;
        bool ascending;
        std::vector<int> order;
    } cases[] = {
        {{"10", "9", "-2.5", "1e2"}, true, {3, 2, 1, 4}},
        {{"10", "9", "-2.5", "1e2"}, false, {4, 1, 2, 3}},
        {{"10", "9a", "b"}, true, {1, 2, 3}},                      // text order
        {{"beta", "Alpha", "alpha", "Gamma"}, true, {2, 3, 1, 4}},  // case ignored, stable
        {{"3/1/2024", "15/12/2023", "2024-01-02"}, true, {2, 3, 1}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& text : c.texts) rows.push_back({text, ""});
        SortFixture f(rows);
        f.grid.Data().SortRange(1, c.ascending, false);
        EXPECT_EQ(ShownRows(f.grid), c.order) << c.texts[0] << " " << c.ascending;
    }
}

TEST(GridSort, TheSameSortAgainDoesNothingUnlessForced) {
    SortFixture f({{"2", "a"}, {"1", "b"}, {"3", "c"}});
    f.grid.Data().SortRange(1, true, false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{2, 1, 3}));
    // Change the table under the sorted map: an unforced sort of the same kind keeps the map.
    f.table.SetText(3, 1, "0");
    f.grid.Data().SortRange(1, true, false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{2, 1, 3}));
    // Forced, the sort reads the texts again: 0, 1, 2 lie in rows 3, 2, 1.
    f.grid.Data().SortRange(1, true, true);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{3, 2, 1}));
    // The two lookups must stay each other's inverse after a sort.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(f.grid.GridRowToTable(f.grid.TableRowToGrid(t)), t);
}

TEST(GridSort, ThePreviousSortColumnIsTheSecondKey) {
    SortFixture f({{"1", "b"}, {"2", "a"}, {"1", "a"}, {"2", "b"}});
    f.grid.Data().SortRange(2, false, false);  // b, b, a, a: rows 1, 4, 2, 3
    // Column 1 puts rows 1 and 3 (both "1") before 2 and 4. Column 2 breaks the ties in its own
    // descending direction, so "b" in row 1 precedes "a" in row 3, and row 4 precedes row 2.
    f.grid.Data().SortRange(1, true, false);
    EXPECT_EQ(f.grid.Data().SortColumn(), 1);
    EXPECT_EQ(f.grid.Data().SecondSortColumn(), 2);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{1, 3, 4, 2}));
    // A refresh re-sorts by the same column and keeps the second key.
    f.table.Hide(1);
    f.grid.RefreshRows(false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{3, 4, 2}));
    f.table.Hide(1, false);
    f.table.SetText(2, 1, "0");
    // Row 2 now holds "0" and moves to the front, and row 1, shown again, takes its sorted place
    // rather than the end.
    f.grid.RefreshRows(false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{2, 1, 3, 4}));
    f.grid.Data().Unsort();
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(f.grid.Data().IsSorted());
}

TEST(GridSort, TheLastRowStaysLastWithTheSwitchOff) {
    SortFixture f({{"3", ""}, {"1", ""}, {"2", ""}, {"0", ""}});
    f.grid.Sorting().SetSortable(false);
    f.grid.Data().SortRange(1, true, false);
    // Rows 1 to 3 hold 3, 1, 2 and sort to 2, 3, 1; row 4 stays at the end although its "0" is the
    // smallest.
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{2, 3, 1, 4}));
    f.grid.Data().SortRange(1, false, false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{1, 3, 2, 4}));
    // With the table's last row hidden every shown row takes part.
    f.table.Hide(4);
    f.grid.RefreshRows(false);
    // It is the table's last row that is held, not the last one shown: holding row 3 would give 1,
    // 2, 3 here.
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{1, 3, 2}));
    f.grid.Data().SortRange(1, true, true);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{2, 3, 1}));
    f.grid.Sorting().SetSortable(true);
    EXPECT_TRUE(f.grid.Data().SortAllRows());
}

TEST(GridSort, CheckBoxesAndChoicesSortByWhatTheyShow) {
    GridFixture f(3, 1);
    TColumnInfo info;
    f.grid.GetColumnInfo(1, info);
    info.Type = TCellType::ChoiceList;
    info.HasOwnChoices = 1;
    for (const char* item : {"Zeta", "Alpha", "Mu"}) info.Choices.Add(item);
    f.grid.SetColumnInfo(1, info, true);
    // The cell value is the number of the choice, counted from 1. The rows show Zeta, Alpha and
    // Mu, so the sort gives 2, 3, 1, where sorting by value would leave 1, 2, 3.
    for (int t = 1; t <= 3; ++t) f.table.Cell(t, 1).Value = t;
    f.grid.Data().SortRange(1, true, false);
    EXPECT_EQ(ShownRows(f.grid), (std::vector<int>{2, 3, 1}));
}

TEST(GridWidths, RescaleFollowsTheCharacterWidth) {
    GridFixture f(1, 0);
    for (int width : {15, 25, 80, 11}) {
        TColumnInfo info;
        info.Width = width;
        f.grid.Columns().AddColumn(info);
    }
    TBrowserData& data = f.grid.Data();
    data.RescaleColumnWidths(7, 14, false);  // first call for the screen only stores
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 15);
    // The widths grow by the new character width over the stored one, 14 / 7, so 15 becomes 30.
    data.RescaleColumnWidths(14, 14, false);
    std::vector<int> widths;
    for (int d = 1; d <= 4; ++d) widths.push_back(f.grid.Columns().GetColumnWidth(d, false));
    EXPECT_EQ(widths, (std::vector<int>{30, 50, 160, 22}));
    // Half again: 7.5 -> 8 and 5.5 -> 6, half away from zero.
    data.RescaleColumnWidths(3, 14, true);  // the printer's first call only stores
    // The screen and the printer each keep their own stored width. The factor is 7 / 14, from the
    // screen's last call, not 7 / 3, so 30 returns to 15. The changed second argument does not
    // touch the widths.
    data.RescaleColumnWidths(7, 28, false);
    widths.clear();
    for (int d = 1; d <= 4; ++d) widths.push_back(f.grid.Columns().GetColumnWidth(d, false));
    EXPECT_EQ(widths, (std::vector<int>{15, 25, 80, 11}));
    // The same width again changes nothing; going to 14 and back to 7 restores the widths before
    // the last step shrinks them.
    data.RescaleColumnWidths(7, 28, false);
    data.RescaleColumnWidths(14, 28, false);
    data.RescaleColumnWidths(7, 28, false);
    data.RescaleColumnWidths(2, 28, false);  // 15 x 2/7 = 4.29, 11 x 2/7 = 3.14, 25 x 2/7 = 7.14
    widths.clear();
    for (int d = 1; d <= 4; ++d) widths.push_back(f.grid.Columns().GetColumnWidth(d, false));
    // The third width is 80 x 2/7 = 22.86, rounded to 23.
    EXPECT_EQ(widths, (std::vector<int>{4, 7, 23, 3}));
}

// Halving 25 and 13 tells the rounding rules apart: rounding halves to even would give 12 and 6.
TEST(GridWidths, HalvesRoundAwayFromZero) {
    GridFixture f(1, 0);
    for (int width : {15, 25, 13}) {
        TColumnInfo info;
        info.Width = width;
        f.grid.Columns().AddColumn(info);
    }
    f.grid.Data().RescaleColumnWidths(2, 10, false);
    f.grid.Data().RescaleColumnWidths(1, 10, false);
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 8);   // 7.5
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(2, false), 13);  // 12.5
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(3, false), 7);   // 6.5
}

// The count is the number of the lowest header line that some column uses, so a second line
// without a title makes 2 and a third line without a second makes 3. The blank first column shows
// that later columns count too.
TEST(GridColumnsData, HeaderLineCount) {
    struct Case {
        std::string title, second, third;
        int lines;
    } cases[] = {{"", "", "", 0}, {"A", "", "", 1}, {"", "m", "", 2}, {"A", "", "note", 3}};
    for (const auto& c : cases) {
        GridFixture f(1, 0);
        TColumnInfo blank, info;
        info.Title = c.title;
        info.SecondLine = c.second;
        info.ThirdLine = c.third;
        f.grid.Columns().AddColumn(blank);
        f.grid.Columns().AddColumn(info);
        EXPECT_EQ(f.grid.Data().HeaderLineCount(), c.lines);
    }
}

TEST(GridColumnsData, RemoveAndHideByFlags) {
    GridFixture f(1, 4);
    // Columns 1 and 3 are hidden, so 2 and 4 remain and grid column 1 is table column 2.
    f.grid.Columns().SetColumnsHidden({1, 0, 1, 0, 1}, true);  // the fifth flag has no definition
    EXPECT_EQ(f.grid.GetColCount(), 2);
    EXPECT_EQ(f.grid.GridColumnToTable(1), 2);
    // A range that runs backwards, or past the four definitions, removes nothing; it is not cut to
    // fit.
    f.grid.Columns().RemoveColumns(2, 1);
    f.grid.Columns().RemoveColumns(3, 5);
    EXPECT_EQ(f.grid.GetColumnInfoCount(), 4);
    f.grid.Columns().RemoveColumns(1, 2);
    EXPECT_EQ(f.grid.GetColumnInfoCount(), 2);
    // Of the two definitions left, the former column 3 is still hidden, so one column is shown.
    EXPECT_EQ(f.grid.GetColCount(), 1);
    f.grid.Columns().RemoveAllColumns();
    EXPECT_EQ(f.grid.GetColCount(), 0);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST(GridSort, RemovedColumnsTakeTheirSortWithThem) {
    test::GridFixture f(3, 3);
    f.grid.Data().SortRange(3, true, false);
    f.grid.Data().SortRange(2, true, false);
    // The sort is by column 2 and then 3; with column 1 gone these are columns 1 and 2.
    f.grid.Columns().RemoveColumns(1, 1);  // the sort follows its definitions
    EXPECT_EQ(f.grid.Data().SortColumn(), 1);
    EXPECT_EQ(f.grid.Data().SecondSortColumn(), 2);
    f.grid.Columns().RemoveColumns(2, 2);
    EXPECT_EQ(f.grid.Data().SortColumn(), 1);
    EXPECT_EQ(f.grid.Data().SecondSortColumn(), 0);
    // Removing the main sort column ends the sort.
    f.grid.Columns().RemoveColumns(1, 1);
    EXPECT_FALSE(f.grid.Data().IsSorted());
}

TEST(GridSelection, AShrunkGridKeepsNoSelectionOrCurrentCellOutsideIt) {
    test::GridFixture f(4, 2);
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Rows(3, 4)));
    f.grid.Selection().MoveCurrentCell(4, 2);
    f.table.Hide(1);
    f.grid.RefreshRows(false);
    TGridRange range;
    // Three rows are left, so the selection of rows 3 to 4 reaches outside. It is dropped whole,
    // not cut down to row 3, and the current cell in row 4 is reset to 0.
    EXPECT_FALSE(f.grid.Selection().GetSelection(range));
    EXPECT_EQ(f.grid.Selection().CurrentRow(), 0);
    ASSERT_TRUE(f.grid.Selection().SelectGridColumn(1));
    f.grid.RefreshRows(true);  // the same shape: the selection stays
    EXPECT_TRUE(f.grid.Selection().IsOneColumnSelected());
}

}  // namespace
}  // namespace bw
