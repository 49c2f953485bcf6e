// The sparse factorisation on several threads: the subtrees of its tree side by side, the
// supernodes near the root shared. The same matrix gives the same solutions (to rounding)
// and the same counts on every number of threads, the same bits on every run with one
// number, and names the same equation of a mechanism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/solver/SolverThreads.h"
#include "analysis/solver/SparseCholesky.h"
#include "tests/analysis/SolverFixtures.h"

namespace bw {
namespace {

using test::Ground;
using test::Spring;
using test::TElement;

class TScopedThreads {
public:
    explicit TScopedThreads(int threads) : before_(FactorisationThreads()) { SetFactorisationThreads(threads); }
    ~TScopedThreads() { SetFactorisationThreads(before_); }

private:
    int before_;
};

constexpr int kThreadCounts[] = {1, 2, 8};

// The lattice with unit masses: K, and K - shift M for a shift.
struct TLattice {
    int m, n;
    std::vector<TElement> stiffness;
    std::vector<double> eigen;

    explicit TLattice(int size)
        : m(size), n(size * size * size), stiffness(test::CubeLattice(size)), eigen(test::CubeLatticeEigenvalues(size)) {}

    std::vector<TElement> Shifted(double shift) const {
        std::vector<TElement> elements = stiffness;
        for (int e = 1; e <= n; ++e) elements.push_back(Ground(e, -shift));
        return elements;
    }
    std::vector<double> Load() const {
        std::vector<double> rhs(n);
        for (int i = 0; i < n; ++i) rhs[i] = std::cos(0.37 * i) + 1.0;
        return rhs;
    }
    // Midway between the r-th eigenvalue and the next larger distinct one: (shift, count below).
    std::pair<double, int> Between(int r) const {
        while (eigen[r] - eigen[r - 1] < 1e-6) ++r;
        return {0.5 * (eigen[r - 1] + eigen[r]), r};
    }
};

struct TFactorised {
    int code = -1, negatives = -1, failed = 0;
    std::vector<double> solution;
};

TFactorised FactoriseAndSolve(int threads, int n, const std::vector<TElement>& elements, TPivotCheck check,
                              const std::vector<double>& rhs) {
    const TScopedThreads scoped(threads);
    TSparseCholesky solver;
    TFactorised out;
    out.code = test::AssembleAndFactorise(solver, n, elements, check);
    out.negatives = solver.NegativePivotCount();
    out.failed = solver.PivotFailure().equation;
    if (out.code != kSolverOk) return out;
    // Two right-hand sides at once, the second twice the first, reversed in sign.
    const std::size_t size = rhs.size();
    std::vector<double> both(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        both[i] = rhs[i];
        both[size + i] = -2.0 * rhs[i];
    }
    EXPECT_EQ(solver.Solve(both, 2), kSolverOk);
    out.solution.assign(both.begin(), both.begin() + static_cast<std::ptrdiff_t>(size));
    for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(both[size + i], -2.0 * both[i]) << i;
    return out;
}

double Largest(const std::vector<double>& v) {
    double m = 0.0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// |K x - b| over |K| |x|, K from the elements (|K| at most 12 here, a lattice node's row).
double Residual(int n, const std::vector<TElement>& elements, const std::vector<double>& x,
                const std::vector<double>& b) {
    std::vector<double> kx(n, 0.0);
    for (const TElement& e : elements) {
        const std::size_t size = e.equations.size();
        for (std::size_t r = 0; r < size; ++r) {
            for (std::size_t c = 0; c < size; ++c) kx[e.equations[r] - 1] += e.matrix[r * size + c] * x[e.equations[c] - 1];
        }
    }
    double worst = 0.0;
    for (int i = 0; i < n; ++i) worst = std::max(worst, std::fabs(kx[i] - b[i]));
    return worst / (12.0 * Largest(x));
}

// The lattice K (definite) and K - s M at shifts between its eigenvalues (signed): each
// count is the closed form's, each solution solves its system, and every thread count
// gives the one-thread solution to rounding.
TEST(SupernodalThreads, EveryThreadCountSolvesAndCountsAlike) {
    const TLattice lattice(13);
    const std::vector<double> rhs = lattice.Load();
    struct Case {
        double shift;
        int below;
    };
    std::vector<Case> cases = {{0.0, 0}};
    for (int r : {1, 40, 600, 1500}) cases.push_back({lattice.Between(r).first, lattice.Between(r).second});
    for (const Case& c : cases) {
        const TPivotCheck check = c.shift == 0.0 ? TPivotCheck::PositiveDefinite : TPivotCheck::Indefinite;
        const std::vector<TElement> elements = lattice.Shifted(c.shift);
        std::vector<double> reference;
        for (int threads : kThreadCounts) {
            SCOPED_TRACE(testing::Message() << "shift " << c.shift << ", " << threads << " threads");
            const TFactorised f = FactoriseAndSolve(threads, lattice.n, elements, check, rhs);
            ASSERT_EQ(f.code, kSolverOk);
            EXPECT_EQ(f.negatives, c.below);
            EXPECT_LT(Residual(lattice.n, elements, f.solution, rhs), 1e-10);
            if (reference.empty()) reference = f.solution;
            const double scale = Largest(reference);
            for (int i = 0; i < lattice.n; ++i) ASSERT_NEAR(f.solution[i], reference[i], 1e-10 * scale) << i;
        }
    }
}

// Twice on eight threads: the same bits, definite and signed.
TEST(SupernodalThreads, SameBitsOnEveryRun) {
    const TLattice lattice(13);
    const std::vector<double> rhs = lattice.Load();
    for (const auto& [shift, check] : {std::pair{0.0, TPivotCheck::PositiveDefinite},
                                       std::pair{lattice.Between(900).first, TPivotCheck::Indefinite}}) {
        SCOPED_TRACE(shift);
        const std::vector<TElement> elements = lattice.Shifted(shift);
        const TFactorised first = FactoriseAndSolve(8, lattice.n, elements, check, rhs);
        const TFactorised second = FactoriseAndSolve(8, lattice.n, elements, check, rhs);
        ASSERT_EQ(first.code, kSolverOk);
        EXPECT_EQ(first.solution, second.solution);
        EXPECT_EQ(first.negatives, second.negatives);
    }
}

// The lattice with three free motions in separate parts of the tree: a node inside whose
// springs have no stiffness, and two floating pairs beside it. Every thread count names
// the same equation, one of those free to move; a shift just above the lowest eigenvalue
// makes the definite check stop at a negative pivot, also at the same equation.
TEST(SupernodalThreads, MechanismNamesTheSameEquationOnEveryThreadCount) {
    const TLattice lattice(12);
    const int n = lattice.n + 4;
    const int inner = 1 + 5 + lattice.m * (6 + lattice.m * 4);
    std::vector<TElement> elements;
    for (const TElement& e : lattice.stiffness) {
        const bool touches = std::find(e.equations.begin(), e.equations.end(), inner) != e.equations.end();
        elements.push_back(touches ? TElement{e.equations, std::vector<double>(e.matrix.size(), 0.0)} : e);
    }
    elements.push_back(Spring(n - 3, n - 2, 5.0));
    elements.push_back(Spring(n - 1, n, 5.0));
    const std::vector<int> free = {inner, n - 3, n - 2, n - 1, n};
    std::vector<TElement> shifted = lattice.Shifted(lattice.Between(1).first);
    const std::vector<double> rhs(n, 1.0), latticeRhs(lattice.n, 1.0);
    for (TPivotCheck check : {TPivotCheck::PositiveDefinite, TPivotCheck::Indefinite}) {
        int named = 0, namedShifted = 0;
        for (int threads : kThreadCounts) {
            SCOPED_TRACE(testing::Message() << threads << " threads, check " << static_cast<int>(check));
            const TFactorised f = FactoriseAndSolve(threads, n, elements, check, rhs);
            ASSERT_EQ(f.code, kSolverMechanism);
            EXPECT_NE(std::find(free.begin(), free.end(), f.failed), free.end()) << f.failed;
            if (named == 0) named = f.failed;
            EXPECT_EQ(f.failed, named);
            if (check != TPivotCheck::PositiveDefinite) continue;
            const TFactorised g = FactoriseAndSolve(threads, lattice.n, shifted, check, latticeRhs);
            ASSERT_EQ(g.code, kSolverMechanism);
            if (namedShifted == 0) namedShifted = g.failed;
            EXPECT_EQ(g.failed, namedShifted);
        }
    }
}

}  // namespace
}  // namespace bw
