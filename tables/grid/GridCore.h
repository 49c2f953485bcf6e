#pragma once
// Everything of a grid window that is not pixels: the column definitions and widths, the
// access to the table model, the composed look of each cell, the store rule, the single
// selected range and the current cell, the permissions, the caption strip's text and
// height, and repaint requests (deferred during bulk edits, held while updates are locked).
// Grid rows and columns are 1-based; row 0 is the column-header row, column 0 the
// row-number column.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tables/grid/BrowserData.h"
#include "tables/grid/CellData.h"
#include "tables/grid/GridCommands.h"
#include "tables/grid/GridRange.h"
#include "tables/grid/GridServices.h"
#include "tables/grid/SheetTable.h"
#include "tables/grid/TextBuffer.h"

namespace bw {

// One cell as the grid draws it.
struct TCellLook {
    std::string Text;
    std::string TipText;
    TCellType Type = TCellType::Edit;
    TColumnAlign Align = TColumnAlign::Left;
    bool WordWrap = false;
    bool Header = false;
    bool Bold = false, Italic = false;
    bool Disabled = false, ReadOnly = false;
    bool HasTextColour = false, HasBackColour = false;
    TRgb8 TextColour, BackColour{255, 255, 255};
    int CheckState = 0;  // check boxes: 0 cleared, 1 ticked
};

// (column, width) pairs: definitions or grid columns as each operation says.
using TColumnWidths = std::vector<std::pair<int, int>>;

class TGridCore : private IBrowserDataHost {
public:
    static constexpr int kMinColumnWidth = 10;
    static constexpr int kDefaultZoom = 100;

    TGridCore();
    TGridCore(const TGridCore&) = delete;
    TGridCore& operator=(const TGridCore&) = delete;

    // Services; none given: widths from the text length, no repaints, the program's messages.
    void SetTextMeasure(const IGridTextMeasure* measure) { measure_ = measure; }
    void SetRepaint(IGridRepaint* repaint) { repaint_ = repaint; }
    void SetMessages(IGridMessages* messages) { messages_ = messages ? messages : &programMessages_; }
    IGridMessages& Messages() const { return *messages_; }
    // Who hears the grid's notifications; none by default.
    void SetListener(IGridListener* listener) { listener_ = listener; }
    // IGridListener's codes, sent on to the listener.
    void NotifyParent(int code) const;

    // The first table model is kept; with the caption flag the caption strip is measured
    // and shown, and the answer is whether it is.
    bool AttachTable(TSheetTable* table, bool withCaption);
    TSheetTable* Table() const { return table_; }
    TBrowserData& Data() { return data_; }
    const TBrowserData& Data() const { return data_; }

    // Permissions.
    void SetSortable(bool on);
    bool IsSortable() const { return sortAllowed_; }
    void SetColumnHidingAllowed(bool on) { hidingAllowed_ = on; }
    bool IsColumnHidingAllowed() const { return hidingAllowed_; }
    void SetFillAllowed(bool on) { fillAllowed_ = on; }
    bool IsFillAllowed() const { return fillAllowed_; }
    void SetUndoOfBulkEditsAllowed(bool on) { undoOfBulkEdits_ = on; }
    // Not sorted, every table row shown and the switch set.
    bool CanUndoBulkEdit() const;
    bool BulkEditRunning() const { return bulkEditRunning_; }
    void SetBulkEditRunning(bool on) { bulkEditRunning_ = on; }
    bool CopyWithHeaders() const { return copyWithHeaders_; }
    void SetCopyWithHeaders(bool on) { copyWithHeaders_ = on; }

    // Caption strip.
    void SetCaption(const std::string& text);
    const std::string& Caption() const { return caption_; }
    bool CaptionShown() const { return captionShown_; }
    int CaptionHeight() const { return captionHeight_; }

    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // Pixel width in the grid font, or its bold face; without a measurer, length x 1000 /
    // (1000 / zoom).
    int TextWidth(const std::string& text, bool bold = false) const;

    // Column definitions (1-based definition numbers).
    // A negative width asks for at least the title's and second line's widths.
    int AddColumn(const TColumnInfo& info);
    void RemoveColumns(int first, int last);
    void RemoveAllColumns();
    bool GetColumnInfo(int definition, TColumnInfo& info) const { return data_.GetColumnInfo(definition, info); }
    bool SetColumnInfo(int definition, const TColumnInfo& info, bool refresh) {
        return data_.SetColumnInfo(definition, info, refresh);
    }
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
    // The widest text of the column's cells (and of its header lines when asked).
    int AutoColumnWidth(int gridColumn, bool withHeaders) const;
    // Every shown column of an automatic width as wide as its widest text, never narrower
    // than it is.
    void WidenColumnsToTexts();
    void RefitHeaderRow() override;

