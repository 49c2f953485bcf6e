// The combined-action capacities of one member: the reduced section capacities Mrx and Mry,
// the in-plane capacities Mix and Miy and the out-of-plane capacity Mox, against values
// worked by hand from capacities set in the record; and the checker working them out by
// dependency, so that a kind asked alone gives what all kinds together give.
#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/as4100/AS4100CombinedActions.h"
#include "tests/design/codes/as4100/AS4100CombinedFixture.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

constexpr double kPhi = 0.9;

TAS4100DesignActions Compression(double N) { return Actions(N, 100e3, 20e3); }
TAS4100DesignActions Tension(double N) { return Actions(N, 100e3, 20e3, true); }

TAS4100Section WithShape(int shape) {
    TAS4100Section s = I400();
    s.shape = shape;
    return s;
}

class AS4100CombinedActionsTest : public AS4100LogTest {};

TEST_F(AS4100CombinedActionsTest, ReducedSectionCapacities) {
    struct Case {
        const char* what;
        int shape;
        int axis;
        int sectionClass;
        float kf;
        TAS4100DesignActions actions;
        double expected;
        const char* row;
    };
    const Case cases[] = {
        // n = 900 / (0.9 x 2000) = 0.5
        {"compact I, kf 1", kShapeISection, 0, 1, 1.0f, Compression(900e3), 236e3,
         "Mrx = 1.18Msx(1-N*/(φNs)) ≤ Msx = 236"},
        {"compact I in tension, N* 0", kShapeISection, 0, 1, 1.0f, Tension(0), 400e3, "≤ Msx = 400"},
        {"N* exactly phi Ns", kShapeISection, 0, 1, 1.0f, Compression(1800e3), 0, "≤ Msx = 0"},
        // lambda_w = (376 / 8) sqrt(300 / 250) = 51.486, lambda_wy 45 (hot rolled web):
        // 400 x 0.5 x (1 + 0.18 x 30.514 / 37) = 229.689 kNm
        {"compact I, kf below 1", kShapeISection, 0, 1, 0.9f, Compression(900e3), 229.689e3,
         "λw = 51.486, λwy = 45"},
        {"non-compact I", kShapeISection, 0, 2, 1.0f, Compression(900e3), 200e3, "Mrx = Msx(1-N*/(φNs)) = 200"},
        {"channel", kShapeChannel, 0, 1, 1.0f, Compression(900e3), 200e3, "Mrx = Msx(1-N*/(φNs)) = 200"},
        {"compact RHS, major", kShapeRHS, 0, 1, 1.0f, Compression(900e3), 236e3, "1.18Msx"},
        // 1.19 x 100 x (1 - 0.25)
        {"compact I, minor", kShapeISection, 1, 1, 1.0f, Compression(900e3), 89.25e3,
         "Mry = 1.19Msy[1-(N*/(φNs))^2] ≤ Msy = 89.25"},
        {"compact RHS, minor", kShapeRHS, 1, 1, 1.0f, Compression(900e3), 59e3, "Mry = 1.18Msy[1-(N*/(φNs))] ≤ Msy = 59"},
        {"compact channel, minor", kShapeChannel, 1, 1, 1.0f, Compression(900e3), 50e3, "Mry = Msy(1-N*/(φNs)) = 50"},
        {"non-compact I, minor", kShapeISection, 1, 2, 1.0f, Compression(900e3), 50e3, "Mry = Msy(1-N*/(φNs)) = 50"},
    };
    for (const Case& k : cases) {
        TAS4100Capacities c = RoundCapacities();
        c.kf = k.kf;
        (k.axis == 0 ? c.classX : c.classY) = static_cast<int16_t>(k.sectionClass);
        const double mr = ReducedMomentCapacity(out, WithShape(k.shape), c, k.actions, kPhi, k.axis);
        EXPECT_NEAR(mr, k.expected, 1.0) << k.what;
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, k.row)) << k.what << "\n" << text;
        EXPECT_FALSE(Shows(text, "Member failed")) << k.what;
    }
}

