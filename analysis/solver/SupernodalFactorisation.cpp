#include "analysis/solver/SupernodalFactorisation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <utility>

#include <cholmod.h>

#include "analysis/solver/SolverThreads.h"
#include "core/containers/GatedStorage.h"
#include "core/threads/WorkerPool.h"

extern "C" {
void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);
void dtrsm_(const char* side, const char* uplo, const char* ta, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb);
}

namespace bw {

namespace {

// Columns of a supernode's diagonal block factorised at a time: the trailing update of
// the rest runs as one BLAS-3 call per panel.
constexpr int kPanel = 96;
constexpr double kOne = 1.0, kMinusOne = -1.0, kZero = 0.0;
// The tree is split at its roots until no subtree costs more than this many times a
// thread's share of all of them.
constexpr double kBalance = 1.0;
// Columns of a supernode near the root per thread that shares its updates, at the least.
constexpr int kRangeColumns = 32;
// Values of a supernode near the root zeroed by one thread at a time.
constexpr std::ptrdiff_t kZeroSlice = std::ptrdiff_t{1} << 19;

struct TSupernodes {
    int n = 0, count = 0;
    const int* super = nullptr;  // count + 1 first columns
    const int* pi = nullptr;     // count + 1 starts in rows
    const int* px = nullptr;     // count + 1 starts in x
    const int* rows = nullptr;   // each supernode's rows, ascending
    const int* perm = nullptr;   // perm[k]: the equation of factor column k
    double* x = nullptr;

