// The allowable stresses of one load case against hand-worked values on the I400 member.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/units/Units.h"
#include "design/codes/aij/AijAllowables.h"
#include "tests/design/codes/aij/AijTestMembers.h"
#include "sections/SectionLibrary.h"
#include "tests/support/TestSupport.h"

namespace bw::aij {
namespace {

// Feeds a member, a load case factor k and its moments through the allowable stress calculation
// and compares the results with hand-worked numbers. One call yields the tension, compression and
// bending results together; compression and the moment factor are also called on their own, to
// reach their limits directly. The finished results then go to the row builders, which turn them
// into numbered log messages, and to the narrowing step that stores them as floats. Stresses are
// in pascals, so expected values are scaled by this constant.
constexpr double MPa = 1e6;

// Keeps the message numbers in row order, so one comparison catches a missing, extra or misplaced
// row without depending on its text.
std::vector<int> Messages(const TAijRows& rows) {
    std::vector<int> out;
    for (const TAijRow& r : rows) out.push_back(r.message);
    return out;
}

TEST(AijAllowables, TensionShearAndSlendernessLimitOfSS400) {
    const TAijAllowables a = AijAllowables(I400(), 1.0, {});
    EXPECT_NEAR(a.tension.F, 235.44 * MPa, 0.001 * MPa);
    // ft = F / 1.5 = 235.44 / 1.5 = 156.96, and fs is that over the square root of 3, 90.62.
    EXPECT_NEAR(a.tension.ft, 156.96 * MPa, 0.005 * MPa);
    EXPECT_NEAR(a.tension.fs, 90.62 * MPa, 0.005 * MPa);
    EXPECT_NEAR(a.compression.Lambda, 119.68, 0.005);
}

TEST(AijAllowables, CompressionOnBothSidesOfTheLimitingSlenderness) {
    struct Case {
        double lambda;
        double k;
        double fc;  // MPa
        bool inelastic;
    };
    // The k = 1.5 rows are the k = 1 results times 1.5, for example 86.33 x 1.5 = 129.495. The
    // factor leaves the choice of formula alone: 150 lies beyond the limit of 119.68 either way.
    const Case cases[] = {
        {50.0, 1.0, 135.49, true},   {100.0, 1.0, 86.33, true},   {150.0, 1.0, 41.51, false},
        {100.0, 1.5, 129.495, true}, {150.0, 1.5, 62.265, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        TAijMemberInput m = I400();
        m.rx = m.ry = 0.05;
        m.Lcx = c.lambda * m.rx;
        // Gives a slenderness of 1.0 / 0.05 = 20 about y, below each case's value, so the x axis
        // governs.
        m.Lcy = 1.0;
        const TAijCompression comp = AijCompression(m, AijStrength(m), c.k);
        EXPECT_NEAR(comp.lambda, c.lambda, 1e-9);
        EXPECT_EQ(comp.inelastic, c.inelastic);
        EXPECT_NEAR(comp.fc, c.fc * MPa, 0.01 * MPa);
    }
    // Exactly at the limit the formula with nu still applies: (1 - 0.4) F / (3/2 + 2/3).
    TAijMemberInput m = I400();
    const double F = AijStrength(m);
    // With a radius of 1 the slenderness equals the length without a rounding division, so it
    // lands on Lambda itself. A last-digit error upwards would select the elastic formula.
    m.rx = m.ry = 1.0;
    m.Lcx = AijCompression(m, F, 1.0).Lambda;
    m.Lcy = 0.0;
    const TAijCompression at = AijCompression(m, F, 1.0);
    EXPECT_TRUE(at.inelastic);
    EXPECT_NEAR(at.fc, 0.6 * F / (1.5 + 2.0 / 3.0), 1.0);
}

TEST(AijAllowables, MomentFactorOfAnISection) {
    struct Case {
        // The end values carry signs: equal signs make M2/M1 negative, opposite signs make it
        // positive.
        double end1, end2, largest;
        double C;
        // C = 1 alone does not tell the cases apart. Ends 10 and -10 reach it by the formula, 1.75
        // - 1.05 + 0.3, with uniform false; a larger moment between the ends sets it directly.
        bool limited, uniform;
    };
    const Case cases[] = {
        // End values 6 and 12 both 10: M2/M1 = -1, C = 3.1, limited to 2.3.
        {10.0, 10.0, 10.0, 2.3, true, false},
        {10.0, -10.0, 10.0, 1.0, false, false},
        {10.0, 0.0, 10.0, 1.75, false, false},
        // |M2| > |M1|: the two change places, M2/M1 = 0.5.
        {5.0, -10.0, 10.0, 1.3, false, false},
        // No end moments (a simply supported beam) and a larger moment between the ends:
        // the flange is compressed as under uniform moment.
        {0.0, 0.0, 25.0, 1.0, false, true},
        {0.0, 0.0, 0.0, 1.0, false, true},
        {10.0, 10.0, 30.0, 1.0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end1 << " " << c.end2 << " " << c.largest);
        const TAijMomentFactor f = AijMomentFactor({c.end1, c.end2, c.largest});
        EXPECT_NEAR(f.C, c.C, 1e-12);
        EXPECT_EQ(f.limited, c.limited);
        EXPECT_EQ(f.uniform, c.uniform);
    }
}

TEST(AijAllowables, BendingOfAnISectionWithItsUnbracedLength) {
    const TAijAllowables a = AijAllowables(I400(), 1.0, {});
    const TAijBending& b = a.bending;
    EXPECT_NEAR(b.i, 0.05252, 0.000005);
    EXPECT_NEAR(b.fb1, 131.53 * MPa, 0.005 * MPa);
    EXPECT_NEAR(b.fb2, 132.44 * MPa, 0.005 * MPa);
    // fb is the larger of fb1 and fb2, here fb2, as long as it stays below ft.
    EXPECT_NEAR(b.fb, 132.44 * MPa, 0.005 * MPa);
    EXPECT_TRUE(std::isfinite(b.fb)) << "a beam without end moments gets C = 1, not a NaN";

    // Without an unbraced length fb = fb1 k = ft; fb never exceeds ft.
    TAijMemberInput m = I400();
    m.Lbx = 0.0;
    for (double k : {1.0, 1.5}) {
        const TAijAllowables z = AijAllowables(m, k, {});
        EXPECT_NEAR(z.bending.fb, z.tension.ft, 1e-6 * MPa);
    }
    // fb2 varies inversely with the unbraced length, so a short length is where the cap at ft
    // matters.
    m.Lbx = 0.5;
    const TAijAllowables s = AijAllowables(m, 1.0, {});
    EXPECT_LE(s.bending.fb, s.tension.ft);
}

TEST(AijAllowables, BendingRuleByShape) {
    struct Case {
        int shape;
        double Lbx;
        int lastRow;
        bool belowFt;
    };
    const Case cases[] = {
        {kShapeChannel, 4.0, 25, true},  {kShapeChannel, 0.0, 26, false}, {kShapeRHS, 4.0, 23, false},
        {kShapeSHS, 4.0, 23, false},     {kShapeTube, 4.0, 23, false},    {kShapeTee, 4.0, 27, false},
        {kShapeEqualAngle, 4.0, 27, false}, {kShapeRoundBar, 4.0, 27, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        TAijMemberInput m = I400();
        m.shape = c.shape;
        m.Lbx = c.Lbx;
        const TAijAllowables a = AijAllowables(m, 1.0, {});
        // The last bending row names the rule that was applied, so its number shows which branch
        // the shape took.
        EXPECT_EQ(BendingRows(m, a, TNumericsFormat{}).back().message, c.lastRow);
        if (c.belowFt)
            EXPECT_NEAR(a.bending.fb, a.bending.fb2, 1.0) << "fb2 of the channel is below ft here";
        else
            EXPECT_DOUBLE_EQ(a.bending.fb, a.tension.ft);
    }
}

TEST(AijAllowables, FactoredCasesShowTheFactorAndRaiseEveryAllowable) {
    // The row texts checked at the end include a stress unit, so the units are set up before any
    // row is built.
    test::HeadlessPlatform platform;
    InitUnits();
    TAijMemberInput slender = I400();
    slender.rx = slender.ry = 0.025;  // lambda 160 > Lambda
    TAijMemberInput unbraced = I400();
    unbraced.Lbx = 0.0;
    struct Case {
        const TAijMemberInput* member;
        double k;
        std::vector<int> rows;
    };
    // The factor swaps one message of a pair for the other: 2 for 3, 5 for 6, 10 for 11, 12 for
    // 13, 19 for 20 and 21 for 22. The slender member loses row 9 and takes 12 or 13.
    const Case cases[] = {
        {&unbraced, 1.0, {1, 3, 4, 6, 7, 8, 9, 11, 16, 22}},
        {&unbraced, 1.5, {1, 2, 4, 5, 7, 8, 9, 10, 16, 21}},
        {&slender, 1.0, {1, 3, 4, 6, 7, 8, 13, 16, 17, 18, 20}},
        {&slender, 1.5, {1, 2, 4, 5, 7, 8, 12, 16, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        const TAijAllowables a = AijAllowables(*c.member, c.k, {});
        EXPECT_EQ(Messages(AllowableRows(*c.member, a, TNumericsFormat{})), c.rows) << c.k;
        // Outcome 0 is neither a pass (1) nor a failure (-1): these rows only report values.
        for (const TAijRow& r : AllowableRows(*c.member, a, TNumericsFormat{})) EXPECT_EQ(r.outcome, 0);
    }
    const TAijAllowables one = AijAllowables(slender, 1.0, {});
    const TAijAllowables raised = AijAllowables(slender, 1.5, {});
    EXPECT_NEAR(raised.tension.ft, 1.5 * one.tension.ft, 1e-6);
    EXPECT_NEAR(raised.tension.fs, 1.5 * one.tension.fs, 1e-6);
    EXPECT_NEAR(raised.compression.fc, 1.5 * one.compression.fc, 1e-6);
    // Holds even where fb is capped, because the cap ft carries the same factor.
    EXPECT_NEAR(raised.bending.fb, 1.5 * one.bending.fb, 1e-6);

    // C limited: its formula row and the limit row before fb1.
    const TAijAllowables limited = AijAllowables(I400(), 1.0, {10.0, 10.0, 10.0});
    const std::vector<int> bending = Messages(BendingRows(I400(), limited, TNumericsFormat{}));
    EXPECT_EQ(bending, (std::vector<int>{14, 15, 16, 17, 18, 20}));

    // Values of a row: F and the stress unit.
    const TAijRow first = StrengthRows(one, TNumericsFormat{}).front();
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(first.args[0], "235.44");
    EXPECT_EQ(first.args[1], "MPa");
}

TEST(AijAllowables, StoreKeepsSinglePrecisionValues) {
    const TAijAllowables a = AijAllowables(I400(), 1.0, {});
    const TAijMemberValues v = StoredValues(a);
    // Floats near 235 million are 16 apart, so a stored stress may differ from its double by up to
    // 8 Pa. Narrowing the expected value the same way allows an exact comparison.
    EXPECT_EQ(v.F, static_cast<float>(a.tension.F));
    EXPECT_EQ(v.fb, static_cast<float>(a.bending.fb));
    EXPECT_EQ(v.lambda, static_cast<float>(a.compression.lambda));
    EXPECT_EQ(v.Lambda, static_cast<float>(a.compression.Lambda));
}

}  // namespace
}  // namespace bw::aij
