#include "analysis/solver/SparseCholesky.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <optional>

#include <cholmod.h>

#include "analysis/solver/EquationOrdering.h"
#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SupernodalFactorisation.h"
#include "analysis/solver/SolverThreads.h"
#include "core/containers/GatedStorage.h"
#include "core/threads/WorkerPool.h"

// CHOLMOD runs a few loops of its own on OpenMP threads besides the BLAS pool; with no
// active parallel level they run on the calling thread, and the BLAS pool is the only one.
extern "C" void omp_set_max_active_levels(int levels);

namespace bw {

// The lower triangle's pattern, 0-based, each column's rows ascending with the diagonal
// first; the fill-reducing ordering once the first factorisation has found it; and where
// the values go in the supernodes of the indefinite factor, once laid out.
struct TSparsePattern {
    int n = 0;
    std::vector<int> columnStart;  // n + 1
    std::vector<int> rows;
    std::vector<int> order;  // empty until found
    std::unique_ptr<TSupernodalScatter> scatter;

    std::size_t Bytes() const;
    // Where (row, column) with row >= column is stored, or -1.
    std::ptrdiff_t Find(int row, int column) const {
        const int* begin = rows.data() + columnStart[column];
        const int* end = rows.data() + columnStart[column + 1];
        const int* at = std::lower_bound(begin, end, row);
        return at != end && *at == row ? at - rows.data() : -1;
    }
};

std::size_t TSparsePattern::Bytes() const {
    return (columnStart.capacity() + rows.capacity() + order.capacity()) * sizeof(int) +
           (scatter ? scatter->Bytes() : 0);
}

struct TCholmodState {
    cholmod_common common{};
    cholmod_factor* factor = nullptr;
    double operations = 0.0;
    std::unique_ptr<TWorkerPool> workers;  // our factorisation's, as many as the BLAS's
    TSupernodalPlanHolder plan;            // the schedule of our last factorisation of `factor`

    const TWorkerPool& Workers() {
        const int threads = FactorisationThreads();
        if (!workers || workers->Threads() != threads) {
            workers.reset();
            workers = std::make_unique<TWorkerPool>(threads);
        }
        return *workers;
    }

