#pragma once
// Small systems for the solver tests: spring chains with closed-form answers, random
// element systems, and a dense elimination to compare against.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/LinearSolver.h"
#include "analysis/solver/SolverResult.h"

namespace bw::test {

// One element: its equations (<= 0 restrained) and its dense symmetric matrix.
struct TElement {
    std::vector<int> equations;
    std::vector<double> matrix;
};

inline TElement Spring(int a, int b, double k) { return {{a, b}, {k, -k, -k, k}}; }
inline TElement Ground(int a, double k) { return {{a}, {k}}; }

// Declares and assembles; the code of the first step that failed.
inline int DefineAndAssemble(TLinearSolver& solver, int equationCount, const std::vector<TElement>& elements) {
    TEquationStructure structure(equationCount);
    for (const TElement& e : elements) {
        if (const int code = structure.AddElement(e.equations); code != kSolverOk) return code;
    }
    if (const int code = solver.DefineStructure(structure); code != kSolverOk) return code;
    for (const TElement& e : elements) {
        if (const int code = solver.Assemble(e.equations, e.matrix); code != kSolverOk) return code;
    }
    return kSolverOk;
}

// Declares, assembles and factorises; the code of the first step that failed.
inline int AssembleAndFactorise(TLinearSolver& solver, int equationCount, const std::vector<TElement>& elements,
                                TPivotCheck check = TPivotCheck::PositiveDefinite) {
    if (const int code = DefineAndAssemble(solver, equationCount, elements); code != kSolverOk) return code;
    return solver.Factorise(check);
}

// Structures that can move without resisting, with the equations of their free motion.
struct TMechanismCase {
    const char* what;
    int n;
    std::vector<TElement> elements;
    std::vector<int> acceptable;
    bool singular;  // a mechanism whatever the check; else one by a negative pivot only
};

inline std::vector<TMechanismCase> MechanismCases() {
    return {
        // Equation 3 is declared (coupled) but receives no stiffness at all.
        {"equation without stiffness", 5,
         {Ground(1, 4.0), Spring(1, 2, 4.0), Spring(2, 4, 4.0), Spring(4, 5, 4.0), {{3, 5}, {0.0, 0.0, 0.0, 0.0}}},
         {3}, true},
        // 2 and 5 are tied to each other only: together they float.
        {"floating pair", 6,
         {Ground(1, 1.0), Spring(1, 3, 1.0), Spring(3, 4, 1.0), Spring(4, 6, 1.0), Spring(2, 5, 1e3)},
         {2, 5}, true},
        // Nothing is grounded: the whole chain moves as one.
        {"unsupported chain", 4, {Spring(3, 1, 10.0), Spring(1, 4, 10.0), Spring(4, 2, 10.0)}, {1, 2, 3, 4}, true},
        // Equation 2 is held by a negative stiffness.
        {"negative stiffness", 3, {Ground(1, 1.0), Ground(2, -1.0), Ground(3, 1.0), Spring(1, 3, 1.0)}, {2}, false},
        // Two very stiff springs held only by a spring 1e-14 of their stiffness: a hold
        // that is lost in the rounding of the pivots.
        {"hold lost in rounding", 3, {Spring(1, 2, 1e10), Spring(2, 3, 1e10), Ground(3, 1e-4)}, {1, 2, 3}, true},
    };
}

// The caller's numbering of a chain: node i (1..n, node 0 fixed) gets equation label[i-1].
// A scrambled labelling makes the solver's own ordering do real work.
inline std::vector<int> ScrambledLabels(int n, unsigned seed) {
    std::vector<int> label(n);
    for (int i = 0; i < n; ++i) label[i] = i + 1;
    std::mt19937 random(seed);
    std::shuffle(label.begin(), label.end(), random);
    return label;
}

// n springs of stiffness k in a row, the first one grounded: node i moves min(i, m) P / k
// under a load P at node m.
inline std::vector<TElement> SpringChain(const std::vector<int>& label, double k) {
    std::vector<TElement> elements;
    elements.push_back(Spring(-1, label[0], k));  // a restrained end is skipped
    for (std::size_t i = 1; i < label.size(); ++i) elements.push_back(Spring(label[i - 1], label[i], k));
    return elements;
}

// The eigenvalues of K - s M for a chain fixed at both ends, k = 1, unit masses:
// 4 sin^2(j pi / (2 (n + 1))), j = 1..n.
inline std::vector<double> FixedChainEigenvalues(int n) {
    std::vector<double> eigen(n);
    for (int j = 1; j <= n; ++j) {
        const double s = std::sin(j * std::numbers::pi / (2.0 * (n + 1)));
        eigen[j - 1] = 4.0 * s * s;
    }
    return eigen;
}

// A cube lattice of m^3 unit springs held at its faces: K is the 3D Laplacian, node
// (i, j, k) equation 1 + i + m (j + m k).
inline std::vector<TElement> CubeLattice(int m) {
    const auto label = [m](int i, int j, int k) { return 1 + i + m * (j + m * k); };
    std::vector<TElement> stiffness;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            for (int k = 0; k < m; ++k) {
                const int e = label(i, j, k);
                if (i + 1 < m) stiffness.push_back(Spring(e, label(i + 1, j, k), 1.0));
                if (j + 1 < m) stiffness.push_back(Spring(e, label(i, j + 1, k), 1.0));
                if (k + 1 < m) stiffness.push_back(Spring(e, label(i, j, k + 1), 1.0));
                const int held = (i == 0) + (i == m - 1) + (j == 0) + (j == m - 1) + (k == 0) + (k == m - 1);
                if (held > 0) stiffness.push_back(Ground(e, held));
            }
        }
    }
    return stiffness;
}

