/*
 * Divides the width of a text area into columns kept in a fixed array, of which the first count_
 * entries are in use; either setter replaces the layout that Column reads.
 */
#include "print/ListingColumns.h"

#include <algorithm>

namespace bw {

int TListingColumns::Clamp(int n) { return std::clamp(n, 1, kMaxColumns); }

void TListingColumns::SetEqual(int n, const TIntRect& text, int lineHeight) {
    count_ = Clamp(n);
    // Integer division: a width of 100 in 3 columns gives 33 each, with edges 0, 33, 66 and 99.
    const int width = (text.right - text.left) / count_;
    for (int k = 0; k < count_; ++k)
        columns_[static_cast<size_t>(k)] = {text.left + k * width, text.top, text.left + (k + 1) * width,
                                            text.top + lineHeight};
}

void TListingColumns::SetWeighted(int n, const std::vector<double>& weights, const TIntRect& text, int lineHeight) {
    count_ = Clamp(n);
    const auto weight = [&weights](int k) { return k < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(k)] : 0.0; };
    double sum = 0;
    for (int k = 0; k < count_; ++k) sum += weight(k);
    const double width = text.right - text.left;
    int edge = text.left;
    for (int k = 0; k < count_; ++k) {
        // Starting at the previous right edge leaves no gaps: weights 1 and 2 over 100 give 0..33
        // and 33..99. Without a positive sum the columns have no width.
        const int right = sum > 0 ? edge + static_cast<int>(width * weight(k) / sum) : edge;
        columns_[static_cast<size_t>(k)] = {edge, text.top, right, text.top + lineHeight};
        edge = right;
    }
}

TIntRect TListingColumns::Column(int k) const {
    if (k < 1 || k > count_) return {};
    return columns_[static_cast<size_t>(k - 1)];
}

}  // namespace bw
