// Tangent stiffness of nonlinear static cases in the natural-deformation form.
#include <gtest/gtest.h>

#include <cmath>

#include "ElementTestSupport.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/EndFixity.h"
#include "mechanics/nonlinear/NonlinearMember.h"
#include "mechanics/nonlinear/StabilityFunctions.h"
#include "mechanics/nonlinear/TangentStiffness.h"

namespace bw::test {
namespace {

TMemberElement Member() { return SampleElement({1.0, 2.0, 0.5}, {4.0, 3.0, 2.5}, {}, {}, 0.3); }

TTangentState StateWithAxialForce(double p, bool stability = true) {
    TTangentState s;
    s.settings.stabilityFunctions = stability;
    s.endActions[0] = -p;
    s.endActions[6] = p;
    return s;
}

void ExpectMatrixNear(const TMatrix12& a, const TMatrix12& b, double relative) {
    double scale = 0.0;
    for (const auto& row : b)
        for (double v : row) scale = std::fmax(scale, std::fabs(v));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) EXPECT_NEAR(a[i][j], b[i][j], relative * scale) << i << "," << j;
}

// Without axial force the tangent is the Euler-Bernoulli stiffness (4, 2, 6, 12
// forms), for every release pattern; "P-d" at 0.5 N changes nothing.
TEST(TangentStiffness, ReducesToLinearStiffnessWithoutAxialForce) {
    const TMemberFixity patterns[] = {
        {},
        {kFixityBothHeld, kFixityEnd1Released, kFixityEnd2Released},
        {kFixityEnd2Released, kFixityBothReleased, kFixityBothHeld}};
    for (const TMemberFixity& fixity : patterns) {
        TMemberElement e = Member();
        e.fixity = fixity;
        const TMatrix12 linear = MemberAxisStiffness(e);
        for (double p : {0.0, 0.5, -1.0}) {
            SCOPED_TRACE(p);
            ExpectMatrixNear(TangentMemberStiffness(e, StateWithAxialForce(p), {}, 1), linear, 1e-12);
        }
    }
    const TMemberElement e = Member();
    const double L = e.length, ei = e.section.E * e.section.Iy;
    const TNaturalMatrix kn = NaturalStiffness(e, StateWithAxialForce(0.0));
    EXPECT_NEAR(kn[1][1], 4.0 * ei / L, 1e-6);
    EXPECT_NEAR(kn[1][5], 2.0 * ei / L, 1e-6);
}

// Through zero axial force the tangent moves continuously from compression to tension.
TEST(TangentStiffness, ContinuousThroughZeroAxialForce) {
    const TMemberElement e = Member();
    const TMatrix12 linear = MemberAxisStiffness(e);
    for (double p : {1.0001, -1.0001, 50.0, -50.0}) {
        SCOPED_TRACE(p);
        ExpectMatrixNear(TangentMemberStiffness(e, StateWithAxialForce(p), {}, 1), linear, 1e-6);
    }
}

// Tension raises the bending stiffness, compression lowers it, by the
// stability functions of each plane's own rigidity.
TEST(TangentStiffness, TensionStiffensCompressionSoftens) {
    const TMemberElement e = Member();
    const double L = e.length;
    const double pz = 4.0 * e.section.E * e.section.Ix / (L * L);  // kL = 2 about z'
    for (const bool tension : {true, false}) {
        const double p = tension ? pz : -pz;
        const TNaturalMatrix kn = NaturalStiffness(e, StateWithAxialForce(p));
        const TStabilityCoefficients z = StabilityFunctions(2.0, tension);
        const TStabilityCoefficients y = StabilityFunctions(
            L * std::sqrt(pz / (e.section.E * e.section.Iy)), tension);
        EXPECT_NEAR(kn[2][2], z.s * e.section.E * e.section.Ix / L, 1e-6 * kn[2][2]);
        EXPECT_NEAR(kn[2][4], z.s * z.r * e.section.E * e.section.Ix / L, 1e-6 * kn[2][2]);
        EXPECT_NEAR(kn[1][1], y.s * e.section.E * e.section.Iy / L, 1e-6 * kn[1][1]);
        const TMatrix12 k = TangentMemberStiffness(e, StateWithAxialForce(p), {}, 1);
        const TMatrix12 linear = MemberAxisStiffness(e);
        if (tension)
            EXPECT_GT(k[5][5], linear[5][5]);
        else
            EXPECT_LT(k[5][5], linear[5][5]);
    }
    // "P-d" off: the axial force changes nothing.
    ExpectMatrixNear(TangentMemberStiffness(e, StateWithAxialForce(pz, false), {}, 1),
                     MemberAxisStiffness(e), 1e-12);
}

TEST(TangentStiffness, RigidBodyMotionRemoved) {
    const double L = 3.0;
    TVector12 d{};
    d[0] = d[6] = 0.01;
    d[1] = d[7] = -0.02;
    d[2] = d[8] = 0.03;
    d[3] = d[9] = 0.004;
    for (const bool small : {true, false}) {
        TVector12 r = d;
        RemoveRigidBodyMotion(L, r, small, true, false);
        for (double v : r) EXPECT_NEAR(v, 0.0, 1e-15);
    }
    // A small rigid rotation about z': v = theta x, rz = theta at both ends.
    TVector12 spin{};
    spin[7] = 0.001 * L;
    spin[5] = spin[11] = 0.001;
    RemoveRigidBodyMotion(L, spin, true, false, false);
    for (double v : spin) EXPECT_NEAR(v, 0.0, 1e-15);
    // A natural rotation stays: end 1 turned alone.
    TVector12 bend{};
    bend[5] = 0.002;
    RemoveRigidBodyMotion(L, bend, true, false, false);
    EXPECT_DOUBLE_EQ(bend[5], 0.002);
}

TEST(TangentStiffness, LargeDisplacementKinematics) {
    const double L = 2.0;
    // Row 1 applied to a transverse chord displacement gives the secant
    // elongation dv^2 / 2L.
    const double dv = 0.1;
    TVector12 d{};
    d[7] = dv;
    const TKinematicMatrix g = MemberKinematics(L, d, true, false);
    double elongation = 0.0;
    for (int j = 0; j < 12; ++j) elongation += g[0][j] * d[j];
    EXPECT_NEAR(elongation, dv * dv / (2.0 * L), 1e-15);
    // Two-dimensional: the out-of-plane terms vanish.
    d[8] = 0.05;
    EXPECT_EQ(MemberKinematics(L, d, true, true)[0][8], 0.0);
    EXPECT_NE(MemberKinematics(L, d, true, false)[0][8], 0.0);
    // Without coordinate updating the small matrix.
    EXPECT_EQ(MemberKinematics(L, d, false, false)[0][7], 0.0);
}

TEST(TangentStiffness, TensionOnlyMemberInCompressionDropsOut) {
    TMemberElement e = Member();
    TTangentState s;
    s.settings.tensionOnlyTest = true;
    TVector12 d{};
    d[6] = -0.001 * e.length / (e.section.E * e.section.A);  // N = -0.001
    const TMatrix12 off = NonlinearMemberAxisStiffness(e, s, d, true, false);
    for (const auto& row : off)
        for (double v : row) EXPECT_EQ(v, 0.0);
    s.settings.tensionOnlyTest = false;
    EXPECT_GT(NonlinearMemberAxisStiffness(e, s, d, true, false)[0][0], 0.0);
}

// The bowing factor scales the axial term only.
TEST(TangentStiffness, BowingFactorOnAxialTerm) {
    const TMemberElement e = Member();
    TTangentState s = StateWithAxialForce(-20000.0, false);
    s.settings.axialShortening = true;
    s.endActions[5] = 30000.0;
    s.endActions[11] = -30000.0;
    const TElementSection& x = e.section;
    const double w = BowingFactor(-20000.0, x.E * x.A, e.length, x.E * x.Ix, 30000.0, -30000.0,
                                  x.E * x.Iy, 0.0, 0.0);
    EXPECT_LT(w, 1.0);
    EXPECT_NEAR(NaturalStiffness(e, s)[0][0], w * x.E * x.A / e.length, 1e-6);
}

// In global axes the nonlinear matrix without axial force equals the linear one.
TEST(TangentStiffness, GlobalMatrixOfNonlinearPath) {
    const TMemberElement e = Member();
    const TNonlinearMember m = MakeNonlinearMember(e, StateWithAxialForce(0.0), {}, false, false);
    ExpectMatrixNear(NonlinearMemberStiffness(m, {}), GlobalMemberStiffness(e), 1e-12);
    // End forces of a rigid-body motion vanish.
    TVector12 d = RigidMotion(e.end1, e.end2, {0.01, 0.02, -0.01}, {0.0, 0.0, 0.0});
    EXPECT_LT(MaxAbs(NonlinearEndForces(m, d)), 1e-3);
}

}  // namespace
}  // namespace bw::test
