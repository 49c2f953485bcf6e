#pragma once
// The Plot window's diagram commands: the 25 diagram kinds, each checked while it is shown
// and enabled while any results exist. Choosing the shown kind again with Shift toggles
// the value labels; with Control the kind's component goes in or out of the shown kind's
// plot definition. How the results are shown is no edit of the model: no undo step.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TResultsStore;
class TWindowState;

// The command of a diagram kind 1..25, 0 outside.
int CommandOfDiagramKind(int kind);
// Any of the static, mode-shape and time-history families holds results.
bool AnyResultsPresent(const TResultsStore& store);

class TPlotCommands {
public:
    TPlotCommands(TModelDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    // The diagram kinds, and the plot settings dialogs as other windows than the Plot
    // window show them: off.
    TCommandTable Table();

    // Shift and Control as the platform's key state tells them.
    void SelectDiagram(int kind, bool shift, bool control);

private:
    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
