#include "tables/grid/GridColumns.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

TEST(GridColumns, AddColumnWidthRule) {
    struct Case {
        int width;
        std::string title, second;
        int expected;
    } cases[] = {
        {-30, "abcde", "", 50},    // the 50-px title wins
        {-60, "abcde", "", 60},    // the asked width wins
        {-20, "ab", "abcdefg", 70}, // the second line is measured too
        {5, "abcdefghij", "", 10}, // positive widths are not measured, only raised to 10
        {120, "", "", 120},
    };
    for (const auto& c : cases) {
        GridFixture f(1, 0);
        TColumnInfo info;
        info.Width = c.width;
        info.Title = c.title;
        info.SecondLine = c.second;
        EXPECT_EQ(f.grid.Columns().AddColumn(info), 1);
        EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), c.expected) << c.width << " " << c.title;
    }
}

TEST(GridColumns, ColumnsOfAutomaticWidthWidenToTheirTextsAfterTheRowsAreRead) {
    GridFixture f(3, 0);
    TColumnInfo automatic, fixed;
    automatic.Width = -20;
    automatic.Title = "A";
    fixed.Width = 20;
    f.grid.Columns().AddColumn(automatic);
    f.grid.Columns().AddColumn(fixed);
    f.table = test::FakeSheetTable(3, 2);
    f.table.SetText(2, 1, "abcdefgh");
    f.table.SetText(2, 2, "abcdefgh");
    f.table.SetText(3, 1, "abcdef");
    f.table.Cell(3, 1).State.Bold = 1;  // 72 px bold
    f.grid.RefreshRows(false);
    f.grid.Columns().SyncBeforePaint();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 80) << "the widest text";
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(2, false), 20) << "a fixed width stays";

    f.table.SetText(3, 1, "abcdefghij");  // 120 px in bold
    f.grid.Columns().SyncBeforePaint();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 80) << "a paint alone measures nothing";
    f.grid.RefreshRows(false);
    f.grid.Columns().SyncBeforePaint();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 120) << "bold texts are measured bold";

    f.table.SetText(3, 1, "a");
    f.grid.RefreshRows(false);
    f.grid.Columns().SyncBeforePaint();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 120) << "never narrower";

    // New units write the values anew with the unit lines.
    f.table.SetText(2, 1, "abcdefghijklmn");
    f.grid.Columns().SetColumnTexts(1, "A", "mm", "");
    f.grid.Columns().SyncBeforePaint();
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(1, false), 140);
}

TEST(GridColumns, EveryAutomaticColumnIsMeasuredInOnePassWithEachRowsOwnFace) {
    GridFixture f(4, 0);
    for (int c = 0; c < 3; ++c) {
        TColumnInfo automatic;
        automatic.Width = -10;
        automatic.Title = "A";
        f.grid.Columns().AddColumn(automatic);
    }
    f.table = test::FakeSheetTable(4, 3);
    for (int r = 2; r <= 4; ++r) f.table.SetText(r, 1, "-");
    f.table.Cell(4, 1).State.Bold = 1;  // the run's last "-" in bold: 12 px
    f.table.rowStates[0].State.Bold = 1;
    f.table.SetText(1, 2, "abcdefg");   // 84 px in the bold row
    f.table.SetText(3, 2, "abcdefgh");  // 80 px
    f.table.SetText(1, 3, "ab");        // 24 px in the bold row
    f.table.SetText(2, 3, "a");
    f.grid.RefreshRows(false);
    f.grid.Columns().SyncBeforePaint();
    struct Case {
        int column, width;
        const char* why;
    } cases[] = {
        {1, 12, "a repeated text measured again in its bold face"},
        {2, 84, "a bold row's text measured bold"},
        {3, 24, "each column of the pass takes the row's face"},
    };
    for (const Case& c : cases) EXPECT_EQ(f.grid.Columns().GetColumnWidth(c.column, false), c.width) << c.why;
    EXPECT_EQ(f.grid.Columns().AutoColumnWidths({3, 2, 9}, true), (std::vector<int>{24, 84, 10}))
        << "in the order asked; no such column: the least width";
}

// A long table of empty cells but a few, some rows hidden, some rows named as the widest.
class SparseTable : public TSheetTable {
public:
    explicit SparseTable(int rows) : rows_(rows) {}
    int GetRowCount() override { return rows_; }
    void GetCellStyle(int row, int column, TCellData& cell) override {
        if (const auto text = texts.find({row, column}); text != texts.end()) cell.Text = text->second;
    }
    int GetRowState(int row, TRowInfo& info) override {
        info.Shown = hidden.count(row) ? 0 : 1;
        return 1;
    }
    void AddWidestRows(int column, std::vector<int>& rows) override {
        if (const auto found = named.find(column); found != named.end())
            rows.insert(rows.end(), found->second.begin(), found->second.end());
    }

    std::map<std::pair<int, int>, std::string> texts;
    std::set<int> hidden;
    std::map<int, std::vector<int>> named;

private:
    int rows_;
};

