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
// v, v', v'' with EI = 1 of a stored shape in either form (written out with ch and
// sh, at a kL where they keep their digits) and of the particular part of a uniform
// load w that the reader adds: -w x^2 / 2P in the closed form, w (ch - 1 - s (kx)^2 / 2)
// / k^4 in the series form.
TEval Evaluate(const TBeamColumnShape& s, double x, double k, bool tension, bool series, double w) {
    const double z = k * x;
    const double ch = tension ? std::cosh(z) : std::cos(z), sh = tension ? std::sinh(z) : std::sin(z);
    const double sg = tension ? 1.0 : -1.0, p = sg * k * k;
    TEval e;
    e.v = s.a0 + x * (s.a1 + x * (s.a2 + x * s.a3));
    e.slope = s.a1 + x * (2.0 * s.a2 + 3.0 * x * s.a3);
    e.curvature = 2.0 * s.a2 + 6.0 * x * s.a3;
    if (series) {
        e.v += s.C * (ch - 1.0 - sg * z * z / 2.0) + s.S * (sh - z - sg * z * z * z / 6.0);
        e.slope += k * (s.C * sg * (sh - z) + s.S * (ch - 1.0 - sg * z * z / 2.0));
        e.curvature += k * k * sg * (s.C * (ch - 1.0) + s.S * (sh - z));
        e.v += w * (ch - 1.0 - sg * z * z / 2.0) / (k * k * k * k);
        e.slope += w * sg * (sh - z) / (k * k * k);
        e.curvature += w * sg * (ch - 1.0) / (k * k);
    } else {
        e.v += s.C * ch + s.S * sh - w * x * x / (2.0 * p);
        e.slope += k * (sg * s.C * sh + s.S * ch) - w * x / p;
        e.curvature += sg * k * k * (s.C * ch + s.S * sh) - w / p;
    }
    return e;
}

// With EI = 1 the load shape and its particular part vanish at both ends, with
// zero slope at a held end and zero curvature at a released one, in either form.
TEST(BeamColumn, UniformLoadShapeMeetsEndConditions) {
    const double L = 3.0, w = 2.0, u = 1.3;
    for (int code : kCodes) {
        for (bool tension : {true, false}) {
            for (bool series : {false, true}) {
                SCOPED_TRACE(testing::Message() << code << (tension ? " tension" : " compression")
                                                << (series ? " series" : " closed"));
                const TBeamColumnShape s = BeamColumnShapeTerms(w, L, code, tension, u, series);
                const double k = u / L;
                const TEval e1 = Evaluate(s, 0.0, k, tension, series, w);
                const TEval e2 = Evaluate(s, L, k, tension, series, w);
                const double tol = 1e-9 * w * std::pow(L, 4);
                EXPECT_NEAR(e1.v, 0.0, tol);
                EXPECT_NEAR(e2.v, 0.0, tol);
                EXPECT_NEAR(FixityReleasesEnd1(code) ? e1.curvature : e1.slope, 0.0, tol);
                EXPECT_NEAR(FixityReleasesEnd2(code) ? e2.curvature : e2.slope, 0.0, tol);
            }
        }
    }
}

