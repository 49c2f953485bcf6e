/*
 * Turns the equation lists of elements into a graph of coupled equations and finds numberings of
 * it that keep a skyline matrix small. BuildEquationGraph has to run first; both orderings read
 * its finished graph. They take connected components one after another, let PseudoPeripheral pick
 * an end of each through the breadth-first levels of TLevelSearch, and mark what they have
 * numbered in `placed`, which holds later searches to the equations still open. Element lists
 * count equations from 1, while the graph and the orders count from 0. ProfileSize takes places by
 * equation, the inverse of an order, so an order must be inverted before it is measured.
 */
#include "analysis/solver/EquationOrdering.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <queue>
#include <utility>

#include "analysis/solver/EquationStructure.h"
#include "core/containers/GatedStorage.h"
#include "analysis/solver/SolverResult.h"

namespace bw {

// Inverts the element lists into a list of elements per equation, then merges those elements'
// equations row by row. With n = 3 and elements {1,2} and {2,3}, elementStart becomes 0,1,3,4 and
// elementsOf 0,0,1,1; the rows come out as {1}, {0,2}, {1}, with rowStart 0,1,3,4.
int BuildEquationGraph(const TEquationStructure& structure, TEquationGraph& graph) {
    const int n = structure.EquationCount();
    // The elements of each equation, in compressed rows.
    std::vector<std::size_t> elementStart;
    if (!GatedAssign(elementStart, static_cast<std::size_t>(n) + 1)) return kErrorOutOfMemory;
    std::size_t bound = 0;  // room for every element's pairs, repeats included
    for (int el = 0; el < structure.ElementCount(); ++el) {
        const std::span<const int> eqs = structure.Element(el);
        // The 1-based number e counts into slot e, one past its 0-based row, so the running sum
        // below leaves each row's start in its own slot.
        for (int e : eqs) ++elementStart[e];
        bound += eqs.size() * (eqs.size() - 1);
    }
    for (int v = 0; v < n; ++v) elementStart[v + 1] += elementStart[v];
    std::vector<int> elementsOf;
    std::vector<std::size_t> cursor;
    if (!GatedAssign(elementsOf, elementStart[n]) || !GatedAssign(cursor, static_cast<std::size_t>(n)))
        return kErrorOutOfMemory;
    // The fill moves a copy of the starts, because elementStart is read again when the rows are
    // gathered.
    std::copy(elementStart.begin(), elementStart.end() - 1, cursor.begin());
    for (int el = 0; el < structure.ElementCount(); ++el)
        for (int e : structure.Element(el)) elementsOf[cursor[e - 1]++] = el;

    // Each row gathers its equation's elements' equations once each (the stamp says which
    // it has), then is sorted.
    if (!GatedAssign(graph.rowStart, static_cast<std::size_t>(n) + 1) || !GatedAssign(graph.neighbours, bound))
        return kErrorOutOfMemory;
    std::vector<int> stamp;
    if (!GatedAssign(stamp, static_cast<std::size_t>(n), -1)) return kErrorOutOfMemory;
    std::size_t kept = 0;
    for (int v = 0; v < n; ++v) {
        graph.rowStart[v] = kept;
        // Stamping the row's own equation first keeps self loops out. An equation named twice in
        // an element has that element twice in its list, and the second pass then adds nothing.
        stamp[v] = v;
        for (std::size_t k = elementStart[v]; k < elementStart[v + 1]; ++k) {
            for (int b : structure.Element(elementsOf[k])) {
                if (stamp[b - 1] == v) continue;
                stamp[b - 1] = v;
                graph.neighbours[kept++] = b - 1;
            }
        }
        std::sort(graph.neighbours.begin() + static_cast<std::ptrdiff_t>(graph.rowStart[v]),
                  graph.neighbours.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    graph.rowStart[n] = kept;
    graph.neighbours.resize(kept);  // shrinking never allocates
    return kSolverOk;
}

namespace {

// Breadth-first level structures of one component, with reusable marks.
class TLevelSearch {
public:
    explicit TLevelSearch(const TEquationGraph& graph) : graph_(graph) {}

    // Must succeed before the first Run. One queue slot per equation is enough, since the mark
    // lets an equation in only once per search.
    int Prepare() {
        const std::size_t n = static_cast<std::size_t>(graph_.Size());
        return GatedAssign(mark_, n, 0) && GatedAssign(queue_, n, 0) ? kSolverOk : kErrorOutOfMemory;
    }

    // Levels from `root` over the equations not yet placed; answers the depth and leaves
    // the last level in queue_[lastBegin_, lastEnd_).
    int Run(int root, const std::vector<char>& placed) {
        // A new stamp makes all marks of earlier searches stale, so nothing is cleared between
        // runs. It is raised before use, so the initial zeros never count as visited.
        ++stamp_;
        std::size_t head = 0, tail = 0;
        queue_[tail++] = root;
        mark_[root] = stamp_;
        int depth = 0;
        std::size_t levelEnd = tail;
        lastBegin_ = 0;
        while (true) {
            while (head < levelEnd) {
                for (int u : graph_.Neighbours(queue_[head++])) {
                    if (mark_[u] != stamp_ && !placed[u]) {
                        mark_[u] = stamp_;
                        queue_[tail++] = u;
                    }
                }
            }
            // A level that added nothing ends the search, and lastBegin_ still points at the
            // deepest level that has equations. On the path 0-1-2 from root 0 the depth is 2 and
            // the last level holds only equation 2.
            if (tail == levelEnd) break;
            lastBegin_ = levelEnd;
            levelEnd = tail;
            ++depth;
        }
        lastEnd_ = tail;
        return depth;
    }

    // Reads the level left by the latest Run, so it must follow one. On equal degrees the equation
    // reached first wins.
    int MinimumDegreeInLastLevel() const {
        int best = queue_[lastBegin_];
        for (std::size_t k = lastBegin_; k < lastEnd_; ++k) {
            if (graph_.Degree(queue_[k]) < graph_.Degree(best)) best = queue_[k];
        }
        return best;
    }

private:
    const TEquationGraph& graph_;
    std::vector<int> mark_;
    std::vector<int> queue_;
    int stamp_ = 0;
    std::size_t lastBegin_ = 0, lastEnd_ = 0;
};

// George and Liu: move to a low-degree equation of the farthest level while that
// lengthens the level structure.
int PseudoPeripheral(TLevelSearch& search, int start, const std::vector<char>& placed) {
    int root = start;
    int depth = search.Run(root, placed);
    while (true) {
        const int candidate = search.MinimumDegreeInLastLevel();
        const int candidateDepth = search.Run(candidate, placed);
        // Only a strictly deeper structure moves the root, so the loop must end. With edges 1-0
        // and 0-2 and start 0, the depth is 1 and candidate 1 gives 2; candidate 2 gives 2 again,
        // so 1 is returned. The search then holds the levels of the rejected candidate, not those
        // of the root.
        if (candidateDepth <= depth) return root;
        root = candidate;
        depth = candidateDepth;
    }
}

}  // namespace

int ReverseCuthillMcKee(const TEquationGraph& graph, std::vector<int>& order) {
    const int n = graph.Size();
    std::vector<char> placed;
    TLevelSearch search(graph);
    if (!GatedAssign(order, static_cast<std::size_t>(n), 0) ||
        !GatedAssign(placed, static_cast<std::size_t>(n), char{0}) || search.Prepare() != kSolverOk) {
        return kErrorOutOfMemory;
    }
    // The equation number breaks ties, which makes the order independent of how std::sort treats
    // equal elements.
    const auto byDegree = [&graph](int a, int b) {
        const int da = graph.Degree(a), db = graph.Degree(b);
        return da != db ? da < db : a < b;
    };
    std::size_t tail = 0;
    for (int start = 0; start < n; ++start) {
        if (placed[start]) continue;
        const int root = PseudoPeripheral(search, start, placed);
        // `order` serves as the breadth-first queue as well: head walks the equations already
        // placed while tail appends their neighbours.
        std::size_t head = tail;
        order[tail++] = root;
        placed[root] = 1;
        while (head < tail) {
            const std::size_t firstNew = tail;
            for (int u : graph.Neighbours(order[head++])) {
                if (!placed[u]) {
                    placed[u] = 1;
                    order[tail++] = u;
                }
            }
            // Sorts only the neighbours just added by one equation; sorting further back would
            // disturb the levels already laid down.
            std::sort(order.begin() + firstNew, order.begin() + tail, byDegree);
        }
    }
    std::reverse(order.begin(), order.end());
    return kSolverOk;
}

int SloanOrdering(const TEquationGraph& graph, std::vector<int>& order) {
    // Sloan's weights: the pull towards the far end of the component against the growth
    // of the front that numbering an equation causes.
    constexpr std::int64_t kDistanceWeight = 1;
    constexpr std::int64_t kFrontWeight = 2;
    // An equation moves only forward: Inactive is untouched, Preactive is a candidate next to the
    // front, Active is in the front beside a numbered equation, Numbered is done.
    enum : char { Inactive, Preactive, Active, Numbered };
    const int n = graph.Size();
    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<char> status, placed;
    std::vector<std::int64_t> priority;
    std::vector<int> distance, queue;
    TLevelSearch search(graph);
    if (!GatedAssign(order, count, 0) || !GatedAssign(status, count, char{Inactive}) ||
        !GatedAssign(placed, count, char{0}) || !GatedAssign(priority, count, std::int64_t{0}) ||
        !GatedAssign(distance, count, 0) || !GatedAssign(queue, count, 0) || search.Prepare() != kSolverOk) {
        return kErrorOutOfMemory;
    }
    using TEntry = std::pair<std::int64_t, int>;  // priority, equation; the largest first
    std::vector<TEntry> heapStorage;
    if (!GatedReserve(heapStorage, count)) return kErrorOutOfMemory;
    std::priority_queue<TEntry, std::vector<TEntry>> heap(std::less<TEntry>(), std::move(heapStorage));
    // Priorities raised while one equation is numbered go into the heap once, afterwards.
    std::vector<int> touched;
    std::vector<int> touchedStamp;
    if (!GatedAssign(touchedStamp, count, -1) || !GatedReserve(touched, 64)) return kErrorOutOfMemory;
    int stamp = 0;
    // Raises may hit an equation several times in one step; the stamp lists it once, so the heap
    // gets a single entry with the final priority.
    const auto raise = [&](int v, std::int64_t by) {
        priority[v] += by;
        if (touchedStamp[v] != stamp) {
            touchedStamp[v] = stamp;
            touched.push_back(v);
        }
    };
    const auto pushTouched = [&] {
        for (int v : touched) {
            if (status[v] == Preactive || status[v] == Active) heap.emplace(priority[v], v);
        }
        touched.clear();
        ++stamp;
    };

    std::size_t tail = 0;
    try {
        for (int start = 0; start < n; ++start) {
            if (placed[start]) continue;
            // Ends of a long diameter of the component: number from one towards the other.
            const int first = PseudoPeripheral(search, start, placed);
            // Repeated because PseudoPeripheral ends on the levels of its last candidate, while
            // `last` has to come from the levels of `first`.
            search.Run(first, placed);
            const int last = search.MinimumDegreeInLastLevel();
            std::size_t head = 0, end = 0;
            queue[end++] = last;
            distance[last] = 0;
            status[last] = Preactive;  // marks the search; reset below
            while (head < end) {
                const int v = queue[head++];
                for (int u : graph.Neighbours(v)) {
                    if (status[u] != Inactive || placed[u]) continue;
                    status[u] = Preactive;
                    distance[u] = distance[v] + 1;
                    queue[end++] = u;
                }
            }
            for (std::size_t k = 0; k < end; ++k) {
                const int v = queue[k];
                status[v] = Inactive;
                // Far from `last` and few neighbours means early. Distance 3 and degree 2 give 3 -
                // 2 * 3 = -3; degree 4 at the same distance gives -7 and waits longer.
                priority[v] = kDistanceWeight * distance[v] - kFrontWeight * (graph.Degree(v) + 1);
            }
            status[first] = Preactive;
            heap.emplace(priority[first], first);
            while (!heap.empty()) {
                const auto [p, v] = heap.top();
                heap.pop();
                // The heap cannot change an entry in place, so a raise pushes a new one.
                // Priorities only grow, hence an entry that differs from the current priority is
                // an old one.
                if (status[v] == Numbered || p != priority[v]) continue;  // a stale entry
                // A Preactive equation enters the front only now, so its neighbours gain here; an
                // Active one passed that gain on when it became Active.
                if (status[v] == Preactive) {
                    for (int u : graph.Neighbours(v)) {
                        if (status[u] == Inactive) status[u] = Preactive;
                        raise(u, kFrontWeight);
                    }
                }
                order[tail++] = v;
                status[v] = Numbered;
                placed[v] = 1;
                for (int u : graph.Neighbours(v)) {
                    if (status[u] != Preactive) continue;
                    status[u] = Active;
                    raise(u, kFrontWeight);
                    // u has just joined the front, so numbering any neighbour of it now costs one
                    // equation less; untouched neighbours become candidates.
                    for (int w : graph.Neighbours(u)) {
                        if (status[w] == Numbered) continue;
                        if (status[w] == Inactive) status[w] = Preactive;
                        raise(w, kFrontWeight);
                    }
                }
                pushTouched();
            }
        }
    } catch (const std::bad_alloc&) {
        // Only the heap and `touched` can grow past their reserved room, and they do so by
        // throwing.
        return kErrorOutOfMemory;
    }
    return kSolverOk;
}

// Each row is stored from its first coupled column to the diagonal. The path 0-1-2 in places 0,1,2
// takes 1 + 2 + 2 = 5 coefficients; with the middle equation first, places 1,0,2, it takes 2 + 1 +
// 3 = 6.
std::int64_t ProfileSize(const TEquationGraph& graph, std::span<const int> position) {
    std::int64_t size = 0;
    for (int v = 0; v < graph.Size(); ++v) {
        int first = position[v];
        for (int u : graph.Neighbours(v)) first = std::min(first, position[u]);
        size += position[v] - first + 1;
    }
    return size;
}

}  // namespace bw
