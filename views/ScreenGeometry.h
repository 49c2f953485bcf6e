#pragma once
// Geometry on integer screen points (x to the right, y downwards) and screen
// rectangles (left, top, right, bottom).
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

class TRegion;

int AngleBetweenPoints(const TIntPoint& p, const TIntPoint& q);
// Sectors 1..16 of 22.5 degrees, 1 centred on straight up, numbered clockwise.
int DirectionSector(int angle);
double PointDistance(const TIntPoint& p, const TIntPoint& q);
// dx and dy are first cut to 16 bits.
void OffsetPoint(TIntPoint& p, int dx, int dy);
bool PointsNear(const TIntPoint& p, const TIntPoint& q, int tolerance);
// p lies in the area a square of side 2e+1 sweeps moving from a to b.
bool PointNearSegment(const TIntPoint& p, const TIntPoint& a, const TIntPoint& b, int e);
// That area's outline: the hexagon's six corners and the first again.
bool SegmentOutlinePoints(const TIntPoint& a, const TIntPoint& b, std::vector<TIntPoint>& points, int e);
// The region of that area (the pixels PointNearSegment answers true for).
bool SegmentOutlinePath(const TIntPoint& a, const TIntPoint& b, TRegion& region, int e);
// Some part of the segment a-b lies strictly inside the rectangle: a segment that only
// runs along an edge or touches a corner does not count.
bool SegmentCrossesRect(const TIntPoint& a, const TIntPoint& b, const TIntRect& r);
// r becomes the largest rectangle of its own aspect that fits in the box
// (left a, top b, right c, bottom d), centred in it.
void FitRectAspect(TIntRect& r, int a, int b, int c, int d);
// r moves so that its centre falls on the box's centre.
void CenterRectOn(TIntRect& r, int a, int b, int c, int d);

}  // namespace bw
