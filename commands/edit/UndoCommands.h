#pragma once
// Edit > Undo and Redo: the model's history, answered from every window of the model (the
// Report and CalcSheet windows answer first with their own text).
#include "document/CommandRouting.h"

namespace bw {

class TClipCommands;
class TModelDocument;

class TUndoCommands {
public:
    TUndoCommands(TModelDocument& document, TClipCommands& clipping) : document_(document), clipping_(clipping) {}

    TCommandTable Table();

private:
    // Undo or redo one step of the history, then the step's results and every view.
    void StepHistory(bool undo);

    TModelDocument& document_;
    TClipCommands& clipping_;
};

}  // namespace bw
