#pragma once
// The nonlinear static solution: each chosen static load case in load increments, with
// Newton iterations on the tangent stiffness of the members at the current state (the
// stability functions of "P-d", the displaced member axes and the chords' geometric
// stiffness of "P-D"), tension-only and compression-only members switched out and back in
// between iterations, until the case's convergence norm is within its tolerance. The
// converged results fill the case's slot of the nonlinear static family; a case that
// stops (no convergence, instability, a cycling member) leaves its slot empty and says why.
#include <string>
#include <vector>

#include "analysis/static/LinearStatic.h"

namespace bw {

class TCalcLog;
class TSectionLibrary;

class TFrameModel;
class TResultsStore;
struct TActiveDof;
struct TAnalysisRequest;

// Why a nonlinear case stopped, besides the codes of AnalysisCode (Ok, Mechanism,
// NonFinite, Cancelled, OutOfMemory).
namespace NonlinearCode {
constexpr int NotConverged = 20;  // the iterations of an increment ran out
constexpr int Unstable = 21;      // the tangent stiffness is not positive definite: buckling
constexpr int Cycling = 22;       // a member keeps switching in and out
constexpr int CaseFailed = 23;    // the run's answer when some case stopped (see the outcome)
}  // namespace NonlinearCode

struct TNonlinearCaseOutcome {
    int loadCase = 0;
    int code = AnalysisCode::Ok;
    int increment = 0;       // the increment reached (the last one when converged)
    int iterations = 0;      // iterations of that increment
    int totalIterations = 0;
    int member = 0;          // the cycling member
    int joint = 0;           // a mechanism's joint and direction
    int direction = 0;
    std::string message;     // the text shown for a case that stopped; empty when converged
};

struct TNonlinearOutcome {
    // One entry per analysed case, in case order.
    std::vector<TNonlinearCaseOutcome> cases;
    // Per static case (case n at n - 1): 1 when its slot holds converged results.
    std::vector<char> converged;
};

struct TNonlinearRun {
    TAbortPoll abort;
    bool planeFrame = false;
    // The calculation log the solution writes at the request's reporting level; none:
    // it writes nothing.
    TCalcLog* log = nullptr;
};

// Solves the request's chosen static cases into the nonlinear family of the store, whose
// slots 1..case count must be allocated. Unless the request's settings say
// UseCaseSettings, every analysed case first receives a copy of them. Writes the run's
// calculation log at the request's reporting level. Answers AnalysisCode::Ok when every
// chosen case converged, NonlinearCode::CaseFailed when some stopped (the others keep
// their results), or Cancelled / OutOfMemory, after which nothing in the family counts.
// The loads' active flags are as they were when it returns.
int SolveNonlinearStatic(TFrameModel& model, const TSectionLibrary& sections, const TAnalysisRequest& request,
                         TResultsStore& store, const TActiveDof& dof, const TNonlinearRun& run,
                         TNonlinearOutcome& outcome);

// The messages and log texts of the nonlinear solution (string list 2960).

}  // namespace bw
