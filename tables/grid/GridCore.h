#pragma once
// A grid window's everything but pixels, as parts a reader can hold in mind: the cells and
// their looks (TGridCells), the columns and widths (TGridColumns), the row map (the data)
// and its sorting (TGridSorting), the selection and the current cell (TGridSelection), the
// repaint requests (TGridRepaints), and the commands on them (TGridCommands,
// TGridClipboard). The grid owns the parts, the window's services and the caption strip,
// and answers for each part so that its many callers need not know which one holds what.
// Grid rows and columns are 1-based; row 0 is the column-header row, column 0 the
// row-number column.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/grid/BrowserData.h"
#include "tables/grid/CellData.h"
#include "tables/grid/GridCells.h"
#include "tables/grid/GridClipboard.h"
#include "tables/grid/GridColumns.h"
#include "tables/grid/GridCommands.h"
#include "tables/grid/GridRange.h"
#include "tables/grid/GridRepaints.h"
#include "tables/grid/GridSelection.h"
#include "tables/grid/GridServices.h"
#include "tables/grid/GridSorting.h"
#include "tables/grid/SheetTable.h"
#include "tables/grid/TextBuffer.h"

namespace bw {

class TGridCore : private IBrowserDataHost {
public:
    static constexpr int kMinColumnWidth = TGridColumns::kMinColumnWidth;
    static constexpr int kDefaultZoom = TGridColumns::kDefaultZoom;

    TGridCore();
    TGridCore(const TGridCore&) = delete;
    TGridCore& operator=(const TGridCore&) = delete;

    // The parts.
    TBrowserData& Data() { return data_; }
    const TBrowserData& Data() const { return data_; }
    TGridCells& Cells() { return cells_; }
    const TGridCells& Cells() const { return cells_; }
    TGridColumns& Columns() { return columns_; }
    const TGridColumns& Columns() const { return columns_; }
    TGridSorting& Sorting() { return sorting_; }
    const TGridSorting& Sorting() const { return sorting_; }
    TGridSelection& Selection() { return selection_; }
    const TGridSelection& Selection() const { return selection_; }
    TGridRepaints& Repaints() { return repaints_; }
    const TGridRepaints& Repaints() const { return repaints_; }
    TGridCommands& Commands() { return commands_; }
    const TGridCommands& Commands() const { return commands_; }
    TGridClipboard& Clipboard() { return clipboard_; }
    const TGridClipboard& Clipboard() const { return clipboard_; }

    // Services; none given: widths from the text length, no repaints, the program's messages.
    void SetTextMeasure(const IGridTextMeasure* measure) { links_.Measure = measure; }
    void SetRepaint(IGridRepaint* repaint) { links_.Repaint = repaint; }
    void SetMessages(IGridMessages* messages) { links_.Messages = messages ? messages : &programMessages_; }
    IGridMessages& Messages() const { return *links_.Messages; }
    // Who hears the grid's notifications; none by default.
    void SetListener(IGridListener* listener) { links_.Listener = listener; }
    // IGridListener's codes, sent on to the listener.
    void NotifyParent(int code) const {
        if (links_.Listener) links_.Listener->NotifyParent(code);
    }

    // The first table model is kept; with the caption flag the caption strip is measured
    // and shown, and the answer is whether it is.
    bool AttachTable(TSheetTable* table, bool withCaption);
    TSheetTable* Table() const { return cells_.Table(); }

    // Caption strip.
    void SetCaption(const std::string& text);
    const std::string& Caption() const { return caption_; }
    bool CaptionShown() const { return captionShown_; }
    int CaptionHeight() const { return captionHeight_; }

