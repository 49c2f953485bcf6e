/*
 * Thin forwarders to the element and model routines: two change the caller's matrix in place, two
 * overwrite their output whole.
 */
#include "analysis/transforms/JointTransforms.h"

#include "mechanics/element/Matrix12.h"
#include "mechanics/element/RigidOffset.h"
#include "model/records/FrameModel.h"

namespace bw {

void TransformByMatrix12(TMatrix12& k, const TMatrix12& t) { ApplyTransform12(k, t); }

void Rotation12(const std::array<TPoint3D, 2>& offsets, TMatrix12& t) {
    t = RigidOffsetTransform12(offsets[0], offsets[1]);
}

// Turns axes, adding no offsets; when JointAxesTransform12 returns false, t goes unused and k
// stays as given.
void ApplyRigidOffsets(const TPoint3D& angles1, const TPoint3D& angles2, TMatrix12& k) {
    TMatrix12 t;
    if (JointAxesTransform12(angles1, angles2, t)) ApplyTransform12(k, t);
}

// The result is 1 whatever s is.
int SpringMemberStiffness(const TFrameModel& model, int s, TMatrix12& k) {
    k = SpringMemberStiffnessAtJoints(model, s);
    return 1;
}

}  // namespace bw
