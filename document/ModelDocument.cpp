#include "document/ModelDocument.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "design/DesignCode.h"
#include "model/loads/SelfWeightLoads.h"
#include "model/records/StoredValues.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"
#include "results/StepResultsFile.h"
#include "sections/SectionUnits.h"
#include "document/CaseEditing.h"

namespace bw {

namespace {
// "Low on memory. Save your work and quit as soon as possible": a state that could not
// be put back for lack of memory.
void WarnStateNotRestored() { plat::ShowWarning(GetStrMenuText(texts::FrameTexts::LowMemoryAdvice)); }
}  // namespace

TModelDocument::TModelDocument() {
    sections_.displayUnits = UnitSetDisplayUnit;
    FollowUnitSet();
    calcLog_.UseNumbers(displayFormat_.numbers);
    model_.SetObserver(this);
    FollowPath({});
}

TModelDocument::~TModelDocument() { model_.SetObserver(nullptr); }

void TModelDocument::Subscribe(TDocumentListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void TModelDocument::Unsubscribe(TDocumentListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void TModelDocument::BeginUndoStep(int list, int item) {
    if (stepDepth_++ > 0) return;
    // Memory that runs out here costs the edit its step, not the edit.
    snapshotTaken_ = list != 0 && undo_.BeginStep(list, item) == 0;
    if (snapshotTaken_) storableAtStepStart_ = !FirstUnstorableValue(model_);
}

void TModelDocument::MarkChanged(uint32_t kinds) {
    pending_.kinds |= kinds;
    if (stepDepth_ > 0) return;
    ++changesOutsideSteps_;
    Send();
}

void TModelDocument::DisplayChanged() {
    FollowUnitSet();
    NoteShownChange(Change::Units);
}

void TModelDocument::FollowUnitSet() { displayFormat_.dimensionUnit = DimensionUnitOfSystem(GetUnitSystem()); }

void TModelDocument::NoteShownChange(uint32_t kinds) {
    pending_.kinds |= kinds;
    if (stepDepth_ == 0) Send();
}

void TModelDocument::EndUndoStep() {
    if (stepDepth_ == 0 || --stepDepth_ > 0) return;
    // An edit that would leave a value the model file cannot hold (a joint moved too far, a
    // copy beyond the limits) is taken back, and the user told which value: saved, the
    // model would not open again.
    if (snapshotTaken_ && storableAtStepStart_) {
        if (const auto fault = FirstUnstorableValue(model_)) {
            stepDepth_ = 1;
            CancelUndoStep(true);
            plat::ShowWarning(StoredValueFaultText(*fault));
            return;
        }
    }
    snapshotTaken_ = false;
    Send();
}

void TModelDocument::CancelUndoStep(bool restore) {
    if (stepDepth_ == 0) return;
    // Cancelling an inner step cancels the edit as a whole.
    stepDepth_ = 0;
    const bool taken = snapshotTaken_;
    snapshotTaken_ = false;
    if (!taken || !restore) {
        if (taken) undo_.CancelStep(false);
        // Dropped after an edit that changed nothing: nobody is told anything.
        pending_ = {};
        return;
    }
    if (undo_.CancelStep(true) != 0) {
        // The half-made edit stays, and is heard as made.
        WarnStateNotRestored();
        Send();
        return;
    }
    // The model is as it was before the step: the windows draw it again as a whole.
    pending_.kinds |= Change::WholeModel;
    pending_.marks.clear();
    Send();
}

bool TModelDocument::UndoEdit() { return StepHistory(true); }
bool TModelDocument::RedoEdit() { return StepHistory(false); }

bool TModelDocument::StepHistory(bool undo) {
    if (stepDepth_ > 0 || !(undo ? undo_.CanUndo() : undo_.CanRedo())) return false;
    TEditStep step(*this);
    // The results belong to the state being left.
    FreeAllResults();
    if ((undo ? undo_.Undo() : undo_.Redo()) != 0) WarnStateNotRestored();
    DiscardResults(ResultFamily::All, 0);
    model_.Observer().ResizeDesignResults(model_.Members.Count());
    // The steps are no part of a snapshot: the current one takes the restored model.
    steps_.SizeStepsToModel(model_);
    if (steps_.Count() > 0) {
        steps_.SelectStepResults(steps_.CurrentStep, model_);
        steps_.StoreModelInStep(steps_.CurrentStep, model_);
    }
    MarkChanged(Change::WholeModel | Change::ModelData);
    return true;
}

void TModelDocument::Send() {
    TDocumentChange change = std::move(pending_);
    pending_ = {};
    if (change.kinds == 0 && change.marks.empty()) return;
    // Every reader of the stored lengths (sheets, listings, checks, plots) sees the geometry
    // as edited; a model read or replaced keeps the design lengths its file gave.
    if (change.kinds & Change::Geometry) model_.ComputeMemberGeometry(!(change.kinds & Change::NewModel));
    if (follower_) follower_->FollowChange(change);
    // A listener may subscribe or leave while it hears.
    const std::vector<TDocumentListener*> listeners = listeners_;
    for (TDocumentListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->DocumentChanged(change);
}

void TModelDocument::NoteModelChange(uint32_t kinds) {
    pending_.kinds |= kinds;
    // Heard with the next step's end; outside one it is a defect all the same.
    if (stepDepth_ == 0) ++changesOutsideSteps_;
}

void TModelDocument::CountsChanged(TFrameModel& model) {
    steps_.SizeStepsToModel(model);
    NoteModelChange(Change::Geometry);
}

void TModelDocument::JointDeleted(TFrameModel& /*model*/, int joint) {
    steps_.JointDeleted(joint);
    NoteModelChange(Change::Geometry);
}

void TModelDocument::MemberDeleted(TFrameModel& /*model*/, int member) {
    steps_.MemberDeleted(member);
    NoteModelChange(Change::Geometry);
}

int TModelDocument::ResizeDesignResults(int memberCount) {
    return codeCheckers_.For(GetDesignCode(model_)).ResizeResults(memberCount);
}

int TModelDocument::RemoveDesignResult(int member) {
    return codeCheckers_.For(GetDesignCode(model_)).RemoveResult(member);
}

void TModelDocument::ApplyDesignCodeDefaults(TDesignRecord& record) {
    codeCheckers_.For(GetDesignCode(model_)).ApplyRecordDefaults(record);
}

void TModelDocument::SelectionMarkChanged(int set, TMarkedRecord record, int number, bool marked) {
    pending_.marks.push_back({set, record, number, marked});
    NoteModelChange(Change::Selection);
}

void TModelDocument::SelectionChanged() { NoteModelChange(Change::Selection); }

void TModelDocument::ClearModelState() {
    TEditStep step(*this);
    undo_.ClearAll();
    model_.Initialise();
    // A new model has static load case 1 and no dynamic or time-history cases.
    model_.TimeHistoryCases.Reset();
    // The request's number of modes is the user's choice and outlives the model.
    model_.DynamicCaseCount = 0;
    AddFirstCase(model_);
    SetCurrentResultKey({0, 0, 1}, false);
    FreeAllResults();
    extents_ = kEmptyModelBox;
    DiscardResults(ResultFamily::All, 0);
    steps_.OptionFlag = 1;
    steps_.DeleteAllSteps();
    request_.AnalysisTypeChosen = 0;
    MarkChanged(Change::NewModel);
}

TDiscardedFamilies TModelDocument::DiscardResults(int kind, int force) {
    TEditStep step(*this);
    TDiscardedFamilies dropped = DiscardResultFamilies(results_, model_, shownKey_, kind, force);
    if (dropped.timeHistory) resultsFile_.Discard();
    // The step results are static results of each step.
    if ((kind == ResultFamily::Static || kind == ResultFamily::All) && (force || steps_.ResultsPresent))
        steps_.DiscardStepResults();
    if (dropped.Any()) {
        pending_.discarded.statics |= dropped.statics;
        pending_.discarded.modes |= dropped.modes;
        pending_.discarded.timeHistory |= dropped.timeHistory;
    }
    // Even with nothing to drop the windows showing results are refreshed.
    MarkChanged(Change::ResultsDiscarded);
    RefreshResultWindows();
    return dropped;
}

void TModelDocument::RefreshResultWindows() { NoteShownChange(Change::MemberDetails); }

void TModelDocument::SetCurrentResultKey(const ResultKey& wanted, bool refresh) {
    // Only a static key reads its sub-kind: a mode or time-history key built from a
    // result family (2, 3) names the same case as one built elsewhere (0).
    const ResultKey key{wanted.kind, wanted.kind == 0 ? wanted.subKind : 0, wanted.index};
    if (key == shownKey_) return;
    // Only the linear and nonlinear views of one static case: nothing to rebuild.
    const bool sameCase = key.kind == shownKey_.kind && key.index == shownKey_.index;
    shownKey_ = key;
    TEditStep step(*this);
    const bool combined = key.kind == 0 && key.index >= 1 && key.index <= model_.LoadCases.Count() &&
                          model_.LoadCases.Case(key.index).CaseType == CaseType::Factored;
    if (!sameCase && combined) model_.LoadCases.RebuildFactoredCases(true);
    // A time-history case's results are read from its file when it becomes current.
    if (key.kind == 2 && results_.ResultsUsable(key) &&
        resultsFile_.Open(model_.Joints.Count(), model_.Members.Count())) {
        if (resultsFile_.ReadCaseMaxima(key.index, results_) &&
            resultsFile_.ReadIncrement(key.index, TIncrementRequest{}, results_))
            resultsFile_.ReadEnvelopes(key.index);
        resultsFile_.Close();
    }
    if (refresh && !sameCase && IsCurrentCaseSelfWeight()) {
        UpdateSelfWeightCase(model_, sections_);
        MarkChanged(Change::Loads);
    }
    NoteShownChange(Change::CurrentCase);
    if (refresh) RefreshResultWindows();
}

bool TModelDocument::IsCurrentCaseSelfWeight() const {
    return shownKey_.kind == 0 && shownKey_.index >= 1 && shownKey_.index <= model_.LoadCases.Count() &&
           model_.LoadCases.Case(shownKey_.index).CaseType == CaseType::SelfWeight;
}

void TModelDocument::FreeAllResults() {
    TEditStep step(*this);
    results_.FreeFamily(ResultFamily::All);
    resultsFile_.Reset(0);
    // The step results file belongs to the model saved with it: forgotten, not deleted.
    steps_.ResultsPresent = false;
    MarkChanged(Change::ResultsDiscarded);
}

void TModelDocument::ComputeExtents() { ComputeModelExtents(model_, extents_); }

void TModelDocument::FollowPath(const std::string& documentPath) {
    stepsPath_ = StepFilePath(documentPath);
    ConnectStepResults(steps_, model_, results_, shownKey_, stepsPath_);
    if (!resultsFile_.InUse()) resultsFile_.SetPath(TimeHistoryResultsPath(documentPath));
}

}  // namespace bw