    // Permissions.
    void SetSortable(bool on) { sorting_.SetSortable(on); }
    bool IsSortable() const { return sorting_.IsSortable(); }
    void SetColumnHidingAllowed(bool on) { commands_.SetColumnHidingAllowed(on); }
    bool IsColumnHidingAllowed() const { return commands_.IsColumnHidingAllowed(); }
    void SetFillAllowed(bool on) { commands_.SetFillAllowed(on); }
    bool IsFillAllowed() const { return commands_.IsFillAllowed(); }
    void SetUndoOfBulkEditsAllowed(bool on) { commands_.SetUndoOfBulkEditsAllowed(on); }
    bool CanUndoBulkEdit() const { return commands_.CanUndoBulkEdit(); }
    bool BulkEditRunning() const { return cells_.BulkEditRunning(); }
    void SetBulkEditRunning(bool on) { cells_.SetBulkEditRunning(on); }

    // Columns.
    int Zoom() const { return columns_.Zoom(); }
    void SetZoom(int percent) { columns_.SetZoom(percent); }
    int TextWidth(const std::string& text, bool bold = false) const { return columns_.TextWidth(text, bold); }
    int AddColumn(const TColumnInfo& info) { return columns_.AddColumn(info); }
    void RemoveColumns(int first, int last) { columns_.RemoveColumns(first, last); }
    void RemoveAllColumns() { columns_.RemoveAllColumns(); }
    bool GetColumnInfo(int definition, TColumnInfo& info) const { return data_.GetColumnInfo(definition, info); }
    bool SetColumnInfo(int definition, const TColumnInfo& info, bool refresh) {
        return data_.SetColumnInfo(definition, info, refresh);
    }
    void SetColumnHidden(int definition, bool hide) { columns_.SetColumnHidden(definition, hide); }
    void SetColumnsHidden(const std::vector<uint8_t>& marked, bool hide) { columns_.SetColumnsHidden(marked, hide); }
    void ShowAllColumns(bool hide) { columns_.ShowAllColumns(hide); }
    bool IsColumnHidden(int definition) const { return columns_.IsColumnHidden(definition); }
    int GetColumnWidth(int definition, bool skipHidden) const { return columns_.GetColumnWidth(definition, skipHidden); }
    void SetColumnWidth(int definition, int width) { columns_.SetColumnWidth(definition, width); }
    void SetColumnWidthShown(int definition, int width) { columns_.SetColumnWidthShown(definition, width); }
    void FitColumnToText(int definition, const std::string& text) { columns_.FitColumnToText(definition, text); }
    void SetColumnWidths(const TColumnWidths& widths) { columns_.SetColumnWidths(widths); }
    void SetGridColumnWidth(int gridColumn, int width) { columns_.SetGridColumnWidth(gridColumn, width); }
    void SetColumnTexts(int definition, const std::string& title, const std::string& second,
                        const std::string& third) {
        columns_.SetColumnTexts(definition, title, second, third);
    }
    int AutoColumnWidth(int gridColumn, bool withHeaders) const {
        return columns_.AutoColumnWidth(gridColumn, withHeaders);
    }
    void RefitHeaderRow() override { columns_.RefitHeaderRow(); }

    // The row map.
    int GetRowCount() const { return data_.RowCount(); }
    int GetColCount() const { return data_.ColumnCount(); }
    int GetColumnInfoCount() const { return data_.ColumnInfoCount(); }
    int GridRowToTable(int gridRow) const { return data_.GridRowToTable(gridRow); }
    int GridColumnToTable(int gridColumn) const { return data_.GridColumnToTable(gridColumn); }
    int TableRowToGrid(int tableRow) const { return data_.TableRowToGrid(tableRow); }
    int TableColumnToGrid(int definition) const { return data_.TableColumnToGrid(definition); }
    // The rows read again; their texts may have changed, so the next paint widens the
    // columns of automatic width to them.
    bool RefreshRows(bool redraw) {
        columns_.MarkTextsChanged();
        return data_.RefreshRows(redraw);
    }
    bool RefreshColumns(bool force) { return data_.RefreshColumns(force); }
    void SyncBeforePaint() { columns_.SyncBeforePaint(); }

