/*
 * Takes the user from the Analyse command to finished results. AnalyseCommand tests the model,
 * runs the dialogs that fill the request, asks about doubtful joints and members, then runs the
 * static and modal solutions one after the other into the results store. A progress object spans
 * both solutions and supplies the abort test they poll. One outcome value links the stages: it
 * decides whether the modal solution starts and whether the results are thrown away before the
 * hooks run.
 */
#include "dialogs/AnalyseCommand.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "analysis/modal/ModalAnalysis.h"
#include "analysis/results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "controls/Progress.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/NonlinearDialog.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"

namespace bw {

namespace {

// Joints closer than this on every axis stand at the same place (metres).
constexpr double kCoincidence = 0.005;

namespace Msg {
// Positions in the kAnalyseDialogList string list; they must keep in step with that list, or the
// wrong message appears.
constexpr int SamePosition = 5;
constexpr int SameJoints = 6;
constexpr int SaveFirst = 7;
constexpr int Analysing = 8;
constexpr int NonlinearMissing = 14;
constexpr int TimeHistoryMissing = 15;
constexpr int ModesNotConverged = 16;
constexpr int ModesMissed = 17;
constexpr int NoMass = 18;
}  // namespace Msg

// The analysis engine's own messages used before its run.
namespace EngineMsg {
// These index kAnalysisMessages, a different list from the one above, so equal numbers in the two
// groups mean different texts.
constexpr int NoJoints = 1;
constexpr int NoMembers = 2;
constexpr int Caption = 14;
}  // namespace EngineMsg

constexpr int kBusyAnalysis = 1;

// Puts the smaller number first, so 7-3 and 3-7 both become {3, 7} and a pair compares equal
// whichever way round it was entered.
std::pair<int, int> Ordered(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

void Tell(const std::string& text) {
    plat::MessageRequest request;
    request.text = text;
    request.caption = GetStrMenuText(kAnalysisMessages, EngineMsg::Caption);
    request.icon = plat::Icon::Exclamation;
    plat::ShowMessage(request);
}

// Only the not-converged message needs the outcome, for its stored and sought mode counts. Codes
// without a text of their own here fall back to the general failure text, which the caller tests
// for being empty.
std::string ModalFailureText(const TAnalysisFailure& failure, const TModalOutcome& outcome) {
    switch (failure.code) {
        case AnalysisCode::ModalNotConverged:
            return FormatStrMenuText(kAnalyseDialogList, Msg::ModesNotConverged, FormatInteger(outcome.modesStored),
                                     FormatInteger(outcome.modesSought));
        case AnalysisCode::ModalMissedModes: return GetStrMenuText(kAnalyseDialogList, Msg::ModesMissed);
        case AnalysisCode::ModalNoMass: return GetStrMenuText(kAnalyseDialogList, Msg::NoMass);
        default: return AnalysisFailureText(failure);
    }
}

// The progress window for the length of the run; its Cancel sets the abort flag.
class TAnalysisProgress {
public:
    // The abort flag is shared, so it is cleared first: a cancel left from before would stop this
    // run at its first poll. The window mode is saved before it is changed. At least one step is
    // asked for, even when neither solution is chosen.
    explicit TAnalysisProgress(int stages) : busy_(kBusyAnalysis), savedMode_(GetProgressWindowMode()) {
        SetAborted(0);
        SetProgressWindowMode(1);
        BeginProgress(GetStrMenuText(kAnalysisMessages, EngineMsg::Caption),
                      GetStrMenuText(kAnalyseDialogList, Msg::Analysing), std::max(stages, 1));
    }
    // The window closes before the old mode returns, and the cleared flag keeps a cancel from
    // reaching later work. The busy state ends last, because members are destroyed after this
    // body.
    ~TAnalysisProgress() {
        EndProgress();
        SetProgressWindowMode(savedMode_);
        SetAborted(0);
    }
    TAnalysisProgress(const TAnalysisProgress&) = delete;
    TAnalysisProgress& operator=(const TAnalysisProgress&) = delete;

    // The step is counted as a stage begins, not when it ends.
    void Stage(int item) {
        SetProgressText(GetStrMenuText(kAnalyseDialogList, item));
        StepProgress(1);
    }
    // The abort test of the solutions: the window's messages, then Escape.
    static bool Poll() {
        // There may be no current step, hence the test. Messages are pumped before the flag is
        // read, so a Cancel just clicked counts in this same poll.
        if (TProgressStep* step = CurrentProgressStep()) step->Update();
        PumpProgress();
        return IsAborted() != 0;
    }

private:
    TBusyScope busy_;
    int savedMode_;
};

}  // namespace

// Sorts the joint numbers by x and compares each joint only with those following it within the
// tolerance, which avoids testing every pair. With x at 1.000, 1.004 and 1.006, the first joint is
// compared with the second and stops at the third, 0.006 away; the second is still compared with
// the third.
bool FindCoincidentJoints(const TFrameModel& model, int& first, int& second) {
    first = second = 0;
    const int n = model.Joints.Count();
    // Joints joined by a spring member or a link stand together on purpose.
    std::set<std::pair<int, int>> intended;
    for (const TSpringMember& s : model.SpringMembers) intended.insert(Ordered(s.EndJoint(1), s.EndJoint(2)));
    std::vector<int> order(n);
    for (int j = 1; j <= n; ++j) order[j - 1] = j;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return model.Joints.At(a).Position.x < model.Joints.At(b).Position.x; });
    std::pair<int, int> best{0, 0};
    for (size_t i = 0; i < order.size(); ++i) {
        const TJoint& a = model.Joints.At(order[i]);
        for (size_t k = i + 1; k < order.size(); ++k) {
            const TJoint& b = model.Joints.At(order[k]);
            // The x values only grow from here on, so no later joint can be near enough. Without
            // the sort this break would miss pairs.
            if (b.Position.x - a.Position.x >= kCoincidence) break;
            if (!a.IsAt(b.Position, kCoincidence)) continue;
            const auto pair = Ordered(order[i], order[k]);
            if (intended.count(pair) || a.IsLinked(0) || b.IsLinked(0)) continue;
            // Pairs turn up in order of x, not of joint number, so the lowest is kept: (2, 9)
            // replaces an earlier (4, 7).
            if (best.first == 0 || pair < best) best = pair;
        }
    }
    first = best.first;
    second = best.second;
    return first != 0;
}

