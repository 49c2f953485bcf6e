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

// The member under the case's default settings ("P-d", "P-D"): its axes follow the
// displaced ends of d, its state holds the axial force p.
TNonlinearMember DisplacedMember(const TMemberElement& e, double p, const TVector12& d) {
    TTangentState s = StateWithAxialForce(p);
    s.settings.displacedAxes = true;
    return MakeNonlinearMember(e, s, d, false, false);
}

// End forces in global axes at global end displacements d, the state held.
TVector12 GlobalEndForces(const TMemberElement& e, double p, const TVector12& d) {
    const TNonlinearMember m = DisplacedMember(e, p, d);
    TVector12 local = d;
    TVector12 f = NonlinearEndForces(m, local);
    ToGlobalAxes(m, f);
    return f;
}

// A deformed state of one bending plane in global axes: the chord turned by `turn` in
// the plane and stretched to carry p, the ends rotated by their own amounts beside it,
// the whole moved along.
TVector12 DeformedInPlane(const TMemberElement& e, bool xy, double p, double turn, double r1, double r2) {
    const double L = e.length, stretched = L * (1.0 + p / (e.section.E * e.section.A));
    TVector12 d{};
    const int across = xy ? 1 : 2, about = xy ? 5 : 4, sign = xy ? 1 : -1;
    d[6] = stretched * std::cos(turn) - L;
    d[6 + across] = stretched * std::sin(turn);
    d[about] = sign * (turn + r1);
    d[6 + about] = sign * (turn + r2);
    for (int i : {0, 1, 2, 6, 7, 8}) d[i] += 0.003 * (i % 3 + 1);
    ToGlobalAxes(DisplacedMember(e, 0.0, {}), d);
    return d;
}

// The tangent is the derivative of the end forces: central
// differences of the end forces about deformed states of a slender member (10.6 m,
// L / r of 75 and 150), the state's axial force held at the one the state carries.
// Compared in the displaced member axes over the terms of the deformed plane (axial,
// across, about), against the geometric mean of the two diagonal terms of the member's
// linear stiffness. What the tangent leaves out is of the order of the axial strain e
// (the chord turns by its own length, not L) and of V / L against E A / L: a tolerance
// of 2e-4 + 3 |e| of that mean, where the fault of an axial force that the chord's turn
// drives was 0.1 and more.
TEST(TangentStiffness, IsTheDerivativeOfTheEndForces) {
    const TMemberElement e = SampleElement({1.0, 2.0, 0.5}, {10.0, 6.0, 4.5}, {}, {}, 0.3);
    const double L = e.length;
    const TMatrix12 linear = MemberAxisStiffness(e);
    struct TCase {
        bool xy;
        double kL;  // of the plane, signed: tension positive
        double turn, r1, r2;
    };
    const TCase cases[] = {{true, -0.5, 0.01, 0.002, -0.001},  {true, -2.5, 0.02, -0.003, 0.001},
                           {true, 2.5, 0.015, 0.001, 0.002},    {false, -0.5, -0.01, 0.001, 0.002},
                           {false, -3.0, 0.02, 0.002, -0.002},  {false, 3.0, -0.02, -0.001, 0.003},
                           {true, 0.0, 0.02, 0.001, -0.002}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.xy ? "x'-y'" : "x'-z'") << " plane, kL " << c.kL);
        const double ei = e.section.E * (c.xy ? e.section.Ix : e.section.Iy);
        const double p = (c.kL < 0 ? -1.0 : 1.0) * c.kL * c.kL * ei / (L * L);
        const double strain = std::fabs(p) / (e.section.E * e.section.A);
        const TVector12 d = DeformedInPlane(e, c.xy, p, c.turn, c.r1, c.r2);
        const TNonlinearMember m = DisplacedMember(e, p, d);
        const TMatrix12 k = NonlinearMemberStiffness(m, d);
        TMatrix12 fd{};  // column j: the change of the end forces with d[j]
        for (int j = 0; j < 12; ++j) {
            const double h = (j % 6 < 3 ? L : 1.0) * 1e-7;
            TVector12 plus = d, minus = d;
            plus[j] += h;
            minus[j] -= h;
            const TVector12 fp = GlobalEndForces(e, p, plus), fm = GlobalEndForces(e, p, minus);
            for (int i = 0; i < 12; ++i) fd[i][j] = (fp[i] - fm[i]) / (2 * h);
        }
        // Global to member axes: A K A'.
        const auto toMember = [&m](const TMatrix12& g) {
            TMatrix12 out{};
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j)
                    for (int a = 0; a < 3; ++a)
                        for (int b = 0; b < 3; ++b)
                            out[i][j] += m.axes[i % 3][a] * g[i - i % 3 + a][j - j % 3 + b] * m.axes[j % 3][b];
            return out;
        };
        const TMatrix12 km = toMember(k), fdm = toMember(fd);
        const int plane[] = {0, 6, c.xy ? 1 : 2, c.xy ? 7 : 8, c.xy ? 5 : 4, c.xy ? 11 : 10};
        for (int i : plane)
            for (int j : plane) {
                const double scale = std::sqrt(linear[i][i] * linear[j][j]);
                EXPECT_NEAR(km[i][j], fdm[i][j], (2e-4 + 3 * strain) * scale) << "row " << i << " column " << j;
            }
    }
}
}  // namespace
}  // namespace bw::test
