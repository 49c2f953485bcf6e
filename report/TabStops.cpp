/*
 * Finds each position by binary search, which relies on the list staying sorted and lets a
 * duplicate show up exactly where the new position would go.
 */
#include "report/TabStops.h"

#include <algorithm>

namespace bw {

TTabStops::TTabStops(const std::vector<int>& positions) {
    for (int position : positions) Add(position);
}

TTabStops::TAdd TTabStops::Add(int position) {
    // Tested before the search, so a full list answers Full even for a position it holds.
    if (Count() >= kMax) return TAdd::Full;
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
    if (at != positions_.end() && *at == position) return TAdd::AlreadySet;
    positions_.insert(at, position);
    return TAdd::Added;
}

bool TTabStops::Remove(int position) {
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
    if (at == positions_.end() || *at != position) return false;
    positions_.erase(at);
    return true;
}

}  // namespace bw
