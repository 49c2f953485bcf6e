#pragma once
// The Plot window's settings commands: Plot... (overlay, stations, thickness, colour
// scale, the shown diagram's scale), Customize Plot... and Plot Colors.... Each is
// offered while results exist; the last two while a diagram kind is shown. How the results
// are shown is no edit of the model: no undo step, one display notification.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TOverlayValueSource;
class TWindowState;

class TPlotDialogCommands {
public:
    // `overlaySource` is the plot window's, installed with a new overlay.
    TPlotDialogCommands(TModelDocument& document, TWindowState& windows, TOverlayValueSource& overlaySource)
        : document_(document), windows_(windows), overlaySource_(overlaySource) {}

    // The Plot window's rows of the three.
    TCommandTable Table();

private:
    bool DiagramKindShown() const;
    // The dialog run; what it changed is heard as one display change.
    void DialogDone(bool changed);

    TModelDocument& document_;
    TWindowState& windows_;
    TOverlayValueSource& overlaySource_;
};

}  // namespace bw