    // Table access (table rows and definitions).
    bool IsTableCell(int tableRow, int definition) const;
    bool IsDataCell(int gridRow, int gridColumn) const;
    bool GetTableCell(int tableRow, int definition, TCellData& cell) const;
    bool SetTableCell(int tableRow, int definition, TCellData& cell);
    bool GetRowInfo(int tableRow, TRowInfo& info) const;
    bool IsRowHidden(int tableRow) const;
    // For grid cells; true when the list ends non-empty.
    bool GetChoiceList(int gridRow, int gridColumn, TChoiceList& list) const;
    std::string GetValue(int tableRow, int definition) const;
    int GetRowCount() const { return data_.RowCount(); }
    int GetColCount() const { return data_.ColumnCount(); }
    int GetTableRowCount() const;
    int GetColumnInfoCount() const { return data_.ColumnInfoCount(); }
    int GridRowToTable(int gridRow) const { return data_.GridRowToTable(gridRow); }
    int GridColumnToTable(int gridColumn) const { return data_.GridColumnToTable(gridColumn); }
    int TableRowToGrid(int tableRow) const { return data_.TableRowToGrid(tableRow); }
    int TableColumnToGrid(int definition) const { return data_.TableColumnToGrid(definition); }
    // The rows read again; their texts may have changed, so the next paint widens the
    // columns of automatic width to them.
    bool RefreshRows(bool redraw) {
        textsChanged_ = true;
        return data_.RefreshRows(redraw);
    }
    bool RefreshColumns(bool force) { return data_.RefreshColumns(force); }
    // The row refresh and width rescale a paint needs, run before painting, never inside it.
    void SyncBeforePaint();

    // How the grid shows a cell, header cells included.
    TCellLook CellLook(int gridRow, int gridColumn) const;
    // Stores the value typed (or filled, or pasted) into a data cell, only when it changes
    // the cell; read-only cells take nothing. False when the table model asked a running
    // bulk edit to stop, which a refusal it gives a reason for does with a beep; outside a
    // bulk edit the reason goes to `refusal` when asked, and is empty when none was given.
    bool StoreCell(int gridRow, int gridColumn, const std::string& value, std::string* refusal = nullptr);

    // Selection: one range or none.
    bool GetSelection(TGridRange& range) const;
    // The single range as a rectangle; (1, 1, R, C) when there is none.
    void GetSelectionBounds(int& top, int& left, int& bottom, int& right) const;
    // Whole rows, columns and the table as the cells they cover.
    TGridRange AsCellRange(const TGridRange& range) const;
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
    // True when the range is not within the data cells or any of its cells is read-only.
    bool RangeHasReadOnlyCells(const TGridRange& range) const;
    // A selection starting at a cell: at the corner, false when the table is already
    // selected, else the selection is cleared.
    bool BeginSelectionAt(int gridRow, int gridColumn);

    // The current cell: never a header cell or a disabled cell.
    int CurrentRow() const { return currentRow_; }
    int CurrentColumn() const { return currentColumn_; }
    bool CanBecomeCurrent(int gridRow, int gridColumn) const;
    // Header rows and columns move to 1; false when the cell cannot become current.
    bool MoveCurrentCell(int gridRow, int gridColumn);

    // Repaint requests (grid coordinates, or table ones mapped; nothing for hidden ones).
    void Redraw(const TGridRange& range) const;
    void RedrawCell(int gridRow, int gridColumn) const { Redraw(TGridRange::Cell(gridRow, gridColumn)); }
    void RedrawGridRow(int gridRow) const { Redraw(TGridRange::Rows(gridRow, gridRow)); }
    void RedrawGridColumn(int gridColumn) const { Redraw(TGridRange::Columns(gridColumn, gridColumn)); }
    void RedrawTableCell(int tableRow, int definition) const;
    void RedrawTableRow(int tableRow) const;
    void RedrawTableColumn(int definition) const;
    void RedrawAll() const;

    // While deferring, repaint requests only mark one repaint of the whole grid for the end.
    void BeginDeferredRepaint();
    void EndDeferredRepaint();
    // The switch that stops all drawing; requests made meanwhile repaint the whole grid
    // when the outermost lock ends.
    bool UpdatesLocked() const { return updatesLocked_; }
    void SetUpdatesLocked(bool locked);
    // Whether stores are recorded in an open transaction.
    bool UndoRecording() const { return undoRecording_; }
    void SetUndoRecording(bool on) { undoRecording_ = on; }

    // Mouse rules: what the widget's mouse events do before (or instead of) its own handling.
    // A left click on a data cell tells the table and then the parent (cell clicked); true
    // when it did.
    bool LeftClick(int gridRow, int gridColumn);
    // A double click on a column header sorts while sorting is allowed, and true says nothing
    // else is to be done. Elsewhere the table is told and read-only cells beep; false lets the
    // widget go on (start an edit).
    bool DoubleClick(int gridRow, int gridColumn);
    // A right press selects the table at the corner, a column at its header and a row at its
    // header, unless a selection of that kind already holds it, and records the clicked cell.
    // True when the press lies outside the selection, so that the widget runs its ordinary press.
    bool RightPress(int gridRow, int gridColumn);
    // The pop-up menu for the selection and the permissions.
    TGridContextMenu ContextMenuChoice() const;

