// The eigensolution itself: closed-form spectra, orthogonality, the Sturm sequence check,
// and the answers when the solution cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ModalFixture.h"
#include "analysis/modal/DenseEigen.h"
#include "analysis/modal/ModalSystem.h"
#include "analysis/modal/ShiftInvertLanczos.h"

namespace bw {
namespace {

using test::kXDir;
using test::Near;

constexpr double kTwoPi = 2 * std::numbers::pi;

class ModalSolver : public test::ModalTest {
protected:
    // n equal springs k in series along X from a fixed joint, a mass m at every other
    // joint, each joint free only along X. Eigenvalues 4 k / m sin^2((2r - 1) pi / (4n + 2)).
    void SpringChain(int n, double k, double m) {
        for (int i = 0; i <= n; ++i) Joint(1.0 * i, 0, 0);
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(model.AddSpringMember(i, i + 1));
            model.SpringMembers.At(i).Stiffnesses = {k, k, k, k, k, k};
            Restrain(i + 1, {0, 1, 1, 1, 1, 1});
            ASSERT_TRUE(model.SetJointMasses(i + 1, {m, 0, 0, 0, 0, 0}));
        }
        Fix(1);
    }
    static double ChainEigenvalue(int n, double k, double m, int r) {
        const double s = std::sin((2 * r - 1) * std::numbers::pi / (4 * n + 2));
        return 4 * k / m * s * s;
    }

    // The assembled matrices of the model and their lowest eigenpairs.
    int Eigen(int modes, int massType) {
        ComputeMemberLengths(model);
        model.RebuildJointLinks();
        EXPECT_EQ(SetUpActiveDOF(model, dof), 0);
        EXPECT_EQ(AssembleModalSystem(model, sections, dof, massType, {}, system), AnalysisCode::Ok);
        TSubspaceRequest request;
        request.modes = modes;
        request.iterationLimit = 60;
        return SolveSubspace(system.K, system.M, system.kDiagonal, system.mDiagonal, request, eigen);
    }
    std::vector<double> Times(const TLinearSolver& a, int mode) const {
        const int n = dof.equationCount;
        std::vector<double> x(eigen.vectors.begin() + static_cast<std::ptrdiff_t>(mode) * n,
                              eigen.vectors.begin() + static_cast<std::ptrdiff_t>(mode + 1) * n);
        std::vector<double> y(n);
        EXPECT_EQ(a.Multiply(x, y), kSolverOk);
        return y;
    }
    double Dot(const std::vector<double>& y, int mode) const {
        const int n = dof.equationCount;
        double s = 0.0;
        for (int i = 0; i < n; ++i) s += eigen.vectors[static_cast<std::size_t>(mode) * n + i] * y[i];
        return s;
    }

