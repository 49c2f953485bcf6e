/*
 * Runs mouse gestures in a message loop of their own and draws the temporary shape that follows
 * the pointer. Track passes points to MovePoint, which shows the shape at the first move that goes
 * far enough, constrains the point, then erases and redraws through the derived class's hooks.
 * Drawing goes to the current drawing context, so Track sets it first and puts the former one back
 * last. Finish resets the state of one gesture but keeps the points, which TrackLine and
 * TrackRubberBandRect read afterwards to judge the size.
 */
#include "controls/RectTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "platform/KeyState.h"

namespace bw {

namespace {

// A press without a real drag shows nothing: the first move must go this far.
constexpr int kStartThresholdPoints = 2;
constexpr double kTan22_5 = 0.414214;
constexpr double kTan67_5 = 2.414214;
constexpr double kSqrt2 = 1.414214;

// Cuts the fraction off towards zero, clamps to the int range so that the cast is defined, then
// keeps the low 16 bits.
int ToShort(double v) {
    return static_cast<int16_t>(static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0)));
}
// std::clamp needs low <= high; the max keeps that for an inverted range, which then yields low.
int ClampToShort(int v, int low, int high) { return static_cast<int16_t>(std::clamp(v, low, std::max(low, high))); }

}  // namespace

void SnapTo45(const TIntPoint& r, TIntPoint& p) {
    const int dx = p.x - r.x, dy = p.y - r.y;
    // Done in floating point because dx may be 0: a vertical move gives infinity and takes the
    // vertical branch.
    const double ratio = std::fabs(static_cast<double>(dy) / static_cast<double>(dx));
    if (!(ratio > kTan22_5)) {  // 0 / 0 too
        p.y = r.y;
    } else if (ratio >= kTan67_5) {
        p.x = r.x;
    } else if (dx != 0 && dy != 0) {
        // The length is shared equally between both axes. From (0, 0), the point (10, 6) has ratio
        // 0.6 and length 11.66, so each axis gets 8.25 and the point becomes (8, 8); (10, 3) has
        // ratio 0.3 and becomes (10, 0).
        const double length = std::sqrt(double(dx) * dx + double(dy) * dy) / kSqrt2;
        p.x = ToShort(r.x + (dx > 0 ? length : -length));
        p.y = ToShort(r.y + (dy > 0 ? length : -length));
    }
}

void TRectTracker::SetBounds(int left, int top, int right, int bottom) {
    bounds_ = {left, top, right, bottom};
    boundsActive_ = true;
}

void TRectTracker::SetMoveInterval(int milliseconds) {
    if (milliseconds >= 10 && milliseconds <= 1000) moveInterval_ = milliseconds;
}

void TRectTracker::Stop(int result) {
    // The loop in Track tests this flag before it takes the next message, and Finish reads it to
    // return stopResult_ in place of the shown state.
    running_ = false;
    stopResult_ = result;
}

void TRectTracker::SetPoints(int startX, int startY, int currentX, int currentY) {
    start_ = segmentStart_ = previous_ = {startX, startY};
    current_ = {currentX, currentY};
}

