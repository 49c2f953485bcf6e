/*
 * Turns mouse presses and menu commands into calls on the grid's other parts, keeping only the
 * permission switches itself. RightPress adjusts the selection and records the clicked cell, which
 * ContextMenuChoice then reads, so the press has to come first. Commands that hide, show or size
 * columns hold a ScreenUpdateLock, so that many changes end in one repaint. Fills go through
 * RunBulkEdit, which asks CanUndoBulkEdit whether the stores may be recorded.
 */
#include "tables/grid/GridCommands.h"

#include <algorithm>

#include "resources/StringIds.h"
#include "tables/grid/GridCore.h"
#include "tables/grid/GridGuards.h"

namespace bw {

namespace {

// Both limits are tested against the zoom before a step, not after it.
constexpr int kZoomInLimit = 200;
constexpr int kZoomOutLimit = 50;

}  // namespace

// RunBulkEdit switches recording off when this is false. The row counts must match: a table of 100
// rows with 98 in the grid fails.
bool TGridCommands::CanUndoBulkEdit() const {
    const TBrowserData& data = grid_.Data();
    return !data.IsSorted() && data.RowCount() == grid_.Cells().GetTableRowCount() && undoOfBulkEdits_;
}

// Mouse rules.

bool TGridCommands::LeftClick(int gridRow, int gridColumn) {
    TSheetTable* table = grid_.Cells().Table();
    if (!table || !grid_.Cells().IsDataCell(gridRow, gridColumn)) return false;
    table->CellClicked(grid_.GridRowToTable(gridRow), grid_.GridColumnToTable(gridColumn));
    grid_.NotifyParent(IGridListener::kCellClicked);
    return true;
}

// Only a header double click that CycleSortAt accepts ends here; a header it turns down falls
// through to the checks below and gives false.
bool TGridCommands::DoubleClick(int gridRow, int gridColumn) {
    if (gridRow == 0 && grid_.Sorting().CycleSortAt(gridColumn)) return true;
    TSheetTable* table = grid_.Cells().Table();
    if (table && grid_.Cells().IsDataCell(gridRow, gridColumn))
        table->CellDoubleClicked(grid_.GridRowToTable(gridRow), grid_.GridColumnToTable(gridColumn));
    if (grid_.Selection().RangeHasReadOnlyCells(TGridRange::Cell(gridRow, gridColumn))) grid_.Messages().Beep();
    return false;
}

bool TGridCommands::RightPress(int gridRow, int gridColumn) {
    TGridSelection& selection = grid_.Selection();
    if (gridRow == 0 && gridColumn == 0) {
        if (!selection.IsTableSelected()) selection.SelectTable();
    } else if (gridRow == 0 && gridColumn >= 1) {
        if (!selection.IsColumnInColumnSelection(gridColumn)) selection.SelectGridColumn(gridColumn);
    } else if (gridRow >= 1 && gridColumn == 0) {
        if (!selection.IsRowInRowSelection(gridRow)) selection.SelectGridRow(gridRow);
    }
    grid_.Data().ClickedRow = gridRow;
    grid_.Data().ClickedColumn = gridColumn;
    // Tested after the selection was adjusted above, so a press on a header that was not selected
    // is judged against its new selection.
    return !selection.PressInsideSelection(gridRow, gridColumn);
}

// A forbidden hiding outranks sorting: without it the copy, paste and size menu is chosen even on
// a sortable grid. With both allowed and the whole table selected the choice is 1526. A selection
// of neither kind keeps the default menu.
TGridContextMenu TGridCommands::ContextMenuChoice() const {
    const TGridSelection& selection = grid_.Selection();
    const bool sortAllowed = grid_.Sorting().IsSortable();
    TGridContextMenu choice;
    if (selection.IsTableSelected()) {
        choice.Menu = !hidingAllowed_ ? gridmenu::kTableCopyPasteSize
                      : sortAllowed   ? gridmenu::kTableUnsortShowAll
                                      : gridmenu::kTableShowAll;
    } else if (selection.IsColumnInColumnSelection(grid_.Data().ClickedColumn)) {
        choice.Menu = !hidingAllowed_ ? gridmenu::kColumnsCopyPasteSize
                      : sortAllowed   ? gridmenu::kColumnsSortHideShow
                                      : gridmenu::kColumnsHideShow;
    }
    choice.AppendFill = fillAllowed_ && !selection.IsSingleCellSelected();
    return choice;
}

// Hiding, showing and sizing columns.

bool TGridCommands::GetSelectedColumns(TSelectedColumns& columns) const {
    columns = TSelectedColumns();
    TGridRange range;
    if (!grid_.Selection().GetSelection(range)) return false;
    const TBrowserData& data = grid_.Data();
    columns.Marked.assign(static_cast<size_t>(data.ColumnInfoCount()), 0);
    for (int c = range.Left; c <= range.Right; ++c) {
        const int definition = data.GridColumnToTable(c);
        // Skips grid columns that stand for no definition, which also keeps the index below inside
        // Marked.
        if (!data.IsValidColumn(definition)) continue;
        columns.Marked[static_cast<size_t>(definition - 1)] = 1;
        // Definitions need not rise with the grid columns, so both ends are searched for. Grid
        // columns showing definitions 2, 5 and 3 give First 2 and Last 5, and the unmarked 4 makes
        // Gaps true.
        if (columns.First == 0 || definition < columns.First) columns.First = definition;
        columns.Last = std::max(columns.Last, definition);
    }
    if (columns.First == 0) return false;
    for (int d = columns.First; d <= columns.Last; ++d)
        if (!columns.Marked[static_cast<size_t>(d - 1)]) columns.Gaps = true;
    return true;
}

// Showing accepts any selection that spans an unmarked definition, while hiding insists on
// selected columns.
bool TGridCommands::CanHideShowColumns(bool hide) const {
    if (hide) return grid_.Selection().AreColumnsSelected();
    TSelectedColumns columns;
    return GetSelectedColumns(columns) && columns.Gaps;
}

void TGridCommands::SetColumnsHiddenFromSelection(bool hide) {
    ScreenUpdateLock lock(&grid_, true);
    TSelectedColumns columns;
    if (!grid_.Selection().AreColumnsSelected() || !GetSelectedColumns(columns)) return;
    // Marks the whole stretch from First to Last, since the hidden definitions have no grid column
    // that could be selected. With First 2 and Last 5 the flags at indexes 1 to 4 are set.
    if (!hide && columns.Gaps)
        std::fill(columns.Marked.begin() + (columns.First - 1), columns.Marked.begin() + columns.Last, 1);
    grid_.Columns().SetColumnsHidden(columns.Marked, hide);
    if (hide) grid_.Selection().ClearSelection();
}

void TGridCommands::ShowAllColumnsCommand() {
    ScreenUpdateLock lock(&grid_, true);
    grid_.Columns().ShowAllColumns(false);
}

bool TGridCommands::CanSizeColumnsToText() const {
    const TGridSelection& selection = grid_.Selection();
    return (selection.AreColumnsSelected() || selection.IsTableSelected()) && grid_.GetRowCount() > 0 &&
           grid_.GetColCount() > 0;
}

void TGridCommands::SizeColumnsToText() {
    if (!CanSizeColumnsToText()) return;
    ScreenUpdateLock lock(&grid_, true);
    TGridRange range;
    grid_.Selection().GetSelection(range);
    TGridColumns& columns = grid_.Columns();
    std::vector<int> fitted;
    // The row-number column, 0, is never fitted, even when the selection begins there.
    for (int c = std::max(range.Left, 1); c <= range.Right; ++c) fitted.push_back(c);
    // All columns are measured in one pass and, as `bounded` keeps its default, over every row
    // however long the table is. The widths come back in the order of `fitted`, so equal indexes
    // belong together.
    const std::vector<int> widest = columns.AutoColumnWidths(fitted, true);
    TColumnWidths widths;
    for (size_t i = 0; i < fitted.size(); ++i) widths.emplace_back(fitted[i], widest[i]);
    columns.ApplyColumnWidths(widths);
}

// Fill and the cell command.

bool TGridCommands::CanFill(TFillDirection direction) const {
    TGridRange range;
    if (!grid_.Selection().GetSelection(range)) return false;
    const bool down = direction == TFillDirection::Down;
    if (down ? range.Bottom <= range.Top : range.Right <= range.Left) return false;
    // The first row (column) is only read, so it may be read-only.
    TGridRange written = range;
    // The range is cut down to the cells that will be written, so it no longer stands for whole
    // rows or columns. Filling down over rows 3 to 6 checks rows 4 to 6 only.
    written.Kind = TRangeKind::Cells;
    (down ? written.Top : written.Left) += 1;
    return !grid_.Selection().RangeHasReadOnlyCells(written);
}

bool TGridCommands::FillSelection(TFillDirection direction) {
    if (!CanFill(direction)) return false;
    TGridRange range;
    grid_.Selection().GetSelection(range);
    range.Kind = TRangeKind::Cells;
    TGridCells& cells = grid_.Cells();
    // A refused store ends the writes at once. The cells already filled stay and are committed,
    // unless the user aborted the operation: then a recorded fill is rolled back.
    return RunBulkEdit(grid_, range, texts::GridEditSteps::Fill, [&] {
        if (direction == TFillDirection::Down) {
            for (int c = range.Left; c <= range.Right; ++c) {
                // The source text is read once for each column, before any cell below it is
                // written.
                const std::string value = cells.CellLook(range.Top, c).Text;
                for (int r = range.Top + 1; r <= range.Bottom; ++r)
                    if (!cells.StoreCell(r, c, value)) return false;
            }
        } else {
            for (int r = range.Top; r <= range.Bottom; ++r) {
                const std::string value = cells.CellLook(r, range.Left).Text;
                for (int c = range.Left + 1; c <= range.Right; ++c)
                    if (!cells.StoreCell(r, c, value)) return false;
            }
        }
        return true;
    });
}

bool TGridCommands::CanRunCellCommand() const { return grid_.Selection().IsSingleCellSelected(); }

void TGridCommands::RunCellCommand() {
    const TGridRange& selected = grid_.Selection().Range();
    TSheetTable* table = grid_.Cells().Table();
    if (!table || !CanRunCellCommand() || !grid_.Cells().IsDataCell(selected.Top, selected.Left)) return;
    table->CellCommand(grid_.GridRowToTable(selected.Top), grid_.GridColumnToTable(selected.Left));
    grid_.Repaints().Redraw(selected);
}

// Zoom.

bool TGridCommands::CanZoom(bool in) const {
    const int zoom = grid_.Columns().Zoom();
    return in ? zoom < kZoomInLimit : zoom > kZoomOutLimit;
}

// Integer division drops the fraction, so steps in and out need not cancel: 121 goes in to 133 and
// back out to 120. As the limit is tested first, 193 still asks SetZoom for 212.
void TGridCommands::Zoom(bool in) {
    const int zoom = grid_.Columns().Zoom();
    if (CanZoom(in)) grid_.Columns().SetZoom(in ? zoom * 11 / 10 : zoom * 10 / 11);
}

}  // namespace bw