    // Cells.
    bool GetTableCell(int tableRow, int definition, TCellData& cell) const {
        return cells_.GetTableCell(tableRow, definition, cell);
    }
    bool SetTableCell(int tableRow, int definition, TCellData& cell) {
        return cells_.SetTableCell(tableRow, definition, cell);
    }
    bool GetRowInfo(int tableRow, TRowInfo& info) const { return cells_.GetRowInfo(tableRow, info); }
    bool GetChoiceList(int gridRow, int gridColumn, TChoiceList& list) const {
        return cells_.GetChoiceList(gridRow, gridColumn, list);
    }
    std::string GetValue(int tableRow, int definition) const { return cells_.GetValue(tableRow, definition); }
    int GetTableRowCount() const { return cells_.GetTableRowCount(); }
    TCellLook CellLook(int gridRow, int gridColumn) const { return cells_.CellLook(gridRow, gridColumn); }
    bool StoreCell(int gridRow, int gridColumn, const std::string& value, std::string* refusal = nullptr) {
        return cells_.StoreCell(gridRow, gridColumn, value, refusal);
    }
    bool UndoRecording() const { return cells_.UndoRecording(); }
    void SetUndoRecording(bool on) { cells_.SetUndoRecording(on); }
    void BeginTransaction() { cells_.BeginTransaction(); }
    bool InTransaction() const { return cells_.InTransaction(); }
    void CommitTransaction() { cells_.CommitTransaction(); }
    void RollbackTransaction() { cells_.RollbackTransaction(); }

    // Selection and the current cell.
    bool GetSelection(TGridRange& range) const { return selection_.GetSelection(range); }
    void GetSelectionBounds(int& top, int& left, int& bottom, int& right) const {
        selection_.GetSelectionBounds(top, left, bottom, right);
    }
    TGridRange AsCellRange(const TGridRange& range) const { return selection_.AsCellRange(range); }
    bool SelectRange(const TGridRange& range) { return selection_.SelectRange(range); }
    bool SelectCell(int gridRow, int gridColumn) { return selection_.SelectCell(gridRow, gridColumn); }
    bool SelectGridRow(int gridRow) { return selection_.SelectGridRow(gridRow); }
    bool SelectGridColumn(int gridColumn) { return selection_.SelectGridColumn(gridColumn); }
    bool SelectTable() { return selection_.SelectTable(); }
    bool SelectTableRow(int tableRow) { return selection_.SelectTableRow(tableRow); }
    void ClearSelection() { selection_.ClearSelection(); }
    bool IsSingleCellSelected() const { return selection_.IsSingleCellSelected(); }
    bool AreRowsSelected() const { return selection_.AreRowsSelected(); }
    bool IsOneRowSelected() const { return selection_.IsOneRowSelected(); }
    bool IsOneColumnSelected() const { return selection_.IsOneColumnSelected(); }
    bool IsTableSelected() const { return selection_.IsTableSelected(); }
    bool IsRowInRowSelection(int gridRow) const { return selection_.IsRowInRowSelection(gridRow); }
    bool IsColumnInColumnSelection(int gridColumn) const { return selection_.IsColumnInColumnSelection(gridColumn); }
    bool IsCellInSelection(int gridRow, int gridColumn) const { return selection_.IsCellInSelection(gridRow, gridColumn); }
    bool RangeHasReadOnlyCells(const TGridRange& range) const { return selection_.RangeHasReadOnlyCells(range); }
    bool BeginSelectionAt(int gridRow, int gridColumn) { return selection_.BeginSelectionAt(gridRow, gridColumn); }
    int CurrentRow() const { return selection_.CurrentRow(); }
    int CurrentColumn() const { return selection_.CurrentColumn(); }
    bool CanBecomeCurrent(int gridRow, int gridColumn) const { return selection_.CanBecomeCurrent(gridRow, gridColumn); }
    bool MoveCurrentCell(int gridRow, int gridColumn) { return selection_.MoveCurrentCell(gridRow, gridColumn); }

