#pragma once
// Scope guards of a grid's bulk operations: each restores what it changed on every exit.
#include <functional>
#include <optional>

#include "controls/BusyState.h"
#include "resources/TextId.h"
#include "tables/grid/GridRange.h"

namespace bw {

class TGridCore;

// Stops all drawing of the grid until the outermost lock ends; with the redraw flag the
// whole grid is repainted when this one ends.
class ScreenUpdateLock {
public:
    ScreenUpdateLock(TGridCore* grid, bool redraw);
    ~ScreenUpdateLock();
    ScreenUpdateLock(const ScreenUpdateLock&) = delete;
    ScreenUpdateLock& operator=(const ScreenUpdateLock&) = delete;

private:
    TGridCore* grid_;
    bool redraw_;
    bool saved_ = false;
};

// Keeps the grid from recording its stores; finishing twice is harmless.
class UndoSwitchGuard {
public:
    UndoSwitchGuard(TGridCore& grid, bool active);
    ~UndoSwitchGuard() { Finish(); }
    UndoSwitchGuard(const UndoSwitchGuard&) = delete;
    UndoSwitchGuard& operator=(const UndoSwitchGuard&) = delete;
    void Finish();
    bool Active() const { return active_; }

private:
    TGridCore& grid_;
    bool saved_ = true;
    bool active_;
};

// A long operation during which the grid's repaints wait for one repaint at the end.
class DeferredInvalidate {
public:
    explicit DeferredInvalidate(TGridCore& grid);
    virtual ~DeferredInvalidate() { FinishDeferred(); }
    DeferredInvalidate(const DeferredInvalidate&) = delete;
    DeferredInvalidate& operator=(const DeferredInvalidate&) = delete;

protected:
    void FinishDeferred();
    TGridCore& grid_;

private:
    std::optional<TBusyScope> busy_;
    bool marked_ = true;
};

// What a fill or paste runs under: deferred repaints, a screen lock, optionally no
// recording, and the bulk-edit flag. Finishing while recording commits the stores of the
// open transaction, or rolls them back when not committing and the user aborted the
// operation.
class GridEditTransaction : public DeferredInvalidate {
public:
    GridEditTransaction(TGridCore& grid, bool redraw, bool undoOff);
    ~GridEditTransaction() override { Finish(true); }
    void Finish(bool commit);

private:
    std::optional<ScreenUpdateLock> lock_;
    UndoSwitchGuard undo_;
    bool finished_ = false;
};

// The frame of a fill or paste: the writes run under a GridEditTransaction that turns
// recording off when bulk edits cannot be undone, as one transaction of that name while
// recording; the range is redrawn at the end. False when the writes were stopped.
bool RunBulkEdit(TGridCore& grid, const TGridRange& range, TTextId name, const std::function<bool()>& writes);

}  // namespace bw
