// The direct integration against the closed-form response of one degree of freedom.
#include "TimeHistoryFixture.h"

#include <complex>

namespace bw::test {
namespace {

class NewmarkSdof : public TimeHistoryTest {
protected:
    void SetUp() override {
        TimeHistoryTest::SetUp();
        Column(3.0, 20e3);
    }
    // A dynamic case of a force series along x at the column's top.
    int ForceCase(double dt, int steps, int series, double factor = 1.0) {
        const int c = Case(TimeHistoryKind::Dynamic, dt, steps);
        int index = 0;
        EXPECT_EQ(model.TimeHistoryCases.Case(c).AddJointLoad(index, 2, 1, factor, Ref(series)), 0);
        return c;
    }
};

TEST_F(NewmarkSdof, StepLoadOscillatesBetweenZeroAndTwiceTheStaticDeflection) {
    const double T = Period(), dt = T / 50, F = 10e3;
    const int steps = 150;  // three periods
    const int s = Series("Step", 2, dt, steps * dt, [&](double) { return F; });
    const int c = ForceCase(dt, steps, s);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);

    const std::vector<double> u = History(c, 2, 1);
    ASSERT_EQ(u.size(), std::size_t(steps + 1));
    const double uStatic = F / stiffness;
    const auto [lo, hi] = std::minmax_element(u.begin(), u.end());
    EXPECT_TRUE(Near(*hi, 2 * uStatic, 0.01));
    EXPECT_NEAR(*lo, 0.0, 0.01 * uStatic);
    // Successive peaks one period apart, the first at half a period.
    const std::vector<int> peaks = Peaks(u);
    ASSERT_GE(peaks.size(), 3u);
    EXPECT_NEAR(peaks[0] * dt, T / 2, 0.01 * T);
    EXPECT_NEAR((peaks[2] - peaks[0]) * dt / 2, T, 0.01 * T);
    // The first period follows u = F/k (1 - cos wt); later the period's small
    // lengthening (about (w dt)^2 / 12) shows as a growing phase lag.
    for (int i = 0; i <= 50; ++i)
        EXPECT_NEAR(u[i], uStatic * (1 - std::cos(Omega() * i * dt)), 0.01 * uStatic) << "increment " << i;
    // The support holds the spring force and the top's inertia: the base reaction is -k u.
    const std::vector<double> rx = History(c, 1, 1, true);
    for (int i = 0; i <= steps; i += 10) EXPECT_NEAR(rx[i], -stiffness * u[i], 1e-3 * F) << "increment " << i;
}

TEST_F(NewmarkSdof, AJointSpringBesideTheColumnIsASupportToo) {
    // A spring as stiff as the column at its top: the period of 2k, and at every increment
    // the spring holds -k_s u beside the base's -k u, together all the top does not carry
    // on its mass.
    const double springStiffness = stiffness;
    ASSERT_TRUE(model.SetJointSpring(2, springStiffness, 1));
    const double T = kTwoPi / std::sqrt((stiffness + springStiffness) / mass), dt = T / 50, F = 10e3;
    const int steps = 100;
    const int s = Series("Step", 2, dt, steps * dt, [&](double) { return F; });
    const int c = ForceCase(dt, steps, s);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);

    const std::vector<double> u = History(c, 2, 1);
    const std::vector<double> base = History(c, 1, 1, true), top = History(c, 2, 1, true);
    const std::vector<double> total = TotalHistory(c, 1);
    const double uStatic = F / (stiffness + springStiffness);
    EXPECT_TRUE(Near(*std::max_element(u.begin(), u.end()), 2 * uStatic, 0.01));
    for (int i = 0; i <= steps; i += 10) {
        EXPECT_NEAR(base[i], -stiffness * u[i], 1e-3 * F) << "increment " << i;
        EXPECT_NEAR(top[i], -springStiffness * u[i], 1e-3 * F) << "increment " << i;
        EXPECT_NEAR(total[i], base[i] + top[i], 1e-3 * F) << "increment " << i;
    }
}

