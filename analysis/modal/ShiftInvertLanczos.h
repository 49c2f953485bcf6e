#pragma once
// The lowest eigenpairs of K phi = lambda M phi by Lanczos iteration on the shift-inverted
// problem (K + s M)^-1 M (implicitly restarted, ARPACK), with the small shift s of the
// subspace iteration, so that rigid-body modes come out as lambda = 0 alike. One
// factorisation serves every iteration; the Sturm sequence check then proves that no
// eigenvalue below the highest one found was missed; when it counts more (a repeated
// eigenvalue, which one Lanczos vector finds once), the subspace iteration's block solves
// the problem instead. Same request and answer as
// SolveSubspace; `vectors` is the Lanczos basis (0: LanczosVectorCount(modes)),
// `iterationLimit` bounds its restarts (at least kLanczosRestarts).
#include <vector>

#include "analysis/modal/SubspaceIteration.h"

namespace bw {

// The restarts always allowed: a basis of LanczosVectorCount vectors holds the sought
// modes after a few, and the limit of the subspace iteration counts far costlier steps.
constexpr int kLanczosRestarts = 300;

// Basis vectors for p modes: max(2p + 1, p + 20), at most the equations with mass.
int LanczosVectorCount(int modes);

int SolveShiftInvert(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kDiagonal,
                     const std::vector<double>& mDiagonal, const TSubspaceRequest& request, TEigenSolution& solution);

}  // namespace bw
