#pragma once
// The Analyse command: quick model tests, the Analyse dialog and (for a nonlinear
// analysis) the Nonlinear Analysis dialog, the questions about degenerate joints and
// members and about saving a model whose analysis keeps files beside it, then the
// chosen solutions inside the busy state with the progress window, whose Cancel stops
// the run. A failed or cancelled run discards the chosen families. Afterwards the
// shell's hooks refresh what shows results.
#include <functional>
#include <string>

namespace bw {

class TFrameModel;
class TResultsStore;
class TStepManager;
struct TAnalysisRequest;

// What the command asks of the application.
struct TAnalyseHooks {
    // The model's file; empty for a model never saved (result files are kept beside it).
    std::function<std::string()> documentPath;
    // Saves the model, asking for a name; true when it was saved.
    std::function<bool()> saveDocument;
    // The results changed: the model is to be saved again.
    std::function<void()> markModelModified;
    // After a run: the load-case selector, the Load Case and Time History commands,
    // every model window.
    std::function<void()> rebuildCaseSelector;
    std::function<void()> refreshCaseCommands;
    std::function<void()> redrawWindows;
    // The construction steps analysed with a linear static run; none: no staged solution.
    TStepManager* steps = nullptr;
};

namespace AnalyseResult {
constexpr int Done = 0;        // every chosen analysis ran
constexpr int Stopped = -1;    // the user left a dialog or a question: nothing ran
constexpr int Failed = 1;      // a check, a solution or memory stopped it (message shown)
constexpr int Cancelled = 2;   // cancelled from the progress window
}  // namespace AnalyseResult

// The first pair of joints closer than the coincidence tolerance, and the first pair
// of members joining the same two joints; false when there is none.
bool FindCoincidentJoints(const TFrameModel& model, int& first, int& second);
bool FindDuplicateMembers(const TFrameModel& model, int& first, int& second);

int AnalyseCommand(TFrameModel& model, TResultsStore& store, TAnalysisRequest& request, const TAnalyseHooks& hooks);

}  // namespace bw
