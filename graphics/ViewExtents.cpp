/*
 * Fits the model extents of a projection type into the view rectangle and keeps the result in the
 * TViewState as the scale, model origin and screen origin that its coordinate conversions read.
 * The commands that zoom, pan and shrink follow one path: save the present view, write new extents
 * for the current type, then run ApplyViewExtents. Until that has run, the mapping still belongs
 * to the old extents, which lets the commands convert pixels into model units. Saving has to come
 * before the extents are written, because RestorePreviousView swaps back whatever was saved last.
 */
#include "graphics/ViewExtents.h"

#include <algorithm>
#include <array>

#include "graphics/DeviceUnits.h"
#include "graphics/RotationSliders.h"

namespace bw {

namespace {

constexpr int kMarginPoints = 15;
constexpr int kRollStripPixels = 15;
constexpr double kZoomLimit = 1e-6;
constexpr double kShrinkLimit = 1e8;
// Below this a range would give an infinite scale that the inverse mapping divides by.
constexpr double kMinimumRange = 1e-9;

enum EAxis { kAxisX, kAxisY, kAxisZ };

// The two model axes a type shows, screen x's first where the scale compares them.
std::array<EAxis, 2> ShownAxes(int type) {
    switch (type) {
        case kTopView:
        case kBottomView: return {kAxisX, kAxisZ};
        case kRightView:
        case kLeftView: return {kAxisZ, kAxisY};
        // Front, rear and 3D views end up here. For 3D the x and y extents are those of the
        // projection window, not of the rotated model axes.
        default: return {kAxisX, kAxisY};
    }
}

double& AxisMax(TViewExtents& e, EAxis a) { return a == kAxisX ? e.xMax : a == kAxisY ? e.yMax : e.zMax; }
double& AxisMin(TViewExtents& e, EAxis a) { return a == kAxisX ? e.xMin : a == kAxisY ? e.yMin : e.zMin; }
// Takes the extents by value because AxisMax and AxisMin hand out writable references, which a
// const object could not give.
double AxisRange(TViewExtents e, EAxis a) { return AxisMax(e, a) - AxisMin(e, a); }
double HalfExtent(const TViewMapping& m, EAxis a) { return a == kAxisX ? m.halfX : a == kAxisY ? m.halfY : m.halfZ; }

void ApplyPending(TViewState& state) {
    state.SetExtentsPending(state.Projection(), true);
    ApplyViewExtents(state, state.ViewRect());
}

}  // namespace

TViewState CreateViewState(const TIntRect& viewRect, bool perspective) {
    TViewState state(viewRect, perspective);
    // Counting down leaves kFrontView current and makes its pass the last to set the one screen
    // origin that all types share. The loop relies on the types being consecutive numbers.
    for (int type = k3DView; type >= kFrontView; --type) {
        state.SetProjection(type);
        ApplyViewExtents(state, viewRect);
    }
    return state;
}

TIntRect GetViewDrawRect(const TViewState& state) {
    TIntRect r = state.ViewRect();
    if (state.RollSliderShown() && state.Projection() == k3DView) r.left += kRollStripPixels;
    return r;
}

void ApplyViewExtents(TViewState& state, const TIntRect& viewRect) {
    const int type = state.Projection();
    state.SetExtentsPending(type, false);
    // The grid kept for this type belongs to the old scale and origin, so it has to be worked out
    // again.
    state.Grid(type).computed = false;
    // Must precede GetViewDrawRect, which reads the rectangle back from the state.
    state.SetViewRect(viewRect);
    TIntRect d = GetViewDrawRect(state);
    const int margin = PointsToPixelsX(state.DrawContext(), kMarginPoints);
    d = {d.left + margin, d.top + margin, d.right - margin, d.bottom - margin};
    state.SetDrawingRect(d);
    // A window smaller than its margins still gets a positive, finite scale.
    const double w = std::max(1, d.right - d.left), h = std::max(1, d.bottom - d.top);
    const TIntPoint origin{(d.right + d.left) / 2, (d.bottom + d.top) / 2};
    state.SetScreenOrigin(origin);

    const TViewExtents& e = state.Extents(type);
    TViewMapping& m = state.Mapping(type);
    m.halfX = (e.xMax - e.xMin) / 2.0;
    m.halfY = (e.yMax - e.yMin) / 2.0;
    m.halfZ = (e.zMax - e.zMin) / 2.0;
    m.origin = {(e.xMax + e.xMin) / 2.0, (e.yMax + e.yMin) / 2.0, (e.zMax + e.zMin) / 2.0};
    const std::array<EAxis, 2> axes = ShownAxes(type);
    // The tighter axis decides, so the whole range fits both ways and the proportions are kept. A
    // drawing area of 400 by 300 pixels with ranges 100 and 50 gives min(4, 6) = 4 pixels per
    // model unit.
    m.scale = std::min(w / std::max(AxisRange(e, axes[0]), kMinimumRange),
                       h / std::max(AxisRange(e, axes[1]), kMinimumRange));

    if (type == k3DView) {
        const int size = static_cast<int>(std::max(w, h));
        // Window and viewport are both squares about the origin, so 3D gets the same scale along
        // both axes. With 400 by 300 pixels at scale 4, size is 400 and r is 100: 800 pixels show
        // 200 units, again 4 pixels per unit.
        const double r = size / m.scale;
        TViewTransform& t = state.Transform();
        t.SetViewport({origin.x - size, origin.y - size, origin.x + size, origin.y + size});
        t.SetWindow(m.origin.x - r, m.origin.y + r, m.origin.x + r, m.origin.y - r);
        const TViewAngles& a = state.Angles();
        // Setting the unchanged angles again rebuilds both rotation matrices and drops the cached
        // view kind.
        state.SetPerspective(a.perspective);
        state.SetRotation(a.pitch, a.yaw, a.roll);
    }
}

void ApplyPendingViewExtents(TViewState& state) {
    if (state.ExtentsPending(state.Projection())) ApplyViewExtents(state, state.ViewRect());
}

void SetProjectionType(TViewState& state, int type) {
    const bool was3D = state.Projection() == k3DView;
    state.SetProjection(type);
    // Read back from the state instead of tested on the argument, since SetProjection ignores a
    // type outside its range.
    const bool is3D = state.Projection() == k3DView;
    if (was3D != is3D) ShowViewSliderControls(state, is3D);
    ApplyPendingViewExtents(state);
    InvalidateViewDrawRect(state);
}

void RestorePreviousView(TViewState& state) {
    // This is an exchange, so a second call with no save in between returns to the view that was
    // left. The rotation and perspective angles are exchanged as well.
    state.SwapSavedView();
    ApplyViewExtents(state, state.ViewRect());
    InvalidateView(state);
}

void InvalidateViewDrawRect(const TViewState& state) { InvalidateViewRect(state, GetViewDrawRect(state)); }

TViewExtents ProjectedBoxExtents(const TViewState& state, const TViewExtents& box) {
    TViewExtents e;
    // The first corner seeds all four limits. Starting from zero instead would stretch the result
    // to zero for a box that projects wholly to one side of it.
    bool first = true;
    for (const double x : {box.xMin, box.xMax})
        for (const double y : {box.yMin, box.yMax})
            for (const double z : {box.zMin, box.zMax}) {
                const TWindowPoint p = state.Transform().PerspectiveProject({x, y, z});
                e.xMin = first ? p.u : std::min(e.xMin, p.u);
                e.xMax = first ? p.u : std::max(e.xMax, p.u);
                e.yMin = first ? p.v : std::min(e.yMin, p.v);
                e.yMax = first ? p.v : std::max(e.yMax, p.v);
                first = false;
            }
    return e;
}

void ZoomViewToRect(TViewState& state, const TViewExtents& box) {
    state.SaveViewExtents();
    const int type = state.Projection();
    TViewExtents& e = state.Extents(type);
    if (type == k3DView) {
        const TViewExtents projected = ProjectedBoxExtents(state, box);
        e.xMin = projected.xMin;
        e.xMax = projected.xMax;
        e.yMin = projected.yMin;
        e.yMax = projected.yMax;
        // The window has no depth range, so z collapses to the middle of the box: 10 to 30 becomes
        // 20. The scale is unaffected because it compares only x and y in 3D.
        e.zMin = e.zMax = (box.zMax + box.zMin) / 2.0;
    } else {
        e = box;
    }
    ApplyPending(state);
    state.SetMouseMode(kMouseNormal);
}

void ZoomViewToScreenRect(TViewState& state, const TIntRect& rect) {
    // Returns before anything is saved, so an accidental click does not replace the saved view.
    if (rect.right - rect.left < 4 || rect.bottom - rect.top < 4) return;
    const int type = state.Projection();
    // Works on a copy, so the axis that the view does not show keeps its range and the state stays
    // unchanged until all edges are converted.
    TViewExtents e = state.Extents(type);
    switch (type) {
        case kFrontView:
        case kRearView:
        case kTopView:
        case kBottomView: {
            // The rear view mirrors x: its right edge is the smaller x.
            const bool mirrored = type == kRearView;
            e.xMin = state.ScreenToModelX(mirrored ? rect.right : rect.left);
            e.xMax = state.ScreenToModelX(mirrored ? rect.left : rect.right);
            break;
        }
        default: break;
    }
    if (type == kFrontView || type == kRearView || type == kRightView || type == kLeftView) {
        // Screen y grows downwards, so the bottom edge gives the smaller model y.
        e.yMin = state.ScreenToModelY(rect.bottom);
        e.yMax = state.ScreenToModelY(rect.top);
    }
    if (type == kTopView || type == kBottomView) {
        // z grows downwards in the top view and upwards in the bottom view.
        e.zMin = state.ScreenToModelZ(type == kTopView ? rect.top : rect.bottom);
        e.zMax = state.ScreenToModelZ(type == kTopView ? rect.bottom : rect.top);
    }
    if (type == kRightView || type == kLeftView) {
        // z grows to the left in the right view and to the right in the left view.
        e.zMin = state.ScreenToModelZ(type == kRightView ? rect.right : rect.left);
        e.zMax = state.ScreenToModelZ(type == kRightView ? rect.left : rect.right);
    }
    if (type == k3DView) {
        const TViewTransform& t = state.Transform();
        // The rectangle is measured from the viewport centre in window units, without grid
        // snapping. At 0.25 units per pixel, an edge 100 pixels left of the centre lies 25 units
        // below wc.u.
        const double m = t.UnitsPerPixel();
        const TWindowPoint wc = t.WindowCentre();
        const TIntPoint vc = t.ViewportCentre();
        e.xMin = wc.u + m * (rect.left - vc.x);
        e.xMax = wc.u + m * (rect.right - vc.x);
        e.yMin = wc.v + m * (vc.y - rect.bottom);
        e.yMax = wc.v + m * (vc.y - rect.top);
    }
    state.SaveViewExtents();
    state.Extents(type) = e;
    const std::array<EAxis, 2> axes = ShownAxes(type);
    // Snapping can make two edges equal: with a spacing of 10, edges at 11 and 14 both become 10.
    // Only the two shown axes are tested, as the third may rightly have no range.
    if (AxisMin(e, axes[0]) < AxisMax(e, axes[0]) && AxisMin(e, axes[1]) < AxisMax(e, axes[1])) {
        InvalidateViewDrawRect(state);
        ApplyPending(state);
    } else {
        RestorePreviousView(state);
    }
}

void PanView(TViewState& state, int dx, int dy) {
    state.SaveViewExtents();
    const int type = state.Projection();
    const double u = type == k3DView ? state.Transform().UnitsPerPixel() : 1.0 / state.Mapping(type).scale;
    const double e = dx * u, f = dy * u;
    TViewExtents& x = state.Extents(type);
    const auto move = [&x](EAxis axis, double by) {
        AxisMin(x, axis) += by;
        AxisMax(x, axis) += by;
    };
    // The extents move against the drag so that the drawing follows the mouse, and the signs
    // mirror the directions in the ModelToScreen functions. At scale 4 a drag of 40 pixels to the
    // right gives e = 10; the front view lowers its x range by 10, while the rear view, whose x is
    // mirrored, raises it.
    switch (type) {
        case kTopView: move(kAxisX, -e), move(kAxisZ, -f); break;
        case kRightView: move(kAxisY, f), move(kAxisZ, e); break;
        case kLeftView: move(kAxisY, f), move(kAxisZ, -e); break;
        case kRearView: move(kAxisX, e), move(kAxisY, f); break;
        case kBottomView: move(kAxisX, -e), move(kAxisZ, f); break;
        default: move(kAxisX, -e), move(kAxisY, f); break;
    }
    ApplyPending(state);
}

void ShrinkView(TViewState& state, double factor) {
    // Written as a negation so that NaN is refused too, and the division below never meets zero.
    if (!(factor > 0.0 && factor < 1.0)) return;
    const double b = (1.0 / factor - 1.0) / 2.0;
    state.SaveViewExtents();
    const int type = state.Projection();
    const TViewMapping& m = state.Mapping(type);
    TViewExtents& e = state.Extents(type);
    // The axis not shown is widened as well. The half extents come from the mapping as last
    // applied, which stays fixed until ApplyPending runs after the loop.
    for (const EAxis a : {kAxisX, kAxisY, kAxisZ}) {
        const double by = b * HalfExtent(m, a);
        AxisMin(e, a) -= by;
        AxisMax(e, a) += by;
    }
    ApplyPending(state);
    InvalidateViewDrawRect(state);
    state.SetMouseMode(kMouseNormal);
}

TIntRect ShrinkAnimationRect(const TViewState& state, double factor) {
    const double d = (1.0 - factor) / 2.0;
    const TIntRect r = GetViewDrawRect(state);
    // The same truncated inset is used on opposite sides, which keeps the outline centred. For 400
    // by 300 pixels and a factor of 0.5 the insets are 100 and 75, leaving 200 by 150.
    const int dx = static_cast<int>((r.right - r.left) * d), dy = static_cast<int>((r.bottom - r.top) * d);
    return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

bool CanZoomView(const TViewState& state) {
    const TViewMapping& m = state.Mapping(state.Projection());
    // Only shown axes count: after a 3D zoom to a box the half extent in z is zero and must not
    // block further zooming.
    const std::array<EAxis, 2> axes = ShownAxes(state.Projection());
    return HalfExtent(m, axes[0]) > kZoomLimit && HalfExtent(m, axes[1]) > kZoomLimit;
}

bool CanShrinkView(const TViewState& state) {
    const TViewMapping& m = state.Mapping(state.Projection());
    const std::array<EAxis, 2> axes = ShownAxes(state.Projection());
    return HalfExtent(m, axes[0]) < kShrinkLimit && HalfExtent(m, axes[1]) < kShrinkLimit;
}

}  // namespace bw
