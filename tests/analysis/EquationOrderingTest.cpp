#include "analysis/solver/EquationOrdering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SkylineMatrix.h"
#include "tests/analysis/SolverFixtures.h"

namespace bw {
namespace {

// A plan grid of `rows` x `columns` nodes, each tied to its right and lower neighbour,
// numbered by `number(row, column)`.
template <class Numbering>
std::vector<test::TElement> GridSprings(int rows, int columns, Numbering number) {
    std::vector<test::TElement> elements;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c + 1 < columns) elements.push_back(test::Spring(number(r, c), number(r, c + 1), 1.0));
            if (r + 1 < rows) elements.push_back(test::Spring(number(r, c), number(r + 1, c), 1.0));
        }
        elements.push_back(test::Ground(number(r, 0), 1.0));
    }
    return elements;
}

std::vector<int> Positions(const std::vector<int>& order) {
    std::vector<int> position(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) position[order[k]] = static_cast<int>(k);
    return position;
}

// A 6 x 60 strip numbered along its length has a column height of 60; any breadth-first
// order keeps neighbours within two levels of at most 6 nodes, so no column is higher
// than 12, and the solutions stay those of the caller's numbering.
TEST(EquationOrdering, ReducesTheProfileOfABadlyNumberedGrid) {
    const int rows = 6, columns = 60, n = rows * columns;
    const auto alongLength = [&](int r, int c) { return r * columns + c + 1; };
    const std::vector<test::TElement> elements = GridSprings(rows, columns, alongLength);
    TEquationStructure structure(n);
    for (const auto& e : elements) ASSERT_EQ(structure.AddElement(e.equations), kSolverOk);
    TEquationGraph graph;
    ASSERT_EQ(BuildEquationGraph(structure, graph), kSolverOk);
    EXPECT_EQ(graph.Degree(alongLength(2, 5) - 1), 4);
    EXPECT_EQ(graph.Degree(alongLength(0, 0) - 1), 2);

    std::vector<int> order;
    ASSERT_EQ(ReverseCuthillMcKee(graph, order), kSolverOk);
    std::vector<int> sorted(order);
    std::sort(sorted.begin(), sorted.end());
    for (int v = 0; v < n; ++v) ASSERT_EQ(sorted[v], v);  // a permutation
    const std::vector<int> position = Positions(order);
    for (int v = 0; v < n; ++v) {
        for (int u : graph.Neighbours(v)) EXPECT_LE(std::abs(position[u] - position[v]), 2 * rows);
    }

    std::vector<int> identity(n);
    std::iota(identity.begin(), identity.end(), 0);
    const std::int64_t before = ProfileSize(graph, identity);
    EXPECT_EQ(before, n + (rows - 1) * columns * columns + (columns - 1));  // hand count
    const std::int64_t after = ProfileSize(graph, position);
    EXPECT_LE(after, static_cast<std::int64_t>(n) * (2 * rows + 1));

    // Sloan's order is a permutation too; the matrix keeps the smaller of the two.
    std::vector<int> sloan;
    ASSERT_EQ(SloanOrdering(graph, sloan), kSolverOk);
    sorted = sloan;
    std::sort(sorted.begin(), sorted.end());
    for (int v = 0; v < n; ++v) ASSERT_EQ(sorted[v], v);
    const std::int64_t sloanSize = ProfileSize(graph, Positions(sloan));
    EXPECT_LE(sloanSize, static_cast<std::int64_t>(n) * (2 * rows + 1));

    TSkylineMatrix matrix;
    ASSERT_EQ(test::AssembleAndFactorise(matrix, n, elements), kSolverOk);
    EXPECT_EQ(matrix.CallerProfileSize(), before);
    EXPECT_EQ(matrix.ProfileSize(), std::min(after, sloanSize));
    std::vector<double> rhs(n, 0.0);
    rhs[alongLength(3, columns - 1) - 1] = 1.0;
    const std::vector<double> dense =
        test::DenseSolve(n, test::DenseMatrix(n, elements), rhs);
    ASSERT_EQ(matrix.Solve(rhs, 1), kSolverOk);
    for (int e = 0; e < n; ++e) ASSERT_NEAR(rhs[e], dense[e], 1e-9 * std::fabs(dense[e]) + 1e-12) << e + 1;
}

// The caller's numbering is kept when the ordering cannot beat it (a chain numbered in
// order), and unconnected parts and lone equations are all placed.
TEST(EquationOrdering, KeepsAGoodNumberingAndPlacesEveryPart) {
    struct Case {
        const char* what;
        int n;
        std::vector<test::TElement> elements;
        std::int64_t profile;  // hand count after ordering
    };
    const Case cases[] = {
        {"chain in order", 5,
         {test::Spring(1, 2, 1), test::Spring(2, 3, 1), test::Spring(3, 4, 1), test::Spring(4, 5, 1)}, 9},
        {"lone equations", 3, {}, 3},
        {"no equations at all", 0, {}, 0},
        // Two stars: centre 1 with 5, 6, 7 and centre 2 with 3, 4. The least a star of k
        // leaves can take is 2k + 1; the caller's numbering takes 25.
        {"two unconnected stars", 7,
         {test::Spring(1, 5, 1), test::Spring(1, 6, 1), test::Spring(1, 7, 1), test::Spring(2, 3, 1),
          test::Spring(2, 4, 1)},
         7 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEquationStructure structure(c.n);
        for (const auto& e : c.elements) ASSERT_EQ(structure.AddElement(e.equations), kSolverOk);
        TSkylineMatrix matrix;
        ASSERT_EQ(matrix.DefineStructure(structure), kSolverOk);
        EXPECT_EQ(matrix.ProfileSize(), c.profile);
        EXPECT_LE(matrix.ProfileSize(), matrix.CallerProfileSize());
    }
}

}  // namespace
}  // namespace bw
