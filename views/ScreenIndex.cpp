/*
 * Sorts numbered items into a grid of square cells and looks up those near a point. Build calls
 * Start to size the grid, counts the items of each cell chunk by chunk on the workers, and has
 * Fill turn the counts into positions and write the item numbers. Each chunk has its own counts
 * and spans, so the workers share no counters. Near reads just the finished lists, start_ and
 * items_.
 */
#include "views/ScreenIndex.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bw {

// An empty start_ is what marks the index as not built, for Empty and Near alike.
void TScreenIndex::Clear() {
    start_.clear();
    items_.clear();
    cellOf_.clear();
    chunkCounts_.clear();
    spans_.clear();
    columns_ = rows_ = 0;
}

void TScreenIndex::Start(const TIntRect& area, int count) {
    left_ = int64_t{area.left} - kMargin;
    top_ = int64_t{area.top} - kMargin;
    const int64_t width = int64_t{area.right} - area.left + 2 * kMargin;
    const int64_t height = int64_t{area.bottom} - area.top + 2 * kMargin;
    // Rounded up, so the last cell may reach past the margin: an area 100 wide becomes 164 with
    // its margins and gets 11 columns, 176 pixels.
    columns_ = static_cast<int>(std::max<int64_t>(1, (width + kCell - 1) / kCell));
    rows_ = static_cast<int>(std::max<int64_t>(1, (height + kCell - 1) / kCell));
    start_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    count = std::max(count, 0);
    const std::size_t chunks = static_cast<std::size_t>((count + kChunk - 1) / kChunk);
    cellOf_.resize(static_cast<std::size_t>(count) + 1);
    // CellCount is taken from start_, so start_ must have its new size before this line.
    chunkCounts_.assign(chunks * CellCount(), 0);
    spans_.resize(chunks);
    for (std::vector<TIntRect>& spans : spans_) spans.clear();
}

const TWorkerPool& TScreenIndex::Workers() {
    static const TWorkerPool workers(std::min(TWorkerPool::MachineThreads(), 8));
    return workers;
}

// Counting and filling both walk a segment through here and must visit the same cells: one more on
// the second walk would write into a neighbouring list.
template <class Visit>
void TScreenIndex::ForEachCell(const TIntRect& segment, Visit visit) const {
    if (const int cell = SingleCell(segment); cell >= 0) {
        visit(static_cast<std::size_t>(cell));
        return;
    }
    // A short segment within the grid: every cell of its bounding box, at most one more
    // than it passes through.
    const int64_t xa = std::min(segment.left, segment.right) - left_, xb = std::max(segment.left, segment.right) - left_;
    const int64_t ya = std::min(segment.top, segment.bottom) - top_, yb = std::max(segment.top, segment.bottom) - top_;
    // The signs are tested before dividing, because integer division rounds towards zero and would
    // put -5 in cell 0.
    if (xa >= 0 && ya >= 0 && xb < int64_t{columns_} * kCell && yb < int64_t{rows_} * kCell) {
        const int64_t c0 = xa / kCell, c1 = xb / kCell, r0 = ya / kCell, r1 = yb / kCell;
        if (c1 - c0 <= 1 && r1 - r0 <= 1) {
            for (int64_t r = r0; r <= r1; ++r)
                for (int64_t c = c0; c <= c1; ++c) visit(static_cast<std::size_t>(r * columns_ + c));
            return;
        }
    }
    double ax = segment.left, ay = segment.top, bx = segment.right, by = segment.bottom;
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const double left = static_cast<double>(left_), top = static_cast<double>(top_);
    const double right = left + double(columns_) * kCell, bottom = top + double(rows_) * kCell;
    const double x0 = std::max(ax, left), x1 = std::min(bx, right);
    // Wholly left or right of the grid; a start exactly on the right border would otherwise give a
    // column past the last.
    if (x0 > x1 || x0 >= right) return;
    const int c0 = static_cast<int>((x0 - left) / kCell);
    const int c1 = std::min(columns_ - 1, static_cast<int>((x1 - left) / kCell));
    // A vertical segment has no slope; it stays in one column and keeps its full height there.
    const double slope = bx > ax ? (by - ay) / (bx - ax) : 0.0;
    // With the grid at (0, 0), a segment from (0, 0) to (40, 20) covers y 0 to 8 in column 0, 8 to
    // 16 in column 1 and 16 to 20 in column 2. The widening puts columns 1 and 2 in both rows 0
    // and 1, as y = 16 is a cell border.
    for (int c = c0; c <= c1; ++c) {
        // The segment's rows over this column's part of it, a hair wider for rounding.
        double ys = ay, ye = by;
        if (bx > ax) {
            ys = ay + slope * (std::max(x0, left + double(c) * kCell) - ax);
            ye = ay + slope * (std::min(x1, left + double(c + 1) * kCell) - ax);
        }
        if (ys > ye) std::swap(ys, ye);
        ys = std::max(ys - 1e-6, top);
        // Kept just under the bottom border, so that the row computed below stays less than rows_.
        ye = std::min(ye + 1e-6, bottom - 1e-6);
        if (ys > ye) continue;
        const int r0 = static_cast<int>((ys - top) / kCell), r1 = static_cast<int>((ye - top) / kCell);
        for (int r = r0; r <= r1; ++r) visit(static_cast<std::size_t>(r) * columns_ + c);
    }
}

