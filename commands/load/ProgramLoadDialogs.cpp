/*
 * Puts the program's real dialogs behind the load commands. A command number leads to a question
 * about section masses, a case dialog or the dialogs of the loads, and the answer tells the caller
 * whether to go on. Undo steps and the discarding of results are left to TLoadCommands, which acts
 * on the returned bool or TCaseDialogChanges, so these answers must be exact. A new static case is
 * created first, edited in place and deleted again when the user declines.
 */
#include "commands/load/ProgramLoadDialogs.h"

#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "dialogs/EditSelection.h"
#include "dialogs/TimeHistoryCaseDialog.h"
#include "dialogs/cases/CaseDialogs.h"
#include "dialogs/members/MemberDialogs.h"
#include "model/loads/SelfWeightLoads.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/CaseEditing.h"
#include "document/ModelDocument.h"
#include "plot/WindowState.h"

namespace bw {

// True means go on. A missing section or an invalid mass is only reported and ends the matter,
// while zero masses leave the choice to the user.
bool ConfirmSectionMasses(const TFrameModel& model, const TSectionLibrary& sections, bool ignoreZero) {
    switch (FindSectionMassProblem(model, sections, ignoreZero)) {
        case SectionMassProblem::MissingSection: WarnById(texts::CaseTexts::MissingSection); return false;
        case SectionMassProblem::InvalidMass: WarnById(texts::CaseTexts::InvalidMass); return false;
        case SectionMassProblem::ZeroMass: return ConfirmContinueById(texts::CaseTexts::ZeroMass);
        case SectionMassProblem::None: break;
    }
    return true;
}

TProgramLoadDialogs::TProgramLoadDialogs(TModelDocument& document, const TWindowState& windows)
    : document_(document), loads_(document, windows.DisplayFlags(), windows.RenderSettings()) {}

bool TProgramLoadDialogs::RunLoadDialog(int command) {
    TFrameModel& model = document_.Model();
    switch (command) {
        // Nothing is added here: true is only consent, and TLoadCommands::AddSelfWeightCase
        // appends the case afterwards.
        case cmd::AddSelfWeightCase: return ConfirmSectionMasses(model, document_.Sections(), false);
        case cmd::AddStaticCase: return AddLoadCase(false);
        case cmd::AddCombinedCase: return AddLoadCase(true);
        case cmd::MemberSelfWeight: return EditMemberSelfWeights();
        case cmd::AddDynamicCase:
        case cmd::AddSeismicCase:
            return AddTimeHistoryCase(model.TimeHistoryCases,
                                      command == cmd::AddDynamicCase ? TimeHistoryKind::Dynamic : TimeHistoryKind::Seismic,
                                      document_.LoadLibrary(), document_.Results().modeFrequencies);
        // The joint, member, thermal and dynamic loads have no case of their own above and arrive
        // here.
        default: return RunLoadsDialog(command);
    }
}

// The self-weight case follows the members whose self weight is ignored.
bool TProgramLoadDialogs::EditMemberSelfWeights() {
    const TMemberDialogContext context{document_.Model(), document_.Numbers(), document_.Sections(), kLoadSet};
    // A declined dialog returns before the self-weight case is worked out again; an accepted one
    // updates it at once, still inside the caller's edit step.
    if (!EditMemberSelfWeight(context)) return false;
    const TBusyScope busy(0);
    UpdateSelfWeightCase(document_.Model(), document_.Sections());
    return true;
}

// The loads' own dialogs.
bool TProgramLoadDialogs::RunLoadsDialog(int command) { return loads_.RunLoadDialog(command); }
bool TProgramLoadDialogs::EditMemberLoadsOf(int member) { return loads_.EditMemberLoadsOf(member); }
bool TProgramLoadDialogs::EditJointLoadsOf(int joint) { return loads_.EditJointLoadsOf(joint); }

// The dialogs work on a case that already exists, so it is added first and survives only if the
// dialog is accepted and the work after it succeeds.
bool TProgramLoadDialogs::AddLoadCase(bool combined) {
    TFrameModel& model = document_.Model();
    TLoadCaseList& cases = model.LoadCases;
    // Read before the case is added, so it names the case the user was on, the one whose loads may
    // be copied.
    const ResultKey current = document_.ShownKey();
    // The number the new case will get: with three cases, n is 4, and a current case from 1 to 3
    // can be duplicated.
    const int n = cases.Count() + 1;
    if (!AddStaticCase(document_, combined ? CaseType::Factored : CaseType::Ordinary)) return false;
    SetDefaultCaseName(model, n);
    bool kept = false;
    if (combined) {
        TCombinedLoadCaseDialog dialog(cases, n, document_.Numbers());
        // Accepting the dialog is not enough: a nonzero answer from the rebuild drops the new case
        // as well.
        kept = dialog.RunModal() && cases.RebuildFactoredCases(false) == 0;
    } else {
        // Only a static case current has loads to copy.
        const bool canDuplicate = current.kind == 0 && current.index >= 1 && current.index < n;
        int duplicate = 0;
        TStaticLoadCaseDialog dialog(cases.Case(n), duplicate, canDuplicate);
        // With duplicate still 0 nothing is copied and the case is kept as entered; otherwise a
        // failed copy drops it.
        kept = dialog.RunModal() && (duplicate == 0 || cases.CopyCaseLoads(current.index, n) == 0);
    }
    // Takes the case back out, so that the false returned matches a model with its former number
    // of cases.
    if (!kept) cases.DeleteCase(n);
    return kept;
}

// The kind of case decides which flag can be set: a combined one reports a change to the statics,
// other static cases only a new name, and a time history its own flag. A mode shape or a key out
// of range opens no dialog and returns all flags false, which the caller takes as nothing changed.
TCaseDialogChanges TProgramLoadDialogs::EditCase(const ResultKey& key) {
    TFrameModel& model = document_.Model();
    TCaseDialogChanges changes;
    if (key.kind == 0 && key.index >= 1 && key.index <= model.LoadCases.Count()) {
        if (model.LoadCases.Case(key.index).CaseType == CaseType::Factored) {
            TCombinedLoadCaseDialog dialog(model.LoadCases, key.index, document_.Numbers());
            changes.statics = dialog.RunModal();
        } else {
            TLoadCaseDialog dialog(model.LoadCases.Case(key.index));
            changes.renamed = dialog.RunModal();
        }
    } else if (key.kind == 2 && key.index >= 1 && key.index <= model.TimeHistoryCases.Count()) {
        const bool seismic = model.TimeHistoryCases.Case(key.index).Kind == TimeHistoryKind::Seismic;
        // Both editors take the same arguments, so only the function is chosen here and the call
        // is written once.
        const auto edit = seismic ? EditSeismicLoadCase : EditDynamicLoadCase;
        changes.timeHistory = edit(model.TimeHistoryCases, key.index, document_.LoadLibrary(),
                                   document_.Results().modeFrequencies);
    }
    return changes;
}

TCaseDialogChanges TProgramLoadDialogs::DeleteCase() {
    TCaseDialogChanges changes;
    TDeleteCaseDialog dialog(document_.Model().LoadCases, document_.Model().TimeHistoryCases,
                             document_.Steps().Count() > 0);
    if (!dialog.RunModal()) return changes;
    const TBusyScope busy(0);
    // From the highest number down, so that the numbers still to visit stay valid.
    for (auto c = dialog.StaticCases().rbegin(); c != dialog.StaticCases().rend(); ++c) {
        PumpProgress();
        DeleteStaticCase(document_, {0, 0, *c}, false);
        // Set inside the loop, so a dialog accepted with no case chosen still reports no change.
        changes.statics = true;
    }
    for (auto n = dialog.TimeHistoryCases().rbegin(); n != dialog.TimeHistoryCases().rend(); ++n) {
        DeleteTimeHistoryCase(document_, *n);
        changes.timeHistory = true;
    }
    return changes;
}

}  // namespace bw