    TCholmodState() {
        omp_set_max_active_levels(0);
        cholmod_start(&common);
        common.print = 0;
    }
    ~TCholmodState() {
        FreeFactor();
        cholmod_finish(&common);
    }
    void FreeFactor() {
        if (factor) cholmod_free_factor(&factor, &common);
        factor = nullptr;
        plan.reset();
    }
};

namespace {

// Factor operations under AMD above which METIS is tried as well (its ordering then costs
// a few per cent of the factorisation), and operations per equation above which nested
// dissection is too: a tall building frame, whose fill is one storey wide, stays below;
// a cube-like one lies several times above, where dissection halves AMD's operations.
constexpr double kMetisTrialOperations = 2e10;
// Solves of fewer right-hand sides than this run their BLAS calls on one thread.
constexpr int kThreadedSolveColumns = 16;
constexpr double kDissectionTrialOperations = 1.5e6;

// An ordering's symbolic factor, with its operations; nullptr when out of memory.
cholmod_factor* AnalyseWith(cholmod_sparse& a, int ordering, const int* given, cholmod_common& c,
                            double& operations) {
    c.nmethods = 1;
    c.method[0].ordering = given ? CHOLMOD_GIVEN : ordering;
    cholmod_factor* factor = cholmod_analyze_p(&a, const_cast<int*>(given), nullptr, 0, &c);
    operations = c.fl;
    return factor;
}

// METIS's ordering and its operations, on a CHOLMOD of its own so that it can run beside
// the caller's; empty when out of memory.
std::vector<int> MetisOrder(cholmod_sparse& a, double& operations) {
    cholmod_common c{};
    cholmod_start(&c);
    c.print = 0;
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.final_ll = 1;
    std::vector<int> order;
    if (cholmod_factor* factor = AnalyseWith(a, CHOLMOD_METIS, nullptr, c, operations)) {
        const int* perm = static_cast<const int*>(factor->Perm);
        order.assign(perm, perm + factor->n);
        cholmod_free_factor(&factor, &c);
    }
    cholmod_finish(&c);
    return order;
}

// AMD costs little and suits tall frames. Where its factor is costly, METIS (flat frames)
// and, costlier still per equation, nested dissection (cube-like ones) are tried too; the
// factor with the fewest operations is kept, whatever the threads. With threads to spare,
// METIS runs beside AMD before AMD's operations tell whether it is wanted, for the same
// choice sooner.
int ChooseOrdering(TCholmodState& s, cholmod_sparse& a, const TSparsePattern& p) {
    cholmod_common& c = s.common;
    const TWorkerPool& workers = s.Workers();
    std::vector<int> metisOrder;
    double best = 0.0, metis = 0.0;
    workers.ForChunks(workers.Threads() > 1 ? 2 : 1, 1, [&](int begin, int end, int) {
        for (int task = begin; task < end; ++task) {
            if (task == 1) {
                metisOrder = MetisOrder(a, metis);
            } else {
                s.factor = AnalyseWith(a, CHOLMOD_AMD, nullptr, c, best);
            }
        }
    });
    if (!s.factor) return kErrorOutOfMemory;
    const double amd = best;
    if (amd > kMetisTrialOperations) {
        if (workers.Threads() == 1) metisOrder = MetisOrder(a, metis);
        if (metisOrder.empty()) return kErrorOutOfMemory;
        if (metis < best) {
            cholmod_free_factor(&s.factor, &c);
            s.factor = AnalyseWith(a, CHOLMOD_GIVEN, metisOrder.data(), c, best);
            if (!s.factor) return kErrorOutOfMemory;
        }
    }
    if (amd > kDissectionTrialOperations * static_cast<double>(p.n)) {
        double operations = 0.0;
        cholmod_factor* other = AnalyseWith(a, CHOLMOD_NESDIS, nullptr, c, operations);
        if (!other) return kErrorOutOfMemory;
        if (operations < best) {
            std::swap(s.factor, other);
            best = operations;
        }
        cholmod_free_factor(&other, &c);
    }
    c.fl = best;
    return kSolverOk;
}

bool AllFinite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int BuildPattern(const TEquationStructure& structure, TSparsePattern& pattern) {
    TEquationGraph graph;
    if (const int code = BuildEquationGraph(structure, graph); code != kSolverOk) return code;
    const int n = structure.EquationCount();
    std::size_t total = static_cast<std::size_t>(n);
    for (int v = 0; v < n; ++v) {
        for (int w : graph.Neighbours(v)) total += w > v ? 1 : 0;
    }
    if (total > static_cast<std::size_t>(INT_MAX)) return kErrorOutOfMemory;
    if (!GatedAssign(pattern.columnStart, static_cast<std::size_t>(n) + 1, 0) ||
        !GatedAssign(pattern.rows, total, 0)) {
        return kErrorOutOfMemory;
    }
    int at = 0;
    for (int v = 0; v < n; ++v) {
        pattern.columnStart[v] = at;
        pattern.rows[at++] = v;
        for (int w : graph.Neighbours(v)) {  // ascending
            if (w > v) pattern.rows[at++] = w;
        }
    }
    pattern.columnStart[n] = at;
    pattern.n = n;
    return kSolverOk;
}

// A view of the values as CHOLMOD's symmetric matrix, lower triangle stored.
cholmod_sparse View(const TSparsePattern& pattern, const std::vector<double>& values) {
    cholmod_sparse a{};
    a.nrow = a.ncol = static_cast<std::size_t>(pattern.n);
    a.nzmax = values.size();
    a.p = const_cast<int*>(pattern.columnStart.data());
    a.i = const_cast<int*>(pattern.rows.data());
    a.x = const_cast<double*>(values.data());
    a.stype = -1;
    a.itype = CHOLMOD_INT;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    return a;
}

const TSparseCholesky* SameKind(const TLinearSolver& solver) {
    return dynamic_cast<const TSparseCholesky*>(&solver.Underlying());
}

// The pivot of factor column k: D_kk, or L_kk squared for L L^T.
double PivotOf(const cholmod_factor& f, int k) {
    const double* x = static_cast<const double*>(f.x);
    double v = 0.0;
    if (f.is_super) {
        const int* super = static_cast<const int*>(f.super);
        const int* pi = static_cast<const int*>(f.pi);
        const int* px = static_cast<const int*>(f.px);
        int s = static_cast<int>(std::upper_bound(super, super + f.nsuper + 1, k) - super) - 1;
        const int nrows = pi[s + 1] - pi[s];
        const int c = k - super[s];
        v = x[px[s] + c + static_cast<std::ptrdiff_t>(c) * nrows];
    } else {
        v = x[static_cast<const int*>(f.p)[k]];
    }
    return f.is_ll ? v * v : v;
}

// Two supernodal factors of one pattern on the same ordering and supernodes.
bool SameSupernodes(const cholmod_factor& a, const cholmod_factor& b) {
    if (!a.is_super || !b.is_super || a.n != b.n || a.nsuper != b.nsuper || a.xsize != b.xsize || a.ssize != b.ssize) {
        return false;
    }
    const int* pa = static_cast<const int*>(a.Perm);
    const int* sa = static_cast<const int*>(a.super);
    return std::equal(pa, pa + a.n, static_cast<const int*>(b.Perm)) &&
           std::equal(sa, sa + a.nsuper + 1, static_cast<const int*>(b.super));
}

}  // namespace

TSparseCholesky::TSparseCholesky() = default;
TSparseCholesky::~TSparseCholesky() = default;

int TSparseCholesky::EquationCount() const { return pattern_ ? pattern_->n : 0; }

int TSparseCholesky::DefineStructure(const TEquationStructure& structure) {
    std::shared_ptr<TSparsePattern> pattern(new (std::nothrow) TSparsePattern());
    if (!pattern) return kErrorOutOfMemory;
    if (const int code = BuildPattern(structure, *pattern); code != kSolverOk) return code;
    if (const int code = Adopt(std::move(pattern)); code != kSolverOk) return code;
    // The ordering and the symbolic factor need only the pattern: found with it, they
    // leave the factorisation its numbers alone.
    try {
        return Analyse();
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
}

int TSparseCholesky::Adopt(std::shared_ptr<TSparsePattern> pattern) {
    std::vector<double> values;
    if (!GatedAssign(values, pattern->rows.size(), 0.0)) return kErrorOutOfMemory;
    if (!cholmod_) {
        cholmod_.reset(new (std::nothrow) TCholmodState());
        if (!cholmod_) return kErrorOutOfMemory;
    }
    cholmod_->FreeFactor();
    indefiniteFactor_ = false;
    pattern_ = std::move(pattern);
    values_.swap(values);
    state_ = TState::Assembling;
    negativePivots_ = 0;
    failure_ = {};
    return kSolverOk;
}

int TSparseCholesky::ClearValues() {
    if (!pattern_) return kSolverWrongState;
    std::fill(values_.begin(), values_.end(), 0.0);
    indefiniteFactor_ = false;
    state_ = TState::Assembling;
    negativePivots_ = 0;
    failure_ = {};
    return kSolverOk;
}

int TSparseCholesky::Assemble(std::span<const int> equations, std::span<const double> matrix) {
    if (state_ != TState::Assembling) return kSolverWrongState;
    const std::size_t m = equations.size();
    if (matrix.size() != m * m) return kSolverMismatch;
    for (int e : equations) {
        if (e > pattern_->n) return kSolverBadEquation;
    }
    // Check everything before adding anything, so that a refused element leaves no trace;
    // the places of the lower triangle's entries are found once, while checking.
    std::vector<std::ptrdiff_t>& at = assemblyPlaces_;
    at.assign(m * m, -1);
    for (std::size_t r = 0; r < m; ++r) {
        if (equations[r] <= 0) continue;
        for (std::size_t c = 0; c < m; ++c) {
            if (equations[c] <= 0) continue;
            if (!std::isfinite(matrix[r * m + c])) return kSolverNonFinite;
            const int er = equations[r] - 1, ec = equations[c] - 1;
            if (er < ec) continue;  // its mirror is checked in its turn
            at[r * m + c] = pattern_->Find(er, ec);
            if (at[r * m + c] < 0) return kSolverOutsideStructure;
        }
    }
    // Only the lower triangle is stored; an equation named twice meets its own diagonal.
    for (std::size_t k = 0; k < m * m; ++k) {
        if (at[k] >= 0) values_[at[k]] += matrix[k];
    }
    return kSolverOk;
}

int TSparseCholesky::Factorise(TPivotCheck check) {
    if (state_ != TState::Assembling) return kSolverWrongState;
    negativePivots_ = 0;
    failure_ = {};
    int code = kErrorOutOfMemory;
    try {
        indefiniteFactor_ = false;
        code = check == TPivotCheck::Indefinite ? FactoriseIndefinite() : FactoriseDefinite();
    } catch (const std::bad_alloc&) {
        code = kErrorOutOfMemory;
    }
    state_ = code == kSolverOk ? TState::Factorised : TState::Failed;
    return code;
}

int TSparseCholesky::Analyse() {
    TCholmodState& s = *cholmod_;
    if (s.factor) return kSolverOk;
    if (pattern_->n == 0) return kSolverOk;
    cholmod_common& c = s.common;
    cholmod_sparse a = View(*pattern_, values_);
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.final_ll = 1;
    TSparsePattern& p = *pattern_;
    if (p.order.empty()) {
        if (const int code = ChooseOrdering(s, a, p); code != kSolverOk) return code;
    } else {
        // Every matrix of the structure takes the ordering found for the first.
        c.nmethods = 1;
        c.method[0].ordering = CHOLMOD_GIVEN;
        s.factor = cholmod_analyze_p(&a, p.order.data(), nullptr, 0, &c);
    }
    if (!s.factor) return kErrorOutOfMemory;
    s.operations = c.fl;
    if (p.order.empty()) {
        const int* perm = static_cast<const int*>(s.factor->Perm);
        if (!GatedAssign(p.order, static_cast<std::size_t>(p.n), 0)) return kErrorOutOfMemory;
        std::copy(perm, perm + p.n, p.order.begin());
    }
    return kSolverOk;
}

int TSparseCholesky::FactoriseDefinite() {
    if (pattern_->n == 0) return kSolverOk;  // nothing free: nothing to factorise
    TCholmodState& s = *cholmod_;
    // On one thread CHOLMOD's own is as fast; on more, ours works on the tree's subtrees
    // side by side, where CHOLMOD's parallelism is only the BLAS's.
    const bool ours = FactorisationThreads() > 1;
    if (ours && s.factor && !s.factor->is_super) s.FreeFactor();
    if (const int code = Analyse(); code != kSolverOk) return code;
    if (ours) {
        const int code = FactoriseOurs(TSupernodalKind::Definite);
        return code == kSolverOk ? CheckPivots() : code;
    }
    cholmod_common& c = s.common;
    cholmod_sparse a = View(*pattern_, values_);
    c.quick_return_if_not_posdef = 1;
    const int done = cholmod_factorize(&a, s.factor, &c);
    if (c.status == CHOLMOD_OUT_OF_MEMORY || (!done && c.status != CHOLMOD_NOT_POSDEF)) return kErrorOutOfMemory;
    if (c.status == CHOLMOD_NOT_POSDEF) {
        // The factorisation stopped at this column: a pivot that is not positive.
        const int k = static_cast<int>(s.factor->minor);
        const int* perm = static_cast<const int*>(s.factor->Perm);
        const int equation = k < pattern_->n ? perm[k] : 0;
        return FailAt(equation, kSolverMechanism, 0.0);
    }
    return CheckPivots();
}

int TSparseCholesky::FactoriseIndefinite() {
    if (pattern_->n == 0) return kSolverOk;
    TCholmodState& s = *cholmod_;
    // A copy's freed symbolic factor is analysed again on the structure's ordering.
    if (s.factor && !s.factor->is_super) s.FreeFactor();
    if (const int code = Analyse(); code != kSolverOk) return code;
    const int code = FactoriseOurs(TSupernodalKind::Signed);
    if (code != kSolverOk) return code;
    indefiniteFactor_ = true;
    return kSolverOk;
}

int TSparseCholesky::FactoriseOurs(TSupernodalKind kind) {
    TSparsePattern& p = *pattern_;
    TCholmodState& s = *cholmod_;
    if (!p.scatter || !p.scatter->Fits(*s.factor)) {
        p.scatter.reset();
        auto scatter = std::make_unique<TSupernodalScatter>();
        if (const int code = scatter->Prepare(*s.factor, p.columnStart, p.rows, s.Workers()); code != kSolverOk) return code;
        p.scatter = std::move(scatter);
    }
    std::vector<double> reference;
    if (kind == TSupernodalKind::Signed) {
        if (const int code = PivotReferences(reference); code != kSolverOk) return code;
    }
    TPivotFailure failure;
    int negatives = 0;
    const int code = FactoriseSupernodal(kind, *p.scatter, *s.factor, s.common, s.Workers(), values_, reference, sign_,
                                         negatives, failure, s.plan);
    if (code == kSolverMechanism || code == kSolverNonFinite) return FailAt(failure.equation, code, failure.pivot);
    if (code != kSolverOk) return code;
    negativePivots_ = kind == TSupernodalKind::Signed ? negatives : 0;
    return kSolverOk;
}

int TSparseCholesky::PivotReferences(std::vector<double>& reference) const {
    const TSparsePattern& p = *pattern_;
    if (!GatedAssign(reference, static_cast<std::size_t>(p.n), 0.0)) return kErrorOutOfMemory;
    bool zeroDiagonal = false;
    for (int j = 0; j < p.n; ++j) {
        reference[j] = std::fabs(values_[p.columnStart[j]]);
        zeroDiagonal = zeroDiagonal || reference[j] == 0.0;
    }
    if (!zeroDiagonal) return kSolverOk;
    // A zero diagonal's stand-in: the largest coefficient of the equation's row, its column
    // below the diagonal and its row left of it.
    std::vector<double> largest;
    if (!GatedAssign(largest, static_cast<std::size_t>(p.n), 0.0)) return kErrorOutOfMemory;
    for (int j = 0; j < p.n; ++j) {
        for (int at = p.columnStart[j]; at < p.columnStart[j + 1]; ++at) {
            const double v = std::fabs(values_[at]);
            largest[j] = std::max(largest[j], v);
            largest[p.rows[at]] = std::max(largest[p.rows[at]], v);
        }
    }
    for (int j = 0; j < p.n; ++j) {
        if (reference[j] == 0.0) reference[j] = largest[j];
    }
    return kSolverOk;
}

int TSparseCholesky::CheckPivots() {
    const cholmod_factor& f = *cholmod_->factor;
    const int* perm = static_cast<const int*>(f.Perm);
    std::vector<double> reference;
    if (const int code = PivotReferences(reference); code != kSolverOk) return code;
    for (int k = 0; k < pattern_->n; ++k) {
        const double pivot = PivotOf(f, k);
        const int equation = perm[k];
        if (!std::isfinite(pivot)) return FailAt(equation, kSolverNonFinite, pivot);
        if (pivot <= kPivotTolerance * reference[equation]) return FailAt(equation, kSolverMechanism, pivot);
    }
    return kSolverOk;
}

int TSparseCholesky::FailAt(int equation, int code, double pivot) {
    failure_.equation = equation + 1;
    failure_.pivot = pivot;
    failure_.diagonal = values_[pattern_->columnStart[equation]];
    negativePivots_ = 0;
    return code;
}

int TSparseCholesky::Solve(std::span<double> rightHandSides, int count) const {
    if (state_ != TState::Factorised) return kSolverWrongState;
    const int n = pattern_->n;
    if (count < 0) return kSolverMismatch;
    const std::size_t total = static_cast<std::size_t>(n) * static_cast<std::size_t>(count);
    if (rightHandSides.size() != total) return kSolverMismatch;
    if (!AllFinite(rightHandSides)) return kSolverNonFinite;
    if (count == 0 || n == 0) return kSolverOk;
    // On several threads, the substitutions of our factor's subtrees go side by side.
    if (cholmod_->plan && FactorisationThreads() > 1) {
        const std::span<const signed char> signs =
            indefiniteFactor_ ? std::span<const signed char>(sign_) : std::span<const signed char>();
        return SolveSupernodal(*cholmod_->factor, *cholmod_->plan, cholmod_->Workers(), signs, rightHandSides, count);
    }
    // A few right-hand sides make the substitutions' BLAS calls too narrow for its threads,
    // which then only wait on one another.
    std::optional<TOneBlasThread> one;
    if (count < kThreadedSolveColumns) one.emplace();
    if (indefiniteFactor_) return SolveSigned(*cholmod_->factor, cholmod_->common, sign_, rightHandSides, count);
    cholmod_dense b{};
    b.nrow = static_cast<std::size_t>(n);
    b.ncol = static_cast<std::size_t>(count);
    b.nzmax = total;
    b.d = static_cast<std::size_t>(n);
    b.x = rightHandSides.data();
    b.xtype = CHOLMOD_REAL;
    b.dtype = CHOLMOD_DOUBLE;
    cholmod_common& c = cholmod_->common;
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, cholmod_->factor, &b, &c);
    if (!x) return kErrorOutOfMemory;
    const double* solved = static_cast<const double*>(x->x);
    const bool finite = AllFinite(std::span<const double>(solved, total));
    if (finite) std::copy(solved, solved + total, rightHandSides.begin());
    cholmod_free_dense(&x, &c);
    return finite ? kSolverOk : kSolverNonFinite;
}

int TSparseCholesky::ShareStructure(const TLinearSolver& solver) {
    const TSparseCholesky* other = SameKind(solver);
    if (!other) return kSolverMismatch;
    if (!other->pattern_) return kSolverWrongState;
    return Adopt(other->pattern_);
}

int TSparseCholesky::CopyFrom(const TLinearSolver& solver) {
    const TSparseCholesky* other = SameKind(solver);
    if (!other) return kSolverMismatch;
    if (other == this) return kSolverOk;
    if (!other->pattern_) return kSolverWrongState;
    std::vector<double> values;
    if (!GatedAssign(values, other->values_.size(), 0.0)) return kErrorOutOfMemory;
    std::copy(other->values_.begin(), other->values_.end(), values.begin());
    // A symbolic factor like our numeric one: ours is kept, its values the next
    // factorisation's to overwrite, rather than freed and made again.
    const cholmod_factor* from = other->cholmod_->factor;
    cholmod_factor* kept = nullptr;
    if (from && from->xtype == CHOLMOD_PATTERN && cholmod_ && cholmod_->factor && pattern_ == other->pattern_ &&
        SameSupernodes(*cholmod_->factor, *from)) {
        std::swap(kept, cholmod_->factor);
    }
    if (const int code = Adopt(other->pattern_); code != kSolverOk) {
        if (kept) cholmod_free_factor(&kept, &cholmod_->common);
        return code;
    }
    if (kept) {
        cholmod_->factor = kept;
        cholmod_->operations = other->cholmod_->operations;
    } else if (from) {
        cholmod_->factor = cholmod_copy_factor(other->cholmod_->factor, &cholmod_->common);
        if (!cholmod_->factor) return kErrorOutOfMemory;
        cholmod_->operations = other->cholmod_->operations;
    }
    // A copy solves as the original does, on the same schedule.
    if (from) cholmod_->plan = other->cholmod_->plan;
    if (other->indefiniteFactor_) {
        if (!GatedAssign(sign_, other->sign_.size(), static_cast<signed char>(1))) return kErrorOutOfMemory;
        std::copy(other->sign_.begin(), other->sign_.end(), sign_.begin());
    }
    values_.swap(values);
    state_ = other->state_;
    indefiniteFactor_ = other->indefiniteFactor_;
    negativePivots_ = other->negativePivots_;
    failure_ = other->failure_;
    return kSolverOk;
}

int TSparseCholesky::AddScaled(const TLinearSolver& solver, double factor) {
    const TSparseCholesky* other = SameKind(solver);
    if (!other) return kSolverMismatch;
    if (state_ != TState::Assembling || other->state_ != TState::Assembling) return kSolverWrongState;
    if (pattern_ != other->pattern_ &&
        (pattern_->columnStart != other->pattern_->columnStart || pattern_->rows != other->pattern_->rows)) {
        return kSolverMismatch;
    }
    if (!std::isfinite(factor)) return kSolverNonFinite;
    const double* b = other->values_.data();
    double* a = values_.data();
    const std::size_t size = values_.size();
    for (std::size_t k = 0; k < size; ++k) a[k] += factor * b[k];
    return kSolverOk;
}

int TSparseCholesky::Multiply(std::span<const double> x, std::span<double> y) const {
    if (state_ != TState::Assembling) return kSolverWrongState;
    const TSparsePattern& p = *pattern_;
    if (x.size() != static_cast<std::size_t>(p.n) || y.size() != static_cast<std::size_t>(p.n)) {
        return kSolverMismatch;
    }
    std::vector<double> out;
    if (!GatedAssign(out, x.size(), 0.0)) return kErrorOutOfMemory;
    const int* rows = p.rows.data();
    const double* a = values_.data();
    for (int j = 0; j < p.n; ++j) {
        const int begin = p.columnStart[j];
        const int end = p.columnStart[j + 1];
        const double xj = x[j];
        double sum = a[begin] * xj;
        // Each stored coefficient below the diagonal is also its mirror above it.
        for (int at = begin + 1; at < end; ++at) {
            out[rows[at]] += a[at] * xj;
            sum += a[at] * x[rows[at]];
        }
        out[j] += sum;
    }
    std::copy(out.begin(), out.end(), y.begin());
    return kSolverOk;
}

int TSparseCholesky::KeepEquations(std::span<const char> keep) {
    if (state_ != TState::Assembling) return kSolverWrongState;
    const TSparsePattern& p = *pattern_;
    if (keep.size() != static_cast<std::size_t>(p.n)) return kSolverMismatch;
    for (int j = 0; j < p.n; ++j) {
        const bool keepColumn = keep[j] != 0;
        const int begin = p.columnStart[j];
        if (!keepColumn) values_[begin] = 1.0;
        for (int at = begin + 1; at < p.columnStart[j + 1]; ++at) {
            if (!keepColumn || !keep[p.rows[at]]) values_[at] = 0.0;
        }
    }
    return kSolverOk;
}

std::int64_t TSparseCholesky::StoredCount() const { return static_cast<std::int64_t>(values_.size()); }

std::int64_t TSparseCholesky::FactorCount() const {
    const cholmod_factor* f = cholmod_ ? cholmod_->factor : nullptr;
    return f ? static_cast<std::int64_t>(f->is_super ? f->xsize : f->nzmax) : 0;
}

double TSparseCholesky::FactorOperations() const { return cholmod_ ? cholmod_->operations : 0.0; }

std::size_t TSparseCholesky::StorageBytes() const {
    std::size_t bytes = values_.capacity() * sizeof(double) + (pattern_ ? pattern_->Bytes() : 0);
    if (indefiniteFactor_) bytes += sign_.capacity();
    if (const cholmod_factor* f = cholmod_ ? cholmod_->factor : nullptr) {
        const std::size_t n = f->n;
        if (f->is_super) {
            bytes += f->xsize * sizeof(double) + f->ssize * sizeof(int) + 4 * (f->nsuper + 1) * sizeof(int);
        } else {
            bytes += f->nzmax * (sizeof(double) + sizeof(int)) + 4 * (n + 1) * sizeof(int);
        }
        bytes += 2 * n * sizeof(int);  // the permutation and the column counts
    }
    return bytes;
}

}  // namespace bw
