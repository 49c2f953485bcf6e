#pragma once
// A grid's undo and redo history: each step is one edit of the table through the grid (a
// typed cell, a fill, a paste, a clear, rows inserted or removed), taken back or done again
// as one. The history is off until the grid's owner switches it on; the sheets over the
// model leave it off, as the model's own undo serves them. Its open transaction is also
// what stops a fill or paste and puts back what that had stored, with the history on or off.
#include <string>
#include <vector>

#include "resources/TextId.h"
#include "tables/grid/CellData.h"

namespace bw {

class TGridCore;

class TGridHistory {
public:
    explicit TGridHistory(TGridCore& grid) : grid_(grid) {}
    TGridHistory(const TGridHistory&) = delete;
    TGridHistory& operator=(const TGridHistory&) = delete;

    // Switching it off empties it.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    // Whether the grid's changes are wanted: always inside a transaction, else only while
    // the history is on. The grid's recording switch comes first (TGridCells).
    bool Wanted() const { return enabled_ || InTransaction(); }

    // What the grid's cells record of the table's changes (table rows and definitions).
    void RecordCell(int tableRow, int definition, const TCellData& before, const TCellData& after);
    void RecordRows(int tableRow, int count, bool inserted);

    // A group of changes taken back as one step of that name; a nested one joins the
    // outermost. A change made outside a transaction is a typing step of its own.
    void BeginTransaction(TTextId name);
    bool InTransaction() const { return depth_ > 0; }
    void CommitTransaction();
    // Puts back what the open transaction changed, and forgets it.
    void RollbackTransaction();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step Undo takes back (Redo does again); empty when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    // Each runs as a bulk edit of the grid; the changed cells are selected afterwards. False
    // when there was no step.
    bool Undo();
    bool Redo();
    void Clear();
    // The program wrote the column anew (a calculation's results): what it held before is
    // no longer the user's, so undo and redo leave the column as it is now. Steps left
    // with nothing to do go.
    void ForgetColumn(int definition);

private:
    enum class TChangeKind { Cell, RowsInserted, RowsRemoved };
    struct TChange {
        TChangeKind Kind = TChangeKind::Cell;
        int TableRow = 0;    // the cell's row, or the first row inserted or removed
        int Definition = 0;  // cells only
        int Count = 0;       // rows only
        TCellData Before, After;
    };
    struct TStep {
        TTextId Name;
        std::vector<TChange> Changes;
        bool ChangesRows() const;
    };

    void Record(TChange change);
    // Every change of the step, backwards when taking it back.
    void Apply(const TStep& step, bool back);
    void ApplyCell(const TChange& change, const TCellData& wanted);
    void ApplyRows(const TChange& change, bool insert);
    bool Replay(std::vector<TStep>& from, std::vector<TStep>& to, bool back);
    void SelectChanged(const TStep& step);

    TGridCore& grid_;
    bool enabled_ = false;
    int depth_ = 0;
    TStep open_;
    std::vector<TStep> undo_, redo_;
};

// The grid's history step of a name for the length of a scope; committed at its end.
class TGridEditStep {
public:
    TGridEditStep(TGridHistory& history, TTextId name) : history_(history) { history_.BeginTransaction(name); }
    ~TGridEditStep() { history_.CommitTransaction(); }
    TGridEditStep(const TGridEditStep&) = delete;
    TGridEditStep& operator=(const TGridEditStep&) = delete;

private:
    TGridHistory& history_;
};

}  // namespace bw
