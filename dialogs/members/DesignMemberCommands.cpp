/*
 * Groups the selected frame members into a design member or ungroups them, as one undoable step. A
 * table ties each command to a model method, an undo name and the least selection, and the same
 * IsEnabled test sets the menu state and guards the run. Run cancels its step when the model
 * method returns zero; otherwise it finds the picked entry again and marks the attributes changed.
 */
#include "dialogs/members/DesignMemberCommands.h"

#include "dialogs/EditSelection.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/document/ModelDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

struct TDesignMemberCommand {
    int command;
    int (TFrameModel::*run)(const TIntList&);
    TTextId step;      // the undo step's name
    int leastMembers;  // selected members the command needs
};

// Run calls the method through the pointer in the row, so a further command of this form needs
// only a row here.
const TDesignMemberCommand kCommands[] = {
    {cmd::GroupMembers, &TFrameModel::GroupMembers, texts::DesignMemberSteps::AddDesignMember, 2},
    {cmd::UngroupMembers, &TFrameModel::UngroupMembers, texts::DesignMemberSteps::DeleteDesignMembers, 1},
};

const TDesignMemberCommand* Find(int command) {
    for (const TDesignMemberCommand& c : kCommands)
        if (c.command == command) return &c;
    return nullptr;
}

TIntList SelectedMembers(const TFrameModel& model) {
    TIntList members;
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (model.IsMemberInSet(m, kFrameSet)) members.Add(m);
    return members;
}

}  // namespace

bool TDesignMemberCommands::IsDesignMemberCommand(int command) { return Find(command) != nullptr; }

bool TDesignMemberCommands::OnCommand(int command) {
    if (!IsDesignMemberCommand(command)) return false;
    // A disabled or failed command still counts as handled; only the refresh of the views is
    // skipped.
    if (IsEnabled(command) && Run(command)) RefreshAllViews();
    return true;
}

bool TDesignMemberCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsDesignMemberCommand(command)) return false;
    ui.Enable(IsEnabled(command));
    return true;
}

bool TDesignMemberCommands::IsEnabled(int command) const {
    const TDesignMemberCommand* c = Find(command);
    if (c == nullptr) return false;
    const TFrameModel& model = document_.Model();
    int selected = 0;
    // Counting stops at the number needed: for grouping, the scan ends at the second selected
    // member.
    for (int m = 1; m <= model.Members.Count() && selected < c->leastMembers; ++m)
        if (model.IsMemberInSet(m, kFrameSet)) ++selected;
    return selected >= c->leastMembers;
}

bool TDesignMemberCommands::Run(int command) {
    const TDesignMemberCommand* c = Find(command);
    if (c == nullptr || !IsEnabled(command)) return false;
    TModelDocument::TEditStep step(document_, c->step);
    TFrameModel& model = document_.Model();
    // The Plot window's picked entry follows one of its members into the entry that
    // holds it afterwards, since entry numbers change with the grouping.
    int32_t& picked = document_.PlotState().Picked.DesignEntry;
    // Read before the model method runs, while picked still names the old entry; 0 means that
    // nothing is picked.
    const TIntList pickedMembers = picked != 0 ? EntryMemberNumbers(model, picked) : TIntList{};
    if (!(model.*(c->run))(SelectedMembers(model))) {
        step.Cancel(false);
        return false;
    }
    // The first member stands for the whole entry: when an entry of members 4 and 7 is ungrouped,
    // the pick goes to the entry that then holds 4.
    if (pickedMembers.Count() > 0) picked = EntryIdOfMember(model, pickedMembers.At(1));
    document_.MarkChanged(Change::Attributes);
    return true;
}

}  // namespace bw