    explicit TSupernodes(const cholmod_factor& f)
        : n(static_cast<int>(f.n)),
          count(static_cast<int>(f.nsuper)),
          super(static_cast<const int*>(f.super)),
          pi(static_cast<const int*>(f.pi)),
          px(static_cast<const int*>(f.px)),
          rows(static_cast<const int*>(f.s)),
          perm(static_cast<const int*>(f.Perm)),
          x(static_cast<double*>(f.x)) {}
    int Columns(int s) const { return super[s + 1] - super[s]; }
    int Rows(int s) const { return pi[s + 1] - pi[s]; }
};

// A pivot that is not a number, or tiny against its equation's reference.
bool PivotFails(double pivot, double reference, int& code) {
    if (!std::isfinite(pivot)) {
        code = kSolverNonFinite;
        return true;
    }
    if (std::fabs(pivot) <= kPivotTolerance * reference) {
        code = kSolverMechanism;
        return true;
    }
    return false;
}

// The signed factor of the jb x jb block at `a` (leading dimension lda), column by column;
// `reference` and `sign` are the block's own columns'. Returns the failing column or -1.
int FactoriseBlock(double* a, int jb, int lda, const double* reference, signed char* sign, int& code) {
    for (int k = 0; k < jb; ++k) {
        double* column = a + static_cast<std::ptrdiff_t>(k) * lda;
        const double pivot = column[k];
        if (PivotFails(pivot, reference[k], code)) return k;
        const double s = pivot > 0.0 ? 1.0 : -1.0;
        const double l = std::sqrt(std::fabs(pivot));
        sign[k] = pivot > 0.0 ? 1 : -1;
        column[k] = l;
        const double scale = s / l;
        for (int i = k + 1; i < jb; ++i) column[i] *= scale;
        for (int j = k + 1; j < jb; ++j) {
            double* target = a + static_cast<std::ptrdiff_t>(j) * lda;
            const double t = column[j] * s;
#pragma omp simd
            for (int i = j; i < jb; ++i) target[i] -= column[i] * t;
        }
    }
    return -1;
}

// c (rows x cols, leading dimension ldc) = beta c + alpha l l^T on the lower triangle of
// its top square and the rows below it, l: rows x k with leading dimension lda.
void LowerProduct(const double* l, int rows, int cols, int k, int lda, double alpha, double beta, double* c,
                  int ldc) {
    dsyrk_("L", "N", &cols, &k, &alpha, l, &lda, &beta, c, &ldc);
    const int below = rows - cols;
    if (below > 0) dgemm_("N", "T", &below, &cols, &k, &alpha, l + cols, &lda, l, &lda, &beta, c + cols, &ldc);
}

// c = beta c + alpha l S l^T, where top is the first `cols` rows of l. The few negative
// signs come as a correction of the unsigned product, -2 alpha l_j l_j^T for each, so that
// the product itself stays the L L^T's.
void SignedProduct(const double* l, int rows, int cols, int k, int lda, const signed char* sign, double alpha,
                   double beta, double* c, int ldc, std::vector<double>& w) {
    LowerProduct(l, rows, cols, k, lda, alpha, beta, c, ldc);
    const int negatives = static_cast<int>(std::count(sign, sign + k, static_cast<signed char>(-1)));
    if (negatives == 0) return;
    if (w.size() < static_cast<std::size_t>(rows) * negatives) w.resize(static_cast<std::size_t>(rows) * negatives);
    double* to = w.data();
    for (int j = 0; j < k; ++j) {
        if (sign[j] > 0) continue;
        const double* from = l + static_cast<std::ptrdiff_t>(j) * lda;
        std::copy(from, from + rows, to);
        to += rows;
    }
    LowerProduct(w.data(), rows, cols, negatives, rows, -2.0 * alpha, kOne, c, ldc);
}

// Flips the columns of a rows x count block whose sign is negative.
void ApplySigns(double* a, int rows, int count, int lda, const signed char* sign) {
    for (int j = 0; j < count; ++j) {
        if (sign[j] > 0) continue;
        double* column = a + static_cast<std::ptrdiff_t>(j) * lda;
        for (int i = 0; i < rows; ++i) column[i] = -column[i];
    }
}

}  // namespace

// The schedule of a factorisation, from the symbolic factor alone: who updates whom, and
// which supernodes are taken side by side.
struct TSupernodalPlan {
    // Per supernode, the descendants whose rows reach its columns, ascending, each with the
    // places among its own rows of the first such row and of the row after the last.
    std::vector<int> updateStart, updateFrom, updatePlace, updateEnd;
    // Subtrees factorised side by side, each a run of consecutive supernodes (the tree is
    // postordered), costliest first; then the rest, near the root, one at a time.
    std::vector<std::pair<int, int>> subtrees;
    std::vector<int> top;
};

namespace {

// Operations of a supernode's own factorisation and of the updates it sends its ancestors.
double SupernodeCost(const TSupernodes& f, int s) {
    const double c = f.Columns(s), b = f.Rows(s) - f.Columns(s);
    return c * c * c / 3.0 + b * c * c + b * b * c;
}

// Splits the costliest subtree at its root while it outweighs a thread's share of all of
// them: a chain (a tall frame under AMD) ends as all root, a wide tree in many subtrees.
void SplitTree(const TSupernodes& f, std::span<const int> parent, int threads, TSupernodalPlan& plan) {
    const int count = f.count;
    std::vector<double> cost(static_cast<std::size_t>(count), 0.0);
    std::vector<int> first(static_cast<std::size_t>(count)), childStart(static_cast<std::size_t>(count) + 1, 0),
        children(static_cast<std::size_t>(count));
    for (int s = 0; s < count; ++s) first[s] = s;
    for (int s = 0; s < count; ++s) {
        cost[s] += SupernodeCost(f, s);
        if (parent[s] >= 0) {
            cost[parent[s]] += cost[s];
            first[parent[s]] = std::min(first[parent[s]], first[s]);
            ++childStart[parent[s] + 1];
        }
    }
    for (int s = 0; s < count; ++s) childStart[s + 1] += childStart[s];
    std::vector<int> fill(childStart.begin(), childStart.end() - 1);
    for (int s = 0; s < count; ++s) {
        if (parent[s] >= 0) children[fill[parent[s]]++] = s;
    }
    const auto lighter = [&](int a, int b) { return cost[a] < cost[b] || (cost[a] == cost[b] && a > b); };
    std::vector<int> heap;
    double sum = 0.0;
    for (int s = 0; s < count; ++s) {
        if (parent[s] < 0) {
            heap.push_back(s);
            sum += cost[s];
        }
    }
    std::make_heap(heap.begin(), heap.end(), lighter);
    while (!heap.empty() && cost[heap.front()] * threads > sum * kBalance) {
        std::pop_heap(heap.begin(), heap.end(), lighter);
        const int s = heap.back();
        heap.pop_back();
        plan.top.push_back(s);
        sum -= cost[s];
        for (int at = childStart[s]; at < childStart[s + 1]; ++at) {
            heap.push_back(children[at]);
            sum += cost[children[at]];
            std::push_heap(heap.begin(), heap.end(), lighter);
        }
    }
    std::sort(heap.begin(), heap.end(), [&](int a, int b) { return lighter(b, a); });
    for (int s : heap) plan.subtrees.emplace_back(first[s], s);
    std::sort(plan.top.begin(), plan.top.end());
}

int MakePlan(const TSupernodes& f, std::span<const int> superOf, int threads, TSupernodalPlan& plan) {
    const int count = f.count;
    std::vector<int> parent(static_cast<std::size_t>(count), -1);
    plan.updateStart.assign(static_cast<std::size_t>(count) + 1, 0);
    // Each descendant's rows below its columns, in runs [p, last) of one supernode's
    // columns each.
    const auto runs = [&](auto visit) {
        for (int d = 0; d < count; ++d) {
            const int end = f.pi[d + 1];
            for (int p = f.pi[d] + f.Columns(d); p < end;) {
                const int t = superOf[f.rows[p]];
                int last = p;
                while (last < end && f.rows[last] < f.super[t + 1]) ++last;
                visit(d, t, p, last);
                p = last;
            }
        }
    };
    runs([&](int d, int t, int p, int) {
        if (p == f.pi[d] + f.Columns(d)) parent[d] = t;
        ++plan.updateStart[t + 1];
    });
    // A tree not numbered in postorder (never from CHOLMOD's analysis) is taken in order.
    for (int s = 0; s < count; ++s) {
        if (parent[s] >= 0 && parent[s] <= s) return kSolverMismatch;
    }
    for (int s = 0; s < count; ++s) plan.updateStart[s + 1] += plan.updateStart[s];
    const std::size_t updates = static_cast<std::size_t>(plan.updateStart[count]);
    if (!GatedAssign(plan.updateFrom, updates, 0) || !GatedAssign(plan.updatePlace, updates, 0) ||
        !GatedAssign(plan.updateEnd, updates, 0)) {
        return kErrorOutOfMemory;
    }
    std::vector<int> fill(plan.updateStart.begin(), plan.updateStart.end() - 1);
    runs([&](int d, int t, int p, int last) {
        plan.updateFrom[fill[t]] = d;
        plan.updatePlace[fill[t]] = p - f.pi[d];
        plan.updateEnd[fill[t]++] = last - f.pi[d];
    });
    SplitTree(f, parent, threads, plan);
    return kSolverOk;
}

// One thread's scratch: the rows of the supernode it works on (local place per factor row)
// and the dense products.
struct TWorkspace {
    std::vector<int> map;
    std::vector<double> c, w;
};

class TSupernodalFactorisation {
public:
    TSupernodalFactorisation(TSupernodalKind kind, const TSupernodes& f, const TSupernodalScatter& scatter,
                             std::span<const double> values, std::span<const double> reference,
                             std::vector<signed char>& sign, const TWorkerPool& workers, TSupernodalPlan& plan)
        : kind_(kind), f_(f), scatter_(scatter), values_(values), reference_(reference), sign_(sign),
          workers_(workers), plan_(plan) {}

