#pragma once
// The Analyse command: quick model tests, the Analyse dialog and (for a nonlinear
// analysis) the Nonlinear Analysis dialog, the questions about degenerate joints and
// members and about saving a model whose analysis keeps files beside it, then the
// chosen solutions inside the busy state with the progress window, whose Cancel stops
// the run. A failed or cancelled run discards the chosen families. Afterwards the
// document hears whether the stored results changed.
#include <functional>
#include <string>

#include "document/CommandRouting.h"

namespace bw {

class TBWDocument;
class TCalcLog;
class TFrameModel;
class TLoadLibrary;
class TResultsFile;
class TResultsStore;
class TSectionLibrary;
class TStepManager;
struct TAnalysisRequest;

// What the command needs of the model's document beside the model, its results and the
// request.
struct TAnalyseContext {
    // The model's file; empty for a model never saved (result files are kept beside it).
    std::function<std::string()> documentPath;
    // Saves the model, asking for a name; true when it was saved.
    std::function<bool()> saveDocument;
    // After a run that got under way: whether it changed the stored results.
    std::function<void(bool changed)> finished;
    // The construction steps analysed with a linear static run; none: no staged solution.
    TStepManager* steps = nullptr;
    // The time-history results file and the load library of the model's time histories.
    TResultsFile* resultsFile = nullptr;
    TLoadLibrary* loadLibrary = nullptr;
    // The model's calculation log.
    TCalcLog* log = nullptr;
};

namespace AnalyseResult {
constexpr int Done = 0;        // every chosen analysis ran
constexpr int Stopped = -1;    // the user left a dialog or a question: nothing ran
constexpr int Failed = 1;      // a check, a solution or memory stopped it (message shown)
constexpr int Cancelled = 2;   // cancelled from the progress window
}  // namespace AnalyseResult

// The members' sections are those of `sections`.
int AnalyseCommand(TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, TAnalysisRequest& request,
                   const TAnalyseContext& context);

// Analyze > Analyse... on the document's model, saved through the document when the run
// keeps files beside it; the windows hear afterwards whether the results changed.
class TAnalyseCommand {
public:
    explicit TAnalyseCommand(TBWDocument& document) : document_(document) {}

    // Analyse..., always enabled.
    TCommandTable Table();
    // What the command needs of the document beside the model, its results and the request.
    TAnalyseContext Context();

private:
    TBWDocument& document_;
};

}  // namespace bw
