#include "analysis/modal/SubspaceIteration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

#include "analysis/modal/DenseEigen.h"
#include "core/containers/GatedStorage.h"

namespace bw {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The shift against the smallest k_ii / m_ii: far below any eigenvalue that matters,
// yet it lifts the pivot of a rigid-body motion clear of the factorisation's tolerance.
// Each retry raises it by kShiftStep.
constexpr double kShiftFactor = 1e-9;
constexpr double kShiftStep = 1e3;
constexpr int kShiftTries = 3;
// An eigenvalue within this part of the shift of zero, or within this part of the
// largest k_ii / m_ii (the rounding of a zero against the largest eigenvalues), is a
// rigid-body mode.
constexpr double kRigidBodyPart = 1e-4;
constexpr double kRigidBodyNoise = 1e-14;
// A column keeping less than this part of its squared mass norm after the
// orthogonalisation is dependent on the ones before it.
constexpr double kDependentColumn = 1e-20;
// Below this part kept, the mass products carried through the orthogonalisation have
// lost too many digits and are formed again.
constexpr double kCarriedMassNorm = 1e-4;
// Directions of the (nearly orthonormal) projected mass below this are dropped.
constexpr double kDependentDirection = 1e-8;
// The Sturm check's shift sits this part above the highest eigenvalue found; Ritz values
// closer than that are one cluster with it.
constexpr double kClusterGap = 1e-5;
constexpr int kSturmTries = 4;
// Between iterations an eigenvalue of a converged subspace still wanders by rounding,
// about 1e-11 of itself on a fine cantilever: a tolerance below this is taken as this.
// A change that has stopped shrinking below kStalledChange is that rounding too.
constexpr double kRoundingChange = 1e-10;
constexpr double kStalledChange = 1e-8;
// Fresh starts of the vectors past the modes found after the check counted more.
constexpr int kRestarts = 3;

using TColumns = std::vector<double>;  // q vectors of n values, one after the other

double Dot(const double* a, const double* b, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

class TSubspace {
public:
    TSubspace(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kd,
              const std::vector<double>& md, const TSubspaceRequest& request, TEigenSolution& out)
        : K_(K), M_(M), kd_(kd), md_(md), request_(request), out_(out), n_(K.EquationCount()) {}

    int Run() {
        out_ = TEigenSolution{};
        if (int code = CountMassedEquations(K_, M_, kd_, md_, request_, massed_); code != AnalysisCode::Ok) {
            return Fail(code);
        }
        p_ = std::min(request_.modes, massed_);
        q_ = request_.vectors > 0 ? request_.vectors : SubspaceVectorCount(p_);
        q_ = std::clamp(q_, p_, massed_);
        out_.vectorCount = q_;
        tolerance_ = std::isfinite(request_.tolerance) && request_.tolerance > 0.0 ? request_.tolerance : 1e-12;
        tolerance_ = std::max(tolerance_, kRoundingChange);

        if (int code = Allocate(); code != AnalysisCode::Ok) return code;
        if (int code = FactoriseShifted(); code != AnalysisCode::Ok) return code;
        if (int code = StartingVectors(); code != AnalysisCode::Ok) return code;
        lambda_.assign(q_, kInfinity);
        for (int attempt = 0;; ++attempt) {
            const int iterated = Iterate();
            if (iterated != AnalysisCode::Ok && iterated != AnalysisCode::ModalNotConverged) return iterated;
            const int kept = Keep();
            if (out_.modesFound == 0) return Fail(kept);
            const int checked = SturmCheck();
            if (checked != AnalysisCode::ModalMissedModes) return Fail(checked != AnalysisCode::Ok ? checked : kept);
            // A mode the starting vectors hardly held converges late: the vectors past
            // the ones found start again from random ones, within the iteration limit.
            if (attempt == kRestarts || out_.iterations >= request_.iterationLimit) return checked;
            if (int code = FactoriseShifted(); code != AnalysisCode::Ok) return code;  // the check took it
            ++out_.restarts;
            for (int c = out_.modesFound; c < q_; ++c) RandomColumn(c);
            std::fill(lambda_.begin() + out_.modesFound, lambda_.end(), kInfinity);
        }
    }

private:
    int Fail(int code) {
        out_.code = code;
        return code;
    }
    bool Cancelled() const { return request_.abort && request_.abort(); }

    int Allocate() {
        const std::size_t size = static_cast<std::size_t>(n_) * q_;
        if (!GatedAssign(x_, size, 0.0) || !GatedAssign(y_, size, 0.0) || !GatedAssign(xbar_, size, 0.0) ||
            !GatedAssign(ybar_, size, 0.0)) {
            return Fail(AnalysisCode::OutOfMemory);
        }
        return AnalysisCode::Ok;
    }

    int FactoriseShifted() {
        const int code = FactoriseWithSmallShift(K_, M_, kd_, md_, work_, out_, zero_);
        if (code != AnalysisCode::Ok) return Fail(code);
        shift_ = out_.shift;
        return AnalysisCode::Ok;
    }

    // M times the starting vectors: a Krylov sequence x_c = (K + sM)^-1 M x_(c-1) from the
    // mass diagonal, each M-orthonormalised against the ones before (a Lanczos start
    // with full reorthogonalisation). Its Ritz values lie far closer to the lowest
    // eigenvalues than those of unit vectors, which saves most of the iterations a
    // building's clustered modes would otherwise take. A sequence that runs out of new
    // directions goes on from random vectors.
    int StartingVectors() {
        std::vector<double> load(md_), x(n_), mx(n_);
        for (int c = 0; c < q_; ++c) {
            std::copy(load.begin(), load.end(), x.begin());
            if (const int code = work_.Solve(x, 1); code != kSolverOk) {
                return Fail(code == kErrorOutOfMemory ? AnalysisCode::OutOfMemory : AnalysisCode::NonFinite);
            }
            if (MassProduct(x.data(), mx.data(), 1) != kSolverOk) return Fail(AnalysisCode::OutOfMemory);
            const double before = Dot(x.data(), mx.data(), n_);
            for (int pass = 0; pass < 2; ++pass) {
                for (int j = 0; j < c; ++j) {
                    const double d = Dot(Column(xbar_, j), mx.data(), n_);
                    const double* xj = Column(xbar_, j);
                    const double* yj = Column(y_, j);
                    for (int k = 0; k < n_; ++k) {
                        x[k] -= d * xj[k];
                        mx[k] -= d * yj[k];
                    }
                }
            }
            const double after = Dot(x.data(), mx.data(), n_);
            if (!std::isfinite(after)) return Fail(AnalysisCode::NonFinite);
            if (!(before > 0.0) || !(after > kDependentColumn * before)) {
                RandomColumn(c);
                std::fill(Column(xbar_, c), Column(xbar_, c) + n_, 0.0);
                load.assign(Column(y_, c), Column(y_, c) + n_);
                continue;
            }
            const double scale = 1.0 / std::sqrt(after);
            for (int k = 0; k < n_; ++k) {
                Column(xbar_, c)[k] = x[k] * scale;
                Column(y_, c)[k] = mx[k] * scale;
            }
            load.assign(Column(y_, c), Column(y_, c) + n_);
        }
        return AnalysisCode::Ok;
    }

    void RandomColumn(int c) {
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        double* y = y_.data() + static_cast<std::size_t>(c) * n_;
        for (int i = 0; i < n_; ++i) y[i] = md_[i] * uniform(random_);
    }

    double* Column(TColumns& v, int c) { return v.data() + static_cast<std::size_t>(c) * n_; }

    // Iterates on from the present vectors until the sought values converge or the
    // iteration limit is reached.
    int Iterate() {
        std::vector<double> previous = lambda_;
        change_.assign(q_, kInfinity);
        while (out_.iterations < request_.iterationLimit) {
            ++out_.iterations;
            if (Cancelled()) return Fail(AnalysisCode::Cancelled);
            if (int code = Step(); code != AnalysisCode::Ok) return code;
            converged_ = 0;
            while (converged_ < q_ && Converged(converged_, previous[converged_], lambda_[converged_])) ++converged_;
            for (int i = 0; i < q_; ++i) {
                change_[i] = std::isfinite(previous[i]) && std::isfinite(lambda_[i])
                                 ? std::fabs(lambda_[i] - previous[i]) / std::max(std::fabs(lambda_[i]), zero_)
                                 : kInfinity;
            }
            if (converged_ >= p_) return AnalysisCode::Ok;
            previous = lambda_;
        }
        return AnalysisCode::ModalNotConverged;
    }

    bool IsRigidBody(double lambda) const { return std::fabs(lambda) <= zero_; }

    // A rigid-body value is known only to the rounding of the largest eigenvalues: it has
    // converged once it stays within that of zero.
    bool Converged(int i, double before, double now) const {
        if (!std::isfinite(before) || !std::isfinite(now)) return false;
        if (IsRigidBody(before) && IsRigidBody(now)) return true;
        const double change = std::fabs(now - before) / std::fabs(now);
        return change <= tolerance_ || (change <= kStalledChange && change >= 0.5 * change_[i]);
    }

    // y = M x for `count` vectors one after the other.
    int MassProduct(const double* x, double* y, int count) {
        if (request_.massProduct) return request_.massProduct(x, y, count);
        for (int c = 0; c < count; ++c) {
            const std::size_t at = static_cast<std::size_t>(c) * n_;
            if (const int code = M_.Multiply(std::span<const double>(x + at, n_), std::span<double>(y + at, n_));
                code != kSolverOk) {
                return code;
            }
        }
        return kSolverOk;
    }

    int MassColumns() {
        return MassProduct(xbar_.data(), ybar_.data(), q_) == kSolverOk ? AnalysisCode::Ok
                                                                       : Fail(AnalysisCode::OutOfMemory);
    }

    // Makes the columns of xbar M-orthonormal (modified Gram-Schmidt, twice), ybar = M xbar
    // and Y = (K + sM) xbar following by linearity; a column that nothing independent is
    // left of is zeroed. Rigid-body parts, amplified by 1 / s in the solve, would
    // otherwise swamp the elastic parts of every column. In Y the parts have their
    // natural sizes, so what it keeps loses no digits to the cancellations.
    // Answers the smallest part of a column's squared mass norm that survived.
    double Orthonormalise(std::vector<char>& dependent) {
        dependent.assign(q_, 0);
        double kept = 1.0;
        for (int i = 0; i < q_; ++i) {
            double* x = Column(xbar_, i);
            double* y = Column(ybar_, i);
            double* f = Column(y_, i);
            const double before = Dot(x, y, n_);
            double after = before;
            // A second pass only when the first cancelled much ("twice is enough").
            for (int pass = 0; pass < 2 && (pass == 0 || after < 0.5 * before); ++pass) {
                for (int j = 0; j < i; ++j) {
                    if (dependent[j]) continue;
                    const double c = Dot(Column(xbar_, j), y, n_);
                    const double* xj = Column(xbar_, j);
                    const double* yj = Column(ybar_, j);
                    const double* fj = Column(y_, j);
                    for (int k = 0; k < n_; ++k) {
                        x[k] -= c * xj[k];
                        y[k] -= c * yj[k];
                        f[k] -= c * fj[k];
                    }
                }
                after = Dot(x, y, n_);
            }
            if (!(before > 0.0) || !(after > kDependentColumn * before) || !std::isfinite(after)) {
                dependent[i] = 1;
                std::fill(x, x + n_, 0.0);
                std::fill(y, y + n_, 0.0);
                std::fill(f, f + n_, 0.0);
                continue;
            }
            kept = std::min(kept, after / before);
            const double scale = 1.0 / std::sqrt(after);
            for (int k = 0; k < n_; ++k) {
                x[k] *= scale;
                y[k] *= scale;
                f[k] *= scale;
            }
        }
        return kept;
    }

    // One iteration: xbar = (K + sM)^-1 Y, M-orthonormalised; the projected problem of
    // K + sM and M on it; X = xbar Q, Y = M X.
    int Step() {
        std::copy(y_.begin(), y_.end(), xbar_.begin());
        if (const int code = work_.Solve(xbar_, q_); code != kSolverOk) {
            return Fail(code == kErrorOutOfMemory ? AnalysisCode::OutOfMemory : AnalysisCode::NonFinite);
        }
        if (int code = MassColumns(); code != AnalysisCode::Ok) return code;
        std::vector<char> dependent;
        // The mass projection from fresh products when M xbar carried through the
        // orthogonalisation has lost digits to its cancellations.
        if (Orthonormalise(dependent) < kCarriedMassNorm) {
            if (int code = MassColumns(); code != AnalysisCode::Ok) return code;
        }
        std::vector<double> kr(static_cast<std::size_t>(q_) * q_), mr(static_cast<std::size_t>(q_) * q_);
        for (int i = 0; i < q_; ++i) {
            for (int j = i; j < q_; ++j) {
                // xbar' (K + sM) xbar = xbar' Y.
                const double k = Dot(Column(xbar_, i), Column(y_, j), n_);
                const double m = Dot(Column(xbar_, i), Column(ybar_, j), n_);
                if (!std::isfinite(k) || !std::isfinite(m)) return Fail(AnalysisCode::NonFinite);
                kr[i * q_ + j] = kr[j * q_ + i] = k;
                mr[i * q_ + j] = mr[j * q_ + i] = m;
            }
        }
        for (int c = 0; c < q_; ++c) {
            if (dependent[c]) mr[c * q_ + c] = 0.0;
        }
        std::vector<double> q;
        int rank = 0;
        if (!ProjectedProblem(kr, mr, q, rank)) return Fail(AnalysisCode::NonFinite);
        Combine(xbar_, q, rank, x_);
        Combine(ybar_, q, rank, y_);
        // Directions lost to dependence start again from random vectors.
        for (int c = rank; c < q_; ++c) RandomColumn(c);
        return AnalysisCode::Ok;
    }

    // kr u = lambda mr u in the q-space: lambda_ ascending (infinite beyond the rank),
    // q (q x q, row-major) the mr-orthonormal vectors in its first `rank` columns.
    bool ProjectedProblem(const std::vector<double>& kr, std::vector<double> mr, std::vector<double>& q,
                          int& rank) {
        std::vector<double> d, v;
        if (!SymmetricEigen(q_, mr, d, v)) return false;
        const double largest = d.empty() ? 0.0 : d.back();
        std::vector<int> kept;
        for (int k = q_ - 1; k >= 0; --k) {
            if (d[k] > kDependentDirection * largest && d[k] > 0.0) kept.push_back(k);
        }
        rank = static_cast<int>(kept.size());
        // z = v d^-1/2 on the kept directions: z' mr z = I.
        std::vector<double> z(static_cast<std::size_t>(q_) * rank);
        for (int c = 0; c < q_; ++c) {
            for (int r = 0; r < rank; ++r) z[c * rank + r] = v[c * q_ + kept[r]] / std::sqrt(d[kept[r]]);
        }
        std::vector<double> a(static_cast<std::size_t>(rank) * rank, 0.0);
        for (int i = 0; i < rank; ++i) {
            for (int j = i; j < rank; ++j) {
                double s = 0.0;
                for (int r = 0; r < q_; ++r) {
                    double t = 0.0;
                    for (int c = 0; c < q_; ++c) t += kr[r * q_ + c] * z[c * rank + j];
                    s += z[r * rank + i] * t;
                }
                a[i * rank + j] = a[j * rank + i] = s;
            }
        }
        std::vector<double> values, w;
        if (!SymmetricEigen(rank, a, values, w)) return false;
        q.assign(static_cast<std::size_t>(q_) * q_, 0.0);
        for (int c = 0; c < q_; ++c) {
            for (int k = 0; k < rank; ++k) {
                double s = 0.0;
                for (int r = 0; r < rank; ++r) s += z[c * rank + r] * w[r * rank + k];
                q[c * q_ + k] = s;
            }
        }
        for (int k = 0; k < q_; ++k) lambda_[k] = k < rank ? values[k] - shift_ : kInfinity;
        return true;
    }

    // out column k := sum over c of in column c times q(c, k), for the first `rank` columns.
    void Combine(const TColumns& in, const std::vector<double>& q, int rank, TColumns& out) {
        std::vector<double> row(q_);
        for (int i = 0; i < n_; ++i) {
            for (int c = 0; c < q_; ++c) row[c] = in[static_cast<std::size_t>(c) * n_ + i];
            for (int k = 0; k < rank; ++k) {
                double s = 0.0;
                for (int c = 0; c < q_; ++c) s += row[c] * q[c * q_ + k];
                out[static_cast<std::size_t>(k) * n_ + i] = s;
            }
        }
    }

    // Keeps the leading converged pairs, at most p; rigid-body values become exactly 0.
    int Keep() {
        const int found = std::min(p_, converged_);
        out_.modesFound = found;
        out_.eigenvalues.assign(lambda_.begin(), lambda_.begin() + found);
        out_.rigidBodyModes = 0;
        for (double& l : out_.eigenvalues) {
            if (IsRigidBody(l) || l < 0.0) {
                l = 0.0;
                ++out_.rigidBodyModes;
            }
        }
        out_.vectors.assign(x_.begin(), x_.begin() + static_cast<std::size_t>(found) * n_);
        return found < p_ ? AnalysisCode::ModalNotConverged : AnalysisCode::Ok;
    }

    int SturmCheck() {
        const int code = CheckSturmSequence(K_, M_, lambda_, out_.modesFound, zero_, work_, out_);
        return code == AnalysisCode::Ok ? code : Fail(code);
    }

    const TLinearSolver& K_;
    const TLinearSolver& M_;
    const std::vector<double>& kd_;
    const std::vector<double>& md_;
    const TSubspaceRequest& request_;
    TEigenSolution& out_;
    const int n_;
    int massed_ = 0, p_ = 0, q_ = 0, converged_ = 0;
    double tolerance_ = 1e-12, shift_ = 0.0, zero_ = 0.0;
    TSystemSolver work_;  // K + sM factorised, later K - sigma M
    TColumns x_, y_, xbar_, ybar_;
    std::vector<double> lambda_;
    std::vector<double> change_;  // each value's relative change in the last iteration
    std::mt19937_64 random_{20260101u};
};

}  // namespace

int SubspaceVectorCount(int modes) { return 2 * modes + 10; }

int CountMassedEquations(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kd,
                         const std::vector<double>& md, const TSubspaceRequest& request, int& massed) {
    const int n = K.EquationCount();
    massed = 0;
    if (M.EquationCount() != n || static_cast<int>(kd.size()) != n || static_cast<int>(md.size()) != n) {
        return AnalysisCode::NonFinite;
    }
    for (double m : md) {
        if (!std::isfinite(m)) return AnalysisCode::NonFinite;
        if (m > 0.0) ++massed;
    }
    return massed == 0 || request.modes < 1 ? AnalysisCode::ModalNoMass : AnalysisCode::Ok;
}

int FactoriseWithSmallShift(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kd,
                            const std::vector<double>& md, TLinearSolver& work, TEigenSolution& out, double& zero) {
    const int n = K.EquationCount();
    double smallest = kInfinity, largest = 0.0;
    for (int i = 0; i < n; ++i) {
        if (md[i] > 0.0 && kd[i] > 0.0) {
            smallest = std::min(smallest, kd[i] / md[i]);
            largest = std::max(largest, kd[i] / md[i]);
        }
    }
    double shift = kShiftFactor * (std::isfinite(smallest) ? smallest : 1.0);
    int code = kSolverOk;
    for (int attempt = 0; attempt < kShiftTries; ++attempt, shift *= kShiftStep) {
        if (work.CopyFrom(K) != kSolverOk) return AnalysisCode::OutOfMemory;
        if ((code = work.AddScaled(M, shift)) != kSolverOk) break;
        code = work.Factorise(TPivotCheck::PositiveDefinite);
        if (code != kSolverMechanism) break;
    }
    if (code == kErrorOutOfMemory) return AnalysisCode::OutOfMemory;
    if (code == kSolverMechanism) {
        out.pivot = work.PivotFailure();
        return AnalysisCode::Mechanism;
    }
    if (code != kSolverOk) return AnalysisCode::NonFinite;
    out.shift = shift;
    zero = std::max(kRigidBodyPart * shift, kRigidBodyNoise * largest);
    return AnalysisCode::Ok;
}

// Counts the eigenvalues below a shift just above the last kept one (above the cluster
// of converged values it belongs to) and compares with the solution's. A Ritz value is
// never below its eigenvalue, so every eigenvalue found lies below the shift; one more
// counted is one the solution missed.
int CheckSturmSequence(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& values, int found,
                       double zero, TLinearSolver& work, TEigenSolution& out) {
    const int q = static_cast<int>(values.size());
    const auto isRigidBody = [zero](double lambda) { return std::fabs(lambda) <= zero; };
    int j = found;
    const auto above = [&](double lambda) {
        return isRigidBody(lambda) ? 10.0 * zero : lambda + kClusterGap * std::fabs(lambda);
    };
    // A Ritz value is never below its eigenvalue: one within the cluster, converged
    // or not, stands for an eigenvalue there, so it counts as found too.
    while (j < q && std::isfinite(values[j]) && values[j] <= above(values[j - 1])) ++j;
    double sigma = above(values[j - 1]);
    if (j < q && std::isfinite(values[j])) sigma = std::min(sigma, 0.5 * (values[j - 1] + values[j]));
    int count = 0;
    int code = kSolverMechanism;
    for (int attempt = 0; attempt < kSturmTries && code == kSolverMechanism; ++attempt) {
        code = SturmSequenceCount(K, M, sigma, work, count);
        if (code == kSolverMechanism) sigma += kClusterGap * std::max(std::fabs(sigma), zero);
    }
    if (code == kErrorOutOfMemory) return AnalysisCode::OutOfMemory;
    if (code != kSolverOk) return AnalysisCode::NonFinite;
    out.sturmShift = sigma;
    out.sturmCount = count;
    out.sturmExpected = j;
    return count == j ? AnalysisCode::Ok : AnalysisCode::ModalMissedModes;
}

int SolveSubspace(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kDiagonal,
                  const std::vector<double>& mDiagonal, const TSubspaceRequest& request, TEigenSolution& solution) {
    try {
        return TSubspace(K, M, kDiagonal, mDiagonal, request, solution).Run();
    } catch (const std::bad_alloc&) {
        solution.code = AnalysisCode::OutOfMemory;
        return solution.code;
    }
}

int SturmSequenceCount(const TLinearSolver& K, const TLinearSolver& M, double sigma, TLinearSolver& work,
                       int& count) {
    count = 0;
    if (int code = work.CopyFrom(K); code != kSolverOk) return code;
    if (int code = work.AddScaled(M, -sigma); code != kSolverOk) return code;
    if (int code = work.Factorise(TPivotCheck::Indefinite); code != kSolverOk) return code;
    count = work.NegativePivotCount();
    return kSolverOk;
}

}  // namespace bw
