#pragma once
// The model document: the frame model and everything that goes with it (its results,
// the time-history results file, the construction steps, the section library its
// members' sections come from, the load library its time histories use, the analysis
// request, the extents and the display format its numbers are written in), and the one
// notification that tells the windows what changed. What the windows show beside the
// model is theirs (plot/WindowState.h), brought up to date by the document's follower.
//
// Every edit runs inside an undo step: BeginUndoStep opens it (a named step saves the
// model for Undo first), the edit marks what it changes, and EndUndoStep sends one
// notification with everything marked. CancelUndoStep drops a step whose edit changed
// nothing, and tells nobody; with `restore` it puts the saved model back after an edit
// that failed half way and sends the restoring notification. The engine below never
// calls a window: windows, sheets and menus subscribe here.
#include <cstdint>
#include <string>
#include <vector>

#include "core/units/DisplayFormat.h"
#include "design/CheckSettings.h"
#include "design/codes/CodeCheckers.h"
#include "mechanics/results/ResultKey.h"
#include "model/loads/AnalysisRequest.h"
#include "model/loads/LoadLibrary.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "model/steps/StepManager.h"
#include "results/ResultsFile.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "tools/sections/RecentSections.h"
#include "tools/undo/UndoStack.h"

namespace bw {

// What a notification says changed.
namespace Change {
constexpr uint32_t Geometry = 1u << 0;          // joints, members and their connections
constexpr uint32_t Attributes = 1u << 1;        // sections, releases, supports, springs, masses, design data
constexpr uint32_t Loads = 1u << 2;             // load cases and loads
constexpr uint32_t ResultsDiscarded = 1u << 3;  // result families went (which ones: `discarded`)
constexpr uint32_t ResultsNew = 1u << 4;        // an analysis stored results
constexpr uint32_t Selection = 1u << 5;         // selection sets and marks
constexpr uint32_t Units = 1u << 6;             // display units and number format
constexpr uint32_t NewModel = 1u << 7;          // the whole model was replaced (new, opened, imported)
constexpr uint32_t MemberDetails = 1u << 8;     // the member details follow the Plot window's entry and the key
constexpr uint32_t CurrentCase = 1u << 9;       // another current load case (result key)
constexpr uint32_t ZoomToExtents = 1u << 10;    // the model windows zoom every projection to the extents
constexpr uint32_t PlotDisplay = 1u << 11;      // what the Plot window shows of the results
constexpr uint32_t ClipToExtents = 1u << 12;    // the clipping box takes the extents (a model generated into an empty one)
// Everything a model holds, its current case too: a model put back by Undo or Redo, or read.
constexpr uint32_t WholeModel = Geometry | Attributes | Loads | Selection | CurrentCase;
// What leaves the model to be saved again.
constexpr uint32_t ModelData = Geometry | Attributes | Loads | ResultsDiscarded | ResultsNew;
}  // namespace Change

struct TDocumentChange {
    uint32_t kinds = 0;
    TDiscardedFamilies discarded;  // with ResultsDiscarded
    // With MemberDetails: another entry or key, so the sheet drops its sort.
    bool memberDetailsNewCase = false;
    // A selection mark drawn or erased since the last notification, in order.
    struct TMark {
        int set;
        TMarkedRecord record;
        int number;
        bool marked;
        friend bool operator==(const TMark&, const TMark&) = default;
    };
    std::vector<TMark> marks;

    bool Has(uint32_t kind) const { return (kinds & kind) != 0; }
};

class TDocumentListener {
public:
    virtual ~TDocumentListener() = default;
    virtual void DocumentChanged(const TDocumentChange& change) = 0;
};

// Hears each change before the listeners do, and may add to it what it brought up to
// date: the windows' shared state follows the model this way within the one notification.
class TDocumentFollower {
public:
    virtual ~TDocumentFollower() = default;
    virtual void FollowChange(TDocumentChange& change) = 0;
};

class TModelDocument : private TModelObserver {
public:
    TModelDocument();
    ~TModelDocument() override;
    TModelDocument(const TModelDocument&) = delete;
    TModelDocument& operator=(const TModelDocument&) = delete;

