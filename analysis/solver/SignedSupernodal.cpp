/*
 * Factorises a symmetric matrix that may be indefinite as L S L^T, S being a diagonal of +1 and
 * -1, inside the storage of a CHOLMOD supernodal factor. TSupernodalScatter::Prepare works out
 * once where each matrix value lands in that storage; FactoriseSigned then scatters the values and
 * runs TSignedFactorisation over the supernodes with BLAS calls. SolveSigned borrows CHOLMOD's
 * triangular solves and applies S between them, so it needs the signs of the same factorisation.
 * Signs go by factor column, references and right-hand sides by equation. There is no pivoting: a
 * pivot that is too small stops the work.
 */
#include "analysis/solver/SignedSupernodal.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <cholmod.h>

#include "core/containers/GatedStorage.h"

extern "C" {
void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc);
void dtrsm_(const char* side, const char* uplo, const char* ta, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb);
}

namespace bw {

namespace {

// Columns of a supernode's diagonal block factorised at a time: the trailing update of
// the rest runs as one BLAS-3 call per panel.
constexpr int kPanel = 96;
constexpr double kOne = 1.0, kMinusOne = -1.0, kZero = 0.0;

// A typed view of the factor's arrays that owns nothing, so the factor must outlive it and x must
// exist before values are touched. A supernode is a dense column-major block with Rows(s) as
// leading dimension; its first Columns(s) rows are its own diagonal block.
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
    // Tested first because a comparison with NaN is false and would let it through the next check.
    if (!std::isfinite(pivot)) {
        code = kSolverNonFinite;
        return true;
    }
    // The comparison includes equality, so a zero pivot fails even where the reference is zero.
    if (std::fabs(pivot) <= kPivotTolerance * reference) {
        code = kSolverMechanism;
        return true;
    }
    return false;
}

// The signed factor of the jb x jb block at `a` (leading dimension lda), column by column;
// `reference` and `sign` are the block's own columns'. Returns the failing column or -1.
int FactoriseBlock(double* a, int jb, int lda, const double* reference, signed char* sign, int& code) {
    // Works on the lower triangle only. For the block 4, 2, -3 (diagonal, below it, diagonal) the
    // first pivot gives l = 2, sign +1 and 1 below; the second becomes -3 - 1 = -4, so l = 2 with
    // sign -1. Check: 1 * 1 - 2 * 2 = -3.
    for (int k = 0; k < jb; ++k) {
        double* column = a + static_cast<std::ptrdiff_t>(k) * lda;
        const double pivot = column[k];
        if (PivotFails(pivot, reference[k], code)) return k;
        const double s = pivot > 0.0 ? 1.0 : -1.0;
        const double l = std::sqrt(std::fabs(pivot));
        sign[k] = pivot > 0.0 ? 1 : -1;
        // Written only after the pivot has passed, so a failing pivot stays in place for the
        // caller to report.
        column[k] = l;
        // The entry below the pivot equals l_ik * s * l, and s is its own inverse, so dividing by
        // l and multiplying by s yields l_ik.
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
    // dsyrk leaves the strict upper triangle of the square alone; callers must not read it.
    dsyrk_("L", "N", &cols, &k, &alpha, l, &lda, &beta, c, &ldc);
    const int below = rows - cols;
    if (below > 0) dgemm_("N", "T", &below, &cols, &k, &alpha, l + cols, &lda, l, &lda, &beta, c + cols, &ldc);
}

// c = beta c + alpha l S l^T, where top is the first `cols` rows of l. The few negative
// signs come as a correction of the unsigned product, -2 alpha l_j l_j^T for each, so that
// the product itself stays the L L^T's.
void SignedProduct(const double* l, int rows, int cols, int k, int lda, const signed char* sign, double alpha,
                   double beta, double* c, int ldc, std::vector<double>& w) {
    // The unsigned product counts a negative column as +1 where -1 is due, hence the correction of
    // -2. A single entry 3 with a negative sign gives 9 - 18 = -9.
    LowerProduct(l, rows, cols, k, lda, alpha, beta, c, ldc);
    const int negatives = static_cast<int>(std::count(sign, sign + k, static_cast<signed char>(-1)));
    if (negatives == 0) return;
    // The work array only grows, so later calls reuse it; the negative columns are packed in it
    // with `rows` as leading dimension.
    if (w.size() < static_cast<std::size_t>(rows) * negatives) w.resize(static_cast<std::size_t>(rows) * negatives);
    double* to = w.data();
    for (int j = 0; j < k; ++j) {
        if (sign[j] > 0) continue;
        const double* from = l + static_cast<std::ptrdiff_t>(j) * lda;
        std::copy(from, from + rows, to);
        to += rows;
    }
    // beta is one here because the first product has already scaled c.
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

// Left-looking over supernodes: each one first collects the updates of earlier ones, then is
// factorised. head_[s] starts a list, chained through next_, of the supernodes whose next unused
// row falls in the columns of s; position_[d] counts the rows of d already used up. A supernode
// sits in at most one list at a time.
class TSignedFactorisation {
public:
    TSignedFactorisation(const TSupernodes& f, std::span<const double> reference, std::vector<signed char>& sign)
        : f_(f), reference_(reference), sign_(sign) {}

    int Run(int& negatives, TPivotFailure& failure) {
        const std::size_t n = static_cast<std::size_t>(f_.n), count = static_cast<std::size_t>(f_.count);
        if (!GatedAssign(map_, n, 0) || !GatedAssign(head_, count, -1) || !GatedAssign(next_, count, -1) ||
            !GatedAssign(position_, count, 0) || !GatedAssign(superOf_, n, 0) ||
            !GatedAssign(columnReference_, n, 0.0)) {
            return kErrorOutOfMemory;
        }
        for (int s = 0; s < f_.count; ++s) std::fill(&superOf_[f_.super[s]], &superOf_[f_.super[s + 1]], s);
        // References come by equation but pivots by factor column, so they are permuted once here.
        for (int k = 0; k < f_.n; ++k) columnReference_[k] = reference_[f_.perm[k]];
        // Ascending order is required: a supernode is updated only by those before it, and they
        // must be finished by then.
        for (int s = 0; s < f_.count; ++s) {
            UpdateFromDescendants(s);
            if (const int code = FactoriseSupernode(s, failure); code != kSolverOk) return code;
        }
        // By Sylvester's law of inertia this is also the number of negative eigenvalues. It is set
        // only when every supernode succeeded.
        negatives = static_cast<int>(std::count(sign_.begin(), sign_.end(), static_cast<signed char>(-1)));
        return kSolverOk;
    }

private:
    double* Values(int s) const { return f_.x + f_.px[s]; }

    // The left-looking updates of s by every supernode whose rows reach its columns.
    void UpdateFromDescendants(int s) {
        const int k2 = f_.super[s + 1], nsrow = f_.Rows(s);
        // Maps a factor row to its place within s. Entries left by other supernodes are not read,
        // since the remaining rows of a descendant all occur among the rows of s.
        for (int p = f_.pi[s], local = 0; p < f_.pi[s + 1]; ++p, ++local) map_[f_.rows[p]] = local;
        double* target = Values(s);
        for (int d = head_[s]; d >= 0;) {
            // Link overwrites next_[d], so the successor is saved before d changes lists.
            const int after = next_[d];
            const int ndcol = f_.Columns(d), ndrow = f_.Rows(d);
            const int first = f_.pi[d] + position_[d];
            // Rows ascend, so those falling in the columns of s form one run from first to last.
            // If d has rows 0,1,4,5,9 with position 2 and s covers columns 4 to 6, then ndrow1 = 2
            // (rows 4 and 5), ndrow2 = 3, and d moves on to the supernode holding column 9.
            int last = first;
            while (last < f_.pi[d + 1] && f_.rows[last] < k2) ++last;
            const int ndrow1 = last - first, ndrow2 = f_.pi[d + 1] - first;
            const double* l = Values(d) + position_[d];
            const std::size_t csize = static_cast<std::size_t>(ndrow1) * ndrow2;
            if (c_.size() < csize) c_.resize(csize);
            // The product goes to a buffer because its rows are generally scattered in s. With
            // beta zero BLAS does not read the buffer, so leftovers in it do no harm.
            SignedProduct(l, ndrow2, ndrow1, ndcol, ndrow, &sign_[f_.super[d]], kOne, kZero, c_.data(), ndrow2, w_);
            const int* rowOf = f_.rows + first;
            for (int j = 0; j < ndrow1; ++j) {
                double* column = target + static_cast<std::ptrdiff_t>(map_[rowOf[j]]) * nsrow;
                const double* from = c_.data() + static_cast<std::ptrdiff_t>(j) * ndrow2;
                // Starts at the diagonal, as only the lower triangle of the product is computed.
                for (int i = j; i < ndrow2; ++i) column[map_[rowOf[i]]] -= from[i];
            }
            position_[d] = last - f_.pi[d];
            // A supernode with rows left queues for the owner of its next row; one that is used up
            // drops out of all lists.
            if (position_[d] < ndrow) Link(d, superOf_[f_.rows[last]]);
            d = after;
        }
        head_[s] = -1;
    }

    void Link(int d, int into) {
        next_[d] = head_[into];
        head_[into] = d;
    }

    // Right-looking over panels of the diagonal block, then the rows below it in one solve.
    int FactoriseSupernode(int s, TPivotFailure& failure) {
        const int k1 = f_.super[s], nscol = f_.Columns(s), nsrow = f_.Rows(s);
        double* a = Values(s);
        signed char* sign = &sign_[k1];
        // A block of 200 columns is done in panels of 96, 96 and 8, leaving 104, 8 and 0 columns
        // to update after each.
        for (int j0 = 0; j0 < nscol; j0 += kPanel) {
            const int jb = std::min(kPanel, nscol - j0);
            double* panel = a + j0 + static_cast<std::ptrdiff_t>(j0) * nsrow;
            int code = kSolverOk;
            const int failed = FactoriseBlock(panel, jb, nsrow, &columnReference_[k1 + j0], sign + j0, code);
            if (failed >= 0) {
                // Translates the local column back through the permutation to a 0-based equation.
                failure.equation = f_.perm[k1 + j0 + failed];
                failure.pivot = panel[failed + static_cast<std::ptrdiff_t>(failed) * nsrow];
                return code;
            }
            const int rest = nscol - j0 - jb;
            if (rest == 0) continue;
            double* under = panel + jb;
            // Solves X L^T = A for the rows of the diagonal block under the panel. That X is still
            // L S, so the signs are taken out of its columns next.
            dtrsm_("R", "L", "T", "N", &rest, &jb, &kOne, panel, &nsrow, under, &nsrow);
            ApplySigns(under, rest, jb, nsrow, sign + j0);
            double* trailing = under + static_cast<std::ptrdiff_t>(jb) * nsrow;
            // Subtracts under S under^T from the trailing triangle, so the next panel starts with
            // all earlier panels accounted for.
            SignedProduct(under, rest, rest, jb, nsrow, sign + j0, kMinusOne, kOne, trailing, nsrow, w_);
        }
        const int below = nsrow - nscol;
        if (below == 0) return kSolverOk;
        // The rows below the block wait until its whole triangle is finished and are then solved
        // in one call.
        dtrsm_("R", "L", "T", "N", &below, &nscol, &kOne, a, &nsrow, a + nscol, &nsrow);
        ApplySigns(a + nscol, below, nscol, nsrow, sign);
        // The supernode's own rows count as used, so its first update goes to the owner of the
        // first row below the block.
        position_[s] = nscol;
        Link(s, superOf_[f_.rows[f_.pi[s] + nscol]]);
        return kSolverOk;
    }

    const TSupernodes& f_;
    std::span<const double> reference_;
    std::vector<signed char>& sign_;
    std::vector<int> map_, head_, next_, position_, superOf_;
    std::vector<double> columnReference_, c_, w_;
};

// Wraps the caller's memory without copying, so the view must never go to cholmod_free_dense.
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
                                std::span<const int> rows) {
    destination_.clear();
    perm_.clear();
    // The factor's index arrays are read as int, so any other index type is refused.
    if (!factor.is_super || factor.itype != CHOLMOD_INT) return kSolverMismatch;
    const TSupernodes f(factor);
    if (columnStart.size() != static_cast<std::size_t>(f.n) + 1) return kSolverMismatch;
    std::vector<int> place, superOf;
    std::vector<std::ptrdiff_t> destination;
    const std::size_t n = static_cast<std::size_t>(f.n);
    if (!GatedAssign(place, n, 0) || !GatedAssign(superOf, n, 0) || !GatedAssign(perm_, n, 0) ||
        !GatedAssign(destination, rows.size(), std::ptrdiff_t{0})) {
        return kErrorOutOfMemory;
    }
    for (int k = 0; k < f.n; ++k) place[f.perm[k]] = k;
    for (int s = 0; s < f.count; ++s) std::fill(&superOf[f.super[s]], &superOf[f.super[s + 1]], s);
    for (int j = 0; j < f.n; ++j) {
        for (int at = columnStart[j]; at < columnStart[j + 1]; ++at) {
            // An entry may come from either triangle: places 2 and 5 lead to row 5, column 2,
            // whichever is the row.
            const int a = place[rows[at]], b = place[j];
            const int row = std::max(a, b), column = std::min(a, b);
            const int s = superOf[column];
            const int* begin = f.rows + f.pi[s];
            const int* end = f.rows + f.pi[s + 1];
            const int* found = std::lower_bound(begin, end, row);
            // The factor's pattern has no place for this entry, so the factor was analysed for
            // another matrix.
            if (found == end || *found != row) return kSolverMismatch;
            // Start of the block, offset of the row, then whole columns. With px 10, the third
            // row, the supernode's second column and 4 rows: 10 + 2 + 1 * 4 = 16.
            destination[at] = f.px[s] + (found - begin) + static_cast<std::ptrdiff_t>(column - f.super[s]) * f.Rows(s);
        }
    }
    std::copy(f.perm, f.perm + f.n, perm_.begin());
    nsuper_ = factor.nsuper;
    xsize_ = factor.xsize;
    // Swapped in last, so a failed call leaves no destinations behind.
    destination_.swap(destination);
    return kSolverOk;
}

// The size is compared before the permutation, which keeps std::equal within both arrays.
bool TSupernodalScatter::Fits(const cholmod_factor& factor) const {
    if (!factor.is_super || factor.nsuper != nsuper_ || factor.xsize != xsize_ || factor.n != perm_.size()) {
        return false;
    }
    const int* perm = static_cast<const int*>(factor.Perm);
    return std::equal(perm_.begin(), perm_.end(), perm);
}

std::size_t TSupernodalScatter::Bytes() const {
    return destination_.capacity() * sizeof(std::ptrdiff_t) + perm_.capacity() * sizeof(int);
}

// Can be repeated on one factor with new values, since the old contents are wiped first. The
// values must follow the order of the entries given to Prepare.
int FactoriseSigned(const TSupernodalScatter& scatter, cholmod_factor& factor, cholmod_common& common,
                    std::span<const double> values, std::span<const double> reference, std::vector<signed char>& sign,
                    int& negatives, TPivotFailure& failure) {
    negatives = 0;
    if (!scatter.Fits(factor) || values.size() != scatter.Destinations().size() || reference.size() != factor.n) {
        return kSolverMismatch;
    }
    // A symbolic factor gets its values, laid out as CHOLMOD's supernodal L L^T.
    if (factor.xtype == CHOLMOD_PATTERN && !cholmod_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, &factor, &common)) {
        return kErrorOutOfMemory;
    }
    if (!factor.is_ll || factor.xtype != CHOLMOD_REAL) return kSolverMismatch;
    if (!GatedAssign(sign, factor.n, static_cast<signed char>(1))) return kErrorOutOfMemory;
    // Taken only now, because converting a symbolic factor is what allocates x.
    const TSupernodes f(factor);
    // Places that only fill in during the factorisation get no value from the scatter and must
    // start at zero.
    std::fill(f.x, f.x + factor.xsize, 0.0);
    const std::span<const std::ptrdiff_t> destination = scatter.Destinations();
    for (std::size_t at = 0; at < values.size(); ++at) f.x[destination[at]] = values[at];
    try {
        return TSignedFactorisation(f, reference, sign).Run(negatives, failure);
    } catch (const std::bad_alloc&) {
        // The update buffers grow by plain resizes, which throw.
        return kErrorOutOfMemory;
    }
}

// Solves in the order P, L, S, L^T, P^T; S is its own inverse, so that step is a sign change. The
// span must hold n * count values. Each intermediate is freed as soon as the next one exists.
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
    // The result is copied only when every value is finite; otherwise the right-hand sides stay as
    // they were.
    if (finite) std::copy(x, x + total, rightHandSides.begin());
    cholmod_free_dense(&solved, &common);
    return finite ? kSolverOk : kSolverNonFinite;
}

}  // namespace bw
