#pragma once
// The shape of a grid: which table rows it shows and in which order (the row map), which
// column definitions it shows (the column map), the column definitions themselves, the
// sort state and the font metrics the column widths were last scaled to. No cell values.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/grid/CellData.h"

namespace bw {

// What the data asks of the grid it belongs to.
class IBrowserDataHost {
public:
    virtual ~IBrowserDataHost() = default;
    virtual int TableRowCount() const = 0;
    virtual bool TableRowHidden(int tableRow) const = 0;
    // The cell's text as the grid shows it, which is what rows sort by.
    virtual std::string ShownText(int tableRow, int definition) const = 0;
    virtual void InvalidateGrid() const = 0;
    virtual void RefitHeaderRow() = 0;
    // The row or column map was rebuilt (its counts may have changed).
    virtual void GridShapeChanged() = 0;
};

class TBrowserData {
public:
    explicit TBrowserData(IBrowserDataHost& host) : host_(host) {}

    int RowCount() const { return static_cast<int>(rowMap_.size()) - 1; }
    int ColumnCount() const { return static_cast<int>(columnMap_.size()) - 1; }

    // Re-reads which table rows are shown; re-sorts a sorted grid. True when the rows changed.
    bool RefreshRows(bool redraw);
    bool RefreshColumns(bool force);

    // Sorts by the grid column; the last grid row stays put while the sort-all-rows switch
    // is off and the table's last row is shown.
    void SortRange(int gridColumn, bool ascending, bool force);
    // Sorts grid rows top..bottom (stable); the same sort again does nothing unless forced.
    void Sort(int gridColumn, int top, int bottom, bool ascending, bool force);
    void Unsort();

    // Grid to table: outside 1..count maps to itself. Table to grid: 0 when not shown.
    int GridRowToTable(int gridRow) const;
    int GridColumnToTable(int gridColumn) const;
    int TableRowToGrid(int tableRow) const;
    int TableColumnToGrid(int definition) const;

    int ColumnInfoCount() const { return static_cast<int>(columns_.size()); }
    bool IsValidColumn(int definition) const { return definition >= 1 && definition <= ColumnInfoCount(); }
    bool GetColumnInfo(int definition, TColumnInfo& info) const;
    // Equal to the stored one (choices aside): only the choices are taken. Otherwise, with
    // refresh, the header is refitted and the columns refreshed.
    bool SetColumnInfo(int definition, const TColumnInfo& info, bool refresh);
    bool GetColumnChoices(int definition, TChoiceList& list) const;
    // Null for a bad definition.
    const TColumnInfo* ColumnAt(int definition) const;
    int AppendColumn(const TColumnInfo& info);
    // Removes definitions first..last (already checked by the caller); a sort by a removed
    // column ends, one by a later column follows its definition.
    void RemoveColumns(int first, int last);
    void SetColumnWidth(int definition, int width);
    int HeaderLineCount() const;
    int VisibleColumnCount() const;

    // Scales every width by width / the width last seen for the device; the first call
    // for a device only stores.
    void RescaleColumnWidths(int charWidth, int rowHeight, bool printer);

    // Sort state.
    int SortColumn() const { return sortColumn_; }
    int SecondSortColumn() const { return secondSortColumn_; }
    bool SortAscending() const { return sortAscending_; }
    bool IsSorted() const { return sortColumn_ > 0; }
    bool SortAllRows() const { return sortAllRows_; }
    void SetSortAllRows(bool on) { sortAllRows_ = on; }

    // The cell of the last right-button press or header double-click; -1, -1 when none.
    int ClickedRow = -1, ClickedColumn = -1;

private:
    struct TSortKey;
    void RebuildRowMap(int count);
    void RebuildColumnMap();
    std::vector<TSortKey> ReadSortKeys(int definition, int top, int bottom) const;

    IBrowserDataHost& host_;
    std::vector<int> rowMap_{0};     // element 0 unused
    std::vector<int> columnMap_{0};  // element 0 unused
    std::vector<uint8_t> rowShown_;  // per table row
    std::vector<int> gridRowOf_;     // per table row: its grid row, 0 when hidden
    std::vector<TColumnInfo> columns_;
    int sortColumn_ = 0, secondSortColumn_ = 0;
    bool sortAscending_ = true, secondSortAscending_ = true;
    bool sortAllRows_ = true;
    struct TMetrics {
        int Width = 0, Height = 0;
    } screen_, printer_;
};

}  // namespace bw