// The lattice's eigenvalues with unit masses, ascending: sums of three of the fixed
// chain's.
inline std::vector<double> CubeLatticeEigenvalues(int m) {
    const std::vector<double> chain = FixedChainEigenvalues(m);
    std::vector<double> eigen;
    for (double a : chain) {
        for (double b : chain) {
            for (double c : chain) eigen.push_back(a + b + c);
        }
    }
    std::sort(eigen.begin(), eigen.end());
    return eigen;
}

// At shifts below the first eigenvalue, above the last, below zero and halfway between
// every stride-th pair, the negative pivots of K - s M count the eigenvalues below s, and
// the definite check refuses the same matrix once one lies below.
inline void ExpectShiftedPivotCounts(const TLinearSolver& k, const TLinearSolver& mass, TLinearSolver& shifted,
                                     const std::vector<double>& eigen, int stride) {
    const int n = static_cast<int>(eigen.size());
    std::vector<std::pair<double, int>> shifts = {{0.5 * eigen[0], 0}, {4.5, n}, {-1.0, 0}};
    for (int j = 1; j < n; j += stride) shifts.push_back({0.5 * (eigen[j - 1] + eigen[j]), j});
    for (const auto& [shift, below] : shifts) {
        SCOPED_TRACE(testing::Message() << "shift " << shift);
        ASSERT_EQ(shifted.CopyFrom(k), kSolverOk);
        ASSERT_EQ(shifted.AddScaled(mass, -shift), kSolverOk);
        ASSERT_EQ(shifted.Factorise(TPivotCheck::Indefinite), kSolverOk);
        EXPECT_EQ(shifted.NegativePivotCount(), below);
        ASSERT_EQ(shifted.CopyFrom(k), kSolverOk);
        ASSERT_EQ(shifted.AddScaled(mass, -shift), kSolverOk);
        EXPECT_EQ(shifted.Factorise(TPivotCheck::PositiveDefinite), below == 0 ? kSolverOk : kSolverMechanism);
    }
}

// A scrambled spring chain of 30 nodes with node 12's equation left out (`keep` gets the
// flags), factorised: a load at the free end and a value at the held node, the nodes
// beyond it hang from it as from the ground, those before it carry nothing, and the held
// one gets its right-hand side back.
inline void ExpectKeptEquationsSolve(TLinearSolver& solver, std::vector<char>& keep) {
    const int n = 30, held = 12;
    const double k = 4.0e5, load = 2.0e3;
    const std::vector<int> label = ScrambledLabels(n, 11);
    ASSERT_EQ(DefineAndAssemble(solver, n, SpringChain(label, k)), kSolverOk);
    keep.assign(n, 1);
    keep[label[held - 1] - 1] = 0;
    ASSERT_EQ(solver.KeepEquations(std::vector<char>(n + 1, 1)), kSolverMismatch);
    ASSERT_EQ(solver.KeepEquations(keep), kSolverOk);
    ASSERT_EQ(solver.Factorise(TPivotCheck::PositiveDefinite), kSolverOk);
    std::vector<double> x(n, 0.0);
    x[label[n - 1] - 1] = load;
    x[label[held - 1] - 1] = 7.0;
    ASSERT_EQ(solver.Solve(x, 1), kSolverOk);
    for (int i = 1; i <= n; ++i) {
        const double expected = i < held ? 0.0 : i == held ? 7.0 : (i - held) * load / k;
        EXPECT_NEAR(x[label[i - 1] - 1], expected, 1e-12 * n * load / k) << "node " << i;
    }
}

