#pragma once
// The graph of coupled equations and the reverse Cuthill-McKee ordering that keeps the
// profile of a skyline matrix small. Everything here is 0-based.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bw {

class TEquationStructure;

// Undirected, without self loops, in compressed rows, each row ascending.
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

// Sloan's ordering: each component numbered from one end of a long diameter towards the
// other, always taking the equation that grows the front least, with a pull towards the
// far end. It usually leaves a smaller profile than reverse Cuthill-McKee on meshes.
// kSolverOk or kErrorOutOfMemory.
int SloanOrdering(const TEquationGraph& graph, std::vector<int>& order);

// Stored coefficients (diagonal included) of the skyline matrix when equation v sits at
// place position[v].
std::int64_t ProfileSize(const TEquationGraph& graph, std::span<const int> position);

}  // namespace bw
