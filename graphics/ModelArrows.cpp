#include "graphics/ModelArrows.h"

#include <cmath>

#include "graphics/DeviceUnits.h"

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

}  // namespace bw
