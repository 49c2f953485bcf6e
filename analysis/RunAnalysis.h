#pragma once
// The Analyse request without its windows: the quick model tests and the pre-analysis
// checks with their messages, the equation numbering, the allocation of the chosen
// result families, the solutions, and on failure or cancel the chosen families
// discarded. The dialogs and the menu command call this; progress and abort come
// through the busy-state seam the caller passes.
#include <functional>
#include <string>

#include "analysis/static/LinearStatic.h"

namespace bw {

class TFrameModel;
class TResultsStore;

// The run's own answers besides those of the solutions.
namespace AnalysisCode {
constexpr int ModelCheck = 4;  // a pre-analysis check stopped the run (its message shown)
}  // namespace AnalysisCode

// The messages of the analysis (string list 2900).
constexpr int kAnalysisMessages = 2900;

struct TAnalysisRun {
    // Called between stages and inside the long loops; true stops the run.
    TAbortPoll abort;
    // Analyse as a plane frame in the global XY plane (the request's 2D choice, offered
    // when the model and its loads lie in that plane).
    bool planeFrame = false;
    // Show the messages (false: only answer them in `message`).
    bool showMessages = true;
    // After the run: why it stopped, and the text shown.
    TAnalysisFailure failure;
    std::string message;
};

// Runs the linear static analysis of every static case into the store's static family.
// AnalysisCode::Ok with the family present, or the code of what stopped it with the
// static family absent.
int RunAnalysis(TFrameModel& model, TResultsStore& store, TAnalysisRun& run);

// The text of a failure of the solution, as the run shows it.
std::string AnalysisFailureText(const TAnalysisFailure& failure);

}  // namespace bw
