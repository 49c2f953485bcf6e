#pragma once
// The engine of every mouse gesture that draws a temporary shape over a window: it
// captures the mouse for the window of a drawing context and takes the window's messages
// itself until the gesture ends, handles mouse moves at most once per move interval,
// clamps the point into bounds, locks it to one axis or, with Shift held, snaps it to
// the nearest multiple of 45 degrees, and leaves the shape to derived trackers. Shapes
// are drawn so that drawing them again removes them (NOT-XOR).
#include "controls/TrackerInput.h"
#include "core/files/Colour.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

class TDrawTarget;

class TRectTracker {
public:
    // How the gesture ends: at the release of the left button; at the next press or
    // double click; a press fixing each vertex, at a double click; or at the release of
    // the right button (a drag begun with it).
    enum Mode { kDrag = 1, kClick = 2, kPolyline = 3, kRightDrag = 4 };
    // Which moves count: both directions, only horizontal or only vertical ones.
    enum Axis { kFree = 0, kHorizontal = 1, kVertical = 2 };

    TRectTracker() = default;
    virtual ~TRectTracker() = default;
    TRectTracker(const TRectTracker&) = delete;
    TRectTracker& operator=(const TRectTracker&) = delete;

    // The point is kept within the rectangle (right and bottom included) until the next
    // gesture ends.
    void SetBounds(int left, int top, int right, int bottom);
    // Kept only within 10..1000 ms.
    void SetMoveInterval(int milliseconds);
    int MoveInterval() const { return moveInterval_; }
    // Ends the gesture after the current message; Track returns the result.
    void Stop(int result);
    void SetPoints(int startX, int startY, int currentX, int currentY);

    // Runs the gesture from (x0, y0) with the point at (x1, y1) on the context, which
    // must be drawing; returns whether the shape was shown, or Stop's result. Without a
    // context, a window or the capture, nothing runs.
    int Track(TDrawTarget* context, int x1, int y1, int x0, int y0, int mode, int axis, int snap);

    const TIntPoint& Start() const { return start_; }
    const TIntPoint& Current() const { return current_; }
    // Escape ended a gesture (until the tracker is made again).
    bool Cancelled() const { return cancelled_; }
    bool Shown() const { return shown_; }

protected:
    // Draws the shape for the points; drawing it again must remove it.
    virtual void DrawShape() = 0;
    // Removes the shape last drawn.
    virtual void EraseShape() = 0;
    // The shape shows for the first time: draw it (the first move erases it first).
    virtual void OnShow() {}
    // The gesture ended with the shape shown: remove it.
    virtual void OnHide() {}
    // Once per move interval while the shape shows.
    virtual void OnTick() {}
    // The last say on a candidate point, after clamping and (when `snapped`) the snap.
    virtual void AdjustPoint(TIntPoint&, bool /*snapped*/) {}
    // Just before the shape first shows.
    virtual void AdjustStart(TIntPoint& /*start*/, TIntPoint& /*current*/) {}
    // A press fixed a vertex (polyline mode); set `done` to end the gesture.
    virtual void OnVertex(bool& /*done*/) {}
    virtual void OnPlusKey() {}
    virtual void OnMinusKey() {}

    TDrawTarget* Context() const { return context_; }

    TIntPoint start_{0, 0};
    // The start of the current segment (the last vertex fixed); the snap's reference.
    TIntPoint segmentStart_{0, 0};
    TIntPoint current_{0, 0};
    // The current point before the last move drawn.
    TIntPoint previous_{0, 0};

private:
    void MovePoint(int x, int y, bool draw);
    bool Moved(const TIntPoint& p, int threshold) const;
    void Show();
    void Constrain(TIntPoint& p);
    int Finish();

    int mode_ = kDrag;
    int axis_ = kFree;
    TIntRect bounds_;
    bool boundsActive_ = false;
    bool shown_ = false;
    bool running_ = true;
    int stopResult_ = 0;
    bool snapEnabled_ = false;
    bool cancelled_ = false;
    int moveInterval_ = 20;
    TDrawTarget* context_ = nullptr;
};

// p moved onto the nearest of the eight 45-degree directions from r: horizontal up to
// tan 22.5 degrees, vertical from tan 67.5 degrees, else a diagonal of the same length.
void SnapTo45(const TIntPoint& r, TIntPoint& p);

// A line from the start to the point, in a pen of its own and clipped to a rectangle.
class TLineTracker : public TRectTracker {
public:
    int penKind = 1;
    TColour colour{0, 0, 0, 0};
    int16_t penWidth = 1;
    // No clip when empty.
    TIntRect clip;

protected:
    void DrawShape() override;
    void EraseShape() override { DrawLine(); }
    void OnShow() override;
    void OnHide() override { DrawLine(); }

private:
    void DrawLine();
    TIntPoint lineStart_{0, 0};
    TIntPoint lineEnd_{0, 0};
};

// A line dragged from (x, y) within the clip rectangle; 1 with its end when the end lies
// more than 3 pixels away in x or in y.
int TrackLine(TLineTracker& tracker, TDrawTarget* context, int x, int y, TIntPoint& end, int clipLeft, int clipTop,
              int clipRight, int clipBottom);

// A dotted frame on the current drawing context, drawn so that drawing it again takes it
// away; nothing for an empty rectangle.
void DrawTrackerFrame(const TIntRect& rect);

// A dotted rubber-band rectangle dragged from (x, y) with the left button, or with the
// right one; 1 with the rectangle (left <= right, top <= bottom) when it is at least 4
// pixels wide and high, 0 when smaller or cancelled.
int TrackRubberBandRect(TDrawTarget* context, int x, int y, TIntRect& rect, bool rightButton = false);

}  // namespace bw
