#pragma once
// The shape of a skyline matrix: the solver's own equation order and, per column, the
// first stored row. Column j holds rows firstRow[j]..j contiguously, the diagonal last,
// from values[columnStart[j]]. Matrices of one structure (stiffness, mass) share it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bw {

class TEquationStructure;

struct TSkylineProfile {
    int equationCount = 0;
    std::vector<int> position;        // caller's equation e (1-based) sits at position[e - 1]
    std::vector<int> equationAt;      // the caller's equation number (1-based) at each place
    std::vector<int> firstRow;        // per column
    std::vector<std::size_t> columnStart;  // size n + 1; columnStart[n] = stored coefficients
    std::int64_t callerProfileSize = 0;    // stored coefficients in the caller's numbering

    std::size_t StoredCount() const { return columnStart.empty() ? 0 : columnStart.back(); }
    bool SameShape(const TSkylineProfile& other) const {
        return position == other.position && columnStart == other.columnStart;
    }
    std::size_t Bytes() const;
};

// Orders the equations (reverse Cuthill-McKee or Sloan, whichever leaves the smaller
// profile, kept only when it beats the caller's numbering) and lays out the columns.
// kSolverOk or kErrorOutOfMemory.
int BuildSkylineProfile(const TEquationStructure& structure,
                        std::shared_ptr<const TSkylineProfile>& profile);

}  // namespace bw
