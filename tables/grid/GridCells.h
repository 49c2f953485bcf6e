#pragma once
// A grid's cells: access to the table model, the composed look of each cell (header cells
// included), the store rule, and the table's rows inserted and removed; what they change
// goes to the grid's history while it is recording.
#include <algorithm>
#include <optional>
#include <string>

#include "tables/grid/BrowserData.h"
#include "tables/grid/CellData.h"
#include "tables/grid/GridHistory.h"
#include "tables/grid/GridServices.h"
#include "tables/grid/SheetTable.h"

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

class TGridCells {
public:
    // The owner is the grid the cell records name as theirs.
    TGridCells(const TBrowserData& data, const TGridLinks& links, TGridHistory& history, const TGridCore* owner)
        : data_(data), links_(links), history_(history), owner_(owner) {}

    // The first table model is kept.
    void AttachTable(TSheetTable* table) {
        if (!table_) table_ = table;
    }
    TSheetTable* Table() const { return table_; }

    // Table access (table rows and definitions).
    bool IsTableCell(int tableRow, int definition) const;
    bool IsDataCell(int gridRow, int gridColumn) const;
    bool GetTableCell(int tableRow, int definition, TCellData& cell) const;
    bool SetTableCell(int tableRow, int definition, TCellData& cell);
    // Empty rows at `tableRow` (1..count + 1), or `count` rows from it; false when the table
    // keeps its rows or the rows are not there.
    bool InsertTableRows(int tableRow, int count);
    bool RemoveTableRows(int tableRow, int count);
    // Inline, as the row map asks for every table row.
    bool GetRowInfo(int tableRow, TRowInfo& info) const {
        if (!table_ || tableRow < 1 || tableRow > GetTableRowCount()) return false;
        return table_->GetRowState(tableRow, info) != 0;
    }
    bool IsRowHidden(int tableRow) const {
        TRowInfo info{tableRow, 1, {}};
        return GetRowInfo(tableRow, info) && info.Shown == 0;
    }
    // For grid cells; true when the list ends non-empty.
    bool GetChoiceList(int gridRow, int gridColumn, TChoiceList& list) const;
    std::string GetValue(int tableRow, int definition) const;
    int GetTableRowCount() const { return table_ ? std::max(0, table_->GetRowCount()) : 0; }
    // The cell's text as the grid shows it.
    std::string ShownText(int tableRow, int definition) const;

    // How the grid shows a cell, header cells included.
    TCellLook CellLook(int gridRow, int gridColumn) const;
    // The state a data row gives each of its cells, when its table gives the row one: a
    // pass over whole rows asks for it once a row and gives it to DataCellLook.
    std::optional<TCellState> RowState(int gridRow) const;
    TCellLook DataCellLook(int gridRow, int gridColumn, const std::optional<TCellState>& rowState) const;
    // Stores the value typed (or filled, or pasted) into a data cell, only when it changes
    // the cell; read-only cells take nothing. False when the table model asked a running
    // bulk edit to stop, which a refusal it gives a reason for does with a beep; outside a
    // bulk edit the reason goes to `refusal` when asked, and is empty when none was given.
    bool StoreCell(int gridRow, int gridColumn, const std::string& value, std::string* refusal = nullptr);

    bool BulkEditRunning() const { return bulkEditRunning_; }
    void SetBulkEditRunning(bool on) { bulkEditRunning_ = on; }
    // The switch that lets the grid record its changes in its history.
    bool UndoRecording() const { return undoRecording_; }
    void SetUndoRecording(bool on) { undoRecording_ = on; }

private:
    bool Recording() const { return undoRecording_ && history_.Wanted(); }
    static TCellType CellTypeOf(const TColumnInfo& column);
    TCellType ColumnCellType(int definition) const;
    // The record of a data cell as the table model gives it; false when it has none.
    bool ReadCell(int gridRow, int gridColumn, TCellData& cell) const;
    TCellLook RowHeaderLook(int gridRow) const;
    TCellLook ColumnHeaderLook(int gridColumn) const;
    // The cell's text moves into the look.
    void ComposeValue(TCellData& cell, int tableRow, int definition, TCellLook& look) const;
    bool TableChoices(int tableRow, int definition, TChoiceList& list) const;

    const TBrowserData& data_;
    const TGridLinks& links_;
    TGridHistory& history_;
    const TGridCore* owner_;
    TSheetTable* table_ = nullptr;
    bool bulkEditRunning_ = false;
    bool undoRecording_ = true;
};

}  // namespace bw
