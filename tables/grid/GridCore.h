#pragma once
// A grid window's everything but pixels, as parts a reader can hold in mind: the cells and
// their looks (TGridCells), the columns and widths (TGridColumns), the row map (the data)
// and its sorting (TGridSorting), the selection and the current cell (TGridSelection), the
// repaint requests (TGridRepaints), the commands on them (TGridCommands, TGridClipboard),
// and the undo history of the edits (TGridHistory). The grid owns the parts, wires them
// together and holds the window's services and the caption strip; callers reach each part
// through it.
// Grid rows and columns are 1-based; row 0 is the column-header row, column 0 the
// row-number column.
#include <string>

#include "tables/grid/BrowserData.h"
#include "tables/grid/CellData.h"
#include "tables/grid/GridCells.h"
#include "tables/grid/GridClipboard.h"
#include "tables/grid/GridColumns.h"
#include "tables/grid/GridCommands.h"
#include "tables/grid/GridHistory.h"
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
    TGridHistory& History() { return history_; }
    const TGridHistory& History() const { return history_; }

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

    // The column definitions (1-based definition numbers), kept by the data.
    bool GetColumnInfo(int definition, TColumnInfo& info) const { return data_.GetColumnInfo(definition, info); }
    bool SetColumnInfo(int definition, const TColumnInfo& info, bool refresh) {
        return data_.SetColumnInfo(definition, info, refresh);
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
        const TRowScan scan(Table());
        return data_.RefreshRows(redraw);
    }
    bool RefreshColumns(bool force) { return data_.RefreshColumns(force); }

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
    TGridHistory history_;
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
