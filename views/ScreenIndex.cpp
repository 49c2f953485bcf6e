#include "views/ScreenIndex.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bw {

void TScreenIndex::Clear() {
    start_.clear();
    items_.clear();
    columns_ = rows_ = 0;
}

void TScreenIndex::Start(const TIntRect& area) {
    left_ = int64_t{area.left} - kMargin;
    top_ = int64_t{area.top} - kMargin;
    const int64_t width = int64_t{area.right} - area.left + 2 * kMargin;
    const int64_t height = int64_t{area.bottom} - area.top + 2 * kMargin;
    columns_ = static_cast<int>(std::max<int64_t>(1, (width + kCell - 1) / kCell));
    rows_ = static_cast<int>(std::max<int64_t>(1, (height + kCell - 1) / kCell));
}

template <class Visit>
void TScreenIndex::ForEachCell(const TIntRect& segment, Visit visit) const {
    // Most segments on a crowded screen begin and end in one cell.
    const int64_t ca = (int64_t{segment.left} - left_) / kCell, ra = (int64_t{segment.top} - top_) / kCell;
    const int64_t cb = (int64_t{segment.right} - left_) / kCell, rb = (int64_t{segment.bottom} - top_) / kCell;
    if (ca == cb && ra == rb && segment.left >= left_ && segment.top >= top_ && ca < columns_ && ra < rows_) {
        visit(static_cast<std::size_t>(ra) * columns_ + static_cast<std::size_t>(ca));
        return;
    }
    double ax = segment.left, ay = segment.top, bx = segment.right, by = segment.bottom;
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const double left = static_cast<double>(left_), top = static_cast<double>(top_);
    const double right = left + double(columns_) * kCell, bottom = top + double(rows_) * kCell;
    const double x0 = std::max(ax, left), x1 = std::min(bx, right);
    if (x0 > x1 || x0 >= right) return;
    const int c0 = static_cast<int>((x0 - left) / kCell);
    const int c1 = std::min(columns_ - 1, static_cast<int>((x1 - left) / kCell));
    const double slope = bx > ax ? (by - ay) / (bx - ax) : 0.0;
    for (int c = c0; c <= c1; ++c) {
        // The segment's rows over this column's part of it, a hair wider for rounding.
        double ys = ay, ye = by;
        if (bx > ax) {
            ys = ay + slope * (std::max(x0, left + double(c) * kCell) - ax);
            ye = ay + slope * (std::min(x1, left + double(c + 1) * kCell) - ax);
        }
        if (ys > ye) std::swap(ys, ye);
        ys = std::max(ys - 1e-6, top);
        ye = std::min(ye + 1e-6, bottom - 1e-6);
        if (ys > ye) continue;
        const int r0 = static_cast<int>((ys - top) / kCell), r1 = static_cast<int>((ye - top) / kCell);
        for (int r = r0; r <= r1; ++r) visit(static_cast<std::size_t>(r) * columns_ + c);
    }
}

void TScreenIndex::Fill(const std::vector<TIntRect>& segments) {
    const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    start_.assign(cellCount + 1, 0);
    for (std::size_t n = 1; n < segments.size(); ++n)
        ForEachCell(segments[n], [&](std::size_t cell) { ++start_[cell + 1]; });
    for (std::size_t i = 1; i <= cellCount; ++i) start_[i] += start_[i - 1];
    items_.resize(static_cast<std::size_t>(start_[cellCount]));
    std::vector<int> next(start_.begin(), start_.end() - 1);
    // Item by item in ascending order, so that every cell's list is ascending.
    for (std::size_t n = 1; n < segments.size(); ++n)
        ForEachCell(segments[n], [&](std::size_t cell) { items_[static_cast<std::size_t>(next[cell]++)] = int(n); });
}

bool TScreenIndex::Near(int x, int y, int tolerance, std::vector<int>& items) const {
    items.clear();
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
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return true;
}

}  // namespace bw