    TFrameModel& Model() { return model_; }
    const TFrameModel& Model() const { return model_; }
    TResultsStore& Results() { return results_; }
    const TResultsStore& Results() const { return results_; }
    // The current load case: the key whose loads and results the windows show; static
    // case 1 at first. It changes through SetCurrentResultKey.
    ResultKey& ShownKey() { return shownKey_; }
    const ResultKey& ShownKey() const { return shownKey_; }
    // Makes the key current: a combined case gets up-to-date loads, the key's results
    // are loaded, and the case selectors and menus hear it (CurrentCase). With `refresh`
    // a self-weight case that became current has its loads regenerated and the result
    // windows follow. The key already current does nothing at all.
    void SetCurrentResultKey(const ResultKey& key, bool refresh);
    // The current key is a static case of type 3 (whatever its sub-kind).
    bool IsCurrentCaseSelfWeight() const;
    TResultsFile& ResultsFile() { return resultsFile_; }
    const TResultsFile& ResultsFile() const { return resultsFile_; }
    TStepManager& Steps() { return steps_; }
    const TStepManager& Steps() const { return steps_; }
    // The section library in use: the user's library file read at start-up and, as its
    // last group while present, the model's own "Frame" group.
    TSectionLibrary& Sections() { return sections_; }
    const TSectionLibrary& Sections() const { return sections_; }
    TLoadLibrary& LoadLibrary() { return loadLibrary_; }
    const TLoadLibrary& LoadLibrary() const { return loadLibrary_; }
    TAnalysisRequest& Request() { return request_; }
    const TAnalysisRequest& Request() const { return request_; }
    const TModelBox& Extents() const { return extents_; }
    // How the windows, sheets, dialogs and the calculation log write the model's numbers:
    // the user's number format (the settings' preference, copied in at start-up; the
    // Numerics dialog edits it) and the unit of page dimensions (from the unit set).
    // A change is told with DisplayChanged.
    TDisplayFormat& DisplayFormat() { return displayFormat_; }
    const TDisplayFormat& DisplayFormat() const { return displayFormat_; }
    const TNumericsFormat& Numbers() const { return displayFormat_.numbers; }
    // The page dimension unit of the current unit set's system.
    void FollowUnitSet();
    // The model's calculation log (its detail level, report view and hooks).
    TCalcLog& CalcLog() { return calcLog_; }
    const TCalcLog& CalcLog() const { return calcLog_; }
    // One checker of each design code, with its per-entry result store.
    TCodeCheckers& CodeCheckers() { return codeCheckers_; }
    // The Check dialog's choices, for every check and design run of the program run.
    TCheckSettings& CheckSettings() { return checkSettings_; }
    const TCheckSettings& CheckSettings() const { return checkSettings_; }

    // ---- listeners (not owned; a listener unsubscribes before it goes)
    void Subscribe(TDocumentListener& listener);
    void Unsubscribe(TDocumentListener& listener);
    // The one follower (not owned; it leaves before it goes); none: nothing follows.
    void SetFollower(TDocumentFollower* follower) { follower_ = follower; }

    // ---- the edit transaction. Steps nest; the outermost end sends the notification.
    // A step named by string list `list` and item `item` is the user's edit: it saves
    // the model for Undo, and stays pending in the history after it ends. A step without
    // a list (0) is a change that is no edit of the user's (a selection, results
    // discarded, a model read): heard as one notification, never undone.
    void BeginUndoStep(int list = 0, int item = 0);
    void BeginUndoStep(TTextId step) { BeginUndoStep(step.list, step.item); }
    // What the edit changed; outside a step it is a defect, counted, and sent at once.
    // What the model itself reports outside a step is counted too, and heard with the
    // next step's end.
    void MarkChanged(uint32_t kinds);
    void EndUndoStep();
    // The display units or number format changed: how the model is shown, not the model,
    // so no undo step; heard at once (inside a step, with the step's end). The page
    // dimension unit follows the current unit set's system.
    void DisplayChanged();
    // Drops the step, and what it marked; with `restore` the snapshot taken at its start
    // goes back into the model and the restoring notification is sent.
    void CancelUndoStep(bool restore);
    bool InUndoStep() const { return stepDepth_ > 0; }
    int ChangesOutsideSteps() const { return changesOutsideSteps_; }

    // ---- Undo and Redo
    // The sections given to members most recently (the program's, not the model file's).
    TRecentSections& RecentSections() { return recentSections_; }
    TModelUndoStack& UndoStack() { return undo_; }
    const TModelUndoStack& UndoStack() const { return undo_; }
    // The Undo and Redo commands: every result goes, the state is put back, the current
    // construction step takes the restored model, and the model counts as modified. False
    // when there was nothing to undo or redo.
    bool UndoEdit();
    bool RedoEdit();

    // An undo step for the length of a scope: ended on the way out unless cancelled.
    class TEditStep {
    public:
        explicit TEditStep(TModelDocument& document, int list = 0, int item = 0) : document_(document) {
            document_.BeginUndoStep(list, item);
        }
        TEditStep(TModelDocument& document, TTextId step) : TEditStep(document, step.list, step.item) {}
        ~TEditStep() {
            if (open_) document_.EndUndoStep();
        }
        TEditStep(const TEditStep&) = delete;
        TEditStep& operator=(const TEditStep&) = delete;
        void Cancel(bool restore) {
            if (open_) document_.CancelUndoStep(restore);
            open_ = false;
        }

