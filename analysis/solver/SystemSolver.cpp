/*
 * Forwards matrix operations to one concrete solver held in solver_, a skyline or a sparse
 * Cholesky. DefineStructure picks the kind and installs the solver; ShareStructure and CopyFrom
 * instead take the kind of the matrix they are given. Until one of these has installed a solver,
 * the operations on values return kSolverWrongState and the queries answer with neutral values. A
 * process-wide atomic can override the choice by size.
 */
#include "analysis/solver/SystemSolver.h"

#include <atomic>
#include <new>

#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SkylineMatrix.h"
#include "analysis/solver/SparseCholesky.h"

namespace bw {

namespace {

// -1: by size; else the TSolverKind set by a TScopedSolverKind.
std::atomic<int> forcedKind{-1};

// Looks through any wrapper by way of Underlying. A TSystemSolver that holds nothing is its own
// Underlying, so the cast fails and it counts as Skyline.
TSolverKind KindOf(const TLinearSolver& solver) {
    return dynamic_cast<const TSparseCholesky*>(&solver.Underlying()) ? TSolverKind::Sparse : TSolverKind::Skyline;
}

// Null when the object cannot be allocated; the callers turn that into kErrorOutOfMemory.
std::unique_ptr<TLinearSolver> NewSolver(TSolverKind kind) {
    if (kind == TSolverKind::Sparse) return std::unique_ptr<TLinearSolver>(new (std::nothrow) TSparseCholesky());
    return std::unique_ptr<TLinearSolver>(new (std::nothrow) TSkylineMatrix());
}

}  // namespace

TScopedSolverKind::TScopedSolverKind(TSolverKind kind) { forcedKind = static_cast<int>(kind); }
// Goes back to the choice by size, not to an earlier forced kind, so an inner scope would end the
// outer one's effect.
TScopedSolverKind::~TScopedSolverKind() { forcedKind = -1; }

TSolverKind ChooseSolverKind(int equationCount) {
    // The enumerators start at 0, which leaves -1 free to mean that nothing is forced. Unforced,
    // 2499 equations give Skyline and 2500 give Sparse.
    if (const int forced = forcedKind; forced >= 0) return static_cast<TSolverKind>(forced);
    return equationCount >= kSparseFromEquations ? TSolverKind::Sparse : TSolverKind::Skyline;
}

int TSystemSolver::DefineStructure(const TEquationStructure& structure) {
    return DefineStructure(structure, ChooseSolverKind(structure.EquationCount()));
}

int TSystemSolver::DefineStructure(const TEquationStructure& structure, TSolverKind kind) {
    std::unique_ptr<TLinearSolver> solver = NewSolver(kind);
    if (!solver) return kErrorOutOfMemory;
    const int code = solver->DefineStructure(structure);
    // Installed only on success: after a failure the previous solver and its values are still in
    // place.
    if (code == kSolverOk) solver_ = std::move(solver);
    return code;
}

TSolverKind TSystemSolver::Kind() const { return solver_ ? KindOf(*solver_) : TSolverKind::Skyline; }

int TSystemSolver::TakeKindOf(const TLinearSolver& other) {
    const TSolverKind kind = KindOf(other);
    // The same kind keeps the object held; another kind replaces it with an empty one, dropping
    // its values.
    if (solver_ && KindOf(*solver_) == kind) return kSolverOk;
    std::unique_ptr<TLinearSolver> solver = NewSolver(kind);
    if (!solver) return kErrorOutOfMemory;
    solver_ = std::move(solver);
    return kSolverOk;
}

int TSystemSolver::ShareStructure(const TLinearSolver& other) {
    // Comparing the underlying solvers also catches being handed the very solver held here, not
    // just this wrapper.
    if (&other.Underlying() == &Underlying()) return solver_ ? solver_->ShareStructure(other) : kSolverWrongState;
    if (const int code = TakeKindOf(other); code != kSolverOk) return code;
    return solver_->ShareStructure(other);
}

int TSystemSolver::CopyFrom(const TLinearSolver& other) {
    // Copying from itself is a no-op, even before any structure.
    if (&other.Underlying() == &Underlying()) return kSolverOk;
    if (const int code = TakeKindOf(other); code != kSolverOk) return code;
    return solver_->CopyFrom(other);
}

int TSystemSolver::ClearValues() { return solver_ ? solver_->ClearValues() : kSolverWrongState; }

int TSystemSolver::Assemble(std::span<const int> equations, std::span<const double> matrix) {
    return solver_ ? solver_->Assemble(equations, matrix) : kSolverWrongState;
}

int TSystemSolver::Factorise(TPivotCheck check) { return solver_ ? solver_->Factorise(check) : kSolverWrongState; }

int TSystemSolver::Solve(std::span<double> rightHandSides, int count) const {
    return solver_ ? solver_->Solve(rightHandSides, count) : kSolverWrongState;
}

int TSystemSolver::AddScaled(const TLinearSolver& other, double factor) {
    return solver_ ? solver_->AddScaled(other, factor) : kSolverWrongState;
}

int TSystemSolver::Multiply(std::span<const double> x, std::span<double> y) const {
    return solver_ ? solver_->Multiply(x, y) : kSolverWrongState;
}

int TSystemSolver::KeepEquations(std::span<const char> keep) {
    return solver_ ? solver_->KeepEquations(keep) : kSolverWrongState;
}

int TSystemSolver::EquationCount() const { return solver_ ? solver_->EquationCount() : 0; }
int TSystemSolver::NegativePivotCount() const { return solver_ ? solver_->NegativePivotCount() : 0; }
const TPivotFailure& TSystemSolver::PivotFailure() const { return solver_ ? solver_->PivotFailure() : noFailure_; }
std::size_t TSystemSolver::StorageBytes() const { return solver_ ? solver_->StorageBytes() : 0; }
const TLinearSolver& TSystemSolver::Underlying() const { return solver_ ? solver_->Underlying() : *this; }

}  // namespace bw
