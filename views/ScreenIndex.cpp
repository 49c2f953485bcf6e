#include "views/ScreenIndex.h"

#include <algorithm>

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

TIntRect TScreenIndex::CellsOf(const TIntRect& box) const {
    const auto column = [&](int64_t x) { return (x - left_) / kCell; };
    const auto row = [&](int64_t y) { return (y - top_) / kCell; };
    const int64_t c1 = box.left < left_ ? -1 : column(box.left), c2 = box.right < left_ ? -1 : column(box.right);
    const int64_t r1 = box.top < top_ ? -1 : row(box.top), r2 = box.bottom < top_ ? -1 : row(box.bottom);
    if (c2 < 0 || r2 < 0 || c1 >= columns_ || r1 >= rows_) return {0, 0, -1, -1};
    return {static_cast<int32_t>(std::max<int64_t>(c1, 0)), static_cast<int32_t>(std::max<int64_t>(r1, 0)),
            static_cast<int32_t>(std::min<int64_t>(c2, columns_ - 1)),
            static_cast<int32_t>(std::min<int64_t>(r2, rows_ - 1))};
}

void TScreenIndex::Fill(const std::vector<TIntRect>& cells) {
    const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    start_.assign(cellCount + 1, 0);
    const auto each = [&](const TIntRect& c, auto visit) {
        for (int r = c.top; r <= c.bottom; ++r)
            for (int k = c.left; k <= c.right; ++k) visit(static_cast<std::size_t>(r) * columns_ + k);
    };
    for (const TIntRect& c : cells) each(c, [&](std::size_t cell) { ++start_[cell + 1]; });
    for (std::size_t i = 1; i <= cellCount; ++i) start_[i] += start_[i - 1];
    items_.resize(static_cast<std::size_t>(start_[cellCount]));
    std::vector<int> next(start_.begin(), start_.end() - 1);
    // Item by item in ascending order, so that every cell's list is ascending.
    for (std::size_t n = 1; n < cells.size(); ++n)
        each(cells[n], [&](std::size_t cell) { items_[static_cast<std::size_t>(next[cell]++)] = static_cast<int>(n); });
}

bool TScreenIndex::Near(int x, int y, int tolerance, std::vector<int>& items) const {
    items.clear();
    if (start_.empty() || tolerance < 0 || tolerance > kMargin) return false;
    // Items beyond the margin were left out: the look-up stays within it.
    const int64_t right = left_ + int64_t{columns_} * kCell, bottom = top_ + int64_t{rows_} * kCell;
    if (x - tolerance < left_ || y - tolerance < top_ || x + tolerance >= right || y + tolerance >= bottom)
        return false;
    const TIntRect c = CellsOf({x - tolerance, y - tolerance, x + tolerance, y + tolerance});
    if (c.left > c.right) return false;
    for (int r = c.top; r <= c.bottom; ++r) {
        for (int k = c.left; k <= c.right; ++k) {
            const std::size_t cell = static_cast<std::size_t>(r) * columns_ + k;
            items.insert(items.end(), items_.begin() + start_[cell], items_.begin() + start_[cell + 1]);
        }
    }
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return true;
}

}  // namespace bw
