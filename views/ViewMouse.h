#pragma once
// What a view's mouse does by the state's mouse mode: in point picking a crosshair
// follows the mouse and snaps to the grid; normally the clipping-box frame of a plane
// view can be dragged by its edges and corners; a pan or a zoom runs one drag and
// falls back to normal. A plane view shows the point under the mouse, its offset from
// the last press, the offset's length and its angle in its bottom strip.
#include <functional>
#include <string>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"

namespace bw {

class TDrawTarget;
struct TNumericsFormat;

// Cursor numbers of the mouse modes and of the frame's edges and corners.
enum EViewCursor {
    kViewCursorCross = 2,
    kViewCursorFrameCorner = 103,
    kViewCursorFrameRow = 104,     // over a top or bottom edge
    kViewCursorFrameColumn = 105,  // over a left or right edge
    kViewCursorZoom = 106,
    kViewCursorPan = 257,
};

// What a press did.
enum EViewPress {
    kPressIgnored = 0,     // the state is disabled or its view inactive
    kPressPanZoom = 3,     // a pan or zoom ran
    kPressClick = 20,      // a click that grabbed no frame
    kPressFrameMoved = 23,
    kPressFrameKept = 24,
};

// Drags the image of `rect` from the point; answers true when it moved, with the
// offset in the point.
using TRectImageDrag = std::function<bool(const TIntRect& rect, TIntPoint& point)>;

// A pan or zoom drag waits for the next press; entering zoom mode again changes
// nothing, so a crosshair already drawn can still be taken away.
void BeginZoomMode(TViewState& state);
void BeginPanMode(TViewState& state);
// Normal mode also gives the mouse back.
void SetViewMouseMode(TViewState& state, int mode);
void ReleaseViewCapture(TViewState& state);

// The point snapped to the grid when grid snap is on in a plane view.
TIntPoint SnapToGrid(const TViewState& state, const TIntPoint& p);
// The cursor for the mode and, in normal mode while hovering, for the frame under p.
int ViewCursorNumber(const TViewState& state, const TIntPoint& p, bool hovering);
// Shows the cursor; point picking, pan and zoom keep the mouse for the view.
void UpdateViewCursor(TViewState& state, TDrawTarget& target, const TIntPoint& p, bool hovering);

// On every mouse move over the view, the point read from the cursor.
void TrackMouseCoordinates(TViewState& state, TDrawTarget& target, const TNumericsFormat& numbers);
// On a button press at p; `drag` moves the view's image for a pan (none: no pan). The
// right button only drags a zoom rectangle, in zoom mode; elsewhere it is ignored.
int ViewMousePress(TViewState& state, TDrawTarget& target, const TIntPoint& p, const TRectImageDrag& drag,
                   const TNumericsFormat& numbers, bool rightButton = false);

// The model point under p, the coordinates the projection hides taken from the depth
// point; its offset from the point of the last press, the offset's length and its angle
// above the horizontal, in the state's unit kind and the given number format. A planar
// view leaves z out.
std::string FormatCoordinateReadout(TViewState& state, const TIntPoint& p, const TNumericsFormat& numbers);
// The read-out in the yaw slider's caption; plane views only.
void UpdateCoordinateReadout(TViewState& state, const TIntPoint& p, const TNumericsFormat& numbers);
void ClearCoordinateReadout(TViewState& state);

}  // namespace bw
