/*
 * Draws arrows on the screen through the drawing context and hands model-space arrows on to the
 * drawing code for those, with sizes and pen taken from one of the fixed styles. The model
 * requests arrive by value, so filling in a style leaves the caller's copy as it was.
 * LoadArrowEnds draws nothing: it turns a direction code, a value and three switches into the two
 * screen points of an arrow.
 */
#include "views/ArrowHelpers.h"

#include <cmath>
#include <utility>

#include "core/numbers/Rounding.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "platform/KeyState.h"
#include "views/SymbolDirections.h"

namespace bw {

namespace {

// Only the two ends are tested, so a shaft that crosses the view with both ends outside counts as
// not visible.
bool EitherEndVisible(const TDrawTarget& dc, int x1, int y1, int x2, int y2) {
    return dc.PtVisible({x1, y1}) || dc.PtVisible({x2, y2});
}

void FillFromStyle(TModelArrow& request, const TArrowStyle& style) {
    request.minimumPoints = style.minimumLength;
    request.maximumPoints = style.maximumLength;
    request.headSize = style.PackedHead();
    request.widthAndFlag = style.PackedPen();
}

}  // namespace

void DrawScreenArrow(TDrawTarget& dc, int x1, int y1, int x2, int y2) {
    if (!EitherEndVisible(dc, x1, y1, x2, y2)) return;
    dc.DrawArrowPacked(x1, y1, x2, y2, ArrowStyleSmall.PackedHead(), ArrowStyleSmall.PackedPen());
}

void DrawArrowBetween(TDrawTarget& dc, int x1, int y1, int x2, int y2, double headLength, double headHalfWidth) {
    if (!EitherEndVisible(dc, x1, y1, x2, y2) || plat::IsShiftDown()) return;
    // The casts cut off fractions: a head length of 5.9 points is drawn as 5.
    const int length = static_cast<int>(headLength), halfWidth = static_cast<int>(headHalfWidth);
    const TDrawState saved = dc.GetDrawState();
    dc.SetPenWidth(2);
    // The inner head's tip: one head length back from the outer tip along the shaft.
    const double dx = x2 - x1, dy = y2 - y1, shaft = std::hypot(dx, dy);
    // With both ends on the same pixel the inner tip stays on the outer one, and the division by
    // the shaft length is skipped.
    TIntPoint q{x2, y2};
    if (shaft > 0.0) {
        // The share of the shaft that one head takes up. From (0, 0) to (100, 0) with a head of 10
        // pixels it is 0.1, so q becomes (90, 0).
        const double back = PointsToPixelsX(&dc, length) / shaft;
        if (dx != 0.0) q.x = RoundToInt(x2 - dx * back);
        if (dy != 0.0) q.y = RoundToInt(y2 - dy * back);
    }
    dc.DrawArrow(x1, y1, q.x, q.y, false, length, halfWidth);
    dc.DrawArrow(q.x, q.y, x2, y2, false, length, halfWidth);
    dc.SetDrawState(saved);
}

void DrawCurvedScreenArrow(TDrawTarget& dc, int x1, int y1, int x2, int y2, bool direction) {
    const TDrawSnapshotScope saved(dc);
    dc.DrawCurvedArrowPacked(x1, y1, x2, y2, ArrowStyleForce.PackedHead(), uint16_t(ArrowStyleForce.penWidth),
                             direction);
}

void DrawForceArrow(TDrawTarget& dc, const TViewState& state, TModelArrow request) {
    FillFromStyle(request, ArrowStyleForce);
    DrawModelArrow(dc, state, request);
}

void DrawMomentArrow(TDrawTarget& dc, const TViewState& state, TModelArrow request, bool direction,
                     bool momentArcs) {
    if (momentArcs) {
        FillFromStyle(request, ArrowStyleForce);
        request.towardsBase = direction;
        DrawModelMomentArrow(dc, state, request);
    } else {
        FillFromStyle(request, ArrowStyleMomentVector);
        DrawModelArrow(dc, state, request);
    }
}

void LoadArrowEnds(const TLoadArrowOffsets& offsets, int code, TIntPoint& point, TIntPoint& end, double value,
                   bool centred, bool reversed, bool momentArcs) {
    const auto along = [&](const TIntPoint& p, int signedAxis) {
        const TIntPoint d = offsets.Offset(signedAxis);
        return TIntPoint{p.x + d.x, p.y + d.y};
    };
    // Against the axis for a value of 0 or more, along it for a negative one.
    const auto byValue = [&](int k) { return static_cast<int>(SignedValue(k, value < 0.0)); };
    // Moment codes fall onto the axes 1 to 3, so code 5 gives axis 2.
    if (code >= 4 && code <= 6) {
        const int k = code - 3;
        // The end has to be computed first: both points start from the given one, and the next
        // line overwrites it.
        if (momentArcs) {
            // The arc runs between two points on opposite sides of the given one.
            end = along(point, -k);
            point = along(point, k);
        } else {
            end = along(point, byValue(k));
        }
    } else if (code >= 1 && code <= 3) {
        const int k = code;
        if (centred) {
            end = along(point, byValue(k));
        } else {
            // Here `reversed` picks the side and not the value: along the axis without it, against
            // the axis with it. A negative value then matters only when reversed, where it swaps
            // the ends and so turns the arrow round in the same place.
            end = along(point, static_cast<int>(SignedValue(k, !reversed)));
            if (value < 0.0 && reversed) std::swap(point, end);
        }
    }
}

}  // namespace bw
