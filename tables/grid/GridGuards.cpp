/*
 * Suspends drawing, repaints and undo recording around bulk changes and puts back the state found
 * before. GridEditTransaction combines the guards, and RunBulkEdit wraps it round a caller's
 * writes.
 */
#include "tables/grid/GridGuards.h"

#include "tables/grid/GridCore.h"

namespace bw {

namespace {

constexpr int kGridBusyKind = 0;

}  // namespace

// Saving the earlier state makes nesting work: an inner lock finds true and leaves true, and only
// the outer one unlocks.
ScreenUpdateLock::ScreenUpdateLock(TGridCore* grid, bool redraw) : grid_(grid), redraw_(redraw) {
    if (!grid_) return;
    saved_ = grid_->Repaints().UpdatesLocked();
    grid_->Repaints().SetUpdatesLocked(true);
}

ScreenUpdateLock::~ScreenUpdateLock() {
    if (!grid_) return;
    // Asked while still locked, so that nested locks give one repaint when the last one ends.
    if (redraw_) grid_->Repaints().RedrawAll();
    grid_->Repaints().SetUpdatesLocked(saved_);
}

UndoSwitchGuard::UndoSwitchGuard(TGridCore& grid, bool active) : grid_(grid), active_(active) {
    if (!active_) return;
    saved_ = grid_.Cells().UndoRecording();
    grid_.Cells().SetUndoRecording(false);
}

void UndoSwitchGuard::Finish() {
    if (!active_) return;
    grid_.Cells().SetUndoRecording(saved_);
    active_ = false;
}

DeferredInvalidate::DeferredInvalidate(TGridCore& grid) : grid_(grid) {
    busy_.emplace(kGridBusyKind);
    grid_.Repaints().BeginDeferredRepaint();
}

void DeferredInvalidate::FinishDeferred() {
    if (!marked_) return;
    marked_ = false;
    busy_.reset();
    grid_.Repaints().EndDeferredRepaint();
}

GridEditTransaction::GridEditTransaction(TGridCore& grid, bool redraw, bool undoOff)
    : DeferredInvalidate(grid), lock_(std::in_place, &grid, redraw), undo_(grid, undoOff) {
    grid_.Cells().SetBulkEditRunning(true);
}

// The destructor calls this again with true, which then does nothing; if the writes threw, it
// commits what was stored. Not committing without an abort also keeps the stores.
void GridEditTransaction::Finish(bool commit) {
    if (finished_) return;
    finished_ = true;
    // Read before the busy state ends, which forgets the abort.
    const bool aborted = IsAborted() != 0;
    FinishDeferred();
    // With recording off the edit opened no transaction: one that is open is an outer one's.
    TGridHistory& history = grid_.History();
    // Has to come before undo_.Finish(), after which Active() is false.
    if (!undo_.Active() && history.InTransaction()) {
        if (!commit && aborted) history.RollbackTransaction();
        else history.CommitTransaction();
    }
    lock_.reset();
    undo_.Finish();
    grid_.Cells().SetBulkEditRunning(false);
}

bool RunBulkEdit(TGridCore& grid, const TGridRange& range, TTextId name, const std::function<bool()>& writes) {
    bool succeeded = false;
    {
        GridEditTransaction edit(grid, false, !grid.Commands().CanUndoBulkEdit());
        // Asked after the guard is in place, so a switched-off recording opens no transaction.
        if (grid.Cells().UndoRecording()) grid.History().BeginTransaction(name);
        succeeded = writes();
        edit.Finish(succeeded);
    }
    // The edit took its lock without a redraw, so the range is requested here, once that lock has
    // ended.
    grid.Repaints().Redraw(range);
    return succeeded;
}

}  // namespace bw
