#pragma once
// The modal solution: natural frequencies and mode shapes of the structure into the
// mode-shape family of the results store (mode i in slot 120 + i, its frequency in hertz
// in modeFrequencies). Each mode shape is stored as joint displacements in global axes
// scaled so that its largest translation component is +1 (a mode without translation:
// its largest rotation), with member end actions and shape coefficients recovered from
// them as for the other families; mode shapes have no reactions.
#include "analysis/modal/SubspaceIteration.h"
#include "core/threads/WorkerPool.h"

namespace bw {

class TSectionLibrary;

class TFrameModel;
class TResultsStore;
struct TActiveDof;
struct TAnalysisRequest;

constexpr int kMaxModes = 20;

// Shift-invert Lanczos, with the subspace iteration behind it for a mode it misses; or
// the subspace iteration alone, whose iteration limit then bounds the whole solution.
enum class TModalEigensolver { ShiftInvertLanczos, Subspace };

struct TModalSettings {
    int modes = 10;            // 1..20
    int massType = 0;          // 0 distributed (consistent), 1 lumped
    int iterationLimit = 20;
    double tolerance = 1e-12;  // relative, between iterations, of every sought eigenvalue
    TModalEigensolver eigensolver = TModalEigensolver::ShiftInvertLanczos;
};

// The modal part of the analysis request.
TModalSettings ModalSettingsOf(const TAnalysisRequest& request);

struct TModalOutcome {
    int modesSought = 0;
    int modesStored = 0;     // slots of the family; fewer than sought when not converged
    int massedEquations = 0; // an upper bound on the number of modes the structure has
    TEigenSolution solution; // iterations, convergence, the Sturm check, rigid-body modes
};

// Solves and stores. On AnalysisCode::Ok the family holds every sought mode (or every
// mode the structure has, when it has fewer) and is present. On ModalNotConverged it
// holds, present, the leading modes that converged (outcome.modesStored, possibly 0:
// then absent). On any other code nothing is stored and the family is absent; a
// mechanism is named in failure.joint and failure.direction. The members' matrices and
// results are formed on the workers.
int SolveModal(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, const TActiveDof& dof,
               const TModalSettings& settings, const TAbortPoll& abort, TAnalysisFailure& failure,
               TModalOutcome& outcome, const TWorkerPool& workers = TWorkerPool());

// The period of a mode in seconds; infinite for a rigid-body mode.
double ModePeriod(double frequency);

}  // namespace bw
