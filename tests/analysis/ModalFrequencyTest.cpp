// Natural frequencies and mode shapes of small frames against closed-form results.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModalFixture.h"

namespace bw {
namespace {

using test::kXDir;
using test::kYDir;
using test::Near;

class ModalFrequencies : public test::ModalTest {};

constexpr double kTwoPi = 2 * std::numbers::pi;
// Fixed-free and free-free bending: the roots (beta L) of the frequency equations.
constexpr double kCantileverRoots[] = {1.875104, 4.694091, 7.854757};
constexpr double kFreeFreeRoot = 4.730041;

TEST_F(ModalFrequencies, CantileverBendingWithDistributedMassMatchesBeamTheory) {
    for (int segments : {10, 20}) {
        SCOPED_TRACE(testing::Message() << segments << " members");
        model.ClearAll();
        const double L = 10.0;
        Bar(L, segments, {1, 1, 0, 0, 0, 1});  // in-plane: axial and bending in X-Y
        ASSERT_EQ(SolveModes(3), AnalysisCode::Ok);
        ASSERT_EQ(outcome.modesStored, 3);
        for (int i = 1; i <= 3; ++i) {
            const double root = kCantileverRoots[i - 1];
            EXPECT_TRUE(Near(Frequency(i), root * root * BendingScale(L), 0.005)) << "mode " << i;
        }
        // Largest translation +1 and at the tip for the first mode, which bends one way.
        EXPECT_FLOAT_EQ(ModeDisplacement(1, segments + 1, kYDir), 1.0f);
        for (int j = 2; j <= segments; ++j) EXPECT_GT(ModeDisplacement(1, j, kYDir), 0.0f);
        EXPECT_EQ(outcome.solution.sturmCount, outcome.solution.sturmExpected);
    }
}

TEST_F(ModalFrequencies, LumpedMassConvergesToBeamTheoryAsMembersAreAdded) {
    const double L = 10.0;
    const double exact[2] = {kCantileverRoots[0] * kCantileverRoots[0] * BendingScale(L),
                             kCantileverRoots[1] * kCantileverRoots[1] * BendingScale(L)};
    double previous[2] = {1.0, 1.0};
    for (int segments : {5, 10, 20, 40}) {
        SCOPED_TRACE(testing::Message() << segments << " members");
        model.ClearAll();
        Bar(L, segments, {1, 1, 0, 0, 0, 1});
        ASSERT_EQ(SolveModes(2, 1), AnalysisCode::Ok);
        for (int i = 0; i < 2; ++i) {
            const double error = std::fabs(Frequency(i + 1) / exact[i] - 1.0);
            EXPECT_LT(error, previous[i]);
            previous[i] = error;
        }
    }
    EXPECT_LT(previous[0], 0.005);
    EXPECT_LT(previous[1], 0.005);
}

TEST_F(ModalFrequencies, FixedFreeBarInTorsionAndAxially) {
    const double L = 8.0;
    const double m = Property(kPropMass), A = Property(kPropA);
    const double polarMass = m * (Property(kPropIx) + Property(kPropIy)) / A;
    struct Case {
        const char* name;
        TSixFlags free;
        double expected;
    } cases[] = {
        {"axial", {1, 0, 0, 0, 0, 0}, std::sqrt(Property(kPropE) * A / m) / (4 * L)},
        {"torsion", {0, 0, 0, 1, 0, 0}, std::sqrt(Property(kPropG) * Property(kPropJ) / polarMass) / (4 * L)},
    };
    for (const Case& c : cases) {
        for (int massType : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", mass type " << massType);
            model.ClearAll();
            Bar(L, 20, c.free);
            ASSERT_EQ(SolveModes(2, massType), AnalysisCode::Ok);
            EXPECT_TRUE(Near(Frequency(1), c.expected, 0.005));
            // The second mode of a fixed-free bar is three times the first.
            EXPECT_TRUE(Near(Frequency(2), 3 * c.expected, 0.01));
        }
    }
}

TEST_F(ModalFrequencies, MassOnASpringMemberIsExact) {
    const double k = 2.5e6, mass = 1200.0;
    const int a = Joint(0, 0, 0), b = Joint(1.5, 0, 0);
    ASSERT_TRUE(model.AddSpringMember(a, b));
    TSpringMember& spring = model.SpringMembers.At(1);
    spring.Stiffnesses = {k, 1e9, 1e9, 1e9, 1e9, 1e9};
    Fix(a);
    Restrain(b, {0, 1, 1, 1, 1, 1});
    ASSERT_TRUE(model.SetJointMasses(b, {mass, 0, 0, 0, 0, 0}));
    ASSERT_EQ(SolveModes(3), AnalysisCode::Ok);
    // One degree of freedom: one mode, however many are asked for.
    EXPECT_EQ(outcome.modesStored, 1);
    EXPECT_TRUE(Near(Frequency(1), std::sqrt(k / mass) / kTwoPi, 1e-12));
    EXPECT_FLOAT_EQ(ModeDisplacement(1, b, kXDir), 1.0f);
    EXPECT_TRUE(Near(ModePeriod(Frequency(1)), kTwoPi * std::sqrt(mass / k), 1e-12));
}

// A joint spring beside a spring member on one mass: the stiffnesses add up.
TEST_F(ModalFrequencies, JointSpringBesideASpringMemberAddsItsStiffness) {
    const double k1 = 2.5e6, k2 = 1.5e6, mass = 1200.0;
    const int a = Joint(0, 0, 0), b = Joint(1.5, 0, 0);
    ASSERT_TRUE(model.AddSpringMember(a, b));
    model.SpringMembers.At(1).Stiffnesses = {k1, 1e9, 1e9, 1e9, 1e9, 1e9};
    ASSERT_TRUE(model.SetJointSpring(b, k2, kXDir));
    Fix(a);
    Restrain(b, {0, 1, 1, 1, 1, 1});
    ASSERT_TRUE(model.SetJointMasses(b, {mass, 0, 0, 0, 0, 0}));
    ASSERT_EQ(SolveModes(1), AnalysisCode::Ok);
    EXPECT_TRUE(Near(Frequency(1), std::sqrt((k1 + k2) / mass) / kTwoPi, 1e-12));
}

TEST_F(ModalFrequencies, JointMassActsThroughTheJointAxes) {
    // A roller turned alpha about Z slides along its own x axis only; an axial spring
    // along global X holds it. Masses m along X and 2m along Y: for a slide u,
    // w2 = k cos^2 a / (m cos^2 a + 2m sin^2 a), and the joint moves (cos a, sin a).
    const double k = 5e6, m = 800.0, alpha = 0.6;
    const int a = Joint(0, 0, 0), b = Joint(2, 0, 0);
    ASSERT_TRUE(model.AddSpringMember(a, b));
    model.SpringMembers.At(1).Stiffnesses = {k, 0, 0, 1e6, 1e6, 1e6};
    Fix(a);
    model.Joints.At(b).SetOrientation({0, 0, alpha});
    model.Joints.At(b).JointFlags |= JointFlag::RestraintInJointAxes;
    Restrain(b, {0, 1, 1, 1, 1, 1});
    ASSERT_TRUE(model.SetJointMasses(b, {m, 2 * m, 0, 0, 0, 0}));
    ASSERT_EQ(SolveModes(1), AnalysisCode::Ok);
    const double c = std::cos(alpha), s = std::sin(alpha);
    EXPECT_TRUE(Near(Frequency(1), std::sqrt(k * c * c / (m * c * c + 2 * m * s * s)) / kTwoPi, 1e-9));
    EXPECT_NEAR(ModeDisplacement(1, b, kYDir) / ModeDisplacement(1, b, kXDir), std::tan(alpha), 1e-6);
}

TEST_F(ModalFrequencies, TwoStoreyShearFrameMatchesItsTwoByTwoEigenproblem) {
    // One column line, floors held against rotation and vertical movement: storey
    // stiffness 12 EI / h^3; the columns' own mass is ignored, floor masses 2m and m.
    TSection& section = sections.GetGroup(1).Section(1);
    section.SetField(kPropIy, Property(kPropIx));  // the same stiffness whichever axis bends
    const double h = 3.5, m = 20e3;
    const int base = Joint(0, 0, 0), first = Joint(0, h, 0), second = Joint(0, 2 * h, 0);
    Member(base, first);
    Member(first, second);
    for (TMember& r : model.Members) r.MemberFlags |= FlagBit(MemberAttribute::IgnoreMass);
    Fix(base);
    Restrain(first, {0, 1, 1, 1, 1, 1});
    Restrain(second, {0, 1, 1, 1, 1, 1});
    ASSERT_TRUE(model.SetJointMasses(first, {2 * m, 2 * m, 2 * m, 0, 0, 0}));
    ASSERT_TRUE(model.SetJointMasses(second, {m, m, m, 0, 0, 0}));
    ASSERT_EQ(SolveModes(2, 1), AnalysisCode::Ok);

    // det [2k - 2m w2, -k; -k, k - m w2] = 0: w2 = (1 -+ sqrt(2)/2) k / m, with the floors
    // moving as (sqrt(2)/2, 1) and (-sqrt(2)/2, 1).
    const double k = 12 * EI() / (h * h * h);
    const double half = std::sqrt(2.0) / 2;
    const double w2[2] = {(1 - half) * k / m, (1 + half) * k / m};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(Near(Frequency(i), std::sqrt(w2[i - 1]) / kTwoPi, 1e-9)) << "mode " << i;
        EXPECT_FLOAT_EQ(ModeDisplacement(i, second, kXDir), 1.0f);
    }
    EXPECT_NEAR(ModeDisplacement(1, first, kXDir), half, 1e-6);
    EXPECT_NEAR(ModeDisplacement(2, first, kXDir), -half, 1e-6);
    // A mode shape carries the columns' end actions: the top storey's shear is its drift
    // times the storey stiffness.
    const float* top = &ModeSlot(1).memberActions[12];
    EXPECT_TRUE(Near(std::fabs(top[0]) + std::fabs(top[1]) + std::fabs(top[2]), k * (1 - half), 1e-4));
    EXPECT_EQ(ModeSlot(1).reactions[0], 0.0f);
}

