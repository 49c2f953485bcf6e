#include "analysis/solver/SkylineProfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "analysis/solver/EquationOrdering.h"
#include "analysis/solver/EquationStructure.h"
#include "core/containers/GatedStorage.h"
#include "analysis/solver/SolverResult.h"

namespace bw {

std::size_t TSkylineProfile::Bytes() const {
    return (position.capacity() + equationAt.capacity() + firstRow.capacity()) * sizeof(int) +
           columnStart.capacity() * sizeof(std::size_t);
}

namespace {

// 64 well-mixed bits of a number (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Equations that lie in the same elements (a joint's directions) are ordered as one:
// group[v] for equation v (0-based), the groups numbered by their first equation.
// Answers the number of groups. Two sets of elements are told apart by a sum of their
// numbers' mixed bits; equations grouped by a coincidence would only order less well.
int GroupAlikeEquations(const TEquationStructure& structure, std::vector<int>& group) {
    const int n = structure.EquationCount();
    std::vector<std::uint64_t> key(static_cast<std::size_t>(n), 0);
    std::vector<int> count(static_cast<std::size_t>(n), 0);
    for (int el = 0; el < structure.ElementCount(); ++el) {
        const std::uint64_t bits = Mix(static_cast<std::uint64_t>(el));
        for (int e : structure.Element(el)) {
            key[e - 1] += bits;
            ++count[e - 1];
        }
    }
    std::unordered_map<std::uint64_t, int> groupOf;
    groupOf.reserve(static_cast<std::size_t>(n));
    group.resize(static_cast<std::size_t>(n));
    int groups = 0;
    for (int v = 0; v < n; ++v) {
        const auto [at, fresh] = groupOf.try_emplace(key[v] ^ Mix(~static_cast<std::uint64_t>(count[v])), groups);
        if (fresh) ++groups;
        group[v] = at->second;
    }
    return groups;
}

// firstRow[place] := the first row of column `place` when equation v sits at
// position[v]; answers the stored coefficients, diagonal included.
std::int64_t ProfileOfElements(const TEquationStructure& structure, std::span<const int> position,
                               std::vector<int>& firstRow) {
    std::iota(firstRow.begin(), firstRow.end(), 0);
    for (int el = 0; el < structure.ElementCount(); ++el) {
        const std::span<const int> eqs = structure.Element(el);
        int first = std::numeric_limits<int>::max();
        for (int e : eqs) first = std::min(first, position[e - 1]);
        for (int e : eqs) firstRow[position[e - 1]] = std::min(firstRow[position[e - 1]], first);
    }
    std::int64_t size = 0;
    for (std::size_t place = 0; place < firstRow.size(); ++place) size += static_cast<std::int64_t>(place) - firstRow[place] + 1;
    return size;
}

}  // namespace

int BuildSkylineProfile(const TEquationStructure& structure,
                        std::shared_ptr<const TSkylineProfile>& profile) {
    const int n = structure.EquationCount();
    const std::size_t count = static_cast<std::size_t>(n);
    if (!AllocationPermitted(sizeof(TSkylineProfile))) return kErrorOutOfMemory;
    std::shared_ptr<TSkylineProfile> shape;
    std::vector<int> group, order, trial, trialRows, members, memberStart;
    std::optional<TEquationStructure> grouped;
    TEquationGraph graph;
    int groups = 0;
    try {
        shape = std::make_shared<TSkylineProfile>();
        // The orderings run on the graph of the groups of alike equations, each group then
        // placed whole, its equations in their own order.
        groups = GroupAlikeEquations(structure, group);
        if (groups < n) {
            grouped.emplace(groups);
            std::vector<int> of;
            for (int el = 0; el < structure.ElementCount(); ++el) {
                of.clear();
                for (int e : structure.Element(el)) of.push_back(group[e - 1] + 1);
                if (grouped->AddElement(of) != kSolverOk) return kErrorOutOfMemory;
            }
        }
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    shape->equationCount = n;
    if (BuildEquationGraph(grouped ? *grouped : structure, graph) != kSolverOk || !GatedAssign(trial, count) ||
        !GatedAssign(trialRows, count) || !GatedAssign(members, count) ||
        !GatedAssign(memberStart, static_cast<std::size_t>(groups) + 1, 0) ||
        !GatedAssign(shape->position, count) || !GatedAssign(shape->equationAt, count) ||
        !GatedAssign(shape->firstRow, count) || !GatedAssign(shape->columnStart, count + 1)) {
        return kErrorOutOfMemory;
    }
    for (int v = 0; v < n; ++v) ++memberStart[group[v] + 1];
    for (int g = 0; g < groups; ++g) memberStart[g + 1] += memberStart[g];
    {
        std::vector<int> next(memberStart.begin(), memberStart.end() - 1);
        for (int v = 0; v < n; ++v) members[next[group[v]]++] = v;
    }

    // The smallest profile of the caller's numbering, reverse Cuthill-McKee and Sloan.
    std::iota(shape->position.begin(), shape->position.end(), 0);
    shape->callerProfileSize = ProfileOfElements(structure, shape->position, shape->firstRow);
    std::int64_t best = shape->callerProfileSize;
    for (const auto ordering : {&ReverseCuthillMcKee, &SloanOrdering}) {
        if (ordering(graph, order) != kSolverOk) return kErrorOutOfMemory;
        int place = 0;
        for (int g : order)
            for (int at = memberStart[g]; at < memberStart[g + 1]; ++at) trial[members[at]] = place++;
        const std::int64_t size = ProfileOfElements(structure, trial, trialRows);
        if (size < best) {
            best = size;
            shape->position.swap(trial);
            shape->firstRow.swap(trialRows);
        }
    }

    for (int v = 0; v < n; ++v) shape->equationAt[shape->position[v]] = v + 1;
    shape->columnStart[0] = 0;
    for (int j = 0; j < n; ++j) {
        shape->columnStart[j + 1] =
            shape->columnStart[j] + static_cast<std::size_t>(j - shape->firstRow[j] + 1);
    }
    profile = std::move(shape);
    return kSolverOk;
}

}  // namespace bw
