#pragma once
// The Frame menu's joint attribute commands: restraints, springs, prescribed
// displacements, masses, the joint type, the orientation and the labels. Each runs its
// dialog on the joints selected in the Frame window inside one named undo step, which is
// dropped when the dialog is cancelled.
#include <functional>

#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TSymbolList;
class TViewState;

class TJointCommands {
public:
    // `frameView` answers the Frame window's view state (none before the window exists).
    TJointCommands(TModelDocument& document, std::function<const TViewState*()> frameView, const TSymbolList& symbols)
        : document_(document), frameView_(std::move(frameView)), symbols_(symbols) {}

    // A row per command, each enabled while IsEnabled holds; the views are drawn again
    // after a change.
    TCommandTable Table();

    // Every command needs the Frame window; all but the spring edit without a selection
    // need no construction steps and a selected joint.
    bool IsEnabled(int command) const;
    // Runs the command; true when the model changed.
    bool Run(int command);

private:
    TModelDocument& document_;
    std::function<const TViewState*()> frameView_;
    const TSymbolList& symbols_;
};

// The Frame window's click inside link group n's outline: the group's joints become the
// selection and the Linked Joints dialog edits the group, as one "Joint Link" step.
bool RunLinkGroupEdit(TModelDocument& document, int group);

}  // namespace bw
