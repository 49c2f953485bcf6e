#include "tables/grid/GridGuards.h"

#include "tables/grid/GridCore.h"

namespace bw {

namespace {

constexpr int kGridBusyKind = 0;

}  // namespace

ScreenUpdateLock::ScreenUpdateLock(TGridCore* grid, bool redraw) : grid_(grid), redraw_(redraw) {
    if (!grid_) return;
    saved_ = grid_->UpdatesLocked();
    grid_->SetUpdatesLocked(true);
}

ScreenUpdateLock::~ScreenUpdateLock() {
    if (!grid_) return;
    // Asked while still locked, so that nested locks give one repaint when the last one ends.
    if (redraw_) grid_->RedrawAll();
    grid_->SetUpdatesLocked(saved_);
}

UndoSwitchGuard::UndoSwitchGuard(TGridCore& grid, bool active) : grid_(grid), active_(active) {
    if (!active_) return;
    saved_ = grid_.UndoRecording();
    grid_.SetUndoRecording(false);
}

void UndoSwitchGuard::Finish() {
    if (!active_) return;
    grid_.SetUndoRecording(saved_);
    active_ = false;
}

DeferredInvalidate::DeferredInvalidate(TGridCore& grid) : grid_(grid) {
    busy_.emplace(kGridBusyKind);
    grid_.BeginDeferredRepaint();
}

void DeferredInvalidate::FinishDeferred() {
    if (!marked_) return;
    marked_ = false;
    busy_.reset();
    grid_.EndDeferredRepaint();
}

GridEditTransaction::GridEditTransaction(TGridCore& grid, bool redraw, bool undoOff)
    : DeferredInvalidate(grid), lock_(std::in_place, &grid, redraw), undo_(grid, undoOff) {
    grid_.SetBulkEditRunning(true);
}

void GridEditTransaction::Finish(bool commit) {
    if (finished_) return;
    finished_ = true;
    // Read before the busy state ends, which forgets the abort.
    const bool aborted = IsAborted() != 0;
    FinishDeferred();
    if (grid_.InTransaction()) {
        if (!undo_.Active() && !commit && aborted) grid_.RollbackTransaction();
        else grid_.CommitTransaction();
    }
    lock_.reset();
    undo_.Finish();
    grid_.SetBulkEditRunning(false);
}

}  // namespace bw
