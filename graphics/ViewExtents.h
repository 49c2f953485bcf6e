#pragma once
// The extents of a view's current projection type turned into its scale, origin and
// screen origin (for 3D, the transform's window and viewport), and the view commands
// that change them: size to fit, zoom to a model box or a dragged rectangle, pan and
// shrink.
#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"

namespace bw {

// A new view state with the extents of all seven types applied to its rectangle; the
// front view is current.
TViewState CreateViewState(const TIntRect& viewRect, bool perspective);
// The view rectangle, its left edge past the roll slider's strip in the 3D projection.
TIntRect GetViewDrawRect(const TViewState& state);
void ApplyViewExtents(TViewState& state, const TIntRect& viewRect);
// The current type's extents applied to the view rectangle when they are pending.
void ApplyPendingViewExtents(TViewState& state);
// Stores the type and applies its extents when they are pending.
void SetProjectionType(TViewState& state, int type);
// Swaps in the saved view and applies it.
void RestorePreviousView(TViewState& state);
// Asks the owning view to draw its drawing rectangle again.
void InvalidateViewDrawRect(const TViewState& state);

// The smallest and largest window x and y of the box's eight corners through the 3D
// transform with its perspective division (only x and y of the result are set).
TViewExtents ProjectedBoxExtents(const TViewState& state, const TViewExtents& box);
// The box fills the view in the current type.
void ZoomViewToRect(TViewState& state, const TViewExtents& box);
// Ignored below 4 pixels either way; a rectangle whose edges map to an empty range goes
// back to the previous view.
void ZoomViewToScreenRect(TViewState& state, const TIntRect& rect);
// Moves the view by a drag of dx, dy pixels.
void PanView(TViewState& state, int dx, int dy);
// Shows the drawing smaller by `factor` (0 < factor < 1) by enlarging every range.
void ShrinkView(TViewState& state, double factor);
// Where the present picture will lie after ShrinkView: the outline of the animation
// starts there and runs out to the drawing rectangle.
TIntRect ShrinkAnimationRect(const TViewState& state, double factor);

// Both axes the type shows have a half extent above 1e-6 (zoom) or below 1e8 (shrink).
bool CanZoomView(const TViewState& state);
bool CanShrinkView(const TViewState& state);

}  // namespace bw
