#include "analysis/modal/ShiftInvertLanczos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <random>

#include <arpack/arpack.h>

#include "analysis/solver/SolverThreads.h"
#include "analysis/solver/SystemSolver.h"
#include "core/containers/GatedStorage.h"

namespace bw {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Ritz values beyond the sought ones, asked for so that the Sturm check's shift can sit
// between the last mode found and the next one.
constexpr int kExtraValues = 2;
// The accuracy asked of each Ritz value of the inverted problem, relative to itself.
constexpr double kLanczosTolerance = 1e-13;
constexpr unsigned kStartSeed = 20260101u;

class TLanczos {
public:
    TLanczos(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kd,
             const std::vector<double>& md, const TSubspaceRequest& request, TEigenSolution& out)
        : K_(K), M_(M), kd_(kd), md_(md), request_(request), out_(out), n_(K.EquationCount()) {}

    int Run() {
        out_ = TEigenSolution{};
        int massed = 0;
        if (int code = CountMassedEquations(K_, M_, kd_, md_, request_, massed); code != AnalysisCode::Ok) {
            return Fail(code);
        }
        const int p = std::min(request_.modes, massed);
        nev_ = p + kExtraValues;
        ncv_ = request_.vectors > 0 ? request_.vectors : LanczosVectorCount(nev_);
        // The Krylov space in the mass inner product has no more directions than masses.
        ncv_ = std::clamp(ncv_, nev_ + 1, massed);
        out_.vectorCount = ncv_;

        if (int code = FactoriseWithSmallShift(K_, M_, kd_, md_, work_, out_, zero_); code != AnalysisCode::Ok) {
            return Fail(code);
        }
        if (int code = Iterate(); code != AnalysisCode::Ok) return Fail(code);
        std::vector<double> values;
        if (int code = Extract(p, values); code != AnalysisCode::Ok) return Fail(code);
        const int checked = CheckSturmSequence(K_, M_, values, out_.modesFound, zero_, work_, out_);
        if (checked != AnalysisCode::Ok) return Fail(checked);
        return Fail(out_.modesFound < p ? AnalysisCode::ModalNotConverged : AnalysisCode::Ok);
    }

private:
    int Fail(int code) {
        out_.code = code;
        return code;
    }
    bool Cancelled() const { return request_.abort && request_.abort(); }

    int MassProduct(const double* x, double* y) {
        if (request_.massProduct) return request_.massProduct(x, y, 1);
        return M_.Multiply(std::span<const double>(x, n_), std::span<double>(y, n_));
    }
    int ShiftedSolve(const double* x, double* y) {
        if (x != y) std::copy(x, x + n_, y);
        return work_.Solve(std::span<double>(y, n_), 1);
    }
    static int FromSolver(int code) {
        return code == kErrorOutOfMemory ? AnalysisCode::OutOfMemory : AnalysisCode::NonFinite;
    }

    // The reverse communication of ARPACK's symmetric driver, generalised mode 3:
    // OP = (K + s M)^-1 M, B = M.
    int Iterate() {
        const std::size_t n = static_cast<std::size_t>(n_);
        lworkl_ = ncv_ * (ncv_ + 8);
        if (!GatedAssign(resid_, n, 0.0) || !GatedAssign(v_, n * ncv_, 0.0) || !GatedAssign(workd_, 3 * n, 0.0) ||
            !GatedAssign(workl_, static_cast<std::size_t>(lworkl_), 0.0) || !GatedAssign(scratch_, n, 0.0)) {
            return AnalysisCode::OutOfMemory;
        }
        iparam_.fill(0);
        iparam_[0] = 1;  // exact shifts
        iparam_[2] = std::max(request_.iterationLimit, kLanczosRestarts);
        iparam_[6] = 3;  // shift-invert
        ipntr_.fill(0);
        // A start of our own random numbers (ARPACK's own seed runs on from call to call,
        // which would change the shapes' signs between runs); a symmetric start, such as
        // the mass diagonal, could miss the antisymmetric modes.
        std::mt19937_64 random(kStartSeed);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        for (double& r : resid_) r = uniform(random);
        int ido = 0;
        info_ = 1;
        // The iteration's vector work and its solves with one vector each gain nothing from
        // the BLAS's threads (they wait on one another), and on one thread their sums are
        // the same whatever the analysis's threads.
        const TOneBlasThread one;
        for (;;) {
            dsaupd_c(&ido, "G", n_, "LM", nev_, kLanczosTolerance, resid_.data(), ncv_, v_.data(), n_,
                     iparam_.data(), ipntr_.data(), workd_.data(), workl_.data(), lworkl_, &info_);
            if (ido != -1 && ido != 1 && ido != 2) break;
            if (Cancelled()) return AnalysisCode::Cancelled;
            double* in = workd_.data() + ipntr_[0] - 1;
            double* result = workd_.data() + ipntr_[1] - 1;
            int code = kSolverOk;
            if (ido == -1) {
                code = MassProduct(in, scratch_.data());
                if (code == kSolverOk) code = ShiftedSolve(scratch_.data(), result);
            } else if (ido == 1) {
                code = ShiftedSolve(workd_.data() + ipntr_[2] - 1, result);  // M x is given
            } else {
                code = MassProduct(in, result);
            }
            if (code != kSolverOk) return FromSolver(code);
        }
        out_.iterations = iparam_[2];
        // 1: the restarts ran out with iparam[4] values converged; the others are kept.
        if (info_ < 0) return AnalysisCode::NonFinite;
        return AnalysisCode::Ok;
    }

