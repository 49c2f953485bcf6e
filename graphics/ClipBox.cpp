#include "graphics/ClipBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace bw {

namespace {

constexpr int kMarkerGap = 4;
constexpr int kHitTolerance = 2;
constexpr int kPadPixels = 3;

bool IsPlanType(int type) { return type != k3DView; }

double& HorizontalMin(TViewState& s, TViewExtents& e) {
    return ScreenXShowsZ(s.Projection()) ? e.zMin : e.xMin;
}
double& HorizontalMax(TViewState& s, TViewExtents& e) {
    return ScreenXShowsZ(s.Projection()) ? e.zMax : e.xMax;
}
double& VerticalMin(TViewState& s, TViewExtents& e) {
    return ScreenYShowsZ(s.Projection()) ? e.zMin : e.yMin;
}
double& VerticalMax(TViewState& s, TViewExtents& e) {
    return ScreenYShowsZ(s.Projection()) ? e.zMax : e.yMax;
}
double& HorizontalDepth(TViewState& s) {
    return ScreenXShowsZ(s.Projection()) ? s.DepthPoint().z : s.DepthPoint().x;
}
double& VerticalDepth(TViewState& s) {
    return ScreenYShowsZ(s.Projection()) ? s.DepthPoint().z : s.DepthPoint().y;
}

// The shown axes of the box from screen edges. The inverse mapping keeps order or
// reverses it, so the smaller of the two model values is the minimum on every type.
void SetShownAxesFromEdges(TViewState& s, int left, int top, int right, int bottom) {
    TViewExtents& box = s.ClipBox();
    const double a = s.ModelAlongScreenX(left), b = s.ModelAlongScreenX(right);
    HorizontalMin(s, box) = std::min(a, b);
    HorizontalMax(s, box) = std::max(a, b);
    const double c = s.ModelAlongScreenY(top), d = s.ModelAlongScreenY(bottom);
    VerticalMin(s, box) = std::min(c, d);
    VerticalMax(s, box) = std::max(c, d);
}

void CentreDepthPointInBox(TViewState& s) {
    const TViewExtents& b = s.ClipBox();
    TPoint3D& d = s.DepthPoint();
    const auto centre = [](double& v, double lo, double hi) {
        if (v < lo || v > hi) v = (lo + hi) / 2.0;
    };
    centre(d.x, b.xMin, b.xMax);
    centre(d.y, b.yMin, b.yMax);
    centre(d.z, b.zMin, b.zMax);
}

void ComputeClipFrame(TViewState& s) {
    const TViewExtents& b = s.ClipBox();
    const TIntPoint marker = s.ProjectToScreen(s.DepthPoint());
    const TIntPoint p = s.ProjectToScreen({b.xMin, b.yMin, b.zMin});
    const TIntPoint q = s.ProjectToScreen({b.xMax, b.yMax, b.zMax});
    TClipFrame& f = s.ClipFrame(s.Projection());
    f.markerX = marker.x;
    f.markerY = marker.y;
    f.left = std::min({p.x, q.x, marker.x - kMarkerGap});
    f.right = std::max({p.x, q.x, marker.x + kMarkerGap});
    f.top = std::min({p.y, q.y, marker.y - kMarkerGap});
    f.bottom = std::max({p.y, q.y, marker.y + kMarkerGap});
    SetShownAxesFromEdges(s, f.left, f.top, f.right, f.bottom);
}

}  // namespace

bool PointInViewBox(const TViewState& state, const TPoint3D& p) {
    const TViewExtents& b = state.ClipBox();
    return b.xMin < p.x && p.x < b.xMax && b.yMin < p.y && p.y < b.yMax && b.zMin < p.z && p.z < b.zMax;
}

void SetViewModelBox(TViewState& state, const TViewExtents& box, bool pad) {
    TViewExtents& b = state.ClipBox();
    b = box;
    for (int type = kFrontView; type <= kBottomView; ++type) {
        const TViewMappingScope scope(state, type);
        const double r = pad ? std::fabs(state.ScreenToModelLength(kPadPixels)) : 0.0;
        b.xMin = std::min(b.xMin, box.xMin - r), b.xMax = std::max(b.xMax, box.xMax + r);
        b.yMin = std::min(b.yMin, box.yMin - r), b.yMax = std::max(b.yMax, box.yMax + r);
        b.zMin = std::min(b.zMin, box.zMin - r), b.zMax = std::max(b.zMax, box.zMax + r);
    }
    CentreDepthPointInBox(state);
    UpdateClipFrames(state);
}

