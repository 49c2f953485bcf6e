#pragma once
// Rigid end offsets: the member end moves with its joint as a rigid arm of
// length e, u_end = u_joint + theta_joint x e. T maps the twelve joint
// displacements to the twelve member-end displacements; forces at the member
// ends reach the joints as T' f (moments gain e x F).
#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"

namespace bw {

// Identity, plus for each end with a non-zero offset the coupling of its
// translations to its rotations. Offsets and components in the same axes.
TMatrix12 RigidOffsetTransform12(const TPoint3D& offset1, const TPoint3D& offset2);
// v := T' v: end forces and moments become joint forces and moments.
void OffsetForceTransfer12(const TPoint3D& offset1, const TPoint3D& offset2, TVector12& v);
// d := T d: joint displacements become member-end displacements.
void OffsetDisplacementTransfer12(const TPoint3D& offset1, const TPoint3D& offset2, TVector12& d);

}  // namespace bw
