/*
 * Turns coordinates along a member's own axes into model and screen points, using an origin and
 * three axis directions that MemberLocalFrame works out once.
 */
#include "views/MemberLocalFrame.h"

#include "core/geometry/MemberTransform.h"
#include "graphics/ViewState.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// Column j of r is taken as the global direction of local axis j, counted from 0.
TPoint3D Column(const TMatrix3& r, int j) { return {r[0][j], r[1][j], r[2][j]}; }

}  // namespace

TPoint3D TMemberLocalFrame::ToGlobal(double a, double b, double c) const {
    return {origin.x + a * x.x + b * y.x + c * z.x, origin.y + a * x.y + b * y.y + c * z.y,
            origin.z + a * x.z + b * y.z + c * z.z};
}

TIntPoint TMemberLocalFrame::ToScreen(const TViewState& state, double a, double b, double c) const {
    return state.ProjectToScreen(ToGlobal(a, b, c));
}

TMemberLocalFrame MemberLocalFrame(const TFrameModel& model, int m, double t) {
    const TPoint3D a = MemberEndPosition(model, m, 1);
    // d keeps the full length between the ends, so t = 0.5 below lands on the midpoint.
    const TPoint3D d = SubtractVectors(MemberEndPosition(model, m, 2), a);
    const TMatrix3 r = MemberAxesFromDirection(d, model.Members.At(m).RollAngle);
    return {AddVectors(a, ScaledVector(d, t)), Column(r, 0), Column(r, 1), Column(r, 2)};
}

}  // namespace bw
