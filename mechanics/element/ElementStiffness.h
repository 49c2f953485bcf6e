#pragma once
// Linear stiffness of a 3D frame member (12 end degrees of freedom: ux, uy, uz,
// rx, ry, rz at end 1, then at end 2; member axes x' from end 1 to end 2).
// Axial EA/L, torsion GJ/L, bending in the x'-y' plane from E Ix and in the
// x'-z' plane from E Iy, each with shear deformation (Timoshenko) when the
// plane's shear area is set. End releases are condensed statically from the
// full matrix, so shear flexibility and releases combine exactly.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/EndFixity.h"
#include "mechanics/element/MemberElement.h"

namespace bw {

// Member axes, every degree of freedom held.
TMatrix12 HeldMemberStiffness(const TElementSection& section, double length);
// Member axes, the releases of `fixity` condensed out.
TMatrix12 MemberAxisStiffness(const TElementSection& section, double length,
                              const TMemberFixity& fixity);
TMatrix12 MemberAxisStiffness(const TMemberElement& element);

// Member axes to global axes (T' K T with the member transformation of the end
// positions and roll), then through the rigid end offsets onto the joints.
void MemberAxisToJoints(const TMemberElement& element, TMatrix12& k);
// MemberAxisStiffness carried to the joints in global axes.
TMatrix12 GlobalMemberStiffness(const TMemberElement& element);

// The twelve end actions (joint on member, member axes) of end displacements d
// given in member axes at the member ends: K d.
TVector12 MemberAxisEndForces(const TMemberElement& element, const TVector12& d);

}  // namespace bw
