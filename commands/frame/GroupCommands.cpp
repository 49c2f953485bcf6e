/*
 * Runs the group commands as edit steps on the document's model. A row of the table calls back
 * into Run, which asks IsEnabled once more and then hands over to the private method for that
 * command. That method opens its step before touching the model, and cancels it and returns false
 * when the dialog, the model or the lack of a change ends the edit early. A finished edit marks
 * the attributes as changed while the step is still open.
 */
#include "commands/frame/GroupCommands.h"

#include "commands/EditRows.h"
#include "core/strings/ErrorMessages.h"
#include "dialogs/EditSelection.h"
#include "dialogs/members/GroupsDialog.h"
#include "document/ModelDocument.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "model/steps/StepManager.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

struct TGroupCommand {
    int command;
};

const TGroupCommand kCommands[] = {{cmd::AddGroup}, {cmd::RemoveFromGroup}, {cmd::GroupSettings}};

}  // namespace

TCommandTable TGroupCommands::Table() {
    return EditRows(kCommands, [this](int command) { return Run(command); },
                    [this](int command) { return IsEnabled(command); });
}

bool TGroupCommands::IsEnabled(int command) const {
    const TFrameModel& model = document_.Model();
    if (command == cmd::GroupSettings) return model.Groups.Count() > 0;
    // Set numbers count from 1 and SetCounts from 0, hence the minus one.
    if (command == cmd::AddGroup || command == cmd::RemoveFromGroup)
        return model.Members.SetCounts[kFrameSet - 1] > 0;
    return false;
}

bool TGroupCommands::Run(int command) {
    if (!IsEnabled(command)) return false;
    if (command == cmd::AddGroup) return AddSelectionToNewGroup();
    if (command == cmd::RemoveFromGroup) return RemoveSelectionFromGroups();
    if (command == cmd::GroupSettings) return EditGroupSettings();
    return false;
}

bool TGroupCommands::AddSelectionToNewGroup() {
    TModelDocument::TEditStep step(document_, texts::GroupTexts::AddGroup);
    TFrameModel& model = document_.Model();
    const auto applyActivity = [&] { document_.Steps().ApplyActivity(document_.Steps().CurrentStep, model); };
    int group = 0;
    bool changed = false;
    if (!model.Groups.AddGroup(group)) {
        model.Groups.TakeErrorCode();
        ShowErrorMessage(0, texts::GroupTexts::NoRoomToEdit);
        applyActivity();
        step.Cancel(false);
        return false;
    }
    // The group already exists while its dialog is open, so a dialog that is not accepted has to
    // take it out again by hand before the step is dropped.
    if (!RunGroupsDialog(model, group, changed)) {
        model.Groups.RemoveAt(group, 1);
        applyActivity();
        step.Cancel(false);
        return false;
    }
    const TModelSelection selection(model);
    // A failed assignment does not stop the loop; the error code is read once, after the last
    // member.
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (selection.IsMemberInSet(m, kFrameSet)) model.AssignMemberToGroup(m, group);
    if (model.Groups.TakeErrorCode() != 0) {
        ShowErrorMessage(0, texts::GroupTexts::NoRoomToEdit);
        // Members may already have been assigned by now, so this cancel passes true, unlike the
        // others here, which have no assignments to take back.
        step.Cancel(true);
        return false;
    }
    // The links must be rebuilt before the activity is applied, because the activity follows the
    // groups.
    model.RebuildGroupLinks();
    applyActivity();
    document_.MarkChanged(Change::Attributes);
    return true;
}

bool TGroupCommands::RemoveSelectionFromGroups() {
    TModelDocument::TEditStep step(document_, texts::GroupTexts::RemoveFromGroup);
    TFrameModel& model = document_.Model();
    const bool removed = model.RemoveSetFromGroups(kFrameSet);
    document_.Steps().ApplyActivity(document_.Steps().CurrentStep, model);
    if (!removed) {
        step.Cancel(false);
        return false;
    }
    document_.MarkChanged(Change::Attributes);
    return true;
}

bool TGroupCommands::EditGroupSettings() {
    TModelDocument::TEditStep step(document_, texts::GroupTexts::GroupSettings);
    bool changed = false;
    // OK without a change counts as a cancel, so no empty step is left to undo.
    if (!RunGroupsDialog(document_.Model(), 0, changed) || !changed) {
        step.Cancel(false);
        return false;
    }
    document_.MarkChanged(Change::Attributes);
    return true;
}

}  // namespace bw