    int Run(int& negatives, TPivotFailure& failure) {
        const std::size_t n = static_cast<std::size_t>(f_.n);
        const int threads = workers_.Threads();
        if (!GatedAssign(superOf_, n, 0)) return kErrorOutOfMemory;
        for (int s = 0; s < f_.count; ++s) std::fill(&superOf_[f_.super[s]], &superOf_[f_.super[s + 1]], s);
        if (kind_ == TSupernodalKind::Signed) {
            if (!GatedAssign(columnReference_, n, 0.0)) return kErrorOutOfMemory;
            for (int k = 0; k < f_.n; ++k) columnReference_[k] = reference_[f_.perm[k]];
        }
        if (const int code = MakePlan(f_, superOf_, threads, plan_); code != kSolverOk) return code;
        workspaces_.resize(static_cast<std::size_t>(threads));
        for (TWorkspace& w : workspaces_) {
            if (!GatedAssign(w.map, n, 0)) return kErrorOutOfMemory;
        }
        TOneBlasThread one;
        LoadTop();
        // Side by side, each subtree on one thread (its values loaded by that thread first); a failure stops its own subtree only,
        // and the first failing column in the factor's order is the one reported.
        const int tasks = static_cast<int>(plan_.subtrees.size());
        std::vector<TColumnFailure> failed(static_cast<std::size_t>(tasks));
        workers_.ForChunks(tasks, 1, [&](int begin, int end, int worker) {
            for (int task = begin; task < end; ++task) {
                const auto [from, to] = plan_.subtrees[task];
                Load(from, to);
                for (int s = from; s <= to && failed[task].code == kSolverOk; ++s) {
                    UpdateFromDescendants(s, workspaces_[worker]);
                    failed[task] = FactoriseSupernode(s, workspaces_[worker]);
                }
            }
        });
        TColumnFailure first;
        for (const TColumnFailure& f : failed) {
            if (f.code != kSolverOk && (first.code == kSolverOk || f.column < first.column)) first = f;
        }
        for (int s : plan_.top) {
            if (first.code != kSolverOk && f_.super[s] > first.column) break;
            UpdateSplitByColumns(s);
            SetFactorisationThreads(one.Threads());
            const TColumnFailure here = FactoriseSupernode(s, workspaces_[0]);
            SetFactorisationThreads(1);
            if (here.code != kSolverOk) {
                first = here;
                break;
            }
        }
        if (first.code != kSolverOk) {
            failure.equation = f_.perm[first.column];
            failure.pivot = first.pivot;
            return first.code;
        }
        negatives = static_cast<int>(std::count(sign_.begin(), sign_.end(), static_cast<signed char>(-1)));
        return kSolverOk;
    }

private:
    struct TColumnFailure {
        int code = kSolverOk;
        int column = 0;
        double pivot = 0.0;
    };

    double* Values(int s) const { return f_.x + f_.px[s]; }

