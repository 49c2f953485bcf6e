/*
 * Runs the helper functions for table windows against a fake window and reads the fake's fields to
 * see what reached it. The helpers take the window as their last argument, and the first test
 * passes null to show that they then do nothing or give an empty answer. The other tests follow
 * columns from adding to clearing, and selections from setting to reading back. Rows and columns
 * count from 1 throughout, while the fake keeps its columns in a vector indexed from 0.
 */
#include "controls/BrowserHelpers.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A table window of 5 rows and 4 columns whose shown rows are sorted in reverse.
class FakeBrowser : public TBrowserWnd {
public:
    void SelectRange(const TCellRange& range) override {
        selection = range;
        hasSelection = true;
    }
    // With nothing selected the caller's range is left as it was, and only the result tells.
    bool GetSelection(TCellRange& range) const override {
        if (hasSelection) range = selection;
        return hasSelection;
    }
    std::string GetCellText(int r, int c) const override { return std::to_string(r) + ":" + std::to_string(c); }
    std::string GetValueText(int r, int c) const override { return "v" + std::to_string(r * 10 + c); }
    // Shown row 1 is data row 5 and shown row 5 is data row 1, so a helper that forgot to convert
    // would read a different cell, except in the middle row 3.
    int DataRowOf(int shown) const override { return 6 - shown; }
    int DataColOf(int shown) const override { return shown; }
    // The size after the append is also the number of the new column, counted from 1.
    int AppendColumn(const TColumnDescription& c) override {
        columns.push_back(c);
        return static_cast<int>(columns.size());
    }
    void SetColumnTitles(int column, const std::string& t, const std::string& t2) override {
        columns[column - 1].title = t;
        columns[column - 1].title2 = t2;
    }
    void SetColumnFlag(int column, int flag) override { columns[column - 1].flag = flag; }
    void SetColumnWidth(int column, int width) override { columns[column - 1].width = width; }
    // A fixed 7 per character makes the fitted widths in the tests easy to work out.
    int TextWidth(const std::string& text) const override { return 7 * static_cast<int>(text.size()); }
    TFontSpec GetStandardFont() const override {
        TFontSpec f;
        f.pointSize = 9;
        return f;
    }
    // Both ends are included: removing 2 to 2 erases index 1 alone. The range is not checked here,
    // so the helper has to stop one that goes past the last column.
    void RemoveColumns(int first, int last) override { columns.erase(columns.begin() + first - 1, columns.begin() + last); }
    int ColumnCount() const override { return static_cast<int>(columns.size()); }
    int GetRowCount() const override { return 5; }
    int GetColCount() const override { return 4; }
    // Returns the running count, so a call that arrives gives at least 1, unlike the 0 of a helper
    // without a window.
    int Redraw() override { return ++redraws; }
    void FillSelection(bool fromLeft) override { fills.push_back(fromLeft); }
    int Refresh() override { return ++refreshes; }

    TCellRange selection;
    bool hasSelection = false;
    std::vector<TColumnDescription> columns;
    std::vector<bool> fills;
    int redraws = 0, refreshes = 0;
};

class Heading : public TSheetHeading {
public:
    std::string Caption() const override { return text; }
    // Counts each call, even with the same text, so that a caption set needlessly shows up.
    void SetCaption(const std::string& t) override {
        text = t;
        ++repaints;
    }
    std::string text;
    int repaints = 0;
};

TEST(BrowserHelpers, EveryHelperWithoutAWindowDoesNothing) {
    TCellRange rect{1, 2, 3, 4};
    EXPECT_FALSE(BrowserGetSelectionRect(rect, nullptr));
    EXPECT_EQ(rect.right, 0);
    // This form leaves its four outputs alone, whereas the rectangle form above clears its range.
    int a = 7, b = 7, c = 7, d = 7;
    EXPECT_FALSE(BrowserGetSelection(a, b, c, d, nullptr));
    EXPECT_EQ(a, 7);
    std::string text = "old";
    BrowserGetCellText(text, 1, 1, nullptr);
    EXPECT_EQ(text, "");
    text = "old";
    BrowserGetValue(text, 1, 1, nullptr);
    EXPECT_EQ(text, "");
    EXPECT_EQ(BrowserTextWidth("abc", nullptr), 0);
    EXPECT_EQ(BrowserColumnCount(nullptr), 0);
    EXPECT_EQ(BrowserRowCount(nullptr), 0);
    EXPECT_EQ(BrowserColCount(nullptr), 0);
    EXPECT_EQ(BrowserRedraw(nullptr), 0);
    EXPECT_EQ(RefreshSheetRows(3, nullptr), 0);
    BrowserSelectCell(1, 1, nullptr);
    BrowserSelectRow(1, nullptr);
    BrowserSelectColumn(1, nullptr);
    BrowserSelectRange(1, 2, 1, 2, nullptr);
    AddSheetColumn("a", "b", 1, 20, 0, nullptr);
    BrowserRemoveColumns(1, 1, nullptr);
    BrowserClearColumns(nullptr);
    BrowserFillRight(nullptr);
    SetSheetCaption("x", nullptr);
    TFontSpec font;
    font.pointSize = 3;
    BrowserGetFont(font, nullptr);
    EXPECT_EQ(font.pointSize, 3);
    // The helper takes the address of the pointer, so here it gets a valid address that holds
    // null.
    FakeBrowser* none = nullptr;
    DeleteWindowIfAny(&none);
}

