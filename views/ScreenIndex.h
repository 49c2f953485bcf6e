#pragma once
// Items (joints or members, numbered from 1) by the screen cells their bounds overlap, so
// that a pick in a window of very many of them tries only those near the point. The index
// covers a window's drawing rectangle and a margin; it knows nothing of the model and is
// built again whenever what it was built from changes.
#include <cstdint>
#include <vector>

#include "core/settings/IntRect.h"

namespace bw {

class TScreenIndex {
public:
    // The widest tolerance, in pixels, that a look-up answers.
    static constexpr int kMargin = 32;

    // Items 1..count by `bounds(n, rect)`, which answers false for an item not on screen;
    // `area` is the drawing rectangle. Items whose bounds miss the area and its margin are
    // left out.
    template <class Bounds>
    void Build(const TIntRect& area, int count, Bounds bounds) {
        Start(area);
        std::vector<TIntRect> cells(static_cast<std::size_t>(count) + 1, TIntRect{0, 0, -1, -1});
        for (int n = 1; n <= count; ++n) {
            TIntRect box;
            if (bounds(n, box)) cells[static_cast<std::size_t>(n)] = CellsOf(box);
        }
        Fill(cells);
    }
    void Clear();
    bool Empty() const { return start_.empty(); }

    // The items whose bounds, grown by `tolerance`, may hold (x, y): ascending, each once.
    // False when the index cannot answer (a wider tolerance or a point off its area); the
    // caller then tries every item.
    bool Near(int x, int y, int tolerance, std::vector<int>& items) const;

private:
    void Start(const TIntRect& area);
    // The cells a box overlaps, as column and row ranges (left > right when none).
    TIntRect CellsOf(const TIntRect& box) const;
    void Fill(const std::vector<TIntRect>& cells);

    static constexpr int kCell = 16;
    int64_t left_ = 0, top_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> start_;  // per cell, where its items begin in items_; one more at the end
    std::vector<int> items_;
};

}  // namespace bw
