#include "analysis/solver/SparseIndefinite.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include <dmumps_c.h>

#include "analysis/solver/SolverResult.h"
#include "core/containers/GatedStorage.h"

namespace bw {

namespace {

// MUMPS's own names for its jobs and its one-process communicator.
constexpr int kJobInit = -1, kJobEnd = -2, kJobAnalyse = 1, kJobFactorise = 2, kJobSolve = 3;
constexpr int kUseCommWorld = -987654;
// A delayed pivot needs room the analysis did not foresee; each retry doubles the margin.
constexpr int kWorkspaceRetries = 4;
// ICNTL(14): percent more working space than the analysis estimated.
constexpr int kWorkspaceMargin = 30;

int& Icntl(DMUMPS_STRUC_C& id, int k) { return id.icntl[k - 1]; }
double& Cntl(DMUMPS_STRUC_C& id, int k) { return id.cntl[k - 1]; }
int Info(const DMUMPS_STRUC_C& id, int k) { return id.info[k - 1]; }
int Infog(const DMUMPS_STRUC_C& id, int k) { return id.infog[k - 1]; }

bool AllFinite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool WantsMoreWorkspace(int info) {
    return info == -8 || info == -9 || info == -14 || info == -15 || info == -17 || info == -20;
}

int FromMumps(const DMUMPS_STRUC_C& id) {
    const int info = Info(id, 1);
    if (info >= 0) return kSolverOk;
    if (info == -13 || info == -19 || WantsMoreWorkspace(info)) return kErrorOutOfMemory;
    if (info == -10) return kSolverMechanism;
    return kSolverNonFinite;
}

}  // namespace

struct TMumpsState {
    DMUMPS_STRUC_C id{};
    std::vector<int> irn, jcn, permutation;  // 1-based, as MUMPS reads them
    std::vector<double> solution;
    bool started = false;

