// Member actions, deflections and rotations along members of linear results,
// checked against closed-form beam results.
#include <gtest/gtest.h>

#include <cmath>

#include "AlongTestSupport.h"
#include "mechanics/element/EndFixity.h"

namespace bw::test {
namespace {

constexpr double kL = 4.0;
constexpr double kW = -5000.0;  // N/m along y'

double EIz() { return SampleSection().E * SampleSection().Ix; }
double EIy() { return SampleSection().E * SampleSection().Iy; }

// A simply supported beam with a uniform load gives wL^2/8 at midspan, wL/2 at
// the ends and 5wL^4/384EI (plus wL^2/8GAs with shear deformation), whether the
// rotations are free at the joints or released at the member ends.
TEST(AlongMember, SimplySupportedUniformLoad) {
    struct TCase {
        const char* name;
        bool released;
        double shearArea;
    };
    const TCase cases[] = {{"free joint rotations", false, 0.0},
                           {"released ends", true, 0.0},
                           {"shear deformation", false, 3e-3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TMemberElement e = BeamAlongX(kL);
        e.section.shearArea1 = c.shearArea;
        std::vector<int> free = PinnedEnds();
        if (c.released) {
            e.fixity.aboutZ = e.fixity.aboutY = kFixityBothReleased;
            free = {6};
        }
        const TMemberActionsAlong m(SolvedMember(e, {Uniform(kUniformY, kW)}, free));
        const double wl = kW * kL;
        EXPECT_NEAR(ValueAt(m, 6, kL / 2), kW * kL * kL / 8.0, 1e-6 * std::fabs(wl * kL));
        EXPECT_NEAR(ValueAt(m, 2, 0.0), -wl / 2.0, 1e-6 * std::fabs(wl));
        EXPECT_NEAR(ValueAt(m, 2, kL), wl / 2.0, 1e-6 * std::fabs(wl));
        EXPECT_NEAR(ValueAt(m, 6, 0.0), 0.0, 1e-6 * std::fabs(wl * kL));
        double mid = 5.0 * kW * std::pow(kL, 4) / (384.0 * EIz());
        if (c.shearArea > 0.0) mid += kW * kL * kL / (8.0 * SampleSection().G * c.shearArea);
        EXPECT_NEAR(ValueAt(m, 20, kL / 2), mid, 1e-9 * std::fabs(mid) + 1e-12);
        EXPECT_NEAR(ValueAt(m, 20, 0.0), 0.0, 1e-12);
        EXPECT_NEAR(ValueAt(m, 20, kL), 0.0, 1e-12);
        // The slope is the derivative of the deflection: zero at midspan,
        // w L^3 / 24 EI (plus the shear part) at the ends.
        EXPECT_NEAR(ValueAt(m, -2, kL / 2), 0.0, 1e-12);
        double end = kW * std::pow(kL, 3) / (24.0 * EIz());
        if (c.shearArea > 0.0) end += kW * kL / (2.0 * SampleSection().G * c.shearArea);
        EXPECT_NEAR(ValueAt(m, -2, 0.0), end, 1e-9 * std::fabs(end));
        EXPECT_NEAR(ValueAt(m, -2, kL), -end, 1e-9 * std::fabs(end));
    }
}

// The same beam loaded along z' bends in the x'-z' plane: My' and dz'.
TEST(AlongMember, UniformLoadAlongZ) {
    const TMemberActionsAlong m(SolvedMember(BeamAlongX(kL), {Uniform(kUniformZ, kW)}, PinnedEnds()));
    const double mid = 5.0 * kW * std::pow(kL, 4) / (384.0 * EIy());
    EXPECT_NEAR(ValueAt(m, 21, kL / 2), mid, 1e-9 * std::fabs(mid));
    EXPECT_NEAR(std::fabs(ValueAt(m, 5, kL / 2)), std::fabs(kW) * kL * kL / 8.0, 1e-6);
    EXPECT_NEAR(ValueAt(m, 3, 0.0), -kW * kL / 2.0, 1e-6);
    EXPECT_NEAR(ValueAt(m, -1, kL / 2), 0.0, 1e-12);
}

// A cantilever with a tip moment: constant moment, parabolic deflection M x^2 / 2EI.
TEST(AlongMember, CantileverTipMoment) {
    const double moment = 12000.0;
    TVector12 joint{};
    joint[11] = moment;
    const TMemberActionsAlong m(SolvedMember(BeamAlongX(kL), {}, {7, 11}, joint));
    for (double x : {0.0, 1.0, 2.5, 4.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(std::fabs(ValueAt(m, 6, x)), moment, 1e-6);
        EXPECT_NEAR(ValueAt(m, 20, x), moment * x * x / (2.0 * EIz()), 1e-12);
        EXPECT_NEAR(ValueAt(m, -2, x), moment * x / EIz(), 1e-12);
    }
    EXPECT_NEAR(ValueAt(m, 2, 2.0), 0.0, 1e-6);
}

// A cantilever with a tip force along z': w = P x^2 (3L - x) / 6EI.
TEST(AlongMember, CantileverTipForceAlongZ) {
    const double force = -3000.0;
    TVector12 joint{};
    joint[8] = force;
    const TMemberActionsAlong m(SolvedMember(BeamAlongX(kL), {}, {8, 10}, joint));
    for (double x : {1.0, 3.0, 4.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(ValueAt(m, 21, x), force * x * x * (3.0 * kL - x) / (6.0 * EIy()), 1e-12);
        EXPECT_NEAR(std::fabs(ValueAt(m, 5, x)), std::fabs(force) * (kL - x), 1e-6);
    }
}

// A point load: the shear jumps by the load at its position; a station exactly
// at the load shows the value before it.
TEST(AlongMember, PointLoadShearJump) {
    const double p = -8000.0, a = 1.0;
    const TMemberActionsAlong m(
        SolvedMember(BeamAlongX(kL), {Load(kPointY, a, kL - a, p, 0.0)}, PinnedEnds()));
    const double before = ValueAt(m, 2, a), after = ValueAt(m, 2, a + 1e-9);
    EXPECT_NEAR(before, -p * (kL - a) / kL, 1e-6);
    EXPECT_NEAR(after - before, p, 1e-6);
    EXPECT_NEAR(ValueAt(m, 6, a), p * a * (kL - a) / kL, 1e-6);
    // Deflection under the load: P a^2 b^2 / 3 E I L.
    const double b = kL - a;
    EXPECT_NEAR(ValueAt(m, 20, a), p * a * a * b * b / (3.0 * EIz() * kL), 1e-12);
}

// A partial trapezoidal load: the moment beyond it is that of its resultant.
TEST(AlongMember, TrapezoidalLoadPastItsEnd) {
    const double a = 0.5, b = 1.5, w1 = -2000.0, w2 = -6000.0;
    const TMemberActionsAlong m(
        SolvedMember(BeamAlongX(kL), {Load(kUniformY, a, b, w1, w2)}, PinnedEnds()));
    const double c = kL - a - b, total = (w1 + w2) / 2.0 * c;
    const double centroid = a + c * (w1 + 2.0 * w2) / (3.0 * (w1 + w2));
    const double r2 = total * centroid / kL;  // reaction share of end 2 (magnitude along load)
    const double x = 3.0;
    EXPECT_NEAR(ValueAt(m, 6, x), r2 * (kL - x), 1e-6);
    EXPECT_NEAR(ValueAt(m, 2, x), r2, 1e-6);
}

TEST(AlongMember, ConstantKindsFillTheWholeOutput) {
    const TMemberActionsAlong m(SolvedMember(BeamAlongX(kL), {Uniform(kUniformY, kW)}, PinnedEnds()));
    std::vector<double> out(5, 99.0);
    m.Values(1, {1.0, 2.0}, out);
    for (double v : out) EXPECT_NEAR(v, 0.0, 1e-9);
    std::vector<double> untouched(3, 7.0);
    m.Values(0, {1.0}, untouched);
    m.Values(40, {1.0}, untouched);
    EXPECT_EQ(untouched, std::vector<double>(3, 7.0));
}

// Axial force: tension is negative; "Tension" and "Compression" keep that sign.
TEST(AlongMember, TensionAndCompressionParts) {
    TVector12 joint{};
    joint[6] = 50000.0;  // pulls end 2
    const TMemberActionsAlong m(SolvedMember(BeamAlongX(kL), {}, {6}, joint));
    EXPECT_NEAR(ValueAt(m, 1, 2.0), -50000.0, 1e-6);
    EXPECT_NEAR(ValueAt(m, 25, 2.0), -50000.0, 1e-6);
    EXPECT_EQ(ValueAt(m, 26, 2.0), 0.0);
    EXPECT_NEAR(ValueAt(m, 19, kL), 50000.0 * kL / (SampleSection().E * SampleSection().A), 1e-15);
}

// Twist with a point torque: it goes to the held end and twists the segment
// between that end and the torque; the rest turns with it.
TEST(AlongMember, TwistFromPointTorqueWithOneTorsionEndReleased) {
    const double t = 900.0, a = 1.0;
    const double gj = SampleSection().G * SampleSection().J;
    for (const bool end2Released : {true, false}) {
        SCOPED_TRACE(end2Released);
        TMemberElement e = BeamAlongX(kL);
        e.fixity.torsion = end2Released ? kFixityEnd2Released : kFixityEnd1Released;
        const TMemberActionsAlong m(
            SolvedMember(e, {Load(kMomentX, a, kL - a, t, 0.0)}, {4, 5, 10, 11}));
        if (end2Released) {
            EXPECT_NEAR(ValueAt(m, 22, 0.0), 0.0, 1e-15);
            EXPECT_NEAR(ValueAt(m, 22, 0.5), t * 0.5 / gj, 1e-12);
            EXPECT_NEAR(ValueAt(m, 22, a), t * a / gj, 1e-12);
            EXPECT_NEAR(ValueAt(m, 22, 3.0), t * a / gj, 1e-12);
            EXPECT_NEAR(ValueAt(m, 4, 0.5), -t, 1e-9);
            EXPECT_NEAR(ValueAt(m, 4, 3.0), 0.0, 1e-9);
        } else {
            EXPECT_NEAR(ValueAt(m, 22, 0.5), t * (kL - a) / gj, 1e-12);
            EXPECT_NEAR(ValueAt(m, 22, 3.0), t * (kL - 3.0) / gj, 1e-12);
            EXPECT_NEAR(ValueAt(m, 22, kL), 0.0, 1e-12);
        }
    }
}

// Both torsion ends held: the torque splits by the lever rule and the twist
// peaks under it.
TEST(AlongMember, TwistWithBothTorsionEndsHeld) {
    const double t = 900.0, a = 1.0, gj = SampleSection().G * SampleSection().J;
    const TMemberActionsAlong m(
        SolvedMember(BeamAlongX(kL), {Load(kMomentX, a, kL - a, t, 0.0)}, {4, 5, 10, 11}));
    const double peak = t * a * (kL - a) / (gj * kL);
    EXPECT_NEAR(ValueAt(m, 22, a), peak, 1e-12);
    EXPECT_NEAR(ValueAt(m, 22, kL), 0.0, 1e-12);
    EXPECT_NEAR(ValueAt(m, 22, 2.5), peak * (kL - 2.5) / (kL - a), 1e-12);
}

TEST(AlongMember, ThermalGradientCurvesTheMember) {
    TMemberResultInputs in;
    in.element = BeamAlongX(kL);
    in.thermalLoads.push_back({2, 10.0, 30.0, 0.3, 0.000012});
    const TMemberActionsAlong m(in);
    EXPECT_NEAR(ValueAt(m, 20, 2.0), 0.0004 * 4.0, 1e-15);
    EXPECT_NEAR(ValueAt(m, 21, 2.0), 0.0, 1e-15);
}

// Only static results add the loads between the ends; a mode shape has no end actions.
TEST(AlongMember, TimeHistoryAndModeResultsTakeNoLoads) {
    TMemberResultInputs in = SolvedMember(BeamAlongX(kL), {Uniform(kUniformY, kW)}, PinnedEnds());
    in.key = {2, 0, 1};
    const TMemberActionsAlong history(in);
    EXPECT_NEAR(ValueAt(history, 2, 1.0), -kW * kL / 2.0, 1e-6);  // the end shear only
    in.key = {1, 0, 1};
    const TMemberActionsAlong mode(in);
    EXPECT_EQ(ValueAt(mode, 2, 1.0), 0.0);
    EXPECT_EQ(ValueAt(mode, 1, 1.0), 0.0);
    EXPECT_NE(ValueAt(mode, 6, 1.0), 0.0);  // follows the shape
}

// A time-history item with its case takes its cubic from the end displacements.
TEST(AlongMember, TimeHistoryCubicFromEnds) {
    TMemberResultInputs in;
    in.key = {2, 0, 1};
    in.timeHistoryCaseInfo = true;
    in.element = BeamAlongX(kL);
    in.element.fixity.aboutZ = kFixityEnd1Released;
    in.jointDisplacements[1] = 0.001;
    in.jointDisplacements[7] = 0.004;
    in.jointDisplacements[11] = 0.002;
    const TMemberActionsAlong m(in);
    EXPECT_NEAR(ValueAt(m, 20, 0.0), 0.001, 1e-15);
    EXPECT_NEAR(ValueAt(m, 20, kL), 0.004, 1e-15);
    const double h = 1e-6;
    EXPECT_NEAR((ValueAt(m, 20, kL) - ValueAt(m, 20, kL - h)) / h, 0.002, 1e-6);
}

// An envelope stores each end's extreme over the steps and no shape: its bending moments
// run straight between the ends, so that the envelope of one step is that step's diagram,
// and at end 1 the maximum envelope is the largest of the steps' values there.
TEST(AlongMember, TimeHistoryEnvelopeMomentsFromEndActions) {
    // Cantilevers held at end 1 with tip forces in y' and z' (two steps of a sway).
    const std::vector<int> tipFree = {6, 7, 8, 9, 10, 11};
    auto step = [&](double fy, double fz) {
        TVector12 tip{};
        tip[7] = fy;
        tip[8] = fz;
        TMemberResultInputs in = SolvedMember(BeamAlongX(kL), {}, tipFree, tip);
        in.key = {2, 0, 1};
        return in;
    };
    const TMemberResultInputs a = step(-3000.0, 1200.0), b = step(2000.0, -800.0);
    auto envelopeOf = [](std::vector<const TMemberResultInputs*> steps) {
        TMemberResultInputs e = *steps.front();
        e.timeHistoryCaseInfo = true;
        e.shape = TMemberShape{};
        for (const TMemberResultInputs* s : steps)
            for (int i = 0; i < 12; ++i) e.endActions[i] = std::max(e.endActions[i], s->endActions[i]);
        return e;
    };
    const TMemberActionsAlong stepA(a), stepB(b);
    const TMemberActionsAlong single(envelopeOf({&a})), both(envelopeOf({&a, &b}));
    for (int kind : {5, 6}) {
        SCOPED_TRACE(kind);
        for (double x : {0.0, 1.0, kL / 2, kL})
            EXPECT_NEAR(ValueAt(single, kind, x), ValueAt(stepA, kind, x), 1e-6 * kL * 3000.0);
        EXPECT_NEAR(ValueAt(both, kind, 0.0), std::max(ValueAt(stepA, kind, 0.0), ValueAt(stepB, kind, 0.0)), 1e-6);
    }
    // By hand: a tip force gives Mz' = -Fy (L - x) and My' = Fz (L - x), so the largest at
    // end 1 are step a's 3000 L and 1200 L, three quarters of that a quarter of the way
    // along, and nothing at the tip.
    EXPECT_NEAR(ValueAt(both, 6, 0.0), 3000.0 * kL, 1e-6);
    EXPECT_NEAR(ValueAt(both, 6, kL / 4), 0.75 * 3000.0 * kL, 1e-6);
    EXPECT_NEAR(ValueAt(both, 5, 0.0), 1200.0 * kL, 1e-6);
    EXPECT_NEAR(ValueAt(both, 5, kL), 0.0, 1e-6);

    // Both ends held, end 2 swayed by a force P: end moments P L / 2 of opposite signs in
    // the diagram. The absolute envelope holds their magnitudes, shown as magnitudes.
    const double p = 2000.0;
    TVector12 sway{};
    sway[7] = p;
    TMemberResultInputs swayed = SolvedMember(BeamAlongX(kL), {}, {7}, sway);
    swayed.key = {2, 0, 1};
    const TMemberActionsAlong swayStep(swayed);
    EXPECT_NEAR(ValueAt(swayStep, 6, 0.0), -ValueAt(swayStep, 6, kL), 1e-6);
    EXPECT_NEAR(std::fabs(ValueAt(swayStep, 6, 0.0)), p * kL / 2.0, 1e-6);
    TMemberResultInputs absolute = envelopeOf({&swayed});
    absolute.absoluteEnvelope = true;
    for (double& f : absolute.endActions) f = std::fabs(f);
    const TMemberActionsAlong magnitudes(absolute);
    for (double x : {0.0, kL / 2, kL}) EXPECT_NEAR(ValueAt(magnitudes, 6, x), p * kL / 2.0, 1e-6) << x;
}

// A global distributed load counts per unit of projected length.
TEST(AlongMember, GlobalLoadOnInclinedMember) {
    const double angle = M_PI / 6.0, len = 4.0;
    TMemberResultInputs in;
    in.element = SampleElement({0, 0, 0}, {len * std::cos(angle), len * std::sin(angle), 0});
    in.memberLoads.push_back(Uniform(14, -1000.0));  // global Y
    const TMemberActionsAlong m(in);
    // Shear from the load alone: the y' component of the projected intensity.
    const double perLength = -1000.0 * std::cos(angle);
    EXPECT_NEAR(ValueAt(m, 2, 2.0), perLength * std::cos(angle) * 2.0, 1e-9);
    TMemberResultInputs vertical;
    vertical.element = SampleElement({0, 0, 0}, {0, len, 0});
    vertical.memberLoads.push_back(Uniform(14, -1000.0));
    const TMemberActionsAlong v(vertical);
    EXPECT_NEAR(ValueAt(v, 1, 2.0), 0.0, 1e-12);
}

// Moments about the global axes turn (Tx', My', Mz') into global axes.
TEST(AlongMember, GlobalMomentsFollowTheMemberAxes) {
    TVector12 joint{};
    joint[11] = 5000.0;
    const TMemberActionsAlong m(SolvedMember(BeamAlongX(kL), {}, {7, 11}, joint));
    EXPECT_NEAR(ValueAt(m, 37, 1.0), ValueAt(m, 6, 1.0), 1e-9);
    EXPECT_NEAR(ValueAt(m, 35, 1.0), 0.0, 1e-9);
}

// A nonlinear result shows the deformation alone, plus the chord's own motion
// only when the analysis moved the geometry.
TEST(AlongMember, NonlinearChordMotion) {
    TMemberResultInputs in;
    in.key = {0, 1, 1};
    in.element = BeamAlongX(kL);
    for (int end = 0; end < 2; ++end) {
        in.jointDisplacements[6 * end + 0] = 0.01;
        in.jointDisplacements[6 * end + 1] = 0.02;
    }
    const TMemberActionsAlong plain(in);
    EXPECT_NEAR(ValueAt(plain, 20, 1.0), 0.0, 1e-15);
    EXPECT_NEAR(ValueAt(plain, 19, 1.0), 0.0, 1e-15);
    in.settings.displacedAxes = true;
    const TMemberActionsAlong moved(in);
    EXPECT_NEAR(ValueAt(moved, 20, 1.0), 0.02, 1e-15);
    EXPECT_NEAR(ValueAt(moved, 19, 3.0), 0.01, 1e-15);
    in.key = {0, 0, 1};  // a linear result never reads the settings: its shape says it all
    const TMemberActionsAlong linear(in);
    EXPECT_NEAR(ValueAt(linear, 20, 1.0), 0.0, 1e-15);
}

// A tension-only member found in compression took no part in the nonlinear
// solution: its loads are not added.
TEST(AlongMember, InactiveTensionOnlyMemberTakesNoLoads) {
    TMemberResultInputs in;
    in.key = {0, 1, 1};
    in.element = BeamAlongX(kL);
    in.tensionOnly = true;
    in.settings.tensionOnlyTest = true;
    in.jointDisplacements[6] = -1e-6;  // shortened
    in.memberLoads = {Uniform(kUniformY, kW)};
    EXPECT_EQ(ValueAt(TMemberActionsAlong(in), 2, 2.0), 0.0);
    in.jointDisplacements[6] = 1e-6;
    EXPECT_NEAR(ValueAt(TMemberActionsAlong(in), 2, 2.0), kW * 2.0, 1e-9);
}

}  // namespace
}  // namespace bw::test
