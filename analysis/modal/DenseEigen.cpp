/*
 * Finds all eigenvalues and eigenvectors of a dense real symmetric matrix by cyclic Jacobi
 * rotations. Each rotation zeroes one off-diagonal pair of the working matrix and is accumulated
 * in the vectors, which start as the identity. Sweeps repeat until the off-diagonal norm is
 * negligible beside the diagonal norm, and the pairs are then sorted by ascending value.
 */
#include "analysis/modal/DenseEigen.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bw {

namespace {

constexpr int kMaxSweeps = 60;

// Sums the upper triangle only, so symmetry is assumed and each pair counts once.
double OffDiagonalNorm(int n, const std::vector<double>& a) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) s += a[i * n + j] * a[i * n + j];
    }
    return std::sqrt(s);
}

double DiagonalNorm(int n, const std::vector<double>& a) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i * n + i] * a[i * n + i];
    return std::sqrt(s);
}

}  // namespace

// Matrices are n by n, row by row; column k of `vectors` belongs to `values[k]`. `a` is
// overwritten by the rotations. On false, `values` holds only zeros.
bool SymmetricEigen(int n, std::vector<double>& a, std::vector<double>& values, std::vector<double>& vectors) {
    values.assign(n, 0.0);
    vectors.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) vectors[i * n + i] = 1.0;
    for (double v : a) {
        if (!std::isfinite(v)) return false;
    }
    bool done = n <= 1;
    for (int sweep = 0; sweep < kMaxSweeps && !done; ++sweep) {
        const double off = OffDiagonalNorm(n, a);
        if (off == 0.0 || off <= 1e-17 * DiagonalNorm(n, a)) {
            done = true;
            break;
        }
        for (int p = 0; p < n; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                const double app = a[p * n + p], aqq = a[q * n + q];
                // Already negligible against both diagonals: leave it (it keeps tiny
                // eigenvalues at full relative accuracy).
                if (std::fabs(apq) <= 1e-18 * std::sqrt(std::fabs(app * aqq)) || apq == 0.0) {
                    a[p * n + q] = a[q * n + p] = 0.0;
                    continue;
                }
                const double theta = (aqq - app) / (2.0 * apq);
                // The smaller root of t² + 2·theta·t − 1 = 0 keeps the rotation within 45 degrees.
                // With app = aqq = 2 and apq = 1, theta is 0 and t is 1, giving diagonals 1 and 3.
                const double t = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = a[k * n + p], akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = a[p * n + k], aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
                // Rounding can leave a small residue here, so the pair is set to exactly zero.
                a[p * n + q] = a[q * n + p] = 0.0;
                for (int k = 0; k < n; ++k) {
                    const double vkp = vectors[k * n + p], vkq = vectors[k * n + q];
                    vectors[k * n + p] = c * vkp - s * vkq;
                    vectors[k * n + q] = s * vkp + c * vkq;
                }
            }
        }
    }
    // When the sweeps run out, a looser limit still accepts a nearly diagonal matrix.
    if (!done) {
        const double off = OffDiagonalNorm(n, a);
        if (!std::isfinite(off) || off > 1e-12 * DiagonalNorm(n, a)) return false;
    }
    // Ascending order, vectors following their values.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) { return a[x * n + x] < a[y * n + y]; });
    std::vector<double> sorted(static_cast<std::size_t>(n) * n);
    for (int k = 0; k < n; ++k) {
        values[k] = a[order[k] * n + order[k]];
        for (int i = 0; i < n; ++i) sorted[i * n + k] = vectors[i * n + order[k]];
    }
    vectors.swap(sorted);
    return true;
}

}  // namespace bw
