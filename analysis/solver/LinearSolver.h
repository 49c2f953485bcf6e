#pragma once
// What the analysis asks of an equation solver for a symmetric system K u = f, so that
// another factorisation can stand behind it without changing the callers. Equations are
// the caller's numbers 1..n; numbers <= 0 in an element's list are restrained degrees of
// freedom and are skipped. Arrays of values are indexed by equation - 1. Every operation
// returns a code of SolverResult.h and never throws.
#include <cstddef>
#include <span>

#include "analysis/solver/SolverResult.h"

namespace bw {

class TEquationStructure;

class TLinearSolver {
public:
    virtual ~TLinearSolver() = default;

    // Lays out the matrix for these couplings, all values zero.
    virtual int DefineStructure(const TEquationStructure& structure) = 0;
    // Zeroes the values for a fresh assembly on the same structure.
    virtual int ClearValues() = 0;
    // Adds a dense symmetric element matrix, row by row, equations.size() squared values.
    // A failing call changes nothing.
    virtual int Assemble(std::span<const int> equations, std::span<const double> matrix) = 0;
    // Factorises once for any number of later solutions. On kSolverMechanism or
    // kSolverNonFinite, PivotFailure() names the equation.
    virtual int Factorise(TPivotCheck check) = 0;
    // Replaces `count` right-hand sides, stored one after the other (n values each), by
    // the solutions. A failing call leaves them as they were.
    virtual int Solve(std::span<double> rightHandSides, int count) const = 0;

    // The operations between matrices of one structure take a solver of the same kind
    // (kSolverMismatch otherwise) and work on unfactorised values.
    // Takes `other`'s structure with all values zero (a mass matrix beside a stiffness).
    virtual int ShareStructure(const TLinearSolver& other) = 0;
    // Becomes a copy of `other`, values and state included (keeps K while K is factorised).
    virtual int CopyFrom(const TLinearSolver& other) = 0;
    // this += factor * other (K - shift M).
    virtual int AddScaled(const TLinearSolver& other, double factor) = 0;
    // y = this * x with the unfactorised matrix; x and y hold n values each.
    virtual int Multiply(std::span<const double> x, std::span<double> y) const = 0;
    // Keeps the rows and columns of the equations flagged in `keep` (n flags) and turns the
    // others into unit rows and columns, unfactorised: the kept equations' own matrix, and a
    // solve that hands the others their right-hand sides back unchanged.
    virtual int KeepEquations(std::span<const char> keep) = 0;

    virtual int EquationCount() const = 0;
    // Negative pivots of the last factorisation: for K - shift M, the number of
    // eigenvalues below the shift.
    virtual int NegativePivotCount() const = 0;
    virtual const TPivotFailure& PivotFailure() const = 0;
    // Memory held by the values, the factor and the (possibly shared) structure.
    virtual std::size_t StorageBytes() const = 0;

    // The solver doing the work: itself, or the one a chooser stands for.
    virtual const TLinearSolver& Underlying() const { return *this; }
};

}  // namespace bw