// Above phi N (one newton more than the case that gives 0 through the formula), or with no
// axial capacity at all, Mr is 0 with the failure line.
TEST_F(AS4100CombinedActionsTest, ReducedCapacityOfAnOverloadedMemberIsZero) {
    TAS4100Capacities c = RoundCapacities();
    for (const TAS4100DesignActions& a : {Compression(1800e3 + 1), Tension(1800e3 + 1)}) {
        EXPECT_EQ(ReducedMomentCapacity(out, I400(), c, a, kPhi, 0), 0);
        EXPECT_TRUE(Shows(TakeText(), "Member failed in Tension/Compression: Mr=0.0"));
    }
    c.Ns = 0;
    EXPECT_EQ(ReducedMomentCapacity(out, I400(), c, Compression(0), kPhi, 1), 0);
    EXPECT_TRUE(Shows(TakeText(), "Member failed in Tension/Compression: Mr=0.0"));
}

TEST_F(AS4100CombinedActionsTest, InPlaneMemberCapacities) {
    struct Case {
        const char* what;
        int axis;
        int sectionClass;
        TAS4100DesignActions actions;
        double Mr;
        double expected;
        const char* row;
    };
    // Major: 1 - 900 / (0.9 x 1800) = 0.4444, Msx g = 177.78; minor: 1 - 900 / 1800 = 0.5.
    const Case cases[] = {
        {"compact, below Mr", 0, 1, Compression(900e3), 236e3, 177.778e3, "Mi = Ms{[1-((1+βm)/2)^3]"},
        {"compact, limited by Mr", 0, 1, Compression(900e3), 150e3, 150e3, "= 150"},
        {"non-compact, not limited by Mr", 0, 2, Compression(900e3), 150e3, 177.778e3, "Mi = Ms(1-N*/(φNc) = 177.778"},
        {"minor, compact", 1, 1, Compression(900e3), 89.25e3, 50e3, "= 50"},
        {"in tension Mi is Mr", 0, 1, Tension(900e3), 236e3, 236e3, "Major-Axis In-plane capacity:"},
        {"minor in tension", 1, 1, Tension(900e3), 59e3, 59e3, "Minor-Axis In-plane capacity:"},
    };
    for (const Case& k : cases) {
        TAS4100Capacities c = RoundCapacities();
        (k.axis == 0 ? c.classX : c.classY) = static_cast<int16_t>(k.sectionClass);
        (k.axis == 0 ? c.Mrx : c.Mry) = static_cast<float>(k.Mr);
        EXPECT_NEAR(InPlaneMemberCapacity(out, I400(), c, k.actions, kPhi, k.axis), k.expected, 1.0) << k.what;
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, k.row)) << k.what << "\n" << text;
        // In tension no in-plane row: Mi is Mr as it stands.
        EXPECT_EQ(Shows(text, "Mi = "), !k.actions.inTension) << k.what;
    }
    TAS4100Capacities c = RoundCapacities();
    EXPECT_EQ(InPlaneMemberCapacity(out, I400(), c, Compression(1620e3 + 1), kPhi, 0), 0);
    EXPECT_TRUE(Shows(TakeText(), "Member failed in Compression: Mi=0.0"));
}

