#pragma once
// A symmetric matrix in compressed sparse columns (lower triangle) factorised on CHOLMOD's
// symbolic factor: supernodal L L^T with a fill-reducing ordering for a positive definite
// matrix, by CHOLMOD on one thread and by our own factorisation (its subtrees side by
// side) on more. An indefinite one, whose pivots give the count of negative eigenvalues,
// is factorised L S L^T without pivoting on the same supernodes by ours (CHOLMOD's one
// L D L^T is simplicial, several times slower on frames); a pivot tiny against its
// equation's diagonal names the equation, as in the skyline's L D L^T. The ordering is
// found with the structure and shared by every matrix of it, whatever the threads. Every
// argument and answer is in the caller's numbering.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "analysis/solver/LinearSolver.h"
#include "analysis/solver/SupernodalFactorisation.h"

namespace bw {

struct TSparsePattern;
struct TCholmodState;

class TSparseCholesky final : public TLinearSolver {
public:
    TSparseCholesky();
    ~TSparseCholesky() override;
    TSparseCholesky(const TSparseCholesky&) = delete;
    TSparseCholesky& operator=(const TSparseCholesky&) = delete;

    int DefineStructure(const TEquationStructure& structure) override;
    int ClearValues() override;
    int Assemble(std::span<const int> equations, std::span<const double> matrix) override;
    int Factorise(TPivotCheck check) override;
    int Solve(std::span<double> rightHandSides, int count) const override;
    int ShareStructure(const TLinearSolver& other) override;
    int CopyFrom(const TLinearSolver& other) override;
    int AddScaled(const TLinearSolver& other, double factor) override;
    int Multiply(std::span<const double> x, std::span<double> y) const override;
    int KeepEquations(std::span<const char> keep) override;

    int EquationCount() const override;
    int NegativePivotCount() const override { return negativePivots_; }
    const TPivotFailure& PivotFailure() const override { return failure_; }
    std::size_t StorageBytes() const override;

    // Coefficients of the lower triangle, and of the last factor.
    std::int64_t StoredCount() const;
    std::int64_t FactorCount() const;
    // Floating-point operations of the last factorisation.
    double FactorOperations() const;

private:
    enum class TState { Empty, Assembling, Factorised, Failed };

    int Adopt(std::shared_ptr<TSparsePattern> pattern);
    // The symbolic factor, with the ordering found once per pattern.
    int Analyse();
    int FactoriseDefinite();
    int FactoriseIndefinite();
    // Our supernodal factorisation of the values into the symbolic factor's layout.
    int FactoriseOurs(TSupernodalKind kind);
    int CheckPivots();
    // Each equation's pivot reference: its diagonal, or its row's largest coefficient in
    // place of a zero one.
    int PivotReferences(std::vector<double>& reference) const;
    int FailAt(int equation, int code, double pivot);

    std::shared_ptr<TSparsePattern> pattern_;
    std::vector<double> values_;  // in the pattern's order
    std::vector<std::ptrdiff_t> assemblyPlaces_;  // Assemble's places of an element's entries, kept for the next
    std::unique_ptr<TCholmodState> cholmod_;
    bool indefiniteFactor_ = false;  // the last factor is L S L^T
    std::vector<signed char> sign_;  // its signs, per factor column
    TState state_ = TState::Empty;
    int negativePivots_ = 0;
    TPivotFailure failure_;
};

}  // namespace bw
