#pragma once
// The calculation sheet: rows of an assignment, its result and a comment, shown through a
// grid core. The sheet owns its rows; the grid only shows them and hands edits back. The
// rows are evaluated top to bottom, each name assigned usable in the rows below it.
#include <functional>
#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "tables/grid/GridCore.h"
#include "tables/grid/SheetTable.h"

namespace bw {

enum TCalcColumn : int { kEquationColumn = 1, kResultColumn = 2, kCommentColumn = 3, kCalcColumnCount = 3 };
// The grid's text operations number rows in 16 bits.
constexpr int kMaxCalcRows = 32767;

struct TCalcRow {
    std::string Equation, Result, Comment;
    bool operator==(const TCalcRow&) const = default;
};

class TCalcSheetTable : public TSheetTable {
public:
    void GetCellText(int16_t row, int16_t column, std::string& text, int spare) override;
    void SetCellText(int16_t row, int16_t column, const std::string& text, int spare) override;
    int GetRowCount() override { return static_cast<int>(rows_.size()); }
    bool InsertRows(int row, int count) override;
    bool RemoveRows(int row, int count) override;

    std::vector<TCalcRow>& Rows() { return rows_; }
    const std::vector<TCalcRow>& Rows() const { return rows_; }
    // Told of every change of a cell's text.
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
    void NotifyChanged() const {
        if (changed_) changed_();
    }

private:
    std::vector<TCalcRow> rows_;
    std::function<void()> changed_;
};

// How one evaluation ended.
struct TCalcEvaluation {
    bool Failed = false;
    int FailingRow = 0;  // 1-based
    int ErrorCode = 0;
    std::string Message;
};

class TCalcSheet {
public:
    // The grid takes the sheet's table and three columns, and starts with one empty row;
    // from then on its history records the user's edits of the sheet.
    explicit TCalcSheet(TGridCore& grid);
    ~TCalcSheet();
    TCalcSheet(const TCalcSheet&) = delete;
    TCalcSheet& operator=(const TCalcSheet&) = delete;

    TGridCore& Grid() { return grid_; }
    TCalcSheetTable& Table() { return table_; }
    const std::vector<TCalcRow>& Rows() const { return table_.Rows(); }
    int RowCount() const { return static_cast<int>(table_.Rows().size()); }
    // Every change of the cells' texts (typing, keys, paste, clear, loading, results).
    void SetChangeListener(std::function<void()> listener) { table_.SetChangeListener(std::move(listener)); }

    // One empty row, current on its Equation cell, and no history.
    void ClearSheet();
    // Empties every Result cell.
    void ClearResults();
    // Replaces every row, with no history; the current cell goes to row 1, column 1.
    void LoadRows(std::vector<TCalcRow> rows);

    // An empty row at `row` (1..count + 1), current on its Equation cell; a full sheet beeps.
    void InsertEquationRow(int row);
    // Enter: a new row below the current one; with Ctrl, above it.
    void InsertRowAtCurrent(bool above);
    // Ctrl+Delete: the selected rows (every row for whole columns or the table); an empty
    // sheet keeps one empty row.
    void DeleteSelectedRows();
    // The clipboard text into the selection: a block three fields wide goes into columns 1
    // to 3 whatever the selected column; a narrower one that would pass column 3 is refused
    // with a beep. Rows are added for a block that reaches below the last row, up to the
    // most a sheet holds.
    bool PasteText(const std::string& text);

    // The Equation column as CR LF lines, a line break inside a cell read as a blank.
    std::string EquationLines() const;
    // Evaluates every row with the variables defined so far and writes the Result column
    // down to the failing row, in the notation of `numbers`. A failure makes its row
    // current, beeps and shows its message.
    TCalcEvaluation EvaluateSheet(const TNumericsFormat& numbers);

private:
    // The program's own writes of the Result column, with its protection lifted meanwhile;
    // no step of the history brings back what the column held before.
    void WriteResults(const std::function<void()>& writes);
    void SetResultColumnReadOnly(bool readOnly);
    void RowsChanged(int currentRow, int currentColumn);

    TGridCore& grid_;
    TCalcSheetTable table_;
};

// A line break inside a cell as one blank.
std::string WithoutLineBreaks(const std::string& text);

}  // namespace bw
