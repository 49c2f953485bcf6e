#pragma once
// Device units. Sizes that must look alike on every device (margins, arrow lengths)
// are given in points and turned into pixels with the device's resolution; pixel sizes
// of symbols, markers and pen widths are scaled on devices of 4 or more pixels per
// point: printers, and screens of very high resolution.
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

class TDrawTarget;

// n points in pixels of the device (n unchanged without one, or when only a printer
// is to convert and the device is not one).
int PointsToPixelsX(const TDrawTarget* device, int n, bool onlyWhenPrinting = false);
int PointsToPixelsY(const TDrawTarget* device, int n, bool onlyWhenPrinting = false);
// n pixels in points (n unchanged without a device).
int PixelsToPoints(const TDrawTarget* device, int n);
int PixelsToPointsY(const TDrawTarget* device, int n);

// Whole pixels per point of the device, at least 1; 1 without a device.
int DeviceFactorX(const TDrawTarget* device);
int DeviceFactorY(const TDrawTarget* device);
// n below 4 pixels per point; else n x factor / 2, rounded.
int ScaleForDevice(int n, const TDrawTarget* device);
int UnscaleForDevice(int n, const TDrawTarget* device);

// The point moved in proportion from one rectangle to the other, rounded half away
// from zero; a rectangle without width or height maps onto the other's left or top.
TIntPoint MapPointBetweenRects(const TIntPoint& p, const TIntRect& from, const TIntRect& to);
// Whole degrees 0..359 clockwise from straight up of the point seen from the centre,
// the rectangle stretched to a square; 0 for a rectangle without area.
int AngleOfPointInRect(const TIntRect& rect, const TIntPoint& p);
// Where the ray from the rectangle's centre at `angle` (whole degrees clockwise from
// straight up, any number of turns) meets the rectangle, the rectangle taken as the
// square it is stretched from: the radial points of arcs and pie slices.
TIntPoint PointOfAngleInRect(const TIntRect& rect, int angle);
// The rectangle with left <= right and top <= bottom.
void SetNormalizedRect(int left, int top, int right, int bottom, TIntRect& rect);

}  // namespace bw
