#pragma once
// Helpers over the table windows. A table window is made only when its sheet is
// first shown, so callers often hold none: every helper takes the window last and
// does nothing (0, false or an empty text) without one. Rows and columns count from 1.
#include <string>
#include <vector>

#include "core/settings/FontSpec.h"

namespace bw {

// A cell range: first and last row and column, 1-based.
struct TCellRange {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// One column of a table window: its heading texts, alignment code (0 left,
// 1 centred, 2 right), flag, extra value (the cell type) and width in pixels.
struct TColumnDescription {
    std::string title, title2, title3;
    std::vector<std::string> choices;
    int alignment = 0;
    int flag = 0;
    int extra = 0;
    int width = 0;
};

// What the table windows offer these helpers; the tables implement it.
class TBrowserWnd {
public:
    virtual ~TBrowserWnd() = default;
    virtual void SelectRange(const TCellRange& range) = 0;
    virtual bool GetSelection(TCellRange& range) const = 0;
    virtual std::string GetCellText(int dataRow, int dataColumn) const = 0;
    virtual std::string GetValueText(int row, int column) const = 0;
    virtual int DataRowOf(int shownRow) const = 0;
    virtual int DataColOf(int shownColumn) const = 0;
    virtual int AppendColumn(const TColumnDescription& column) = 0;
    virtual void SetColumnTitles(int column, const std::string& title, const std::string& title2) = 0;
    virtual void SetColumnFlag(int column, int flag) = 0;
    // Ignored unless the column exists and the width is at least 10.
    virtual void SetColumnWidth(int column, int width) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual TFontSpec GetStandardFont() const = 0;
    // Ignored unless 1 <= first <= last <= ColumnCount(); redraws.
    virtual void RemoveColumns(int first, int last) = 0;
    virtual int ColumnCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetColCount() const = 0;
    // The redraw of the object that draws the cells; 0 when there is none.
    virtual int Redraw() = 0;
    // Copies the left-hand column (fromLeft) or the top row of the selection over it.
    virtual void FillSelection(bool fromLeft) = 0;
    // Re-reads the rows from the table model and redraws.
    virtual int Refresh() = 0;
};

// The heading of a sheet.
class TSheetHeading {
public:
    virtual ~TSheetHeading() = default;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& text) = 0;  // stores and repaints
};

void BrowserSelectCell(int row, int column, TBrowserWnd* window);
void BrowserSelectRow(int row, TBrowserWnd* window);
void BrowserSelectColumn(int column, TBrowserWnd* window);
void BrowserSelectRange(int firstColumn, int lastColumn, int firstRow, int lastRow, TBrowserWnd* window);
// The selection as a rectangle: left first column, top first row, right last
// column, bottom last row; an empty rectangle and false when nothing is selected.
bool BrowserGetSelectionRect(TCellRange& rect, TBrowserWnd* window);
bool BrowserGetSelection(int& firstColumn, int& lastColumn, int& firstRow, int& lastRow, TBrowserWnd* window);
// The text shown at a displayed row and column.
void BrowserGetCellText(std::string& text, int row, int column, TBrowserWnd* window);
void BrowserGetValue(std::string& text, int row, int column, TBrowserWnd* window);
// alignment 1 centred, -1 right, else left. A negative width asks for a column at
// least as wide as the wider title and at least |width|; no column is narrower than 10.
void AddSheetColumn(const std::string& title, const std::string& title2, int alignment, int width, int flag,
                    TBrowserWnd* window, int extra = 0);
void SetSheetColumnTitles(const std::string& title, const std::string& title2, int column, TBrowserWnd* window);
void BrowserSetColumnFlag(int column, TBrowserWnd* window);
void BrowserClearColumnFlag(int column, TBrowserWnd* window);
void BrowserSetColumnWidth(int column, int width, TBrowserWnd* window);
void BrowserFitColumnToText(int column, const std::string& text, TBrowserWnd* window);
int BrowserTextWidth(const std::string& text, TBrowserWnd* window);
void BrowserGetFont(TFontSpec& font, TBrowserWnd* window);
void BrowserRemoveColumn(int column, TBrowserWnd* window);
void BrowserRemoveColumns(int first, int last, TBrowserWnd* window);
void BrowserClearColumns(TBrowserWnd* window);
int BrowserColumnCount(TBrowserWnd* window);
int BrowserRowCount(TBrowserWnd* window);
int BrowserColCount(TBrowserWnd* window);
int BrowserRedraw(TBrowserWnd* window);
void BrowserFillRight(TBrowserWnd* window);
void BrowserFillDown(TBrowserWnd* window);
int RefreshSheetRows(int count, TBrowserWnd* window);
void SetSheetCaption(const std::string& text, TSheetHeading* sheet);

// Deletes the window and forgets it.
template <class Window>
void DeleteWindowIfAny(Window** window) {
    if (!window || !*window) return;
    delete *window;
    *window = nullptr;
}

}  // namespace bw
