/*
 * Free functions that pass sheet requests on to a TBrowserWnd after testing the pointer, so a
 * caller need not know whether the table window exists yet. Most only reorder arguments or build a
 * TCellRange; the column functions also translate codes and check ranges before the window sees
 * them. No state is kept here: selection, columns and widths live in the window.
 */
#include "controls/BrowserHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace bw {

namespace {

constexpr int kMinColumnWidth = 10;

// The value AddSheetColumn stores for a flag.
int StoredFlag(int flag) { return -flag; }

}  // namespace

void BrowserSelectCell(int row, int column, TBrowserWnd* window) {
    if (window) window->SelectRange({row, column, row, column});
}

void BrowserSelectRow(int row, TBrowserWnd* window) {
    if (window) window->SelectRange({row, 1, row, window->GetColCount()});
}

void BrowserSelectColumn(int column, TBrowserWnd* window) {
    if (window) window->SelectRange({1, column, window->GetRowCount(), column});
}

// The parameters put columns before rows, while TCellRange is filled as top, left, bottom, right,
// so the order changes on the way through.
void BrowserSelectRange(int firstColumn, int lastColumn, int firstRow, int lastRow, TBrowserWnd* window) {
    if (window) window->SelectRange({firstRow, firstColumn, lastRow, lastColumn});
}

bool BrowserGetSelectionRect(TCellRange& rect, TBrowserWnd* window) {
    // Cleared first, so a failed call leaves an empty rectangle and no stale one.
    // BrowserGetSelection differs: on failure its four outputs keep what the caller had in them.
    rect = {};
    TCellRange range;
    if (!window || !window->GetSelection(range)) return false;
    rect = range;
    return true;
}

bool BrowserGetSelection(int& firstColumn, int& lastColumn, int& firstRow, int& lastRow, TBrowserWnd* window) {
    TCellRange range;
    if (!window || !window->GetSelection(range)) return false;
    firstColumn = range.left;
    lastColumn = range.right;
    firstRow = range.top;
    lastRow = range.bottom;
    return true;
}

void BrowserGetCellText(std::string& text, int row, int column, TBrowserWnd* window) {
    // GetCellText takes data positions, so the displayed row and column are mapped first.
    // BrowserGetValue passes its row and column on unmapped, because GetValueText does not ask for
    // data positions.
    text = window ? window->GetCellText(window->DataRowOf(row), window->DataColOf(column)) : std::string();
}

void BrowserGetValue(std::string& text, int row, int column, TBrowserWnd* window) {
    text = window ? window->GetValueText(row, column) : std::string();
}

void AddSheetColumn(const std::string& title, const std::string& title2, int alignment, int width, int flag,
                    TBrowserWnd* window, int extra) {
    if (!window) return;
    TColumnDescription column;
    column.title = title;
    column.title2 = title2;
    // The callers' alignment code is not the stored one: 1 stays 1 (centred), -1 becomes 2
    // (right), and other values become 0 (left).
    column.alignment = alignment == 1 ? 1 : alignment == -1 ? 2 : 0;
    // Flags are stored negated, 1 as -1 and 0 as 0. The two column flag functions below go through
    // StoredFlag as well, so a flag set later matches one given here.
    column.flag = StoredFlag(flag);
    column.extra = extra;
    // With width -40 and titles measuring 55 and 30 pixels the column becomes 55 wide; with titles
    // of 20 and 30 it becomes 40. A width of zero or more is taken without measuring the titles.
    if (width < 0)
        width = std::max({std::abs(width), window->TextWidth(title), window->TextWidth(title2)});
    // The minimum is applied last, so it also holds for a measured width: -5 with titles of 4 and
    // 0 pixels gives 10.
    column.width = std::max(width, kMinColumnWidth);
    window->AppendColumn(column);
}

void SetSheetColumnTitles(const std::string& title, const std::string& title2, int column, TBrowserWnd* window) {
    if (window) window->SetColumnTitles(column, title, title2);
}

void BrowserSetColumnFlag(int column, TBrowserWnd* window) {
    if (window) window->SetColumnFlag(column, StoredFlag(1));
}

void BrowserClearColumnFlag(int column, TBrowserWnd* window) {
    if (window) window->SetColumnFlag(column, StoredFlag(0));
}

void BrowserSetColumnWidth(int column, int width, TBrowserWnd* window) {
    // A width under 10 is ignored here and not raised to 10 as in AddSheetColumn. So
    // BrowserFitColumnToText with a text 7 pixels wide leaves the column as it was.
    if (window && column >= 1 && column <= window->ColumnCount() && width >= kMinColumnWidth)
        window->SetColumnWidth(column, width);
}

void BrowserFitColumnToText(int column, const std::string& text, TBrowserWnd* window) {
    if (window) BrowserSetColumnWidth(column, window->TextWidth(text), window);
}

int BrowserTextWidth(const std::string& text, TBrowserWnd* window) { return window ? window->TextWidth(text) : 0; }

void BrowserGetFont(TFontSpec& font, TBrowserWnd* window) {
    if (window) font = window->GetStandardFont();
}

void BrowserRemoveColumn(int column, TBrowserWnd* window) { BrowserRemoveColumns(column, column, window); }

void BrowserRemoveColumns(int first, int last, TBrowserWnd* window) {
    // A range that is partly outside is dropped whole: with 3 columns, a request for 2 to 4
    // removes nothing.
    if (window && first >= 1 && first <= last && last <= window->ColumnCount()) window->RemoveColumns(first, last);
}

void BrowserClearColumns(TBrowserWnd* window) {
    // The count is tested so that an empty table does not ask for the range 1 to 0.
    if (window && window->ColumnCount() > 0) window->RemoveColumns(1, window->ColumnCount());
}

int BrowserColumnCount(TBrowserWnd* window) { return window ? window->ColumnCount() : 0; }
int BrowserRowCount(TBrowserWnd* window) { return window ? window->GetRowCount() : 0; }
int BrowserColCount(TBrowserWnd* window) { return window ? window->GetColCount() : 0; }
int BrowserRedraw(TBrowserWnd* window) { return window ? window->Redraw() : 0; }

void BrowserFillRight(TBrowserWnd* window) {
    if (window) window->FillSelection(true);
}

void BrowserFillDown(TBrowserWnd* window) {
    if (window) window->FillSelection(false);
}

// The row count is ignored, since Refresh reads the rows from the table model itself.
int RefreshSheetRows(int, TBrowserWnd* window) { return window ? window->Refresh() : 0; }

void SetSheetCaption(const std::string& text, TSheetHeading* sheet) {
    // SetCaption repaints, so an unchanged text is not set again.
    if (sheet && sheet->Caption() != text) sheet->SetCaption(text);
}

}  // namespace bw
