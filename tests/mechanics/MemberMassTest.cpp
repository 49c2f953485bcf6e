/*
 * Checks the member mass matrix, consistent and lumped, against closed-form coefficients and
 * against the mass a rigid motion must set moving. MemberAxisMass fills a matrix in member axes at
 * the member ends, which suits term-by-term checks on a straight beam; MemberMass gives the matrix
 * for the joints in global axes, where offsets and orientation count. Both report an unknown mass
 * type by returning false.
 */
#include "mechanics/element/MemberMass.h"

#include <gtest/gtest.h>

#include "ElementTestSupport.h"

namespace bw {
namespace {

using test::SampleElement;

// Takes row and column counted from 1, so the pairs read like the usual matrix formulas; raw
// m[i][j] counts from 0.
double M(const TMatrix12& m, int i, int j) { return m[i - 1][j - 1]; }

TMemberElement Beam(double length, const TMemberFixity& fixity = {}) {
    TMemberElement e = SampleElement({0, 0, 0}, {length, 0, 0});
    e.fixity = fixity;
    return e;
}

// Starts from a zeroed matrix, so a refused type fails the expectation here and hands zeros to the
// checks that follow.
TMatrix12 AxisMass(const TMemberElement& e, int type) {
    TMatrix12 m{};
    EXPECT_TRUE(MemberAxisMass(e, type, m));
    return m;
}

TEST(MemberMass, ConsistentTermsWithoutShear) {
    const double L = 3.0;
    const TMemberElement e = Beam(L);
    // The terms grow with up to the third power of L, so the tolerance is scaled by m L^3.
    const double m = e.section.mass, tol = 1e-12 * m * L * L * L;
    const TMatrix12 k = AxisMass(e, kConsistentMass);
    EXPECT_NEAR(M(k, 1, 1), m * L / 3, tol);
    EXPECT_NEAR(M(k, 1, 7), m * L / 6, tol);
    EXPECT_NEAR(M(k, 2, 2), 13 * m * L / 35, tol);
    EXPECT_NEAR(M(k, 6, 6), m * L * L * L / 105, tol);
    EXPECT_NEAR(M(k, 2, 12), -13 * m * L * L / 420, tol);
    EXPECT_NEAR(M(k, 12, 2), -13 * m * L * L / 420, tol);
    EXPECT_NEAR(M(k, 6, 12), -m * L * L * L / 140, tol);
    EXPECT_NEAR(M(k, 2, 6), 11 * m * L * L / 210, tol);
    // In the x'z' plane the terms coupling translation and rotation change sign against positions
    // 2 and 6, because a positive rotation about y' moves the member towards -z'.
    EXPECT_NEAR(M(k, 3, 5), -11 * m * L * L / 210, tol);
    EXPECT_NEAR(M(k, 3, 11), 13 * m * L * L / 420, tol);
    EXPECT_NEAR(M(k, 2, 8), 9 * m * L / 70, tol);
    // Polar mass per unit length: the mass times (Ix + Iy) / A, the squared polar radius of
    // gyration. It spreads over the ends like the axial mass, L / 3 and L / 6.
    const double polar = m * (e.section.Ix + e.section.Iy) / e.section.A;
    EXPECT_NEAR(M(k, 4, 4), polar * L / 3, tol);
    EXPECT_NEAR(M(k, 4, 10), polar * L / 6, tol);
}

TEST(MemberMass, ShearFactorOfOne) {
    const double L = 2.0;
    TMemberElement e = Beam(L);
    // phi = 12 E Ix / (G As L^2) = 1.
    e.section.shearArea1 = 12 * e.section.E * e.section.Ix / (e.section.G * L * L);
    const TMatrix12 k = AxisMass(e, kConsistentMass);
    const double m = e.section.mass;
    // The divisor is 840 (1 + phi)^2 = 3360. With phi = 0 the same expression gives 312 / 840 =
    // 13/35, the value that the other plane keeps below since only shearArea1 was set.
    EXPECT_NEAR(M(k, 2, 2), (312.0 + 588 + 280) * m * L / 3360, 1e-12);
    EXPECT_NEAR(M(k, 1, 1), m * L / 3, 1e-12);
    EXPECT_NEAR(M(k, 3, 3), 13 * m * L / 35, 1e-12);
}

// Hinged cubic shapes (end 2 released): 17/35, 33/140 and 39/280 of mL.
TEST(MemberMass, ReleasedPlaneFollowsTheHingedShapes) {
    const double L = 3.0;
    const TMemberElement e =
        Beam(L, {kFixityBothHeld, kFixityBothHeld, kFixityEnd2Released});
    const double ml = e.section.mass * L;
    const TMatrix12 k = AxisMass(e, kConsistentMass);
    // The three coefficients account for the whole mass: 17/35 + 33/140 + 2 * 39/280 = 1.
    EXPECT_NEAR(M(k, 2, 2), 17.0 / 35 * ml, 1e-9);
    EXPECT_NEAR(M(k, 8, 8), 33.0 / 140 * ml, 1e-9);
    EXPECT_NEAR(M(k, 2, 8), 39.0 / 280 * ml, 1e-9);
    // The released rotation must have exact zeros, not merely small terms.
    EXPECT_EQ(M(k, 12, 12), 0.0);
    EXPECT_EQ(M(k, 2, 12), 0.0);

    // With both ends hinged the member moves as a straight line between them, so its terms are the
    // axial ones, 1/3 and 1/6.
    const TMatrix12 pinned =
        AxisMass(Beam(L, {kFixityBothHeld, kFixityBothHeld, kFixityBothReleased}),
                 kConsistentMass);
    EXPECT_NEAR(M(pinned, 2, 2), ml / 3, 1e-9);
    EXPECT_NEAR(M(pinned, 8, 8), ml / 3, 1e-9);
    EXPECT_NEAR(M(pinned, 2, 8), ml / 6, 1e-9);
    for (int j = 1; j <= 12; ++j) {
        EXPECT_EQ(M(pinned, 6, j), 0.0);
        EXPECT_EQ(M(pinned, 12, j), 0.0);
    }
}

// Under a rigid translation every member carries its whole mass mL, consistent
// or lumped, whatever its releases, shear deformation, orientation and offsets.
TEST(MemberMass, RigidTranslationCarriesTheWholeMass) {
    const TMemberFixity fixities[] = {
        {},
        {kFixityEnd1Released, kFixityEnd2Released, kFixityEnd1Released},
        {kFixityBothReleased, kFixityBothReleased, kFixityBothReleased},
    };
    const TPoint3D jointA{0.5, 1, 0}, jointB{3, 2, -2};
    for (const int type : {kConsistentMass, kLumpedMass}) {
        for (const TMemberFixity& fixity : fixities) {
            for (const bool shear : {false, true}) {
                for (const bool offsets : {false, true}) {
                    // Printing aboutY alone identifies the fixity, as the three entries differ in
                    // that field.
                    SCOPED_TRACE(::testing::Message() << "type " << type << " fixity "
                                                      << fixity.aboutY << " shear " << shear
                                                      << " offsets " << offsets);
                    TMemberElement e =
                        offsets ? SampleElement(jointA, jointB, {0.2, 0.1, 0}, {0, -0.3, 0.2}, 0.5)
                                : SampleElement(jointA, jointB, {}, {}, 0.5);
                    e.fixity = fixity;
                    if (shear) {
                        e.section.shearArea1 = 2e-4;
                        e.section.shearArea2 = 1e-4;
                    }
                    TMatrix12 m{};
                    ASSERT_TRUE(MemberMass(e, type, m));
                    // The mass runs over the length between the member ends, so the rigid arms add
                    // none.
                    const double ml = e.section.mass * e.length;
                    for (int axis = 0; axis < 3; ++axis) {
                        TPoint3D t;
                        (axis == 0 ? t.x : axis == 1 ? t.y : t.z) = 1.0;
                        // A unit translation without rotation. The product u m u is then twice the
                        // kinetic energy at unit speed, which is the moving mass itself, so the
                        // full double sum with its coupling terms is needed.
                        const TVector12 u = test::RigidMotion(jointA, jointB, t, {});
                        double mass = 0.0;
                        for (int i = 0; i < 12; ++i)
                            for (int j = 0; j < 12; ++j) mass += u[i] * m[i][j] * u[j];
                        EXPECT_NEAR(mass, ml, 1e-9 * ml);
                    }
                }
            }
        }
    }
}

// A torsion release leaves the member turning with its held end: that end gets
// the whole polar mass of the member.
TEST(MemberMass, TorsionReleaseKeepsThePolarMass) {
    const double L = 3.0;
    const TMemberElement e = Beam(L, {kFixityEnd1Released, kFixityBothHeld, kFixityBothHeld});
    // The whole length counts and not L / 3: both ends turn together, and 1/3 + 1/3 + 2 * 1/6 = 1.
    const double polar = e.section.mass * (e.section.Ix + e.section.Iy) / e.section.A * L;
    for (const int type : {kConsistentMass, kLumpedMass}) {
        const TMatrix12 k = AxisMass(e, type);
        EXPECT_NEAR(M(k, 10, 10), polar, 1e-12);
        EXPECT_EQ(M(k, 4, 4), 0.0);
        EXPECT_EQ(M(k, 4, 10), 0.0);
    }
    // With torsion released at both ends neither joint turns the member, so no polar mass is left
    // at either.
    const TMatrix12 free = AxisMass(
        Beam(L, {kFixityBothReleased, kFixityBothHeld, kFixityBothHeld}), kConsistentMass);
    EXPECT_EQ(M(free, 4, 4), 0.0);
    EXPECT_EQ(M(free, 10, 10), 0.0);
}

TEST(MemberMass, LumpedMassIsHalfPerEnd) {
    const double L = 4.0;
    const TMemberElement e =
        Beam(L, {kFixityBothReleased, kFixityBothReleased, kFixityBothReleased});
    const TMatrix12 k = AxisMass(e, kLumpedMass);
    const double half = e.section.mass * L / 2;
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) {
            // Positions 1 to 3 and 7 to 9 on the diagonal are the translations. The polar terms
            // vanish as well here, because torsion is released at both ends.
            const bool translation = i == j && (i <= 3 || (i >= 7 && i <= 9));
            EXPECT_DOUBLE_EQ(M(k, i, j), translation ? half : 0.0) << i << "," << j;
        }
    const TMatrix12 held = AxisMass(Beam(L), kLumpedMass);
    const double polarHalf = e.section.mass * (e.section.Ix + e.section.Iy) / e.section.A * L / 2;
    EXPECT_DOUBLE_EQ(M(held, 4, 4), polarHalf);
    EXPECT_DOUBLE_EQ(M(held, 10, 10), polarHalf);
    // Lumped mass gives no rotary inertia in bending, even when the end is held.
    EXPECT_EQ(M(held, 6, 6), 0.0);
}

TEST(MemberMass, UnknownTypeAndSectionWithoutArea) {
    TMatrix12 out{};
    // A marker value: a refused type has to leave the caller's matrix as it was.
    out[0][0] = 7.0;
    EXPECT_FALSE(MemberAxisMass(Beam(2.0), 2, out));
    EXPECT_FALSE(MemberMass(Beam(2.0), -1, out));
    EXPECT_EQ(out[0][0], 7.0);
    TMemberElement e = Beam(2.0);
    // The polar term divides by the area, so without one it must come out as zero, not as infinity
    // or NaN. The axial term rests on the section's mass alone and keeps its value.
    e.section.A = 0.0;
    const TMatrix12 k = AxisMass(e, kConsistentMass);
    EXPECT_EQ(M(k, 4, 4), 0.0);
    EXPECT_DOUBLE_EQ(M(k, 1, 1), e.section.mass * 2.0 / 3);
}

}  // namespace
}  // namespace bw
