#pragma once
// Clipping and masking of the Frame, Load and Plot windows. Clipping keeps what lies
// inside the clipping box that the three windows' view states share; masking keeps the
// joints and members whose shown flag is set. Each has a style: 1 off, 2 gray (what is
// left out is dimmed), 3 invisible. The clip style lives in the view states (the Frame
// window's is the one read), the mask style in the model; choosing a style for one
// while the other is on gives the other the same style.
#include <cstdint>

#include "graphics/ViewState.h"
#include "model/queries/ModelExtents.h"
#include "views/RenderSettings.h"
#include "views/ViewPoints.h"

namespace bw {

class TFrameModel;

// What the model windows share of clipping and masking; the windows' state keeps it.
struct TClipMaskState {
    // The last style other than off chosen for either (gray at start-up): what the
    // commands that set a box or a mask, and the two toggles, switch on with.
    int32_t lastClipStyle = kClipFrameGray;
    // The box of what is visible, as the joints' inside flags were last computed.
    TModelBox visibleBox = kEmptyModelBox;
};

// The model windows as clipping and masking reach them.
class TClipWindows {
public:
    virtual ~TClipWindows() = default;
    // The view state of the Frame, Load or Plot window; none while it is not open.
    virtual TViewState* ViewStateOf(int kind) = 0;
    // The window of the kind drawn again: invalidated, or with `invalidate` clear drawn
    // at once; nothing when no window of the kind is open.
    virtual void RedrawView(int kind, bool invalidate) = 0;
};

// The operations of the clipping and masking commands, on the model, the shared state,
// the Frame window's inside flags and the windows.
class TClipMasking {
public:
    TClipMasking(TFrameModel& model, TClipMaskState& state, TViewPoints& frameJoints, TClipWindows& windows)
        : model_(model), state_(state), frameJoints_(frameJoints), windows_(windows) {}

    // The Frame window's clip style; off without a Frame window.
    int ClipMode() const;
    // The clipping the visibility tests apply.
    TClipping Clipping() const { return {ClipMode(), &frameJoints_}; }

    // `current` is the view state of the active model window: the box of the clipping
    // that is switched on comes from it.
    void SetClipMode(int style, TViewState& current);
    void SetMaskMode(int style, TViewState& current);
    // The toggle buttons: the last style when off, else off.
    void ToggleClipping(TViewState& current);
    void ToggleMasking(TViewState& current);

    // The state's box, as it is, into the three windows, and the inside flags from it.
    void ShareClipBox(const TViewState& state);
    // Every joint's inside flag (strictly inside the state's box: a joint on a face is
    // outside), then the box of what is visible.
    void UpdateJointClipFlags(const TViewState& state);
    // The model's extents (as the document computed them last) into the three windows'
    // boxes, widened by the 3-pixel margin.
    void RefreshClipBoxes(const TModelBox& extents);
    // In a 2D projection the box's shown axes from the current window's drawing
    // rectangle less 4 pixels on every side; then the box into the three windows as it is.
    void ClipToWindow(TViewState& current);
    // The box of what is selected in the window kind, with the margin, into the three
    // windows; false, the boxes as they were, when nothing is selected.
    bool ClipToSelection(int activeKind);

    // Drops from the selection sets of the three windows every joint and member that is
    // not visible; with `redraw` the model windows are drawn again.
    void DeselectHidden(bool redraw);

private:
    TViewState* FrameState() const { return windows_.ViewStateOf(ViewKind::Frame); }
    void StoreInWindows(const TViewExtents& box, bool pad);
    void SetClipFrameStyles(int style);
    void HideOutsideFromSelection(const TViewState& current);
    void RedrawAfterStyleChange();

    TFrameModel& model_;
    TClipMaskState& state_;
    TViewPoints& frameJoints_;
    TClipWindows& windows_;
};

// The masking's shown flags: every joint and member shown again; only the joints and
// members of set s; or all but those, with the end joints of a member still shown kept.
void ShowAll(TFrameModel& model);
void MaskToSet(TFrameModel& model, int s);
void MaskOutSet(TFrameModel& model, int s);
// Masks the model to the joints whose point in the window's current projection lies in
// its drawing rectangle, and the members between them.
void MaskToWindow(TFrameModel& model, const TViewPoints& windowJoints, const TViewState& state);

}  // namespace bw
