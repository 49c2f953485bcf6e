#include "mechanics/element/MemberMass.h"

#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/ReleaseCondensation.h"

namespace bw {

namespace {

// Polar mass moment per unit length; 0 for a section without area.
double PolarMassPerLength(const TElementSection& s) {
    return s.A > 0.0 ? s.mass * (s.Ix + s.Iy) / s.A : 0.0;
}

// v1, r1, v2, r2 positions and the sign of the rotation against the slope.
void AddBendingPlane(TMatrix12& m, int v1, int r1, int v2, int r2, double sign, double mass,
                     double L, double phi) {
    const double c = mass * L / (840.0 * (1.0 + phi) * (1.0 + phi));
    const double p2 = phi * phi;
    const double t11 = c * (312.0 + 588.0 * phi + 280.0 * p2);
    const double t12 = c * L * (44.0 + 77.0 * phi + 35.0 * p2);
    const double t13 = c * (108.0 + 252.0 * phi + 140.0 * p2);
    const double t14 = c * L * (26.0 + 63.0 * phi + 35.0 * p2);
    const double t22 = c * L * L * (8.0 + 14.0 * phi + 7.0 * p2);
    const double t24 = c * L * L * (6.0 + 14.0 * phi + 7.0 * p2);
    m[v1][v1] = m[v2][v2] = t11;
    m[r1][r1] = m[r2][r2] = t22;
    m[v1][v2] = t13;
    m[v1][r1] = sign * t12;
    m[v2][r2] = -sign * t12;
    m[v1][r2] = -sign * t14;
    m[r1][v2] = sign * t14;
    m[r1][r2] = -t24;
}

TMatrix12 HeldConsistentMass(const TElementSection& s, double L) {
    TMatrix12 m = ZeroMatrix12();
    const double ml = s.mass * L;
    m[0][0] = m[6][6] = ml / 3.0;
    m[0][6] = ml / 6.0;
    const double z = PolarMassPerLength(s) * L / 3.0;
    m[3][3] = m[9][9] = z;
    m[3][9] = z / 2.0;
    AddBendingPlane(m, 1, 5, 7, 11, 1.0, s.mass, L, ShearFactorXY(s, L));
    AddBendingPlane(m, 2, 4, 8, 10, -1.0, s.mass, L, ShearFactorXZ(s, L));
    MirrorUpperTriangle(m);
    return m;
}

TMatrix12 HeldLumpedMass(const TElementSection& s, double L) {
    TMatrix12 m = ZeroMatrix12();
    const double half = s.mass * L / 2.0;
    for (int i : {0, 1, 2, 6, 7, 8}) m[i][i] = half;
    m[3][3] = m[9][9] = PolarMassPerLength(s) * L / 2.0;
    return m;
}

}  // namespace

bool MemberAxisMass(const TMemberElement& e, int type, TMatrix12& out) {
    if (type != kConsistentMass && type != kLumpedMass) return false;
    const TMatrix12 held = type == kConsistentMass ? HeldConsistentMass(e.section, e.length)
                                                   : HeldLumpedMass(e.section, e.length);
    const TReleasedSet released = ReleasedDegreesOfFreedom(e.fixity);
    out = released ? TReleaseCondensation(HeldMemberStiffness(e.section, e.length), released)
                         .ReduceMass(held)
                   : held;
    return true;
}

bool MemberMass(const TMemberElement& e, int type, TMatrix12& out) {
    if (!MemberAxisMass(e, type, out)) return false;
    MemberAxisToJoints(e, out);
    return true;
}

}  // namespace bw
