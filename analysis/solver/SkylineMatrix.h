#pragma once
// A symmetric matrix in profile (skyline) storage with active-column L D L^T
// factorisation. The equations are reordered internally to keep the profile small; every
// argument and answer is in the caller's numbering.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "analysis/solver/LinearSolver.h"
#include "analysis/solver/SkylineProfile.h"

namespace bw {

class TSkylineMatrix final : public TLinearSolver {
public:
    int DefineStructure(const TEquationStructure& structure) override;
    int ClearValues() override;
    int Assemble(std::span<const int> equations, std::span<const double> matrix) override;
    int Factorise(TPivotCheck check) override;
    int Solve(std::span<double> rightHandSides, int count) const override;

    int EquationCount() const override { return profile_ ? profile_->equationCount : 0; }
    int NegativePivotCount() const override { return negativePivots_; }
    const TPivotFailure& PivotFailure() const override { return failure_; }

    int ShareStructure(const TLinearSolver& other) override;
    int CopyFrom(const TLinearSolver& other) override;
    int AddScaled(const TLinearSolver& other, double factor) override;
    int Multiply(std::span<const double> x, std::span<double> y) const override;
    int KeepEquations(std::span<const char> keep) override;
    std::size_t StorageBytes() const override;

    // Takes `other`'s profile with all values zero (a mass matrix beside a stiffness).
    int ShareProfile(const TSkylineMatrix& other);

    // Stored coefficients in the solver's order and in the caller's numbering.
    std::int64_t ProfileSize() const { return profile_ ? static_cast<std::int64_t>(profile_->StoredCount()) : 0; }
    std::int64_t CallerProfileSize() const { return profile_ ? profile_->callerProfileSize : 0; }

private:
    enum class TState { Empty, Assembling, Factorised, Failed };

    // Takes the shape with all values zero; a refused allocation leaves everything as it was.
    int Adopt(std::shared_ptr<const TSkylineProfile> shape);
    int FactoriseColumns(TPivotCheck check);
    int FailAt(int column, int code, double pivot, double diagonal);

    std::shared_ptr<const TSkylineProfile> profile_;
    std::vector<double> values_;
    std::vector<int> places_;  // the assembled element's equations' places
    std::vector<double> pivots_;  // D of L D L^T, contiguous for the substitutions
    TState state_ = TState::Empty;
    int negativePivots_ = 0;
    TPivotFailure failure_;
};

}  // namespace bw