TEST_F(ModalFrequencies, FreeStructureReportsItsRigidBodyModesAsZero) {
    const double L = 6.0;
    Bar(L, 12, {1, 1, 1, 1, 1, 1}, false);
    ASSERT_EQ(SolveModes(8), AnalysisCode::Ok);
    EXPECT_EQ(outcome.solution.rigidBodyModes, 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Frequency(i), 0.0) << "mode " << i;
    EXPECT_TRUE(std::isinf(ModePeriod(Frequency(1))));
    // Then the free-free bar twists (half a wave), then bends about its weak axis.
    const double polarMass = Property(kPropMass) * (Property(kPropIx) + Property(kPropIy)) / Property(kPropA);
    EXPECT_TRUE(Near(Frequency(7), std::sqrt(Property(kPropG) * Property(kPropJ) / polarMass) / (2 * L), 0.005));
    const double weak = std::sqrt(Property(kPropE) * Property(kPropIy) / (Property(kPropMass) * std::pow(L, 4))) / kTwoPi;
    EXPECT_TRUE(Near(Frequency(8), kFreeFreeRoot * kFreeFreeRoot * weak, 0.005));
    EXPECT_EQ(outcome.solution.sturmCount, outcome.solution.sturmExpected);
}

}  // namespace
}  // namespace bw
