#pragma once
// Drawing through a view: lines between model points, and what the view draws over
// the model: the axes at the model origin, the grid of dots of the plane views, the
// clipping-box frame and the crosshair that follows the mouse. The grid, the frame and
// the crosshair are drawn NOT-XOR in the grid colour, so drawing one again removes it.
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"

namespace bw {

class TDrawTarget;

// Moves and lines to model points; each keeps the point as the state's last model
// point. The 3D forms project through the rotation at the device's coordinate limit;
// the model forms take the state's projection, plane points clamped to what the device
// can draw at.
void MoveTo3D(TViewState& state, TDrawTarget& target, const TPoint3D& p);
void LineTo3D(TViewState& state, TDrawTarget& target, const TPoint3D& p);
void MoveToModel(TViewState& state, TDrawTarget& target, const TPoint3D& p);
void LineToModel(TViewState& state, TDrawTarget& target, const TPoint3D& p);
// The point projects within the coordinates the device can draw at.
bool ProjectPointVisible(const TViewState& state, const TDrawTarget& target, const TPoint3D& p);

// The grid, the sliders and the clipping-box frame show only on the screen: not while
// printing, recording a picture or exporting the geometry to a file.
bool DrawsForScreen(const TDrawTarget& target, bool geometryExport);

// Before the view draws: pending extents applied, the sliders shown while the view is
// active, and the depth-marker distance of the model windows computed. Nothing while
// the state is disabled.
void RefreshViewState(TViewState& state, const TDrawTarget& target, bool geometryExport);
// After the model: the axes, the grid and the clipping-box frame as the state shows
// them, clipped to the view. Nothing while the state is disabled.
void DrawViewDecorations(TViewState& state, TDrawTarget& target, bool geometryExport);

// The axes at the model origin, 20 points long with their labels; nothing when the
// origin lies beyond what the device can draw at.
void DrawAxes(TViewState& state, TDrawTarget& target);
// A dot at each crossing of the grid lines of the plane view, the lines at least 16
// pixels apart, and dots between crossings more than 40 pixels apart. Nothing in 3D
// or for a spacing that is not a positive number.
void DrawGrid(TViewState& state, TDrawTarget& target);
// Dotted lines through the point across the view.
void DrawCrossHair(const TViewState& state, TDrawTarget& target, const TIntPoint& p);
// The current plane view's frame, computed again from the box, within `rect`; nothing
// in 3D or while the frame is off.
void DrawClipFrame(TViewState& state, TDrawTarget& target, const TIntRect& rect);
// A frame as it stands: dashed edges across `rect` and triangles at its borders
// pointing at the depth markers.
void DrawClipFrameLines(TDrawTarget& target, const TClipFrame& frame, const TIntRect& rect);

}  // namespace bw
