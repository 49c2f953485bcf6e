/*
 * Turns mouse moves and button presses over a view into a crosshair, a coordinate read-out, a
 * frame drag, a pan or a zoom, as the mouse mode in TViewState asks. TrackMouseCoordinates serves
 * the moves and ViewMousePress the presses, which it hands to one press function by mode. Both
 * sides share the last mouse point, the crosshair flag and the capture flag through the state.
 * While the crosshair flag is set, the last mouse point must stay where the cross was drawn,
 * because that is where it gets removed. A pan or zoom press ends in normal mode, whether or not
 * it moved anything.
 */
#include "views/ViewMouse.h"

#include <cmath>
#include <numbers>

#include "controls/RectTracker.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/ClipBox.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Below this an offset counts as none.
constexpr double kLeastOffset = 1e-10;
// The frame's rectangle grows by this much when it is drawn again after a drag.
constexpr int kFrameRedrawMargin = 5;
// The pan picture stays this far inside the main window's work area.
constexpr int kPanWorkAreaInset = 2;

bool IsPlaneView(const TViewState& state) { return state.Projection() != k3DView; }

// The crosshair drawn at the last mouse point is taken away.
void RemoveCrossHair(TViewState& state, TDrawTarget& target) {
    // Drawing the cross a second time at the same point removes it, so this must run before the
    // last mouse point changes. The flag keeps a second call from putting the cross back.
    if (!state.CrossHairDrawn()) return;
    DrawCrossHair(state, target, state.LastMousePoint());
    state.SetCrossHairDrawn(false);
}

// A pan or zoom forgets where the mouse was, so that its first move counts; not while
// a crosshair is drawn there, which that move must take away.
void BeginDragMode(TViewState& state, int mode) {
    state.SetMouseMode(mode);
    if (!state.CrossHairDrawn()) state.SetLastMousePoint(kNoMousePoint);
}

// The dragged edges of the clipping-box frame follow the mouse; the box is read back
// from the frame as it goes.
class TClipFrameTracker : public TRectTracker {
public:
    TClipFrameTracker(TViewState& state, int hit, const TIntRect& view, const TNumericsFormat& numbers)
        : state_(state), numbers_(numbers), hit_(hit), view_(view), startFrame_(state.ClipFrame(state.Projection())),
          drawn_(startFrame_) {}

protected:
    void DrawShape() override {
        TClipFrame& frame = state_.ClipFrame(state_.Projection());
        // Each step starts from the frame as it was at the press and adds the whole distance moved
        // since, so errors of single steps cannot add up. A mouse that went from (100, 50) to
        // (130, 45) always gives (30, -5), whatever path it took.
        frame = DragClipFrame(startFrame_, hit_, {current_.x - start_.x, current_.y - start_.y});
        UpdateClipBoxFromFrame(state_);
        // Copied after the box update, so the lines show whatever that update left in the frame.
        // EraseShape needs this copy to go over exactly the same lines again.
        drawn_ = frame;
        Draw();
        UpdateCoordinateReadout(state_, current_, numbers_);
    }
    void EraseShape() override { Draw(); }

private:
    void Draw() {
        if (TDrawTarget* target = Context()) DrawClipFrameLines(*target, drawn_, view_);
    }

    TViewState& state_;
    const TNumericsFormat& numbers_;
    int hit_;
    TIntRect view_;
    TClipFrame startFrame_;
    TClipFrame drawn_;
};

TIntRect FrameRect(const TClipFrame& f, int margin) {
    return {f.left - margin, f.top - margin, f.right + margin, f.bottom + margin};
}

// An edge moves only across itself, left and right edges sideways, top and bottom ones up and
// down. What remains is a corner, which follows the mouse both ways.
int DragTrackerAxis(int hit) {
    if (hit == kClipHitLeft || hit == kClipHitRight) return TRectTracker::kHorizontal;
    if (hit == kClipHitTop || hit == kClipHitBottom) return TRectTracker::kVertical;
    return TRectTracker::kFree;
}

int PressOnFrame(TViewState& state, TDrawTarget& target, const TIntPoint& p, const TNumericsFormat& numbers) {
    const int hit = HitTestClipFrame(state, p);
    if (hit == kClipHitNone) return kPressClick;
    // Stays in force until the function returns, so the drag and the redraw requests run under it,
    // while the hit test above does not.
    const TViewMappingScope unsnapped(state);
    const int type = state.Projection();
    const TClipFrame before = state.ClipFrame(type);
    const TIntRect view = GetViewDrawRect(state);
    TClipFrameTracker tracker(state, hit, view, numbers);
    // The right and bottom of the view rectangle lie just outside it, so a view from 0 to 400 lets
    // the drag reach 399 at most.
    tracker.SetBounds(view.left, view.top, view.right - 1, view.bottom - 1);
    {
        // The inner block ends the draw scope before the frames are compared and redraws are
        // requested.
        const TDrawScope scope(&target);
        tracker.Track(&target, p.x, p.y, p.x, p.y, TRectTracker::kDrag, DragTrackerAxis(hit), 0);
    }
    const TClipFrame after = state.ClipFrame(type);
    if (after == before) return kPressFrameKept;
    // Both places need a redraw: the old one to lose its lines, the new one to show them cleanly.
    InvalidateViewRect(state, FrameRect(before, kFrameRedrawMargin));
    InvalidateViewRect(state, FrameRect(after, kFrameRedrawMargin));
    return kPressFrameMoved;
}

