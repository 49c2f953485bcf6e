#include "analysis/solver/SparseCholesky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SkylineMatrix.h"
#include "analysis/solver/SystemSolver.h"
#include "tests/analysis/SolverFixtures.h"

namespace bw {
namespace {

using test::AssembleAndFactorise;
using test::Ground;
using test::Spring;
using test::TElement;

double Largest(std::span<const double> v) {
    double m = 0.0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// A grounded chain in a scrambled numbering under a load at every node at once:
// node i moves min(i, m) P / k under a load P at node m.
TEST(SparseCholesky, SpringChainUnderEveryUnitLoadMatchesTheClosedForm) {
    const int n = 60;
    const double k = 2.5e6, load = 1.0e3;
    const std::vector<int> label = test::ScrambledLabels(n, 7);
    TSparseCholesky solver;
    ASSERT_EQ(AssembleAndFactorise(solver, n, test::SpringChain(label, k)), kSolverOk);
    EXPECT_EQ(solver.NegativePivotCount(), 0);
    // The lower triangle of a chain: n - 1 couplings and n diagonals, whatever the numbering.
    EXPECT_EQ(solver.StoredCount(), 2 * n - 1);

    std::vector<double> rhs(static_cast<std::size_t>(n) * n, 0.0);
    for (int m = 1; m <= n; ++m) rhs[(m - 1) * n + (label[m - 1] - 1)] = load;
    ASSERT_EQ(solver.Solve(rhs, n), kSolverOk);
    for (int m = 1; m <= n; ++m) {
        for (int i = 1; i <= n; ++i) {
            ASSERT_NEAR(rhs[(m - 1) * n + (label[i - 1] - 1)], std::min(i, m) * load / k, 1e-12 * n * load / k)
                << "node " << i << " under the load at node " << m;
        }
    }
}

// Random element systems (restrained entries, equations named twice, unconnected parts)
// give the skyline's solution and product, the reference the sparse factor must meet.
TEST(SparseCholesky, RandomSystemsMatchTheSkyline) {
    struct Case {
        int n, elements, components;
        unsigned seed;
    };
    const Case cases[] = {{1, 1, 1, 1}, {12, 20, 1, 2}, {75, 120, 3, 4}, {400, 1500, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " seed=" << c.seed);
        const std::vector<TElement> elements = test::RandomElements(c.n, c.elements, c.components, c.seed);
        TSparseCholesky sparse;
        TSkylineMatrix skyline;
        ASSERT_EQ(test::DefineAndAssemble(sparse, c.n, elements), kSolverOk);
        ASSERT_EQ(test::DefineAndAssemble(skyline, c.n, elements), kSolverOk);

        std::vector<double> x(c.n), y(c.n), reference(c.n);
        for (int i = 0; i < c.n; ++i) x[i] = std::sin(1.0 + i);
        ASSERT_EQ(sparse.Multiply(x, y), kSolverOk);
        ASSERT_EQ(skyline.Multiply(x, reference), kSolverOk);
        for (int i = 0; i < c.n; ++i) ASSERT_NEAR(y[i], reference[i], 1e-12 * c.n) << "row " << i + 1;

        ASSERT_EQ(sparse.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
        ASSERT_EQ(skyline.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
        const int cases = 3;
        std::vector<double> rhs(static_cast<std::size_t>(cases) * c.n);
        for (std::size_t i = 0; i < rhs.size(); ++i) rhs[i] = std::cos(0.37 * i) + (i % 3 == 0 ? 2.0 : 0.0);
        std::vector<double> expected(rhs);
        ASSERT_EQ(sparse.Solve(rhs, cases), kSolverOk);
        ASSERT_EQ(skyline.Solve(expected, cases), kSolverOk);
        double worst = 0.0;
        for (std::size_t i = 0; i < rhs.size(); ++i) worst = std::max(worst, std::fabs(rhs[i] - expected[i]));
        EXPECT_LT(worst, 1e-10 * Largest(expected));
    }
}

// K - s M of random systems, M a random positive diagonal, at shifts across the spectrum:
// the sparse L D L^T, with its own pivoting and ordering, counts the negative pivots the
// skyline's unpivoted one counts (the inertia does not depend on the factorisation), and
// its solutions meet the shifted equations.
TEST(SparseCholesky, IndefiniteFactorCountsAsTheSkylineAndSolves) {
    struct Case {
        int n, elements, components;
        unsigned seed;
    };
    const Case cases[] = {{12, 20, 1, 2}, {75, 120, 3, 4}, {400, 1500, 2, 5}};
    for (const Case& c : cases) {
        const std::vector<TElement> elements = test::RandomElements(c.n, c.elements, c.components, c.seed);
        std::vector<TElement> masses;
        for (int e = 1; e <= c.n; ++e) masses.push_back(Ground(e, 0.5 + std::fabs(std::sin(3.0 * e))));
        TSparseCholesky k, m, shifted, unfactorised;
        TSkylineMatrix skylineK, skylineM, skylineShifted;
        ASSERT_EQ(test::DefineAndAssemble(k, c.n, elements), kSolverOk);
        ASSERT_EQ(test::DefineAndAssemble(skylineK, c.n, elements), kSolverOk);
        ASSERT_EQ(m.ShareStructure(k), kSolverOk);
        ASSERT_EQ(skylineM.ShareStructure(skylineK), kSolverOk);
        for (const TElement& e : masses) {
            ASSERT_EQ(m.Assemble(e.equations, e.matrix), kSolverOk);
            ASSERT_EQ(skylineM.Assemble(e.equations, e.matrix), kSolverOk);
        }
        int previous = 0;
        for (double shift : {0.01, 0.1, 0.5, 1.0, 2.0, 5.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << "n=" << c.n << " shift " << shift);
            ASSERT_EQ(shifted.CopyFrom(k), kSolverOk);
            ASSERT_EQ(shifted.AddScaled(m, -shift), kSolverOk);
            ASSERT_EQ(unfactorised.CopyFrom(shifted), kSolverOk);
            ASSERT_EQ(skylineShifted.CopyFrom(skylineK), kSolverOk);
            ASSERT_EQ(skylineShifted.AddScaled(skylineM, -shift), kSolverOk);
            ASSERT_EQ(shifted.Factorise(TPivotCheck::Indefinite), kSolverOk);
            ASSERT_EQ(skylineShifted.Factorise(TPivotCheck::Indefinite), kSolverOk);
            EXPECT_EQ(shifted.NegativePivotCount(), skylineShifted.NegativePivotCount());
            EXPECT_GE(shifted.NegativePivotCount(), previous);  // more eigenvalues below a higher shift
            previous = shifted.NegativePivotCount();

            std::vector<double> rhs(c.n), x(c.n), back(c.n);
            for (int i = 0; i < c.n; ++i) rhs[i] = std::cos(0.37 * i) + 1.0;
            x = rhs;
            ASSERT_EQ(shifted.Solve(x, 1), kSolverOk);
            ASSERT_EQ(unfactorised.Multiply(x, back), kSolverOk);
            double worst = 0.0;
            for (int i = 0; i < c.n; ++i) worst = std::max(worst, std::fabs(back[i] - rhs[i]));
            EXPECT_LT(worst, 1e-9 * Largest(rhs) * Largest(x));
        }
        EXPECT_GT(previous, 0);
    }
}

// A structure free to move: the factorisation names an equation of the free motion in the
// caller's numbering (through the fill-reducing ordering), and nothing can be solved.
TEST(SparseCholesky, MechanismNamesTheFreeEquation) {
    for (const test::TMechanismCase& c : test::MechanismCases()) {
        SCOPED_TRACE(c.what);
        for (TPivotCheck check : {TPivotCheck::PositiveDefinite, TPivotCheck::Indefinite}) {
            if (check == TPivotCheck::Indefinite && !c.singular) continue;
            TSparseCholesky solver;
            ASSERT_EQ(AssembleAndFactorise(solver, c.n, c.elements, check), kSolverMechanism);
            const int named = solver.PivotFailure().equation;
            EXPECT_NE(std::find(c.acceptable.begin(), c.acceptable.end(), named), c.acceptable.end())
                << "named equation " << named;
            std::vector<double> rhs(c.n, 1.0);
            EXPECT_EQ(solver.Solve(rhs, 1), kSolverWrongState);
            EXPECT_EQ(rhs, std::vector<double>(c.n, 1.0));
        }
    }
}

// K - s M for a chain fixed at both ends, k = 1, unit masses: the eigenvalues are
// 4 sin^2(j pi / (2 (n + 1))); the negative pivots count those below s, and the definite
// check refuses the shifted matrix once one lies below. K itself is left to solve.
TEST(SparseCholesky, NegativePivotsCountEigenvaluesBelowTheShift) {
    const int n = 40;
    const std::vector<int> label = test::ScrambledLabels(n, 5);
    std::vector<TElement> stiffness = test::SpringChain(label, 1.0);
    stiffness.push_back(Ground(label[n - 1], 1.0));
    TSparseCholesky k, mass, shifted;
    ASSERT_EQ(test::DefineAndAssemble(k, n, stiffness), kSolverOk);
    ASSERT_EQ(mass.ShareStructure(k), kSolverOk);
    for (int e = 1; e <= n; ++e) ASSERT_EQ(mass.Assemble(std::vector<int>{e}, std::vector<double>{1.0}), kSolverOk);

    const std::vector<double> eigen = test::FixedChainEigenvalues(n);
    ASSERT_NO_FATAL_FAILURE(test::ExpectShiftedPivotCounts(k, mass, shifted, eigen, 3));
    // A shift on an eigenvalue makes K - s M singular: refused, not counted.
    ASSERT_EQ(shifted.CopyFrom(k), kSolverOk);
    ASSERT_EQ(shifted.AddScaled(mass, -eigen[6]), kSolverOk);
    EXPECT_EQ(shifted.Factorise(TPivotCheck::Indefinite), kSolverMechanism);

    ASSERT_EQ(k.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
    std::vector<double> rhs(n, 0.0);
    rhs[label[19] - 1] = 1.0;
    ASSERT_EQ(k.Solve(rhs, 1), kSolverOk);
    // Fixed-fixed chain of 41 springs loaded at node 20: u = 20 * 21 / 41.
    EXPECT_NEAR(rhs[label[19] - 1], 20.0 * 21.0 / 41.0, 1e-12);
    // A copy of the factorised matrix solves alike.
    TSparseCholesky copy;
    ASSERT_EQ(copy.CopyFrom(k), kSolverOk);
    std::vector<double> again(n, 0.0);
    again[label[19] - 1] = 1.0;
    ASSERT_EQ(copy.Solve(again, 1), kSolverOk);
    EXPECT_EQ(again, rhs);
}

// A cube lattice of unit springs held at its faces, unit masses: K is the 3D Laplacian,
// whose eigenvalues are sums of three of the chain's 4 sin^2(j pi / (2 (m + 1))). Its fill
// gathers in separators wider than the factorisation's panels, so shifts above many
// eigenvalues put negative pivots into the large supernodes and into those that update
// them. A shift on a simple eigenvalue makes the matrix singular: refused, not counted.
TEST(SparseCholesky, LatticeCountsTheEigenvaluesBelowEveryShift) {
    const int m = 14, n = m * m * m;
    const std::vector<TElement> stiffness = test::CubeLattice(m);
    TSparseCholesky k, mass, shifted, unfactorised;
    ASSERT_EQ(test::DefineAndAssemble(k, n, stiffness), kSolverOk);
    ASSERT_EQ(mass.ShareStructure(k), kSolverOk);
    for (int e = 1; e <= n; ++e) ASSERT_EQ(mass.Assemble(std::vector<int>{e}, std::vector<double>{1.0}), kSolverOk);

    const std::vector<double> chain = test::FixedChainEigenvalues(m);
    const std::vector<double> eigen = test::CubeLatticeEigenvalues(m);
    // Midway between distinct eigenvalues from the q-th one on: (shift, eigenvalues below).
    const auto between = [&eigen](int q) {
        int r = q;
        while (eigen[r] - eigen[r - 1] < 1e-6) ++r;
        return std::pair{0.5 * (eigen[r - 1] + eigen[r]), r};
    };
    std::vector<std::pair<double, int>> shifts = {{-1.0, 0}, {0.5 * eigen[0], 0}, {13.0, n}};
    for (int q : {1, 10, 120, 700, 1400, 2500}) shifts.push_back(between(q));
    for (const auto& [shift, below] : shifts) {
        SCOPED_TRACE(testing::Message() << "shift " << shift);
        ASSERT_EQ(shifted.CopyFrom(k), kSolverOk);
        ASSERT_EQ(shifted.AddScaled(mass, -shift), kSolverOk);
        ASSERT_EQ(unfactorised.CopyFrom(shifted), kSolverOk);
        ASSERT_EQ(shifted.Factorise(TPivotCheck::Indefinite), kSolverOk);
        EXPECT_EQ(shifted.NegativePivotCount(), below);

        std::vector<double> rhs(n), x, back(n);
        for (int i = 0; i < n; ++i) rhs[i] = std::cos(0.37 * i) + 1.0;
        x = rhs;
        ASSERT_EQ(shifted.Solve(x, 1), kSolverOk);
        ASSERT_EQ(unfactorised.Multiply(x, back), kSolverOk);
        double worst = 0.0;
        for (int i = 0; i < n; ++i) worst = std::max(worst, std::fabs(back[i] - rhs[i]));
        EXPECT_LT(worst, 1e-9 * Largest(rhs));
    }
    // 3 * 4 sin^2(pi / (2 (m + 1))): the lowest, simple.
    ASSERT_EQ(shifted.CopyFrom(k), kSolverOk);
    ASSERT_EQ(shifted.AddScaled(mass, -3.0 * chain[0]), kSolverOk);
    EXPECT_EQ(shifted.Factorise(TPivotCheck::Indefinite), kSolverMechanism);
    EXPECT_GE(shifted.PivotFailure().equation, 1);
}

// The equations left out become unit rows: the kept ones solve their own system.
TEST(SparseCholesky, KeptEquationsSolveTheirOwnSystem) {
    TSparseCholesky solver;
    std::vector<char> keep;
    test::ExpectKeptEquationsSolve(solver, keep);
}

// Refused requests change nothing, and matrices of the other kind are refused.
TEST(SparseCholesky, RefusedCallsLeaveTheSystemAsItWas) {
    const int n = 4;
    const std::vector<TElement> chain = test::SpringChain({1, 2, 3, 4}, 2.0);
    TSparseCholesky solver;
    std::vector<double> early(n, 1.0);
    EXPECT_EQ(solver.Assemble(std::vector<int>{1}, std::vector<double>{1.0}), kSolverWrongState);
    EXPECT_EQ(solver.Factorise(TPivotCheck::PositiveDefinite), kSolverWrongState);
    ASSERT_EQ(test::DefineAndAssemble(solver, n, chain), kSolverOk);
    EXPECT_EQ(solver.Solve(early, 1), kSolverWrongState);
    test::ExpectAssemblyRefusals(solver);
    TSkylineMatrix other;
    ASSERT_EQ(test::DefineAndAssemble(other, n, chain), kSolverOk);
    EXPECT_EQ(solver.AddScaled(other, 1.0), kSolverMismatch);
    EXPECT_EQ(solver.CopyFrom(other), kSolverMismatch);
    EXPECT_EQ(other.ShareStructure(solver), kSolverMismatch);

    ASSERT_EQ(solver.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
    std::vector<double> bad = {0.0, std::numeric_limits<double>::infinity(), 0.0, 6.0};
    const std::vector<double> badBefore = bad;
    EXPECT_EQ(solver.Solve(bad, 1), kSolverNonFinite);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(bad[i], badBefore[i]);
    std::vector<double> rhs = {0.0, 0.0, 0.0, 6.0};
    EXPECT_EQ(solver.Solve(rhs, 2), kSolverMismatch);
    ASSERT_EQ(solver.Solve(rhs, 1), kSolverOk);
    const std::vector<double> expected = {3.0, 6.0, 9.0, 12.0};  // u_i = i P / k
    for (int i = 0; i < n; ++i) EXPECT_NEAR(rhs[i], expected[i], 1e-12);
}

// Small systems take the skyline and large ones the sparse factor; matrices made from
// one take its kind, whichever the size would choose.
TEST(SystemSolver, ChoosesByTheSizeAndCopiesTakeTheKind) {
    EXPECT_EQ(ChooseSolverKind(kSparseFromEquations - 1), TSolverKind::Skyline);
    EXPECT_EQ(ChooseSolverKind(kSparseFromEquations), TSolverKind::Sparse);
    const int n = 50;
    const std::vector<TElement> chain = test::SpringChain(test::ScrambledLabels(n, 3), 1.0);
    TEquationStructure structure(n);
    for (const TElement& e : chain) ASSERT_EQ(structure.AddElement(e.equations), kSolverOk);
    for (TSolverKind kind : {TSolverKind::Skyline, TSolverKind::Sparse}) {
        TSystemSolver k, m, work;
        ASSERT_EQ(k.DefineStructure(structure, kind), kSolverOk);
        EXPECT_EQ(k.Kind(), kind);
        ASSERT_EQ(m.ShareStructure(k), kSolverOk);
        EXPECT_EQ(m.Kind(), kind);
        for (const TElement& e : chain) ASSERT_EQ(k.Assemble(e.equations, e.matrix), kSolverOk);
        ASSERT_EQ(work.CopyFrom(k), kSolverOk);
        EXPECT_EQ(work.Kind(), kind);
        ASSERT_EQ(work.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
        std::vector<double> rhs(n, 1.0);
        ASSERT_EQ(work.Solve(rhs, 1), kSolverOk);
    }
    TSystemSolver empty;
    std::vector<double> rhs(1, 1.0);
    EXPECT_EQ(empty.Solve(rhs, 1), kSolverWrongState);
    EXPECT_EQ(empty.EquationCount(), 0);
}

}  // namespace
}  // namespace bw