    // The matrix's values into supernodes first..last, the rest of them zero.
    void Load(int first, int last) const {
        std::fill(f_.x + f_.px[first], f_.x + f_.px[last + 1], 0.0);
        scatter_.Place(first, last, values_, f_.x);
    }

    // The supernodes near the root loaded side by side, in slices of their values.
    void LoadTop() const {
        std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> slices;
        for (int s : plan_.top) {
            for (std::ptrdiff_t at = f_.px[s]; at < f_.px[s + 1]; at += kZeroSlice) {
                slices.emplace_back(at, std::min<std::ptrdiff_t>(at + kZeroSlice, f_.px[s + 1]));
            }
        }
        workers_.ForChunks(static_cast<int>(slices.size()), 1, [&](int begin, int end, int) {
            for (int k = begin; k < end; ++k) std::fill(f_.x + slices[k].first, f_.x + slices[k].second, 0.0);
        });
        workers_.ForChunks(static_cast<int>(plan_.top.size()), 1, [&](int begin, int end, int) {
            for (int k = begin; k < end; ++k) scatter_.Place(plan_.top[k], plan_.top[k], values_, f_.x);
        });
    }

    void MapRows(int s, std::vector<int>& map) const {
        for (int p = f_.pi[s], local = 0; p < f_.pi[s + 1]; ++p, ++local) map[f_.rows[p]] = local;
    }

    // Subtracts from s the update of d's rows [first, last) (in s's columns) and the rows
    // below them.
    void Subtract(int s, int d, int first, int last, const int* map, TWorkspace& w) const {
        const int ndcol = f_.Columns(d), ndrow = f_.Rows(d), nsrow = f_.Rows(s);
        const int ndrow1 = last - first, ndrow2 = f_.pi[d + 1] - first;
        const double* l = Values(d) + (first - f_.pi[d]);
        const std::size_t csize = static_cast<std::size_t>(ndrow1) * ndrow2;
        if (w.c.size() < csize) w.c.resize(csize);
        SignedProduct(l, ndrow2, ndrow1, ndcol, ndrow, &sign_[f_.super[d]], kOne, kZero, w.c.data(), ndrow2, w.w);
        double* target = Values(s);
        const int* rowOf = f_.rows + first;
        for (int j = 0; j < ndrow1; ++j) {
            double* column = target + static_cast<std::ptrdiff_t>(map[rowOf[j]]) * nsrow;
            const double* from = w.c.data() + static_cast<std::ptrdiff_t>(j) * ndrow2;
            for (int i = j; i < ndrow2; ++i) column[map[rowOf[i]]] -= from[i];
        }
    }

    // The left-looking updates of s by every supernode whose rows reach its columns.
    void UpdateFromDescendants(int s, TWorkspace& w) const {
        MapRows(s, w.map);
        for (int u = plan_.updateStart[s]; u < plan_.updateStart[s + 1]; ++u) {
            const int d = plan_.updateFrom[u];
            Subtract(s, d, f_.pi[d] + plan_.updatePlace[u], f_.pi[d] + plan_.updateEnd[u], w.map.data(), w);
        }
    }

    // The same updates with s's columns cut in ranges of about equal area, one per thread:
    // each range is written by its own thread, from the descendants in the same order.
    void UpdateSplitByColumns(int s) {
        const int updates = plan_.updateStart[s + 1] - plan_.updateStart[s];
        const int nscol = f_.Columns(s), nsrow = f_.Rows(s);
        const int ranges = std::clamp(std::min(workers_.Threads(), nscol / kRangeColumns), 1, nscol);
        if (updates == 0) return;
        MapRows(s, workspaces_[0].map);
        std::vector<int> bound(static_cast<std::size_t>(ranges) + 1, nscol);
        // Column j holds nsrow - j values.
        const double area = (2.0 * nsrow - nscol + 1) * nscol / 2.0;
        bound[0] = 0;
        for (int r = 1, j = 0; r < ranges; ++r) {
            const double wanted = area * r / ranges;
            while (j < nscol && (2.0 * nsrow - j + 1) * j / 2.0 < wanted) ++j;
            bound[r] = j;
        }
        const int k1 = f_.super[s];
        const int* map = workspaces_[0].map.data();
        workers_.ForChunks(ranges, 1, [&](int begin, int end, int worker) {
            for (int r = begin; r < end; ++r) {
                const int low = k1 + bound[r], high = k1 + bound[r + 1];
                if (low >= high) continue;
                for (int u = plan_.updateStart[s]; u < plan_.updateStart[s + 1]; ++u) {
                    const int d = plan_.updateFrom[u], first = f_.pi[d] + plan_.updatePlace[u];
                    const int last = f_.pi[d] + plan_.updateEnd[u];
                    const int* from = std::lower_bound(f_.rows + first, f_.rows + last, low);
                    const int* to = std::lower_bound(from, f_.rows + last, high);
                    if (from != to) {
                        Subtract(s, d, static_cast<int>(from - f_.rows), static_cast<int>(to - f_.rows), map,
                                 workspaces_[worker]);
                    }
                }
            }
        });
    }

