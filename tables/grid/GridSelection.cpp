/*
 * Keeps one selected range and one current cell, and repaints what changes through the grid's
 * repaint requests. The selecting calls end in SelectRange, which checks the range as cells but
 * stores it as given, so whole rows and columns still follow the grid's size afterwards. It then
 * moves the current cell and tells the listener last, when both are settled. A current row of 0
 * means there is no current cell.
 */
#include "tables/grid/GridSelection.h"

#include <algorithm>

namespace bw {

bool TGridSelection::GetSelection(TGridRange& range) const {
    if (!selection_.Valid) return false;
    range = AsCellRange(selection_);
    return true;
}

void TGridSelection::GetSelectionBounds(int& top, int& left, int& bottom, int& right) const {
    TGridRange range;
    // In a grid without rows the bottom comes out as 0, above the top.
    if (!GetSelection(range)) range = AsCellRange(TGridRange::Table());
    top = range.Top, left = range.Left, bottom = range.Bottom, right = range.Right;
}

bool TGridSelection::SelectRange(const TGridRange& range) {
    // Tested as cells, since whole rows and columns store 0 for the bounds they leave open. Rows 3
    // to 4 with 5 columns are tested as (3, 1, 4, 5); the table of a grid without rows gives Top 1
    // and Bottom 0 and is refused.
    const TGridRange cells = AsCellRange(range);
    if (!cells.Valid || cells.Top < 1 || cells.Left < 1 || cells.Top > cells.Bottom || cells.Left > cells.Right ||
        cells.Bottom > data_.RowCount() || cells.Right > data_.ColumnCount())
        return false;
    // The old range is repainted while its bounds are still known.
    if (selection_.Valid) repaints_.Redraw(selection_);
    selection_ = range;
    repaints_.Redraw(range);
    // The result is not used: when the top left cell is disabled, the range is selected all the
    // same and the current cell stays where it was.
    MoveCurrentCell(cells.Top, cells.Left);
    if (links_.Listener) links_.Listener->SelectionChanged();
    return true;
}

bool TGridSelection::SelectTableCell(int tableRow, int definition) {
    const int r = data_.TableRowToGrid(tableRow), c = data_.TableColumnToGrid(definition);
    return r > 0 && c > 0 && SelectCell(r, c);
}

bool TGridSelection::SelectTableRow(int tableRow) {
    const int r = data_.TableRowToGrid(tableRow);
    return r > 0 && SelectGridRow(r);
}

bool TGridSelection::SelectTableColumn(int definition) {
    const int c = data_.TableColumnToGrid(definition);
    return c > 0 && SelectGridColumn(c);
}

void TGridSelection::ClearSelection() {
    if (!selection_.Valid) return;
    repaints_.Redraw(selection_);
    selection_ = TGridRange();
    if (links_.Listener) links_.Listener->SelectionChanged();
}

bool TGridSelection::IsSingleCellSelected() const {
    return selection_.Valid && selection_.Kind == TRangeKind::Cells && selection_.Top == selection_.Bottom &&
           selection_.Left == selection_.Right;
}

bool TGridSelection::AreRowsSelected() const { return selection_.Valid && selection_.Kind == TRangeKind::Rows; }

bool TGridSelection::IsOneRowSelected() const { return AreRowsSelected() && selection_.Top == selection_.Bottom; }

bool TGridSelection::AreColumnsSelected() const { return selection_.Valid && selection_.Kind == TRangeKind::Columns; }

bool TGridSelection::IsOneColumnSelected() const { return AreColumnsSelected() && selection_.Left == selection_.Right; }

bool TGridSelection::IsTableSelected() const { return selection_.Valid && selection_.Kind == TRangeKind::Table; }

bool TGridSelection::IsRowInRowSelection(int gridRow) const {
    return AreRowsSelected() && gridRow >= selection_.Top && gridRow <= selection_.Bottom;
}

bool TGridSelection::IsColumnInColumnSelection(int gridColumn) const {
    return AreColumnsSelected() && gridColumn >= selection_.Left && gridColumn <= selection_.Right;
}

bool TGridSelection::IsCellInSelection(int gridRow, int gridColumn) const {
    return selection_.Valid && AsCellRange(selection_).Contains(gridRow, gridColumn);
}

bool TGridSelection::PressInsideSelection(int gridRow, int gridColumn) const {
    if (!selection_.Valid) return false;
    // Only the Cells kind can use its stored bounds directly; the others test from 0 so that their
    // header cells count.
    switch (selection_.Kind) {
        case TRangeKind::Table:
            return gridRow >= 0 && gridRow <= data_.RowCount() && gridColumn >= 0 && gridColumn <= data_.ColumnCount();
        case TRangeKind::Columns:
            return gridRow >= 0 && gridRow <= data_.RowCount() && IsColumnInColumnSelection(gridColumn);
        case TRangeKind::Rows:
            return gridColumn >= 0 && gridColumn <= data_.ColumnCount() && IsRowInRowSelection(gridRow);
        case TRangeKind::Cells:
            return selection_.Contains(gridRow, gridColumn);
    }
    return false;
}

bool TGridSelection::RangeHasReadOnlyCells(const TGridRange& range) const {
    const TGridRange cells = AsCellRange(range);
    // A range that does not fit answers true before any cell is looked up.
    if (!cells.Valid || cells.Top < 0 || cells.Left < 0 || cells.Bottom > data_.RowCount() ||
        cells.Right > data_.ColumnCount())
        return true;
    for (int r = cells.Top; r <= cells.Bottom; ++r) {
        for (int c = cells.Left; c <= cells.Right; ++c) {
            if (cells_.CellLook(r, c).ReadOnly) return true;
        }
    }
    return false;
}

bool TGridSelection::BeginSelectionAt(int gridRow, int gridColumn) {
    if (gridRow != 0 || gridColumn != 0) return true;
    if (IsTableSelected()) return false;
    ClearSelection();
    return true;
}

bool TGridSelection::CanBecomeCurrent(int gridRow, int gridColumn) const {
    return cells_.IsDataCell(gridRow, gridColumn) && !cells_.CellLook(gridRow, gridColumn).Disabled;
}

bool TGridSelection::MoveCurrentCell(int gridRow, int gridColumn) {
    // Row 0 becomes 1, and row 12 of 10 becomes 10. With no rows the result is 0, as the upper
    // bound is applied last.
    gridRow = std::min(std::max(gridRow, 1), data_.RowCount());
    gridColumn = std::min(std::max(gridColumn, 1), data_.ColumnCount());
    if (!CanBecomeCurrent(gridRow, gridColumn)) return false;
    if (currentRow_ > 0) repaints_.RedrawCell(currentRow_, currentColumn_);
    currentRow_ = gridRow;
    currentColumn_ = gridColumn;
    repaints_.RedrawCell(gridRow, gridColumn);
    return true;
}

void TGridSelection::KeepInsideGrid() {
    if (currentRow_ > data_.RowCount() || currentColumn_ > data_.ColumnCount()) currentRow_ = currentColumn_ = 0;
    if (!selection_.Valid) return;
    // A range that no longer fits is dropped whole, not trimmed: rows 8 to 9 go when 8 rows
    // remain. A table selection stays while the grid has a row and a column.
    const TGridRange cells = AsCellRange(selection_);
    if (cells.Bottom > data_.RowCount() || cells.Right > data_.ColumnCount() || cells.Top > cells.Bottom ||
        cells.Left > cells.Right)
        selection_ = TGridRange();
}

}  // namespace bw
