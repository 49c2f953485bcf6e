/*
 * Checks the 12 by 12 member stiffness against closed-form beam results, first in member axes and
 * then in global axes. Sections and elements come from the shared test helpers, where a section
 * has no shear areas unless they are given. Some tests compare single terms, while others multiply
 * the matrix by a rigid motion or solve it with one end clamped, which also catches wrong signs
 * and couplings between terms. Positions 1 to 6 belong to end 1 and 7 to 12 to end 2, translations
 * before rotations.
 */
#include "mechanics/element/ElementStiffness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ElementTestSupport.h"
#include "mechanics/element/Matrix12.h"

namespace bw {
namespace {

using test::SampleElement;
using test::SampleSection;

// Takes one-based row and column, as in the usual stiffness tables; loads and free positions
// elsewhere in these tests are zero-based, so term (8, 8) here is position 7 there.
double K(const TMatrix12& k, int i, int j) { return k[i - 1][j - 1]; }

TEST(ElementStiffness, HeldMemberTermsWithoutShear) {
    const TElementSection s = SampleSection();
    const double L = 4.0;
    const TMatrix12 k = HeldMemberStiffness(s, L);
    EXPECT_DOUBLE_EQ(K(k, 1, 1), s.E * s.A / L);
    EXPECT_DOUBLE_EQ(K(k, 1, 7), -s.E * s.A / L);
    EXPECT_DOUBLE_EQ(K(k, 4, 10), -s.G * s.J / L);
    EXPECT_DOUBLE_EQ(K(k, 5, 5), 4.0 * s.E * s.Iy / L);
    EXPECT_DOUBLE_EQ(K(k, 5, 11), 2.0 * s.E * s.Iy / L);
    EXPECT_DOUBLE_EQ(K(k, 6, 6), 4.0 * s.E * s.Ix / L);
    EXPECT_DOUBLE_EQ(K(k, 2, 2), 12.0 * s.E * s.Ix / (L * L * L));
    // A positive rotation about z' lifts y' along the member, about y' lowers z'.
    EXPECT_DOUBLE_EQ(K(k, 2, 6), 6.0 * s.E * s.Ix / (L * L));
    EXPECT_DOUBLE_EQ(K(k, 3, 5), -6.0 * s.E * s.Iy / (L * L));
    EXPECT_DOUBLE_EQ(K(k, 6, 2), K(k, 2, 6));
}

// At 1e-10 the shear area counts as none and the plain bending term 4EI/L = 1e7 must come back. At
// 2e-10 shear deformation is active and phi = 12EI/(G As L^2) is about 470000, which pulls the
// term down towards EI/L = 2.5e6.
TEST(ElementStiffness, ShearAreaAtToleranceGivesNoShearDeformation) {
    const TMatrix12 k = HeldMemberStiffness(SampleSection(0.0, 1e-10), 4.0);
    EXPECT_DOUBLE_EQ(K(k, 5, 5), 4.0 * 200e9 * 5e-5 / 4.0);
    const TMatrix12 k2 = HeldMemberStiffness(SampleSection(0.0, 2e-10), 4.0);
    EXPECT_LT(K(k2, 5, 5), K(k, 5, 5));
}

// Symmetry and zero end forces under rigid motions, over the combinations of
// orientation, releases, shear and offsets.
TEST(ElementStiffness, SymmetricAndFreeOfRigidBodyForces) {
    struct Case {
        const char* name;
        TPoint3D a, b, offset1, offset2;
        double roll;
        TMemberFixity fixity;
        double shear1, shear2;
    };
    const TMemberFixity held;
    // The fixities are in the order torsion, bending about y', bending about z'.
    const TMemberFixity mixed{kFixityEnd2Released, kFixityEnd1Released, kFixityBothReleased};
    const TMemberFixity all{kFixityBothReleased, kFixityBothReleased, kFixityBothReleased};
    const Case cases[] = {
        {"along x", {0, 0, 0}, {4, 0, 0}, {}, {}, 0.0, held, 0, 0},
        {"inclined rolled", {1, 2, 3}, {4, 6, -1}, {}, {}, 0.4, held, 0, 0},
        {"vertical sheared", {0, 0, 0}, {0, 3, 0}, {}, {}, 0.0, held, 3e-3, 4e-3},
        {"released sheared", {1, 2, 3}, {4, 6, -1}, {}, {}, 0.3, mixed, 3e-3, 4e-3},
        {"all released", {0, 0, 0}, {2, 1, 2}, {}, {}, 0.0, all, 3e-3, 0},
        {"offsets", {0, 0, 0}, {5, 1, 0}, {0.3, -0.2, 0.1}, {-0.4, 0.0, 0.25}, 0.2, held, 0, 0},
        {"offsets released", {0, 0, 0}, {0, 0, 5}, {0, 0.5, 0}, {0.2, 0, -0.3}, 0.0, mixed,
         3e-3, 4e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper fills in a held member without shear areas, so fixity and shear areas have to
        // be set before the stiffness is formed.
        TMemberElement e = SampleElement(c.a, c.b, c.offset1, c.offset2, c.roll);
        e.fixity = c.fixity;
        e.section.shearArea1 = c.shear1;
        e.section.shearArea2 = c.shear2;
        const TMatrix12 k = GlobalMemberStiffness(e);
        // Tolerances are relative to the largest diagonal term, since the terms are large: for the
        // member along x, EA/L = 5e8, so the symmetry check allows 5e-4.
        double scale = 0.0;
        for (int i = 0; i < 12; ++i) scale = std::fmax(scale, std::fabs(k[i][i]));
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) EXPECT_NEAR(k[i][j], k[j][i], 1e-12 * scale);
        // Three translations and three small rotations about the origin, which together span the
        // rigid motions in space.
        const TPoint3D motions[][2] = {
            {{1e-3, 0, 0}, {}}, {{0, 1e-3, 0}, {}}, {{0, 0, 1e-3}, {}},
            {{}, {1e-3, 0, 0}}, {{}, {0, 1e-3, 0}}, {{}, {0, 0, 1e-3}},
        };
        for (const auto& m : motions) {
            // The motion is given at the joints, not at the ends of the elastic length. With
            // offsets, the end forces vanish only if the matrix carries the rigid arms between the
            // two.
            const TVector12 f = MultiplyMatrix12(k, test::RigidMotion(c.a, c.b, m[0], m[1]));
            EXPECT_LT(test::MaxAbs(f), 1e-9 * scale);
        }
    }
}

TEST(ElementStiffness, BothEndsReleasedAboutZLeavesOnlyOtherTerms) {
    const TElementSection s = SampleSection(3e-3, 4e-3);
    const TMatrix12 held = HeldMemberStiffness(s, 4.0);
    const TMatrix12 k =
        MemberAxisStiffness(s, 4.0, {kFixityBothHeld, kFixityBothHeld, kFixityBothReleased});
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 12; ++j) {
            // With both ends free to rotate about z', the member cannot resist bending in the
            // x'-y' plane, so each row and column of that plane must be exactly zero, its
            // couplings to other terms included.
            const bool xyPlane = i == 2 || i == 6 || i == 8 || i == 12 || j == 2 || j == 6 ||
                                 j == 8 || j == 12;
            if (xyPlane)
                EXPECT_EQ(K(k, i, j), 0.0) << i << "," << j;
            else
                EXPECT_DOUBLE_EQ(K(k, i, j), K(held, i, j)) << i << "," << j;
        }
    }
}