    TColumnFailure FactoriseSupernode(int s, TWorkspace& w) {
        return kind_ == TSupernodalKind::Definite ? FactoriseDefinite(s) : FactoriseSigned(s, w);
    }

    // The diagonal block by LAPACK, which stops at a pivot that is not positive, then the
    // rows below it in one solve.
    TColumnFailure FactoriseDefinite(int s) {
        const int k1 = f_.super[s];
        int nscol = f_.Columns(s), nsrow = f_.Rows(s), info = 0;
        double* a = Values(s);
        dpotrf_("L", &nscol, a, &nsrow, &info);
        if (info > 0) return {kSolverMechanism, k1 + info - 1, 0.0};
        int below = nsrow - nscol;
        if (below > 0) dtrsm_("R", "L", "T", "N", &below, &nscol, &kOne, a, &nsrow, a + nscol, &nsrow);
        return {};
    }

    // Right-looking over panels of the diagonal block, then the rows below it in one solve.
    TColumnFailure FactoriseSigned(int s, TWorkspace& w) {
        const int k1 = f_.super[s], nscol = f_.Columns(s), nsrow = f_.Rows(s);
        double* a = Values(s);
        signed char* sign = &sign_[k1];
        for (int j0 = 0; j0 < nscol; j0 += kPanel) {
            const int jb = std::min(kPanel, nscol - j0);
            double* panel = a + j0 + static_cast<std::ptrdiff_t>(j0) * nsrow;
            int code = kSolverOk;
            const int failed = FactoriseBlock(panel, jb, nsrow, &columnReference_[k1 + j0], sign + j0, code);
            if (failed >= 0) return {code, k1 + j0 + failed, panel[failed + static_cast<std::ptrdiff_t>(failed) * nsrow]};
            const int rest = nscol - j0 - jb;
            if (rest == 0) continue;
            double* under = panel + jb;
            dtrsm_("R", "L", "T", "N", &rest, &jb, &kOne, panel, &nsrow, under, &nsrow);
            ApplySigns(under, rest, jb, nsrow, sign + j0);
            double* trailing = under + static_cast<std::ptrdiff_t>(jb) * nsrow;
            SignedProduct(under, rest, rest, jb, nsrow, sign + j0, kMinusOne, kOne, trailing, nsrow, w.w);
        }
        const int below = nsrow - nscol;
        if (below == 0) return {};
        dtrsm_("R", "L", "T", "N", &below, &nscol, &kOne, a, &nsrow, a + nscol, &nsrow);
        ApplySigns(a + nscol, below, nscol, nsrow, sign);
        return {};
    }