// Sorting by end joints and then by member number puts members with the same ends side by side, so
// comparing neighbours is enough. If members 2, 4 and 6 all join joints 3 and 5, the neighbours
// give (2, 4) and (4, 6), and (2, 4) is returned.
bool FindDuplicateMembers(const TFrameModel& model, int& first, int& second) {
    first = second = 0;
    std::vector<std::pair<std::pair<int, int>, int>> ends;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const TMember& r = model.Members.At(m);
        ends.push_back({Ordered(r.EndJoint(1), r.EndJoint(2)), m});
    }
    std::sort(ends.begin(), ends.end());
    for (size_t i = 1; i < ends.size(); ++i) {
        if (ends[i].first != ends[i - 1].first) continue;
        const auto pair = Ordered(ends[i - 1].second, ends[i].second);
        if (first == 0 || pair < std::pair{first, second}) {
            first = pair.first;
            second = pair.second;
        }
    }
    return first != 0;
}

// Each early return before the progress block leaves the results store untouched and calls none of
// the refresh hooks. The dialogs come before the geometry questions, so settings accepted there
// stay in the request even if a question is then declined.
int AnalyseCommand(TFrameModel& model, TResultsStore& store, TAnalysisRequest& request, const TAnalyseHooks& hooks) {
    // Quick tests: nothing to analyse is said before any dialog.
    if (model.Joints.Count() == 0) {
        Tell(GetStrMenuText(kAnalysisMessages, EngineMsg::NoJoints));
        return AnalyseResult::Failed;
    }
    if (model.Members.Count() == 0 && model.SpringMembers.Count() == 0) {
        Tell(GetStrMenuText(kAnalysisMessages, EngineMsg::NoMembers));
        return AnalyseResult::Failed;
    }
    if (!RunAnalyseDialog(request, model)) return AnalyseResult::Stopped;
    if (request.NonlinearStatic && !RunNonlinearAnalysisDialog(request, model.LoadCases)) return AnalyseResult::Stopped;

    int a = 0, b = 0;
    // Only the first pair found is put to the user; continuing accepts any further ones unasked.
    if (FindCoincidentJoints(model, a, b) &&
        !ConfirmContinue(FormatStrMenuText(kAnalyseDialogList, Msg::SamePosition, FormatInteger(a), FormatInteger(b))))
        return AnalyseResult::Stopped;
    if (FindDuplicateMembers(model, a, b) &&
        !ConfirmContinue(FormatStrMenuText(kAnalyseDialogList, Msg::SameJoints, FormatInteger(a), FormatInteger(b))))
        return AnalyseResult::Stopped;

    const bool timeHistory = request.TimeHistory && model.TimeHistoryCases.Count() > 0;
    if (timeHistory && !(hooks.documentHasFile && hooks.documentHasFile())) {
        if (!AskYesNoById(kAnalyseDialogList, Msg::SaveFirst)) return AnalyseResult::Stopped;
        if (!hooks.saveDocument || !hooks.saveDocument()) return AnalyseResult::Stopped;
    }
    // Solutions this program does not have yet are said so, not pretended.
    if (timeHistory) Tell(GetStrMenuText(kAnalyseDialogList, Msg::TimeHistoryMissing));
    if (request.NonlinearStatic) Tell(GetStrMenuText(kAnalyseDialogList, Msg::NonlinearMissing));

    const bool linear = request.LinearStatic != 0, modal = request.Dynamic != 0;
    int outcome = AnalyseResult::Done;
    {
        // Lives exactly as long as the enclosing block, so the progress window is gone before the
        // hooks redraw anything. Both solutions make two stages, one alone makes one.
        TAnalysisProgress progress((linear ? 1 : 0) + (modal ? 1 : 0));
        TAnalysisRun run;
        run.abort = &TAnalysisProgress::Poll;
        run.planeFrame = request.PlaneAnalysis != 0;
        // The static run also makes the model's checks, so it goes first.
        if (linear) {
            progress.Stage(13);
            const int code = RunAnalysis(model, store, run);
            if (code != AnalysisCode::Ok)
                outcome = code == AnalysisCode::Cancelled ? AnalyseResult::Cancelled : AnalyseResult::Failed;
        }
        // A static run that failed or was cancelled rules out the modal one.
        if (modal && outcome == AnalyseResult::Done) {
            progress.Stage(12);
            // The modal solution may be the only one chosen, with no static run before it, so
            // links and member lengths are brought up to date here.
            model.RebuildJointLinks();
            ComputeMemberLengths(model);
            TActiveDof dof;
            TAnalysisFailure failure;
            TModalOutcome modes;
            int code = SetUpActiveDOF(model, dof, run.planeFrame) != 0 ? AnalysisCode::OutOfMemory : AnalysisCode::Ok;
            // Setting up the freedoms can take a cancel too; polling here avoids starting the
            // solution after one.
            if (code == AnalysisCode::Ok && TAnalysisProgress::Poll()) code = AnalysisCode::Cancelled;
            if (code == AnalysisCode::Ok) {
                SetSolutionRunning(true);
                code = SolveModal(model, store, dof, ModalSettingsOf(request), &TAnalysisProgress::Poll, failure, modes);
                SetSolutionRunning(false);
            }
            if (code == AnalysisCode::Ok) {
                Findmaxdisps(store, ResultFamily::Modes);
            } else {
                // The code may come from the set-up or the poll above rather than from SolveModal,
                // so it is copied in before the text is chosen.
                failure.code = code;
                const std::string text = ModalFailureText(failure, modes);
                if (!text.empty()) Tell(text);
                // Modes that converged before the limit are kept and shown.
                if (store.IsFamilyPresent(ResultFamily::Modes) == 0 || code == AnalysisCode::Cancelled)
                    outcome = code == AnalysisCode::Cancelled ? AnalyseResult::Cancelled : AnalyseResult::Failed;
            }
        }
        // A run that did not finish leaves none of the chosen families.
        if (outcome != AnalyseResult::Done) {
            // Both chosen families go, even one that succeeded: if the static run is fine and the
            // modal one is cancelled, the static results are freed too. A family that was not
            // chosen keeps its earlier results.
            if (linear) store.FreeFamily(ResultFamily::Static);
            if (modal) store.FreeFamily(ResultFamily::Modes);
        }
    }
    // Failed and cancelled runs come here as well, since freeing families also changes what the
    // windows can show. Each hook may be left unset.
    if (hooks.markModelModified) hooks.markModelModified();
    if (hooks.rebuildCaseSelector) hooks.rebuildCaseSelector();
    if (hooks.refreshCaseCommands) hooks.refreshCaseCommands();
    if (hooks.redrawWindows) hooks.redrawWindows();
    return outcome;
}

}  // namespace bw