// Torque is constant along the member, so a release at end 1 also removes the torsional stiffness
// at end 2.
TEST(ElementStiffness, TorsionReleasedAtOneEndRemovesTorsionOnly) {
    const TElementSection s = SampleSection();
    const TMatrix12 k = MemberAxisStiffness(s, 4.0, {kFixityEnd1Released, kFixityBothHeld,
                                                     kFixityBothHeld});
    EXPECT_EQ(K(k, 4, 4), 0.0);
    EXPECT_EQ(K(k, 10, 10), 0.0);
    EXPECT_EQ(K(k, 4, 10), 0.0);
    EXPECT_DOUBLE_EQ(K(k, 5, 5), 4.0 * s.E * s.Iy / 4.0);
    EXPECT_DOUBLE_EQ(K(k, 6, 12), 2.0 * s.E * s.Ix / 4.0);
}

// The released rotational stiffness of a Timoshenko member is 3EI / (L (1 + phi/4)),
// a quarter of the shear effect that choosing the pinned Euler terms over (1 + phi) gives.
TEST(ElementStiffness, ReleasedShearMemberMatchesExactCondensation) {
    const TElementSection s = SampleSection(0.0, 2e-4);
    const double L = 2.0;
    const double ei = s.E * s.Iy;
    const double phi = 12.0 * ei / (s.G * s.shearArea2 * L * L);
    // Keeps the shear effect large enough to tell the two formulas apart. Here phi = 1.2e8 / 6.4e7
    // = 1.875, so the divisor is 1.469 with phi/4 but 2.875 with phi.
    ASSERT_GT(phi, 0.5);
    const TMatrix12 k =
        MemberAxisStiffness(s, L, {kFixityBothHeld, kFixityEnd1Released, kFixityBothHeld});
    const double reduced = ei / (1.0 + phi / 4.0);
    // Follows from eliminating the released rotation: ((4 + phi)^2 - (2 - phi)^2) / ((4 + phi)(1 +
    // phi)) = 12 / (4 + phi), which is 3 / (1 + phi/4).
    EXPECT_NEAR(K(k, 11, 11), 3.0 * reduced / L, 1e-9 * K(k, 11, 11));
    EXPECT_NEAR(K(k, 9, 9), 3.0 * reduced / (L * L * L), 1e-9 * K(k, 9, 9));
    EXPECT_NEAR(K(k, 9, 11), 3.0 * reduced / (L * L), 1e-9 * K(k, 9, 9));
    EXPECT_EQ(K(k, 5, 5), 0.0);
    EXPECT_EQ(K(k, 3, 5), 0.0);
}