    // The converged pairs in ascending order; the leading p are kept, the rest serve the
    // Sturm check's shift. Rigid-body values become exactly 0.
    int Extract(int p, std::vector<double>& values) {
        const int converged = std::min(iparam_[4], nev_);
        if (converged <= 0) return AnalysisCode::ModalNotConverged;
        std::vector<int> select(static_cast<std::size_t>(ncv_), 0);
        std::vector<double> d(static_cast<std::size_t>(nev_), 0.0);
        std::vector<double> z;
        if (!GatedAssign(z, static_cast<std::size_t>(n_) * nev_, 0.0)) return AnalysisCode::OutOfMemory;
        int info = 0;
        const TOneBlasThread one;
        dseupd_c(1, "A", select.data(), d.data(), z.data(), n_, -out_.shift, "G", n_, "LM", nev_, kLanczosTolerance,
                 resid_.data(), ncv_, v_.data(), n_, iparam_.data(), ipntr_.data(), workd_.data(), workl_.data(),
                 lworkl_, &info);
        if (info != 0) return AnalysisCode::NonFinite;
        std::vector<int> order(static_cast<std::size_t>(converged));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&d](int a, int b) { return d[a] < d[b]; });
        values.assign(static_cast<std::size_t>(nev_), kInfinity);
        for (int i = 0; i < converged; ++i) values[i] = d[order[i]];
        const int found = std::min(p, converged);
        out_.modesFound = found;
        out_.eigenvalues.assign(values.begin(), values.begin() + found);
        out_.rigidBodyModes = 0;
        for (double& l : out_.eigenvalues) {
            if (std::fabs(l) <= zero_ || l < 0.0) {
                l = 0.0;
                ++out_.rigidBodyModes;
            }
        }
        if (!GatedAssign(out_.vectors, static_cast<std::size_t>(n_) * found, 0.0)) return AnalysisCode::OutOfMemory;
        for (int i = 0; i < found; ++i) {
            const double* from = z.data() + static_cast<std::size_t>(order[i]) * n_;
            std::copy(from, from + n_, out_.vectors.begin() + static_cast<std::ptrdiff_t>(i) * n_);
        }
        return AnalysisCode::Ok;
    }

    const TLinearSolver& K_;
    const TLinearSolver& M_;
    const std::vector<double>& kd_;
    const std::vector<double>& md_;
    const TSubspaceRequest& request_;
    TEigenSolution& out_;
    const int n_;
    int nev_ = 0, ncv_ = 0, lworkl_ = 0, info_ = 0;
    double zero_ = 0.0;
    TSystemSolver work_;  // K + sM factorised, later K - sigma M
    std::vector<double> resid_, v_, workd_, workl_, scratch_;
    std::array<int, 11> iparam_{};
    std::array<int, 14> ipntr_{};
};

}  // namespace

int LanczosVectorCount(int modes) { return std::max(2 * modes + 1, modes + 20); }

int SolveShiftInvert(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kDiagonal,
                     const std::vector<double>& mDiagonal, const TSubspaceRequest& request, TEigenSolution& solution) {
    // The basis needs more equations with mass than values sought; so few are solved
    // whole by the subspace iteration.
    const auto massed = std::count_if(mDiagonal.begin(), mDiagonal.end(), [](double m) { return m > 0.0; });
    if (massed <= static_cast<std::ptrdiff_t>(std::max(request.modes, 1)) + kExtraValues + 1) {
        return SolveSubspace(K, M, kDiagonal, mDiagonal, request, solution);
    }
    try {
        const int code = TLanczos(K, M, kDiagonal, mDiagonal, request, solution).Run();
        if (code != AnalysisCode::ModalMissedModes) return code;
        // One vector finds one mode of a repeated eigenvalue, and it can miss the rest of
        // a cluster, such as the rigid-body modes of a free structure; the block of the
        // subspace iteration holds them all.
        const int restarts = solution.restarts + 1;
        const int answer = SolveSubspace(K, M, kDiagonal, mDiagonal, request, solution);
        solution.restarts += restarts;
        return answer;
    } catch (const std::bad_alloc&) {
        solution.code = AnalysisCode::OutOfMemory;
        return solution.code;
    }
}

}  // namespace bw