    // Commands. Each one does nothing when its test fails.
    // Sort (true) or unsort (false) by the clicked column.
    bool CanSortByClickedColumn(bool sort) const;
    bool IsSortedByClickedColumn(bool ascending) const;
    // The clicked cell is forgotten afterwards, whatever happened.
    void SortByClickedColumn(bool sort, bool ascending);
    // False when the selection's grid columns mark no definition.
    bool GetSelectedColumns(TSelectedColumns& columns) const;
    bool CanHideShowColumns(bool hide) const;
    // Hiding clears the selection; showing shows every hidden column between the selected ones.
    void SetColumnsHiddenFromSelection(bool hide);
    void ShowAllColumnsCommand();
    bool CanSizeColumnsToText() const;
    void SizeColumnsToText();
    // A cell range of more than one row (down) or column (right) whose cells beyond the first
    // row (column) are data cells and writable.
    bool CanFill(TFillDirection direction) const;
    // Copies the first row (column) over the selection as one bulk edit; false when a store
    // stopped it.
    bool FillSelection(TFillDirection direction);
    bool CanRunCellCommand() const { return IsSingleCellSelected(); }
    void RunCellCommand();
    // In: zoom x 11 / 10 while below 200; out: zoom x 10 / 11 while above 50.
    bool CanZoom(bool in) const;
    void Zoom(bool in);

    // Clipboard: tab-separated text, every row ending "\r\n".
    bool CanCopy() const { return selection_.Valid; }
    // With Shift held the header lines come first. False when nothing was copied.
    bool Copy();
    // The selection's text (headers first when asked); empty when nothing is selected.
    std::string SelectionText(bool withHeaders) const;
    // The header lines of the range's columns.
    void CopyHeaderLines(TTextBuffer& buffer, const TGridRange& range) const;
    bool CanCut() const { return false; }
    bool CanPaste() const;
    // Pastes the clipboard's text into the selection; false when nothing was pasted.
    bool Paste();
    // The same with the text given. CR LF and LF line ends are read alike; a last line end
    // adds no empty row. A refused paste changes nothing.
    bool PasteText(const std::string& text);
    bool CanClear() const;
    // Empties the single selected cell.
    bool ClearSelectedCell();

    // A group of cell stores that can be undone as one: for stopping a fill or paste and
    // putting back what it had stored.
    void BeginTransaction();
    bool InTransaction() const { return transactionDepth_ > 0; }
    void CommitTransaction();
    void RollbackTransaction();

private:
    struct TStoredCell {
        int TableRow = 0, Definition = 0;
        TCellData Before;
    };

    // IBrowserDataHost
    int TableRowCount() const override { return GetTableRowCount(); }
    bool TableRowHidden(int tableRow) const override { return IsRowHidden(tableRow); }
    std::string ShownText(int tableRow, int definition) const override;
    void InvalidateGrid() const override { RedrawAll(); }
    // Keeps the current cell and the selection inside a grid that shrank.
    void GridShapeChanged() override;

    TCellType ColumnCellType(int definition) const;
    // The record of a data cell as the table model gives it; false when it has none.
    bool ReadCell(int gridRow, int gridColumn, TCellData& cell) const;
    TCellLook DataCellLook(int gridRow, int gridColumn) const;
    TCellLook RowHeaderLook(int gridRow) const;
    TCellLook ColumnHeaderLook(int gridColumn) const;
    void ComposeValue(const TCellData& cell, int tableRow, int definition, TCellLook& look) const;
    bool TableChoices(int tableRow, int definition, TChoiceList& list) const;
    void MeasureCaption();
    // False when a repaint cannot be sent now (deferred or locked); marks it pending.
    bool RepaintNow() const;
    // The frame of a fill or paste: deferred repaints, locked updates, the bulk-edit flag and,
    // when bulk edits may be undone, one transaction; the range is redrawn at the end.
    bool RunBulkEdit(const TGridRange& range, const std::function<bool()>& writes);
    bool PasteBlock(const std::vector<std::vector<std::string>>& block, const TGridRange& target);
    bool PressInsideSelection(int gridRow, int gridColumn) const;

    TBrowserData data_;
    TSheetTable* table_ = nullptr;
    const IGridTextMeasure* measure_ = nullptr;
    IGridRepaint* repaint_ = nullptr;
    TProgramGridMessages programMessages_;
    IGridMessages* messages_ = &programMessages_;
    IGridListener* listener_ = nullptr;

    bool sortAllowed_ = false, hidingAllowed_ = false, fillAllowed_ = false;
    bool undoOfBulkEdits_ = true;
    bool copyWithHeaders_ = false, bulkEditRunning_ = false;

    std::string caption_;
    bool captionShown_ = false;
    int captionHeight_ = 0;
    int zoom_ = kDefaultZoom;

    TGridRange selection_;
    int currentRow_ = 0, currentColumn_ = 0;

    int deferDepth_ = 0;
    mutable bool deferredPending_ = false;
    bool updatesLocked_ = false;
    mutable bool lockedPending_ = false;
    bool undoRecording_ = true;

    bool textsChanged_ = true;

    int transactionDepth_ = 0;
    std::vector<TStoredCell> transaction_;
};

}  // namespace bw