// Gives the mouse back before the drag callback runs. The answer is kPressPanZoom even without a
// callback or a movement, since the mode has ended either way.
int PressToPan(TViewState& state, const TIntPoint& p, const TRectImageDrag& drag) {
    ClearCoordinateReadout(state);
    ReleaseViewCapture(state);
    TIntRect area = GetViewDrawRect(state);
    --area.right;
    --area.bottom;
    // The picture that follows the mouse stays within what the main window shows of the view.
    TIntRect work;
    // Without an owner or a work area the whole view is used. A work area of (0, 0, 800, 600)
    // limits the picture to (2, 2, 798, 598).
    if (TViewStateOwner* owner = state.Owner(); owner && owner->WorkAreaRect(work))
        area = IntersectRects(area, {work.left + kPanWorkAreaInset, work.top + kPanWorkAreaInset,
                                     work.right - kPanWorkAreaInset, work.bottom - kPanWorkAreaInset});
    // Goes in as the press point and comes back as the distance moved, so it may be read as an
    // offset only after the callback has answered true.
    TIntPoint offset = p;
    if (drag && drag(area, offset) && (offset.x != 0 || offset.y != 0)) {
        PanView(state, offset.x, offset.y);
        InvalidateView(state);
    }
    SetViewMouseMode(state, kMouseNormal);
    return kPressPanZoom;
}

int PressToZoom(TViewState& state, TDrawTarget& target, const TIntPoint& p, bool rightButton) {
    // The band is tracked over a view without a cross, and with the flag off the next move will
    // not try to remove one.
    RemoveCrossHair(state, target);
    ReleaseViewCapture(state);
    TIntRect band;
    if (TrackRubberBandRect(&target, p.x, p.y, band, rightButton)) {
        ZoomViewToScreenRect(state, band);
        InvalidateView(state);
    }
    SetViewMouseMode(state, kMouseNormal);
    return kPressPanZoom;
}

}  // namespace

void BeginZoomMode(TViewState& state) { BeginDragMode(state, kMouseZoom); }

void BeginPanMode(TViewState& state) { BeginDragMode(state, kMousePan); }

void SetViewMouseMode(TViewState& state, int mode) {
    // A mode outside the range is ignored and the state keeps its old one.
    if (mode < kMousePick || mode > kMouseZoom) return;
    state.SetMouseMode(mode);
    if (mode == kMouseNormal) ReleaseViewCapture(state);
}

void ReleaseViewCapture(TViewState& state) {
    if (!state.MouseCaptured()) return;
    // The flag is cleared even when there is no owner to tell, so the state does not go on
    // claiming a capture.
    if (TViewStateOwner* owner = state.Owner()) owner->ReleaseMouse();
    state.SetMouseCaptured(false);
}

TIntPoint SnapToGrid(const TViewState& state, const TIntPoint& p) {
    if (!state.GridSnap() || !IsPlaneView(state)) return p;
    // Each axis goes from pixel to model coordinate and back, so the result is again a pixel that
    // can be compared with the last mouse point.
    return {state.ScreenXAlongModel(state.ModelAlongScreenX(p.x)),
            state.ScreenYAlongModel(state.ModelAlongScreenY(p.y))};
}

int ViewCursorNumber(const TViewState& state, const TIntPoint& p, bool hovering) {
    switch (state.MouseMode()) {
        case kMousePan: return kViewCursorPan;
        case kMouseZoom: return kViewCursorZoom;
        case kMouseNormal: break;
        default: return kViewCursorCross;
    }
    if (!hovering) return kViewCursorCross;
    switch (HitTestClipFrame(state, p)) {
        case kClipHitTop:
        case kClipHitBottom: return kViewCursorFrameRow;
        case kClipHitLeft:
        case kClipHitRight: return kViewCursorFrameColumn;
        case kClipHitNone: return kViewCursorCross;
        default: return kViewCursorFrameCorner;
    }
}

void UpdateViewCursor(TViewState& state, TDrawTarget& target, const TIntPoint& p, bool hovering) {
    target.SetCursor(LoadDrawCursor(ViewCursorNumber(state, p, hovering)), false);
    // Capture is asked for once and recorded only when the owner grants it; after a refusal the
    // next move tries again.
    if (state.MouseMode() == kMouseNormal || state.MouseCaptured()) return;
    TViewStateOwner* owner = state.Owner();
    if (owner && owner->CaptureMouse()) state.SetMouseCaptured(true);
}

