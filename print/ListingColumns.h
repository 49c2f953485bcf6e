#pragma once
// The columns of a printed listing: up to 30 side by side across the text area, each one
// line high, in page coordinates.
#include <array>
#include <vector>

#include "core/settings/IntRect.h"

namespace bw {

class TListingColumns {
public:
    static constexpr int kMaxColumns = 30;

    // n is taken as 1..30 (fewer than 2 gives one column, more than 30 gives 30); the text
    // width is shared out evenly, the remainder left at the right.
    void SetEqual(int n, const TIntRect& text, int lineHeight);
    // The same with column k as wide as its share of the weights (the first n of them),
    // each edge truncated toward zero; missing weights count 0.
    void SetWeighted(int n, const std::vector<double>& weights, const TIntRect& text, int lineHeight);

    int Count() const { return count_; }
    // Column k, 1-based; an empty rectangle outside 1..Count().
    TIntRect Column(int k) const;

private:
    static int Clamp(int n);
    std::array<TIntRect, kMaxColumns> columns_{};
    int count_ = 0;
};

}  // namespace bw
