/*
 * Turns repaint requests into calls on the window's repaint link, if there is one. Range requests
 * and RedrawAll pass through RepaintNow, which either lets them out or leaves a pending mark.
 * Deferral is tested before the lock, so when a bulk edit ends under a lock its closing RedrawAll
 * is marked there and goes out at unlocking.
 */
#include "tables/grid/GridRepaints.h"

namespace bw {

bool TGridRepaints::RepaintNow() const {
    if (deferDepth_ > 0) {
        deferredPending_ = true;
        return false;
    }
    if (updatesLocked_) {
        lockedPending_ = true;
        return false;
    }
    return links_.Repaint != nullptr;
}

void TGridRepaints::Redraw(const TGridRange& range) const {
    if (!range.Valid || !RepaintNow()) return;
    // Row 3 of a grid with 10 rows and 5 columns becomes (3, 1, 3, 5) here, and (3, 0, 3, 5) once
    // its header cell is added.
    TGridRange cells = range.AsCells(data_.RowCount(), data_.ColumnCount());
    // Whole rows and columns include their header cells.
    if (range.Kind == TRangeKind::Rows || range.Kind == TRangeKind::Table) cells.Left = 0;
    if (range.Kind == TRangeKind::Columns || range.Kind == TRangeKind::Table) cells.Top = 0;
    links_.Repaint->InvalidateCells(cells.Top, cells.Left, cells.Bottom, cells.Right);
}

void TGridRepaints::RedrawTableCell(int tableRow, int definition) const {
    const int r = data_.TableRowToGrid(tableRow), c = data_.TableColumnToGrid(definition);
    if (r > 0 && c > 0) RedrawCell(r, c);
}

void TGridRepaints::RedrawTableRow(int tableRow) const {
    const int r = data_.TableRowToGrid(tableRow);
    if (r > 0) RedrawGridRow(r);
}

void TGridRepaints::RedrawTableColumn(int definition) const {
    const int c = data_.TableColumnToGrid(definition);
    if (c > 0) RedrawGridColumn(c);
}

void TGridRepaints::RedrawAll() const {
    if (RepaintNow()) links_.Repaint->InvalidateAll();
}

void TGridRepaints::RedrawCaption() const {
    if (links_.Repaint && !updatesLocked_) links_.Repaint->InvalidateCaption();
}

void TGridRepaints::BeginDeferredRepaint() {
    // Only the outermost call resets the mark; a nested one would lose requests already made.
    if (deferDepth_++ == 0) deferredPending_ = false;
}

void TGridRepaints::EndDeferredRepaint() {
    if (deferDepth_ == 0 || --deferDepth_ > 0) return;
    if (!deferredPending_) return;
    deferredPending_ = false;
    RedrawAll();
}

void TGridRepaints::SetUpdatesLocked(bool locked) {
    const bool wasLocked = updatesLocked_;
    // Changed first, or the RedrawAll below would only be marked as pending again.
    updatesLocked_ = locked;
    if (wasLocked && !locked && lockedPending_) {
        lockedPending_ = false;
        RedrawAll();
    }
}

}  // namespace bw
