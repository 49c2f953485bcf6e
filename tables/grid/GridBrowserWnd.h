#pragma once
// The dialog kit's view of a table window, over a grid core, so that its helpers act on
// real grids.
#include "controls/BrowserHelpers.h"
#include "core/settings/FontSpec.h"

namespace bw {

class TGridCore;

class TGridBrowserWnd : public TBrowserWnd {
public:
    explicit TGridBrowserWnd(TGridCore& grid) : grid_(grid) {}

    // The grid's font lives with the widget, which keeps it here.
    void SetStandardFont(const TFontSpec& font) { font_ = font; }

    void SelectRange(const TCellRange& range) override;
    bool GetSelection(TCellRange& range) const override;
    std::string GetCellText(int dataRow, int dataColumn) const override;
    std::string GetValueText(int row, int column) const override;
    int DataRowOf(int shownRow) const override;
    int DataColOf(int shownColumn) const override;
    int AppendColumn(const TColumnDescription& column) override;
    void SetColumnTitles(int column, const std::string& title, const std::string& title2) override;
    void SetColumnFlag(int column, int flag) override;
    void SetColumnWidth(int column, int width) override;
    int TextWidth(const std::string& text) const override;
    TFontSpec GetStandardFont() const override { return font_; }
    void RemoveColumns(int first, int last) override;
    int ColumnCount() const override;
    int GetRowCount() const override;
    int GetColCount() const override;
    int Redraw() override;
    void FillSelection(bool fromLeft) override;
    int Refresh() override;

private:
    TGridCore& grid_;
    TFontSpec font_;
};

}  // namespace bw
