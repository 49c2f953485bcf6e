#include "analysis/solver/SkylineMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <vector>

#include "analysis/solver/EquationStructure.h"
#include "core/containers/Allocation.h"
#include "tests/analysis/SolverFixtures.h"

namespace bw {
namespace {

using test::AssembleAndFactorise;
using test::Ground;
using test::Spring;
using test::TElement;

double LargestDifference(std::span<const double> a, std::span<const double> b) {
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
    return worst;
}

// A chain of n springs, grounded at one end and numbered in a scrambled order, loaded by
// P at each node in turn (n load cases at once): node i moves min(i, m) P / k.
TEST(SkylineMatrix, SpringChainUnderEveryUnitLoadMatchesTheClosedForm) {
    const int n = 40;
    const double k = 2.5e6, load = 1.0e3;
    const std::vector<int> label = test::ScrambledLabels(n, 7);
    TSkylineMatrix matrix;
    TLinearSolver& solver = matrix;
    ASSERT_EQ(AssembleAndFactorise(solver, n, test::SpringChain(label, k)), kSolverOk);
    EXPECT_EQ(solver.NegativePivotCount(), 0);

    std::vector<double> rhs(static_cast<std::size_t>(n) * n, 0.0);
    for (int m = 1; m <= n; ++m) rhs[(m - 1) * n + (label[m - 1] - 1)] = load;
    ASSERT_EQ(solver.Solve(rhs, n), kSolverOk);
    for (int m = 1; m <= n; ++m) {
        for (int i = 1; i <= n; ++i) {
            const double expected = std::min(i, m) * load / k;
            ASSERT_NEAR(rhs[(m - 1) * n + (label[i - 1] - 1)], expected, 1e-12 * n * load / k)
                << "node " << i << " under the load at node " << m;
        }
    }
    // The scrambled numbering had a wide profile; the solver's order is the chain's own.
    EXPECT_GT(matrix.CallerProfileSize(), 3 * n);
    EXPECT_EQ(matrix.ProfileSize(), 2 * n - 1);
}

// The equations left out become unit rows: the kept ones solve their own system, as if
// the others were held at zero, and the others get their right-hand sides back.
TEST(SkylineMatrix, KeptEquationsSolveTheirOwnSystem) {
    TSkylineMatrix matrix;
    std::vector<char> keep;
    ASSERT_NO_FATAL_FAILURE(test::ExpectKeptEquationsSolve(matrix, keep));
    EXPECT_EQ(matrix.KeepEquations(keep), kSolverWrongState);  // factorised
}

// Random element systems (restrained entries, equations named twice, several unconnected
// parts) against dense elimination, three load cases at once, and the product A x.
TEST(SkylineMatrix, RandomSystemsMatchDenseElimination) {
    struct Case {
        int n, elements, components;
        unsigned seed;
    };
    const Case cases[] = {{1, 1, 1, 1}, {12, 20, 1, 2}, {60, 90, 1, 3}, {75, 120, 3, 4}, {150, 400, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " seed=" << c.seed);
        const std::vector<TElement> elements = test::RandomElements(c.n, c.elements, c.components, c.seed);
        const std::vector<double> dense = test::DenseMatrix(c.n, elements);
        TSkylineMatrix matrix;
        TEquationStructure structure(c.n);
        for (const TElement& e : elements) ASSERT_EQ(structure.AddElement(e.equations), kSolverOk);
        ASSERT_EQ(matrix.DefineStructure(structure), kSolverOk);
        for (const TElement& e : elements) ASSERT_EQ(matrix.Assemble(e.equations, e.matrix), kSolverOk);

        std::vector<double> x(c.n), y(c.n);
        for (int i = 0; i < c.n; ++i) x[i] = std::sin(1.0 + i);
        ASSERT_EQ(matrix.Multiply(x, y), kSolverOk);
        for (int r = 0; r < c.n; ++r) {
            double expected = 0.0;
            for (int col = 0; col < c.n; ++col) expected += dense[r * c.n + col] * x[col];
            ASSERT_NEAR(y[r], expected, 1e-12 * c.n) << "row " << r + 1;
        }

        ASSERT_EQ(matrix.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
        const int cases = 3;
        std::vector<double> rhs(static_cast<std::size_t>(cases) * c.n);
        for (std::size_t i = 0; i < rhs.size(); ++i) rhs[i] = std::cos(0.37 * i) + (i % 3 == 0 ? 2.0 : 0.0);
        std::vector<double> solved(rhs);
        ASSERT_EQ(matrix.Solve(solved, cases), kSolverOk);
        for (int r = 0; r < cases; ++r) {
            const std::span<const double> f(rhs.data() + r * c.n, c.n);
            const std::vector<double> expected = test::DenseSolve(c.n, dense, {f.begin(), f.end()});
            double scale = 0.0;
            for (double v : expected) scale = std::max(scale, std::fabs(v));
            EXPECT_LT(LargestDifference(std::span<const double>(solved.data() + r * c.n, c.n), expected),
                      1e-10 * scale)
                << "load case " << r + 1;
        }
    }
}

// Memory follows the profile: a long chain of 20,000 equations keeps two coefficients
// per equation, not n^2.
TEST(SkylineMatrix, StorageGrowsWithTheProfileNotTheSquare) {
    const int n = 20000;
    std::vector<int> label(n);
    for (int i = 0; i < n; ++i) label[i] = i + 1;
    TSkylineMatrix matrix;
    ASSERT_EQ(AssembleAndFactorise(matrix, n, test::SpringChain(label, 1.0)), kSolverOk);
    EXPECT_EQ(matrix.ProfileSize(), 2 * n - 1);
    EXPECT_LT(matrix.StorageBytes(), static_cast<std::size_t>(n) * 64);
    std::vector<double> rhs(n, 0.0);
    rhs[n - 1] = 1.0;
    ASSERT_EQ(matrix.Solve(rhs, 1), kSolverOk);
    EXPECT_NEAR(rhs[n - 1], n, 1e-9 * n);
    EXPECT_NEAR(rhs[n / 2 - 1], n / 2, 1e-9 * n);
}

// A structure that can move without resisting: the factorisation stops at an equation
// of the free motion, in the caller's numbering, and nothing can be solved.
TEST(SkylineMatrix, MechanismNamesTheFreeEquation) {
    for (const test::TMechanismCase& c : test::MechanismCases()) {
        SCOPED_TRACE(c.what);
        TSkylineMatrix matrix;
        const int code = AssembleAndFactorise(matrix, c.n, c.elements);
        ASSERT_EQ(code, kSolverMechanism);
        const TPivotFailure& failure = matrix.PivotFailure();
        EXPECT_NE(std::find(c.acceptable.begin(), c.acceptable.end(), failure.equation), c.acceptable.end())
            << "named equation " << failure.equation;
        EXPECT_LE(failure.pivot, kPivotTolerance * failure.diagonal);

        std::vector<double> rhs(c.n, 1.0);
        EXPECT_EQ(matrix.Solve(rhs, 1), kSolverWrongState);
        EXPECT_EQ(rhs, std::vector<double>(c.n, 1.0));
    }
}

// A long flexible chain is soft at its tip but not a mechanism: the tip's pivot is 1/n
// of its diagonal, far above the tolerance.
TEST(SkylineMatrix, FlexibleButStableStructureIsNotAMechanism) {
    const int n = 500;
    TSkylineMatrix matrix;
    std::vector<TElement> elements = test::SpringChain(test::ScrambledLabels(n, 11), 1e9);
    elements.push_back(Spring(1, 2, 1e-3));  // a very soft extra spring between two nodes
    EXPECT_EQ(AssembleAndFactorise(matrix, n, elements), kSolverOk);
    EXPECT_EQ(matrix.PivotFailure().equation, 0);
}

// K - s M for a chain fixed at both ends, k = 1, unit masses: the eigenvalues are
// 4 sin^2(j pi / (2 (n + 1))), and the negative pivots count those below s.
TEST(SkylineMatrix, NegativePivotsCountEigenvaluesBelowTheShift) {
    const int n = 30;
    const std::vector<int> label = test::ScrambledLabels(n, 5);
    std::vector<TElement> stiffness = test::SpringChain(label, 1.0);
    stiffness.push_back(Ground(label[n - 1], 1.0));  // the far end fixed too
    TEquationStructure structure(n);
    for (const TElement& e : stiffness) ASSERT_EQ(structure.AddElement(e.equations), kSolverOk);

    TSkylineMatrix k, mass, shifted;
    ASSERT_EQ(k.DefineStructure(structure), kSolverOk);
    for (const TElement& e : stiffness) ASSERT_EQ(k.Assemble(e.equations, e.matrix), kSolverOk);
    ASSERT_EQ(mass.ShareProfile(k), kSolverOk);
    for (int e = 1; e <= n; ++e) ASSERT_EQ(mass.Assemble(std::vector<int>{e}, std::vector<double>{1.0}), kSolverOk);

    const std::vector<double> eigen = test::FixedChainEigenvalues(n);
    ASSERT_NO_FATAL_FAILURE(test::ExpectShiftedPivotCounts(k, mass, shifted, eigen, 4));
    // k itself is untouched by the copies and still solves: a unit load at the middle node.
    ASSERT_EQ(k.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
    std::vector<double> rhs(n, 0.0);
    rhs[label[14] - 1] = 1.0;
    ASSERT_EQ(k.Solve(rhs, 1), kSolverOk);
    // Fixed-fixed chain of 31 springs loaded at node 15: u = 15 * 16 / 31.
    EXPECT_NEAR(rhs[label[14] - 1], 15.0 * 16.0 / 31.0, 1e-12);
}

// Refused requests change nothing: the system still solves to the undisturbed answer.
TEST(SkylineMatrix, RefusedCallsLeaveTheSystemAsItWas) {
    const int n = 4;
    std::vector<int> label = {1, 2, 3, 4};
    const std::vector<TElement> chain = test::SpringChain(label, 2.0);
    TEquationStructure structure(n);
    for (const TElement& e : chain) ASSERT_EQ(structure.AddElement(e.equations), kSolverOk);
    EXPECT_EQ(structure.AddElement(std::vector<int>{2, 5}), kSolverBadEquation);

    TSkylineMatrix matrix;
    std::vector<double> early(n, 1.0);
    EXPECT_EQ(matrix.Assemble(std::vector<int>{1}, std::vector<double>{1.0}), kSolverWrongState);
    EXPECT_EQ(matrix.Factorise(TPivotCheck::PositiveDefinite), kSolverWrongState);
    ASSERT_EQ(matrix.DefineStructure(structure), kSolverOk);
    EXPECT_EQ(matrix.Solve(early, 1), kSolverWrongState);
    for (const TElement& e : chain) ASSERT_EQ(matrix.Assemble(e.equations, e.matrix), kSolverOk);

    test::ExpectAssemblyRefusals(matrix);
    ASSERT_EQ(matrix.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
    EXPECT_EQ(matrix.Assemble(std::vector<int>{1}, std::vector<double>{1.0}), kSolverWrongState);

    std::vector<double> rhs = {0.0, 0.0, 0.0, 6.0};
    std::vector<double> bad = {0.0, std::numeric_limits<double>::infinity(), 0.0, 6.0};
    const std::vector<double> badBefore = bad;
    EXPECT_EQ(matrix.Solve(bad, 1), kSolverNonFinite);
    EXPECT_EQ(matrix.Solve(rhs, 2), kSolverMismatch);
    EXPECT_EQ(rhs, (std::vector<double>{0.0, 0.0, 0.0, 6.0}));
    ASSERT_EQ(matrix.Solve(rhs, 1), kSolverOk);
    const std::vector<double> expected = {3.0, 6.0, 9.0, 12.0};  // u_i = i P / k
    EXPECT_LT(LargestDifference(rhs, expected), 1e-12);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(bad[i], badBefore[i]);

    // A fresh assembly on the same structure after ClearValues.
    ASSERT_EQ(matrix.ClearValues(), kSolverOk);
    for (const TElement& e : chain) ASSERT_EQ(matrix.Assemble(e.equations, e.matrix), kSolverOk);
    ASSERT_EQ(matrix.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
    rhs = {0.0, 0.0, 0.0, 6.0};
    ASSERT_EQ(matrix.Solve(rhs, 1), kSolverOk);
    EXPECT_LT(LargestDifference(rhs, expected), 1e-12);
}

// Every allocation of the path from structure to solution can be refused: each refusal
// answers 8 and leaves nothing half-done, and with enough successes the answer is right.
// The system is a chain with one extra equation of zero diagonal that holds its tip at a
// given displacement (a constraint), so the indefinite factorisation needs its extra
// scale array too. Numbered in order the chain cannot be bettered, so the constraint
// stays last, after the equation it ties.
TEST(SkylineMatrix, RefusedMemoryAnswersOutOfMemoryAtEveryStep) {
    const int chain = 30, n = chain + 1;
    std::vector<int> label(chain);
    std::iota(label.begin(), label.end(), 1);
    std::vector<TElement> elements = test::SpringChain(label, 1.0);
    elements.push_back({{chain, n}, {0.0, 1.0, 1.0, 0.0}});
    std::vector<double> load(n, 0.0);
    load[chain - 1] = 1.0;  // a unit load at the tip
    load[n - 1] = 0.5;      // the tip held at 0.5
    // The chain deforms linearly, u_i = 0.5 i / 30; the hold takes 1 - 0.5 / 30.
    std::vector<double> expected(n);
    for (int i = 1; i <= chain; ++i) expected[i - 1] = 0.5 * i / chain;
    expected[n - 1] = 1.0 - 0.5 / chain;

    enum { Structure, Profile, Factorisation, Solution, Done };
    bool refusedAt[Done] = {};
    bool solved = false;
    for (int successes = 0; successes < 400 && !solved; ++successes) {
        TSkylineMatrix matrix;
        std::vector<double> rhs = load;
        ScopedAllocationFailure refuse(successes);
        TEquationStructure structure(n);
        int stage = Structure, code = kSolverOk;
        for (const TElement& e : elements) {
            if ((code = structure.AddElement(e.equations)) != kSolverOk) break;
        }
        if (code == kSolverOk) {
            stage = Profile;
            code = matrix.DefineStructure(structure);
            if (code != kSolverOk) {
                EXPECT_EQ(matrix.Assemble(std::vector<int>{1}, std::vector<double>{1.0}), kSolverWrongState);
            }
        }
        if (code == kSolverOk) {
            for (const TElement& e : elements) ASSERT_EQ(matrix.Assemble(e.equations, e.matrix), kSolverOk);
            stage = Factorisation;
            code = matrix.Factorise(TPivotCheck::Indefinite);
            if (code != kSolverOk) {
                EXPECT_EQ(matrix.Solve(rhs, 1), kSolverWrongState);
            }
        }
        if (code == kSolverOk) {
            EXPECT_EQ(matrix.NegativePivotCount(), 1);  // one constraint, one negative eigenvalue
            stage = Solution;
            code = matrix.Solve(rhs, 1);
            if (code != kSolverOk) {
                EXPECT_EQ(rhs, load);
            }
        }
        if (code == kSolverOk) {
            solved = true;
            EXPECT_LT(LargestDifference(rhs, expected), 1e-12);
        } else {
            ASSERT_EQ(code, kErrorOutOfMemory) << "stage " << stage;
            refusedAt[stage] = true;
        }
    }
    EXPECT_TRUE(solved);
    for (int stage = Structure; stage < Done; ++stage) EXPECT_TRUE(refusedAt[stage]) << "stage " << stage;
}

}  // namespace
}  // namespace bw
