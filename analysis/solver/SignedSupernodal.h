#pragma once
// L S L^T of a symmetric indefinite matrix without pivoting, L lower triangular with a
// positive diagonal and S a diagonal of signs, on CHOLMOD's supernodal symbolic factor:
// the ordering and supernodes of the L L^T, and its dense kernels (an update from a
// supernode whose signs are all positive is the L L^T's own). The negative signs count the
// matrix's negative eigenvalues as long as no pivot is tiny against its equation's
// reference: such a pivot stops the factorisation, as in the skyline's L D L^T. The values
// are left in the factor, where CHOLMOD's triangular solves use them.
#include <cstddef>
#include <span>
#include <vector>

#include "analysis/solver/SolverResult.h"

struct cholmod_factor_struct;
struct cholmod_common_struct;

namespace bw {

// Where each stored value of a lower triangle goes in the supernodes of a factor of it.
class TSupernodalScatter {
public:
    // columnStart, rows: 0-based, each column's rows ascending, the diagonal first;
    // `factor`: a supernodal factor of that pattern, symbolic or numeric.
    int Prepare(const cholmod_factor_struct& factor, std::span<const int> columnStart, std::span<const int> rows);
    // Laid out for this factor's ordering and supernodes.
    bool Fits(const cholmod_factor_struct& factor) const;
    std::span<const std::ptrdiff_t> Destinations() const { return destination_; }
    std::size_t Bytes() const;

private:
    std::vector<std::ptrdiff_t> destination_;  // per stored value, its place in the factor's values
    std::vector<int> perm_;
    std::size_t nsuper_ = 0, xsize_ = 0;
};

// Factorises `values` (laid out by `scatter`) into `factor`, made numeric if it is
// symbolic; `reference` holds each equation's pivot reference in the caller's numbering.
// `sign` gets one +1 or -1 per factor column. kSolverMechanism (a tiny pivot) and
// kSolverNonFinite fill `failure` with the 0-based equation and leave the factor unusable.
int FactoriseSigned(const TSupernodalScatter& scatter, cholmod_factor_struct& factor, cholmod_common_struct& common,
                    std::span<const double> values, std::span<const double> reference, std::vector<signed char>& sign,
                    int& negatives, TPivotFailure& failure);

// Replaces `count` right-hand sides of n values each by the solutions of L S L^T x = b.
int SolveSigned(cholmod_factor_struct& factor, cholmod_common_struct& common, std::span<const signed char> sign,
                std::span<double> rightHandSides, int count);

}  // namespace bw