// Past kWholeScanRows rows the widening after a read measures both ends, a sample between
// them and the rows the table names; the user's own fitting still measures every row.
TEST(GridColumns, ALongTableWidensToItsEndsASampleAndTheRowsItsTableNames) {
    const int rows = TGridColumns::kWholeScanRows + 5001;
    SparseTable table(rows);
    test::FixedMeasure measure;
    test::RecordingRepaint repaint;
    TGridCore grid;
    grid.SetTextMeasure(&measure);
    grid.SetRepaint(&repaint);
    grid.AttachTable(&table, false);
    TColumnInfo automatic;
    automatic.Width = -20;
    automatic.Title = "A";
    for (int c = 0; c < 6; ++c) grid.Columns().AddColumn(automatic);
    // With one row hidden the grid has rows - 1: the sample's stride is
    // (rows - 1 - 2 * ends) / kSampledRows = 5 from the first row after the top end, so
    // the row after a sampled row is left out.
    const int unsampled = TGridColumns::kMeasuredEndRows + 2;
    const int hidden = unsampled + 5;
    const std::string wide = "abcdefgh";  // 80 px
    table.texts = {{{TGridColumns::kMeasuredEndRows, 1}, wide},  // the top end
                   {{rows, 2}, wide},                             // the bottom end
                   {{unsampled + 4, 3}, wide},                    // sampled
                   {{unsampled, 4}, wide},                        // named
                   {{unsampled, 5}, wide},                        // neither
                   {{hidden, 6}, wide}};                          // named but hidden
    table.hidden = {hidden};
    table.named = {{4, {unsampled}}, {6, {hidden, rows + 7, 0}}};
    grid.RefreshRows(false);
    grid.Columns().SyncBeforePaint();
    const int widths[] = {80, 80, 80, 80, 20, 20};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(grid.Columns().GetColumnWidth(c, false), widths[c - 1]) << c;
    EXPECT_EQ(grid.Columns().AutoColumnWidths({5, 6}, false), (std::vector<int>{80, 10}))
        << "fitting on request measures every shown row";
}

TEST(GridColumns, PassesOverTheRowsAskTheRowStatesInsideOneScan) {
    GridFixture f(50, 2);
    f.grid.Sorting().SetSortable(true);
    f.table.rowStatesOutsideScans = 0;
    f.table.scans = 0;
    f.grid.RefreshRows(false);
    f.grid.Columns().SyncBeforePaint();
    f.grid.Sorting().CycleSortAt(1);
    f.grid.Columns().StoreGridColumnWidth(2, -1);
    EXPECT_EQ(f.table.rowStatesOutsideScans, 0);
    EXPECT_GE(f.table.scans, 4);
    EXPECT_EQ(f.table.scanDepth, 0) << "every scan ended";
}

TEST(GridColumns, WidthsBelowTenAreIgnoredAndHiddenColumnsLeaveTheGrid) {
    GridFixture f(2, 3);
    f.grid.Columns().SetColumnWidth(2, 9);
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(2, false), 80);
    f.grid.Columns().SetColumnHidden(2, true);
    EXPECT_EQ(f.grid.GetColCount(), 2);
    EXPECT_EQ(f.grid.GridColumnToTable(2), 3);
    EXPECT_EQ(f.grid.TableColumnToGrid(2), 0);
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(2, true), 0);
    // A hidden column's width is kept in its definition; a shown one goes through its grid column.
    f.grid.Columns().SetColumnWidthShown(2, 33);
    f.grid.Columns().FitColumnToText(3, "abcd");
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(2, false), 33);
    EXPECT_EQ(f.grid.Columns().GetColumnWidth(3, false), 40);
    f.grid.Columns().ShowAllColumns(false);
    EXPECT_EQ(f.grid.GetColCount(), 3);
}

// A new width moves every column right of it, so they are all drawn again; the cells left
// of it stay as they are (the header row is fitted to the new widths).
TEST(GridColumns, ANewWidthRedrawsItsColumnAndEveryColumnRightOfIt) {
    GridFixture f(3, 4);
    const auto coversColumns = [&f](int left, int right) {
        if (f.repaint.all > 0) return true;
        for (const auto& r : f.repaint.cells)
            if (r.Top == 0 && r.Bottom == 3 && r.Left <= left && r.Right >= right) return true;
        return false;
    };
    const auto cellsLeftOf = [&f](int column) {
        for (const auto& r : f.repaint.cells)
            if (r.Bottom > 0 && r.Left < column) return true;
        return f.repaint.all > 0;
    };
    f.repaint = {};
    f.grid.Columns().SetGridColumnWidth(2, 150);
    EXPECT_TRUE(coversColumns(2, 4));
    EXPECT_FALSE(cellsLeftOf(2));
    f.repaint = {};
    f.grid.Columns().ApplyColumnWidths({{4, 60}, {3, 90}});
    EXPECT_TRUE(coversColumns(3, 4));
    EXPECT_FALSE(cellsLeftOf(3));
}

TEST(GridColumns, ACopyOfItselfCausesNoRedraw) {
    GridFixture f(2, 2);
    TColumnInfo info;
    ASSERT_TRUE(f.grid.GetColumnInfo(1, info));
    f.repaint = {};
    info.Choices.Add("ignored by the comparison");
    EXPECT_TRUE(f.grid.SetColumnInfo(1, info, true));
    EXPECT_EQ(f.repaint.Count(), 0);
    info.Title = "c1";  // case counts
    EXPECT_TRUE(f.grid.SetColumnInfo(1, info, true));
    EXPECT_GT(f.repaint.Count(), 0);
    EXPECT_FALSE(f.grid.SetColumnInfo(3, info, true));
}

}  // namespace
}  // namespace bw
