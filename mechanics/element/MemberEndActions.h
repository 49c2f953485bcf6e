#pragma once
// End actions of a member after a linear solution: the forces and moments the
// joints exert on the member ends, in member axes (an axial tension T gives
// -T at position 1 and +T at position 7).
//
// They are K d for the end displacements d at the member ends, minus the
// member-axis equivalent load vectors of the member's loads taken at the member
// ends (MemberLoadVector), the same vectors the load set-up carries to the joints.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"

namespace bw {

// The twelve joint displacements (global axes, joint at end 1 then at end 2)
// carried through the rigid offsets to the member ends, still in global axes.
TVector12 MemberEndDisplacementsFromJoints(const TMemberElement& element,
                                           const TVector12& jointDisplacements);

// d: global displacements of the member ends; replaced by their member-axis
// components. Returns K d in member axes (linear stiffness).
TVector12 LinearMemberEndForces(const TMemberElement& element, TVector12& d);

// f := f - p for each member-axis load vector p at the member ends.
void SubtractLoadVector(TVector12& f, const TVector12& p);

// Six values: the forces then the moments that the joint exerts on end `end`
// (1 or 2), turned from the stored member-axis end actions into global axes.
void EndActionsToGlobal(const TMemberElement& element, const TVector12& endActions, int end,
                        double out[6]);

}  // namespace bw
