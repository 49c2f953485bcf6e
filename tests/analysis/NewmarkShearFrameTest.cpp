// Two degrees of freedom: the integration against the modal superposition of a
// two-storey shear frame, for a joint load and for a ground acceleration.
#include "TimeHistoryFixture.h"

namespace bw::test {
namespace {

class NewmarkShearFrame : public TimeHistoryTest {
protected:
    // One column line, floors held against rotation and vertical movement: storey
    // stiffness k = 12 EI / h^3, floor masses 2m (joint 2) and m (joint 3).
    void SetUp() override {
        TimeHistoryTest::SetUp();
        TSection& section = sections.GetGroup(1).Section(1);
        section.SetField(kPropIy, Property(kPropIx));
        Joint(0, 0, 0);
        Joint(0, h, 0);
        Joint(0, 2 * h, 0);
        Chain(1, 3);
        for (TMember& r : model.Members) r.MemberFlags |= FlagBit(MemberAttribute::IgnoreMass);
        Fix(1);
        Restrain(2, {0, 1, 1, 1, 1, 1});
        Restrain(3, {0, 1, 1, 1, 1, 1});
        ASSERT_EQ(model.SetJointMasses(2, {2 * m, 2 * m, 2 * m, 0, 0, 0}), 1);
        ASSERT_EQ(model.SetJointMasses(3, {m, m, m, 0, 0, 0}), 1);
        k = 12 * EI() / (h * h * h);
        const double half = std::sqrt(2.0) / 2;
        w[0] = std::sqrt((1 - half) * k / m);
        w[1] = std::sqrt((1 + half) * k / m);
        shape[0] = {half, 1};
        shape[1] = {-half, 1};
        dt = kTwoPi / w[1] / 100;
        steps = static_cast<int>(2 * kTwoPi / w[0] / dt);
    }
    // Floor displacements from modal coordinates q_i, each mode of modal mass 2m.
    std::array<double, 2> Floors(const std::array<double, 2>& q) const {
        return {shape[0][0] * q[0] + shape[1][0] * q[1], shape[0][1] * q[0] + shape[1][1] * q[1]};
    }

    const double h = 3.5, m = 20e3;
    double k = 0, dt = 0;
    int steps = 0;
    std::array<double, 2> w{};
    std::array<std::array<double, 2>, 2> shape{};
};

TEST_F(NewmarkShearFrame, StepLoadAtTheTopMatchesTheModalSuperposition) {
    const double F = 10e3;
    const int s = Series("Step", 2, dt, steps * dt, [&](double) { return F; });
    const int c = Case(TimeHistoryKind::Dynamic, dt, steps);
    int index = 0;
    ASSERT_EQ(model.TimeHistoryCases.Case(c).AddJointLoad(index, 3, 1, 1.0, Ref(s)), 0);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::vector<double> u2 = History(c, 2, 1), u3 = History(c, 3, 1);
    // q_i = (phi_i' F) / (2m w_i^2) (1 - cos w_i t); the top's static deflection is 2F/k.
    const double top = 2 * F / k;
    for (int i = 0; i <= steps; i += 10) {
        const double t = i * dt;
        std::array<double, 2> q;
        for (int mode = 0; mode < 2; ++mode)
            q[mode] = shape[mode][1] * F / (2 * m * w[mode] * w[mode]) * (1 - std::cos(w[mode] * t));
        const std::array<double, 2> u = Floors(q);
        EXPECT_NEAR(u2[i], u[0], 0.01 * top) << "t = " << t;
        EXPECT_NEAR(u3[i], u[1], 0.01 * top) << "t = " << t;
    }
}

TEST_F(NewmarkShearFrame, GroundAccelerationMatchesTheModalSuperposition) {
    const double A = 1.0, W = 0.6 * w[0];
    const int s = Series("Ground", 1, dt, steps * dt, [&](double t) { return A * std::sin(W * t); });
    const int c = Case(TimeHistoryKind::Seismic, dt, steps);
    model.TimeHistoryCases.Case(c).Excitations[0].SetSeries(Ref(s));
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::vector<double> u3 = History(c, 3, 1), total = TotalHistory(c, 1);
    // Each mode: q'' + w^2 q = -G A sin(W t), participation G = phi' M r / 2m.
    double scale = 0.0;
    std::vector<double> expected;
    for (int i = 0; i <= steps; ++i) {
        const double t = i * dt;
        std::array<double, 2> q;
        for (int mode = 0; mode < 2; ++mode) {
            const double G = (2 * m * shape[mode][0] + m * shape[mode][1]) / (2 * m);
            const double r = W / w[mode];
            q[mode] = -G * A / (w[mode] * w[mode] * (1 - r * r)) * (std::sin(W * t) - r * std::sin(w[mode] * t));
        }
        expected.push_back(Floors(q)[1]);
        scale = std::max(scale, std::fabs(expected.back()));
    }
    for (int i = 0; i <= steps; i += 10) EXPECT_NEAR(u3[i], expected[i], 0.01 * scale) << "t = " << i * dt;
    // The base shear is the storey force of the first storey: -k u2.
    const std::vector<double> u2 = History(c, 2, 1);
    for (int i = 0; i <= steps; i += 25) EXPECT_NEAR(total[i], -k * u2[i], 1e-3 * k * scale);
}

}  // namespace
}  // namespace bw::test
