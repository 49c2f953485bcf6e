/*
 * Recovers end actions in steps: joint displacements pass through the offsets, turn into member
 * axes and multiply the stiffness, then load vectors are subtracted before any turn to global
 * axes.
 */
#include "mechanics/element/MemberEndActions.h"

#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/RigidOffset.h"

namespace bw {

TVector12 MemberEndDisplacementsFromJoints(const TMemberElement& e,
                                           const TVector12& jointDisplacements) {
    TVector12 d = jointDisplacements;
    if (HasRigidOffsets(e)) OffsetDisplacementTransfer12(e.offset1, e.offset2, d);
    return d;
}

TVector12 LinearMemberEndForces(const TMemberElement& e, TVector12& d) {
    // Rotates d in place, so passing the same vector again would rotate it twice.
    GlobalToMember12(e.end1, e.end2, e.roll, d);
    return MemberAxisEndForces(e, d);
}

void SubtractLoadVector(TVector12& f, const TVector12& p) {
    for (int i = 0; i < 12; ++i) f[i] -= p[i];
}

void EndActionsToGlobal(const TMemberElement& e, const TVector12& endActions, int end,
                        double out[6]) {
    // Any value of end other than 2 selects end 1.
    const int base = end == 2 ? 6 : 0;
    for (int i = 0; i < 6; ++i) out[i] = endActions[base + i];
    MemberToGlobalVector(e.end1, e.end2, e.roll, out[0], out[1], out[2]);
    MemberToGlobalVector(e.end1, e.end2, e.roll, out[3], out[4], out[5]);
}

}  // namespace bw
