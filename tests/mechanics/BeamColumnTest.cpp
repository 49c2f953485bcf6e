// The beam-column solution: shapes under axial force, their loads, and a
// pinned column solved through the nonlinear path and read along its length.
#include <gtest/gtest.h>

#include <cmath>

#include "AlongTestSupport.h"
#include "mechanics/element/EndFixity.h"
#include "mechanics/nonlinear/BeamColumnShapes.h"
#include "mechanics/nonlinear/NonlinearMember.h"
#include "mechanics/nonlinear/StabilityFunctions.h"

namespace bw::test {
namespace {

const int kCodes[] = {kFixityBothHeld, kFixityEnd1Released, kFixityEnd2Released,
                      kFixityBothReleased};

struct TEval {
    double v, slope, curvature;
};
// v, v', v'' of a0 + a1 x + C ch + S sh + particular(x) with EI = 1.
TEval Evaluate(const TBeamColumnShape& s, double x, double k, bool tension, double w, double p) {
    const double ch = tension ? std::cosh(k * x) : std::cos(k * x);
    const double sh = tension ? std::sinh(k * x) : std::sin(k * x);
    const double sg = tension ? 1.0 : -1.0;
    TEval e;
    e.v = s.a0 + s.a1 * x + s.C * ch + s.S * sh - w * x * x / (2.0 * p);
    e.slope = s.a1 + k * (sg * s.C * sh + s.S * ch) - w * x / p;
    e.curvature = sg * k * k * (s.C * ch + s.S * sh) - w / p;
    return e;
}

// With EI = 1 the load shape and its particular part vanish at both ends, with
// zero slope at a held end and zero curvature at a released one.
TEST(BeamColumn, UniformLoadShapeMeetsEndConditions) {
    const double L = 3.0, w = 2.0, u = 1.3;
    for (int code : kCodes) {
        for (bool tension : {true, false}) {
            SCOPED_TRACE(code);
            SCOPED_TRACE(tension);
            const TBeamColumnShape s = BeamColumnShapeTerms(w, L, code, tension, u);
            const double k = u / L, p = tension ? k * k : -k * k;
            const TEval e1 = Evaluate(s, 0.0, k, tension, w, p), e2 = Evaluate(s, L, k, tension, w, p);
            const double tol = 1e-9 * w * std::pow(L, 4);
            EXPECT_NEAR(e1.v, 0.0, tol);
            EXPECT_NEAR(e2.v, 0.0, tol);
            EXPECT_NEAR(FixityReleasesEnd1(code) ? e1.curvature : e1.slope, 0.0, tol);
            EXPECT_NEAR(FixityReleasesEnd2(code) ? e2.curvature : e2.slope, 0.0, tol);
        }
    }
}

TEST(BeamColumn, ShapeFromEndsMeetsEndConditions) {
    const double L = 2.5, u = 2.1, d1 = 0.002, t1 = -0.003, d2 = -0.001, t2 = 0.004;
    for (int code : kCodes) {
        for (bool tension : {true, false}) {
            SCOPED_TRACE(code);
            const TBeamColumnShape s = StabilityShapeFromEnds(d1, t1, d2, t2, L, code, tension, u);
            const double k = u / L;
            const TEval e1 = Evaluate(s, 0.0, k, tension, 0.0, 1.0);
            const TEval e2 = Evaluate(s, L, k, tension, 0.0, 1.0);
            EXPECT_NEAR(e1.v, d1, 1e-12);
            EXPECT_NEAR(e2.v, d2, 1e-12);
            if (code == kFixityBothReleased) continue;
            EXPECT_NEAR(FixityReleasesEnd1(code) ? e1.curvature : e1.slope,
                        FixityReleasesEnd1(code) ? 0.0 : t1, 1e-12);
            EXPECT_NEAR(FixityReleasesEnd2(code) ? e2.curvature : e2.slope,
                        FixityReleasesEnd2(code) ? 0.0 : t2, 1e-12);
        }
    }
}

// A pinned column of length L with a uniform lateral load q and axial force P
// (compression negative), solved with the tangent stiffness and the beam-column
// load vector, its shape recovered in the stability form and read at mid-height.
struct TColumn {
    double moment, deflection;
};
TColumn SolvePinnedColumn(double p, double q, bool singlePrecision = false) {
    TMemberElement e = BeamAlongX(4.0);
    TTangentState state;
    state.settings.stabilityFunctions = true;
    state.endActions[0] = -p;
    state.endActions[6] = p;
    const TNonlinearMember member = MakeNonlinearMember(e, state, {}, false, false);
    const TMemberLoadValues load = Uniform(kUniformY, q);
    const TMatrix12 k = NonlinearMemberStiffness(member, {});
    const TVector12 v = NonlinearMemberLoadVector(member, load, 1.0, false);
    const TVector12 d = SolveFree(k, v, {5, 11});
    TMemberResultInputs in;
    in.key = {0, 1, 1};
    in.element = e;
    in.settings = state.settings;
    in.jointDisplacements = d;
    for (int i = 0; i < 12; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j) s += k[i][j] * d[j];
        in.endActions[i] = s - v[i];
    }
    in.endActions[0] = -p;
    in.endActions[6] = p;
    TVector12 dd = d;
    in.shape = NonlinearMemberShapeFromEnds(member, dd);
    AddShape(in.shape, NonlinearMemberLoadShape(member, load));
    in.memberLoads = {load};
    if (singlePrecision) {  // as the results store keeps them
        for (double& v : in.shape) v = static_cast<float>(v);
        for (double& v : in.endActions) v = static_cast<float>(v);
    }
    const TMemberActionsAlong along(in);
    EXPECT_EQ(along.BeamColumn(true), UsesStabilityShape(true, p, e.section.E * e.section.Ix, 4.0));
    return {ValueAt(along, 6, 2.0), ValueAt(along, 20, 2.0)};
}

TEST(BeamColumn, PinnedColumnNearEulerLoad) {
    const double L = 4.0, q = -3000.0;
    const double ei = SampleSection().E * SampleSection().Ix;
    const double euler = M_PI * M_PI * ei / (L * L);
    const TColumn linear = SolvePinnedColumn(0.0, q);
    EXPECT_NEAR(linear.moment, q * L * L / 8.0, 1e-6);
    for (double ratio : {0.3, 0.9}) {
        SCOPED_TRACE(ratio);
        const double p = -ratio * euler;
        const TColumn c = SolvePinnedColumn(p, q);
        // Exact: M = (q / k^2)(sec(kL/2) - 1), v = M / P - q L^2 / 8P.
        const double kk = -p / ei, u = std::sqrt(kk) * L;
        const double exactM = q / kk * (1.0 / std::cos(u / 2.0) - 1.0);
        EXPECT_NEAR(c.moment, exactM, 1e-6 * std::fabs(exactM));
        const double exactV = (exactM - q * L * L / 8.0) / (-p);
        EXPECT_NEAR(c.deflection, exactV, 1e-6 * std::fabs(exactV));
        // The simple amplification 1 / (1 - P/Pcr): of the deflection near the
        // Euler load, of the moment at moderate load, each within 1 %.
        const double amplification = 1.0 / (1.0 - ratio);
        if (ratio > 0.5)
            EXPECT_NEAR(c.deflection / linear.deflection, amplification, 0.01 * amplification);
        else
            EXPECT_NEAR(c.moment / linear.moment, amplification, 0.01 * amplification);
    }
}

// Stored in single precision, the shapes still give the deflection of a column
// under a small axial force: below the stability-shape limit the cubic, above
// it the circular form.
TEST(BeamColumn, SmallAxialForceInSinglePrecision) {
    const double L = 4.0, q = -3000.0;
    const double ei = SampleSection().E * SampleSection().Ix;
    const double euler = M_PI * M_PI * ei / (L * L);
    for (double ratio : {1e-7, 1e-3, 0.01}) {
        SCOPED_TRACE(ratio);
        const double p = -ratio * euler;
        const TColumn c = SolvePinnedColumn(p, q, true);
        const double kk = -p / ei, u = std::sqrt(kk) * L;
        const double exactM = q / kk * (1.0 / std::cos(u / 2.0) - 1.0);
        // The deflection in series form, free of cancellation at small u.
        const double exactV = 5.0 * q * std::pow(L, 4) / (384.0 * ei) / (1.0 - ratio);
        EXPECT_NEAR(c.deflection, exactV, 0.01 * std::fabs(exactV));
        EXPECT_NEAR(c.moment, exactM, 0.01 * std::fabs(exactM));
    }
}

TEST(BeamColumn, TensionStiffensTheColumn) {
    const double q = -3000.0, ei = SampleSection().E * SampleSection().Ix, L = 4.0;
    const TColumn linear = SolvePinnedColumn(0.0, q);
    const double p = 0.5 * M_PI * M_PI * ei / (L * L);
    const TColumn c = SolvePinnedColumn(p, q);
    const double kk = p / ei, u = std::sqrt(kk) * L;
    const double exactM = -q / kk * (1.0 / std::cosh(u / 2.0) - 1.0);
    EXPECT_NEAR(c.moment, exactM, 1e-6 * std::fabs(exactM));
    EXPECT_LT(std::fabs(c.moment), std::fabs(linear.moment));
    EXPECT_LT(std::fabs(c.deflection), std::fabs(linear.deflection));
}

// The beam-column formulas apply only above 1 N and where kL reaches the
// stability-shape limit; then, with no circular terms, the shear is
// 6 EIz a3 - P a1 rather than F1y.
TEST(BeamColumn, ThresholdAndShear) {
    TMemberResultInputs in;
    in.key = {0, 1, 1};
    in.element = BeamAlongX(4.0);
    in.settings.stabilityFunctions = true;
    in.shape[5] = 0.001;   // a1
    in.shape[7] = 2e-5;    // a3
    in.endActions[1] = 123.0;
    const double ei = SampleSection().E * SampleSection().Ix;
    in.endActions[0] = 1.0;  // |P| = 1: linear
    in.endActions[6] = -1.0;
    EXPECT_FALSE(TMemberActionsAlong(in).BeamColumn(true));
    EXPECT_DOUBLE_EQ(ValueAt(TMemberActionsAlong(in), 2, 1.0), 123.0);
    in.endActions[0] = 1.5;  // acting, but kL far below the limit: the cubic
    in.endActions[6] = -1.5;
    EXPECT_FALSE(TMemberActionsAlong(in).BeamColumn(true));
    const double p = -ei / 16.0;  // kL = 1 about z'
    in.endActions[0] = -p;
    in.endActions[6] = p;
    const TMemberActionsAlong m(in);
    EXPECT_TRUE(m.BeamColumn(true));
    EXPECT_NEAR(ValueAt(m, 2, 1.0), 6.0 * ei * 2e-5 - p * 0.001, 1e-6);
    EXPECT_NEAR(ValueAt(m, 6, 1.0), -ei * 6.0 * 2e-5 * 1.0, 1e-6);
    // A linear result of the same case never uses it.
    in.key = {0, 0, 1};
    EXPECT_FALSE(TMemberActionsAlong(in).BeamColumn(true));
}

// Tension (kL = 1), no end terms: a uniform load q shows dy' = -q x^2 / 2P
// and a constant Mz' = q EIz / P.
TEST(BeamColumn, ParticularPartOfUniformLoad) {
    const double ei = SampleSection().E * SampleSection().Ix, p = ei / 16.0;
    TMemberResultInputs in;
    in.key = {0, 1, 1};
    in.element = BeamAlongX(4.0);
    in.settings.stabilityFunctions = true;
    in.endActions[0] = -p;
    in.endActions[6] = p;
    in.memberLoads = {Uniform(kUniformY, -1000.0)};
    const TMemberActionsAlong m(in);
    for (double x : {0.0, 1.0, 3.0}) {
        EXPECT_NEAR(ValueAt(m, 6, x), -1000.0 * ei / p, 1e-6);
        EXPECT_NEAR(ValueAt(m, 20, x), 1000.0 * x * x / (2.0 * p), 1e-12);
    }
}

// Without axial force the nonlinear load vector and load shape equal the
// linear ones for every load form, in member and in global axes.
TEST(BeamColumn, NonlinearLoadPathWithoutAxialForceIsLinear) {
    const TMemberElement e = SampleElement({0, 0, 0}, {3.0, 1.0, 2.0}, {}, {}, 0.4);
    TTangentState state;
    state.settings.stabilityFunctions = true;
    state.settings.displacedAxes = true;  // with zero displacements: the plain axes
    const TNonlinearMember m = MakeNonlinearMember(e, state, {}, false, false);
    const TMemberLoadValues loads[] = {Uniform(-14, -2000.0),        Uniform(24, 1500.0),
                                       Load(13, 1.0, 2.0, 800.0, 0), Load(-4, 0.5, 1.0, 100, 300),
                                       Load(15, 1.5, 1.0, 250.0, 0), Load(4, 0.0, 0.0, 50, 50)};
    for (const TMemberLoadValues& load : loads) {
        SCOPED_TRACE(load.kind);
        const TVector12 linear = MemberLoadVector(e, load, 1.5);
        const TVector12 nonlinear = NonlinearMemberLoadVector(m, load, 1.5, false);
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(nonlinear[i], linear[i], 1e-9) << i;
        const TMemberShape ls = MemberLoadShape(e, load), ns = NonlinearMemberLoadShape(m, load);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(ns[i], ls[i], 1e-15) << i;
        TVector12 g = linear;
        EquivalentJointLoads(e, g);
        const TVector12 ng = NonlinearMemberLoadVector(m, load, 1.5, true);
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(ng[i], g[i], 1e-9) << i;
    }
}

}  // namespace
}  // namespace bw::test
