#pragma once
// Eigenvalues and eigenvectors of small dense symmetric matrices (the projected problems
// of the subspace iteration, a few dozen rows), by cyclic Jacobi rotations: slow for
// large matrices, but accurate to the last digits for every eigenvalue, small ones
// included, whatever the spread.
#include <vector>

namespace bw {

// a: n x n symmetric, row-major, destroyed. values: the n eigenvalues ascending;
// vectors: n x n row-major, column k the unit eigenvector of value k. False when the
// sweeps did not bring the off-diagonal part down (a matrix holding NaN).
bool SymmetricEigen(int n, std::vector<double>& a, std::vector<double>& values, std::vector<double>& vectors);

}  // namespace bw
