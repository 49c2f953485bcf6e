/*
 * Splits the selected members into parts, and renumbers joints and members. Both commands turn
 * away a model with construction steps, open an undo step before their dialog, and cancel it with
 * a restore when the work itself fails. Subdividing discards the results through the shared
 * refresh, while renumbering hands them to the work along with the model.
 */
#include "commands/geometry/ToolCommands.h"

#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "core/strings/ErrorMessages.h"
#include "commands/geometry/GeometryCommands.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "dialogs/geometry/ToolDialogs.h"
#include "model/file/FileMessages.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"
#include "tools/generate/Renumber.h"

namespace bw {

namespace {
// The Frame, Load and Plot windows' selections.
constexpr int kViewSets[] = {1, 3, 5};
}  // namespace

TCommandTable TToolCommands::Table() {
    return {
        {cmd::SubdivideMember, [this] { SubdivideSelectedMembers(); },
         [this](TCommandUI& ui) {
             ui.Enable(document_.Steps().Count() == 0 &&
                       document_.Model().Members.SetCounts[std::size_t(kFrameSet - 1)] > 0);
         }},
        {cmd::RenumberModel, [this] { RenumberModel(); }, {}},
    };
}

bool TToolCommands::SubdivideSelectedMembers() {
    // Tested here as well as in the row's update, since the method is public and can be called
    // without the table.
    if (document_.Steps().Count() > 0) {
        ShowErrorMessage(0, texts::DocumentTexts::StepsHoldMembers);
        return false;
    }
    TFrameModel& model = document_.Model();
    document_.BeginUndoStep(texts::General::Subdivide);
    TSubdivideDialog dialog(model, kFrameSet, document_.Numbers());
    if (!dialog.RunModal()) {
        document_.CancelUndoStep(false);
        return false;
    }
    bool split = false;
    {
        TBusyScope busy(0);
        split = SubdivideMembersInSet(model, kFrameSet, dialog.Parts().Proportions(), PumpProgress);
    }
    if (!split) {
        // Memory ran out half way: the members already split go back.
        document_.CancelUndoStep(true);
        ShowLowMemoryWarning(texts::LowMemoryReasons::Subdivide);
        return false;
    }
    // ClearSet takes the set's own number, unlike SetCounts, which is indexed from 0. The clearing
    // and the rebuilt factored cases come before the refresh, which reports selection and loads as
    // changed.
    for (int s : kViewSets) TSelectionEdit(model).ClearSet(s);
    model.LoadCases.RebuildFactoredCases(false);
    RefreshAfterGeometryEdit(document_, Change::Attributes | Change::Loads | Change::Selection);
    document_.EndUndoStep();
    return true;
}

bool TToolCommands::RenumberModel() {
    // The construction steps hold their own joint and member numbers.
    if (document_.Steps().Count() > 0) {
        WarnById(texts::ToolTexts::RenumberRefusal);
        return false;
    }
    document_.BeginUndoStep(texts::DocumentTexts::Renumber);
    TRenumberDialog dialog(renumber_);
    if (!dialog.RunModal()) {
        document_.CancelUndoStep(false);
        return false;
    }
    // Dropped only after the dialog is accepted, so dismissing it keeps them, and before the
    // renumbering, which receives the remaining results.
    if (document_.Results().IsFamilyPresent(ResultFamily::TimeHistory))
        document_.DiscardResults(ResultFamily::TimeHistory, 1);
    if (!RenumberJointsAndMembers(document_.Model(), &document_.Results(), renumber_)) {
        document_.CancelUndoStep(true);
        ShowLowMemoryWarning(texts::LowMemoryReasons::Renumber, true);
        return false;
    }
    // RefreshAfterGeometryEdit is not used here, as it would discard the results that the
    // renumbering has just worked on.
    document_.MarkChanged(Change::WholeModel | Change::ResultsNew);
    document_.EndUndoStep();
    return true;
}

}  // namespace bw
