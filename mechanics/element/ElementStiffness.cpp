/*
 * Builds the held stiffness from axial, torsion and two bending planes, condenses the released
 * rotations out of it and carries the result to the joints. The order matters: releases refer to
 * member-axis positions, so condensation comes before the rotation, and the offsets are global
 * vectors, so they are applied after it.
 */
#include "mechanics/element/ElementStiffness.h"

#include "mechanics/element/Matrix12.h"
#include "mechanics/element/ReleaseCondensation.h"
#include "mechanics/element/RigidOffset.h"

namespace bw {

namespace {

// One bending plane: positions of (translation 1, rotation 1, translation 2,
// rotation 2), 0-based, and the sign of the rotation against the slope of the
// translation (+1 for rotation about z' in the x'-y' plane, -1 about y').
struct TPlane {
    int v1, r1, v2, r2;
    double sign;
};

// Assigns its entries rather than accumulating, and fills only the upper triangle. That relies on
// v1 < r1 < v2 < r2 in both planes and on MirrorUpperTriangle running afterwards.
void AddPlane(TMatrix12& k, const TPlane& p, double ei, double phi, double length) {
    const double b = ei / (1.0 + phi);
    const double l = length, l2 = l * l, l3 = l2 * l;
    const double s = p.sign;
    k[p.v1][p.v1] = k[p.v2][p.v2] = 12.0 * b / l3;
    k[p.v1][p.v2] = -12.0 * b / l3;
    k[p.v1][p.r1] = k[p.v1][p.r2] = s * 6.0 * b / l2;
    k[p.r1][p.v2] = k[p.v2][p.r2] = -s * 6.0 * b / l2;
    // With phi = 0 the two rotation terms are 4 EI/L and 2 EI/L; with phi = 1, b is EI/2 and they
    // become 2.5 EI/L and 0.5 EI/L. Beyond phi = 2 the coupling term turns negative.
    k[p.r1][p.r1] = k[p.r2][p.r2] = (4.0 + phi) * b / l;
    k[p.r1][p.r2] = (2.0 - phi) * b / l;
}

}  // namespace

TMatrix12 HeldMemberStiffness(const TElementSection& s, double length) {
    TMatrix12 k = ZeroMatrix12();
    // length must be non-zero, as each stiffness term divides by it.
    const double ea = s.E * s.A / length;
    k[0][0] = k[6][6] = ea;
    k[0][6] = -ea;
    const double gj = s.G * s.J / length;
    k[3][3] = k[9][9] = gj;
    k[3][9] = -gj;
    AddPlane(k, {1, 5, 7, 11, 1.0}, s.E * s.Ix, ShearFactorXY(s, length), length);
    AddPlane(k, {2, 4, 8, 10, -1.0}, s.E * s.Iy, ShearFactorXZ(s, length), length);
    MirrorUpperTriangle(k);
    return k;
}

TMatrix12 MemberAxisStiffness(const TElementSection& section, double length,
                              const TMemberFixity& fixity) {
    const TReleasedSet released = ReleasedDegreesOfFreedom(fixity);
    const TMatrix12 held = HeldMemberStiffness(section, length);
    // An empty set needs no condensation, so the held matrix is already the answer.
    if (!released) return held;
    return TReleaseCondensation(held, released).Stiffness();
}

TMatrix12 MemberAxisStiffness(const TMemberElement& e) {
    return MemberAxisStiffness(e.section, e.length, e.fixity);
}

void MemberAxisToJoints(const TMemberElement& e, TMatrix12& k) {
    TransformMatrix12(e.end1, e.end2, e.roll, k);
    if (HasRigidOffsets(e)) ApplyTransform12(k, RigidOffsetTransform12(e.offset1, e.offset2));
}

TMatrix12 GlobalMemberStiffness(const TMemberElement& e) {
    TMatrix12 k = MemberAxisStiffness(e);
    MemberAxisToJoints(e, k);
    return k;
}

TVector12 MemberAxisEndForces(const TMemberElement& e, const TVector12& d) {
    return MultiplyMatrix12(MemberAxisStiffness(e), d);
}

}  // namespace bw
