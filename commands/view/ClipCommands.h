#pragma once
// The Clipping and Masking commands of the model windows: the clip and mask styles, the
// box from the frame, a window or the selection, the mask from the frame, a window or the
// selection, and the two toggles. They act on the Frame, Load and Plot windows together.
#include "document/CommandRouting.h"
#include "views/ClipMasking.h"

namespace bw {

class TModelDocument;
class TViewSurface;
class TWindowState;

class TClipCommands : public TCommandTarget, public TClipWindows {
public:
    TClipCommands(TModelDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

    // The Frame window's clipping applied again to the three windows (after Undo or
    // Redo put back a model): what it hides leaves their selections.
    void ReapplyClipping();

    TViewState* ViewStateOf(int kind) override;
    void RedrawView(int kind, bool invalidate) override;

private:
    // The active model window, else the Frame window.
    static TViewSurface* CurrentView();
    bool HasSelection(int kind) const;
    // The mask edited, as one step of the model.
    template <class Edit>
    void EditMask(Edit edit);

    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
