#include "analysis/solver/SkylineMatrix.h"

#include <algorithm>
#include <cmath>

#include "analysis/solver/EquationStructure.h"
#include "core/containers/GatedStorage.h"

namespace bw {

namespace {

// Columns factorised together: each column i read in the update serves this many
// columns, which is what keeps the factorisation from waiting on memory.
constexpr int kBlock = 4;

double Dot(const double* __restrict a, const double* __restrict b, std::ptrdiff_t len) {
    double s = 0.0;
#pragma omp simd reduction(+ : s)
    for (std::ptrdiff_t k = 0; k < len; ++k) s += a[k] * b[k];
    return s;
}

// s[c] = sum over k of l[k] * g[c][k] for the first K columns of g.
template <int K>
void DotColumns(const double* __restrict l, double* const* g, std::ptrdiff_t len, double* s) {
    const double* __restrict g0 = g[0];
    const double* __restrict g1 = K > 1 ? g[1] : g[0];
    const double* __restrict g2 = K > 2 ? g[2] : g[0];
    const double* __restrict g3 = K > 3 ? g[3] : g[0];
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
#pragma omp simd reduction(+ : s0, s1, s2, s3)
    for (std::ptrdiff_t k = 0; k < len; ++k) {
        const double v = l[k];
        s0 += v * g0[k];
        if constexpr (K > 1) s1 += v * g1[k];
        if constexpr (K > 2) s2 += v * g2[k];
        if constexpr (K > 3) s3 += v * g3[k];
    }
    s[0] = s0;
    if constexpr (K > 1) s[1] = s1;
    if constexpr (K > 2) s[2] = s2;
    if constexpr (K > 3) s[3] = s3;
}

void DotColumnsOf(int count, const double* l, double* const* g, std::ptrdiff_t len, double* s) {
    switch (count) {
        case 1: DotColumns<1>(l, g, len, s); break;
        case 2: DotColumns<2>(l, g, len, s); break;
        case 3: DotColumns<3>(l, g, len, s); break;
        default: DotColumns<4>(l, g, len, s); break;
    }
}
static_assert(kBlock == 4, "DotColumnsOf handles blocks of up to four columns");

bool AllFinite(std::span<const double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

int TSkylineMatrix::DefineStructure(const TEquationStructure& structure) {
    std::shared_ptr<const TSkylineProfile> shape;
    const int code = BuildSkylineProfile(structure, shape);
    if (code != kSolverOk) return code;
    return Adopt(std::move(shape));
}

int TSkylineMatrix::Adopt(std::shared_ptr<const TSkylineProfile> shape) {
    std::vector<double> values;
    std::vector<double> pivots;
    if (!GatedAssign(values, shape->StoredCount(), 0.0) ||
        !GatedAssign(pivots, static_cast<std::size_t>(shape->equationCount), 0.0)) {
        return kErrorOutOfMemory;
    }
    profile_ = std::move(shape);
    values_.swap(values);
    pivots_.swap(pivots);
    state_ = TState::Assembling;
    negativePivots_ = 0;
    failure_ = {};
    return kSolverOk;
}

int TSkylineMatrix::ClearValues() {
    if (!profile_) return kSolverWrongState;
    std::fill(values_.begin(), values_.end(), 0.0);
    std::fill(pivots_.begin(), pivots_.end(), 0.0);
    state_ = TState::Assembling;
    negativePivots_ = 0;
    failure_ = {};
    return kSolverOk;
}

int TSkylineMatrix::Assemble(std::span<const int> equations, std::span<const double> matrix) {
    if (state_ != TState::Assembling) return kSolverWrongState;
    const std::size_t m = equations.size();
    if (matrix.size() != m * m) return kSolverMismatch;
    const TSkylineProfile& p = *profile_;
    for (int e : equations) {
        if (e > p.equationCount) return kSolverBadEquation;
    }
    // Each equation's place once per element (-1: restrained).
    places_.resize(m);
    for (std::size_t r = 0; r < m; ++r) places_[r] = equations[r] > 0 ? p.position[equations[r] - 1] : -1;
    // Check everything before adding anything, so that a refused element leaves no trace.
    for (std::size_t r = 0; r < m; ++r) {
        const int pr = places_[r];
        if (pr < 0) continue;
        for (std::size_t c = 0; c < m; ++c) {
            const int pc = places_[c];
            if (pc < 0) continue;
            if (!std::isfinite(matrix[r * m + c])) return kSolverNonFinite;
            if (std::min(pr, pc) < p.firstRow[std::max(pr, pc)]) return kSolverOutsideStructure;
        }
    }
    // Only the upper triangle is stored. Two entries of the element that meet on one
    // stored diagonal (an equation named twice) both belong to it.
    for (std::size_t r = 0; r < m; ++r) {
        const int pr = places_[r];
        if (pr < 0) continue;
        for (std::size_t c = 0; c < m; ++c) {
            const int pc = places_[c];
            if (pc < 0 || pr > pc) continue;
            values_[p.columnStart[pc] + static_cast<std::size_t>(pr - p.firstRow[pc])] += matrix[r * m + c];
        }
    }
    return kSolverOk;
}

int TSkylineMatrix::Factorise(TPivotCheck check) {
    if (state_ != TState::Assembling) return kSolverWrongState;
    negativePivots_ = 0;
    failure_ = {};
    const int code = FactoriseColumns(check);
    state_ = code == kSolverOk ? TState::Factorised : TState::Failed;
    return code;
}

int TSkylineMatrix::FailAt(int column, int code, double pivot, double diagonal) {
    failure_.equation = profile_->equationAt[column];
    failure_.pivot = pivot;
    failure_.diagonal = diagonal;
    return code;
}

int TSkylineMatrix::FactoriseColumns(TPivotCheck check) {
    const TSkylineProfile& p = *profile_;
    const int n = p.equationCount;
    const int* first = p.firstRow.data();
    const std::size_t* start = p.columnStart.data();
    double* a = values_.data();
    double* d = pivots_.data();

    // The scale each pivot is judged against: the equation's diagonal, or the largest
    // coefficient of its row where the diagonal is zero. d[j] holds it until column j is
    // factorised.
    bool zeroDiagonal = false;
    for (int j = 0; j < n; ++j) {
        d[j] = std::fabs(a[start[j + 1] - 1]);
        if (d[j] == 0.0) zeroDiagonal = true;
    }
    if (zeroDiagonal) {
        std::vector<double> largest;
        if (!GatedAssign(largest, static_cast<std::size_t>(n), 0.0)) return kErrorOutOfMemory;
        for (int j = 0; j < n; ++j) {
            const double* col = a + start[j];
            for (int r = first[j]; r < j; ++r) {
                const double v = std::fabs(col[r - first[j]]);
                largest[r] = std::max(largest[r], v);
                largest[j] = std::max(largest[j], v);
            }
        }
        for (int j = 0; j < n; ++j) {
            if (d[j] == 0.0) d[j] = largest[j];
        }
    }

    // Where row `row` of `column` is stored; only asked for stored rows.
    const auto at = [a, start, first](int column, int row) { return a + start[column] + (row - first[column]); };

    for (int j0 = 0; j0 < n; j0 += kBlock) {
        const int nb = std::min(kBlock, n - j0);
        int lowest = first[j0];
        for (int t = 1; t < nb; ++t) lowest = std::min(lowest, first[j0 + t]);

        // Rows above the block: every column i there is final, so the block's columns
        // are updated together, each read of column i serving all of them.
        for (int i = lowest + 1; i < j0; ++i) {
            const int fi = first[i];
            int active[kBlock];
            int count = 0;
            int common = fi;
            for (int t = 0; t < nb; ++t) {
                if (first[j0 + t] < i) {
                    active[count++] = j0 + t;
                    common = std::max(common, first[j0 + t]);
                }
            }
            if (count == 0) continue;
            double* g[kBlock];
            double sums[kBlock];
            for (int k = 0; k < count; ++k) g[k] = at(active[k], common);
            DotColumnsOf(count, at(i, common), g, i - common, sums);
            for (int k = 0; k < count; ++k) {
                const int c = active[k];
                const int from = std::max(fi, first[c]);
                if (from < common) sums[k] += Dot(at(i, from), at(c, from), common - from);
                *at(c, i) -= sums[k];
            }
        }

        // Inside the block, column by column.
        for (int c = j0; c < j0 + nb; ++c) {
            const int fc = first[c];
            for (int i = std::max(j0, fc + 1); i < c; ++i) {
                const int from = std::max(first[i], fc);
                *at(c, i) -= Dot(at(i, from), at(c, from), i - from);
            }
            double* col = a + start[c];
            const double* dd = d + fc;
            const std::ptrdiff_t len = c - fc;
            double taken = 0.0;
#pragma omp simd reduction(+ : taken)
            for (std::ptrdiff_t k = 0; k < len; ++k) {
                const double gk = col[k];
                const double lk = gk / dd[k];
                taken += lk * gk;
                col[k] = lk;
            }
            const double pivot = col[len] - taken;
            const double reference = d[c];
            if (!std::isfinite(pivot)) return FailAt(c, kSolverNonFinite, pivot, reference);
            if (check == TPivotCheck::PositiveDefinite) {
                if (pivot <= kPivotTolerance * reference) return FailAt(c, kSolverMechanism, pivot, reference);
            } else {
                if (std::fabs(pivot) <= kPivotTolerance * reference) {
                    return FailAt(c, kSolverMechanism, pivot, reference);
                }
                if (pivot < 0.0) ++negativePivots_;
            }
            col[len] = pivot;
            d[c] = pivot;
        }
    }
    return kSolverOk;
}

int TSkylineMatrix::Solve(std::span<double> rightHandSides, int count) const {
    if (state_ != TState::Factorised) return kSolverWrongState;
    const TSkylineProfile& p = *profile_;
    const int n = p.equationCount;
    if (count < 0) return kSolverMismatch;
    const std::size_t total = static_cast<std::size_t>(n) * static_cast<std::size_t>(count);
    if (rightHandSides.size() != total) return kSolverMismatch;
    if (!AllFinite(rightHandSides)) return kSolverNonFinite;
    std::vector<double> work;
    if (!GatedAssign(work, total, 0.0)) return kErrorOutOfMemory;

    const int* first = p.firstRow.data();
    const std::size_t* start = p.columnStart.data();
    const double* a = values_.data();
    const double* d = pivots_.data();
    for (int r = 0; r < count; ++r) {
        const double* f = rightHandSides.data() + static_cast<std::size_t>(r) * n;
        double* y = work.data() + static_cast<std::size_t>(r) * n;
        for (int e = 0; e < n; ++e) y[p.position[e]] = f[e];
    }
    // L y = f, column by column so that each column of L serves every load case.
    for (int j = 0; j < n; ++j) {
        const int fj = first[j];
        if (fj == j) continue;
        const double* col = a + start[j];
        for (int r = 0; r < count; ++r) {
            double* y = work.data() + static_cast<std::size_t>(r) * n;
            y[j] -= Dot(col, y + fj, j - fj);
        }
    }
    for (int r = 0; r < count; ++r) {
        double* y = work.data() + static_cast<std::size_t>(r) * n;
        for (int j = 0; j < n; ++j) y[j] /= d[j];
    }
    // L^T x = D^-1 y.
    for (int j = n - 1; j >= 0; --j) {
        const int fj = first[j];
        if (fj == j) continue;
        const double* col = a + start[j];
        const std::ptrdiff_t len = j - fj;
        for (int r = 0; r < count; ++r) {
            double* x = work.data() + static_cast<std::size_t>(r) * n + fj;
            const double xj = x[len];
#pragma omp simd
            for (std::ptrdiff_t k = 0; k < len; ++k) x[k] -= col[k] * xj;
        }
    }
    if (!AllFinite(work)) return kSolverNonFinite;
    for (int r = 0; r < count; ++r) {
        double* u = rightHandSides.data() + static_cast<std::size_t>(r) * n;
        const double* x = work.data() + static_cast<std::size_t>(r) * n;
        for (int e = 0; e < n; ++e) u[e] = x[p.position[e]];
    }
    return kSolverOk;
}

int TSkylineMatrix::ShareProfile(const TSkylineMatrix& other) {
    if (!other.profile_) return kSolverWrongState;
    return Adopt(other.profile_);
}

int TSkylineMatrix::ShareStructure(const TLinearSolver& solver) {
    const auto* other = dynamic_cast<const TSkylineMatrix*>(&solver.Underlying());
    return other ? ShareProfile(*other) : kSolverMismatch;
}

int TSkylineMatrix::CopyFrom(const TLinearSolver& solver) {
    const auto* from = dynamic_cast<const TSkylineMatrix*>(&solver.Underlying());
    if (!from) return kSolverMismatch;
    if (this == from) return kSolverOk;
    const TSkylineMatrix& other = *from;
    if (!other.profile_) return kSolverWrongState;
    std::vector<double> values;
    std::vector<double> pivots;
    if (!GatedAssign(values, other.values_.size(), 0.0) ||
        !GatedAssign(pivots, other.pivots_.size(), 0.0)) {
        return kErrorOutOfMemory;
    }
    std::copy(other.values_.begin(), other.values_.end(), values.begin());
    std::copy(other.pivots_.begin(), other.pivots_.end(), pivots.begin());
    profile_ = other.profile_;
    values_.swap(values);
    pivots_.swap(pivots);
    state_ = other.state_;
    negativePivots_ = other.negativePivots_;
    failure_ = other.failure_;
    return kSolverOk;
}

int TSkylineMatrix::AddScaled(const TLinearSolver& solver, double factor) {
    const auto* from = dynamic_cast<const TSkylineMatrix*>(&solver.Underlying());
    if (!from) return kSolverMismatch;
    const TSkylineMatrix& other = *from;
    if (state_ != TState::Assembling || other.state_ != TState::Assembling) return kSolverWrongState;
    if (profile_ != other.profile_ && !profile_->SameShape(*other.profile_)) return kSolverMismatch;
    if (!std::isfinite(factor)) return kSolverNonFinite;
    const double* b = other.values_.data();
    double* a = values_.data();
    const std::size_t size = values_.size();
#pragma omp simd
    for (std::size_t k = 0; k < size; ++k) a[k] += factor * b[k];
    return kSolverOk;
}

int TSkylineMatrix::Multiply(std::span<const double> x, std::span<double> y) const {
    if (state_ != TState::Assembling) return kSolverWrongState;
    const TSkylineProfile& p = *profile_;
    const int n = p.equationCount;
    if (x.size() != static_cast<std::size_t>(n) || y.size() != static_cast<std::size_t>(n)) {
        return kSolverMismatch;
    }
    std::vector<double> in;
    std::vector<double> out;
    if (!GatedAssign(in, x.size(), 0.0) || !GatedAssign(out, x.size(), 0.0)) return kErrorOutOfMemory;
    for (int e = 0; e < n; ++e) in[p.position[e]] = x[e];
    const double* a = values_.data();
    for (int j = 0; j < n; ++j) {
        const int fj = p.firstRow[j];
        const double* col = a + p.columnStart[j];
        const std::ptrdiff_t len = j - fj;
        const double xj = in[j];
        double* o = out.data() + fj;
        const double* v = in.data() + fj;
        // The stored column is both column j above the diagonal and row j left of it.
#pragma omp simd
        for (std::ptrdiff_t k = 0; k < len; ++k) o[k] += col[k] * xj;
        out[j] += Dot(col, v, len) + col[len] * xj;
    }
    for (int e = 0; e < n; ++e) y[e] = out[p.position[e]];
    return kSolverOk;
}

int TSkylineMatrix::KeepEquations(std::span<const char> keep) {
    if (state_ != TState::Assembling) return kSolverWrongState;
    const TSkylineProfile& p = *profile_;
    if (keep.size() != static_cast<std::size_t>(p.equationCount)) return kSolverMismatch;
    for (int j = 0; j < p.equationCount; ++j) {
        const bool keepColumn = keep[p.equationAt[j] - 1] != 0;
        double* col = values_.data() + p.columnStart[j];
        for (int i = p.firstRow[j]; i < j; ++i)
            if (!keepColumn || !keep[p.equationAt[i] - 1]) col[i - p.firstRow[j]] = 0.0;
        if (!keepColumn) col[j - p.firstRow[j]] = 1.0;
    }
    return kSolverOk;
}

std::size_t TSkylineMatrix::StorageBytes() const {
    return (values_.capacity() + pivots_.capacity()) * sizeof(double) + (profile_ ? profile_->Bytes() : 0);
}

}  // namespace bw
