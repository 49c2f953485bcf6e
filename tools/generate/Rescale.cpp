/*
 * Scaling is done in two passes so that a refusal leaves the model untouched. The new position of
 * each joint is worked out first into a side table, the members are then tested against that
 * table, and the joints are moved only when no member fails the test.
 */
#include "tools/generate/Rescale.h"

#include <cmath>
#include <vector>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"

namespace bw {

namespace {
TPoint3D Scaled(const TPoint3D& p, const TPoint3D& f) { return {p.x * f.x, p.y * f.y, p.z * f.z}; }

// The joints' coincidence rule: closer than the tolerance on every axis.
bool Coincident(const TPoint3D& a, const TPoint3D& b) {
    return std::abs(a.x - b.x) < kJointTolerance && std::abs(a.y - b.y) < kJointTolerance &&
           std::abs(a.z - b.z) < kJointTolerance;
}
}  // namespace

bool RescaleSelectedJoints(TFrameModel& model, const TPoint3D& factors, int set) {
    const int count = model.Joints.Count();
    std::vector<TPoint3D> target(static_cast<std::size_t>(count) + 1);
    for (int j = 1; j <= count; ++j) {
        const TPoint3D& p = model.Joints.At(j).Position;
        target[std::size_t(j)] = TModelSelection(model).IsJointInSet(j, set) ? Scaled(p, factors) : p;
    }
    // A factor of 0 on y, for example, flattens an upright member whose ends are both selected,
    // and the rescale is refused. A member whose ends already coincided does not block it.
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const auto [a, b] = model.Members.At(m).EndJoints;
        // End numbers outside the joint list would index past the table, so such members are
        // passed over.
        if (a < 1 || a > count || b < 1 || b > count) continue;
        const bool hadLength = !Coincident(model.Joints.At(a).Position, model.Joints.At(b).Position);
        if (hadLength && Coincident(target[std::size_t(a)], target[std::size_t(b)])) return false;
    }
    for (int j = 1; j <= count; ++j)
        if (TModelSelection(model).IsJointInSet(j, set)) model.SetJointPosition(j, target[std::size_t(j)]);
    return true;
}

}  // namespace bw
