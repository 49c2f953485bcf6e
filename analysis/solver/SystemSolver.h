#pragma once
// The solver every analysis holds: it stands for the factorisation that suits the
// system, chosen when the structure is laid out. The skyline serves small systems, where
// its simple loops beat a sparse factorisation's set-up; the sparse Cholesky serves the
// others. Matrices made from this one (ShareStructure, CopyFrom) take its kind.
#include <memory>

#include "analysis/solver/LinearSolver.h"

namespace bw {

enum class TSolverKind { Skyline, Sparse };

// Equations from which the sparse factorisation is faster than the skyline on frames.
constexpr int kSparseFromEquations = 2500;

// The kind chosen for a system of this many equations.
TSolverKind ChooseSolverKind(int equationCount);

// Sets the kind every system takes, whatever its size, while it lives: the benchmarks
// and tests run one model on both. Not nested, not for concurrent analyses.
class TScopedSolverKind {
public:
    explicit TScopedSolverKind(TSolverKind kind);
    ~TScopedSolverKind();
    TScopedSolverKind(const TScopedSolverKind&) = delete;
    TScopedSolverKind& operator=(const TScopedSolverKind&) = delete;
};

class TSystemSolver final : public TLinearSolver {
public:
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
    int NegativePivotCount() const override;
    const TPivotFailure& PivotFailure() const override;
    std::size_t StorageBytes() const override;
    const TLinearSolver& Underlying() const override;

    // Lays out the structure for the given kind, not the one the size would choose.
    int DefineStructure(const TEquationStructure& structure, TSolverKind kind);
    // The kind in use; Skyline before any structure.
    TSolverKind Kind() const;

private:
    // A fresh solver of `other`'s kind in place of the one held, unless it is of that kind.
    int TakeKindOf(const TLinearSolver& other);

    std::unique_ptr<TLinearSolver> solver_;
    TPivotFailure noFailure_;
};

}  // namespace bw
