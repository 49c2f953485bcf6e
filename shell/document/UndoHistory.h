#pragma once
// What the Undo and Redo commands of the model windows ask of the undo history.
#include <string>

namespace bw {

class TUndoHistory {
public:
    virtual ~TUndoHistory() = default;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // The menu texts for the step to undo and the step to redo.
    virtual std::string UndoText() const = 0;
    virtual std::string RedoText() const = 0;
    // False when there was nothing to take back or to do again.
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
};

}  // namespace bw
