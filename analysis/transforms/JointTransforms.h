#pragma once
// The small transforms that carry element matrices onto the joints, under the
// names the model and the member matrices use: T' K T, the rigid end-offset
// transform, and the turn into the joints' own axes. The linked-joint transform
// and the rotation of a vector by three joint angles are LinkedJointTransform
// and VectorTransform3 of analysis/static/ModelElements.h.
#include <array>

#include "analysis/static/ModelElements.h"
#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"

namespace bw {

// K := T' K T.
void TransformByMatrix12(TMatrix12& k, const TMatrix12& t);
// The identity, with each non-zero end offset coupling that end's translations
// to its rotations (u_end = u_joint + theta x offset).
void Rotation12(const std::array<TPoint3D, 2>& offsets, TMatrix12& t);
// K turned into the two end joints' own axes, given as three angles each;
// nothing when both triples are zero.
void ApplyRigidOffsets(const TPoint3D& angles1, const TPoint3D& angles2, TMatrix12& k);
// The global stiffness of spring member s at its joints (it needs the transforms
// above, so it lives with them rather than in the model). 1 when given.
int SpringMemberStiffness(const TFrameModel& model, int s, TMatrix12& k);

}  // namespace bw
