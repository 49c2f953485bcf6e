#pragma once
// Arrows that start at a model point and point along a model vector (loads, moments),
// projected through a view and stretched or shortened to a readable screen length.
#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "graphics/ViewState.h"

namespace bw {

class TDrawTarget;

struct TScreenArrow {
    TIntPoint start;
    TIntPoint end;
};

// The arrow from p along v (or -v with `reverse`) on the screen, its length held between
// `minimumPoints` and `maximumPoints` (points of `device`; pixels without one). A zero
// vector gives an arrow without length.
TScreenArrow ProjectModelArrow(const TViewState& state, const TPoint3D& p, TPoint3D v, int minimumPoints,
                               int maximumPoints, bool reverse, const TDrawTarget* device);

}  // namespace bw
