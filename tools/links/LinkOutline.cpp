/*
 * Turns the screen points of a link group into an outline, tests pixels against it and gives the
 * band for outlines too small to enclose an area. Hidden joints are dropped first, then the
 * degenerate cases (few points, points in line) are settled, and only what remains is wrapped.
 * Wrapping compares pseudo-angles, which order directions as true angles do but need no
 * trigonometry.
 */
#include "tools/links/LinkOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/records/NamedSet.h"
#include "platform/BusyInput.h"

namespace bw {

namespace {

// Points whose directions from the top point differ by less than this are in line.
constexpr double kCollinearSpread = 1.0;

// Widened to 64 bits before subtracting, so that neither the differences nor their squares
// overflow int.
uint64_t SquaredDistance(const TIntPoint& a, const TIntPoint& b) {
    const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    return static_cast<uint64_t>(dx * dx + dy * dy);
}

// Smallest y, then smallest x, then the earliest.
std::size_t TopPoint(const std::vector<TIntPoint>& p) {
    std::size_t s = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].y < p[s].y || (p[i].y == p[s].y && p[i].x < p[s].x)) s = i;
    return s;
}

// Largest y, then largest x; the top point itself when none is larger.
std::size_t BottomPoint(const std::vector<TIntPoint>& p, std::size_t s) {
    std::size_t b = s;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].y > p[b].y || (p[i].y == p[b].y && p[i].x > p[b].x)) b = i;
    return b;
}

// Seen from the top point, no other point lies higher, so the directions stay from 0 up to below
// 180 and cannot jump between 359 and 0. Points equal to the top one have no direction and are
// skipped; if all are equal the answer is true.
bool Collinear(const std::vector<TIntPoint>& p, std::size_t s) {
    bool first = true;
    double reference = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i == s || SquaredDistance(p[s], p[i]) == 0) continue;
        const double a = PseudoAngle(p[s], p[i]);
        if (first) {
            reference = a;
            first = false;
        } else if (std::fabs(a - reference) > kCollinearSpread) {
            return false;
        }
    }
    return true;
}

// Package wrapping from the top point s; the extra last slot holds the start as the
// sentinel that closes the outline.
std::vector<TIntPoint> Wrap(std::vector<TIntPoint> p, std::size_t s) {
    const std::size_t n = p.size();
    p.push_back(p[s]);
    const std::size_t sentinel = n;
    plat::BusyPump& busy = plat::CurrentBusyPump();
    double v = 0.0;
    std::size_t next = s;
    std::size_t m = 0;
    // Before each pass p[0..m-1] holds the vertices found so far. The pass moves the next vertex
    // into slot m, then looks for the smallest direction beyond that of the last edge, since the
    // directions of a convex outline only grow on the way round.
    for (; m < n; ++m) {
        busy.Pump();
        std::swap(p[m], p[next]);
        const double w = v;
        // Starting from the sentinel means that the outline closes when no point qualifies.
        next = sentinel;
        double th = 360.0;
        for (std::size_t i = m + 1; i <= sentinel; ++i) {
            const double a = PseudoAngle(p[m], p[i]);
            if (a > w && a < th) {
                next = i;
                th = a;
            } else if (a == w && i != sentinel) {
                next = i;
                th = a;
            } else if (a == th && SquaredDistance(p[m], p[i]) > SquaredDistance(p[m], p[next])) {
                next = i;
            }
        }
        v = th;
        if (next == sentinel) break;
    }
    // After a break m is the index of the last vertex, so m + 1 points remain. If the loop ran to
    // its end, m is n and the limit cuts off just the sentinel.
    p.resize(std::min(m + 1, n));
    return p;
}

}  // namespace

double PseudoAngle(const TIntPoint& a, const TIntPoint& b) {
    if (a == b) return 0.0;
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    // t runs from -1 to 1, and the branches below place it in its quadrant: (1, 1) gives 45, (-1,
    // 1) gives 135, (-1, -1) gives 225 and (1, -1) gives 315. Equal points have returned already,
    // as they would divide 0 by 0.
    const double t = dy / (std::fabs(dx) + std::fabs(dy));
    if (dx < 0) return (2.0 - t) * 90.0;
    if (dy < 0) return (t + 4.0) * 90.0;
    return t * 90.0;
}

std::vector<TIntPoint> OutlineOfPoints(std::vector<TIntPoint> points) {
    if (points.size() < 3) return points;
    const std::size_t s = TopPoint(points);
    if (Collinear(points, s)) {
        const std::size_t b = BottomPoint(points, s);
        // Bottom and top are the same only when all points coincide.
        if (b == s) return {points[s]};
        return {points[s], points[b]};
    }
    if (points.size() == 3) return points;
    return Wrap(std::move(points), s);
}

std::vector<TIntPoint> LinkGroupOutline(const TLinkGroup& group, const TJointScreenPoint& pointOf) {
    std::vector<TIntPoint> points;
    points.reserve(static_cast<std::size_t>(group.JointNumbers.Count()));
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (const int32_t j : group.JointNumbers) {
        TIntPoint p;
        if (!pointOf(j, p)) continue;
        busy.Pump();
        points.push_back(p);
    }
    return OutlineOfPoints(std::move(points));
}

bool OutlineContains(const std::vector<TIntPoint>& outline, int x, int y) {
    if (outline.size() < 2) return outline.size() == 1 && outline[0] == TIntPoint{x, y};
    if (outline.size() == 2) return false;
    bool inside = false;
    // Vertices have whole coordinates, so a centre at .5 is never level with one and each edge is
    // clearly crossed or not. An edge that passes the first test below has ends at different
    // heights, so the division is never by zero.
    const double px = x + 0.5, py = y + 0.5;  // the pixel's centre
    for (std::size_t i = 0, k = outline.size() - 1; i < outline.size(); k = i++) {
        const double xi = outline[i].x, yi = outline[i].y, xk = outline[k].x, yk = outline[k].y;
        if ((yi > py) != (yk > py) && px < (xk - xi) * (py - yi) / (yk - yi) + xi) inside = !inside;
    }
    return inside;
}

std::array<TIntPoint, 6> SegmentBandCorners(const TIntPoint& a, const TIntPoint& b, int e) {
    const int xmin = std::min(a.x, b.x), xmax = std::max(a.x, b.x);
    const int ymin = std::min(a.y, b.y), ymax = std::max(a.y, b.y);
    // The end at the right and top of the box marks a segment that rises to the right on the
    // screen. Level and upright segments and single points also take this branch: a single point
    // with e = 3 gives a square from x - 3 to x + 4.
    const TIntPoint risingEnd{xmax, ymin};
    if (a == risingEnd || b == risingEnd)
        return {{{xmin - e, ymax - e},
                 {xmax - e, ymin - e},
                 {xmax + e + 1, ymin - e},
                 {xmax + e + 1, ymin + e + 1},
                 {xmin + e + 1, ymax + e + 1},
                 {xmin - e, ymax + e + 1}}};
    return {{{xmin + e + 1, ymin - e},
             {xmax + e + 1, ymax - e},
             {xmax + e + 1, ymax + e + 1},
             {xmax - e, ymax + e + 1},
             {xmin - e, ymin + e + 1},
             {xmin - e, ymin - e}}};
}

}  // namespace bw
