/*
 * Handles two kinds of plane shapes: boxes and lines of doubles, and integer points and rectangles
 * on the screen. Boxes may come with their corners in either order, as union and overlap sort them
 * first, while an integer rectangle with swapped edges counts as empty. Crossing and clipping of
 * integer segments halve the segment on integer points, so a resulting point can lie slightly off
 * the true line. Nothing is kept between calls.
 */
#include "core/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "core/files/BinaryDataFile.h"

namespace bw {

void SetBox(TBox2D& box, double a, double b, double c, double d) {
    box.x1 = b;
    box.y1 = a;
    box.x2 = d;
    box.y2 = c;
}

namespace {
TBox2D Ordered(const TBox2D& b) {
    return {std::min(b.x1, b.x2), std::min(b.y1, b.y2), std::max(b.x1, b.x2),
            std::max(b.y1, b.y2)};
}
}  // namespace

TBox2D UnionBox(const TBox2D& a, const TBox2D& b) {
    const TBox2D p = Ordered(a), q = Ordered(b);
    return {std::min(p.x1, q.x1), std::min(p.y1, q.y1), std::max(p.x2, q.x2),
            std::max(p.y2, q.y2)};
}

bool OverlapBoxes(const TBox2D& a, const TBox2D& b, TBox2D& common) {
    const TBox2D p = Ordered(a), q = Ordered(b);
    const TBox2D c{std::max(p.x1, q.x1), std::max(p.y1, q.y1), std::min(p.x2, q.x2),
                   std::min(p.y2, q.y2)};
    // The strict comparison lets touching boxes overlap: x ranges 0..1 and 1..2 give true with a
    // common part of zero width, where OverlapRects would return false.
    if (c.x1 > c.x2 || c.y1 > c.y2) {
        common = {};
        return false;
    }
    common = c;
    return true;
}

// Solves p1 + t r = q1 + u s with cross products: crossing with s removes u, crossing with r
// removes t. For p (0,0)-(10,0) and q (5,-5)-(5,5) the denominator is 100 and t = u = 50/100 =
// 0.5. A segment of no length also gives a zero denominator and so false.
bool LineMeetingParameters(const TPoint2D& p1, const TPoint2D& p2, const TPoint2D& q1,
                           const TPoint2D& q2, double& t, double& u) {
    const double rx = p2.x - p1.x, ry = p2.y - p1.y;
    const double sx = q2.x - q1.x, sy = q2.y - q1.y;
    const double denominator = rx * sy - ry * sx;
    if (denominator == 0.0) return false;
    const double wx = q1.x - p1.x, wy = q1.y - p1.y;
    t = (wx * sy - wy * sx) / denominator;
    u = (wx * ry - wy * rx) / denominator;
    return true;
}

bool MeetsOnBothSegments(double t, double u) {
    constexpr double lo = -0.00001, hi = 1.00001;
    return t >= lo && t <= hi && u >= lo && u <= hi;
}

int MaxInt(int a, int b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }

void SetRect4(TIntRect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    rect = {left, top, right, bottom};
}

int WriteIntPoint(TBinaryDataFile& file, const TIntPoint& point) {
    file.WriteLong(point.x);
    return file.WriteLong(point.y);
}

int ReadIntPoint(TBinaryDataFile& file, TIntPoint& point) {
    file.ReadLong(point.x);
    return file.ReadLong(point.y);
}

bool IsRectEmpty(const TIntRect& r) { return !(r.top < r.bottom && r.left < r.right); }

void DeflateRect(TIntRect& rect, int32_t dx, int32_t dy) {
    rect.left += dx;
    rect.right -= dx;
    rect.top += dy;
    rect.bottom -= dy;
}

void OffsetRect(TIntRect& rect, int32_t dx, int32_t dy) {
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
}

TIntRect UnionRect(const TIntRect& a, const TIntRect& b) {
    // Empty rectangles are left out before the minimum and maximum, since a zero one would
    // otherwise stretch the result to the origin.
    if (IsRectEmpty(a)) return IsRectEmpty(b) ? TIntRect{} : b;
    if (IsRectEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool OverlapRects(const TIntRect& a, const TIntRect& b, TIntRect& common) {
    const TIntRect c{std::max(a.left, b.left), std::max(a.top, b.top),
                     std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (IsRectEmpty(c)) {
        common = {};
        return false;
    }
    common = c;
    return true;
}

bool PointStrictlyInRect(const TIntPoint& p, const TIntRect& r) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

bool PointInRect(const TIntPoint& p, const TIntRect& r) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

namespace {

TIntRect BoundsOf(const TIntPoint& p, const TIntPoint& q) {
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

// Which side of the line l1-l2 the point lies on: the sign of
// (x - x2)(y1 - y2) - (y - y2)(x1 - x2). Wide arithmetic keeps screen
// coordinates of any size exact.
int SideOf(int64_t x, int64_t y, const TIntPoint& l1, const TIntPoint& l2) {
    const __int128 a = static_cast<__int128>(x - l2.x) * (int64_t{l1.y} - l2.y);
    const __int128 b = static_cast<__int128>(y - l2.y) * (int64_t{l1.x} - l2.x);
    return a > b ? 1 : (a < b ? -1 : 0);
}

bool StrictlyOpposite(const TIntPoint& p, const TIntPoint& q, const TIntPoint& l1,
                      const TIntPoint& l2) {
    // A point on the line has side 0 and makes the product 0, so touching does not count as
    // opposite.
    return SideOf(p.x, p.y, l1, l2) * SideOf(q.x, q.y, l1, l2) < 0;
}

}  // namespace

bool SegmentsIntersect(const TIntPoint& a1, const TIntPoint& a2, const TIntPoint& b1,
                       const TIntPoint& b2, TIntPoint& meet) {
    const TIntRect ba = BoundsOf(a1, a2), bb = BoundsOf(b1, b2);
    TIntRect common;
    // A horizontal or vertical segment has bounds of no height or width, which count as empty; the
    // quick rejection is skipped for it and the side tests decide.
    if (!IsRectEmpty(ba) && !IsRectEmpty(bb) && !OverlapRects(ba, bb, common)) return false;
    if (!StrictlyOpposite(a1, a2, b1, b2) || !StrictlyOpposite(b1, b2, a1, a2)) return false;

    // Halve b1-b2, keeping the half whose ends lie on opposite sides of a's line.
    int64_t lx = b1.x, ly = b1.y, hx = b2.x, hy = b2.y;
    const int lowSide = SideOf(lx, ly, a1, a2);
    int64_t mx = (lx + hx) / 2, my = (ly + hy) / 2;
    for (;;) {
        const int side = SideOf(mx, my, a1, a2);
        if (side == 0) break;
        if (side == lowSide) {
            lx = mx;
            ly = my;
        } else {
            hx = mx;
            hy = my;
        }
        const int64_t nx = (lx + hx) / 2, ny = (ly + hy) / 2;
        // Integer midpoints may never hit the line exactly, so the search also ends when the next
        // midpoint moves by less than 2 in both x and y.
        const bool settled = std::llabs(nx - mx) < 2 && std::llabs(ny - my) < 2;
        mx = nx;
        my = ny;
        if (settled) break;
    }
    meet = {static_cast<int32_t>(mx), static_cast<int32_t>(my)};
    return true;
}

int AngleOfVector(int dx, int dy) {
    if (dx == 0) return dy > 0 ? 180 : 0;
    // The mathematical angle (counter-clockwise from the right, y up) in whole degrees.
    const int a = static_cast<int>(std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 /
                                   std::numbers::pi);
    // Turns the angle into one clockwise from up; the remainder can be negative, hence the added
    // 360. For (-1, -2) atan2 gives 116.57 degrees, cut to 116, and 90 - 116 = -26 becomes 334.
    return ((90 - a) % 360 + 360) % 360;
}

namespace {

int32_t& Coord(TIntPoint& p, bool alongX) { return alongX ? p.x : p.y; }

// Moves `moved` along the segment towards `other` until its coordinate is k,
// halving the interval on integer points; `moved` and `other` lie on opposite sides of k.
void BisectOnto(TIntPoint& moved, TIntPoint other, int k, bool alongX) {
    // Moving (0,0) towards (10,20) onto x = 3 tries (5,10), (2,5) and (3,7) and stops there, one
    // off the exact y of 6. While k lies strictly between the two ends, the midpoint does too or
    // hits k, so the interval shrinks until k is found.
    TIntPoint inner = moved;
    const bool otherAbove = Coord(other, alongX) > k;
    for (;;) {
        TIntPoint mid{static_cast<int32_t>((static_cast<int64_t>(inner.x) + other.x) / 2),
                      static_cast<int32_t>((static_cast<int64_t>(inner.y) + other.y) / 2)};
        const int c = Coord(mid, alongX);
        if (c == k) {
            moved = mid;
            return;
        }
        if ((c > k) == otherAbove)
            other = mid;
        else
            inner = mid;
    }
}

// One axis of the clipping: false when the segment lies wholly beyond lo or hi.
bool ClipAlong(TIntPoint& p, TIntPoint& q, int lo, int hi, bool alongX) {
    const bool swapped = Coord(q, alongX) < Coord(p, alongX);
    if (swapped) std::swap(p, q);
    // A segment that just touches lo or hi from outside, or runs along it, counts as outside.
    // Passing this test also puts q strictly above lo, as the first bisection needs.
    bool inside = !(Coord(q, alongX) <= lo || Coord(p, alongX) >= hi);
    if (inside) {
        if (Coord(p, alongX) < lo) BisectOnto(p, q, lo, alongX);
        if (Coord(q, alongX) > hi) BisectOnto(q, p, hi, alongX);
    }
    if (swapped) std::swap(p, q);
    return inside;
}

}  // namespace

bool ClipSegmentToRect(TIntPoint& p, TIntPoint& q, const TIntRect& rect) {
    // The second pass works on the ends the first has already cut. When it fails, p and q may keep
    // the cuts made along x.
    if (!ClipAlong(p, q, rect.left, rect.right, true)) return false;
    return ClipAlong(p, q, rect.top, rect.bottom, false);
}

}  // namespace bw
