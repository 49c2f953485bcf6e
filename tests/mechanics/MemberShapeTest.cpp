/*
 * Checks the coefficients describing a member's deformed line against beam theory, for shapes made
 * from end displacements, member loads and temperature loads. Each test builds its own elements
 * through Beam, so the tests share no state. The early ones compare coefficients with closed
 * forms; the sweeps over fixity codes add the terms a reader of the record supplies and test the
 * conditions at both ends. A displacement vector holds three translations and three rotations for
 * end 1, then the same for end 2. In a record the two bending cubics start at 4 and 10, constant
 * term first.
 */
#include "mechanics/element/MemberShape.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ElementTestSupport.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/ReleaseCondensation.h"

namespace bw {
namespace {

using test::SampleElement;

// The member runs along global x from the origin. The fixity lists torsion, bending about y' and
// bending about z' in that order, and the default holds both ends in all three.
TMemberElement Beam(double length, const TMemberFixity& fixity = {}) {
    TMemberElement e = SampleElement({0, 0, 0}, {length, 0, 0});
    e.fixity = fixity;
    return e;
}

// v(x) of one plane of a shape record (base 4: x'-y', 10: x'-z').
double Cubic(const TMemberShape& s, int base, double x) {
    return s[base] + s[base + 1] * x + s[base + 2] * x * x + s[base + 3] * x * x * x;
}

TMemberShape FromEnds(const TMemberElement& e, TVector12 d) { return MemberShapeFromEnds(e, d); }

TEST(MemberShape, CubicFromEndTranslation) {
    TVector12 d{};
    d[7] = 0.01;  // end 2 along y'
    // Held ends give a2 = 3d/L^2 and a3 = -2d/L^3: with d = 0.01 and L = 2, 0.03/4 = 0.0075 and
    // -0.02/8 = -0.0025.
    const TMemberShape held = FromEnds(Beam(2.0), d);
    EXPECT_NEAR(held[6], 0.0075, 1e-15);
    EXPECT_NEAR(held[7], -0.0025, 1e-15);
    // Freeing end 1 trades zero slope for zero moment there, so a2 vanishes, a1 = 3d/(2L) = 0.0075
    // and a3 = -d/(2L^3) = -0.000625. At x = 2 that is 0.015 - 0.005 = 0.01, the imposed
    // displacement.
    const TMemberShape released =
        FromEnds(Beam(2.0, {kFixityBothHeld, kFixityBothHeld, kFixityEnd1Released}), d);
    EXPECT_NEAR(released[5], 0.0075, 1e-15);
    EXPECT_NEAR(released[6], 0.0, 1e-15);
    EXPECT_NEAR(released[7], -0.000625, 1e-15);
    // With no moment at either end the member stays straight: only the slope 0.01/2 remains.
    const TMemberShape pinned =
        FromEnds(Beam(2.0, {kFixityBothHeld, kFixityBothHeld, kFixityBothReleased}), d);
    EXPECT_NEAR(pinned[5], 0.005, 1e-15);
    EXPECT_EQ(pinned[7], 0.0);
}

TEST(MemberShape, AxialTorsionAndRotationSigns) {
    TVector12 d{};
    d[0] = 0.001;
    d[6] = 0.003;
    d[3] = 0.01;
    d[9] = 0.05;
    d[4] = 0.02;  // about y' at end 1: the slope of w is -0.02
    const TMemberShape s = FromEnds(Beam(2.0), d);
    // Position 0 is a strain, (0.003 - 0.001)/2, which here happens to equal d[0]. Position 1 is
    // the twist per unit length, (0.05 - 0.01)/2.
    EXPECT_NEAR(s[0], 0.001, 1e-15);
    EXPECT_NEAR(s[1], 0.02, 1e-15);
    EXPECT_NEAR(s[11], -0.02, 1e-15);
    // A member free to twist at one end carries no torque from its end rotations, so the rate is
    // exactly zero whatever d[3] and d[9] hold.
    const TMemberShape r =
        FromEnds(Beam(2.0, {kFixityEnd1Released, kFixityBothHeld, kFixityBothHeld}), d);
    EXPECT_EQ(r[1], 0.0);
}

// Timoshenko cantilever, clamped at end 1, tip force P: v = P/EI (L x^2/2 - x^3/6)
// + P x / (G As). The end rotation is the section rotation PL^2/2EI.
TEST(MemberShape, ShearFormReproducesTheTimoshenkoCantilever) {
    const double L = 2.0, P = 1e4;
    TMemberElement e = Beam(L);
    e.section.shearArea1 = 3e-4;
    e.section.shearArea2 = 1e-4;
    // v2 and r2 are the positions of end 2's translation and rotation in the displacement vector.
    // rotationSign is -1 for x'-z' because a positive rotation about y' is a negative slope of w.
    struct Case {
        const char* name;
        int plane, v2, r2;
        double ei, as, rotationSign;
        int released;
    };
    const TElementSection& s = e.section;
    const Case cases[] = {
        {"x'-y' held", 4, 7, 11, s.E * s.Ix, s.shearArea1, 1.0, 0},
        {"x'-z' held", 10, 8, 10, s.E * s.Iy, s.shearArea2, -1.0, 0},
        {"x'-y' tip released", 4, 7, 11, s.E * s.Ix, s.shearArea1, 1.0, 1},
        {"x'-z' tip released", 10, 8, 10, s.E * s.Iy, s.shearArea2, -1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemberElement m = e;
        // The cantilever has no moment at its tip: 2 a2 + 6 a3 L = PL/EI - PL/EI = 0. Releasing
        // end 2 must therefore leave the coefficients as they are, and one set of expectations
        // serves both cases.
        if (c.released) (c.plane == 4 ? m.fixity.aboutZ : m.fixity.aboutY) = kFixityEnd2Released;
        TVector12 d{};
        d[c.v2] = P * L * L * L / (3 * c.ei) + P * L / (s.G * c.as);
        d[c.r2] = c.rotationSign * P * L * L / (2 * c.ei);
        const TMemberShape shape = FromEnds(m, d);
        EXPECT_NEAR(shape[c.plane + 0], 0.0, 1e-15);
        // The slope at the clamp is the shear strain, not zero. Adding s v''' = -P/(G As), with s
        // = EI/(G As), brings the section rotation there back to zero.
        EXPECT_NEAR(shape[c.plane + 1], P / (s.G * c.as), 1e-12);
        EXPECT_NEAR(shape[c.plane + 2], P * L / (2 * c.ei), 1e-12);
        EXPECT_NEAR(shape[c.plane + 3], -P / (6 * c.ei), 1e-12);
    }
}

// The rotation the shape gives a released end (v' + s v''') is the one the
// condensed stiffness recovers for that end.
TEST(MemberShape, ReleasedEndRotationAgreesWithTheStiffness) {
    const double L = 2.5;
    TMemberElement e = Beam(L, {kFixityBothHeld, kFixityEnd2Released, kFixityEnd1Released});
    e.section.shearArea1 = 3e-4;
    e.section.shearArea2 = 1e-4;
    TVector12 d{};
    d[1] = 0.002;
    d[7] = -0.003;
    d[11] = 0.004;  // held end 2 about z'
    d[2] = 0.001;
    d[8] = 0.005;
    d[4] = -0.002;  // held end 1 about y'
    // The released rotations, positions 5 and 10, stay zero in d and are filled in only in this
    // copy. The shape is built from d, so the two results are reached independently.
    TVector12 recovered = d;
    TReleaseCondensation(HeldMemberStiffness(e.section, L), ReleasedDegreesOfFreedom(e.fixity))
        .RecoverReleased(recovered);
    const TMemberShape shape = FromEnds(e, d);
    const double sxy = e.section.E * e.section.Ix / (e.section.G * e.section.shearArea1);
    const double sxz = e.section.E * e.section.Iy / (e.section.G * e.section.shearArea2);
    // x'-y', end 1 released: rotation about z' at x = 0.
    EXPECT_NEAR(shape[5] + 6 * sxy * shape[7], recovered[5], 1e-12);
    // x'-z', end 2 released: the rotation about y' is minus (w' + s w''') at x = L.
    const double slope = shape[11] + 2 * shape[12] * L + 3 * shape[13] * L * L;
    EXPECT_NEAR(-(slope + 6 * sxz * shape[13]), recovered[10], 1e-12);
}

// Load parts plus the load's own Macaulay term give the classical deflections.
TEST(MemberShape, LoadShapesGiveClassicalDeflections) {
    const double L = 4.0, w = 3000.0, P = 5000.0;
    const TElementSection s = Beam(L).section;
    const double eiz = s.E * s.Ix, eiy = s.E * s.Iy;
    // The x^4 part of the deflection is not in the record. For the fixed beam with L = 4 and w =
    // 3000 the record holds a2 = 2000/EI and a3 = -1000/EI; at x = 2 they cancel (8000 - 8000),
    // and this term supplies the whole 2000/EI = w L^4 / (384 EI).
    auto uniformTerm = [&](double x, double ei) { return w * x * x * x * x / (24 * ei); };
    {
        SCOPED_TRACE("fixed-fixed uniform");
        const TMemberShape m = MemberLoadShape(Beam(L), {-14, 0, 0, w, w});
        EXPECT_NEAR(m[5], 0.0, 1e-15);
        EXPECT_NEAR(m[6], w * L * L / (24 * eiz), 1e-15);
        EXPECT_NEAR(m[7], -w * L / (12 * eiz), 1e-15);
        EXPECT_NEAR(Cubic(m, 4, L / 2) + uniformTerm(L / 2, eiz), w * L * L * L * L / (384 * eiz),
                    1e-15);
    }
    {
        SCOPED_TRACE("fixed-fixed uniform along z'");
        const TMemberShape m = MemberLoadShape(Beam(L), {-24, 0, 0, w, w});
        EXPECT_NEAR(m[12], w * L * L / (24 * eiy), 1e-15);
        EXPECT_NEAR(m[13], -w * L / (12 * eiy), 1e-15);
    }
    {
        SCOPED_TRACE("propped: end 1 released");
        // The full curve is w (L^3 x - 3 L x^3 + 2 x^4) / (48 EI), so midspan moves 4000/EI, twice
        // the fixed-fixed value.
        const TMemberShape m = MemberLoadShape(
            Beam(L, {kFixityBothHeld, kFixityBothHeld, kFixityEnd1Released}), {-14, 0, 0, w, w});
        EXPECT_NEAR(m[5], w * L * L * L / (48 * eiz), 1e-15);
        EXPECT_NEAR(Cubic(m, 4, L) + uniformTerm(L, eiz), 0.0, 1e-15);
        EXPECT_NEAR(Cubic(m, 4, L / 2) + uniformTerm(L / 2, eiz), w * L * L * L * L / (192 * eiz),
                    1e-15);
    }
    {
        SCOPED_TRACE("simply supported");
        const TMemberShape m = MemberLoadShape(
            Beam(L, {kFixityBothHeld, kFixityBothHeld, kFixityBothReleased}), {-14, 0, 0, w, w});
        EXPECT_NEAR(Cubic(m, 4, L / 2) + uniformTerm(L / 2, eiz),
                    5 * w * L * L * L * L / (384 * eiz), 1e-15);
    }
    {
        SCOPED_TRACE("fixed-fixed midspan point force");
        // The force's own term starts at x = L/2 and is still zero there, so the cubic alone gives
        // the midspan deflection.
        const TMemberShape m = MemberLoadShape(Beam(L), {-13, L / 2, 0, P, 0});
        EXPECT_NEAR(Cubic(m, 4, L / 2), P * L * L * L / (192 * eiz), 1e-15);
    }
}

TEST(MemberShape, AxialAndTorsionLoadParts) {
    const double L = 4.0;
    const TElementSection s = Beam(L).section;
    // Held ends share the force by the distance to the opposite end: 800 acting 1.0 from end 1
    // leaves 800 * 3/4 = 600 there, and the strain follows from that.
    const TMemberShape axial = MemberLoadShape(Beam(L), {-3, 1.0, 0, 800, 0});
    EXPECT_NEAR(axial[0], 600.0 / (s.E * s.A), 1e-18);
    const TMemberShape torque = MemberLoadShape(Beam(L), {-5, 1.0, 0, 800, 0});
    EXPECT_NEAR(torque[1], 3.0 * 800 / (L * s.G * s.J), 1e-15);
    // With end 1 free to twist, end 2 takes the whole torque. The expected value has no division
    // by L: it is the twist that 800 builds up over the 3.0 between the load and end 2.
    const TMemberShape released = MemberLoadShape(
        Beam(L, {kFixityEnd1Released, kFixityBothHeld, kFixityBothHeld}), {-5, 1.0, 0, 800, 0});
    EXPECT_NEAR(released[1], 3.0 * 800 / (s.G * s.J), 1e-15);
}

TEST(MemberShape, ThermalLoadParts) {
    const TMemberElement e = Beam(4.0);
    const TMemberShape none = ThermalLoadShape(e, {2, 20, 20, 0.3, 1.2e-5});
    for (double x : none) EXPECT_EQ(x, 0.0);
    const double k = 1.2e-5 * 10 / 0.3;
    // Here k = 4e-4. A beam held at both ends stays straight, so k/2 in x^2 just cancels the free
    // curvature. Axis 3 bends the x'-z' plane and must leave the x'-y' cubic at zero.
    const TMemberShape held = ThermalLoadShape(e, {3, 25, 15, 0.3, 1.2e-5});
    EXPECT_NEAR(held[12], k / 2, 1e-15);
    EXPECT_EQ(held[6], 0.0);
    TMemberElement released = e;
    released.fixity.aboutZ = kFixityEnd2Released;
    // With end 2 free the gradient does bend the beam. At x = 4 the terms 12k - 4k and the free
    // part -8k add up to zero, and 2 a2 + 6 a3 L = 1.5k - 1.5k leaves no moment.
    const TMemberShape r = ThermalLoadShape(released, {2, 25, 15, 0.3, 1.2e-5});
    EXPECT_NEAR(r[6], 0.75 * k, 1e-15);
    EXPECT_NEAR(r[7], -k / 16, 1e-15);
}

// With the reader's free curvature -k x^2 / 2 added, a temperature gradient
// leaves both ends on the chord, a held end unrotated (v' + s v''') and a
// released end without moment (v'' + k = 0), with or without shear deformation.
TEST(MemberShape, ThermalShapesMeetTheEndConditions) {
    const double L = 4.0, alpha = 1.2e-5, depth = 0.3;
    const double k = alpha * 10.0 / depth;
    const int codes[] = {kFixityBothHeld, kFixityEnd1Released, kFixityEnd2Released,
                         kFixityBothReleased};
    for (const bool shear : {false, true}) {
        for (const int axis : {2, 3}) {
            for (const int code : codes) {
                SCOPED_TRACE(::testing::Message() << "shear " << shear << " axis " << axis
                                                  << " code " << code);
                TMemberElement e = Beam(L, {kFixityBothHeld, code, code});
                if (shear) {
                    e.section.shearArea1 = 4e-4;
                    e.section.shearArea2 = 1e-4;
                }
                const double s =
                    axis == 2 ? ShearFlexibilityXY(e.section) : ShearFlexibilityXZ(e.section);
                // Makes sure shear matters in this pass; with a tiny s the shear half of the sweep
                // would only repeat the other half.
                if (shear) {
                    ASSERT_GT(12.0 * s / (L * L), 0.1);
                }
                const int base = axis == 2 ? 4 : 10;
                const TMemberShape t = ThermalLoadShape(e, {axis, 25, 15, depth, alpha});
                const double a1 = t[base + 1], a2 = t[base + 2], a3 = t[base + 3];
                const auto v = [&](double x) { return Cubic(t, base, x) - k * x * x / 2; };
                // The free part -k x^2 / 2 has no third derivative: it adds -k x to the slope,
                // while s v''' comes from a3 alone.
                const auto rotation = [&](double x) {
                    return a1 + 2 * a2 * x + 3 * a3 * x * x - k * x + 6 * s * a3;
                };
                // The total v'' is 2 a2 + 6 a3 x - k, and the moment goes with v'' + k, so k drops
                // out.
                const auto moment = [&](double x) { return 2 * a2 + 6 * a3 * x; };
                const double tol = 1e-12;
                EXPECT_NEAR(v(0), 0.0, tol);
                EXPECT_NEAR(v(L), 0.0, tol);
                EXPECT_NEAR(FixityReleasesEnd1(code) ? moment(0) : rotation(0), 0.0, tol);
                EXPECT_NEAR(FixityReleasesEnd2(code) ? moment(L) : rotation(L), 0.0, tol);
            }
        }
    }
}

// A load's shape with the readers' own terms of the load (bending and shear
// deflection past the load's start, less those past its end) stays on the chord
// at both ends, leaves a held end unrotated and a released end without moment,
// for every fixity, with and without shear deformation (couples are taken
// without it, as their load vectors are).
TEST(MemberShape, LoadShapesMeetTheEndConditions) {
    const double L = 4.0;
    struct Load {
        const char* name;
        TMemberLoadValues values;
    };
    const Load loads[] = {
        {"point force", {-13, 1.3, 0, 800, 0}},
        {"uniform", {-14, 0, 0, 600, 600}},
        {"partial trapezoid", {-14, 0.7, 0.9, 300, 900}},
        {"falling triangle", {-14, 0.0, 1.5, 1000, 0}},
        {"couple about z'", {-25, 1.3, 0, 700, 0}},
    };
    const int codes[] = {kFixityBothHeld, kFixityEnd1Released, kFixityEnd2Released,
                         kFixityBothReleased};
    for (const bool shear : {false, true}) {
        for (const Load& load : loads) {
            for (const int code : codes) {
                SCOPED_TRACE(::testing::Message() << load.name << " code " << code << " shear "
                                                  << shear);
                const bool couple = load.values.kind == -25;
                if (couple && shear) continue;
                TMemberElement e = Beam(L, {kFixityBothHeld, kFixityBothHeld, code});
                if (shear) e.section.shearArea1 = 3e-4;
                const double ei = e.section.E * e.section.Ix;
                // As s = EI/(G As), ei / s gives back G As. The zero used without shear is never a
                // divisor, since each use of gas depends on shear.
                const double s = ShearFlexibilityXY(e.section), gas = shear ? ei / s : 0.0;
                const TMemberShape m = MemberLoadShape(e, load.values);
                const double a1 = m[5], a2 = m[6], a3 = m[7];
                const TMemberLoadValues& q = load.values;
                const bool point = q.kind == -13;
                // The second distance is measured back from end 2. The trapezoid with 0.7 and 0.9
                // thus covers 0.7 to 3.1, and its intensity rises by 600 / 2.4 = 250 per unit
                // length.
                const double end = L - q.b;
                const double slope = point || couple ? 0.0 : (q.value4 - q.value3) / (end - q.a);
                // Deflection, bending rotation and curvature of the load's own terms.
                struct Terms {
                    double v = 0, psi = 0, curvature = 0;
                };
                const auto own = [&](double x) {
                    Terms t;
                    const double s1 = x - q.a, s2 = x - end;
                    // Nothing is added up to and including the load's start, so at x = 0 the
                    // record must meet the end conditions by itself.
                    if (s1 <= 0) return t;
                    if (couple) {
                        t.v = -q.value3 * s1 * s1 / (2 * ei);
                        t.psi = -q.value3 * s1 / ei;
                        t.curvature = -q.value3 / ei;
                        return t;
                    }
                    if (point) {
                        // Shear enters the deflection only. psi is the bending rotation, in which
                        // the slope -P/(G As) is cancelled by s v'''.
                        t.v = q.value3 * s1 * s1 * s1 / (6 * ei) - (shear ? q.value3 * s1 / gas : 0.0);
                        t.psi = q.value3 * s1 * s1 / (2 * ei);
                        t.curvature = q.value3 * s1 / ei;
                        return t;
                    }
                    // Integrates a load that starts at intensity q0 and changes by slope, at a
                    // distance r past its start: twice for curvature, three times for rotation,
                    // four times for deflection.
                    const auto add = [&](double q0, double r, double sign) {
                        t.v += sign * (q0 * std::pow(r, 4) / 24 + slope * std::pow(r, 5) / 120) / ei;
                        if (shear) t.v -= sign * (q0 * r * r / 2 + slope * r * r * r / 6) / gas;
                        t.psi += sign * (q0 * r * r * r / 6 + slope * std::pow(r, 4) / 24) / ei;
                        t.curvature += sign * (q0 * r * r / 2 + slope * r * r * r / 6) / ei;
                    };
                    add(q.value3, s1, 1.0);
                    // The first call lets the load run on past its end, so the excess is taken off
                    // from there. For the trapezoid at x = 4, 300 + 250 * 3.3 = 1125 is removed by
                    // 900 + 250 * 0.9 = 1125.
                    if (s2 > 0) add(q.value4, s2, -1.0);
                    return t;
                };
                const auto v = [&](double x) { return Cubic(m, 4, x) + own(x).v; };
                const auto psi = [&](double x) {
                    return a1 + 2 * a2 * x + 3 * a3 * x * x + 6 * s * a3 + own(x).psi;
                };
                const auto curvature = [&](double x) { return 2 * a2 + 6 * a3 * x + own(x).curvature; };
                // Makes the tolerance relative to the size of the deformation. Both parts are
                // needed: a symmetric load has no rotation at midspan. A zero scale would let an
                // all-zero shape pass, hence the assertion.
                const double scale = std::fabs(v(L / 2)) + std::fabs(psi(L / 2)) * L;
                ASSERT_GT(scale, 0.0);
                const double tol = 1e-9 * scale;
                EXPECT_NEAR(v(0), 0.0, tol);
                EXPECT_NEAR(v(L), 0.0, tol);
                // Curvature times L has the unit of a rotation, so one tolerance, tol / L, fits
                // both alternatives.
                EXPECT_NEAR(FixityReleasesEnd1(code) ? curvature(0) * L : psi(0), 0.0, tol / L);
                EXPECT_NEAR(FixityReleasesEnd2(code) ? curvature(L) * L : psi(L), 0.0, tol / L);
            }
        }
    }
}

}  // namespace
}  // namespace bw
