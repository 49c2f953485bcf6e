#pragma once
// The lowest eigenpairs of K phi = lambda M phi by subspace iteration, for a stiffness K
// and a mass M of one structure (both unfactorised; neither is changed). The
// iteration factorises K + s M with a small shift s, so that rigid-body modes of a free
// structure converge like any other and come out as lambda = 0; a zero pivot that the
// shift does not cure is a mechanism without mass. A Sturm sequence check (the negative
// pivots of K - sigma M) then proves that no eigenvalue below the highest one found was
// missed.
#include <functional>
#include <vector>

#include "analysis/solver/SystemSolver.h"
#include "analysis/static/LinearStatic.h"

namespace bw {

namespace AnalysisCode {
constexpr int ModalNotConverged = 21;  // fewer modes than sought met the tolerance in time
constexpr int ModalMissedModes = 22;   // the Sturm sequence check counted more modes
constexpr int ModalNoMass = 23;        // no free degree of freedom carries mass
}  // namespace AnalysisCode

struct TSubspaceRequest {
    int modes = 1;            // p, eigenpairs sought
    int vectors = 0;          // q, iteration vectors; 0: SubspaceVectorCount(p)
    int iterationLimit = 20;
    double tolerance = 1e-12;  // relative change of each sought eigenvalue between iterations
    TAbortPoll abort;
    // y = M x for `count` vectors of n values one after the other, kSolverOk or a solver
    // code; empty: M's own product, vector by vector.
    std::function<int(const double* x, double* y, int count)> massProduct;
};

struct TEigenSolution {
    int code = AnalysisCode::Ok;
    int modesFound = 0;   // eigenpairs kept: the leading converged ones, at most p
    int iterations = 0;
    int vectorCount = 0;  // q used
    double shift = 0.0;   // s of the factorised K + s M
    int rigidBodyModes = 0;  // eigenvalues within the shift's noise of zero, reported as 0
    int restarts = 0;        // fresh vectors after the Sturm check counted a missed mode
    std::vector<double> eigenvalues;  // omega^2 ascending, modesFound of them
    std::vector<double> vectors;      // modesFound vectors of n values each, phi' M phi = 1
    // The Sturm sequence check: eigenvalues below sturmShift counted from the pivots,
    // and how many the iteration found there. Equal when no mode was missed.
    double sturmShift = 0.0;
    int sturmCount = 0;
    int sturmExpected = 0;
    TPivotFailure pivot;  // the equation of a mechanism
};

// Number of iteration vectors for p modes: 2p + 10 (at most the equations with mass).
// Started from a Krylov sequence, a block this wide holds the sought modes after two or
// three iterations where min(2p, p + 8) vectors take ten to thirty-five.
int SubspaceVectorCount(int modes);

// kDiagonal and mDiagonal: the diagonals of K and M (n values each), which choose the
// starting vectors and the shift. The answer is solution.code.
int SolveSubspace(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kDiagonal,
                  const std::vector<double>& mDiagonal, const TSubspaceRequest& request, TEigenSolution& solution);

// The steps every eigensolution of K and M shares.
// The equations with mass; AnalysisCode::Ok, NonFinite (sizes that differ, a mass that is
// not a number) or ModalNoMass (none, or no mode asked for).
int CountMassedEquations(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kDiagonal,
                         const std::vector<double>& mDiagonal, const TSubspaceRequest& request, int& massed);
// Factorises K + s M into `work` with a shift s far below any eigenvalue that matters,
// raised while the pivots show a mechanism; the shift goes to out.shift, the bound below
// which an eigenvalue is a rigid-body mode to `zero`, a mechanism's equation to out.pivot.
// AnalysisCode::Ok, Mechanism, NonFinite or OutOfMemory.
int FactoriseWithSmallShift(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& kDiagonal,
                            const std::vector<double>& mDiagonal, TLinearSolver& work, TEigenSolution& out,
                            double& zero);
// The Sturm sequence check of the first `found` of `values` (ascending; more may follow,
// infinite where unknown): fills out.sturm*; AnalysisCode::Ok, ModalMissedModes,
// NonFinite or OutOfMemory. `work` is overwritten.
int CheckSturmSequence(const TLinearSolver& K, const TLinearSolver& M, const std::vector<double>& values, int found,
                       double zero, TLinearSolver& work, TEigenSolution& out);

// The number of eigenvalues of (K, M) below sigma: the negative pivots of K - sigma M.
// kSolverMechanism when sigma is (numerically) an eigenvalue; `work` is overwritten.
int SturmSequenceCount(const TLinearSolver& K, const TLinearSolver& M, double sigma, TLinearSolver& work,
                       int& count);

}  // namespace bw
