/*
 * Keeps undo and redo as two stacks of steps, each step a list of cell and row changes. A change
 * recorded alone becomes a step at once; inside a transaction changes gather in one open step
 * until the outermost commit. Replay takes a step from one stack, applies it to the table and puts
 * it on the other.
 */
#include "tables/grid/GridHistory.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "tables/grid/GridCore.h"
#include "tables/grid/GridGuards.h"

namespace bw {

bool TGridHistory::TStep::ChangesRows() const {
    return std::any_of(Changes.begin(), Changes.end(), [](const TChange& change) { return change.Kind != TChangeKind::Cell; });
}

void TGridHistory::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) Clear();
}

// Recording.

void TGridHistory::RecordCell(int tableRow, int definition, const TCellData& before, const TCellData& after) {
    TChange change;
    change.TableRow = tableRow;
    change.Definition = definition;
    change.Before = before;
    change.After = after;
    Record(std::move(change));
}

// Holds only the position and the count, not what the rows contained.
void TGridHistory::RecordRows(int tableRow, int count, bool inserted) {
    TChange change;
    change.Kind = inserted ? TChangeKind::RowsInserted : TChangeKind::RowsRemoved;
    change.TableRow = tableRow;
    change.Count = count;
    Record(std::move(change));
}

// Inside a transaction changes are gathered even while the history is disabled, so that a rollback
// can take them back; the commit then drops them.
void TGridHistory::Record(TChange change) {
    if (InTransaction()) {
        open_.Changes.push_back(std::move(change));
        return;
    }
    if (!enabled_) return;
    TStep step{texts::GridEditSteps::Typing, {}};
    step.Changes.push_back(std::move(change));
    undo_.push_back(std::move(step));
    // The undone steps were recorded against contents that this change has just replaced.
    redo_.clear();
}

// Transactions.

void TGridHistory::BeginTransaction(TTextId name) {
    // Only the outermost call names the step; nested ones just raise the depth.
    if (depth_++ == 0) open_ = TStep{name, {}};
}

void TGridHistory::CommitTransaction() {
    if (depth_ == 0 || --depth_ > 0) return;
    TStep step = std::move(open_);
    open_ = TStep{};
    if (!enabled_ || step.Changes.empty()) return;
    undo_.push_back(std::move(step));
    redo_.clear();
}

// Ends every nesting level at once, so commits still due from outer levels find depth 0 and do
// nothing.
void TGridHistory::RollbackTransaction() {
    if (depth_ == 0) return;
    depth_ = 0;
    const TStep step = std::move(open_);
    open_ = TStep{};
    if (step.Changes.empty()) return;
    Apply(step, true);
    if (step.ChangesRows()) grid_.RefreshRows(false);
    grid_.Repaints().RedrawAll();
}

// Undo and redo.

std::string TGridHistory::UndoName() const { return undo_.empty() ? std::string() : GetStrMenuText(undo_.back().Name); }

std::string TGridHistory::RedoName() const { return redo_.empty() ? std::string() : GetStrMenuText(redo_.back().Name); }

bool TGridHistory::Undo() { return Replay(undo_, redo_, true); }

bool TGridHistory::Redo() { return Replay(redo_, undo_, false); }

bool TGridHistory::Replay(std::vector<TStep>& from, std::vector<TStep>& to, bool back) {
    if (from.empty() || InTransaction() || !grid_.Cells().Table()) return false;
    TStep step = std::move(from.back());
    from.pop_back();
    {
        // A bulk edit that records nothing of its own.
        GridEditTransaction edit(grid_, true, true);
        Apply(step, back);
        // The row map must be current before SelectChanged translates table rows through it.
        if (step.ChangesRows()) grid_.RefreshRows(false);
        SelectChanged(step);
    }
    to.push_back(std::move(step));
    return true;
}

void TGridHistory::Apply(const TStep& step, bool back) {
    const auto apply = [&](const TChange& change) {
        switch (change.Kind) {
            case TChangeKind::Cell: ApplyCell(change, back ? change.Before : change.After); break;
            case TChangeKind::RowsInserted: ApplyRows(change, !back); break;
            case TChangeKind::RowsRemoved: ApplyRows(change, back); break;
        }
    };
    // Going back needs the reverse order. If a cell went from A to B and then to C, applying the
    // earlier values backwards gives B, then A; forwards it would end at B.
    if (back) std::for_each(step.Changes.rbegin(), step.Changes.rend(), apply);
    else std::for_each(step.Changes.begin(), step.Changes.end(), apply);
}

// The table is handed only a record that differs from the cell as it is.
void TGridHistory::ApplyCell(const TChange& change, const TCellData& wanted) {
    TGridCells& cells = grid_.Cells();
    TCellData current(wanted.Row, wanted.Column, wanted.Type, &grid_);
    if (!cells.GetTableCell(change.TableRow, change.Definition, current) || current == wanted) return;
    TCellData stored = wanted;
    stored.Stop = 0;
    cells.Table()->StoreCellStyle(change.TableRow, change.Definition, stored);
}

void TGridHistory::ApplyRows(const TChange& change, bool insert) {
    TSheetTable* table = grid_.Cells().Table();
    if (insert) table->InsertRows(change.TableRow, change.Count);
    else table->RemoveRows(change.TableRow, change.Count);
}

// The cells the step changed, and the first row of rows it inserted or removed, as far
// as the grid still has them.
void TGridHistory::SelectChanged(const TStep& step) {
    const int rows = grid_.GetRowCount(), columns = grid_.GetColCount();
    if (rows < 1 || columns < 1) return;
    const int tableRows = grid_.Cells().GetTableRowCount();
    // The bounds start inside out, so a bottom still at 0 means that nothing was found. Changes at
    // (2, 3) and (5, 1) select rows 2 to 5 and columns 1 to 3.
    int top = rows + 1, left = columns + 1, bottom = 0, right = 0;
    for (const TChange& change : step.Changes) {
        const bool cell = change.Kind == TChangeKind::Cell;
        // Rows removed at the end leave no row at their position: with 9 rows left, a change at
        // row 10 selects row 9.
        const int row = grid_.TableRowToGrid(cell ? change.TableRow : std::min(change.TableRow, tableRows));
        const int column = cell ? grid_.TableColumnToGrid(change.Definition) : 1;
        if (row < 1 || column < 1) continue;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    }
    if (bottom == 0) return;
    grid_.Selection().SelectRange(TGridRange::CellsRange(top, left, bottom, right));
}

void TGridHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

void TGridHistory::ForgetColumn(int definition) {
    const auto forget = [definition](std::vector<TStep>& steps) {
        for (TStep& step : steps)
            std::erase_if(step.Changes, [definition](const TChange& change) {
                return change.Kind == TChangeKind::Cell && change.Definition == definition;
            });
        // A step left without changes would make an undo that does nothing.
        std::erase_if(steps, [](const TStep& step) { return step.Changes.empty(); });
    };
    forget(undo_);
    forget(redo_);
}

}  // namespace bw