void TrackMouseCoordinates(TViewState& state, TDrawTarget& target, const TNumericsFormat& numbers) {
    TIntPoint p = target.GetCursorPoint();
    // Compared before any snapping, so it tells whether the mouse itself has moved from the stored
    // point.
    const bool same = p == state.LastMousePoint();
    UpdateViewCursor(state, target, p, !same);
    switch (state.MouseMode()) {
        case kMouseNormal:
            if (IsPlaneView(state) && !same) {
                state.SetLastMousePoint(p);
                UpdateCoordinateReadout(state, p, numbers);
            }
            return;
        case kMousePan: return;
        case kMousePick: p = SnapToGrid(state, p); break;
        default: break;
    }
    // In point picking p is already snapped here, so moves that end at the same grid point leave
    // the cross alone and do not redraw it.
    if (p == state.LastMousePoint()) return;
    RemoveCrossHair(state, target);
    // The crosshair goes where the mouse is, also on the first move after a press.
    state.SetLastMousePoint(p);
    DrawCrossHair(state, target, p);
    UpdateCoordinateReadout(state, p, numbers);
    state.SetCrossHairDrawn(true);
}

int ViewMousePress(TViewState& state, TDrawTarget& target, const TIntPoint& p, const TRectImageDrag& drag,
                   const TNumericsFormat& numbers, bool rightButton) {
    if (!state.Enabled() || !state.DecorationsShown()) return kPressIgnored;
    // Tested before the anchor is set, so an ignored right press does not shift the point that
    // offsets are measured from.
    if (rightButton && state.MouseMode() != kMouseZoom) return kPressIgnored;
    // The anchor starts as the depth point, which supplies the coordinate a plane projection
    // cannot tell. It is stored before the mode is looked at, so pan and zoom presses also become
    // the new origin of the offsets.
    TPoint3D anchor = state.DepthPoint();
    state.ScreenToModel(p, anchor);
    state.SetMousePoint(anchor);
    switch (state.MouseMode()) {
        case kMousePick: RemoveCrossHair(state, target); return kPressClick;
        case kMousePan: return PressToPan(state, p, drag);
        case kMouseZoom: return PressToZoom(state, target, p, rightButton);
        default: return PressOnFrame(state, target, p, numbers);
    }
}

std::string FormatCoordinateReadout(TViewState& state, const TIntPoint& p, const TNumericsFormat& numbers) {
    TPoint3D at = state.DepthPoint();
    state.ScreenToModel(p, at);
    const TPoint3D& from = state.MousePoint();
    const double dx = at.x - from.x, dy = at.y - from.y, dz = at.z - from.z;
    // Whatever is not the length kind is formatted in deflection units.
    const int kind = state.UnitKind() == kLengthUnits ? kLengthUnits : kDeflectionUnits;
    const auto value = [kind, &numbers](double v) { return FormatInUserUnits(v, kind, numbers); };

    using namespace texts::CoordinateReadout;
    std::string text = GetStrMenuText(X) + value(at.x) + GetStrMenuText(AfterY) + value(at.y);
    if (!state.Planar()) text += GetStrMenuText(AfterZ) + value(at.z);
    text += GetStrMenuText(Offset) + GetStrMenuText(X) + value(dx) + GetStrMenuText(Offset) + GetStrMenuText(Y) +
            value(dy);
    if (!state.Planar()) text += GetStrMenuText(Offset) + GetStrMenuText(Z) + value(dz);
    // The length counts dz even in a planar view, where z is not printed.
    text += GetStrMenuText(Length) + value(std::sqrt(dx * dx + dy * dy + dz * dz));
    // The angle of the offset above the horizontal plane.
    const double h = std::sqrt(dx * dx + dz * dz);
    // As h is never negative, the angle lies between -90 and 90 degrees and does not tell left
    // from right. An offset of (3, 4, 0) has length 5 and angle atan(4 / 3), about 53.13 degrees,
    // and so has (-3, 4, 0). A purely vertical offset would divide by nearly zero, so it gets a
    // quarter turn with the sign of dy, and no offset at all gives 0.
    const double angle = h >= kLeastOffset          ? std::atan(dy / h)
                         : std::fabs(dy) < kLeastOffset ? 0.0
                                                      : std::copysign(std::numbers::pi / 2, dy);
    return text + GetStrMenuText(Angle) + FormatAngle(angle, numbers);
}

void UpdateCoordinateReadout(TViewState& state, const TIntPoint& p, const TNumericsFormat& numbers) {
    TViewSliders* sliders = state.Sliders();
    if (!IsPlaneView(state) || !sliders || !sliders->Exists(kYawSlider)) return;
    sliders->SetCaption(kYawSlider, FormatCoordinateReadout(state, p, numbers));
}

void ClearCoordinateReadout(TViewState& state) {
    TViewSliders* sliders = state.Sliders();
    if (!IsPlaneView(state) || !sliders || !sliders->Exists(kYawSlider)) return;
    sliders->SetCaption(kYawSlider, {});
}

}  // namespace bw
