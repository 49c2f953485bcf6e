// Stability functions, the bowing factor and the beam-column fixed-end terms:
// the linear values at zero axial force, continuity through zero, and the
// closed forms away from it.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/element/EndFixity.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/nonlinear/StabilityFunctions.h"

namespace bw {
namespace {

// Textbook forms with u = kL, evaluated where they keep their digits.
double ClosedS(double u, bool tension) {
    if (tension)
        return u * (u * std::cosh(u) - std::sinh(u)) /
               (2.0 - 2.0 * std::cosh(u) + u * std::sinh(u));
    return u * (std::sin(u) - u * std::cos(u)) / (2.0 - 2.0 * std::cos(u) - u * std::sin(u));
}
double ClosedR(double u, bool tension) {
    if (tension) return (std::sinh(u) - u) / (u * std::cosh(u) - std::sinh(u));
    return (u - std::sin(u)) / (std::sin(u) - u * std::cos(u));
}

TEST(StabilityFunctions, LinearValuesWithoutAxialForce) {
    for (bool tension : {true, false}) {
        const TStabilityCoefficients c = StabilityFunctions(0.0, tension);
        EXPECT_DOUBLE_EQ(c.s, 4.0);
        EXPECT_DOUBLE_EQ(c.r, 0.5);
    }
}

TEST(StabilityFunctions, KnownValuesAndClosedForms) {
    // kL = 2: s 4.5076, r 0.4174 in tension; s 3.4361, r 0.6263 in compression.
    EXPECT_NEAR(StabilityFunctions(2.0, true).s, 4.5076, 5e-5);
    EXPECT_NEAR(StabilityFunctions(2.0, true).r, 0.4174, 5e-5);
    EXPECT_NEAR(StabilityFunctions(2.0, false).s, 3.4361, 5e-5);
    EXPECT_NEAR(StabilityFunctions(2.0, false).r, 0.6263, 5e-5);
    for (double u : {0.5, 0.99, 1.01, 1.5, 3.0, 4.0}) {
        for (bool tension : {true, false}) {
            SCOPED_TRACE(u);
            EXPECT_NEAR(StabilityFunctions(u, tension).s, ClosedS(u, tension), 1e-10);
            EXPECT_NEAR(StabilityFunctions(u, tension).r, ClosedR(u, tension), 1e-10);
        }
    }
    // At the Euler load of a pinned strut (kL = pi) the far-end-pinned
    // stiffness s (1 - r^2) vanishes.
    const TStabilityCoefficients e = StabilityFunctions(M_PI, false);
    EXPECT_NEAR(e.s * (1.0 - e.r * e.r), 0.0, 1e-9);
}

// s = 4 + 2 t / 15 and r = 1/2 - t / 40 near t = +-(kL)^2 = 0, on both sides.
TEST(StabilityFunctions, ContinuousThroughZero) {
    for (double u : {1e-6, 1e-4, 1e-2, 0.1}) {
        for (bool tension : {true, false}) {
            SCOPED_TRACE(u);
            const double t = tension ? u * u : -u * u;
            const TStabilityCoefficients c = StabilityFunctions(u, tension);
            EXPECT_NEAR(c.s, 4.0 + 2.0 * t / 15.0, 1e-2 * t * t + 1e-15);
            EXPECT_NEAR(c.r, 0.5 - t / 40.0, 1e-2 * t * t + 1e-15);
        }
    }
    EXPECT_GT(StabilityFunctions(0.5, true).s, 4.0);   // tension stiffens
    EXPECT_LT(StabilityFunctions(0.5, false).s, 4.0);  // compression softens
}

TEST(StabilityFunctions, AxialForceOfEndActions) {
    TVector12 f{};
    f[0] = -300.0;  // tension at end 1 (joint pulls back)
    f[6] = 310.0;
    EXPECT_DOUBLE_EQ(MemberAxialForce(f), 300.0);
    EXPECT_FALSE(AxialForceActs(1.0));
    EXPECT_TRUE(AxialForceActs(-1.0001));
}

// The shortening of a member bent by equal and opposite end actions (uniform
// curvature kappa = M / EI) is kappa^2 L^3 / 24 at small axial force.
TEST(StabilityFunctions, BowingShorteningOfUniformBending) {
    const double ei = 4e7, L = 5.0, m = 20000.0;
    const double expected = (m / ei) * (m / ei) * L * L * L / 24.0;
    for (double p : {1.0001, -1.0001, 10.0, -10.0}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(BowingShortening(p, ei, L, m, -m), expected, 1e-5 * expected);
    }
    // Tension straightens the member, compression bows it further.
    EXPECT_LT(BowingShortening(1e5, ei, L, m, -m), expected);
    EXPECT_GT(BowingShortening(-1e5, ei, L, m, -m), expected);
    // Across the switch from the series to the closed form nothing jumps.
    const double pSwitch = 0.1 * ei / (L * L);
    for (double sign : {1.0, -1.0}) {
        const double below = BowingShortening(sign * pSwitch * 0.999999, ei, L, m, 0.3 * m);
        const double above = BowingShortening(sign * pSwitch * 1.000001, ei, L, m, 0.3 * m);
        EXPECT_NEAR(below, above, 1e-6 * std::fabs(below));
    }
}

// The bowing factor pairs each plane's rigidity with that plane's moments.
TEST(StabilityFunctions, BowingFactorPairsPlanes) {
    const double ea = 2e9, L = 5.0, eiz = 4e7, eiy = 1e7, p = -2000.0, m = 20000.0;
    const double ubZ = BowingShortening(p, eiz, L, m, -m);
    const double ubY = BowingShortening(p, eiy, L, m, -m);
    EXPECT_NEAR(BowingFactor(p, ea, L, eiz, m, -m, eiy, 0.0, 0.0), 1.0 / (1.0 - ea * ubZ / (p * L)),
                1e-12);
    EXPECT_NEAR(BowingFactor(p, ea, L, eiz, 0.0, 0.0, eiy, m, -m), 1.0 / (1.0 - ea * ubY / (p * L)),
                1e-12);
    EXPECT_DOUBLE_EQ(BowingFactor(0.5, ea, L, eiz, m, -m, eiy, m, -m), 1.0);
    EXPECT_DOUBLE_EQ(BowingFactor(p, ea, L, eiz, 0.0, 0.0, eiy, 0.0, 0.0), 1.0);
    // Compression just above the threshold: a finite factor below 1.
    const double w = BowingFactor(-1.0001, ea, L, eiz, 100.0, -100.0, eiy, 0.0, 0.0);
    EXPECT_TRUE(std::isfinite(w));
    EXPECT_GT(w, 0.0);
    EXPECT_LT(w, 1.0);
}

// Fixed-end terms of a uniform load on a beam-column: the classical values as
// the axial force vanishes, continuous across the series switch, and equal to
// the closed forms away from it.
TEST(StabilityFunctions, BeamColumnUniformTerms) {
    const double w = -5000.0, L = 4.0;
    const int codes[] = {kFixityBothHeld, kFixityEnd1Released, kFixityEnd2Released,
                         kFixityBothReleased};
    for (int code : codes) {
        for (bool tension : {true, false}) {
            SCOPED_TRACE(code);
            SCOPED_TRACE(tension);
            const TPlaneEndTerms small = BeamColumnUniformTerms(w, L, code, tension, 1e-5);
            const TPlaneEndTerms linear = FixedEndTerms(w, L, L, 2, code, 0.0);
            EXPECT_NEAR(small.F1, linear.F1, 1e-6);
            EXPECT_NEAR(small.M1, linear.M1, 1e-6);
            EXPECT_NEAR(small.F2, linear.F2, 1e-6);
            EXPECT_NEAR(small.M2, linear.M2, 1e-6);
            const double u = std::sqrt(0.05);
            const TPlaneEndTerms a = BeamColumnUniformTerms(w, L, code, tension, u * 0.999999);
            const TPlaneEndTerms b = BeamColumnUniformTerms(w, L, code, tension, u * 1.000001);
            const double tol = 1e-7 * std::fabs(w) * L * L;
            EXPECT_NEAR(a.F1, b.F1, tol);
            EXPECT_NEAR(a.M1, b.M1, tol);
            EXPECT_NEAR(a.M2, b.M2, tol);
            // Equilibrium of the member: the end forces carry the load.
            EXPECT_NEAR(a.F1 + a.F2, w * L, 1e-6);
        }
    }
    // Held at both ends in compression at kL = 2, from the circular closed form.
    const double u = 2.0;
    const double held = w * L * L * (u * std::sin(u) + 2.0 * std::cos(u) - 2.0) /
                        (2.0 * u * u * (std::cos(u) - 1.0));
    EXPECT_NEAR(BeamColumnUniformTerms(w, L, kFixityBothHeld, false, u).M1, held, 1e-9);
    EXPECT_GT(std::fabs(held), std::fabs(w) * L * L / 12.0);  // compression raises it
}

// E_n(t) = n! sum t^m / (2m + n)!: its first three terms near t = 0, and on both sides
// of the switch from the series the textbook forms of ch and sh (z = sqrt|t|).
TEST(StabilityFunctions, BeamColumnPowers) {
    for (double t : {1e-12, -1e-12, 1e-4, -1e-4}) {
        SCOPED_TRACE(t);
        const TBeamColumnPowers p = BeamColumnPowers(t);
        for (int n = 0; n < 6; ++n) {
            const double a = (n + 1.0) * (n + 2.0), b = a * (n + 3.0) * (n + 4.0);
            EXPECT_NEAR(p.e[n], 1.0 + t / a + t * t / b, std::fabs(t * t * t) + 4e-16) << "E" << n;
        }
    }
    for (double t : {0.999, 1.001, 4.0, -0.999, -1.001, -4.0, -30.0}) {
        SCOPED_TRACE(t);
        const double z = std::sqrt(std::fabs(t));
        const double ch = t > 0 ? std::cosh(z) : std::cos(z), sh = t > 0 ? std::sinh(z) : std::sin(z);
        const double closed[6] = {ch,
                                  sh / z,
                                  2.0 * (ch - 1.0) / t,
                                  6.0 * (sh / z - 1.0) / t,
                                  24.0 * (ch - 1.0 - t / 2.0) / (t * t),
                                  120.0 * (sh / z - 1.0 - t / 6.0) / (t * t)};
        const TBeamColumnPowers p = BeamColumnPowers(t);
        for (int n = 0; n < 6; ++n) EXPECT_NEAR(p.e[n], closed[n], 1e-12) << "E" << n;
    }
}

}  // namespace
}  // namespace bw
