/*
 * Draws the stored DXF geometry by moving a current position and drawing on from it. Lines and
 * polyline edges pass through DrawDXFSegment, which applies the clipping rule, while circles are
 * drawn without it. Since each segment leaves the position at its end, a polyline needs just one
 * move, to its first vertex.
 */
#include "exchange/cad/DxfPreview.h"

#include <cmath>

#include "exchange/cad/DxfGeometry.h"
#include "graphics/ClipBox.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewState.h"

namespace bw {

namespace {
TPoint3D AsPoint(const TDXFPoint& p) { return {p.x, p.y, p.z}; }
}  // namespace

void DrawDXFSegment(TViewState& state, TDrawTarget& target, const TPoint3D& p, const TPoint3D& q) {
    const int mode = state.ClipFrameStyle();
    // Only the two ends are tested, so a segment crossing the box's edge counts as outside.
    const bool inside = PointInViewBox(state, p) && PointInViewBox(state, q);
    if (mode == kClipFrameGray) target.SetTextColour(inside ? kDxfInsideColour : kDxfOutsideColour);
    if (mode == kClipFrameOff || mode == kClipFrameGray || (mode == kClipFrameInvisible && inside))
        LineToModel(state, target, q);
    else
        MoveToModel(state, target, q);
}

void DrawDXFGeometry(TViewState& state, TDrawTarget& target) {
    TDrawSnapshotScope saved(target);
    const TDXFGeometry& g = DXFGeometry();
    for (const auto& line : g.lines) {
        MoveToModel(state, target, AsPoint(line.start));
        DrawDXFSegment(state, target, AsPoint(line.start), AsPoint(line.end));
    }
    constexpr double kPi = 3.14159265358979323846;
    for (const auto& circle : g.circles) {
        const double r = circle.radius.x;
        // Nine points make eight sides: k = 8 is a full turn and returns to the point of k = 0.
        // The octagon lies at height 0 whatever the centre's z.
        for (int k = 0; k <= 8; ++k) {
            const double a = k * kPi / 4;
            const TPoint3D p{circle.centre.x + r * std::cos(a), circle.centre.y + r * std::sin(a), 0};
            if (k == 0) MoveToModel(state, target, p);
            else LineToModel(state, target, p);
        }
    }
    for (const auto& polyline : g.polylines) {
        const auto& v = polyline.vertices;
        // front() and back() below need at least one vertex.
        if (v.empty()) continue;
        MoveToModel(state, target, AsPoint(v.front()));
        for (size_t j = 1; j < v.size(); ++j) DrawDXFSegment(state, target, AsPoint(v[j - 1]), AsPoint(v[j]));
        if (polyline.closed) DrawDXFSegment(state, target, AsPoint(v.back()), AsPoint(v.front()));
    }
}

}  // namespace bw