    TModalSystem system;
    TEigenSolution eigen;
};

TEST_F(ModalSolver, SpringChainGivesItsWholeClosedFormSpectrum) {
    const int n = 30;
    const double k = 4e6, m = 500.0;
    SpringChain(n, k, m);
    ASSERT_EQ(Eigen(6, 1), AnalysisCode::Ok);
    EXPECT_EQ(eigen.vectorCount, SubspaceVectorCount(6));
    ASSERT_EQ(eigen.modesFound, 6);
    for (int r = 1; r <= 6; ++r) EXPECT_TRUE(Near(eigen.eigenvalues[r - 1], ChainEigenvalue(n, k, m, r), 1e-10));
    // The pivots of K - sigma M count the eigenvalues below sigma, wherever it lies.
    TSystemSolver work;
    for (int r : {0, 1, 5, 17, 29}) {
        const double sigma = r == 0 ? 0.5 * ChainEigenvalue(n, k, m, 1)
                                    : 0.5 * (ChainEigenvalue(n, k, m, r) + ChainEigenvalue(n, k, m, r + 1));
        int count = -1;
        ASSERT_EQ(SturmSequenceCount(system.K, system.M, sigma, work, count), kSolverOk);
        EXPECT_EQ(count, r);
    }
}

TEST_F(ModalSolver, SturmCheckFailsATruncatedSearch) {
    // A vertical cantilever of a section bending alike about both axes: torsion first,
    // then bending modes in equal pairs. A search truncated to two vectors, started from
    // the mass diagonal (alike in both planes), finds torsion and one mode of the first
    // pair only; the pivots of K - sigma M count three below the check's shift just
    // above it, so the search is refused.
    TSection& section = sections.GetGroup(1).Section(1);
    section.SetField(kPropIy, Property(kPropIx));
    for (int i = 0; i <= 10; ++i) Joint(0, 0.4 * i, 0);
    Chain(1, 11);
    Fix(1);
    TSubspaceRequest truncated;
    truncated.modes = 2;
    truncated.vectors = 2;
    truncated.iterationLimit = 30;
    ComputeMemberLengths(model);
    ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
    ASSERT_EQ(AssembleModalSystem(model, sections, dof, 0, {}, system), AnalysisCode::Ok);
    EXPECT_EQ(SolveSubspace(system.K, system.M, system.kDiagonal, system.mDiagonal, truncated, eigen),
              AnalysisCode::ModalMissedModes);
    EXPECT_EQ(eigen.sturmExpected, 2);
    EXPECT_EQ(eigen.sturmCount, 3);
    EXPECT_EQ(eigen.modesFound, 2);

    // The ordinary search sees the pair, and the check counts it whole.
    ASSERT_EQ(Eigen(3, 0), AnalysisCode::Ok);
    EXPECT_TRUE(Near(eigen.eigenvalues[2], eigen.eigenvalues[1], 1e-9));
    EXPECT_EQ(eigen.sturmExpected, 3);
    EXPECT_EQ(eigen.sturmCount, 3);
    // Asked for two, it keeps two and still counts the pair whole.
    ASSERT_EQ(Eigen(2, 0), AnalysisCode::Ok);
    EXPECT_EQ(eigen.modesFound, 2);
    EXPECT_EQ(eigen.sturmCount, eigen.sturmExpected);
}

// Lanczos on the shift-inverted problem gives the chain's closed-form spectrum and the
// subspace iteration's shapes (to their sign), mass-normalised alike, and the Sturm check
// agrees with what it found.
TEST_F(ModalSolver, ShiftInvertLanczosGivesTheSubspaceResults) {
    const int n = 40;
    const double k = 4e6, m = 500.0;
    SpringChain(n, k, m);
    ASSERT_EQ(Eigen(6, 1), AnalysisCode::Ok);
    const TEigenSolution subspace = eigen;
    TSubspaceRequest request;
    request.modes = 6;
    ASSERT_EQ(SolveShiftInvert(system.K, system.M, system.kDiagonal, system.mDiagonal, request, eigen),
              AnalysisCode::Ok);
    ASSERT_EQ(eigen.modesFound, 6);
    EXPECT_EQ(eigen.sturmCount, eigen.sturmExpected);
    EXPECT_EQ(eigen.restarts, 0);  // no fall-back to the subspace iteration
    for (int r = 1; r <= 6; ++r) EXPECT_TRUE(Near(eigen.eigenvalues[r - 1], ChainEigenvalue(n, k, m, r), 1e-10));
    const int eqs = dof.equationCount;
    for (int mode = 0; mode < 6; ++mode) {
        EXPECT_NEAR(Dot(Times(system.M, mode), mode), 1.0, 1e-10);
        double same = 0.0, opposite = 0.0;
        for (int e = 0; e < eqs; ++e) {
            const std::size_t at = static_cast<std::size_t>(mode) * eqs + e;
            same = std::max(same, std::fabs(eigen.vectors[at] - subspace.vectors[at]));
            opposite = std::max(opposite, std::fabs(eigen.vectors[at] + subspace.vectors[at]));
        }
        EXPECT_LT(std::min(same, opposite), 1e-7) << "mode " << mode + 1;
    }
}

// The check's shift sits just above the last value found, below the next: a mode left
// out between them is counted, the complete set is not.
TEST_F(ModalSolver, SturmCheckCountsAModeMissedBelowTheLastFound) {
    const int n = 20;
    const double k = 1e6, m = 100.0;
    SpringChain(n, k, m);
    ASSERT_EQ(Eigen(4, 1), AnalysisCode::Ok);
    const auto lambda = [&](int r) { return ChainEigenvalue(n, k, m, r); };
    TSystemSolver work;
    TEigenSolution checked;
    // Modes 1 and 3 found, 2 missed; mode 4 the next value seen.
    EXPECT_EQ(CheckSturmSequence(system.K, system.M, {lambda(1), lambda(3), lambda(4)}, 2, 1e-6, work, checked),
              AnalysisCode::ModalMissedModes);
    EXPECT_EQ(checked.sturmExpected, 2);
    EXPECT_EQ(checked.sturmCount, 3);
    EXPECT_GT(checked.sturmShift, lambda(3));
    EXPECT_LT(checked.sturmShift, lambda(4));
    EXPECT_EQ(CheckSturmSequence(system.K, system.M, {lambda(1), lambda(2), lambda(3), lambda(4)}, 3, 1e-6, work,
                                 checked),
              AnalysisCode::Ok);
    EXPECT_EQ(checked.sturmCount, 3);
}

TEST_F(ModalSolver, ModeShapesAreMassOrthonormalAndSolveTheEigenproblem) {
    // A 3D two-bay frame with a joint mass, consistent member mass, one floor link.
    const double h = 3.2;
    const int a = Joint(0, 0, 0), b = Joint(5, 0, 0), c = Joint(10, 0, 4);
    const int ta = Joint(0, h, 0), tb = Joint(5, h, 0), tc = Joint(10, h, 4);
    Member(a, ta);
    Member(b, tb);
    Member(c, tc);
    Member(ta, tb);
    Member(tb, tc);
    Fix(a);
    Fix(b);
    Fix(c);
    ASSERT_TRUE(model.SetJointMasses(tc, {3e3, 3e3, 3e3, 500, 500, 500}));
    model.SetLinkGroupEntry(ta, {1, 0, 1, 0, 1, 0}, tc);
    ASSERT_EQ(Eigen(6, 0), AnalysisCode::Ok);
    ASSERT_EQ(eigen.modesFound, 6);
    for (int i = 0; i < 6; ++i) {
        const std::vector<double> m = Times(system.M, i);
        const std::vector<double> k = Times(system.K, i);
        for (int j = 0; j < 6; ++j) {
            EXPECT_NEAR(Dot(m, j), i == j ? 1.0 : 0.0, 1e-9) << i << ", " << j;
            EXPECT_NEAR(Dot(k, j), i == j ? eigen.eigenvalues[i] : 0.0, 1e-8 * eigen.eigenvalues[5]) << i << ", " << j;
        }
        double residual = 0.0, scale = 0.0;
        for (std::size_t e = 0; e < k.size(); ++e) {
            residual += std::pow(k[e] - eigen.eigenvalues[i] * m[e], 2);
            scale += std::pow(eigen.eigenvalues[i] * m[e], 2);
        }
        EXPECT_LT(std::sqrt(residual / scale), 1e-5) << "mode " << i;
        if (i > 0) {
            EXPECT_GE(eigen.eigenvalues[i], eigen.eigenvalues[i - 1]);
        }
    }
}

TEST_F(ModalSolver, MassOfALinkedJointActsOnItsMaster) {
    // Two massless cantilever columns whose tops are tied along X; the only mass stands
    // on the slave top, along X: one mode, k = 2 * 3 EI / h^3.
    TSection& section = sections.GetGroup(1).Section(1);
    section.SetField(kPropIy, Property(kPropIx));
    const double h = 4.0, mass = 8e3;
    const int b1 = Joint(0, 0, 0), top1 = Joint(0, h, 0), b2 = Joint(6, 0, 0), top2 = Joint(6, h, 0);
    Member(b1, top1);
    Member(b2, top2);
    for (TMember& r : model.Members) r.MemberFlags |= FlagBit(MemberAttribute::IgnoreMass);
    Fix(b1);
    Fix(b2);
    model.SetLinkGroupEntry(top1, {1, 0, 0, 0, 0, 0}, top2);
    ASSERT_TRUE(model.SetJointMasses(top2, {mass, 0, 0, 0, 0, 0}));
    ASSERT_EQ(SolveModes(2), AnalysisCode::Ok);
    EXPECT_EQ(outcome.modesStored, 1);
    EXPECT_TRUE(Near(Frequency(1), std::sqrt(6 * EI() / (h * h * h) / mass) / kTwoPi, 1e-9));
    EXPECT_FLOAT_EQ(ModeDisplacement(1, top1, kXDir), 1.0f);
    EXPECT_FLOAT_EQ(ModeDisplacement(1, top2, kXDir), 1.0f);
}

TEST_F(ModalSolver, UnconvergedModesAreReportedWithTheCountThatConverged) {
    // No guard vectors and four iterations: the lowest modes of the chain converge, the
    // highest sought ones do not. What is kept is right; the answer is not success.
    const int n = 30;
    const double k = 4e6, m = 500.0;
    SpringChain(n, k, m);
    ComputeMemberLengths(model);
    ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
    ASSERT_EQ(AssembleModalSystem(model, sections, dof, 1, {}, system), AnalysisCode::Ok);
    TSubspaceRequest request;
    request.modes = 8;
    request.vectors = 8;
    request.iterationLimit = 4;
    EXPECT_EQ(SolveSubspace(system.K, system.M, system.kDiagonal, system.mDiagonal, request, eigen),
              AnalysisCode::ModalNotConverged);
    EXPECT_EQ(eigen.iterations, 4);
    ASSERT_GT(eigen.modesFound, 0);
    ASSERT_LT(eigen.modesFound, 8);
    for (int r = 1; r <= eigen.modesFound; ++r) {
        EXPECT_TRUE(Near(eigen.eigenvalues[r - 1], ChainEigenvalue(n, k, m, r), 1e-9)) << "mode " << r;
    }
    EXPECT_EQ(eigen.sturmCount, eigen.sturmExpected);

    // Through the solution: one iteration converges nothing, and nothing is stored.
    settings.eigensolver = TModalEigensolver::Subspace;
    EXPECT_EQ(SolveModes(3, 1, 1), AnalysisCode::ModalNotConverged);
    EXPECT_EQ(outcome.modesStored, 0);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 0);
    // Room to converge finds them all.
    EXPECT_EQ(SolveModes(3, 1, 20), AnalysisCode::Ok);
    EXPECT_EQ(outcome.modesStored, 3);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);
}

