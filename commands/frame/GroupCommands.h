#pragma once
// The user groups of members: a new group of the members selected in the Frame window,
// those members taken out of their groups, and the Groups dialog on the model's groups.
// Each is one named undo step, dropped when the dialog is cancelled or nothing changed;
// the membership commands put the current construction step's activity back into the
// model, which follows the groups.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

class TGroupCommands {
public:
    explicit TGroupCommands(TModelDocument& document) : document_(document) {}

    // A row per command, enabled while IsEnabled says so; the views are drawn again after
    // a change.
    TCommandTable Table();

    // The membership commands need a selected member, the settings a group.
    bool IsEnabled(int command) const;
    // Runs the command; true when the model changed.
    bool Run(int command);

private:
    bool AddSelectionToNewGroup();
    bool RemoveSelectionFromGroups();
    bool EditGroupSettings();

    TModelDocument& document_;
};

}  // namespace bw
