#pragma once
// Which equations of a system are coupled, given as the equation lists of its elements
// (a pair of coupled equations is a list of two). Equations are numbered 1..n as the
// analysis numbers active degrees of freedom; numbers <= 0 are restrained ones and are
// left out. A list may name an equation twice (linked degrees of freedom).
#include <cstddef>
#include <span>
#include <vector>

namespace bw {

class TEquationStructure {
public:
    explicit TEquationStructure(int equationCount);

    int EquationCount() const { return equationCount_; }

    // kSolverOk, kSolverBadEquation (a number above the count; nothing is added) or
    // kErrorOutOfMemory.
    int AddElement(std::span<const int> equations);

    int ElementCount() const { return static_cast<int>(ends_.size()); }
    // The active equations of element `index` (0-based), in the order given.
    std::span<const int> Element(int index) const;

private:
    int equationCount_;
    std::vector<int> equations_;     // active equations of every element, back to back
    std::vector<std::size_t> ends_;  // where each element's equations end in equations_
};

}  // namespace bw
