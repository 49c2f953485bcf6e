// Seismic cases: relative displacements under a ground acceleration, the reactions of
// the absolute motion, and the envelopes and their sources.
#include "TimeHistoryFixture.h"

#include "mechanics/element/MemberMass.h"
#include "results/TimeHistoryResults.h"

namespace bw::test {
namespace {

class TimeHistorySeismic : public TimeHistoryTest {
protected:
    // A ground acceleration A sin(W t) along x, W = ratio * w, for `periods` periods of
    // the column at 100 steps a period.
    int SineCase(double ratio, double A, int periods) {
        dt = Period() / 100;
        steps = 100 * periods;
        W = ratio * Omega();
        const int s = Series("Ground", 1, dt, steps * dt, [&](double t) { return A * std::sin(W * t); });
        const int c = Case(TimeHistoryKind::Seismic, dt, steps);
        TExcitation& x = model.TimeHistoryCases.Case(c).Excitations[0];
        x.InUse = 1;
        x.Direction = {1, 0, 0};
        x.SetSeries(Ref(s));
        return c;
    }
    // The cantilever with its own mass (the section's per length) and a mass at its top.
    void MassedColumn(double h, double topMass) {
        Cantilever(h);
        ASSERT_EQ(model.SetJointMasses(2, {topMass, topMass, topMass, 0, 0, 0}), 1);
    }
    // A ground acceleration held at ag from t = 0 along x (1) or y (2) in case c.
    void HeldGround(int c, int direction, double ag) {
        TTimeHistoryCase& thc = model.TimeHistoryCases.Case(c);
        TExcitation& x = thc.Excitations[0];
        x.InUse = 1;
        x.Direction = {direction == 1 ? 1.0 : 0.0, direction == 2 ? 1.0 : 0.0, 0};
        x.SetSeries(Ref(Series("Held", 1, thc.TimeStep, thc.StepCount * thc.TimeStep, [=](double) { return ag; })));
    }
    double EA() const { return Property(kPropE) * Property(kPropA); }
    double dt = 0.0, W = 0.0;
    int steps = 0;
};

TEST_F(TimeHistorySeismic, OneStoreyShearFrameFollowsTheClosedFormRelativeDisplacement) {
    Column(3.0, 20e3);
    const double A = 2.0, r = 0.5;
    const int c = SineCase(r, A, 3);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);

