/*
 * Converts between points and pixels, scales pixel sizes for fine devices, and maps points and
 * angles within rectangles. A null device is accepted throughout and leaves sizes unchanged. The
 * angle functions share one convention: degrees run clockwise from straight up, and the rectangle
 * is treated as a stretched square.
 */
#include "graphics/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers/Rounding.h"
#include "graphics/DrawTarget.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {

constexpr int kPointsPerInch = 72;
// From this many pixels per point on, pixel sizes grow with the device.
constexpr int kScalingFactor = 4;

// 12 points at 96 pixels per inch give 12 x 96 / 72 = 16 pixels. The callers pass a dpi of 0
// without a device, which is never used because the null test returns first.
int Convert(const TDrawTarget* device, int n, bool onlyWhenPrinting, int dpi) {
    if (!device || (onlyWhenPrinting && !device->IsPrinting())) return n;
    return plat::MulDiv(n, dpi, kPointsPerInch);
}

int Factor(const TDrawTarget* device, int dpi) {
    // The lower limit keeps the factor usable as a divisor at low resolutions. 600 pixels per inch
    // give 8, while 96 give 1.
    return device ? std::max(1, plat::MulDiv(1, dpi, kPointsPerInch)) : 1;
}

}  // namespace

int PointsToPixelsX(const TDrawTarget* device, int n, bool onlyWhenPrinting) {
    return Convert(device, n, onlyWhenPrinting, device ? device->PixelsPerInchX() : 0);
}

int PointsToPixelsY(const TDrawTarget* device, int n, bool onlyWhenPrinting) {
    return Convert(device, n, onlyWhenPrinting, device ? device->PixelsPerInchY() : 0);
}

int PixelsToPoints(const TDrawTarget* device, int n) {
    return device ? plat::MulDiv(n, kPointsPerInch, device->PixelsPerInchX()) : n;
}

int PixelsToPointsY(const TDrawTarget* device, int n) {
    return device ? plat::MulDiv(n, kPointsPerInch, device->PixelsPerInchY()) : n;
}

int DeviceFactorX(const TDrawTarget* device) { return Factor(device, device ? device->PixelsPerInchX() : 0); }

int DeviceFactorY(const TDrawTarget* device) { return Factor(device, device ? device->PixelsPerInchY() : 0); }

// The horizontal factor serves for sizes in both directions. At factor 8 a size of 3 becomes 12,
// and UnscaleForDevice turns 12 back into 3; below factor 4 both leave the size alone.
int ScaleForDevice(int n, const TDrawTarget* device) {
    const int factor = DeviceFactorX(device);
    return factor < kScalingFactor ? n : plat::MulDiv(n, factor, 2);
}

int UnscaleForDevice(int n, const TDrawTarget* device) {
    const int factor = DeviceFactorX(device);
    return factor < kScalingFactor ? n : plat::MulDiv(n, 2, factor);
}

TIntPoint MapPointBetweenRects(const TIntPoint& p, const TIntRect& from, const TIntRect& to) {
    const auto map = [](int v, int fromLow, int fromHigh, int toLow, int toHigh) {
        if (fromHigh == fromLow) return toLow;
        // The product is formed in double, so large coordinates do not overflow it. Points outside
        // the source rectangle are carried on in proportion: from 0..10 to 100..200, 3 maps to 130
        // and -1 to 90.
        return RoundToInt(double(toHigh - toLow) * (v - fromLow) / (fromHigh - fromLow)) + toLow;
    };
    return {map(p.x, from.left, from.right, to.left, to.right), map(p.y, from.top, from.bottom, to.top, to.bottom)};
}

int AngleOfPointInRect(const TIntRect& rect, const TIntPoint& p) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return 0;
    double dx = p.x - (rect.left + rect.right) / 2;
    double dy = p.y - (rect.top + rect.bottom) / 2;
    // Stretches the shorter side to the longer, so that the corners lie on the diagonals whatever
    // the rectangle's shape.
    if (height > width) dx = dx * height / width;
    else dy = dy * width / height;
    // Directly above the centre is 0; directly below, and the centre itself, is 180.
    if (dx == 0.0) return dy < 0.0 ? 0 : 180;
    const int angle = static_cast<int>(std::atan2(dy, dx) * 180.0 / 3.14159265358979323846);
    // With y growing downwards atan2 already runs clockwise, but from the right, hence the quarter
    // turn: a point level with the centre on the right has 0 and gives 90. The upper left quarter
    // is negative there and needs a full turn more.
    if (dx > 0.0) return angle + 90;
    if (dy < 0.0) return angle + 450;
    if (dy > 0.0) return angle + 90;
    return 270;
}

TIntPoint PointOfAngleInRect(const TIntRect& rect, int angle) {
    // The second remainder brings negative angles into 0..359: -90 becomes 270.
    const int a = (angle % 360 + 360) % 360;
    const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    const double hw = (rect.right - rect.left) / 2, hh = (rect.bottom - rect.top) / 2;
    const auto tanOf = [](int degrees) { return std::tan(degrees * 3.14159265358979323846 / 180.0); };
    // Each branch measures from the middle of its own edge, so the tangent's argument stays within
    // 45 degrees and far from its pole. At 90 the tangent is 0 and the point is the middle of the
    // right edge; at 135 it is -1, which leads to the bottom right corner.
    if (a >= 46 && a <= 135) return {rect.right, cy - RoundToInt(hh * tanOf(90 - a))};
    if (a >= 136 && a <= 225) return {cx + RoundToInt(hw * tanOf(180 - a)), rect.bottom};
    if (a >= 226 && a <= 315) return {rect.left, cy + RoundToInt(hh * tanOf(270 - a))};
    return {cx + RoundToInt(hw * tanOf(a)), rect.top};
}

// The sides come by value, so the fields of `rect` itself may be passed in.
void SetNormalizedRect(int left, int top, int right, int bottom, TIntRect& rect) {
    rect = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace bw