TEST_F(NewmarkSdof, DampedPeaksDecayByTheLogarithmicDecrement) {
    const double T = Period(), dt = T / 100, F = 10e3, zeta = 0.05;
    const int steps = 500;
    const int s = Series("Step", 2, dt, steps * dt, [&](double) { return F; });
    const int c = ForceCase(dt, steps, s);
    // Entered as a ratio at the natural frequency (both frequencies the same).
    TTimeHistoryCase& thc = model.TimeHistoryCases.Case(c);
    thc.DampingEntry = DampingInput::Ratio;
    thc.DampingRatio = zeta;
    thc.Frequency1 = thc.Frequency2 = 1 / T;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);

    const std::vector<double> u = History(c, 2, 1);
    const double uStatic = F / stiffness;
    const std::vector<int> peaks = Peaks(u);
    ASSERT_GE(peaks.size(), 4u);
    const double expected = std::exp(-kTwoPi * zeta / std::sqrt(1 - zeta * zeta));
    for (std::size_t p = 0; p + 1 < 4; ++p) {
        const double ratio = (u[peaks[p + 1]] - uStatic) / (u[peaks[p]] - uStatic);
        EXPECT_TRUE(Near(ratio, expected, 0.01)) << "peaks " << p << " and " << p + 1;
    }
    // The motion about the static deflection decays as exp(-zeta w t).
    const double t = peaks[3] * dt;
    EXPECT_TRUE(Near(u[peaks[3]] - uStatic, uStatic * std::exp(-zeta * Omega() * t), 0.02));
}

TEST_F(NewmarkSdof, HarmonicLoadAtResonanceGrowsAsTheClosedForm) {
    const double T = Period(), w = Omega(), dt = T / 100, F = 1e3;
    const int steps = 500;
    const int s = Series("Sine", 2, dt, steps * dt, [&](double t) { return std::sin(w * t); });
    const int c = ForceCase(dt, steps, s, F);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);

    const std::vector<double> u = History(c, 2, 1);
    // u = F / 2k (sin wt - wt cos wt): the envelope grows by pi F/k every period.
    const double scale = F / (2 * stiffness);
    for (int i = 0; i <= steps; i += 25) {
        const double t = i * dt;
        EXPECT_NEAR(u[i], scale * (std::sin(w * t) - w * t * std::cos(w * t)), 0.02 * scale * w * t + 1e-3 * scale)
            << "t = " << t;
    }
    const double last = std::fabs(*std::max_element(u.begin() + 400, u.end(), [](double a, double b) {
        return std::fabs(a) < std::fabs(b);
    }));
    EXPECT_TRUE(Near(last, scale * w * steps * dt, 0.02));
}

TEST_F(NewmarkSdof, MasslessRotationFollowsTheTopStatically) {
    // The top free to turn: a cantilever of stiffness 3 EI / h^3 whose rotation has no
    // mass, so the mass matrix is singular.
    Restrain(2, {0, 1, 1, 1, 1, 0});
    const double k = 3 * EI() / 27.0, T = kTwoPi * std::sqrt(mass / k), dt = T / 50, F = 10e3;
    const int steps = 100;
    const int s = Series("Step", 2, dt, steps * dt, [&](double) { return F; });
    const int c = ForceCase(dt, steps, s);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::vector<double> u = History(c, 2, 1);
    const auto [lo, hi] = std::minmax_element(u.begin(), u.end());
    EXPECT_TRUE(Near(*hi, 2 * F / k, 0.01));
    EXPECT_NEAR(*lo, 0.0, 0.01 * F / k);
    const std::vector<int> peaks = Peaks(u);
    ASSERT_GE(peaks.size(), 2u);
    EXPECT_NEAR((peaks[1] - peaks[0]) * dt, T, 0.01 * T);
}

