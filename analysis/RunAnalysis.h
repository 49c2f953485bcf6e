#pragma once
// The Analyse request without its windows: the quick model tests and the pre-analysis
// checks with their messages, the equation numbering, the allocation of the chosen
// result families, the chosen solutions in turn, and on failure or cancel the chosen
// families discarded. The dialogs and the menu command call this; progress and abort come
// through the busy-state seam the caller passes.
#include <functional>
#include <string>

#include "analysis/modal/ModalAnalysis.h"
#include "analysis/nonlinear/NonlinearStatic.h"
#include "analysis/static/LinearStatic.h"
#include "model/loads/AnalysisRequest.h"
#include "resources/StringIds.h"

namespace bw {

class TCalcLog;
class TSectionLibrary;

class TFrameModel;
class TLoadLibrary;
class TResultsFile;
class TResultsStore;
class TStepManager;

// The run's own answers besides those of the solutions.
namespace AnalysisCode {
constexpr int ModelCheck = 4;  // a pre-analysis check stopped the run (its message shown)
// Every chosen solution ran and its family is present, but some of its results are
// missing, as the message says: a nonlinear case that stopped (its slot unavailable) or
// modes that did not converge within the iteration limit (the converged ones kept).
constexpr int Partial = 5;
}  // namespace AnalysisCode

// The messages of the analysis (string list 2900).
// lists::AnalysisMessages: The solutions in the order the run takes them; `TAnalysisRun::stage` hears each as it
// starts.
namespace AnalysisStage {
constexpr int LinearStatic = 1;
constexpr int NonlinearStatic = 2;
constexpr int Modal = 3;
constexpr int TimeHistory = 4;
constexpr int ConstructionSteps = 5;
}  // namespace AnalysisStage

struct TAnalysisRun {
    // Called between stages and inside the long loops; true stops the run.
    TAbortPoll abort;
    // Called as each chosen solution starts (AnalysisStage), for the progress window.
    std::function<void(int)> stage;
    // Analyse as a plane frame in the global XY plane (the request's 2D choice, offered
    // when the model and its loads lie in that plane).
    bool planeFrame = false;
    // Show the messages (false: only answer them in `message`).
    bool showMessages = true;
    // The threads the run computes on, its own loops and the factorisation's alike; 0 or
    // less: one per core. The results do not depend on it.
    int threads = 1;

    // The time-history solution: the results file and where it is written (empty: the
    // file of a document never saved), and the library of its series (none: the
    // program's own).
    TResultsFile* resultsFile = nullptr;
    std::string timeHistoryPath;
    TLoadLibrary* loadLibrary = nullptr;
    // The calculation log the nonlinear solution writes; none: no log.
    TCalcLog* log = nullptr;
    // The construction steps, analysed after the other solutions of a linear static run
    // when they hold a step (none: no staged solution), and their results file (empty:
    // that of a document never saved).
    TStepManager* steps = nullptr;
    std::string stepsPath;

    // The memory the results can have (none given: what the system has free), asked
    // before any solution starts.
    std::function<uint64_t()> availableMemory;

    // After the run: why it stopped, and the text shown (several texts of a partial run
    // one per line).
    TAnalysisFailure failure;
    std::string message;
    TNonlinearOutcome nonlinear;
    TModalOutcome modal;
};

// Runs the solutions the request chooses, in this order and each into its result family:
// linear static, nonlinear static, modal (before the time history, whose default damping
// takes its frequencies), time history, and with a linear static run the construction
// steps when `run.steps` holds any. AnalysisCode::Ok or Partial with the chosen families
// present; otherwise the code of what stopped it, with every chosen family absent. The
// members' sections are those of `sections`.
int RunAnalysis(TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, TAnalysisRun& run,
                const TAnalysisRequest& request);

// The text of a failure of the solution, as the run shows it.
std::string AnalysisFailureText(const TAnalysisFailure& failure);
// The text of a failure of the modal solution (fewer modes, missed modes, no mass, or
// what stopped it), as the run shows it.
std::string ModalFailureText(const TAnalysisFailure& failure, const TModalOutcome& outcome);

}  // namespace bw
