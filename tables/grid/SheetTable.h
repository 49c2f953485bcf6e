#pragma once
// The table model behind one grid: the grid holds no values and asks it for every row
// count, row state, cell and choice list, and hands every changed cell back to it.
// Rows and columns are 1-based table rows and column definitions.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/grid/CellData.h"

namespace bw {

class TSheetTable {
public:
    virtual ~TSheetTable() = default;

    // Used by the default cell style and store.
    virtual void GetCellText(int16_t row, int16_t column, std::string& text, int spare);
    virtual void SetCellText(int16_t row, int16_t column, const std::string& text, int spare);
    // Fills the record's text (and may set its state); the default takes GetCellText.
    virtual void GetCellStyle(int row, int column, TCellData& cell);
    // Called only with a record that differs from the cell as GetCellStyle gives it.
    virtual void StoreCellStyle(int row, int column, TCellData& cell);
    // 1 when it filled the record; the default leaves it and answers 0.
    virtual int GetRowState(int row, TRowInfo& info);
    virtual void CellClicked(int row, int column);
    virtual int CellDoubleClicked(int row, int column);
    virtual int CellCommand(int row, int column);
    virtual int GetRowCount() = 0;
    // 1 when the list (empty on entry) is the cell's; 0 lets the column's own choices apply.
    virtual int GetChoiceList(int row, int column, TChoiceList& list);
    // A pass over many rows (which rows are shown, the widest texts) begins and ends:
    // what every row asks of the table's owner may be asked once for the pass. Passes
    // nest; the default does nothing.
    virtual void BeginRowScan();
    virtual void EndRowScan();
    // The rows (table rows) that hold the column's widest texts as far as the table can
    // tell without forming every cell (its largest and smallest values, its longest
    // text), for the widths of a table too long to measure row by row. The default
    // names none.
    virtual void AddWidestRows(int column, std::vector<int>& rows);
    // A table whose rows the grid inserts and removes (empty rows at `row`, or `count`
    // rows from `row`) answers true; the default keeps its rows and answers false.
    virtual bool InsertRows(int row, int count);
    virtual bool RemoveRows(int row, int count);
};

// A pass over the rows of a table (none: nothing) for the length of a scope.
class TRowScan {
public:
    explicit TRowScan(TSheetTable* table) : table_(table) {
        if (table_) table_->BeginRowScan();
    }
    ~TRowScan() {
        if (table_) table_->EndRowScan();
    }
    TRowScan(const TRowScan&) = delete;
    TRowScan& operator=(const TRowScan&) = delete;

private:
    TSheetTable* table_;
};

}  // namespace bw
