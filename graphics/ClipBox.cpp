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

// Switches grid snap off and the projection type for a scope; both go back at its end.
class TMappingScope {
public:
    TMappingScope(TViewState& state, int type)
        : state_(state), type_(state.Projection()), snap_(state.GridSnap()) {
        state.SetGridSnap(false);
        state.SetProjection(type);
    }
    ~TMappingScope() {
        state_.SetProjection(type_);
        state_.SetGridSnap(snap_);
    }
    TMappingScope(const TMappingScope&) = delete;
    TMappingScope& operator=(const TMappingScope&) = delete;

private:
    TViewState& state_;
    int type_;
    bool snap_;
};

// The model coordinate under a screen x or y in the current type; the axis is the one
// that runs along that screen axis.
double ModelAlongScreenX(const TViewState& s, int px) {
    const int t = s.Projection();
    return t == kRightView || t == kLeftView ? s.ScreenToModelZ(px) : s.ScreenToModelX(px);
}
double ModelAlongScreenY(const TViewState& s, int py) {
    const int t = s.Projection();
    return t == kTopView || t == kBottomView ? s.ScreenToModelZ(py) : s.ScreenToModelY(py);
}
double& HorizontalMin(TViewState& s, TViewExtents& e) {
    return s.Projection() == kRightView || s.Projection() == kLeftView ? e.zMin : e.xMin;
}
double& HorizontalMax(TViewState& s, TViewExtents& e) {
    return s.Projection() == kRightView || s.Projection() == kLeftView ? e.zMax : e.xMax;
}
double& VerticalMin(TViewState& s, TViewExtents& e) {
    return s.Projection() == kTopView || s.Projection() == kBottomView ? e.zMin : e.yMin;
}
double& VerticalMax(TViewState& s, TViewExtents& e) {
    return s.Projection() == kTopView || s.Projection() == kBottomView ? e.zMax : e.yMax;
}
double& HorizontalDepth(TViewState& s) {
    return s.Projection() == kRightView || s.Projection() == kLeftView ? s.DepthPoint().z : s.DepthPoint().x;
}
double& VerticalDepth(TViewState& s) {
    return s.Projection() == kTopView || s.Projection() == kBottomView ? s.DepthPoint().z : s.DepthPoint().y;
}

// The shown axes of the box from screen edges. The inverse mapping keeps order or
// reverses it, so the smaller of the two model values is the minimum on every type.
void SetShownAxesFromEdges(TViewState& s, int left, int top, int right, int bottom) {
    TViewExtents& box = s.ClipBox();
    const double a = ModelAlongScreenX(s, left), b = ModelAlongScreenX(s, right);
    HorizontalMin(s, box) = std::min(a, b);
    HorizontalMax(s, box) = std::max(a, b);
    const double c = ModelAlongScreenY(s, top), d = ModelAlongScreenY(s, bottom);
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
        const TMappingScope scope(state, type);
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
        const TMappingScope scope(state, type);
        ComputeClipFrame(state);
    }
}

void SetClipBoxFromScreenRect(TViewState& state, const TIntRect& rect) {
    if (!IsPlanType(state.Projection())) return;
    {
        const TMappingScope scope(state, state.Projection());
        SetShownAxesFromEdges(state, rect.left, rect.top, rect.right, rect.bottom);
    }
    CentreDepthPointInBox(state);
    UpdateClipFrames(state);
}

void UpdateClipBoxFromFrame(TViewState& state) {
    if (!IsPlanType(state.Projection())) return;
    const TMappingScope scope(state, state.Projection());
    const TClipFrame f = state.ClipFrame(state.Projection());
    HorizontalDepth(state) = ModelAlongScreenX(state, f.markerX);
    VerticalDepth(state) = ModelAlongScreenY(state, f.markerY);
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

}  // namespace bw