TEST_F(ModalSolver, FailuresStoreNothing) {
    struct Case {
        const char* name;
        int expected;
    } cases[] = {{"massless mechanism", AnalysisCode::Mechanism},
                 {"no mass", AnalysisCode::ModalNoMass},
                 {"cancelled", AnalysisCode::Cancelled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.ClearAll();
        store.FreeFamily(ResultFamily::All);
        // A spring member along X from a fixed joint to a joint with mass along X; for the
        // mechanism nothing holds that joint along Y, where it has no mass either.
        const bool mechanism = c.expected == AnalysisCode::Mechanism;
        const int a = Joint(0, 0, 0), b = Joint(2, 0, 0);
        ASSERT_TRUE(model.AddSpringMember(a, b));
        model.SpringMembers.At(1).Stiffnesses = {1e6, mechanism ? 0.0 : 1e6, 1e6, 1e6, 1e6, 1e6};
        Fix(a);
        Restrain(b, {0, mechanism ? uint8_t(0) : uint8_t(1), 1, 1, 1, 1});
        if (c.expected != AnalysisCode::ModalNoMass) {
            ASSERT_TRUE(model.SetJointMasses(b, {100, 0, 0, 0, 0, 0}));
        }
        TAbortPoll abort;
        if (c.expected == AnalysisCode::Cancelled) abort = [] { return true; };
        ComputeMemberLengths(model);
        model.RebuildJointLinks();
        ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
        EXPECT_EQ(SolveModal(model, sections, store, dof, settings, abort, failure, outcome), c.expected);
        EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 0);
        EXPECT_TRUE(store.modeFrequencies.empty());
        if (c.expected == AnalysisCode::Mechanism) {
            EXPECT_EQ(failure.joint, b);
            EXPECT_EQ(failure.direction, 2);
        }
    }
}

