// The grid's mouse rules and its commands: sort, hide and show, size to text, fill, the cell
// command and zoom.
#include "tables/grid/GridCommands.h"

#include <algorithm>

#include "tables/grid/GridCore.h"
#include "tables/grid/GridGuards.h"

namespace bw {

namespace {

constexpr int kZoomInLimit = 200;
constexpr int kZoomOutLimit = 50;

}  // namespace

void TGridCore::NotifyParent(int code) const {
    if (listener_) listener_->NotifyParent(code);
}

// Mouse rules.

bool TGridCore::LeftClick(int gridRow, int gridColumn) {
    if (!table_ || !IsDataCell(gridRow, gridColumn)) return false;
    table_->CellClicked(GridRowToTable(gridRow), GridColumnToTable(gridColumn));
    NotifyParent(IGridListener::kCellClicked);
    return true;
}

bool TGridCore::DoubleClick(int gridRow, int gridColumn) {
    if (gridRow == 0 && gridColumn >= 1 && gridColumn <= GetColCount() && sortAllowed_) {
        data_.ClickedRow = 0;
        data_.ClickedColumn = gridColumn;
        // Repeated double clicks on one header cycle: ascending, descending, table order.
        const bool ascendingHere = data_.IsSorted() && data_.SortAscending() &&
                                   data_.SortColumn() == GridColumnToTable(gridColumn);
        if (!data_.IsSorted()) SortByClickedColumn(true, true);
        else if (ascendingHere) SortByClickedColumn(true, false);
        else SortByClickedColumn(false, true);
        return true;
    }
    if (table_ && IsDataCell(gridRow, gridColumn))
        table_->CellDoubleClicked(GridRowToTable(gridRow), GridColumnToTable(gridColumn));
    if (RangeHasReadOnlyCells(TGridRange::Cell(gridRow, gridColumn))) messages_->Beep();
    return false;
}

bool TGridCore::RightPress(int gridRow, int gridColumn) {
    if (gridRow == 0 && gridColumn == 0) {
        if (!IsTableSelected()) SelectTable();
    } else if (gridRow == 0 && gridColumn >= 1) {
        if (!IsColumnInColumnSelection(gridColumn)) SelectGridColumn(gridColumn);
    } else if (gridRow >= 1 && gridColumn == 0) {
        if (!IsRowInRowSelection(gridRow)) SelectGridRow(gridRow);
    }
    data_.ClickedRow = gridRow;
    data_.ClickedColumn = gridColumn;
    return !PressInsideSelection(gridRow, gridColumn);
}

// Whole rows, columns and the table hold their header cells too.
bool TGridCore::PressInsideSelection(int gridRow, int gridColumn) const {
    if (!selection_.Valid) return false;
    switch (selection_.Kind) {
        case TRangeKind::Table:
            return gridRow >= 0 && gridRow <= GetRowCount() && gridColumn >= 0 && gridColumn <= GetColCount();
        case TRangeKind::Columns:
            return gridRow >= 0 && gridRow <= GetRowCount() && IsColumnInColumnSelection(gridColumn);
        case TRangeKind::Rows:
            return gridColumn >= 0 && gridColumn <= GetColCount() && IsRowInRowSelection(gridRow);
        case TRangeKind::Cells:
            return selection_.Contains(gridRow, gridColumn);
    }
    return false;
}

TGridContextMenu TGridCore::ContextMenuChoice() const {
    TGridContextMenu choice;
    if (IsTableSelected()) {
        choice.Menu = !hidingAllowed_ ? gridmenu::kTableCopyPasteSize
                      : sortAllowed_  ? gridmenu::kTableUnsortShowAll
                                      : gridmenu::kTableShowAll;
    } else if (IsColumnInColumnSelection(data_.ClickedColumn)) {
        choice.Menu = !hidingAllowed_ ? gridmenu::kColumnsCopyPasteSize
                      : sortAllowed_  ? gridmenu::kColumnsSortHideShow
                                      : gridmenu::kColumnsHideShow;
    }
    choice.AppendFill = fillAllowed_ && !IsSingleCellSelected();
    return choice;
}

// Sorting.

bool TGridCore::CanSortByClickedColumn(bool sort) const {
    if (!sort) return data_.IsSorted();
    const int tableRows = GetTableRowCount();
    // The last row stays in place, so it is no row to sort.
    const bool lastRowStays = !data_.SortAllRows() && tableRows > 0 && !IsRowHidden(tableRows);
    const int movable = GetRowCount() - (lastRowStays ? 1 : 0);
    if (!sortAllowed_ || movable <= 1) return false;
    return data_.ClickedColumn > 0 && data_.ClickedColumn <= GetColCount();
}

bool TGridCore::IsSortedByClickedColumn(bool ascending) const {
    return data_.IsSorted() && data_.SortColumn() == GridColumnToTable(data_.ClickedColumn) &&
           data_.SortAscending() == ascending;
}

void TGridCore::SortByClickedColumn(bool sort, bool ascending) {
    if (sortAllowed_ && CanSortByClickedColumn(sort)) {
        if (sort) data_.SortRange(data_.ClickedColumn, ascending, false);
        else data_.Unsort();
    }
    data_.ClickedRow = data_.ClickedColumn = -1;
}

// Hiding, showing and sizing columns.

bool TGridCore::GetSelectedColumns(TSelectedColumns& columns) const {
    columns = TSelectedColumns();
    TGridRange range;
    if (!GetSelection(range)) return false;
    columns.Marked.assign(static_cast<size_t>(GetColumnInfoCount()), 0);
    for (int c = range.Left; c <= range.Right; ++c) {
        const int definition = GridColumnToTable(c);
        if (!data_.IsValidColumn(definition)) continue;
        columns.Marked[static_cast<size_t>(definition - 1)] = 1;
        if (columns.First == 0 || definition < columns.First) columns.First = definition;
        columns.Last = std::max(columns.Last, definition);
    }
    if (columns.First == 0) return false;
    for (int d = columns.First; d <= columns.Last; ++d)
        if (!columns.Marked[static_cast<size_t>(d - 1)]) columns.Gaps = true;
    return true;
}

bool TGridCore::CanHideShowColumns(bool hide) const {
    if (hide) return AreColumnsSelected();
    TSelectedColumns columns;
    return GetSelectedColumns(columns) && columns.Gaps;
}

void TGridCore::SetColumnsHiddenFromSelection(bool hide) {
    ScreenUpdateLock lock(this, true);
    TSelectedColumns columns;
    if (!AreColumnsSelected() || !GetSelectedColumns(columns)) return;
    if (!hide && columns.Gaps)
        std::fill(columns.Marked.begin() + (columns.First - 1), columns.Marked.begin() + columns.Last, 1);
    SetColumnsHidden(columns.Marked, hide);
    if (hide) ClearSelection();
}

void TGridCore::ShowAllColumnsCommand() {
    ScreenUpdateLock lock(this, true);
    ShowAllColumns(false);
}

bool TGridCore::CanSizeColumnsToText() const {
    return (AreColumnsSelected() || IsTableSelected()) && GetRowCount() > 0 && GetColCount() > 0;
}

void TGridCore::SizeColumnsToText() {
    if (!CanSizeColumnsToText()) return;
    ScreenUpdateLock lock(this, true);
    TGridRange range;
    GetSelection(range);
    TColumnWidths widths;
    for (int c = std::max(range.Left, 1); c <= range.Right; ++c) widths.emplace_back(c, AutoColumnWidth(c, true));
    ApplyColumnWidths(widths);
}

// Fill and the cell command.

bool TGridCore::CanFill(TFillDirection direction) const {
    TGridRange range;
    if (!GetSelection(range)) return false;
    const bool down = direction == TFillDirection::Down;
    if (down ? range.Bottom <= range.Top : range.Right <= range.Left) return false;
    // The first row (column) is only read, so it may be read-only.
    TGridRange written = range;
    written.Kind = TRangeKind::Cells;
    (down ? written.Top : written.Left) += 1;
    return !RangeHasReadOnlyCells(written);
}

bool TGridCore::FillSelection(TFillDirection direction) {
    if (!CanFill(direction)) return false;
    TGridRange range;
    GetSelection(range);
    range.Kind = TRangeKind::Cells;
    return RunBulkEdit(range, [&] {
        if (direction == TFillDirection::Down) {
            for (int c = range.Left; c <= range.Right; ++c) {
                const std::string value = CellLook(range.Top, c).Text;
                for (int r = range.Top + 1; r <= range.Bottom; ++r)
                    if (!StoreCell(r, c, value)) return false;
            }
        } else {
            for (int r = range.Top; r <= range.Bottom; ++r) {
                const std::string value = CellLook(r, range.Left).Text;
                for (int c = range.Left + 1; c <= range.Right; ++c)
                    if (!StoreCell(r, c, value)) return false;
            }
        }
        return true;
    });
}

void TGridCore::RunCellCommand() {
    if (!table_ || !IsSingleCellSelected() || !IsDataCell(selection_.Top, selection_.Left)) return;
    table_->CellCommand(GridRowToTable(selection_.Top), GridColumnToTable(selection_.Left));
    Redraw(selection_);
}

bool TGridCore::RunBulkEdit(const TGridRange& range, const std::function<bool()>& writes) {
    bool succeeded = false;
    {
        GridEditTransaction edit(*this, false, !CanUndoBulkEdit());
        // With recording on, the whole edit is one transaction.
        if (UndoRecording()) BeginTransaction();
        succeeded = writes();
        edit.Finish(succeeded);
    }
    Redraw(range);
    return succeeded;
}

// Zoom.

bool TGridCore::CanZoom(bool in) const { return in ? zoom_ < kZoomInLimit : zoom_ > kZoomOutLimit; }

void TGridCore::Zoom(bool in) {
    if (CanZoom(in)) SetZoom(in ? zoom_ * 11 / 10 : zoom_ * 10 / 11);
}

}  // namespace bw