TEST_F(AS4100CombinedActionsTest, OutOfPlaneMemberCapacity) {
    // The worked examples' I400: E 200, G 80 GPa, J 294.57e3 mm4, Iw 6.0218e11 mm6, Lz 6 m.
    TOutOfPlaneInputs torsion;
    torsion.k = {200e9, 80e9, 16.016e-6, 294.57e-9, 6.0218e-7};
    torsion.Lz = 6;
    torsion.Mbxo = 250e3;
    TOutOfPlaneInputs transverse = torsion;
    transverse.transverse = true;
    struct Case {
        const char* what;
        int shape;
        TOutOfPlaneInputs in;
        TAS4100DesignActions actions;
        double Mrx;
        double expected;
        const char* row;
    };
    // Noz = (GJ + pi^2 E Iw / Lz^2) Ag / (Ix + Iy) = 1902.98 kN; with N* 450 kN:
    // Mbxo 250 kNm: 250 x sqrt((1 - 450 / 1712.68)(1 - 450 / 1800)) = 185.900 kNm.
    const Case cases[] = {
        {"compact I, no transverse load", kShapeISection, torsion, Compression(450e3), 236e3, 185.900e3,
         "Mox = αbcMbxo√[(1-N*/(φNcy))(1-N*/(φNoz)] ≤ Mrx = 185.9"},
        {"limited by Mrx", kShapeISection, torsion, Compression(450e3), 160e3, 160e3, "≤ Mrx = 160"},
        {"transverse load falls back", kShapeISection, transverse, Compression(450e3), 236e3, 225e3,
         "Mox = Mbx(1-N*/(φNcy) = 225"},
        {"RHS falls back", kShapeRHS, torsion, Compression(900e3), 236e3, 150e3, "Mox = Mbx(1-N*/(φNcy) = 150"},
        // 300 x (1 + 900 / 1800) = 450, limited by Mrx
        {"tension", kShapeISection, torsion, Tension(900e3), 400e3, 400e3, "Mox = Mbx(1+N*/(φNt) ≤ Mrx = 400"},
        {"tension below Mrx", kShapeISection, torsion, Tension(900e3), 500e3, 450e3, "≤ Mrx = 450"},
    };
    for (const Case& k : cases) {
        TAS4100Capacities c = RoundCapacities();
        c.Mrx = static_cast<float>(k.Mrx);
        EXPECT_NEAR(OutOfPlaneMemberCapacity(out, WithShape(k.shape), c, k.actions, kPhi, k.in), k.expected, 2.0)
            << k.what;
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, k.row)) << k.what << "\n" << text;
    }
    const std::string torsionText = [&] {
        TAS4100Capacities c = RoundCapacities();
        OutOfPlaneMemberCapacity(out, I400(), c, Compression(450e3), kPhi, torsion);
        return TakeText();
    }();
    EXPECT_TRUE(Shows(torsionText, " Assumed double symmetry ")) << torsionText;
    EXPECT_TRUE(Shows(torsionText, "Lz=6 m")) << torsionText;
    EXPECT_TRUE(Shows(torsionText, "= 1902.9")) << torsionText;

    TAS4100Capacities c = RoundCapacities();
    EXPECT_EQ(OutOfPlaneMemberCapacity(out, I400(), c, Compression(1800e3 + 1), kPhi, torsion), 0);
    EXPECT_TRUE(Shows(TakeText(), "Member failed in Compression: Mo=0.0"));
    // Above the torsional buckling load: nothing left, not the square root of a negative.
    torsion.k.J = torsion.k.Iw = 0;
    EXPECT_EQ(OutOfPlaneMemberCapacity(out, I400(), c, Compression(450e3), kPhi, torsion), 0);
    EXPECT_TRUE(Shows(TakeText(), "Member failed in Compression: Mo=0.0"));
    // No length to buckle over, or no Mbxo worked out: the general form.
    torsion.Lz = 0;
    EXPECT_NEAR(OutOfPlaneMemberCapacity(out, I400(), c, Compression(450e3), kPhi, torsion), 225e3, 1.0);
    torsion.Lz = 6;
    torsion.Mbxo = 0;
    EXPECT_NEAR(OutOfPlaneMemberCapacity(out, I400(), c, Compression(450e3), kPhi, torsion), 225e3, 1.0);
}

// Mbxo is the member capacity with alpha_m = 1 of the segment that governs, whatever alpha_m
// the last segment had. E6: a 6 m FF segment of the I400 gives alpha_s Ms = 0.44835 x 364.19
// = 163.29 kNm; a 3 m one (Mo 739.4 kNm, alpha_s 0.7849) does not govern beside it.
TEST_F(AS4100CombinedActionsTest, MbxoIsTheGoverningSegmentsCapacityWithUniformMoment) {
    const TTorsionStiffness k{200e9, 80e9, 16.016e-6, 294.57e-9, 6.0218e-7};
    TSegmentList segments;
    auto add = [&](double start, double length, bool restrained) {
        segments.AddSegment(start, length, 4, 4);
        segments.At(segments.GetCount()).laterallyRestrained = restrained;
    };
    const double Ms = 364.19e3;
    EXPECT_EQ(UniformMomentMemberCapacity(I400(), k, segments, Ms), Ms);
    add(0, 6, false);
    EXPECT_NEAR(UniformMomentMemberCapacity(I400(), k, segments, Ms), 163.29e3, 0.001 * 163.29e3);
    add(6, 3, false);
    add(9, 1, true);
    EXPECT_NEAR(UniformMomentMemberCapacity(I400(), k, segments, Ms), 163.29e3, 0.001 * 163.29e3);
    EXPECT_TRUE(TakeText().empty());
}