TEST(ModalDenseEigen, JacobiFindsTheEigenpairsOfASymmetricMatrix) {
    // Q diag Q' with eigenvalues from 1e-3 to 1e4 and an orthonormal Q.
    const int n = 5;
    const double values[n] = {1e-3, 0.25, 1.0, 50.0, 1e4};
    std::vector<double> q(n * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) q[i * n + j] = std::sqrt(2.0 / n) * std::cos((i + 0.5) * (j + 0.5) * std::numbers::pi / n);
    }
    std::vector<double> a(n * n, 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) a[i * n + j] += q[i * n + k] * values[k] * q[j * n + k];
        }
    }
    const std::vector<double> original = a;
    std::vector<double> found, vectors;
    ASSERT_TRUE(SymmetricEigen(n, a, found, vectors));
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(found[k], values[k], 1e-11 * values[n - 1]);
        for (int i = 0; i < n; ++i) {
            double av = 0.0;
            for (int j = 0; j < n; ++j) av += original[i * n + j] * vectors[j * n + k];
            EXPECT_NEAR(av, found[k] * vectors[i * n + k], 1e-10 * values[n - 1]);
        }
    }
    std::vector<double> bad = {1.0, NAN, NAN, 1.0};
    EXPECT_FALSE(SymmetricEigen(2, bad, found, vectors));
}

}  // namespace
}  // namespace bw