int TRectTracker::Track(TDrawTarget* context, int x1, int y1, int x0, int y0, int mode, int axis, int snap) {
    TDrawTarget* const previousContext = CurrentDrawContext();
    SetCurrentDrawContext(context);
    context_ = context;
    SetPoints(x0, y0, x1, y1);
    mode_ = mode;
    axis_ = axis;
    snapEnabled_ = snap != 0;
    // Compares the start with the current point passed in. When they are far enough apart the
    // shape shows before any message arrives; when they are equal, as TrackLine passes them, it
    // waits for a real drag.
    MovePoint(x0, y0, true);

    // Without the loop the answer is whether that first move showed the shape.
    int result = shown_ ? 1 : 0;
    TTrackerInput& input = CurrentTrackerInput();
    if (context && context->IsDrawing() && input.Capture(*context)) {
        input.UpdateWindow();
        uint32_t lastTime = 0;
        bool due = false, done = false;
        TTrackMessage m;
        while (running_ && !done && input.NextMessage(m)) {
            // Moves that come too early are dropped. With an interval of 20, a message 15 ms after
            // the last tick changes nothing; one at 20 ms sets due, which then stays set until a
            // mouse move uses it up.
            if (m.time - lastTime >= static_cast<uint32_t>(moveInterval_)) {
                if (shown_) OnTick();
                due = true;
                lastTime = m.time;
            }
            using Kind = TTrackMessage::Kind;
            switch (m.kind) {
                case Kind::MouseMove:
                    if (due) {
                        MovePoint(m.point.x, m.point.y, true);
                        due = false;
                    }
                    break;
                case Kind::LeftDown:
                    if (mode_ == kClick) {
                        // Updates the point without drawing, so the shape on screen may lag behind
                        // current_. A derived class must therefore erase what it last drew, not
                        // what the points now say.
                        MovePoint(m.point.x, m.point.y, false);
                        done = true;
                    } else if (mode_ == kPolyline) {
                        MovePoint(m.point.x, m.point.y, false);
                        // Must follow MovePoint, so that the next segment snaps from the vertex
                        // just fixed.
                        segmentStart_ = current_;
                        OnVertex(done);
                    }
                    break;
                case Kind::LeftUp:
                    if (mode_ == kDrag) {
                        // Does not wait for due, so the release point counts even when the last
                        // moves were dropped.
                        MovePoint(m.point.x, m.point.y, true);
                        done = true;
                    }
                    break;
                case Kind::LeftDoubleClick:
                    if (mode_ == kPolyline) {
                        done = true;
                    } else if (mode_ == kClick) {
                        MovePoint(m.point.x, m.point.y, false);
                        done = true;
                    }
                    break;
                case Kind::KeyDown:
                    if (m.key == plat::Key::Escape) {
                        done = true;
                        // Finish still returns 1 if the shape was shown, so a caller that must
                        // tell Escape from a release has to ask Cancelled().
                        cancelled_ = true;
                    } else if (m.key == plat::Key::Return) {
                        done = true;
                    } else if (m.key == plat::Key::Add) {
                        OnPlusKey();
                    } else if (m.key == plat::Key::Subtract) {
                        OnMinusKey();
                    }
                    break;
                case Kind::RightUp:
                    if (mode_ == kRightDrag) {
                        MovePoint(m.point.x, m.point.y, true);
                        done = true;
                    }
                    break;
                case Kind::RightDown:
                case Kind::Timer:
                    break;
            }
        }
        // Comes before the former context is restored, because OnHide still draws on the current
        // one.
        result = Finish();
        input.Release();
    }
    context_ = nullptr;
    SetCurrentDrawContext(previousContext);
    return result;
}

bool TRectTracker::Moved(const TIntPoint& p, int threshold) const {
    // A locked axis ignores the other direction: with kHorizontal, a move of (0, 50) does not
    // count.
    return (std::abs(current_.x - p.x) >= threshold && axis_ != kVertical) ||
           (std::abs(current_.y - p.y) >= threshold && axis_ != kHorizontal);
}

void TRectTracker::MovePoint(int x, int y, bool draw) {
    const int threshold = shown_ ? 1 : PointsToPixelsX(context_, kStartThresholdPoints);
    TIntPoint p{x, y};
    if (!Moved(p, threshold)) return;
    Show();
    Constrain(p);
    // Tested again because Show may shift the current point and Constrain may pull p back. With a
    // right bound of 100 and the point already there, a pointer at 150 is clamped to 100 and
    // nothing is redrawn.
    if (!Moved(p, threshold)) return;
    if (draw) {
        // The erase must come before the points change, and the draw after.
        EraseShape();
        previous_ = current_;
        current_ = p;
        DrawShape();
    } else {
        current_ = p;
    }
}

void TRectTracker::Show() {
    if (shown_) return;
    TIntPoint start = start_, current = current_;
    AdjustStart(start, current);
    // Also resets segmentStart_ and previous_, so both follow a start that AdjustStart has moved.
    SetPoints(start.x, start.y, current.x, current.y);
    OnShow();
    shown_ = true;
}

void TRectTracker::Constrain(TIntPoint& p) {
    if (!shown_) return;
    // A point on the right or bottom edge counts as outside, but the clamp leaves it there: x =
    // 100 with right = 100 stays 100.
    const bool outside = p.x < bounds_.left || p.x >= bounds_.right || p.y < bounds_.top || p.y >= bounds_.bottom;
    if (boundsActive_ && outside) {
        if (axis_ != kVertical) p.x = ClampToShort(p.x, bounds_.left, bounds_.right);
        if (axis_ != kHorizontal) p.y = ClampToShort(p.y, bounds_.top, bounds_.bottom);
    }
    bool snapped = false;
    if (axis_ == kFree && snapEnabled_ && plat::IsShiftDown()) {
        snapped = true;
        SnapTo45(segmentStart_, p);
    }
    AdjustPoint(p, snapped);
}

