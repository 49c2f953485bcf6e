#pragma once
// The commands every model window answers: the display toggles, the Select and tool
// commands (through the selection), zoom, pan, shrink and the fits, undo and redo, Copy,
// Animate, and the Symbol Display and Render dialogs with the render switch.
#include "document/ModelDocument.h"

namespace bw {

class TWindowState;

class BWThreeDView;
struct TCommandUI;
struct TViewExtents;

class TModelViewCommands {
public:
    TModelViewCommands(BWThreeDView& view, TModelDocument& document, TWindowState& windows);

    // Runs the command; false when it is none of these (or the view has no state yet).
    bool Run(int command);
    // The command's check mark, enabling and text; false when it is none of these.
    bool Update(int command, TCommandUI& ui) const;

private:
    // Zooms so that the box fills the drawing rectangle.
    void FitToBox(const TViewExtents& box);
    void SizeToFitSelection();
    void BeginPan();
    // Undo or redo one step of the history, then the step's results and every view.
    void StepHistory(bool undo);

    BWThreeDView& view_;
    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