// A lumped mass without rotary inertia starts in equilibrium with the load of t = 0: the
// history is the exact one of the average-acceleration scheme, not half a step behind it.
// The scheme maps each continuous eigenvalue mu to (1 + mu dt / 2) / (1 - mu dt / 2), so a
// step from rest gives u_n = u_s + Re(K lambda^n), K = -u_s (1 - i zeta / sqrt(1 - zeta^2));
// undamped, u_n = u_s (1 - cos n Omega) with Omega = 2 atan(w dt / 2).
TEST_F(NewmarkSdof, LumpedMassStartsInEquilibriumWithTheLoadAtTimeZero) {
    Restrain(2, {0, 1, 1, 1, 1, 0});  // the top translates along x and turns about z, massless
    const double h = 3.0, k = 3 * EI() / (h * h * h), w = std::sqrt(k / mass);
    const double dt = 0.15 / w, F = 10e3, M0 = 5e3, A = 2.0;
    const int steps = 300;
    const auto One = [](double) { return 1.0; };
    enum Load { Force, Moment, Ground };
    struct Row {
        Load load;
        double zeta;  // from mass-proportional damping, which the massless rotation lacks
        const char* what;
    } rows[] = {{Force, 0.0, "step force"},
                {Moment, 0.0, "step moment on the massless rotation"},
                {Ground, 0.0, "step ground acceleration"},
                {Force, 0.05, "step force, damped"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        model.TimeHistoryCases.Reset();
        const int c = Case(row.load == Ground ? TimeHistoryKind::Seismic : TimeHistoryKind::Dynamic, dt, steps);
        TTimeHistoryCase& thc = model.TimeHistoryCases.Case(c);
        thc.RayleighAlpha = 2 * row.zeta * w;
        int index = 0;
        // The static deflection of the top and the rotation of the top held still.
        double us = 0.0, heldRotation = 0.0;
        switch (row.load) {
            case Force:
                ASSERT_EQ(thc.AddJointLoad(index, 2, 1, F, Ref(Series("Unit", 2, dt, steps * dt, One))), 0);
                us = F / k;
                break;
            case Moment:
                // A moment about z turns the top's tangent from +y towards -x.
                ASSERT_EQ(thc.AddJointLoad(index, 2, 6, M0, Ref(Series("Unit", 2, dt, steps * dt, One))), 0);
                us = -M0 * h * h / (2 * EI());
                heldRotation = M0 * h / (4 * EI());
                break;
            case Ground: {
                TExcitation& x = thc.Excitations[0];
                x.InUse = 1;
                x.Direction = {1, 0, 0};
                x.SetSeries(Ref(Series("Ground", 1, dt, steps * dt, [&](double) { return A; })));
                us = -mass * A / k;  // relative to the ground
                break;
            }
        }
        ASSERT_EQ(Solve(), AnalysisCode::Ok);
        const std::vector<double> u = History(c, 2, 1), rz = History(c, 2, 6);
        ASSERT_EQ(u.size(), std::size_t(steps + 1));
        const double s = std::sqrt(1 - row.zeta * row.zeta);
        const std::complex<double> mu(-row.zeta * w, w * s), lambda = (1.0 + mu * dt / 2.0) / (1.0 - mu * dt / 2.0);
        const std::complex<double> K = -us * std::complex<double>(1.0, -row.zeta / s);
        // The worst increments of the top's translation and of its massless rotation, which
        // follows the translation statically.
        double worstU = 0.0, worstRz = 0.0;
        int atU = 0, atRz = 0;
        for (int n = 0; n <= steps; ++n) {
            const double expected = us + std::real(K * std::pow(lambda, n));
            const double du = std::fabs(u[n] - expected), drz = std::fabs(rz[n] - (heldRotation - 1.5 * expected / h));
            if (du > worstU) worstU = du, atU = n;
            if (drz > worstRz) worstRz = drz, atRz = n;
        }
        EXPECT_LE(worstU, 1e-6 * std::fabs(us)) << "increment " << atU;
        EXPECT_LE(worstRz, 1e-6 * std::fabs(us) / h) << "increment " << atRz;
        if (row.zeta == 0.0) {
            EXPECT_NEAR(u[1], us * (1 - std::cos(2 * std::atan(w * dt / 2))), 1e-6 * std::fabs(us));
        }
    }
}

TEST_F(NewmarkSdof, RayleighCoefficientsFromARatioAtTwoFrequencies) {
    // C = alpha M + beta K gives the ratio exactly at the two frequencies, less between.
    const TRayleighDamping d = RayleighFromRatio(0.05, 2.0, 10.0);
    EXPECT_NEAR(RayleighRatioAt(d, 2.0), 0.05, 1e-12);
    EXPECT_NEAR(RayleighRatioAt(d, 10.0), 0.05, 1e-12);
    EXPECT_LT(RayleighRatioAt(d, 5.0), 0.05);
    // A ratio without frequencies takes the first two natural frequencies, else the
    // case's own coefficients.
    TTimeHistoryCase thc;
    thc.DampingEntry = DampingInput::Ratio;
    thc.DampingRatio = 0.05;
    thc.RayleighAlpha = 0.3;
    thc.RayleighBeta = 0.0;
    const TRayleighDamping modal = CaseDamping(thc, {0.0, 2.0, 10.0, 14.0});  // a rigid-body mode first
    EXPECT_NEAR(modal.alpha, d.alpha, 1e-12);
    EXPECT_NEAR(modal.beta, d.beta, 1e-12);
    const TRayleighDamping own = CaseDamping(thc, {});
    EXPECT_EQ(own.alpha, 0.3);
    EXPECT_EQ(own.beta, 0.0);
}

TEST_F(NewmarkSdof, CancelledOrFailedRunLeavesNoResultsFile) {
    const double dt = Period() / 20;
    const int s = Series("Step", 2, dt, 40 * dt, [](double) { return 1.0; });
    ForceCase(dt, 40, s);
    int polls = 0;
    ComputeMemberLengths(model);
    ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
    const int code = SolveTimeHistory(
        model, sections, dof, library, options, dir.File("frame.bth"), file, nullptr, [&] { return ++polls > 10; },
        failure);
    EXPECT_EQ(code, AnalysisCode::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(dir.File("frame.bth")));
    EXPECT_FALSE(file.InUse());
}

}  // namespace
}  // namespace bw::test
