#pragma once
// A view's clipping box with its depth point, and the frame that shows the box in the
// 2D projections: where its edges and depth markers fall on the screen, and which edge
// or corner a mouse point is on.
#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"

namespace bw {

// Strictly inside on every axis: a point on a face is outside.
bool PointInViewBox(const TViewState& state, const TPoint3D& p);
// Stores the box, widened when `pad` is set by the largest 3-pixel model length of the
// six orthographic types; a depth-point coordinate outside its range moves to the middle.
void SetViewModelBox(TViewState& state, const TViewExtents& box, bool pad);
// The box, when no minimum lies above its maximum.
bool GetViewModelBox(const TViewState& state, TViewExtents& box);
// The frames of the six 2D types from the box and the depth point; each edge stays at
// least 4 pixels beyond the depth marker, and the box takes the edges back so that its
// bounds fall on whole pixels.
void UpdateClipFrames(TViewState& state);
// The current type's frame alone (2D types only).
void UpdateClipFrame(TViewState& state);
// The shown axes of the box from a rectangle on the screen (2D types only).
void SetClipBoxFromScreenRect(TViewState& state, const TIntRect& rect);
// After a drag of the current type's frame: the box and the depth point read back from it.
void UpdateClipBoxFromFrame(TViewState& state);

// Where a screen point lies on the current type's frame.
enum EClipFrameHit {
    kClipHitNone = 0,
    kClipHitTop = 1,
    kClipHitBottom = 2,
    kClipHitLeft = 3,
    kClipHitRight = 4,
    kClipHitTopLeft = 5,
    kClipHitTopRight = 6,
    kClipHitBottomLeft = 7,
    kClipHitBottomRight = 8,
};
// Within 2 pixels of an edge; nothing in 3D or while the frame is off.
int HitTestClipFrame(const TViewState& state, const TIntPoint& p);
// The frame with the edges of `hit` moved by `offset`. A dragged edge stops 8 pixels
// short of the opposite one, and a depth marker it comes within 4 pixels of moves along.
TClipFrame DragClipFrame(const TClipFrame& frame, int hit, const TIntPoint& offset);

}  // namespace bw
