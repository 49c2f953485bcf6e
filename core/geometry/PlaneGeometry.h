#pragma once
// Two-dimensional helpers: boxes of doubles, and integer points and rectangles in
// screen units (y growing downwards).
#include <cstddef>
#include <cstdint>

#include "core/settings/IntRect.h"

namespace bw {

class TBinaryDataFile;

// Even-odd test: (x, y) inside the closed polygon of the first n of `points` (anything
// with x and y); a point on an edge may fall either way.
template <class Points>
bool InsidePolygon(const Points& points, std::size_t n, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = points[i].x, yi = points[i].y, xj = points[j].x, yj = points[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// Two corners of a box of doubles.
struct TBox2D {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool operator==(const TBox2D&) const = default;
};

struct TPoint2D {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const TPoint2D&) const = default;
};

// Stores its arguments in the order b, a, d, c: x1 = b, y1 = a, x2 = d, y2 = c.
void SetBox(TBox2D& box, double a, double b, double c, double d);
// The smallest box holding both (corners ordered low, high).
TBox2D UnionBox(const TBox2D& a, const TBox2D& b);
// The common part of two boxes; false and a zero box when they do not overlap.
bool OverlapBoxes(const TBox2D& a, const TBox2D& b, TBox2D& common);

// Parameters t on p1-p2 and u on q1-q2 of the meeting point of the two lines;
// false (t and u untouched) when the lines are parallel.
bool LineMeetingParameters(const TPoint2D& p1, const TPoint2D& p2, const TPoint2D& q1,
                           const TPoint2D& q2, double& t, double& u);
// The meeting point lies on both segments: both parameters within -0.00001..1.00001.
bool MeetsOnBothSegments(double t, double u);

struct TIntPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TIntPoint&) const = default;
};

int MaxInt(int a, int b);
int MinInt(int a, int b);
void SetRect4(TIntRect& rect, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The two coordinates as two 32-bit integers of the data file, x first; the file's
// error code is returned and, on reading, the point keeps what was read.
int WriteIntPoint(TBinaryDataFile& file, const TIntPoint& point);
int ReadIntPoint(TBinaryDataFile& file, TIntPoint& point);

// Empty unless top < bottom and left < right.
bool IsRectEmpty(const TIntRect& rect);
void DeflateRect(TIntRect& rect, int32_t dx, int32_t dy);
void OffsetRect(TIntRect& rect, int32_t dx, int32_t dy);
// The smallest rectangle holding both; an empty one adds nothing.
TIntRect UnionRect(const TIntRect& a, const TIntRect& b);
// The common part; false and a zero rectangle when it is empty.
bool OverlapRects(const TIntRect& a, const TIntRect& b, TIntRect& common);
bool PointStrictlyInRect(const TIntPoint& point, const TIntRect& rect);
// Left and top edges inside, right and bottom edges outside.
bool PointInRect(const TIntPoint& point, const TIntRect& rect);

// True when the segments a1-a2 and b1-b2 cross; `meet` then receives the crossing,
// found by halving b1-b2.
bool SegmentsIntersect(const TIntPoint& a1, const TIntPoint& a2, const TIntPoint& b1,
                       const TIntPoint& b2, TIntPoint& meet);

// Whole degrees 0..359 clockwise from straight up the screen (0 up, 90 right);
// the zero vector gives 0.
int AngleOfVector(int dx, int dy);

// True when some of the segment lies inside the rectangle; the ends outside are
// moved onto its edges by integer bisection.
bool ClipSegmentToRect(TIntPoint& p, TIntPoint& q, const TIntRect& rect);

}  // namespace bw
