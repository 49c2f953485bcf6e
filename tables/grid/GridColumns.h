#pragma once
// A grid's columns: the definitions (1-based definition numbers) as the grid shows them,
// hiding and showing, widths fitted to texts, the zoom and the text widths in the grid font.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/grid/BrowserData.h"
#include "tables/grid/GridCells.h"
#include "tables/grid/GridRepaints.h"
#include "tables/grid/GridServices.h"

namespace bw {

// (column, width) pairs: definitions or grid columns as each operation says.
using TColumnWidths = std::vector<std::pair<int, int>>;

class TGridColumns {
public:
    static constexpr int kMinColumnWidth = 10;
    static constexpr int kDefaultZoom = 100;

    TGridColumns(TBrowserData& data, const TGridLinks& links, const TGridCells& cells, const TGridRepaints& repaints)
        : data_(data), links_(links), cells_(cells), repaints_(repaints) {}

    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // Pixel width in the grid font, or its bold face; without a measurer, length x 1000 /
    // (1000 / zoom).
    int TextWidth(const std::string& text, bool bold = false) const;

    // A negative width asks for at least the title's and second line's widths.
    int AddColumn(const TColumnInfo& info);
    void RemoveColumns(int first, int last);
    void RemoveAllColumns();
    void SetColumnHidden(int definition, bool hide);
    // One flag per definition, from definition 1.
    void SetColumnsHidden(const std::vector<uint8_t>& marked, bool hide);
    void ShowAllColumns(bool hide);
    bool IsColumnHidden(int definition) const;
    int GetColumnWidth(int definition, bool skipHidden) const;
    void SetColumnWidth(int definition, int width);
    void SetColumnWidthShown(int definition, int width);
    void FitColumnToText(int definition, const std::string& text);
    // (definition, width) pairs; one repaint when any was set.
    void SetColumnWidths(const TColumnWidths& widths);
    void SetGridColumnWidth(int gridColumn, int width);
    // (grid column, width) pairs; the header is refitted once.
    void ApplyColumnWidths(const TColumnWidths& widths);
    // The width a grid column gets when the user asks for a width of -1.
    void StoreGridColumnWidth(int gridColumn, int width);
    void SetColumnTexts(int definition, const std::string& title, const std::string& second,
                        const std::string& third);
    // Tables of more rows than this widen their columns of automatic width to the texts of
    // kMeasuredEndRows rows at each end, an even sample of about kSampledRows rows between
    // them and the rows the table names for each column (TSheetTable::AddWidestRows).
    static constexpr int kWholeScanRows = 100000;
    static constexpr int kMeasuredEndRows = 2000;
    static constexpr int kSampledRows = 20000;

    // The widest text of the column's cells (and of its header lines when asked).
    int AutoColumnWidth(int gridColumn, bool withHeaders) const;
    // The same for each of the grid columns, in one pass over the rows; over the rows
    // described at kWholeScanRows only when `bounded` and the table is that long.
    std::vector<int> AutoColumnWidths(const std::vector<int>& gridColumns, bool withHeaders,
                                      bool bounded = false) const;
    // Every shown column of an automatic width as wide as its widest text, never narrower
    // than it is; the rows measured bounded as above.
    void WidenColumnsToTexts();
    void RefitHeaderRow() const { repaints_.RedrawGridRow(0); }

    // The cells' texts may have changed, so the next paint widens the columns of automatic
    // width to them.
    void MarkTextsChanged() { textsChanged_ = true; }
    // The row refresh and width rescale a paint needs, run before painting, never inside it.
    void SyncBeforePaint();

private:
    TBrowserData& data_;
    const TGridLinks& links_;
    const TGridCells& cells_;
    const TGridRepaints& repaints_;
    int zoom_ = kDefaultZoom;
    bool textsChanged_ = true;
};

}  // namespace bw
