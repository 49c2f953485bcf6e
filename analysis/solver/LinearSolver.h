#pragma once
// What the analysis asks of an equation solver for a symmetric system K u = f, so that
// another factorisation can stand behind it without changing the callers. Equations are
// the caller's numbers 1..n; numbers <= 0 in an element's list are restrained degrees of
// freedom and are skipped. Arrays of values are indexed by equation - 1. Every operation
// returns a code of SolverResult.h and never throws.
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

    virtual int EquationCount() const = 0;
    // Negative pivots of the last factorisation: for K - shift M, the number of
    // eigenvalues below the shift.
    virtual int NegativePivotCount() const = 0;
    virtual const TPivotFailure& PivotFailure() const = 0;
};

}  // namespace bw
