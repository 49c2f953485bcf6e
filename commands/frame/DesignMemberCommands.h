#pragma once
// The Frame menu's Group Members and Ungroup Members: the members selected in the Frame
// window become one design member, or lose the design members they are in, as one named
// undo step that is dropped when the model refuses.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TWindowState;

class TDesignMemberCommands {
public:
    TDesignMemberCommands(TModelDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    // A row per command, enabled while IsEnabled says so; the views are drawn again after
    // a change.
    TCommandTable Table();

    // Grouping needs two selected members, ungrouping one.
    bool IsEnabled(int command) const;
    // Runs the command; true when the model changed.
    bool Run(int command);

private:
    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