void TScreenIndex::AddSpan(const TIntRect& segment, int* counts, std::vector<TIntRect>& spans) const {
    // Kept even if it meets no cell: Fill takes one span for each item whose cellOf_ is -1.
    spans.push_back(segment);
    ForEachCell(segment, [&](std::size_t cell) { ++counts[cell]; });
}

void TScreenIndex::Fill(int count, const TWorkerPool& workers) {
    const std::size_t cells = CellCount();
    const std::size_t chunks = spans_.size();
    // Every cell's items begin where the cell before ends; within a cell each chunk's
    // follow the chunk before, so that every cell's list is ascending.
    for (std::size_t k = 0; k < chunks; ++k) {
        const int* counts = ChunkCounts(k);
        // Stored one place on, so that the running sum leaves each cell's beginning: counts 2, 0,
        // 3 become 0, 2, 2, 5.
        for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += counts[c];
    }
    for (std::size_t c = 1; c <= cells; ++c) start_[c] += start_[c - 1];
    std::vector<int> next(start_.begin(), start_.end() - 1);
    for (std::size_t k = 0; k < chunks; ++k) {
        int* counts = ChunkCounts(k);
        for (std::size_t c = 0; c < cells; ++c) {
            const int taken = counts[c];
            // The count gives way to the chunk's first position: if a cell begins at 10 and chunk
            // 0 has 3 items in it, chunk 0 writes from 10 and chunk 1 from 13.
            counts[c] = next[c];
            next[c] += taken;
        }
    }
    items_.resize(static_cast<std::size_t>(start_[cells]));
    // The chunk size must be the one Build counted with. Each chunk then writes to positions
    // reserved for it, and no lock is needed.
    workers.ForChunks(count, kChunk, [&](int begin, int end, int /*worker*/) {
        const std::size_t chunk = static_cast<std::size_t>(begin / kChunk);
        int* place = ChunkCounts(chunk);
        const TIntRect* span = spans_[chunk].data();
        for (int n = begin + 1; n <= end; ++n) {
            const int cell = cellOf_[static_cast<std::size_t>(n)];
            if (cell >= 0) {
                items_[static_cast<std::size_t>(place[cell]++)] = n;
            } else {
                ForEachCell(*span++, [&](std::size_t c) { items_[static_cast<std::size_t>(place[c]++)] = n; });
            }
        }
    });
}

bool TScreenIndex::Near(int x, int y, int tolerance, std::vector<int>& items) const {
    items.clear();
    // The widest tolerance reaches 26 pixels, less than the margin of 32, so a point inside the
    // area is not refused for lying near its border.
    if (start_.empty() || tolerance < 0 || tolerance > kMaxTolerance) return false;
    // Two pixels more: a segment's hit test looks at the pixel's centre, and at the ends
    // of the segment clipped to the drawing rectangle, rounded to pixels.
    const int64_t reach = int64_t{tolerance} + 2;
    const int64_t x0 = x - reach, x1 = x + reach, y0 = y - reach, y1 = y + reach;
    const int64_t right = left_ + int64_t{columns_} * kCell, bottom = top_ + int64_t{rows_} * kCell;
    // What lay beyond the margin was left out: the look-up stays within it.
    if (x0 < left_ || y0 < top_ || x1 >= right || y1 >= bottom) return false;
    const int c0 = static_cast<int>((x0 - left_) / kCell), c1 = static_cast<int>((x1 - left_) / kCell);
    const int r0 = static_cast<int>((y0 - top_) / kCell), r1 = static_cast<int>((y1 - top_) / kCell);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const std::size_t cell = static_cast<std::size_t>(r) * columns_ + c;
            items.insert(items.end(), items_.begin() + start_[cell], items_.begin() + start_[cell + 1]);
        }
    }
    // A segment is listed in every cell it was placed in, so the gathered cells can repeat an
    // item.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return true;
}

}  // namespace bw