    TSupernodalKind kind_;
    const TSupernodes& f_;
    const TSupernodalScatter& scatter_;
    std::span<const double> values_;
    std::span<const double> reference_;
    std::vector<signed char>& sign_;
    const TWorkerPool& workers_;
    TSupernodalPlan& plan_;
    std::vector<TWorkspace> workspaces_;
    std::vector<int> superOf_;
    std::vector<double> columnReference_;
};

cholmod_dense DenseView(std::span<double> values, int n, int count) {
    cholmod_dense b{};
    b.nrow = static_cast<std::size_t>(n);
    b.ncol = static_cast<std::size_t>(count);
    b.nzmax = values.size();
    b.d = static_cast<std::size_t>(n);
    b.x = values.data();
    b.xtype = CHOLMOD_REAL;
    b.dtype = CHOLMOD_DOUBLE;
    return b;
}

}  // namespace

int TSupernodalScatter::Prepare(const cholmod_factor& factor, std::span<const int> columnStart,
                                std::span<const int> rows, const TWorkerPool& workers) {
    superStart_.clear();
    source_.clear();
    target_.clear();
    perm_.clear();
    if (!factor.is_super || factor.itype != CHOLMOD_INT) return kSolverMismatch;
    const TSupernodes f(factor);
    if (columnStart.size() != static_cast<std::size_t>(f.n) + 1) return kSolverMismatch;
    std::vector<int> place, superOf, supernodeOfValue, superStart, source;
    std::vector<std::ptrdiff_t> destination, target;
    const std::size_t n = static_cast<std::size_t>(f.n), stored = rows.size();
    if (!GatedAssign(place, n, 0) || !GatedAssign(superOf, n, 0) || !GatedAssign(perm_, n, 0) ||
        !GatedAssign(destination, stored, std::ptrdiff_t{0}) || !GatedAssign(supernodeOfValue, stored, 0) ||
        !GatedAssign(superStart, static_cast<std::size_t>(f.count) + 1, 0) || !GatedAssign(source, stored, 0) ||
        !GatedAssign(target, stored, std::ptrdiff_t{0})) {
        return kErrorOutOfMemory;
    }
    for (int k = 0; k < f.n; ++k) place[f.perm[k]] = k;
    for (int s = 0; s < f.count; ++s) std::fill(&superOf[f.super[s]], &superOf[f.super[s + 1]], s);
    std::atomic<bool> outside{false};
    workers.ForChunks(f.n, 2048, [&](int first, int last, int) {
        for (int j = first; j < last; ++j) {
            for (int at = columnStart[j]; at < columnStart[j + 1]; ++at) {
                const int a = place[rows[at]], b = place[j];
                const int row = std::max(a, b), column = std::min(a, b);
                const int s = superOf[column];
                const int* begin = f.rows + f.pi[s];
                const int* end = f.rows + f.pi[s + 1];
                const int* found = std::lower_bound(begin, end, row);
                if (found == end || *found != row) {
                    outside.store(true, std::memory_order_relaxed);
                    return;
                }
                destination[at] =
                    f.px[s] + (found - begin) + static_cast<std::ptrdiff_t>(column - f.super[s]) * f.Rows(s);
                supernodeOfValue[at] = s;
            }
        }
    });
    if (outside.load()) return kSolverMismatch;
    for (std::size_t at = 0; at < stored; ++at) ++superStart[supernodeOfValue[at] + 1];
    for (int s = 0; s < f.count; ++s) superStart[s + 1] += superStart[s];
    std::vector<int> fill(superStart.begin(), superStart.end() - 1);
    for (std::size_t at = 0; at < stored; ++at) {
        const int k = fill[supernodeOfValue[at]]++;
        source[k] = static_cast<int>(at);
        target[k] = destination[at];
    }
    std::copy(f.perm, f.perm + f.n, perm_.begin());
    nsuper_ = factor.nsuper;
    xsize_ = factor.xsize;
    superStart_.swap(superStart);
    source_.swap(source);
    target_.swap(target);
    return kSolverOk;
}

void TSupernodalScatter::Place(int first, int last, std::span<const double> values, double* x) const {
    for (int k = superStart_[first]; k < superStart_[last + 1]; ++k) x[target_[k]] = values[source_[k]];
}

bool TSupernodalScatter::Fits(const cholmod_factor& factor) const {
    if (!factor.is_super || factor.nsuper != nsuper_ || factor.xsize != xsize_ || factor.n != perm_.size()) {
        return false;
    }
    const int* perm = static_cast<const int*>(factor.Perm);
    return std::equal(perm_.begin(), perm_.end(), perm);
}

std::size_t TSupernodalScatter::Bytes() const {
    return target_.capacity() * sizeof(std::ptrdiff_t) +
           (superStart_.capacity() + source_.capacity() + perm_.capacity()) * sizeof(int);
}

int FactoriseSupernodal(TSupernodalKind kind, const TSupernodalScatter& scatter, cholmod_factor& factor,
                        cholmod_common& common, const TWorkerPool& workers, std::span<const double> values,
                        std::span<const double> reference, std::vector<signed char>& sign, int& negatives,
                        TPivotFailure& failure, TSupernodalPlanHolder& plan) {
    negatives = 0;
    plan.reset();
    const bool referenced = kind == TSupernodalKind::Signed;
    if (!scatter.Fits(factor) || values.size() != scatter.ValueCount() ||
        (referenced && reference.size() != factor.n)) {
        return kSolverMismatch;
    }
    // A symbolic factor gets its values, laid out as CHOLMOD's supernodal L L^T.
    if (factor.xtype == CHOLMOD_PATTERN && !cholmod_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, &factor, &common)) {
        return kErrorOutOfMemory;
    }
    if (!factor.is_ll || factor.xtype != CHOLMOD_REAL) return kSolverMismatch;
    if (!GatedAssign(sign, factor.n, static_cast<signed char>(1))) return kErrorOutOfMemory;
    const TSupernodes f(factor);
    try {
        auto made = std::make_shared<TSupernodalPlan>();
        const int code =
            TSupernodalFactorisation(kind, f, scatter, values, reference, sign, workers, *made).Run(negatives, failure);
        if (code == kSolverOk) plan = std::move(made);
        return code;
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
}

namespace {

// The substitutions of a supernodal factor on the schedule of its factorisation, for
// `count` right-hand sides in factor order (y: n by count). Forward, each supernode gathers
// what its descendants subtract from it; backward, what its ancestors' solutions subtract.
// A supernode near the root shares its gathering among the threads, each summing its part
// apart, the parts then added in a fixed order.
class TSupernodalSolve {
public:
    TSupernodalSolve(const TSupernodes& f, const TSupernodalPlan& plan, const TWorkerPool& workers, double* y,
                     int count)
        : f_(f), plan_(plan), workers_(workers), y_(y), count_(count), parts_(static_cast<std::size_t>(workers.Threads())) {}

