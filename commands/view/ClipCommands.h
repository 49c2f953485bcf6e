#pragma once
// The Clipping and Masking commands of the model windows: the clip and mask styles, the
// box from the frame, a window or the selection, the mask from the frame, a window or the
// selection, and the two toggles. They act on the Frame, Load and Plot windows together.
#include <functional>

#include "document/CommandRouting.h"
#include "views/ClipMasking.h"

namespace bw {

class TModelDocument;
class TViewSurface;
class TWindowState;

class TClipCommands : public TClipWindows {
public:
    TClipCommands(TModelDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    TCommandTable Table();

    // The Frame window's clipping applied again to the three windows (after Undo or
    // Redo put back a model): what it hides leaves their selections.
    void ReapplyClipping();
    // The box set to the whole model, as for a model just read or generated into an
    // empty one, and the clipping applied with it.
    void ClipBoxesToModel();

    TViewState* ViewStateOf(int kind) override;
    void RedrawView(int kind, bool invalidate) override;

private:
    // The active model window, else the Frame window.
    static TViewSurface* CurrentView();
    // What a command does to the current window's view state, with the style the box or
    // the mask had last.
    using TClipAction = std::function<void(TClipMasking&, TViewState&, TViewSurface& current, int lastStyle)>;
    // Acts with the Frame window's points; nothing while either window is missing.
    void OnCurrentView(const TClipAction& act);
    // The model's masking style, or the Frame window's clipping style.
    int ModeOf(bool mask);
    bool HasSelection(int kind) const;
    // The mask edited, as one step of the model.
    template <class Edit>
    void EditMask(Edit edit);

    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
