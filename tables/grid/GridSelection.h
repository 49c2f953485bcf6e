#pragma once
// A grid's selection, one range or none, and its current cell, which is never a header
// cell or a disabled cell.
#include "tables/grid/BrowserData.h"
#include "tables/grid/GridCells.h"
#include "tables/grid/GridRange.h"
#include "tables/grid/GridRepaints.h"
#include "tables/grid/GridServices.h"

namespace bw {

class TGridSelection {
public:
    TGridSelection(const TBrowserData& data, const TGridLinks& links, const TGridCells& cells,
                   const TGridRepaints& repaints)
        : data_(data), links_(links), cells_(cells), repaints_(repaints) {}

    // The range as selected: whole rows and columns keep only their own bounds.
    const TGridRange& Range() const { return selection_; }
    bool GetSelection(TGridRange& range) const;
    // The single range as a rectangle; (1, 1, R, C) when there is none.
    void GetSelectionBounds(int& top, int& left, int& bottom, int& right) const;
    // Whole rows, columns and the table as the cells they cover.
    TGridRange AsCellRange(const TGridRange& range) const {
        return range.AsCells(data_.RowCount(), data_.ColumnCount());
    }
    // Only a range within the data cells is selected; the current cell moves to its top left.
    bool SelectRange(const TGridRange& range);
    bool SelectCell(int gridRow, int gridColumn) { return SelectRange(TGridRange::Cell(gridRow, gridColumn)); }
    bool SelectGridRow(int gridRow) { return SelectRange(TGridRange::Rows(gridRow, gridRow)); }
    bool SelectGridColumn(int gridColumn) { return SelectRange(TGridRange::Columns(gridColumn, gridColumn)); }
    bool SelectTable() { return SelectRange(TGridRange::Table()); }
    bool SelectTableCell(int tableRow, int definition);
    bool SelectTableRow(int tableRow);
    bool SelectTableColumn(int definition);
    void ClearSelection();
    bool IsSingleCellSelected() const;
    bool AreRowsSelected() const;
    bool IsOneRowSelected() const;
    bool AreColumnsSelected() const;
    bool IsOneColumnSelected() const;
    bool IsTableSelected() const;
    bool IsRowInRowSelection(int gridRow) const;
    bool IsColumnInColumnSelection(int gridColumn) const;
    bool IsCellInSelection(int gridRow, int gridColumn) const;
    // Whole rows, columns and the table hold their header cells too.
    bool PressInsideSelection(int gridRow, int gridColumn) const;
    // True when the range is not within the data cells or any of its cells is read-only.
    bool RangeHasReadOnlyCells(const TGridRange& range) const;
    // A selection starting at a cell: at the corner, false when the table is already
    // selected, else the selection is cleared.
    bool BeginSelectionAt(int gridRow, int gridColumn);

    int CurrentRow() const { return currentRow_; }
    int CurrentColumn() const { return currentColumn_; }
    bool CanBecomeCurrent(int gridRow, int gridColumn) const;
    // Header rows and columns move to 1; false when the cell cannot become current.
    bool MoveCurrentCell(int gridRow, int gridColumn);
    // Keeps the current cell and the selection inside a grid that shrank.
    void KeepInsideGrid();

private:
    const TBrowserData& data_;
    const TGridLinks& links_;
    const TGridCells& cells_;
    const TGridRepaints& repaints_;
    TGridRange selection_;
    int currentRow_ = 0, currentColumn_ = 0;
};

}  // namespace bw
