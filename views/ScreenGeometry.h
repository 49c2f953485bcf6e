#pragma once
// Geometry on integer screen points (x to the right, y downwards) and screen
// rectangles (left, top, right, bottom).
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

class TRegion;

// Whole degrees 0..359 clockwise from straight up the screen (0 up, 90 right);
// the zero vector gives 0.
int AngleOfVector(int dx, int dy);
int AngleBetweenPoints(const TIntPoint& p, const TIntPoint& q);
// Sectors 1..16 of 22.5 degrees, 1 centred on straight up, numbered clockwise.
int DirectionSector(int angle);
double PointDistance(const TIntPoint& p, const TIntPoint& q);
// dx and dy are first cut to 16 bits.
void OffsetPoint(TIntPoint& p, int dx, int dy);
// True when some of the segment lies inside the rectangle; the ends outside are
// moved onto its edges by integer bisection.
bool ClipSegmentToRect(TIntPoint& p, TIntPoint& q, const TIntRect& rect);
bool PointsNear(const TIntPoint& p, const TIntPoint& q, int tolerance);
// p lies in the area a square of side 2e+1 sweeps moving from a to b.
bool PointNearSegment(const TIntPoint& p, const TIntPoint& a, const TIntPoint& b, int e);
// That area's outline: the hexagon's six corners and the first again.
bool SegmentOutlinePoints(const TIntPoint& a, const TIntPoint& b, std::vector<TIntPoint>& points, int e);
// The region of that area (the pixels PointNearSegment answers true for).
bool SegmentOutlinePath(const TIntPoint& a, const TIntPoint& b, TRegion& region, int e);
// r becomes the largest rectangle of its own aspect that fits in the box
// (left a, top b, right c, bottom d), centred in it.
void FitRectAspect(TIntRect& r, int a, int b, int c, int d);
// r moves so that its centre falls on the box's centre.
void CenterRectOn(TIntRect& r, int a, int b, int c, int d);

}  // namespace bw
