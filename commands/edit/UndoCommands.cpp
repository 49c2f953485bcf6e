/*
 * Builds the Edit menu's Undo and Redo rows and runs both through one history step; each row asks
 * the document's undo stack for its enabling and its text whenever it is updated.
 */
#include "commands/edit/UndoCommands.h"

#include "commands/view/ClipCommands.h"
#include "document/ModelDocument.h"
#include "resources/CommandIds.h"
#include "views/ViewList.h"

namespace bw {

TCommandTable TUndoCommands::Table() {
    return {
        {cmd::EditUndo, [this] { StepHistory(true); },
         [this](TCommandUI& ui) {
             ui.Enable(document_.UndoStack().CanUndo());
             ui.SetText(document_.UndoStack().UndoMenuText());
         }},
        {cmd::EditRedo, [this] { StepHistory(false); },
         [this](TCommandUI& ui) {
             ui.Enable(document_.UndoStack().CanRedo());
             ui.SetText(document_.UndoStack().RedoMenuText());
         }},
    };
}

void TUndoCommands::StepHistory(bool undo) {
    // When the history had no step to give, the clipping and the views are left alone.
    if (!(undo ? document_.UndoEdit() : document_.RedoEdit())) return;
    // What the restored model has outside the clipping box leaves the selections.
    clipping_.ReapplyClipping();
    // The redraw follows the clipping, so the views show the selections already trimmed.
    RedrawModelViews(false);
    RefreshAllViews();
}

}  // namespace bw