// Element matrices the four-equation chain's solver refuses, each with its code: an
// equation above the count, a pair its structure never coupled, a value that is not a
// number, a matrix of the wrong size.
inline void ExpectAssemblyRefusals(TLinearSolver& solver) {
    struct Refused {
        const char* what;
        std::vector<int> equations;
        std::vector<double> matrix;
        int code;
    };
    const double nan = std::nan("");
    const Refused refused[] = {
        {"equation above the count", {1, 5}, {1, 1, 1, 1}, kSolverBadEquation},
        {"pair the structure never coupled", {1, 4}, {1, -1, -1, 1}, kSolverOutsideStructure},
        {"not a number", {2, 3}, {1, nan, nan, 1}, kSolverNonFinite},
        {"matrix of the wrong size", {2, 3}, {1, 1, 1}, kSolverMismatch},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(solver.Assemble(r.equations, r.matrix), r.code);
    }
}

// The dense matrix of the elements, row-major n x n.
inline std::vector<double> DenseMatrix(int n, const std::vector<TElement>& elements) {
    std::vector<double> a(static_cast<std::size_t>(n) * n, 0.0);
    for (const TElement& e : elements) {
        const std::size_t m = e.equations.size();
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t c = 0; c < m; ++c) {
                const int er = e.equations[r], ec = e.equations[c];
                if (er > 0 && ec > 0) a[(er - 1) * n + (ec - 1)] += e.matrix[r * m + c];
            }
        }
    }
    return a;
}

// Gaussian elimination with partial pivoting of a copy of `a` for one right-hand side.
inline std::vector<double> DenseSolve(int n, std::vector<double> a, std::vector<double> b) {
    for (int col = 0; col < n; ++col) {
        int best = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::fabs(a[r * n + col]) > std::fabs(a[best * n + col])) best = r;
        }
        for (int c = 0; c < n; ++c) std::swap(a[col * n + c], a[best * n + c]);
        std::swap(b[col], b[best]);
        for (int r = col + 1; r < n; ++r) {
            const double f = a[r * n + col] / a[col * n + col];
            for (int c = col; c < n; ++c) a[r * n + c] -= f * a[col * n + c];
            b[r] -= f * b[col];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int c = r + 1; c < n; ++c) s -= a[r * n + c] * b[c];
        b[r] = s / a[r * n + r];
    }
    return b;
}

// Random symmetric positive definite element systems: elements of 2 to 6 equations with
// matrices B^T B (semi-definite), some restrained entries, some equations named twice,
// and a small grounding stiffness on every equation so that the whole is definite.
inline std::vector<TElement> RandomElements(int n, int elementCount, int componentCount, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<TElement> elements;
    const int perComponent = n / componentCount;
    for (int k = 0; k < elementCount; ++k) {
        const int component = k % componentCount;
        const int low = component * perComponent + 1;
        const int high = component == componentCount - 1 ? n : low + perComponent - 1;
        std::uniform_int_distribution<int> pick(low, high);
        const int size = 2 + static_cast<int>(random() % 5);
        TElement e;
        for (int i = 0; i < size; ++i) e.equations.push_back(pick(random));
        if (k % 7 == 3) e.equations[0] = -1;                     // restrained
        if (k % 5 == 1) e.equations[size - 1] = e.equations[1];  // linked twice
        std::vector<double> b(static_cast<std::size_t>(size) * size);
        for (double& v : b) v = value(random);
        e.matrix.assign(static_cast<std::size_t>(size) * size, 0.0);
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                for (int t = 0; t < size; ++t) e.matrix[r * size + c] += b[t * size + r] * b[t * size + c];
            }
        }
        elements.push_back(std::move(e));
    }
    for (int e = 1; e <= n; ++e) elements.push_back(Ground(e, 0.05));
    return elements;
}

}  // namespace bw::test
