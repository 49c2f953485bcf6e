/*
 * Loads the print options into the dialog's controls, keeps the controls enabled to suit the
 * output kind and the results at hand, and stores the choices back on OK. OnInitDialog sets the
 * checks before it calls EnableForKind, because the enabling reads the Dynamics box. OnCommand
 * repeats the enabling as boxes change. The options are a private copy that RunPrintSummaryDialog
 * hands over on OK, while the key list is the caller's own.
 */
#include "print/ui/PrintSummaryDialog.h"

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {
namespace Ids = dlg::PrintSummary;

// The check boxes of the report's sections and the dynamics group, with their options.
struct TOptionBox {
    int id;
    // A pointer to member lets one table both set the boxes on opening and store them on OK.
    bool TPrintOptions::*option;
};
constexpr TOptionBox kReportBoxes[] = {
    {Ids::Structure, &TPrintOptions::structure},     {Ids::Loads, &TPrintOptions::loads},
    {Ids::Deflections, &TPrintOptions::deflections}, {Ids::Reactions, &TPrintOptions::reactions},
    {Ids::MemberActions, &TPrintOptions::memberActions}, {Ids::Dynamics, &TPrintOptions::dynamics},
    {Ids::JointMasses, &TPrintOptions::jointMasses}, {Ids::Frequencies, &TPrintOptions::frequencies},
    {Ids::Modes, &TPrintOptions::modes},
};
// These listings need static results, so EnableForKind disables them together when there are none.
constexpr int kResultBoxes[] = {Ids::Deflections, Ids::Reactions, Ids::MemberActions};

// Sets count from 1, so set 3 reads counts[2]. A set outside 1 to kCountedSets counts as nothing
// selected.
int CountInSet(const TSetCounts& counts, int set) {
    return set >= 1 && set <= kCountedSets ? counts[static_cast<size_t>(set - 1)] : 0;
}
}  // namespace

int TPrintSummaryContext::SelectedMemberCount() const { return CountInSet(model.Members.SetCounts, selectionSet); }
int TPrintSummaryContext::SelectedJointCount() const { return CountInSet(model.Joints.SetCounts, selectionSet); }
bool TPrintSummaryContext::StaticResults() const { return store.IsFamilyPresent(ResultFamily::Static) != 0; }
bool TPrintSummaryContext::ModeShapes() const { return store.IsFamilyPresent(ResultFamily::Modes) != 0; }

TPrintSummaryDialog::TPrintSummaryDialog(const TPrintOptions& options, std::vector<ResultKey>& keys,
                                         const TPrintSummaryContext& context)
    : TDialog(Ids::kTemplate), options_(options), keys_(keys), context_(context) {}

bool TPrintSummaryDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    // This writes straight into the caller's list, before the user has pressed OK or Cancel.
    keys_ = PrintResultKeys(context_.model, context_.store);
    TListBox cases(*this, Ids::Cases);
    cases.Reset();
    for (const ResultKey& key : keys_) cases.Add(GetResultKeyName(context_.model, key, true));
    // Making a line current selects it alone: the kept selection comes after.
    if (!keys_.empty()) cases.SetCurSel(1);
    for (size_t i = 0; i < keys_.size(); ++i) cases.Select(static_cast<int>(i) + 1, options_.KeySelected(keys_[i]));

    const bool diagramsAllowed = context_.DiagramsAllowed();
    // Diagrams chosen earlier may no longer be possible, for instance after the selection was
    // cleared. The choice then falls back to the report, so that the dialog doesn't open on a
    // disabled button.
    if (!options_.report && !diagramsAllowed) options_.report = true;
    Item(Ids::Diagrams).Enable(diagramsAllowed);
    Item(Ids::Report).SetCheck(options_.report ? 1 : 0);
    Item(Ids::Diagrams).SetCheck(options_.report ? 0 : 1);
    Item(Ids::ByMember).SetCheck(options_.byMember ? 1 : 0);
    Item(Ids::ByCase).SetCheck(options_.byMember ? 0 : 1);
    for (int kind = 1; kind <= kPrintDiagramKinds; ++kind)
        Item(Ids::FirstDiagram + kind - 1).SetCheck(options_.DiagramKind(kind) ? 1 : 0);
    for (const TOptionBox& box : kReportBoxes) Item(box.id).SetCheck(options_.*box.option ? 1 : 0);
    const bool anySelected = context_.SelectedMemberCount() > 0 || context_.SelectedJointCount() > 0;
    Item(Ids::SelectedOnly).SetCheck(options_.selectedOnly && anySelected ? 1 : 0);
    EnableForKind(options_.report);
    return true;
}

