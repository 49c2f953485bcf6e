// The direct integration against the closed-form response of one degree of freedom.
#include "TimeHistoryFixture.h"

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
    // mass, so the mass matrix is singular and the load takes effect over the first step.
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
    const int code = SolveTimeHistory(model, dof, library, options, dir.File("frame.bth"), file, nullptr,
                                      [&] { return ++polls > 10; }, failure);
    EXPECT_EQ(code, AnalysisCode::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(dir.File("frame.bth")));
    EXPECT_FALSE(file.InUse());
}

}  // namespace
}  // namespace bw::test