    // u'' + w^2 u = -A sin(W t) from rest: u = -A / (w^2 (1 - r^2)) (sin W t - r sin w t).
    const double w = Omega(), amplitude = A / (w * w * (1 - r * r));
    const std::vector<double> u = History(c, 2, 1);
    ASSERT_EQ(u.size(), std::size_t(steps + 1));
    for (int i = 0; i <= steps; ++i) {
        const double t = i * dt;
        EXPECT_NEAR(u[i], -amplitude * (std::sin(W * t) - r * std::sin(w * t)), 0.01 * amplitude) << "t = " << t;
    }
    // The ground moves the support; the base reaction is the top's absolute inertia,
    // m (u'' + a_g) = -k u.
    const std::vector<double> total = TotalHistory(c, 1);
    for (int i = 0; i <= steps; i += 20) EXPECT_NEAR(total[i], -stiffness * u[i], 1e-3 * stiffness * amplitude);
}

TEST_F(TimeHistorySeismic, ReactionsIncludeTheInertiaOfMassesOnTheSupports) {
    Column(3.0, 20e3);
    const double baseMass = 5e3, A = 2.0;
    ASSERT_EQ(model.SetJointMasses(1, {baseMass, baseMass, baseMass, 0, 0, 0}), 1);
    const int c = SineCase(0.5, A, 1);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::vector<double> u = History(c, 2, 1), rx = History(c, 1, 1, true);
    for (int i = 0; i <= steps; i += 10) {
        const double ag = A * std::sin(W * i * dt);
        EXPECT_NEAR(rx[i], -stiffness * u[i] + baseMass * ag, 1e-3 * baseMass * A) << "increment " << i;
    }
}

// A cantilever column with its own mass and a mass at its top, under a ground acceleration
// held from t = 0 and damped critically until it stands still relative to the ground:
// the support then pushes the whole mass along, (m_top + m L) a_g, the base moment is that
// of the inertia, and the top's deflection is the static one of a point load m_top a_g at
// the top and a uniform load m a_g along the column. A consistent mass ties the column's
// inertia partly to the base, which moves with the ground.
TEST_F(TimeHistorySeismic, HeldGroundAccelerationIsCarriedByTheSupportWhateverTheMassMatrix) {
    const double h = 3.0, top = 500.0, ag = 2.0;
    MassedColumn(h, top);
    const double m = Property(kPropMass), column = m * h, EI = AnalysisTest::EI(), EA = TimeHistorySeismic::EA();

    // The two natural frequencies (hertz) of the top's sway and turn with the consistent
    // mass: K = EI/h^3 [12, -6h; -6h, 4h^2], M = mh/420 [156, -22h; -22h, 4h^2] + top on the sway.
    const double k11 = 12 * EI / (h * h * h), k12 = -6 * EI / (h * h), k22 = 4 * EI / h;
    const double m11 = 156 * column / 420 + top, m12 = -22 * h * column / 420, m22 = 4 * h * h * column / 420;
    const double qa = m11 * m22 - m12 * m12, qb = -(k11 * m22 + k22 * m11 - 2 * k12 * m12), qc = k11 * k22 - k12 * k12;
    const double root = std::sqrt(qb * qb - 4 * qa * qc);
    const double sway1 = std::sqrt((-qb - root) / (2 * qa)) / kTwoPi, sway2 = std::sqrt((-qb + root) / (2 * qa)) / kTwoPi;
    const double lumpedSway = std::sqrt(3 * EI / (h * h * h) / (top + column / 2)) / kTwoPi;
    const double axial = std::sqrt(EA / h / (top + column / 3)) / kTwoPi;

    struct Row {
        int massType;
        int direction;  // 1 x, 2 y
        double f1, f2;  // hertz, damped critically
        double top;     // the top's displacement along the ground's direction, relative to it
        const char* what;
    } rows[] = {
        {kConsistentMass, 1, sway1, sway2, -(top * h * h * h / (3 * EI) + m * h * h * h * h / (8 * EI)) * ag,
         "consistent mass, sway"},
        {kConsistentMass, 2, axial, axial, -(top * h / EA + m * h * h / (2 * EA)) * ag, "consistent mass, along the column"},
        {kLumpedMass, 1, lumpedSway, lumpedSway, -(top + column / 2) * h * h * h / (3 * EI) * ag, "lumped mass, sway"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        model.TimeHistoryCases.Reset();
        options.massType = row.massType;
        // Six periods of the lowest mode, 100 steps each.
        const int c = Case(TimeHistoryKind::Seismic, 1 / (100 * row.f1), 600);
        TTimeHistoryCase& thc = model.TimeHistoryCases.Case(c);
        thc.DampingEntry = DampingInput::Ratio;
        thc.DampingRatio = 1.0;
        thc.Frequency1 = row.f1;
        thc.Frequency2 = row.f2;
        HeldGround(c, row.direction, ag);
        ASSERT_EQ(Solve(), AnalysisCode::Ok);

        const double total = (top + column) * ag;
        EXPECT_TRUE(Near(TotalHistory(c, row.direction).back(), total, 1e-6));
        EXPECT_TRUE(Near(History(c, 1, row.direction, true).back(), total, 1e-6));
        EXPECT_TRUE(Near(History(c, 2, row.direction).back(), row.top, 1e-6));
        if (row.direction == 1) {
            // The moment about z that turns the masses at heights y along with the ground.
            EXPECT_TRUE(Near(History(c, 1, 6, true).back(), -(top * h + column * h / 2) * ag, 1e-6));
        }
    }
}

// Along the column the top is one degree of freedom, k = EA/h, m_top + m h/3 with the
// consistent mass, which ties m h/6 to the base. Undamped from rest under a step of the
// ground the average-acceleration scheme gives u_n = u_s (1 - cos n Omega), Omega =
// 2 atan(w dt / 2), when it starts in equilibrium: at t = 0 the top, not yet pushed by
// the column, has the absolute acceleration the mass coupling alone gives it,
// -(m h/6) a_g / (m_top + m h/3).
TEST_F(TimeHistorySeismic, ConsistentMassStartsInEquilibriumWithTheGroundAtTimeZero) {
    const double h = 3.0, top = 500.0, ag = 2.0;
    MassedColumn(h, top);
    const double column = Property(kPropMass) * h, k = EA() / h, w = std::sqrt(k / (top + column / 3));
    const double dt = 0.15 / w, us = -(top + column / 2) * ag / k;
    const int c = Case(TimeHistoryKind::Seismic, dt, 200);
    HeldGround(c, 2, ag);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::vector<double> u = History(c, 2, 2), ry = History(c, 1, 2, true);
    ASSERT_EQ(u.size(), 201u);
    const double Omega = 2 * std::atan(w * dt / 2);
    double worst = 0.0;
    int at = 0;
    for (int n = 0; n <= 200; ++n)
        if (const double d = std::fabs(u[n] - us * (1 - std::cos(n * Omega))); d > worst) worst = d, at = n;
    EXPECT_LE(worst, 1e-6 * std::fabs(us)) << "increment " << at;
    // At t = 0 the base carries the inertia of its own mass terms only: m h/3 moving with
    // the ground, and m h/6 coupled to the top's acceleration.
    const double topAcceleration = -column / 6 * ag / (top + column / 3);
    EXPECT_TRUE(Near(ry[0], column / 3 * ag + column / 6 * topAcceleration, 1e-6));
}

TEST_F(TimeHistorySeismic, EnvelopesHoldTheExtremesOfTheIncrementsAndWhereTheyHappened) {
    Column(3.0, 20e3);
    const int c = SineCase(0.7, 1.5, 2);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::vector<double> u = History(c, 2, 1), rx = History(c, 1, 1, true);
    std::vector<double> action;
    ASSERT_TRUE(file.Open(model.Joints.Count(), model.Members.Count()));
    for (int i = 0; i <= steps; ++i) {
        ASSERT_TRUE(file.ReadIncrement(c, {i, 0}, store));
        action.push_back(store.SlotFor(ResultKey{2, 3, c})->memberActions[5]);  // Mz' at end 1
    }
    EXPECT_EQ(file.ReadEnvelopes(c), 7);

    struct Row {
        const std::vector<double>* history;
        int value, element, component;
        const char* what;
    } rows[] = {{&u, EnvelopeValue::Displacement, 2, 1, "top dx"},
                {&rx, EnvelopeValue::Reaction, 1, 1, "base Rx"},
                {&action, EnvelopeValue::MemberAction, 1, 6, "Mz' at end 1"}};
    for (const Row& row : rows) {
        const std::vector<double>& h = *row.history;
        const auto hi = std::max_element(h.begin(), h.end()), lo = std::min_element(h.begin(), h.end());
        const auto ab = std::max_element(h.begin(), h.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        const double expected[3] = {*hi, *lo, std::fabs(*ab)};
        const int at[3] = {int(hi - h.begin()), int(lo - h.begin()), int(ab - h.begin())};
        for (int e = 1; e <= 3; ++e) {
            ASSERT_TRUE(file.ReadIncrement(c, {0, e}, store));
            const TResultSlot& slot = *store.SlotFor(ResultKey{2, 3, c});
            const std::vector<float>& values = row.value == EnvelopeValue::Displacement ? slot.displacements
                                               : row.value == EnvelopeValue::Reaction   ? slot.reactions
                                                                                        : slot.memberActions;
            const int size = row.value == EnvelopeValue::MemberAction ? 12 : 6;
            EXPECT_EQ(values[size * (row.element - 1) + row.component - 1], float(expected[e - 1]))
                << row.what << ", envelope " << e;
            EXPECT_EQ(file.EnvelopeSource(c, row.value, row.element, row.component, e), at[e - 1])
                << row.what << ", envelope " << e;
            // The shown envelope is what the key's queries answer.
            int shown = 0;
            EXPECT_TRUE(TimeHistoryCaseInfo(file, ResultKey{2, 3, c}, shown));
            EXPECT_EQ(shown, e);
            EXPECT_EQ(EnvelopeSourceIncrement(file, ResultKey{2, 3, c}, row.value, row.element, row.component),
                      at[e - 1]);
        }
    }
    // An increment again: no envelope shown.
    ASSERT_TRUE(file.ReadIncrement(c, {5, 0}, store));
    int shown = -1;
    EXPECT_FALSE(TimeHistoryCaseInfo(file, ResultKey{2, 3, c}, shown));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(ResultCaseName(file.Entry(c), {0, Envelope::Minimum}), "Minimum Envelope");
    char expectedName[64];
    std::snprintf(expectedName, sizeof expectedName, "Step 5  t=%.6g", 5 * dt);
    EXPECT_EQ(ResultCaseName(file.Entry(c), {5, 0}), expectedName);
    file.Close();
    // The maxima of the case: the largest displacement for the plot's scales.
    ASSERT_TRUE(file.ReadCaseMaxima(c, store));
    EXPECT_NEAR(store.Family(ResultFamily::TimeHistory).largestDisplacement,
                std::fabs(*std::max_element(u.begin(), u.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); })),
                1e-6 * std::fabs(u[1]) + 1e-12);
}

}  // namespace
}  // namespace bw::test
