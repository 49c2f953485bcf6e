#pragma once
// Our supernodal factorisation on CHOLMOD's symbolic factor (its ordering, supernodes and
// layout of values, so that CHOLMOD's triangular solves use the result), left-looking: each
// supernode pulls the updates of its descendants in a fixed order, so that only its own
// task writes it and the values do not depend on the timing of the threads.
//   definite  L L^T; a pivot that is not positive stops it at that column, as CHOLMOD does
//   signed    L S L^T of a symmetric indefinite matrix without pivoting, L lower triangular
//             with a positive diagonal and S a diagonal of signs. The negative signs count
//             the matrix's negative eigenvalues as long as no pivot is tiny against its
//             equation's reference: such a pivot stops the factorisation, as in the
//             skyline's L D L^T.
// On several threads the subtrees of the supernodal tree are factorised side by side, each
// by one thread with a one-thread BLAS; the supernodes near the root, where the tree is too
// narrow for that, are taken one at a time, their updates split by columns among the
// threads and their dense factorisation on the BLAS's threads.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "analysis/solver/SolverResult.h"

struct cholmod_factor_struct;
struct cholmod_common_struct;

namespace bw {

class TWorkerPool;

// Where each stored value of a lower triangle goes in the supernodes of a factor of it.
class TSupernodalScatter {
public:
    // columnStart, rows: 0-based, each column's rows ascending, the diagonal first;
    // `factor`: a supernodal factor of that pattern, symbolic or numeric. Found on the
    // pool's threads.
    int Prepare(const cholmod_factor_struct& factor, std::span<const int> columnStart, std::span<const int> rows,
                const TWorkerPool& workers);
    // Laid out for this factor's ordering and supernodes.
    bool Fits(const cholmod_factor_struct& factor) const;
    std::size_t ValueCount() const { return source_.size(); }
    // Writes the stored values that belong to supernodes first..last into the factor's
    // values x (the rest of them untouched).
    void Place(int first, int last, std::span<const double> values, double* x) const;
    std::size_t Bytes() const;

private:
    // The stored values by supernode: superStart_ (nsuper + 1) into source_ (a value's
    // place among the stored ones) and target_ (its place in the factor's values).
    std::vector<int> superStart_, source_;
    std::vector<std::ptrdiff_t> target_;
    std::vector<int> perm_;
    std::size_t nsuper_ = 0, xsize_ = 0;
};

enum class TSupernodalKind { Definite, Signed };

// The schedule of a factorisation (who updates whom, which subtrees go side by side), kept
// for the solves with its factor and with copies of it.
struct TSupernodalPlan;
using TSupernodalPlanHolder = std::shared_ptr<const TSupernodalPlan>;

// Factorises `values` (laid out by `scatter`) into `factor`, made numeric if it is
// symbolic, on the pool's threads (the BLAS's threads are restored to what they were);
// `reference` holds each equation's pivot reference in the caller's numbering (the signed
// factor's; the definite one takes it empty). `sign` gets one +1 or -1 per factor column
// (all +1 for the definite one). kSolverMechanism (a tiny pivot, or one not positive for the definite
// factor) and kSolverNonFinite fill `failure` with the 0-based equation of the first
// failing column in the factor's order and leave the factor unusable.
// `plan` gets the factorisation's schedule.
int FactoriseSupernodal(TSupernodalKind kind, const TSupernodalScatter& scatter, cholmod_factor_struct& factor,
                        cholmod_common_struct& common, const TWorkerPool& workers, std::span<const double> values,
                        std::span<const double> reference, std::vector<signed char>& sign, int& negatives,
                        TPivotFailure& failure, TSupernodalPlanHolder& plan);

// Replaces `count` right-hand sides of n values each by the solutions of L S L^T x = b
// (S empty: L L^T x = b) with the factor of FactoriseSupernodal and its plan, on the pool's
// threads: the substitutions of the subtrees side by side, those near the root shared.
int SolveSupernodal(const cholmod_factor_struct& factor, const TSupernodalPlan& plan, const TWorkerPool& workers,
                    std::span<const signed char> sign, std::span<double> rightHandSides, int count);

// Replaces `count` right-hand sides of n values each by the solutions of L S L^T x = b.
int SolveSigned(cholmod_factor_struct& factor, cholmod_common_struct& common, std::span<const signed char> sign,
                std::span<double> rightHandSides, int count);

}  // namespace bw
