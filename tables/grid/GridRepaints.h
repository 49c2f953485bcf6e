#pragma once
// A grid's repaint requests: in grid coordinates, or table ones mapped (nothing for hidden
// ones), deferred during bulk edits and held while updates are locked.
#include "tables/grid/BrowserData.h"
#include "tables/grid/GridRange.h"
#include "tables/grid/GridServices.h"

namespace bw {

class TGridRepaints {
public:
    TGridRepaints(const TBrowserData& data, const TGridLinks& links) : data_(data), links_(links) {}

    void Redraw(const TGridRange& range) const;
    void RedrawCell(int gridRow, int gridColumn) const { Redraw(TGridRange::Cell(gridRow, gridColumn)); }
    void RedrawGridRow(int gridRow) const { Redraw(TGridRange::Rows(gridRow, gridRow)); }
    void RedrawGridColumn(int gridColumn) const { Redraw(TGridRange::Columns(gridColumn, gridColumn)); }
    void RedrawTableCell(int tableRow, int definition) const;
    void RedrawTableRow(int tableRow) const;
    void RedrawTableColumn(int definition) const;
    void RedrawAll() const;
    // The caption strip; dropped while updates are locked.
    void RedrawCaption() const;

    // While deferring, repaint requests only mark one repaint of the whole grid for the end.
    void BeginDeferredRepaint();
    void EndDeferredRepaint();
    // The switch that stops all drawing; requests made meanwhile repaint the whole grid
    // when the outermost lock ends.
    bool UpdatesLocked() const { return updatesLocked_; }
    void SetUpdatesLocked(bool locked);

private:
    // False when a repaint cannot be sent now (deferred or locked); marks it pending.
    bool RepaintNow() const;

    const TBrowserData& data_;
    const TGridLinks& links_;
    int deferDepth_ = 0;
    mutable bool deferredPending_ = false;
    bool updatesLocked_ = false;
    mutable bool lockedPending_ = false;
};

}  // namespace bw