    TMumpsState() {
        id.job = kJobInit;
        id.par = 1;  // this process works as well as it directs
        id.sym = 2;  // symmetric, not necessarily definite
        id.comm_fortran = kUseCommWorld;
        dmumps_c(&id);
        started = Info(id, 1) >= 0;
        if (!started) return;
        // No output of its own; every outcome is in the codes.
        Icntl(id, 1) = -1;
        Icntl(id, 2) = -1;
        Icntl(id, 3) = -1;
        Icntl(id, 4) = 0;
        Icntl(id, 5) = 0;   // assembled entries
        Icntl(id, 6) = 0;   // no matching: the analysis has the pattern, not the values
        Icntl(id, 7) = 1;   // the ordering given
        Icntl(id, 13) = 1;  // the root front on this process like any other, its pivots counted alike
        Icntl(id, 14) = kWorkspaceMargin;
        // Null pivot rows are flagged, tiny against the largest coefficient: the matrix is
        // then (numerically) singular and its inertia ambiguous.
        Icntl(id, 24) = 1;
        Cntl(id, 3) = kPivotTolerance;
    }
    ~TMumpsState() {
        if (!started) return;
        id.job = kJobEnd;
        dmumps_c(&id);
    }
};

TSparseIndefinite::TSparseIndefinite() = default;
TSparseIndefinite::~TSparseIndefinite() = default;

int TSparseIndefinite::SetPattern(std::span<const int> columnStart, std::span<const int> rows,
                                  std::span<const int> order) {
    if (columnStart.empty() || order.size() + 1 != columnStart.size() ||
        static_cast<std::size_t>(columnStart.back()) != rows.size()) {
        return kSolverMismatch;
    }
    analysed_ = factorised_ = false;
    negativePivots_ = 0;
    if (!mumps_) {
        mumps_.reset(new (std::nothrow) TMumpsState());
        if (!mumps_) return kErrorOutOfMemory;
    }
    if (!mumps_->started) return kErrorOutOfMemory;
    n_ = static_cast<int>(order.size());
    const std::size_t stored = rows.size();
    TMumpsState& s = *mumps_;
    if (!GatedAssign(s.irn, stored, 0) || !GatedAssign(s.jcn, stored, 0) ||
        !GatedAssign(s.permutation, static_cast<std::size_t>(n_), 0)) {
        return kErrorOutOfMemory;
    }
    for (int j = 0; j < n_; ++j) {
        for (int at = columnStart[j]; at < columnStart[j + 1]; ++at) {
            s.irn[at] = rows[at] + 1;
            s.jcn[at] = j + 1;
        }
    }
    // MUMPS's PERM_IN gives each equation its place in the elimination.
    for (int k = 0; k < n_; ++k) s.permutation[order[k]] = k + 1;
    return Analyse();
}

int TSparseIndefinite::Analyse() {
    if (n_ == 0) {
        analysed_ = true;
        return kSolverOk;
    }
    DMUMPS_STRUC_C& id = mumps_->id;
    id.n = n_;
    id.nnz = static_cast<MUMPS_INT8>(mumps_->irn.size());
    id.irn = mumps_->irn.data();
    id.jcn = mumps_->jcn.data();
    id.perm_in = mumps_->permutation.data();
    id.a = nullptr;
    id.job = kJobAnalyse;
    dmumps_c(&id);
    const int code = FromMumps(id);
    analysed_ = code == kSolverOk;
    return code;
}

int TSparseIndefinite::Factorise(std::span<const double> values) {
    factorised_ = false;
    negativePivots_ = 0;
    if (!analysed_) return kSolverWrongState;
    if (n_ == 0) {
        factorised_ = true;
        return kSolverOk;
    }
    DMUMPS_STRUC_C& id = mumps_->id;
    if (values.size() != mumps_->irn.size()) return kSolverMismatch;
    id.a = const_cast<double*>(values.data());  // read only
    Icntl(id, 14) = kWorkspaceMargin;
    for (int attempt = 0;; ++attempt) {
        id.job = kJobFactorise;
        dmumps_c(&id);
        if (!WantsMoreWorkspace(Info(id, 1)) || attempt == kWorkspaceRetries) break;
        Icntl(id, 14) *= 2;
    }
    if (const int code = FromMumps(id); code != kSolverOk) return code;
    if (Infog(id, 28) > 0) return kSolverMechanism;
    negativePivots_ = Infog(id, 12);
    factorised_ = true;
    return kSolverOk;
}

int TSparseIndefinite::Solve(std::span<double> rightHandSides, int count) const {
    if (!factorised_) return kSolverWrongState;
    if (count < 0 || rightHandSides.size() != static_cast<std::size_t>(n_) * static_cast<std::size_t>(count)) {
        return kSolverMismatch;
    }
    if (count == 0 || n_ == 0) return kSolverOk;
    if (!AllFinite(rightHandSides)) return kSolverNonFinite;
    // Solved in a copy, so that a failure leaves the right-hand sides as they were.
    std::vector<double>& x = mumps_->solution;
    if (!GatedAssign(x, rightHandSides.size(), 0.0)) return kErrorOutOfMemory;
    std::copy(rightHandSides.begin(), rightHandSides.end(), x.begin());
    DMUMPS_STRUC_C& id = mumps_->id;
    id.rhs = x.data();
    id.nrhs = count;
    id.lrhs = n_;
    id.job = kJobSolve;
    dmumps_c(&id);
    if (const int code = FromMumps(id); code != kSolverOk) return code;
    if (!AllFinite(x)) return kSolverNonFinite;
    std::copy(x.begin(), x.end(), rightHandSides.begin());
    return kSolverOk;
}

std::int64_t TSparseIndefinite::FactorBytes() const {
    if (!factorised_ || !mumps_) return 0;
    // INFOG(22): the memory the factorisation used, in millions of bytes.
    return static_cast<std::int64_t>(Infog(mumps_->id, 22)) * 1000000;
}

}  // namespace bw