int TRectTracker::Finish() {
    if (shown_) OnHide();
    // Worked out before the resets below, which overwrite the flags it reads.
    const int result = running_ ? (shown_ ? 1 : 0) : stopResult_;
    mode_ = kDrag;
    axis_ = kFree;
    shown_ = false;
    boundsActive_ = false;
    running_ = true;
    stopResult_ = 0;
    return result;
}

// --- the line tracker -------------------------------------------------------------

void TLineTracker::OnShow() {
    // A line of no length, drawn so that the erase in the first MovePoint has a matching draw to
    // undo.
    lineStart_ = lineEnd_ = start_;
    DrawLine();
}

void TLineTracker::DrawShape() {
    // Kept apart from current_, so that EraseShape and OnHide repeat exactly the line on screen.
    lineEnd_ = current_;
    DrawLine();
}

void TLineTracker::DrawLine() {
    TDrawTarget* dc = CurrentDrawContext();
    if (!dc) return;
    const TDrawPenStateScope penState;
    const TDrawColourScope colours;
    TDrawClipScope clipScope;
    clipScope.Set(clip);
    dc->ResetPen();
    dc->SetPenKind(penKind);
    // The result is NOT (pen XOR screen): pen 1010 on screen 1100 gives 1001, and the same pen on
    // 1001 gives 1100 back.
    dc->SetROP2(kRopNotXorPen);
    dc->SetTextColour(colour);
    dc->SetPenWidth(penWidth);
    dc->MoveTo(lineStart_.x, lineStart_.y);
    dc->LineTo(lineEnd_.x, lineEnd_.y);
}

int TrackLine(TLineTracker& tracker, TDrawTarget* context, int x, int y, TIntPoint& end, int clipLeft, int clipTop,
              int clipRight, int clipBottom) {
    tracker.clip = {clipLeft, clipTop, clipRight, clipBottom};
    const TDrawScope scope(context);
    if (!tracker.Track(context, x, y, x, y, TRectTracker::kDrag, TRectTracker::kFree, 0)) return 0;
    end = tracker.Current();
    // From (10, 10), an end at (13, 10) gives 0 and one at (14, 10) gives 1; end is written in
    // both cases.
    return std::abs(end.x - x) > 3 || std::abs(end.y - y) > 3 ? 1 : 0;
}

// --- the rubber band --------------------------------------------------------------

namespace {

// A dotted frame from the start to the point.
class TRubberBandTracker : public TRectTracker {
public:
    TIntRect Band() const {
        TIntRect r;
        SetNormalizedRect(start_.x, start_.y, current_.x, current_.y, r);
        return r;
    }

protected:
    void DrawShape() override {
        // Remembered so that the erase repeats this very frame, whatever the points do later.
        drawn_ = Band();
        DrawFrame();
    }
    void EraseShape() override { DrawFrame(); }
    void OnShow() override { DrawShape(); }
    void OnHide() override { DrawFrame(); }

private:
    void DrawFrame() { DrawTrackerFrame(drawn_); }
    TIntRect drawn_;
};

}  // namespace

void DrawTrackerFrame(const TIntRect& rect) {
    TDrawTarget* dc = CurrentDrawContext();
    // An empty rectangle is skipped on the draw and on the erase alike, so the pairs still cancel
    // out.
    if (!dc || IsRectEmpty(rect)) return;
    const TDrawPenStateScope penState;
    dc->ResetPen();
    dc->SetPenKind(kPenDotted);
    dc->SetROP2(kRopNotXorPen);
    dc->FrameRect(rect);
}

int TrackRubberBandRect(TDrawTarget* context, int x, int y, TIntRect& rect, bool rightButton) {
    // The smallest band that counts, in pixels both ways.
    constexpr int kLeastSide = 4;
    const TDrawScope scope(context);
    TRubberBandTracker band;
    const int mode = rightButton ? TRectTracker::kRightDrag : TRectTracker::kDrag;
    if (!band.Track(context, x, y, x, y, mode, TRectTracker::kFree, 0) || band.Cancelled()) return 0;
    // Written before the size test, so a band that is too small still changes rect, whereas a
    // cancelled one leaves it alone.
    rect = band.Band();
    return rect.right - rect.left >= kLeastSide && rect.bottom - rect.top >= kLeastSide ? 1 : 0;
}

}  // namespace bw
