#pragma once
// The commands every model window answers: the display toggles, zoom, pan, shrink and the
// fits, Copy and the printing, Animate, and the Symbol Display and Render
// dialogs with the render switch.
#include "document/CommandRouting.h"
#include "document/ModelDocument.h"

namespace bw {

class TWindowState;

class BWThreeDView;
struct TViewExtents;

class TModelViewCommands {
public:
    TModelViewCommands(BWThreeDView& view, TModelDocument& document, TWindowState& windows);

    // The rows the model windows add to the view base's; the view has its state whenever
    // they run.
    TCommandTable Table();
    // The model windows' own Zoom, Pan, Shrink and Size to fit, in place of the base's.
    TCommandTable Replacements();

private:
    // Zooms so that the box fills the drawing rectangle.
    void FitToBox(const TViewExtents& box);
    void SizeToFitSelection();
    void BeginPan();

    BWThreeDView& view_;
    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