    // Repaints.
    void Redraw(const TGridRange& range) const { repaints_.Redraw(range); }
    void RedrawCell(int gridRow, int gridColumn) const { repaints_.RedrawCell(gridRow, gridColumn); }
    void RedrawGridRow(int gridRow) const { repaints_.RedrawGridRow(gridRow); }
    void RedrawGridColumn(int gridColumn) const { repaints_.RedrawGridColumn(gridColumn); }
    void RedrawTableCell(int tableRow, int definition) const { repaints_.RedrawTableCell(tableRow, definition); }
    void RedrawTableRow(int tableRow) const { repaints_.RedrawTableRow(tableRow); }
    void RedrawAll() const { repaints_.RedrawAll(); }
    void BeginDeferredRepaint() { repaints_.BeginDeferredRepaint(); }
    void EndDeferredRepaint() { repaints_.EndDeferredRepaint(); }
    bool UpdatesLocked() const { return repaints_.UpdatesLocked(); }
    void SetUpdatesLocked(bool locked) { repaints_.SetUpdatesLocked(locked); }

    // Mouse rules and commands.
    bool LeftClick(int gridRow, int gridColumn) { return commands_.LeftClick(gridRow, gridColumn); }
    bool DoubleClick(int gridRow, int gridColumn) { return commands_.DoubleClick(gridRow, gridColumn); }
    bool RightPress(int gridRow, int gridColumn) { return commands_.RightPress(gridRow, gridColumn); }
    TGridContextMenu ContextMenuChoice() const { return commands_.ContextMenuChoice(); }
    bool CanSortByClickedColumn(bool sort) const { return sorting_.CanSortByClickedColumn(sort); }
    bool IsSortedByClickedColumn(bool ascending) const { return sorting_.IsSortedByClickedColumn(ascending); }
    void SortByClickedColumn(bool sort, bool ascending) { sorting_.SortByClickedColumn(sort, ascending); }
    bool GetSelectedColumns(TSelectedColumns& columns) const { return commands_.GetSelectedColumns(columns); }
    bool CanHideShowColumns(bool hide) const { return commands_.CanHideShowColumns(hide); }
    void SetColumnsHiddenFromSelection(bool hide) { commands_.SetColumnsHiddenFromSelection(hide); }
    void ShowAllColumnsCommand() { commands_.ShowAllColumnsCommand(); }
    bool CanSizeColumnsToText() const { return commands_.CanSizeColumnsToText(); }
    void SizeColumnsToText() { commands_.SizeColumnsToText(); }
    bool CanFill(TFillDirection direction) const { return commands_.CanFill(direction); }
    bool FillSelection(TFillDirection direction) { return commands_.FillSelection(direction); }
    bool CanRunCellCommand() const { return commands_.CanRunCellCommand(); }
    void RunCellCommand() { commands_.RunCellCommand(); }
    bool CanZoom(bool in) const { return commands_.CanZoom(in); }
    void Zoom(bool in) { commands_.Zoom(in); }

    // Clipboard.
    bool CanCopy() const { return clipboard_.CanCopy(); }
    bool Copy() { return clipboard_.Copy(); }
    bool CanCut() const { return clipboard_.CanCut(); }
    bool CanPaste() const { return clipboard_.CanPaste(); }
    bool Paste() { return clipboard_.Paste(); }
    bool PasteText(const std::string& text) { return clipboard_.PasteText(text); }
    bool CanClear() const { return clipboard_.CanClear(); }
    bool ClearSelectedCell() { return clipboard_.ClearSelectedCell(); }

private:
    // IBrowserDataHost
    int TableRowCount() const override { return cells_.GetTableRowCount(); }
    bool TableRowHidden(int tableRow) const override { return cells_.IsRowHidden(tableRow); }
    std::string ShownText(int tableRow, int definition) const override { return cells_.ShownText(tableRow, definition); }
    void InvalidateGrid() const override { repaints_.RedrawAll(); }
    void GridShapeChanged() override { selection_.KeepInsideGrid(); }

    void MeasureCaption();

    TProgramGridMessages programMessages_;
    TGridLinks links_;
    TBrowserData data_;
    TGridRepaints repaints_;
    TGridCells cells_;
    TGridColumns columns_;
    TGridSorting sorting_;
    TGridSelection selection_;
    TGridCommands commands_;
    TGridClipboard clipboard_;

    std::string caption_;
    bool captionShown_ = false;
    int captionHeight_ = 0;
};

}  // namespace bw