    void Forward() {
        workers_.ForChunks(static_cast<int>(plan_.subtrees.size()), 1, [&](int begin, int end, int worker) {
            for (int task = begin; task < end; ++task) {
                for (int s = plan_.subtrees[task].first; s <= plan_.subtrees[task].second; ++s) {
                    for (int u = plan_.updateStart[s]; u < plan_.updateStart[s + 1]; ++u) {
                        const int d = plan_.updateFrom[u];
                        Gather(s, d, f_.pi[d] + plan_.updatePlace[u], f_.pi[d] + plan_.updateEnd[u],
                               Y(f_.super[s]), f_.n, parts_[worker]);
                    }
                    Divide(s, false);
                }
            }
        });
        // Near the root the rows of all the updates of a supernode are cut in slices.
        std::vector<int> runStart;
        for (int s : plan_.top) {
            runStart.assign(1, 0);
            for (int u = plan_.updateStart[s]; u < plan_.updateStart[s + 1]; ++u) {
                runStart.push_back(runStart.back() + plan_.updateEnd[u] - plan_.updatePlace[u]);
            }
            Shared(s, runStart.back(), [&](int from, int to, TPart& part) {
                for (int u = plan_.updateStart[s], k = 0; u < plan_.updateStart[s + 1]; ++u, ++k) {
                    const int begin = std::max(from, runStart[k]), end = std::min(to, runStart[k + 1]);
                    if (begin >= end) continue;
                    const int first = f_.pi[plan_.updateFrom[u]] + plan_.updatePlace[u] - runStart[k];
                    Gather(s, plan_.updateFrom[u], first + begin, first + end, part.sum.data(), f_.Columns(s), part);
                }
            });
            Divide(s, false);
        }
    }

    void Backward() {
        for (auto s = plan_.top.rbegin(); s != plan_.top.rend(); ++s) {
            const int below = f_.Rows(*s) - f_.Columns(*s);
            Shared(*s, below, [&](int from, int to, TPart& part) {
                Below(*s, from, to, part.sum.data(), f_.Columns(*s), part);
            });
            Divide(*s, true);
        }
        workers_.ForChunks(static_cast<int>(plan_.subtrees.size()), 1, [&](int begin, int end, int worker) {
            for (int task = begin; task < end; ++task) {
                for (int s = plan_.subtrees[task].second; s >= plan_.subtrees[task].first; --s) {
                    Below(s, 0, f_.Rows(s) - f_.Columns(s), Y(f_.super[s]), f_.n, parts_[worker]);
                    Divide(s, true);
                }
            }
        });
    }

private:
    struct TPart {
        std::vector<double> sum, product;
    };

    double* Y(int k) const { return y_ + k; }
    const double* Values(int s) const { return f_.x + f_.px[s]; }

    // Solves with s's diagonal block (its transpose backward) in place.
    void Divide(int s, bool transposed) const {
        int nscol = f_.Columns(s), nsrow = f_.Rows(s), n = f_.n, count = count_;
        dtrsm_("L", "L", transposed ? "T" : "N", "N", &nscol, &count, &kOne, Values(s), &nsrow, Y(f_.super[s]), &n);
    }

    // Subtracts from `into` (s's columns by count, leading dimension ld) the product of d's
    // rows [first, last), which fall in s's columns, with d's solutions.
    void Gather(int s, int d, int first, int last, double* into, int ld, TPart& part) const {
        const int k1 = f_.super[s];
        int rows = last - first, ndcol = f_.Columns(d), ndrow = f_.Rows(d), n = f_.n, count = count_;
        const std::size_t size = static_cast<std::size_t>(rows) * count_;
        if (part.product.size() < size) part.product.resize(size);
        dgemm_("N", "N", &rows, &count, &ndcol, &kOne, Values(d) + (first - f_.pi[d]), &ndrow, Y(f_.super[d]), &n,
               &kZero, part.product.data(), &rows);
        for (int r = 0; r < count_; ++r) {
            double* column = into + static_cast<std::ptrdiff_t>(r) * ld - k1;
            const double* product = part.product.data() + static_cast<std::ptrdiff_t>(r) * rows;
            for (int i = 0; i < rows; ++i) column[f_.rows[first + i]] -= product[i];
        }
    }

    // Subtracts from `into` (leading dimension ld) the product of s's rows below its
    // columns, [from, to) of them, with their solutions.
    void Below(int s, int from, int to, double* into, int ld, TPart& part) const {
        int rows = to - from;
        if (rows <= 0) return;
        int nscol = f_.Columns(s), nsrow = f_.Rows(s), count = count_;
        const std::size_t size = static_cast<std::size_t>(rows) * count_;
        if (part.product.size() < size) part.product.resize(size);
        const int* row = f_.rows + f_.pi[s] + nscol + from;
        for (int r = 0; r < count_; ++r) {
            const double* x = y_ + static_cast<std::ptrdiff_t>(r) * f_.n;
            double* gathered = part.product.data() + static_cast<std::ptrdiff_t>(r) * rows;
            for (int i = 0; i < rows; ++i) gathered[i] = x[row[i]];
        }
        dgemm_("T", "N", &nscol, &count, &rows, &kMinusOne, Values(s) + nscol + from, &nsrow, part.product.data(),
               &rows, &kOne, into, &ld);
    }

