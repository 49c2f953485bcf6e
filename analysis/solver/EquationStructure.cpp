/*
 * Stores the elements' active equations back to back, with the end of each list marking where the
 * next begins.
 */
#include "analysis/solver/EquationStructure.h"

#include <algorithm>

#include "core/containers/GatedStorage.h"
#include "analysis/solver/SolverResult.h"

namespace bw {

TEquationStructure::TEquationStructure(int equationCount)
    : equationCount_(std::max(equationCount, 0)) {}

int TEquationStructure::AddElement(std::span<const int> equations) {
    std::size_t active = 0;
    // The whole list is checked before anything is stored.
    for (int e : equations) {
        if (e > equationCount_) return kSolverBadEquation;
        if (e > 0) ++active;
    }
    // Both vectors get their room first, so the appends below cannot fail halfway.
    if (!GatedReserve(equations_, equations_.size() + active) ||
        !GatedReserve(ends_, ends_.size() + 1)) {
        return kErrorOutOfMemory;
    }
    for (int e : equations) {
        if (e > 0) equations_.push_back(e);
    }
    ends_.push_back(equations_.size());
    return kSolverOk;
}

std::span<const int> TEquationStructure::Element(int index) const {
    // Element 0 has no predecessor whose end could serve as its start.
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return {equations_.data() + begin, ends_[index] - begin};
}

}  // namespace bw
