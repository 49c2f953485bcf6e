#pragma once
// The graph of coupled equations and the reverse Cuthill-McKee ordering that keeps the
// profile of a skyline matrix small. Everything here is 0-based.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bw {

class TEquationStructure;

// Undirected, without self loops, in compressed rows.
struct TEquationGraph {
    std::vector<std::size_t> rowStart;  // size n + 1
    std::vector<int> neighbours;

    int Size() const { return rowStart.empty() ? 0 : static_cast<int>(rowStart.size() - 1); }
    int Degree(int v) const { return static_cast<int>(rowStart[v + 1] - rowStart[v]); }
    std::span<const int> Neighbours(int v) const {
        return {neighbours.data() + rowStart[v], rowStart[v + 1] - rowStart[v]};
    }
};

// kSolverOk or kErrorOutOfMemory.
int BuildEquationGraph(const TEquationStructure& structure, TEquationGraph& graph);

// order[k] = the equation placed k-th. Each connected component is ordered from a
// pseudo-peripheral start, the whole sequence then reversed. kSolverOk or kErrorOutOfMemory.
int ReverseCuthillMcKee(const TEquationGraph& graph, std::vector<int>& order);

// Stored coefficients (diagonal included) of the skyline matrix when equation v sits at
// place position[v].
std::int64_t ProfileSize(const TEquationGraph& graph, std::span<const int> position);

}  // namespace bw
