#pragma once
// Items (joints or members, numbered from 1) by the screen cells their points or segments
// pass through, so that a pick in a window of very many of them tries only those near the
// point. The index covers a window's drawing rectangle and a margin; it knows nothing of
// the model and is built again whenever what it was built from changes.
#include <cstdint>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

class TScreenIndex {
public:
    // The widest tolerance, in pixels, that a look-up answers.
    static constexpr int kMaxTolerance = 24;

    // Items 1..count by `segment(n, a, b)`, which gives item n's screen segment (a joint:
    // a = b); `area` is the drawing rectangle. What lies beyond the area and its margin is
    // left out.
    template <class Segment>
    void Build(const TIntRect& area, int count, Segment segment) {
        Start(area);
        std::vector<TIntRect> segments(static_cast<std::size_t>(count) + 1);
        for (int n = 1; n <= count; ++n) {
            TIntPoint a, b;
            segment(n, a, b);
            segments[static_cast<std::size_t>(n)] = {a.x, a.y, b.x, b.y};
        }
        Fill(segments);
    }
    void Clear();
    bool Empty() const { return start_.empty(); }

    // The items whose point or segment may lie within `tolerance` of (x, y) in either
    // direction, as a pick's hit tests measure it: ascending, each once. False when the
    // index cannot answer (a wider tolerance, a point off its area); the caller then
    // tries every item.
    bool Near(int x, int y, int tolerance, std::vector<int>& items) const;

private:
    void Start(const TIntRect& area);
    // Every cell the segment from (left, top) to (right, bottom) passes through.
    template <class Visit>
    void ForEachCell(const TIntRect& segment, Visit visit) const;
    void Fill(const std::vector<TIntRect>& segments);

    static constexpr int kCell = 16;
    static constexpr int kMargin = 32;
    int64_t left_ = 0, top_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> start_;  // per cell, where its items begin in items_; one more at the end
    std::vector<int> items_;
};

}  // namespace bw
