#include "commands/frame/DesignMemberCommands.h"

#include "commands/EditRows.h"
#include "dialogs/EditSelection.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"
#include "plot/WindowState.h"

namespace bw {

namespace {

struct TDesignMemberCommand {
    int command;
    int (TFrameModel::*run)(const TIntList&);
    TTextId step;      // the undo step's name
    int leastMembers;  // selected members the command needs
};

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
        if (TModelSelection(model).IsMemberInSet(m, kFrameSet)) members.Add(m);
    return members;
}

}  // namespace

TCommandTable TDesignMemberCommands::Table() {
    return EditRows(kCommands, [this](int command) { return Run(command); },
                    [this](int command) { return IsEnabled(command); });
}

bool TDesignMemberCommands::IsEnabled(int command) const {
    const TDesignMemberCommand* c = Find(command);
    if (c == nullptr) return false;
    // The set keeps its count: the menus ask on every idle pass.
    return document_.Model().Members.SetCounts[kFrameSet - 1] >= c->leastMembers;
}

bool TDesignMemberCommands::Run(int command) {
    const TDesignMemberCommand* c = Find(command);
    if (c == nullptr || !IsEnabled(command)) return false;
    TModelDocument::TEditStep step(document_, c->step);
    TFrameModel& model = document_.Model();
    // The Plot window's picked entry follows one of its members into the entry that
    // holds it afterwards, since entry numbers change with the grouping.
    int32_t& picked = windows_.PlotSelection().DesignEntry;
    const TIntList pickedMembers = picked != 0 ? EntryMemberNumbers(model, picked) : TIntList{};
    if (!(model.*(c->run))(SelectedMembers(model))) {
        step.Cancel(false);
        return false;
    }
    if (pickedMembers.Count() > 0) picked = EntryIdOfMember(model, pickedMembers.At(1));
    document_.MarkChanged(Change::Attributes);
    return true;
}

}  // namespace bw
