#include "commands/analyze/AnalyseCommand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/queries/ModelDoubles.h"
#include "analysis/RunAnalysis.h"
#include "commands/load/ProgramLoadDialogs.h"
#include "model/loads/SelfWeightLoads.h"
#include "results/ResultsStore.h"
#include "results/ResultsFile.h"
#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "controls/Progress.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/NonlinearDialog.h"
#include "document/BWDocument.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "platform/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kBusyAnalysis = 1;

void Tell(const std::string& text) {
    plat::ShowWarning(text, GetStrMenuText(texts::AnalysisMessages::Caption));
}

// How many solutions the run takes, for the progress bar.
int ChosenStages(const TAnalysisRequest& request, bool timeHistory, bool stepped) {
    return (request.LinearStatic ? 1 : 0) + (request.NonlinearStatic ? 1 : 0) + (request.Dynamic ? 1 : 0) +
           (timeHistory ? 1 : 0) + (stepped ? 1 : 0);
}

TTextId StageText(int stage) {
    using namespace texts::AnalyseDialogs;
    switch (stage) {
        case AnalysisStage::LinearStatic: return LinearStage;
        case AnalysisStage::NonlinearStatic: return NonlinearStage;
        case AnalysisStage::Modal: return ModalStage;
        case AnalysisStage::TimeHistory: return TimeHistoryStage;
        default: return StepsStage;
    }
}

// The progress window for the length of the run, one step per solution.
class TAnalysisProgress {
public:
    explicit TAnalysisProgress(int stages)
        : window_(kBusyAnalysis, GetStrMenuText(texts::AnalysisMessages::Caption),
                  GetStrMenuText(texts::AnalyseDialogs::Analysing), stages) {}

    void Stage(TTextId text) {
        SetProgressText(GetStrMenuText(text));
        StepProgress(1);
    }

private:
    TProgressWindowScope window_;
};

}  // namespace

int AnalyseCommand(TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, TAnalysisRequest& request,
                   const TAnalyseContext& context) {
    // Quick tests: nothing to analyse is said before any dialog.
    if (model.Joints.Count() == 0) {
        Tell(GetStrMenuText(texts::AnalysisMessages::NoJoints));
        return AnalyseResult::Failed;
    }
    if (model.Members.Count() == 0 && model.SpringMembers.Count() == 0) {
        Tell(GetStrMenuText(texts::AnalysisMessages::NoMembers));
        return AnalyseResult::Failed;
    }
    if (!RunAnalyseDialog(request, model)) return AnalyseResult::Stopped;
    if (request.NonlinearStatic && !RunNonlinearAnalysisDialog(request, model.LoadCases)) return AnalyseResult::Stopped;

    for (const std::string& text : ModelDoubleTexts(model))
        if (!ConfirmContinue(text)) return AnalyseResult::Stopped;

    // The self-weight loads follow the sections as they are now; without every mass the
    // static cases would be analysed without them.
    if ((request.LinearStatic || request.NonlinearStatic) && SelfWeightCaseNumber(model) != 0) {
        if (!ConfirmSectionMasses(model, sections, true)) return AnalyseResult::Failed;
        UpdateSelfWeightCase(model, sections);
    }

    // A time history and construction steps keep their results in files beside the model.
    const bool timeHistory = request.TimeHistory && model.TimeHistoryCases.Count() > 0;
    const bool stepped = request.LinearStatic && context.steps && context.steps->Count() > 0;
    std::string path = context.documentPath ? context.documentPath() : std::string();
    if ((timeHistory || stepped) && path.empty()) {
        if (!AskYesNoById(texts::AnalyseDialogs::SaveFirst)) return AnalyseResult::Stopped;
        if (!context.saveDocument || !context.saveDocument()) return AnalyseResult::Stopped;
        path = context.documentPath ? context.documentPath() : std::string();
        if (path.empty()) return AnalyseResult::Stopped;
    }
    int outcome = AnalyseResult::Done;
    // The model counts as changed only when the run changed its results.
    const long generation = store.Generation();
    {
        TAnalysisProgress progress(ChosenStages(request, timeHistory, stepped));
        TAnalysisRun run;
        run.abort = &TProgressWindowScope::Poll;
        run.stage = [&progress](int stage) { progress.Stage(StageText(stage)); };
        run.planeFrame = request.PlaneAnalysis != 0;
        run.timeHistoryPath = TimeHistoryResultsPath(path);
        run.steps = context.steps;
        run.resultsFile = context.resultsFile;
        run.loadLibrary = context.loadLibrary;
        run.log = context.log;
        run.stepsPath = StepFilePath(path);
        run.threads = AnalysisThreadsSetting();
        // The run discards the chosen families itself when it does not finish.
        const int code = RunAnalysis(model, sections, store, run, request);
        if (code == AnalysisCode::Cancelled) outcome = AnalyseResult::Cancelled;
        else if (code != AnalysisCode::Ok && code != AnalysisCode::Partial) outcome = AnalyseResult::Failed;
    }
    if (context.finished) context.finished(store.Generation() != generation);
    return outcome;
}

namespace {

// The windows show what the run produced: after a nonlinear analysis the nonlinear results
// of the case shown (or of the first case that has them), so that nobody reads the linear
// results of a tension-only truss as its answer; else the case's linear results when the
// shown ones went.
void ShowResultsOfTheRun(TModelDocument& data) {
    ResultKey& shown = data.ShownKey();
    if (!IsStaticKey(shown)) return;
    const TResultsStore& store = data.Results();
    if (data.Request().NonlinearStatic) {
        if (const ResultKey own{0, 1, shown.index}; store.IsResultAvailable(own)) {
            shown = own;
            return;
        }
        for (int c = 1; c <= data.Model().LoadCases.Count(); ++c) {
            if (const ResultKey first{0, 1, c}; store.IsResultAvailable(first)) {
                shown = first;
                return;
            }
        }
    }
    if (const ResultKey linear{0, 0, shown.index}; !store.IsResultAvailable(shown) && store.IsResultAvailable(linear))
        shown = linear;
}

}  // namespace

TAnalyseContext TAnalyseCommand::Context() {
    TModelDocument& data = document_.Data();
    TAnalyseContext context;
    context.documentPath = [this] { return document_.GetPathName(); };
    context.steps = &data.Steps();
    context.resultsFile = &data.ResultsFile();
    context.loadLibrary = &data.LoadLibrary();
    context.log = &data.CalcLog();
    context.saveDocument = [this] {
        bool cancelled = false;
        return document_.SaveDocument(false, cancelled) != 0 && !cancelled;
    };
    context.finished = [&data](bool changed) {
        TModelDocument::TEditStep step(data);
        if (changed) ShowResultsOfTheRun(data);
        // A run that changed nothing still leaves the case selector and windows to show it.
        data.MarkChanged(changed ? Change::ResultsNew : Change::Selection);
        data.RefreshResultWindows();
    };
    return context;
}

TCommandTable TAnalyseCommand::Table() {
    return {{cmd::Analyse, [this] {
                 TModelDocument& data = document_.Data();
                 AnalyseCommand(data.Model(), data.Sections(), data.Results(), data.Request(), Context());
             }, {}}};
}

}  // namespace bw
