/*
 * Implements the growth and the one-based lookup of the per-entry values. Growing may move the
 * values, so a pointer from At holds only until the next Resize.
 */
#include "design/codes/aij/AijStore.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace bw::aij {

int TAijStore::Resize(int n) {
    if (n < 0) n = 0;
    if (n == 0) {
        // Swapping with an empty vector gives the memory back, which clear would not do.
        std::vector<TAijMemberValues>().swap(values_);
        return 1;
    }
    try {
        const auto wanted = static_cast<std::size_t>(n);
        // Reserving at least kGrowthStep beyond the present capacity keeps entry-by-entry growth
        // from reallocating each time.
        if (wanted > values_.capacity())
            values_.reserve(std::max(wanted, values_.capacity() + static_cast<std::size_t>(kGrowthStep)));
        values_.resize(wanted);
    } catch (const std::bad_alloc&) {
        errorCode_ = kOutOfMemory;
        return 0;
    } catch (const std::length_error&) {
        errorCode_ = kOutOfMemory;
        return 0;
    }
    return 1;
}

int TAijStore::EnsureEntry(int entry) {
    if (entry < 1) return 0;
    return entry <= Count() ? 1 : Resize(entry);
}

TAijMemberValues* TAijStore::At(int entry) {
    return entry >= 1 && entry <= Count() ? &values_[static_cast<std::size_t>(entry - 1)] : nullptr;
}

const TAijMemberValues* TAijStore::At(int entry) const {
    return entry >= 1 && entry <= Count() ? &values_[static_cast<std::size_t>(entry - 1)] : nullptr;
}

}  // namespace bw::aij