// A cantilever of one member, clamped at end 1, tip load P at end 2:
// deflection P L^3 / 3EI + P L / (G As) in either plane, with or without a
// release at the free end (which carries no moment anyway).
TEST(ElementStiffness, CantileverTipDeflectionWithShear) {
    const double L = 3.0, P = 1000.0;
    const TElementSection s = SampleSection(4e-3, 2e-3);
    struct Case {
        const char* name;
        int load;  // 0-based position of the tip force
        TMemberFixity fixity;
        double ei, as;
    };
    const Case cases[] = {
        {"x'-y' held", 7, {}, s.E * s.Ix, s.shearArea1},
        {"x'-z' held", 8, {}, s.E * s.Iy, s.shearArea2},
        {"x'-y' tip released", 7, {kFixityBothHeld, kFixityBothHeld, kFixityEnd2Released},
         s.E * s.Ix, s.shearArea1},
        {"x'-z' tip released", 8, {kFixityBothHeld, kFixityEnd2Released, kFixityBothHeld},
         s.E * s.Iy, s.shearArea2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TMatrix12 k = MemberAxisStiffness(s, L, c.fixity);
        TVector12 f{};
        f[c.load] = P;
        // A released rotation leaves a zero row and column. Keeping it among the unknowns would
        // give the solver a zero pivot to divide by, so only positions with stiffness are solved
        // for.
        std::vector<int> free;
        for (int i = 6; i < 12; ++i)
            if (k[i][i] != 0.0) free.push_back(i);
        const TVector12 d = test::SolveFree(k, f, free);
        // For the first case this is 2.25e-4 from bending plus 9.375e-6 from shear; the tolerance
        // is far below the shear part, so losing that part fails the test.
        const double expected = P * L * L * L / (3.0 * c.ei) + P * L / (s.G * c.as);
        EXPECT_NEAR(d[c.load], expected, 1e-9 * expected);
    }
}

TEST(ElementStiffness, GlobalAxesOfAnInclinedMember) {
    // x' = (0.8, 0.6, 0), y' = (-0.6, 0.8, 0), z' = (0, 0, 1); L = 5.
    const TMemberElement e = SampleElement({0, 0, 0}, {4, 3, 0});
    const TElementSection& s = e.section;
    const double L = 5.0;
    const TMatrix12 k = GlobalMemberStiffness(e);
    const double axial = s.E * s.A / L, shear = 12.0 * s.E * s.Ix / (L * L * L);
    // The weights are squares and products of the direction cosines: 0.8^2 = 0.64 on the axial
    // term, 0.6^2 = 0.36 on the shear term, and 0.8 * 0.6 = 0.48 for the coupling of X and Y.
    EXPECT_NEAR(K(k, 1, 1), 0.64 * axial + 0.36 * shear, 1e-6 * axial);
    EXPECT_NEAR(K(k, 1, 2), 0.48 * axial - 0.48 * shear, 1e-6 * axial);
    EXPECT_NEAR(K(k, 3, 3), 12.0 * s.E * s.Iy / (L * L * L), 1e-6 * axial);
    // Rotation about global Z is rotation about z'.
    EXPECT_NEAR(K(k, 6, 6), 4.0 * s.E * s.Ix / L, 1e-6 * K(k, 6, 6));
}

// A rigid arm at the clamped end: the elastic length alone bends.
TEST(ElementStiffness, RigidOffsetAtClampedEnd) {
    // The offset moves the elastic end 1 to x = 1, leaving 3 of the 4 between the joints.
    const TMemberElement e = SampleElement({0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {});
    ASSERT_DOUBLE_EQ(e.length, 3.0);
    const TMatrix12 k = GlobalMemberStiffness(e);
    TVector12 f{};
    const double P = 500.0;
    f[7] = P;
    // Clamping joint 1 also holds the arm, as it is rigid. End 2 has no offset, so the
    // displacements of its joint are those of the member end.
    const TVector12 d = test::SolveFree(k, f, {6, 7, 8, 9, 10, 11});
    const double L = 3.0, ei = e.section.E * e.section.Ix;
    // Gives 500 * 27 / 1.2e8 = 1.125e-4; bending over the full joint distance of 4 would give
    // about 2.67e-4.
    EXPECT_NEAR(d[7], P * L * L * L / (3.0 * ei), 1e-9);
    EXPECT_NEAR(d[11], P * L * L / (2.0 * ei), 1e-9);
}

}  // namespace
}  // namespace bw