    private:
        TModelDocument& document_;
        bool open_ = true;
    };

    // ---- what the document does as a whole, each inside a step of its own
    // Empties the model, its cases, results, steps and extents: static load case 1, no
    // dynamic or time-history cases, the 10 m box.
    void ClearModelState();
    // kind: 0 static (with nonlinear), 1 mode shapes, 2 time history, 4 all. Frees the
    // present families of the kind (every one with `force`), the time-history results
    // file's contents with its family and the step results with the static family.
    // What went is told (`discarded`), the member details are refreshed and the document
    // counts as modified whatever was dropped.
    TDiscardedFamilies DiscardResults(int kind, int force);
    // The member details are to follow the Plot window's entry and the shown key (after
    // an analysis, a pick, a change of the shown key); heard as MemberDetails, no edit.
    void RefreshResultWindows();
    // Every family and the results file object; the step results file is forgotten,
    // not deleted (it belongs to the model saved with it).
    void FreeAllResults();
    // The model's extents from its joints.
    void ComputeExtents();
    // The extents as typed; no edit of the model.
    void SetExtents(const TModelBox& box) { extents_ = box; }
    // The model windows zoom every projection to the extents (heard at once, or with the
    // step's end); how the model is shown, so no undo step and no modified model.
    void ZoomViewsToExtents() { NoteShownChange(Change::ZoomToExtents); }
    // A model generated into an empty one is shown whole and clipped to its own box.
    void ShowWholeGeneratedModel() { NoteShownChange(Change::ZoomToExtents | Change::ClipToExtents); }
    // The Plot window is to show its plot state afresh (another diagram, labels, colours).
    void PlotDisplayChanged() { NoteShownChange(Change::PlotDisplay); }
    // The model's file: the step results are read from and deleted at the ".Step" file
    // named after it, and a results file without results takes its ".bth" name.
    void FollowPath(const std::string& documentPath);
    const std::string& StepsPath() const { return stepsPath_; }

private:
    // What the model tells its owner.
    void CountsChanged(TFrameModel& model) override;
    void JointDeleted(TFrameModel& model, int joint) override;
    void MemberDeleted(TFrameModel& model, int member) override;
    // The current design code's per-entry result store and record defaults.
    int ResizeDesignResults(int memberCount) override;
    int RemoveDesignResult(int member) override;
    void ApplyDesignCodeDefaults(TDesignRecord& record) override;
    void SelectionMarkChanged(int set, TMarkedRecord record, int number, bool marked) override;
    void SelectionChanged() override;

    void NoteModelChange(uint32_t kinds);
    bool StepHistory(bool undo);
    // How the model is shown changed, not the model: heard at once, or with the step's end.
    void NoteShownChange(uint32_t kinds);
    void Send();

    TFrameModel model_;
    TResultsStore results_;
    ResultKey shownKey_{0, 0, 1};
    TResultsFile resultsFile_;
    TStepManager steps_;
    TSectionLibrary sections_;
    TLoadLibrary loadLibrary_;
    TAnalysisRequest request_;
    TModelBox extents_ = kEmptyModelBox;
    TDisplayFormat displayFormat_;
    TCalcLog calcLog_;
    TCodeCheckers codeCheckers_;
    // The checkers' program-wide settings (AS4100's capacity factors) go with each undo
    // state, so that undoing their dialog puts them back.
    class TCheckerUndoValues final : public TUndoSideValues {
    public:
        explicit TCheckerUndoValues(TCodeCheckers& checkers) : checkers_(checkers) {}
        std::vector<double> Take() const override { return checkers_.ProgramWideValues(); }
        void Put(const std::vector<double>& values) override { checkers_.SetProgramWideValues(values); }

    private:
        TCodeCheckers& checkers_;
    };
    TCheckerUndoValues checkerUndoValues_{codeCheckers_};
    TCheckSettings checkSettings_;
    std::string stepsPath_;

    std::vector<TDocumentListener*> listeners_;
    TDocumentFollower* follower_ = nullptr;
    TDocumentChange pending_;
    int stepDepth_ = 0;
    bool snapshotTaken_ = false;
    // The model held only values the model file can store when the step began.
    bool storableAtStepStart_ = true;
    int changesOutsideSteps_ = 0;
    TModelUndoStack undo_{model_, shownKey_, &sections_, &checkerUndoValues_};
    TRecentSections recentSections_;
};

}  // namespace bw
