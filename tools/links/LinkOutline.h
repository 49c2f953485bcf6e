#pragma once
// The outline the frame window draws for a joint link group: the convex hull of
// its joints' screen points by package wrapping, clockwise on the screen from the
// top point, with the tie rules that decide which points stand on the hull.
// Pure functions of screen points, so the vertex lists are testable.
#include <array>
#include <functional>
#include <vector>

#include "core/geometry/PlaneGeometry.h"

namespace bw {

class TLinkGroup;

// A monotone stand-in for the direction angle from a to b, measured from +x towards
// +y (clockwise on the screen), in [0, 360); 0 when the points are equal.
double PseudoAngle(const TIntPoint& a, const TIntPoint& b);

// The outline of points: up to two points as they are; collinear points (within one
// pseudo-degree) as the top and the bottom point; three points in their own order;
// more as the hull, clockwise from the top point, passing over points on an edge in
// favour of the farthest one.
std::vector<TIntPoint> OutlineOfPoints(std::vector<TIntPoint> points);

// The screen point of a joint the view shows; false for a joint filtered out.
using TJointScreenPoint = std::function<bool(int joint, TIntPoint& point)>;

// The outline of a group's joints that the view shows, taken in the group's order.
std::vector<TIntPoint> LinkGroupOutline(const TLinkGroup& group, const TJointScreenPoint& pointOf);

// Whether (x, y) lies in the outline: one point contains only itself, two points
// enclose nothing, more form a polygon filled by alternate (even-odd) crossings.
bool OutlineContains(const std::vector<TIntPoint>& outline, int x, int y);

// The six corners of the band painted for a one- or two-point outline: the
// segment's bounding box widened by e, slanted to follow the segment.
std::array<TIntPoint, 6> SegmentBandCorners(const TIntPoint& a, const TIntPoint& b, int e);

// Half-widths of the band of a one-point and a two-point outline, in pixels.
constexpr int kPointBandHalfWidth = 3;
constexpr int kSegmentBandHalfWidth = 2;
// The master's marker reaches this far left and up of its point, and one pixel further right and down.
constexpr int kMasterMarkerRadius = 4;

}  // namespace bw