TEST(BeamColumn, ShapeFromEndsMeetsEndConditions) {
    const double L = 2.5, u = 2.1, d1 = 0.002, t1 = -0.003, d2 = -0.001, t2 = 0.004;
    for (int code : kCodes) {
        for (bool tension : {true, false}) {
            for (bool series : {false, true}) {
                SCOPED_TRACE(testing::Message() << code << (tension ? " tension" : " compression")
                                                << (series ? " series" : " closed"));
                const TBeamColumnShape s = StabilityShapeFromEnds(d1, t1, d2, t2, L, code, tension, u, series);
                const double k = u / L;
                const TEval e1 = Evaluate(s, 0.0, k, tension, series, 0.0);
                const TEval e2 = Evaluate(s, L, k, tension, series, 0.0);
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
    EXPECT_EQ(along.BeamColumn(true), std::fabs(p) > 1.0);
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

// Stored in single precision, the shapes still give the moment and deflection of a
// column under a small axial force, kL from 1e-3 to 0.31: the series form below
// kSeriesShapeLimit, the circular form above.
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
        // The deflection amplified by 1 / (1 - P / Pe), within 4e-5 of the exact one at
        // these loads, where the exact form would cancel its digits.
        const double exactV = 5.0 * q * std::pow(L, 4) / (384.0 * ei) / (1.0 - ratio);
        EXPECT_NEAR(c.deflection, exactV, 1e-4 * std::fabs(exactV));
        EXPECT_NEAR(c.moment, exactM, 1e-5 * std::fabs(exactM));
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

// The beam-column formulas apply only above 1 N, at every kL; then, with no
// axial-force terms, the shear is 6 EIz a3 - P a1 rather than F1y, and the moment
// the cubic's.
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
    // Acting at kL = 1e-3 (the series form) and at kL = 1 (the closed form) about z'.
    for (const double p : {-1.5, -ei / 16.0}) {
        SCOPED_TRACE(p);
        in.endActions[0] = -p;
        in.endActions[6] = p;
        const TMemberActionsAlong m(in);
        EXPECT_TRUE(m.BeamColumn(true));
        EXPECT_NEAR(ValueAt(m, 2, 1.0), 6.0 * ei * 2e-5 - p * 0.001, 1e-6);
        EXPECT_NEAR(ValueAt(m, 6, 1.0), -ei * 6.0 * 2e-5 * 1.0, 1e-6);
    }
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

// Read along the member at its ends, the stored shape (single precision, as the
// results store keeps it) gives the end actions the stability functions gave, to
// 1e-4 of the plane's largest, at every kL from none to well beyond the point where
// the shape changes form, in compression and tension: a member along x' bent in both
// planes by its end displacements under the default settings ("P-d", "P-D"), with a
// full-length uniform load and a point load across each plane, one end released
// about y'. Its end translations come back as well.
TEST(BeamColumn, AlongTheMemberItsEndActionsAtEveryKL) {
    const double L = 4.0;
    TMemberElement e = BeamAlongX(L);
    e.fixity.aboutY = kFixityEnd2Released;
    const double eiz = e.section.E * e.section.Ix, ea = e.section.E * e.section.A;
    const std::vector<TMemberLoadValues> loads = {Uniform(kUniformY, -2500.0), Uniform(kUniformZ, 1800.0),
                                                  Load(kPointY, 1.3, 0.0, 4000.0, 0.0),
                                                  Load(kPointZ, 2.9, 0.0, -3000.0, 0.0)};
    const double kLs[] = {0.0, 1e-3, 3e-3, 0.01, 0.05, 0.1, 0.2, 0.249, 0.251, 0.5, 1.0, 2.0, 3.0};
    for (const double kL : kLs) {
        for (const bool tension : {false, true}) {
            // kL about z' (E Ix); the x'-z' plane's own kL is twice that.
            const double p = (tension ? 1.0 : -1.0) * kL * kL * eiz / (L * L);
            SCOPED_TRACE(testing::Message() << "kL " << kL << (tension ? " tension" : " compression"));
            TTangentState state;
            state.settings.stabilityFunctions = true;
            state.settings.displacedAxes = true;
            state.endActions[0] = -p;
            state.endActions[6] = p;
            // The chord stretched by p L / EA in its turn, so that the end actions carry p.
            const double across = std::hypot(-0.006, 0.008), chord = L * (1.0 + p / ea);
            const double stretch = std::sqrt(chord * chord - across * across) - L;
            const TVector12 d{0.0, 0.004, -0.003, 0.0005, 0.002, -0.001, stretch, -0.002, 0.005, -0.0005, 0.0, 0.003};
            const TNonlinearMember member = MakeNonlinearMember(e, state, d, false, false);
            TVector12 dd = d;
            TVector12 actions = NonlinearEndForces(member, dd);
            dd = d;
            TMemberShape shape = NonlinearMemberShapeFromEnds(member, dd);
            for (const TMemberLoadValues& load : loads) {
                const TVector12 v = NonlinearMemberLoadVector(member, load, 1.0, false);
                for (int i = 0; i < 12; ++i) actions[i] -= v[i];
                AddShape(shape, NonlinearMemberLoadShape(member, load));
            }
            TMemberResultInputs in;
            in.key = {0, 1, 1};
            in.element = e;
            in.settings = state.settings;
            in.jointDisplacements = d;
            in.memberLoads = loads;
            for (int i = 0; i < 12; ++i) in.endActions[i] = static_cast<float>(actions[i]);
            for (int i = 0; i < 16; ++i) in.shape[i] = static_cast<float>(shape[i]);
            const TMemberActionsAlong along(in);
            EXPECT_EQ(along.BeamColumn(true), std::fabs(p) > 1.0);
            // Each plane's shear, moment and translation at both ends against the end
            // actions (joint on member) and end displacements.
            struct TPlaneKinds {
                int shear, moment, deflection;
                int force1, moment1, translation1;
            };
            const TPlaneKinds planes[] = {{2, 6, 20, 1, 5, 1}, {3, 5, 21, 2, 4, 2}};
            for (const TPlaneKinds& k : planes) {
                const double forces = std::max(std::fabs(actions[k.force1]), std::fabs(actions[k.force1 + 6]));
                const double moments = std::max(std::fabs(actions[k.moment1]), std::fabs(actions[k.moment1 + 6]));
                EXPECT_NEAR(ValueAt(along, k.shear, 0.0), actions[k.force1], 1e-4 * forces) << "kind " << k.shear;
                EXPECT_NEAR(ValueAt(along, k.shear, L), -actions[k.force1 + 6], 1e-4 * forces) << "kind " << k.shear;
                EXPECT_NEAR(ValueAt(along, k.moment, 0.0), actions[k.moment1], 1e-4 * moments) << "kind " << k.moment;
                EXPECT_NEAR(ValueAt(along, k.moment, L), -actions[k.moment1 + 6], 1e-4 * moments) << "kind " << k.moment;
                const double translations = std::max(std::fabs(d[k.translation1]), std::fabs(d[k.translation1 + 6]));
                EXPECT_NEAR(ValueAt(along, k.deflection, 0.0), d[k.translation1], 1e-4 * translations);
                EXPECT_NEAR(ValueAt(along, k.deflection, L), d[k.translation1 + 6], 1e-4 * translations);
            }
        }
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
