#pragma once
// L D L^T of a symmetric indefinite matrix in compressed sparse columns (lower triangle),
// by MUMPS with 1x1 and 2x2 pivots on a given fill-reducing ordering: its negative pivots
// are the matrix's negative eigenvalues, at the cost of a sparse factorisation, where the
// skyline's profile of a wide frame grows far beyond the sparse factor. The symbolic
// analysis is done once for the pattern and kept for later matrices of it. Numbering is
// 0-based here.
#include <cstdint>
#include <memory>
#include <span>

namespace bw {

struct TMumpsState;

class TSparseIndefinite {
public:
    TSparseIndefinite();
    ~TSparseIndefinite();
    TSparseIndefinite(const TSparseIndefinite&) = delete;
    TSparseIndefinite& operator=(const TSparseIndefinite&) = delete;

    // columnStart (n + 1), rows (each column's rows ascending, the diagonal first) and the
    // elimination order (order[k]: the equation eliminated k-th): the analysis that every
    // later factorisation of this pattern's values uses.
    int SetPattern(std::span<const int> columnStart, std::span<const int> rows, std::span<const int> order);
    // Factorises the values (one per stored row of the pattern). kSolverOk with the
    // inertia; kSolverMechanism when a pivot is null against the matrix's largest
    // coefficient (then neither the count nor a solve can be trusted).
    int Factorise(std::span<const double> values);
    int NegativePivotCount() const { return negativePivots_; }
    // Replaces `count` right-hand sides of n values each by the solutions; a failing call
    // leaves them as they were.
    int Solve(std::span<double> rightHandSides, int count) const;
    // Memory of the last factor, by MUMPS's own account.
    std::int64_t FactorBytes() const;

private:
    int Analyse();

    std::unique_ptr<TMumpsState> mumps_;
    int n_ = 0;
    bool analysed_ = false;
    bool factorised_ = false;
    int negativePivots_ = 0;
};

}  // namespace bw