bool GetViewModelBox(const TViewState& state, TViewExtents& box) {
    const TViewExtents& b = state.ClipBox();
    if (b.xMin > b.xMax || b.yMin > b.yMax || b.zMin > b.zMax) return false;
    box = b;
    return true;
}

void UpdateClipFrames(TViewState& state) {
    for (int type = kFrontView; type <= kBottomView; ++type) {
        const TViewMappingScope scope(state, type);
        ComputeClipFrame(state);
    }
}

void UpdateClipFrame(TViewState& state) {
    if (!IsPlanType(state.Projection())) return;
    const TViewMappingScope scope(state);
    ComputeClipFrame(state);
}

void SetClipBoxFromScreenRect(TViewState& state, const TIntRect& rect) {
    if (!IsPlanType(state.Projection())) return;
    {
        const TViewMappingScope scope(state, state.Projection());
        SetShownAxesFromEdges(state, rect.left, rect.top, rect.right, rect.bottom);
    }
    CentreDepthPointInBox(state);
    UpdateClipFrames(state);
}

void UpdateClipBoxFromFrame(TViewState& state) {
    if (!IsPlanType(state.Projection())) return;
    const TViewMappingScope scope(state, state.Projection());
    const TClipFrame f = state.ClipFrame(state.Projection());
    HorizontalDepth(state) = state.ModelAlongScreenX(f.markerX);
    VerticalDepth(state) = state.ModelAlongScreenY(f.markerY);
    SetShownAxesFromEdges(state, f.left, f.top, f.right, f.bottom);
}

int HitTestClipFrame(const TViewState& state, const TIntPoint& p) {
    if (!IsPlanType(state.Projection()) || state.ClipFrameStyle() == kClipFrameOff) return kClipHitNone;
    const TClipFrame& f = state.ClipFrame(state.Projection());
    const int a = std::abs(f.top - p.y) <= kHitTolerance      ? kClipHitTop
                  : std::abs(f.bottom - p.y) <= kHitTolerance ? kClipHitBottom
                                                              : kClipHitNone;
    const int b = std::abs(f.left - p.x) <= kHitTolerance    ? kClipHitLeft
                  : std::abs(f.right - p.x) <= kHitTolerance ? kClipHitRight
                                                             : kClipHitNone;
    if (a == kClipHitNone || b == kClipHitNone) return std::max(a, b);
    if (a == kClipHitTop) return b == kClipHitLeft ? kClipHitTopLeft : kClipHitTopRight;
    return b == kClipHitLeft ? kClipHitBottomLeft : kClipHitBottomRight;
}

TClipFrame DragClipFrame(const TClipFrame& frame, int hit, const TIntPoint& offset) {
    const bool top = hit == kClipHitTop || hit == kClipHitTopLeft || hit == kClipHitTopRight;
    const bool bottom = hit == kClipHitBottom || hit == kClipHitBottomLeft || hit == kClipHitBottomRight;
    const bool left = hit == kClipHitLeft || hit == kClipHitTopLeft || hit == kClipHitBottomLeft;
    const bool right = hit == kClipHitRight || hit == kClipHitTopRight || hit == kClipHitBottomRight;
    // Room for a marker with its gap on both sides.
    constexpr int kLeastSide = 2 * kMarkerGap;
    TClipFrame f = frame;
    if (top) f.top = std::min(frame.top + offset.y, frame.bottom - kLeastSide);
    if (bottom) f.bottom = std::max(frame.bottom + offset.y, frame.top + kLeastSide);
    if (left) f.left = std::min(frame.left + offset.x, frame.right - kLeastSide);
    if (right) f.right = std::max(frame.right + offset.x, frame.left + kLeastSide);
    f.markerY = std::clamp(f.markerY, f.top + kMarkerGap, f.bottom - kMarkerGap);
    f.markerX = std::clamp(f.markerX, f.left + kMarkerGap, f.right - kMarkerGap);
    return f;
}

}  // namespace bw
