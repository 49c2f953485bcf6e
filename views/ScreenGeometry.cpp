/*
 * Answers geometric questions about pixel points and segments, and fits or centres rectangles in a
 * box. The near-segment test and both outline functions take their shape from Hexagon, so a change
 * there alters all three. SegmentCrossesRect compares exact fractions instead of rounded ones. No
 * state is kept between calls.
 */
#include "views/ScreenGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <numbers>
#include <utility>

#include "graphics/PolygonRegion.h"
#include "views/NumericHelpers.h"

namespace bw {

int AngleBetweenPoints(const TIntPoint& p, const TIntPoint& q) { return AngleOfVector(q.x - p.x, q.y - p.y); }

// Half a sector (1125 hundredths of a degree) is added so that rounding down picks the nearest
// one: 11 gives 2225 / 2250 = 0, sector 1, and 12 gives 2325 / 2250 = 1, sector 2. From 349 on the
// formula would give 17, so those angles return to 1.
int DirectionSector(int angle) { return angle < 349 ? (100 * angle + 1125) / 2250 + 1 : 1; }

double PointDistance(const TIntPoint& p, const TIntPoint& q) {
    const double dx = static_cast<double>(q.x) - p.x, dy = static_cast<double>(q.y) - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

void OffsetPoint(TIntPoint& p, int dx, int dy) {
    p.x += static_cast<int16_t>(dx);
    p.y += static_cast<int16_t>(dy);
}

namespace {

// A pixel x covers x to x + 1, hence the extra 1 on the right and bottom sides only: a = b = (10,
// 10) with e = 2 gives the square from 8 to 13.
std::vector<TIntPoint> Hexagon(const TIntPoint& a, const TIntPoint& b, int e) {
    const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // Horizontal, vertical and single-point segments count as falling too.
    const bool falling = (a.x == x0 && a.y == y0) || (b.x == x0 && b.y == y0);
    std::vector<TIntPoint> h;
    if (falling)
        h = {{x0 + e + 1, y0 - e}, {x1 + e + 1, y1 - e}, {x1 + e + 1, y1 + e + 1},
             {x1 - e, y1 + e + 1}, {x0 - e, y0 + e + 1}, {x0 - e, y0 - e}};
    else
        h = {{x0 - e, y1 - e}, {x1 - e, y0 - e}, {x1 + e + 1, y0 - e},
             {x1 + e + 1, y0 + e + 1}, {x0 + e + 1, y1 + e + 1}, {x0 - e, y1 + e + 1}};
    h.push_back(h.front());
    return h;
}

// An exact parameter along a segment: num / den with den > 0.
struct TFraction {
    int64_t num;
    int64_t den;
};

// Cross-multiplying keeps the order only while both denominators are positive; 128 bits hold the
// product of any two 64-bit values.
bool Below(const TFraction& a, const TFraction& b) {
    return static_cast<__int128>(a.num) * b.den < static_cast<__int128>(b.num) * a.den;
}

// Narrows the open parameter range (low, high) to where p + t d lies strictly between
// the two edges; false when nothing is left.
bool NarrowToOpenRange(int64_t p, int64_t d, int64_t lowEdge, int64_t highEdge, TFraction& low, TFraction& high) {
    if (d == 0) return lowEdge < p && p < highEdge;
    TFraction enter{lowEdge - p, d}, leave{highEdge - p, d};
    // Going backwards, the segment enters at the high edge and leaves at the low one; negating
    // both parts keeps den positive.
    if (d < 0) {
        enter = {p - highEdge, -d};
        leave = {p - lowEdge, -d};
    }
    if (Below(low, enter)) low = enter;
    if (Below(leave, high)) high = leave;
    return Below(low, high);
}

}  // namespace

bool SegmentCrossesRect(const TIntPoint& a, const TIntPoint& b, const TIntRect& r) {
    // Exact, so that a segment through a corner is never taken for one that cuts it.
    // The segment's parameters run over [0, 1]; the open range starts just wider.
    TFraction low{-1, 1}, high{2, 1};
    if (!NarrowToOpenRange(a.x, int64_t{b.x} - a.x, r.left, r.right, low, high)) return false;
    if (!NarrowToOpenRange(a.y, int64_t{b.y} - a.y, r.top, r.bottom, low, high)) return false;
    // The open range (low, high) meets [0, 1].
    return Below(low, TFraction{1, 1}) && Below(TFraction{0, 1}, high);
}

bool PointsNear(const TIntPoint& p, const TIntPoint& q, int t) {
    return std::abs(p.x - q.x) <= t && std::abs(p.y - q.y) <= t;
}

bool PointNearSegment(const TIntPoint& p, const TIntPoint& a, const TIntPoint& b, int e) {
    const int left = std::min(a.x, b.x) - e, right = std::max(a.x, b.x) + e;
    const int top = std::min(a.y, b.y) - e, bottom = std::max(a.y, b.y) + e;
    if (p.x < left || p.x >= right || p.y < top || p.y >= bottom) return false;
    // Tested at the pixel's centre, as a filled region covers pixels.
    const std::vector<TIntPoint> hexagon = Hexagon(a, b, e);
    return InsidePolygon(hexagon, hexagon.size(), p.x + 0.5, p.y + 0.5);
}

bool SegmentOutlinePoints(const TIntPoint& a, const TIntPoint& b, std::vector<TIntPoint>& points, int e) {
    points.clear();
    try {
        points = Hexagon(a, b, e);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool SegmentOutlinePath(const TIntPoint& a, const TIntPoint& b, TRegion& region, int e) {
    std::vector<TIntPoint> hexagon;
    if (!SegmentOutlinePoints(a, b, hexagon, e)) return false;
    region.CreatePolygons({hexagon});
    return true;
}

void FitRectAspect(TIntRect& r, int a, int b, int c, int d) {
    const double w = std::abs(c - a), h = std::abs(d - b);
    const double rw = std::abs(r.right - r.left), rh = std::abs(r.bottom - r.top);
    // Half the scale at which r would fill the box's width (g) or height (k); the smaller one
    // limits. A 20 by 10 rectangle in a 100 by 100 box has g = 2.5 and k = 5, so it takes the full
    // width and reaches 2.5 * 10 = 25 either side of the middle, from 25 to 75.
    const double g = rw > 0 ? w / rw / 2 : 0.0;
    const double k = rh > 0 ? h / rh / 2 : 0.0;
    if (g >= k) {
        const int o = RoundToInt(k * rw);
        const int m = static_cast<int16_t>((a + c) / 2);
        r = {m - o, b, m + o, d};
    } else {
        const int o = RoundToInt(g * rh);
        const int m = static_cast<int16_t>((b + d) / 2);
        r = {a, m - o, c, m + o};
    }
}

void CenterRectOn(TIntRect& r, int a, int b, int c, int d) {
    // Both edges of a pair get the same shift, so the size is unchanged.
    const int16_t dx = static_cast<int16_t>((a + c) / 2 - (r.left + r.right) / 2);
    const int16_t dy = static_cast<int16_t>((b + d) / 2 - (r.top + r.bottom) / 2);
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace bw
