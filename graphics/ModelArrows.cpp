#include "graphics/ModelArrows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers/Rounding.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"

namespace bw {

TScreenArrow ProjectModelArrow(const TViewState& state, const TPoint3D& p, TPoint3D v, int minimumPoints,
                               int maximumPoints, bool reverse, const TDrawTarget* device) {
    if (reverse) v = ScaledVector(v, -1.0);
    TScreenArrow arrow;
    arrow.start = state.ProjectToScreen(p);
    if (IsZeroVector(v)) {
        arrow.end = arrow.start;
        return arrow;
    }
    arrow.end = state.ProjectToScreen(AddVectors(p, v));
    const double pixels = std::hypot(double(arrow.end.x - arrow.start.x), double(arrow.end.y - arrow.start.y));
    const int t = PixelsToPoints(device, static_cast<int>(pixels));
    if (t < minimumPoints) {
        const double length = state.ScreenToModelLength(PointsToPixelsX(device, minimumPoints));
        arrow.end = state.ProjectToScreen(AddVectors(p, ScaledVector(v, length / Length3(v))));
    } else if (t > maximumPoints) {
        arrow.end = state.ProjectToScreen(AddVectors(p, ScaledVector(v, double(maximumPoints) / t)));
    }
    return arrow;
}

namespace {

// The curve of a moment arrow, in points.
constexpr int kMomentRadiusPoints = 15;
// The gap between a segment's end and a label beside it, in points: past the head.
constexpr int kLabelGapPoints = 4;

// The arrow by `draw` from its start to its end (the other way with towardsBase), and
// its label; nothing when neither end is visible.
template <class Draw>
void DrawProjectedArrow(TDrawTarget& target, const TScreenArrow& a, const TModelArrow& arrow, Draw draw) {
    if (!target.PtVisible(a.start) && !target.PtVisible(a.end)) return;
    const TIntPoint& from = arrow.towardsBase ? a.end : a.start;
    const TIntPoint& to = arrow.towardsBase ? a.start : a.end;
    draw(from, to);
    if (!arrow.drawLabel) return;
    const TColour colour = target.GetTextColour();
    if (arrow.labelColour) target.SetTextColour(*arrow.labelColour);
    if (arrow.labelBeside)
        DrawLabelBesideSegment(target, a.start, a.end, arrow.label, arrow.preparedLabel, arrow.labelPlaces);
    else DrawLabelAlongSegment(target, from, to, arrow.label);
    target.SetTextColour(colour);
}

}  // namespace

void DrawModelArrow(TDrawTarget& target, const TViewState& state, const TModelArrow& arrow) {
    if (IsZeroVector(arrow.vector)) return;
    const TScreenArrow a = ProjectModelArrow(state, arrow.base, arrow.vector, arrow.minimumPoints,
                                             arrow.maximumPoints, arrow.reverse, &target);
    DrawProjectedArrow(target, a, arrow, [&](const TIntPoint& from, const TIntPoint& to) {
        target.DrawArrowPacked(from.x, from.y, to.x, to.y, arrow.headSize, arrow.widthAndFlag);
    });
}

void DrawModelMomentArrow(TDrawTarget& target, const TViewState& state, const TModelArrow& arrow) {
    if (IsZeroVector(arrow.vector)) return;
    const TPoint3D half = ScaledVector(arrow.vector, arrow.reverse ? -0.5 : 0.5);
    TScreenArrow a = ProjectModelArrow(state, SubtractVectors(arrow.base, half), ScaledVector(half, 2.0),
                                       arrow.minimumPoints, arrow.maximumPoints, false, &target);
    // Stretching moved the far end only: centre the whole on the base again.
    const TIntPoint centre = state.ProjectToScreen(arrow.base);
    const TIntPoint d{a.end.x - a.start.x, a.end.y - a.start.y};
    a.start = {centre.x - d.x / 2, centre.y - d.y / 2};
    a.end = {a.start.x + d.x, a.start.y + d.y};
    DrawProjectedArrow(target, a, arrow, [&](const TIntPoint& from, const TIntPoint& to) {
        target.DrawCurvedArrowPacked(from.x, from.y, to.x, to.y, kMomentRadiusPoints << 16,
                                     arrow.widthAndFlag & 0xFFFF, arrow.towardsBase);
    });
}

TIntPoint TLabelPlaces::Take(const TIntRect& rect, const TIntPoint& step) {
    // Enough for every support of a long row standing behind one another.
    constexpr int kMostSteps = 4096;
    TIntRect at = rect;
    TIntPoint moved{};
    for (int n = 0; n < kMostSteps && (step.x != 0 || step.y != 0) && Taken(at); ++n) {
        OffsetRect(at, step.x, step.y);
        moved = {moved.x + step.x, moved.y + step.y};
    }
    taken_.push_back(at);
    return moved;
}

bool TLabelPlaces::Taken(const TIntRect& rect) const {
    TIntRect common;
    for (const TIntRect& r : taken_)
        if (OverlapRects(r, rect, common)) return true;
    return false;
}

void DrawLabelAlongSegment(TDrawTarget& target, const TIntPoint& start, const TIntPoint& end,
                           const std::string& text) {
    if (text.empty()) return;
    // Counter-clockwise on the screen, whose y grows downwards; turned half round
    // when it would read upside down.
    double degrees = std::atan2(double(start.y - end.y), double(end.x - start.x)) * 180.0 / 3.14159265358979323846;
    if (degrees > 90.0) degrees -= 180.0;
    if (degrees < -90.0) degrees += 180.0;
    TFontSpec font = target.GetFont();
    const TFontSpec saved = font;
    font.logFont.escapement = RoundToInt(degrees * 10.0);
    font.logFont.orientation = font.logFont.escapement;
    target.SetFont(font);
    target.DrawTextAt(end.x, end.y, text);
    target.SetFont(saved);
}

void DrawLabelBesideSegment(TDrawTarget& target, const TIntPoint& start, const TIntPoint& end,
                            const std::string& text, const TPreparedText* prepared, TLabelPlaces* places) {
    if (text.empty()) return;
    const int gap = PointsToPixelsX(&target, kLabelGapPoints);
    const int width = prepared ? prepared->Width() : target.GetTextWidth(text);
    const TTextMetrics metrics = target.GetTextMetrics();
    const int dx = end.x - start.x, dy = end.y - start.y;
    int left = end.x + gap;
    if (std::abs(dx) >= std::abs(dy) && dx < 0) left = end.x - gap - width;
    // A label that would run past the window's edge is moved in far enough to be read whole.
    TIntRect area = target.GetClipRect();
    if (area.right <= area.left) area = target.GetClientRect();
    if (area.right > area.left) left = std::max(area.left, std::min(left, area.right - width));
    int baseline = end.y + (metrics.ascent - metrics.descent) / 2;
    if (places) {
        // One label's size along the segment: its height along one that runs up, its width
        // and the gap along one that runs across.
        const double length = std::hypot(double(dx), double(dy));
        const double ux = length > 0.0 ? dx / length : 0.0, uy = length > 0.0 ? dy / length : -1.0;
        const double size = std::fabs(uy) * (metrics.ascent + metrics.descent + 1) + std::fabs(ux) * (width + gap);
        const TIntPoint step{RoundToInt(ux * size), RoundToInt(uy * size)};
        const TIntPoint moved =
            places->Take({left, baseline - metrics.ascent, left + width, baseline + metrics.descent}, step);
        left += moved.x;
        baseline += moved.y;
    }
    if (!prepared) {
        target.DrawTextAt(left, baseline, text);
        return;
    }
    const TIntPoint back = target.MoveTo(left, baseline);
    target.DrawPreparedText(*prepared);
    target.MoveTo(back.x, back.y);
}

}  // namespace bw