TEST(BrowserHelpers, ColumnsGetTheirWidthAlignmentAndFlag) {
    FakeBrowser w;
    // A negative width asks for a fit to the longer title: 11 characters of 7 give 77, and -30
    // below does the same with 12 characters for 84. The alignment is translated on the way, -1 to
    // 2, 1 to 1 and 2 to 0, and a flag of 1 is stored as -1.
    AddSheetColumn("Member name", "Label", -1, -1, 1, &w);  // titles of 11 and 6 characters
    AddSheetColumn("x", "", 1, 5, 0, &w);
    AddSheetColumn("Long heading", "", 2, -30, 0, &w);
    ASSERT_EQ(w.columns.size(), 3u);
    EXPECT_EQ(w.columns[0].width, 77);  // as wide as the longer title
    EXPECT_EQ(w.columns[0].alignment, 2);
    EXPECT_EQ(w.columns[0].flag, -1);
    EXPECT_EQ(w.columns[1].width, 10);  // never narrower than 10
    EXPECT_EQ(w.columns[1].alignment, 1);
    EXPECT_EQ(w.columns[2].width, 84);
    EXPECT_EQ(w.columns[2].alignment, 0);
    BrowserClearColumnFlag(1, &w);
    EXPECT_EQ(w.columns[0].flag, 0);
    BrowserSetColumnFlag(2, &w);
    EXPECT_EQ(w.columns[1].flag, -1);
    // Adding a column raises a width of 5 to 10, but setting 9 later is dropped and the old width
    // stays.
    BrowserSetColumnWidth(2, 9, &w);  // too narrow: ignored
    BrowserSetColumnWidth(9, 50, &w);  // no such column
    EXPECT_EQ(w.columns[1].width, 10);
    BrowserFitColumnToText(2, "123456", &w);
    EXPECT_EQ(w.columns[1].width, 42);
    BrowserRemoveColumns(2, 4, &w);  // beyond the count: nothing
    EXPECT_EQ(BrowserColumnCount(&w), 3);
    // The third column moves up into the second place.
    BrowserRemoveColumn(2, &w);
    EXPECT_EQ(w.columns[1].title, "Long heading");
    BrowserClearColumns(&w);
    EXPECT_EQ(BrowserColumnCount(&w), 0);
}

TEST(BrowserHelpers, SelectionsAndCells) {
    FakeBrowser w;
    TCellRange rect;
    EXPECT_FALSE(BrowserGetSelectionRect(rect, &w));
    // Selecting a row takes in all the columns, here 1 to the fake's column count of 4.
    BrowserSelectRow(2, &w);
    EXPECT_TRUE(BrowserGetSelectionRect(rect, &w));
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.right, 4);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.bottom, 2);
    BrowserSelectRange(2, 3, 4, 5, &w);
    int c1 = 0, c2 = 0, r1 = 0, r2 = 0;
    // The order is first and last column, then first and last row, the same as BrowserSelectRange
    // takes them.
    EXPECT_TRUE(BrowserGetSelection(c1, c2, r1, r2, &w));
    EXPECT_EQ((std::vector<int>{c1, c2, r1, r2}), (std::vector<int>{2, 3, 4, 5}));
    std::string text;
    BrowserGetCellText(text, 1, 2, &w);  // shown row 1 is data row 5
    EXPECT_EQ(text, "5:2");
    BrowserFillRight(&w);
    BrowserFillDown(&w);
    EXPECT_EQ(w.fills, (std::vector<bool>{true, false}));
    Heading heading;
    SetSheetCaption("Joints", &heading);
    // The same caption again must not reach the heading, so the repaint count stays at 1.
    SetSheetCaption("Joints", &heading);
    EXPECT_EQ(heading.repaints, 1);
    // Made with new because the helper deletes the window and then sets the caller's pointer to
    // null.
    auto* owned = new FakeBrowser;
    DeleteWindowIfAny(&owned);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
}  // namespace bw
