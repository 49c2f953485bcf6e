#pragma once
// A member's local axes at a model point, worked out once for a member so that a symbol
// of many points drawn in those axes costs one projection per point.
#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;
class TViewState;

struct TMemberLocalFrame {
    TPoint3D origin;
    // The global directions of the local axes x', y', z' (unit vectors).
    TPoint3D x, y, z;

    // origin + (a, b, c) given in the local axes.
    TPoint3D ToGlobal(double a, double b, double c) const;
    TIntPoint ToScreen(const TViewState& state, double a, double b, double c) const;
};

// Member m's axes (from its end positions with offsets and its roll) at the point a
// fraction t of the way from its end 1 to its end 2, offsets included.
TMemberLocalFrame MemberLocalFrame(const TFrameModel& model, int m, double t);

}  // namespace bw
