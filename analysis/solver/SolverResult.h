#pragma once
// What the linear solvers answer. Every operation returns one of these codes; none
// throws. kErrorOutOfMemory (8) is the project-wide code for a refused allocation.
#include "core/containers/Allocation.h"

namespace bw {

constexpr int kSolverOk = 0;
// A pivot was zero, negative (when the matrix must be positive definite) or tiny
// against its equation's original diagonal: the structure is a mechanism there.
constexpr int kSolverMechanism = 1;
// An equation number above the system's equation count.
constexpr int kSolverBadEquation = 2;
// An element couples two equations that the structure did not declare coupled.
constexpr int kSolverOutsideStructure = 3;
// The call does not fit the matrix's state (no structure yet, solving before factorising,
// assembling into or multiplying by a factorised matrix).
constexpr int kSolverWrongState = 4;
// Another profile, or an array of the wrong length.
constexpr int kSolverMismatch = 5;
// A load, a factor or a coefficient that is not a finite number.
constexpr int kSolverNonFinite = 6;
static_assert(kErrorOutOfMemory == 8);

// How Factorise judges the pivots.
enum class TPivotCheck {
    PositiveDefinite,  // a stiffness matrix: every pivot must be clearly positive
    Indefinite,        // a shifted matrix (K - shift M): negative pivots are counted, not refused
};

// A pivot counts as tiny when |pivot| <= kPivotTolerance * reference, where the reference
// is the equation's original diagonal, or, for a zero diagonal, the largest magnitude in
// the equation's original row. At 1e-12 the pivot has lost 12 of its 16 digits to
// cancellation, which is what a stiffness matrix of a mechanism shows.
constexpr double kPivotTolerance = 1e-12;

// Why the last factorisation stopped: the caller's equation number (1-based) with the
// pivot found and the equation's original diagonal. Equation 0 when nothing failed.
struct TPivotFailure {
    int equation = 0;
    double pivot = 0.0;
    double diagonal = 0.0;
};

}  // namespace bw