void TPrintSummaryDialog::EnableForKind(bool report) {
    for (const int id : {Ids::ByMember, Ids::ByCase, Ids::Structure, Ids::Loads}) Item(id).Enable(report);
    for (const int id : kResultBoxes) Item(id).Enable(report && context_.StaticResults());
    Item(Ids::SelectedOnly)
        .Enable(report && (context_.SelectedMemberCount() > 0 || context_.SelectedJointCount() > 0));
    EnableDynamicsGroup(report);
    for (int kind = 1; kind <= kPrintDiagramKinds; ++kind) Item(Ids::FirstDiagram + kind - 1).Enable(!report);
}

void TPrintSummaryDialog::EnableDynamicsGroup(bool report) {
    // Masses, frequencies and modes depend on the Dynamics box, and the last two on stored mode
    // shapes as well. The box's state is read here, so its check must be set before the call.
    const bool dynamics = report && Checked(Ids::Dynamics);
    Item(Ids::Dynamics).Enable(report);
    Item(Ids::JointMasses).Enable(dynamics);
    Item(Ids::Frequencies).Enable(dynamics && context_.ModeShapes());
    Item(Ids::Modes).Enable(dynamics && context_.ModeShapes());
}

bool TPrintSummaryDialog::AnyResultListingChecked() const {
    for (const int id : kResultBoxes)
        if (Checked(id)) return true;
    return false;
}

void TPrintSummaryDialog::EnableSelectedOnly() {
    Item(Ids::SelectedOnly).Enable(context_.SelectedMemberCount() > 0 && AnyResultListingChecked());
}

void TPrintSummaryDialog::OnCommand(int id) {
    if (id == Ids::Report || id == Ids::Diagrams) {
        EnableForKind(id == Ids::Report);
        return;
    }
    if (id == Ids::Dynamics) {
        EnableDynamicsGroup(Checked(Ids::Report));
        return;
    }
    for (const int box : kResultBoxes)
        if (id == box) {
            EnableSelectedOnly();
            return;
        }
    TDialog::OnCommand(id);
}

// The choices are stored before they are checked. A warning leaves the dialog open with its copy
// already updated, and the caller sees nothing until EndDialog is reached with OK.
void TPrintSummaryDialog::OnOK() {
    TListBox cases(*this, Ids::Cases);
    bool anyCase = false;
    for (size_t i = 0; i < keys_.size(); ++i) {
        const bool on = cases.IsSelected(static_cast<int>(i) + 1);
        // The choice is kept by result slot, not by list position.
        options_.SelectSlot(GetResultSlot(keys_[i]), on);
        anyCase = anyCase || on;
    }
    options_.report = Checked(Ids::Report);
    const bool results = context_.StaticResults();
    // Just the settings of the chosen output kind are stored; those of the other kind keep their
    // earlier values.
    if (!options_.report) {
        for (int kind = 1; kind <= kPrintDiagramKinds; ++kind)
            options_.diagramKinds[static_cast<size_t>(kind - 1)] = Checked(Ids::FirstDiagram + kind - 1);
        if (results && !anyCase) {
            WarnById(texts::FrameTexts::SelectDiagramCases);
            Item(Ids::Cases).SetFocus();
            return;
        }
    } else {
        for (const TOptionBox& box : kReportBoxes) options_.*box.option = Checked(box.id);
        options_.selectedOnly = Checked(Ids::SelectedOnly);
        options_.byMember = Checked(Ids::ByMember);
        // A case is demanded only when static results exist and AnyResults reports a listing that
        // needs them; otherwise OK closes the dialog with no case selected.
        if (results && !anyCase && options_.AnyResults()) {
            WarnById(texts::FrameTexts::SelectResultCases);
            Item(Ids::Cases).SetFocus();
            return;
        }
    }
    EndDialog(kIdOk);
}

bool RunPrintSummaryDialog(TPrintOptions& options, std::vector<ResultKey>& keys, const TPrintSummaryContext& context) {
    TPrintSummaryDialog dialog(options, keys, context);
    // On Cancel the caller's options stay untouched, because the dialog changed its own copy.
    if (!dialog.RunModal()) return false;
    options = dialog.Options();
    return true;
}

}  // namespace bw