class AS4100CombinedCheckerTest : public AS4100CombinedActionsTest {
protected:
    void SetUp() override {
        AS4100CombinedActionsTest::SetUp();
        ASSERT_EQ(checker.ResizeResults(1), 1);
        inputs.transverse = true;
    }
    // The record's capacities back to the round ones, then those of the kinds worked out.
    const TAS4100Capacities& Compute(uint32_t kinds) {
        *checker.Capacities(1) = RoundCapacities();
        checker.ComputeCombinedCapacities(out, I400(), inputs, kinds);
        TakeText();
        return *checker.Capacities(1);
    }
    TAS4100Checker checker;
    TOutOfPlaneInputs inputs;
};

// Mr comes before the capacities it limits, and Mox comes with kind 16: each kind asked
// alone compares with what all kinds together give.
TEST_F(AS4100CombinedCheckerTest, EachKindAloneGivesTheCapacitiesOfAllKinds) {
    checker.SetDesignActions(Compression(900e3));
    uint32_t all = 0;
    for (int k = 10; k <= 16; ++k) all |= 1u << k;
    const TAS4100Capacities full = Compute(all);
    EXPECT_NEAR(full.Mrx, 236e3, 1);
    EXPECT_NEAR(full.Mry, 89.25e3, 1);
    EXPECT_NEAR(full.Mix, 177.778e3, 1);
    EXPECT_NEAR(full.Miy, 50e3, 1);
    EXPECT_NEAR(full.Mox, 150e3, 1);
    using F = float TAS4100Capacities::*;
    struct Needs {
        int kind;
        std::vector<F> fields;
    };
    const Needs needs[] = {
        {10, {&TAS4100Capacities::Mrx}},
        {11, {&TAS4100Capacities::Mix}},
        {12, {&TAS4100Capacities::Mox}},
        {13, {&TAS4100Capacities::Mry}},
        {14, {&TAS4100Capacities::Miy}},
        {15, {&TAS4100Capacities::Mrx, &TAS4100Capacities::Mry}},
        {16, {&TAS4100Capacities::Mrx, &TAS4100Capacities::Mry, &TAS4100Capacities::Mix,
              &TAS4100Capacities::Miy, &TAS4100Capacities::Mox}},
    };
    for (const Needs& n : needs) {
        const TAS4100Capacities one = Compute(1u << n.kind);
        for (F f : n.fields) EXPECT_EQ(one.*f, full.*f) << n.kind;
    }
    // In tension Mi is Mr: kind 11 alone still works Mr out first.
    checker.SetDesignActions(Tension(900e3));
    EXPECT_NEAR(Compute(1u << 11).Mix, 236e3, 1);
}

// The axial terms take phi of the tension kind, in compression too.
TEST_F(AS4100CombinedCheckerTest, AxialTermsTakeTheTensionFactor) {
    checker.SetDesignActions(Compression(900e3));
    const uint32_t kinds = 1u << 10 | 1u << 11;
    checker.SetCapacityFactor(7, 0.5);
    EXPECT_NEAR(Compute(kinds).Mrx, 236e3, 1);
    // n = 900 / (0.8 x 2000) = 0.5625: 1.18 x 400 x 0.4375
    checker.SetCapacityFactor(6, 0.8);
    EXPECT_NEAR(Compute(kinds).Mrx, 206.5e3, 1);
    EXPECT_NEAR(checker.ReducedMomentCapacity(out, I400(), 0), 206.5e3, 1);
}

}  // namespace
}  // namespace bw::test
