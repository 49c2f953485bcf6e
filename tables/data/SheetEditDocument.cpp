/*
 * Carries the sheets' reads and edits over to the document. BeginEdit opens an undo step, the
 * change and redraw requests made during the edit set changed_ and reach the document as change
 * kinds, and EndEdit uses that flag to keep or cancel the step. ownStep_ and changed_ describe one
 * edit, so each BeginEdit needs its EndEdit before the next one starts.
 */
#include "tables/data/SheetEditDocument.h"

#include "controls/Messages.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// Visible wins over drawn: a record that is drawn but not visible is dimmed, and one that is
// neither is hidden.
TRecordShow ShowOf(bool visible, bool drawn) {
    return visible ? TRecordShow::Normal : drawn ? TRecordShow::Dimmed : TRecordShow::Hidden;
}

}  // namespace

TFrameModel& TSheetEditDocument::Model() { return document_.Model(); }

const TFrameModel& TSheetEditDocument::Model() const { return document_.Model(); }

const TSectionLibrary& TSheetEditDocument::Sections() const { return document_.Sections(); }

TRecordShow TSheetEditDocument::JointShow(int joint) const {
    // The clipping is taken once, so both questions below are judged against the same state.
    const TClipping clipping = FrameClipping();
    return ShowOf(IsJointVisible(Model(), clipping, joint), IsJointDrawn(Model(), clipping, joint) != 0);
}

TRecordShow TSheetEditDocument::MemberShow(int member) const {
    const TClipping clipping = FrameClipping();
    return ShowOf(IsMemberVisible(Model(), clipping, member), IsMemberDrawn(Model(), clipping, member) != 0);
}

const ResultKey& TSheetEditDocument::CurrentKey() const { return document_.ShownKey(); }

int TSheetEditDocument::ConstructionStepCount() const { return document_.Steps().Count(); }

const TLoadLibrary& TSheetEditDocument::LoadLibrary() const { return document_.LoadLibrary(); }

const TNumericsFormat& TSheetEditDocument::Numbers() const { return document_.Numbers(); }

bool TSheetEditDocument::JointLabelsShown() const { return flags_.jointLabels != 0; }

bool TSheetEditDocument::MemberLabelsShown() const { return flags_.memberLabels != 0; }

bool TSheetEditDocument::LoadsShown() const { return flags_.loads != 0; }

bool TSheetEditDocument::SectionColoursShown() const { return flags_.sectionColours != 0; }

bool TSheetEditDocument::SectionSolidsShown() const {
    if (flags_.sectionShapes != 0) return true;
    for (const TRenderSettings& window : render_.windows)
        if (window.RenderMembers != 0) return true;
    return false;
}

void TSheetEditDocument::BeginEdit(int stepList, int stepItem) {
    // This has to be asked before BeginUndoStep, so that it tells of a step already open around
    // the edit.
    ownStep_ = !document_.InUndoStep();
    changed_ = false;
    document_.BeginUndoStep(stepList, stepItem);
}

void TSheetEditDocument::EndEdit() {
    if (changed_) ++changedEdits_;
    // Only a step of its own may be cancelled: an enclosing step can hold changes from earlier
    // edits, so an unchanged edit inside it is just ended.
    if (ownStep_ && !changed_) document_.CancelUndoStep(false);
    else document_.EndUndoStep();
    ownStep_ = false;
}

void TSheetEditDocument::Mark(uint32_t kinds) {
    changed_ = true;
    document_.MarkChanged(kinds);
}

void TSheetEditDocument::DiscardResults(int kind, int force) {
    changed_ = true;
    document_.DiscardResults(kind, force);
}

void TSheetEditDocument::ModelChanged(TSheetChange change) {
    switch (change) {
        case TSheetChange::Geometry: Mark(Change::Geometry); break;
        case TSheetChange::Attributes: Mark(Change::Attributes); break;
        case TSheetChange::Loads: Mark(Change::Loads); break;
    }
}

// A redraw request goes through Mark and therefore counts as a change: the edit's step is kept and
// ChangedEdits rises.
void TSheetEditDocument::RedrawModelViews() { Mark(Change::Attributes); }

void TSheetEditDocument::RedrawFrameWindow() { Mark(Change::Attributes); }

void TSheetEditDocument::RedrawLoadWindow() { Mark(Change::Loads); }

void TSheetEditDocument::UpdateSectionSheets() { Mark(Change::Attributes); }

void TSheetEditDocument::Warn(int list, int item, const std::string& arg0) { WarnByIdWithArgs(list, item, arg0); }

void TSheetEditDocument::ShowError(long number, int list, int item, const std::string& arg0) {
    ShowErrorText(number, FormatStrMenuText(list, item, arg0));
}

void TSheetEditDocument::Beep() { plat::Beep(); }

}  // namespace bw