    // Work 0..total of supernode s cut in one slice per thread, each summed into its part
    // by `work(from, to, part)`; the parts are then added to s's values of y in order.
    template <class Work>
    void Shared(int s, int total, Work work) {
        if (total <= 0) return;
        const int nscol = f_.Columns(s), slices = std::min(workers_.Threads(), total);
        const std::size_t size = static_cast<std::size_t>(nscol) * count_;
        workers_.ForChunks(slices, 1, [&](int begin, int end, int) {
            for (int slice = begin; slice < end; ++slice) {
                TPart& part = parts_[slice];
                part.sum.assign(size, 0.0);
                work(static_cast<int>(static_cast<long long>(total) * slice / slices),
                     static_cast<int>(static_cast<long long>(total) * (slice + 1) / slices), part);
            }
        });
        for (int slice = 0; slice < slices; ++slice) {
            for (int r = 0; r < count_; ++r) {
                double* column = Y(f_.super[s]) + static_cast<std::ptrdiff_t>(r) * f_.n;
                const double* sum = parts_[slice].sum.data() + static_cast<std::ptrdiff_t>(r) * nscol;
                for (int j = 0; j < nscol; ++j) column[j] += sum[j];
            }
        }
    }

    const TSupernodes& f_;
    const TSupernodalPlan& plan_;
    const TWorkerPool& workers_;
    double* y_;
    int count_;
    std::vector<TPart> parts_;
};

}  // namespace

int SolveSupernodal(const cholmod_factor& factor, const TSupernodalPlan& plan, const TWorkerPool& workers,
                    std::span<const signed char> sign, std::span<double> rightHandSides, int count) {
    const TSupernodes f(factor);
    const std::size_t n = static_cast<std::size_t>(f.n);
    std::vector<double> y;
    if (!GatedAssign(y, n * count, 0.0)) return kErrorOutOfMemory;
    for (int r = 0; r < count; ++r) {
        for (std::size_t k = 0; k < n; ++k) y[r * n + k] = rightHandSides[r * n + f.perm[k]];
    }
    try {
        TOneBlasThread one;
        TSupernodalSolve solve(f, plan, workers, y.data(), count);
        solve.Forward();
        if (!sign.empty()) {
            for (int r = 0; r < count; ++r) {
                for (std::size_t k = 0; k < n; ++k) y[r * n + k] *= sign[k];
            }
        }
        solve.Backward();
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    if (!std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); })) return kSolverNonFinite;
    for (int r = 0; r < count; ++r) {
        for (std::size_t k = 0; k < n; ++k) rightHandSides[r * n + f.perm[k]] = y[r * n + k];
    }
    return kSolverOk;
}

int SolveSigned(cholmod_factor& factor, cholmod_common& common, std::span<const signed char> sign,
                std::span<double> rightHandSides, int count) {
    const int n = static_cast<int>(factor.n);
    cholmod_dense b = DenseView(rightHandSides, n, count);
    cholmod_dense* permuted = cholmod_solve(CHOLMOD_P, &factor, &b, &common);
    cholmod_dense* forward = permuted ? cholmod_solve(CHOLMOD_L, &factor, permuted, &common) : nullptr;
    cholmod_free_dense(&permuted, &common);
    if (!forward) return kErrorOutOfMemory;
    double* y = static_cast<double*>(forward->x);
    for (int r = 0; r < count; ++r) {
        double* column = y + static_cast<std::ptrdiff_t>(r) * n;
        for (int k = 0; k < n; ++k) {
            if (sign[k] < 0) column[k] = -column[k];
        }
    }
    cholmod_dense* back = cholmod_solve(CHOLMOD_Lt, &factor, forward, &common);
    cholmod_free_dense(&forward, &common);
    cholmod_dense* solved = back ? cholmod_solve(CHOLMOD_Pt, &factor, back, &common) : nullptr;
    cholmod_free_dense(&back, &common);
    if (!solved) return kErrorOutOfMemory;
    const double* x = static_cast<const double*>(solved->x);
    const std::size_t total = rightHandSides.size();
    const bool finite = std::all_of(x, x + total, [](double v) { return std::isfinite(v); });
    if (finite) std::copy(x, x + total, rightHandSides.begin());
    cholmod_free_dense(&solved, &common);
    return finite ? kSolverOk : kSolverNonFinite;
}

}  // namespace bw
