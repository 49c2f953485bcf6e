#pragma once
// The tests of the member direction rule, on a direction vector (end 1 to end 2).
#include "core/geometry/Vector3D.h"

namespace bw {

// Components below 0.001 in magnitude count as zero.
bool IsNearZero(double v);
bool IsAlongX(const TPoint3D& d);
bool IsAlongY(const TPoint3D& d);
bool IsAlongZ(const TPoint3D& d);
bool IsInXYPlane(const TPoint3D& d);
double DotProduct(const TPoint3D& a, const TPoint3D& b);

// Which rule decided (1 along Y ... 5 constant x, 0 none) and whether the ends
// p1 (end 1) and p2 (end 2) are to be exchanged; d runs from end 1 to end 2.
struct TDirectionVerdict {
    int rule = 0;
    bool exchange = false;
};
TDirectionVerdict DirectionRule(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& d);

}  // namespace bw
