#pragma once
// Items (joints or members, numbered from 1) by the screen cells their points or segments
// pass through, so that a pick in a window of very many of them tries only those near the
// point. The index covers a window's drawing rectangle and a margin; it knows nothing of
// the model and is built again whenever what it was built from changes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "core/threads/WorkerPool.h"

namespace bw {

class TScreenIndex {
public:
    // The widest tolerance, in pixels, that a look-up answers.
    static constexpr int kMaxTolerance = 24;

    // Items 1..count by `segment(n, a, b)`, which gives item n's screen segment (a joint:
    // a = b); `area` is the drawing rectangle. What lies beyond the area and its margin is
    // left out. `segment` is called on the workers' threads, each item once.
    template <class Segment>
    void Build(const TIntRect& area, int count, Segment segment, const TWorkerPool& workers = Workers()) {
        Start(area, count);
        // One pass over the items, a chunk per worker at a time, finds the cell of each
        // that lies in one (most, on a crowded screen) and keeps the others' segments
        // aside; the cells' lists are then filled by counting, chunk by chunk, without
        // going through the items' segments again.
        workers.ForChunks(count, kChunk, [&](int begin, int end, int /*worker*/) {
            const std::size_t chunk = static_cast<std::size_t>(begin / kChunk);
            int* counts = ChunkCounts(chunk);
            for (int n = begin + 1; n <= end; ++n) {
                TIntPoint a, b;
                segment(n, a, b);
                const TIntRect span{a.x, a.y, b.x, b.y};
                const int cell = SingleCell(span);
                cellOf_[static_cast<std::size_t>(n)] = cell;
                if (cell >= 0) {
                    ++counts[cell];
                } else {
                    AddSpan(span, counts, spans_[chunk]);
                }
            }
        });
        Fill(count, workers);
    }
    // The threads that build the indexes of every window, a few: a build mostly waits
    // for the items' records to come from memory.
    static const TWorkerPool& Workers();
    void Clear();
    bool Empty() const { return start_.empty(); }

    // The items whose point or segment may lie within `tolerance` of (x, y) in either
    // direction, as a pick's hit tests measure it: ascending, each once. False when the
    // index cannot answer (a wider tolerance, a point off its area); the caller then
    // tries every item.
    bool Near(int x, int y, int tolerance, std::vector<int>& items) const;

private:
    // Sizes the cells to the area and the scratch to `count` items, with none counted yet.
    void Start(const TIntRect& area, int count);
    std::size_t CellCount() const { return start_.size() - 1; }
    // A chunk's number of items in each cell, and after the counting where its next item
    // in each cell goes.
    int* ChunkCounts(std::size_t chunk) { return chunkCounts_.data() + chunk * CellCount(); }
    // The cell holding the whole segment from (left, top) to (right, bottom), or -1.
    int SingleCell(const TIntRect& segment) const {
        const int64_t ca = (int64_t{segment.left} - left_) / kCell, ra = (int64_t{segment.top} - top_) / kCell;
        const int64_t cb = (int64_t{segment.right} - left_) / kCell, rb = (int64_t{segment.bottom} - top_) / kCell;
        if (ca != cb || ra != rb || segment.left < left_ || segment.top < top_ || ca >= columns_ || ra >= rows_)
            return -1;
        return static_cast<int>(ra * columns_ + ca);
    }
    // Every cell the segment passes through.
    template <class Visit>
    void ForEachCell(const TIntRect& segment, Visit visit) const;
    // Counts a segment that does not lie in one cell in every cell it passes through, in
    // a chunk's counts, and keeps it for Fill in the chunk's spans.
    void AddSpan(const TIntRect& segment, int* counts, std::vector<TIntRect>& spans) const;
    // Places items 1..count in their cells, counted by Build.
    void Fill(int count, const TWorkerPool& workers);

    static constexpr int kCell = 16;
    static constexpr int kChunk = 8192;
    static constexpr int kMargin = 32;
    int64_t left_ = 0, top_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> start_;  // per cell, where its items begin in items_; one more at the end
    std::vector<int> items_;
    // Build's scratch, kept for the next build: each item's one cell (-1: several or
    // none), each chunk's counts per cell and, in item order, the segments of its items
    // without one cell.
    std::vector<int> cellOf_;
    std::vector<int> chunkCounts_;
    std::vector<std::vector<TIntRect>> spans_;
};

}  // namespace bw
