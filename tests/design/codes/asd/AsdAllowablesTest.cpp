// The member set-up of the allowable-stress code against published allowable stresses
// and hand-worked values: tension, shear, axial compression, flange classes and bending.
#include <cmath>

#include "design/codes/asd/AsdAllowables.h"
#include "tests/design/codes/asd/AsdFixture.h"

namespace bw::test {
namespace {

using AsdSetUpTest = AsdLogTest;

// Each row goes into Lcx with Lcy at zero, so the major axis alone governs. Ratios 50 and 100 lie
// below Cc and take the inelastic formula. Ratio 150 lies above it and takes the elastic one: 12
// pi^2 x 29000 / (23 x 22500) = 6.64 ksi. At zero the result is 0.6 Fy = 21.6 ksi.
TEST_F(AsdSetUpTest, AxialCompressionOfA36MatchesThePublishedTable) {
    // Fa for A36 at KL/r 0, 50, 100 and 150; Cc = 126.10.
    const struct { double klr, fa; } rows[] = {{0, 21.60}, {50, 18.35}, {100, 12.98}, {150, 6.64}};
    for (const auto& row : rows) {
        TDesignRecord r = A36Record();
        TAsdSection s = InchSection(kShapeISection);
        r.Lcx = static_cast<float>(row.klr * kInch);
        r.Lcy = 0.0f;
        AllowableStresses a;
        ComputeAllowableCompression(r, s, a, asdLog);
        // The tolerance is half a unit in the second decimal, the precision to which the table's
        // values are given.
        EXPECT_NEAR(InPa(a.Fa), row.fa, 0.005) << row.klr;
    }
    // The rows share one log that is not cleared between them, so this finds Cc written by
    // whichever row printed it: sqrt(2 pi^2 x 29000 / 36) = 126.099.
    EXPECT_TRUE(Logged(")=126.099")) << Text();
}

TEST_F(AsdSetUpTest, CompressionSlendernessByShape) {
    TDesignRecord r = A36Record();
    r.Kx = 3.0f;
    r.Lcx = 5.0f;
    r.Ky = 1.0f;
    r.Lcy = 2.0f;
    TAsdSection angle = InchSection(kShapeUnequalAngle);
    angle.Rx = angle.Ry = 1.0;
    // With Ky Lcy = 2 m this gives a ratio of 2 / 0.01 = 200. Taking Rx or Ry instead would give 2
    // or 15 and an allowable close to 0.6 Fy.
    angle.Rz = 0.01;
    AllowableStresses a;
    ComputeAllowableCompression(r, angle, a, asdLog);
    // Elastic: 12 pi^2 E / (23 x 200^2), whatever Kx, Lcx, rx and ry.
    EXPECT_NEAR(InPa(a.Fa), 12 * M_PI * M_PI * 29000 / (23 * 40000.0), 1e-4);
    // KL/r exactly Cc takes the elastic formula: 12/23 of Fy / 2.
    TAsdSection s = InchSection(kShapeISection);
    // At Cc the inelastic formula has the factor of safety 5/3 + 3/8 - 1/8 = 23/12 and the
    // strength Fy / 2, which is the elastic value too. Storing the length as a float may therefore
    // move the ratio slightly to either side of Cc without moving the expected 9.39 ksi.
    const double cc = std::sqrt(2 * M_PI * M_PI * 29000 / 36.0);
    r = A36Record();
    r.Lcx = static_cast<float>(cc * kInch);
    r.Lcy = 0.0f;
    ComputeAllowableCompression(r, s, a, asdLog);
    EXPECT_NEAR(InPa(a.Fa), 12.0 / 23.0 * 18.0, 1e-3);
}

TEST_F(AsdSetUpTest, ShearByWebSlenderness) {
    // h / tw of 100 (no stiffeners): kv 5.34, Cv 0.6675, Fv 8.315 ksi; a/h = 1: kv 9.34 and
    // Cv = 190/100 sqrt(9.34/36); a/h = 0.5 cut to 0.4 Fy; a stocky web 0.4 Fy.
    const struct {
        // Width of the web and stiffener spacing in inches, then the expected stress in ksi. A
        // spacing of zero means no stiffeners and gives kv 5.34.
        double tw, a, fv;
    } rows[] = {
        {0.15, 0.0, 36 * 0.6675 / 2.89},
        {0.15, 15.0, 36 * 1.9 * std::sqrt(9.34 / 36) / 2.89},
        {0.15, 7.5, 14.4},
        {0.5, 0.0, 14.4},
    };
    for (const auto& row : rows) {
        TDesignRecord r = A36Record();
        r.StiffenerSpacing = static_cast<float>(row.a * kInch);
        TAsdSection s = InchSection(kShapeISection, 8, 16, 0.5, row.tw);
        // Flanges of no thickness leave a clear web of the held spacing: a/h comes out exact.
        if (row.a > 0) {
            // The spacing is held as a float, so a depth worked out in double could put a/h a hair
            // above 1 and switch to the other kv formula. Deriving D from the float makes row 15
            // give exactly D = spacing, and row 7.5 exactly D = 2 x spacing, which is 15 in of web
            // in both.
            s.Tf = 0;
            s.D = static_cast<double>(r.StiffenerSpacing) * (15 / row.a);
        }
        AllowableStresses a;
        ComputeAllowableShear(r, s, a, asdLog);
        // In the third row a/h = 0.5 gives kv = 4 + 5.34 / 0.25 = 25.36 and Cv = 1.9 sqrt(25.36 /
        // 36) = 1.59. That would allow 19.9 ksi, so the cap of 0.4 x 36 = 14.4 governs.
        EXPECT_NEAR(InPa(a.Fv), row.fv, 0.002) << row.tw << " " << row.a;
    }
    // Ties the rounded 8.315 quoted above to the expression used in the table.
    EXPECT_NEAR(36 * 0.6675 / 2.89, 8.315, 5e-4);
    EXPECT_TRUE(Logged("a/h=381/381=1 ≤ 1 ∴ kv=4+5.34/(a/h)^2=4+5.34/(381/381)^2=9.34")) << Text();
    EXPECT_TRUE(Logged("Fv > 0.4∗Fy ∴ Fv=0.4∗Fy"));
    // At a/h = 1 both kv formulas give 9.34, so the stress cannot tell which was used. Only the
    // log row can, and it must show the form for a/h up to 1.
    EXPECT_EQ(CountOf("kv=5.34+4"), 0);
}

// Grade 0 leaves the strengths given in the record alone, while a listed grade overwrites them.
// Tension is 0.6 Fy on the gross area and 0.5 Fu on the net area: 0.6 x 345 = 207 MPa and 0.5 x
// 450 = 225 MPa for the record's own steel.
TEST_F(AsdSetUpTest, StrengthsFromTheGradeAndAllowableTension) {
    TDesignRecord own = A36Record();
    own.SteelGrade = 0;
    own.Fy = 345e6f;
    own.Fu = 450e6f;
    TDesignRecord a852 = A36Record();
    a852.SteelGrade = 7;
    const TAsdSection s = InchSection(kShapeTube);
    AllowableStresses a;
    PrepareAsdMember(own, s, {}, 1.0, a, asdLog);
    EXPECT_FLOAT_EQ(own.Fy, 345e6f);
    EXPECT_NEAR(a.FtGross, 207e6, 1.0);
    EXPECT_NEAR(a.FtNet, 225e6, 1.0);
    PrepareAsdMember(a852, s, {}, 1.0, a, asdLog);
    // PrepareAsdMember writes the strengths of the grade back into the record, so code that reads
    // Fy and Fu later sees the grade's values and not those the record came with.
    EXPECT_FLOAT_EQ(a852.Fy, static_cast<float>(Ksi(70)));
    EXPECT_FLOAT_EQ(a852.Fu, static_cast<float>(Ksi(90)));
    EXPECT_NEAR(InPa(a.FtNet), 45.0, 1e-5);
    // A tube's shear is 0.4 Fy whatever its walls, with the one row.
    EXPECT_NEAR(InPa(a.Fv), 28.0, 1e-5);
    EXPECT_FALSE(Logged("h/t ="));
}

// The increase appears only as a log row here. The stresses stay at their basic values because the
// checks multiply by the load case's factor themselves; storing raised values would count the
// increase twice.
TEST_F(AsdSetUpTest, AllowableStressIncreaseIsLoggedAndNeverStored) {
    const TAsdSection s = InchSection(kShapeISection);
    const struct {
        double factor;
        // A factor of 1.0005 is an increase of 0.05 %, which is 0 in whole percent, and so writes
        // no row, just as a factor of 1 does.
        bool row;
    } cases[] = {{1.0, false}, {1.33, true}, {1.0005, false}};
    AllowableStresses plain;
    TDesignRecord r = A36Record();
    PrepareAsdMember(r, s, {}, 1.0, plain, asdLog);
    for (const auto& c : cases) {
        // Without clearing, the row written for 1.33 would still be found when the third case
        // expects none.
        sink.Clear();
        AllowableStresses a;
        // PrepareAsdMember changes the record it is given, so each case starts from a new one to
        // be comparable with the plain run.
        r = A36Record();
        PrepareAsdMember(r, s, {}, c.factor, a, asdLog);
        EXPECT_EQ(Logged("Allowable Stress Increase = 33 %"), c.row) << c.factor;
        // The shorter text also catches a row with some other percentage, which the search above
        // would miss.
        EXPECT_EQ(Logged("Allowable Stress Increase"), c.row) << c.factor;
        EXPECT_EQ(a.FbxCompression, plain.FbxCompression);
        EXPECT_EQ(a.Fa, plain.Fa);
    }
}

// Strengths, Cb and the section class are results that later steps read, so none of them may
// depend on a log row being written. The zero Cb asks for a calculation, and three zero moments
// lead to 1.0.
TEST_F(AsdSetUpTest, TheLogOffStillSetsEverythingUp) {
    log.SetLogLevel(0);
    TDesignRecord r = A36Record();
    r.SteelGrade = 2;
    r.Cb = 0.0f;
    r.Lby = static_cast<float>(200 * kInch);
    AllowableStresses a;
    PrepareAsdMember(r, InchSection(kShapeISection), {0, 0, 0}, 1.0, a, asdLog);
    EXPECT_TRUE(Text().empty());
    EXPECT_FLOAT_EQ(r.Fy, static_cast<float>(Ksi(50)));
    EXPECT_EQ(r.Cb, 1.0f);
    EXPECT_EQ(r.SectionClass, 1);
    // A stress left at zero would mean that its step was skipped along with the logging.
    for (const float v :
         {a.FbxTension, a.FbxCompression, a.FbyTension, a.FbyCompression, a.FtGross, a.FtNet, a.Fv, a.Fa})
        EXPECT_GT(v, 0.0f);
}

// The four bending stresses in ksi.
struct TBending {
    // The x stresses belong to the major axis and the y stresses to the minor one, each for
    // tension and then compression. InKsi and the expected values in the tables fill the struct by
    // position, so a change of order here must be made there too.
    double xt, xc, yt, yc;
};
TBending InKsi(const AllowableStresses& a) {
    return {InPa(a.FbxTension), InPa(a.FbxCompression), InPa(a.FbyTension), InPa(a.FbyCompression)};
}

TEST_F(AsdSetUpTest, CompactAndNoncompactShapesBracedWithinLc) {
    // B / 2 tf = 8 is compact for A36 (65 / 6 = 10.83); a channel of the same flange is 8 / 0.5.
    const struct {
        const char* what;
        int shape, grade;
        double b, tf;
        TBending ksi;
    } rows[] = {
        {"compact I", kShapeISection, 1, 8, 0.5, {23.76, 23.76, 27, 27}},
        {"noncompact I of Fy 100 ksi", kShapeISection, 8, 8, 0.5, {60, 60, 60, 60}},
        {"compact I of Fy 100 ksi", kShapeISection, 8, 6, 0.5, {60, 60, 60, 60}},
        {"compact channel", kShapeChannel, 1, 4, 0.5, {21.6, 21.6, 21.6, 21.6}},
        {"noncompact channel", kShapeChannel, 1, 6, 0.5, {21.6, 21.6, 21.6, 21.6}},
        {"welded noncompact I, h/t 100",
         kShapeISection,
         -1,
         11,
         0.5,
         {36 * (0.79 - 0.002 * 11 * 6 / std::sqrt(4.05 / std::pow(100.0, 0.46))),
          36 * (0.79 - 0.002 * 11 * 6 / std::sqrt(4.05 / std::pow(100.0, 0.46))), 36 * (1.075 - 0.005 * 11 * 6),
          36 * (1.075 - 0.005 * 11 * 6)}},
        {
            "noncompact I",
            kShapeISection,
            1,
            12,
            0.5,
            {36 * (0.79 - 0.002 * 12 * 6), 36 * (0.79 - 0.002 * 12 * 6), 36 * (1.075 - 0.005 * 12 * 6),
             36 * (1.075 - 0.005 * 12 * 6)},
        },
    };
    for (const auto& row : rows) {
        TDesignRecord r = A36Record();
        // Grade -1: A36 welded, its 15 in web 0.15 in thick.
        r.SteelGrade = static_cast<int16_t>(std::max(row.grade, 1));
        if (row.grade < 0) r.Fabrication = 4;
        // The thin web has h/t = 15 / 0.15 = 100, which is above 70, so the flange formula of the
        // welded row includes kc = 4.05 / 100^0.46, about 0.487. Its b/2tf of 11 lies just over
        // the compact limit of 10.83.
        const TAsdSection s = InchSection(row.shape, row.b, 16, row.tf, row.grade < 0 ? 0.15 : 0.3);
        // The bending calculation reads Fy from the record, so the grade must be applied first.
        // Otherwise the Fy 100 ksi rows would be worked out with A36 strength.
        ApplyAsdGrade(r);
        AllowableStresses a;
        ComputeAllowableBending(r, s, {}, a, asdLog);
        const TBending b = InKsi(a);
        EXPECT_NEAR(b.xt, row.ksi.xt, 1e-4) << row.what;
        EXPECT_NEAR(b.xc, row.ksi.xc, 1e-4) << row.what;
        EXPECT_NEAR(b.yt, row.ksi.yt, 1e-4) << row.what;
        EXPECT_NEAR(b.yc, row.ksi.yc, 1e-4) << row.what;
    }
}

TEST_F(AsdSetUpTest, FlangeClassesByShape) {
    // A36: 65/6 = 10.83, 95/6 = 15.83 (rolled); angles 76/6 = 12.67; boxes 190/6, 238/6;
    // tubes 3300/36 = 91.67. A channel's whole flange projects from its web.
    const struct {
        const char* what;
        // Fabrication 4 and 5 are welded and bring kc into the slender limit, while 3 is treated
        // like rolled. That is why the same 30 in flange on a 0.14 in web is slender when welded
        // and only noncompact when cold formed.
        int shape, fabrication;
        double b, d, tf, tw;
        int cls;
    } rows[] = {
        {"I compact", kShapeISection, 2, 21.6, 16, 1.0, 0.3, 1},
        {"I noncompact", kShapeISection, 2, 22, 16, 1.0, 0.3, 2},
        {"I slender", kShapeISection, 2, 32, 16, 1.0, 0.3, 3},
        {"channel, whole flange", kShapeChannel, 2, 12, 16, 1.0, 0.3, 2},
        {"welded I, h/t 70: kc 1", kShapeISection, 4, 30, 16, 1.0, 0.2, 2},
        {"welded I, h/t 100: kc 0.12", kShapeISection, 5, 30, 16, 1.0, 0.14, 3},
        {"cold formed counts rolled", kShapeISection, 3, 30, 16, 1.0, 0.14, 2},
        {"angle never compact", kShapeEqualAngle, 2, 4, 4, 1.0, 1.0, 2},
        {"slender angle", kShapeEqualAngle, 2, 13, 13, 1.0, 1.0, 3},
        {"compact RHS", kShapeRHS, 2, 31, 40, 1.0, 1.0, 1},
        {"slender SHS", kShapeSHS, 2, 40, 40, 1.0, 1.0, 3},
        {"compact tube", kShapeTube, 2, 0, 91, 1.0, 1.0, 1},
        {"slender tube", kShapeTube, 2, 0, 92, 1.0, 1.0, 3},
        {"round bar", kShapeRoundBar, 2, 0, 2, 1.0, 1.0, 1},
    };
    for (const auto& row : rows) {
        TDesignRecord r = A36Record();
        r.Fabrication = static_cast<uint8_t>(row.fabrication);
        // Cleared so that the second expectation proves the class was stored in the record as well
        // as returned.
        r.SectionClass = 0;
        const TAsdSection s = InchSection(row.shape, row.b, row.d, row.tf, row.tw);
        EXPECT_EQ(ClassifyASDSection(r, s, asdLog), row.cls) << row.what;
        EXPECT_EQ(r.SectionClass, row.cls) << row.what;
    }
    // h/t = 14/0.2 = 70 keeps kc 1; 14/0.14 = 100 gives 4.05 / 100^0.46.
    EXPECT_TRUE(Logged("=70 ≤ 70 ∴ kc=1.0"));
    EXPECT_TRUE(Logged(NumberText(4.05 / std::pow(100.0, 0.46), TNumericsFormat{})));
}

// An 8 x 0.5 in flange pair (Af 4 in^2) on a 40 in web 0.3 in thick, bent about its major
// axis with Lb above Lc = min(76 x 8 / 6, 20000 / (10 x 36)) = 55.6 in.
TAsdSection DeepI() { return InchSection(kShapeISection, 8, 40, 0.5, 0.3); }
double DeepIRt() {
    const double hw = 39.0 / 6, at = 4 + 0.3 * hw, it = (512 * 0.5 + 0.027 * hw) / 12;
    return std::sqrt(it / at);
}

// The larger of the l/rT formula and F1-8 governs. At 150, F1-8 would give only 4.22 ksi against
// 7.56, and at 80 only 7.92 against 18.58. At 45 the ratio is below 53.23, so F1-8 stands alone;
// the length of 85 in is still above Lc.
TEST_F(AsdSetUpTest, LateralTorsionalBucklingCandidates) {
    // With Cb 1 the bounds of l/rT are sqrt(102000/36) = 53.23 and sqrt(510000/36) = 119.02.
    const double rt = DeepIRt();
    const struct {
        double lrt, fb;
    } rows[] = {
        {150, 170000.0 / (150 * 150)},                    // F1-7: 7.556 ksi
        {80, (2.0 / 3 - 36 * 80 * 80 / 1530000.0) * 36},  // F1-6: 18.58 ksi
        {45, 12000.0 * 4 / (45 * rt * 40)},               // F1-8 alone: 14.08 ksi
    };
    for (const auto& row : rows) {
        TDesignRecord r = A36Record();
        r.Lby = static_cast<float>(row.lrt * rt * kInch);
        AllowableStresses a;
        ComputeAllowableBending(r, DeepI(), {}, a, asdLog);
        // Lateral buckling lowers the compression side only, so tension keeps 0.6 Fy at each
        // length.
        EXPECT_NEAR(InPa(a.FbxTension), 21.6, 1e-4) << row.lrt;
        EXPECT_NEAR(InPa(a.FbxCompression), row.fb, 2e-3) << row.lrt;
        EXPECT_LE(a.FbxCompression, a.FbxTension);
    }
    EXPECT_NEAR(170000.0 / (150 * 150), 7.556, 5e-4);
    EXPECT_NEAR((2.0 / 3 - 36 * 80 * 80 / 1530000.0) * 36, 18.58, 5e-3);
}

// Cb = 1.75 + 1.05 (M1/M2) + 0.3 (M1/M2)^2, at most 2.3. A ratio of -1 gives 1.0, 0 gives 1.75,
// and 1 gives 3.1, which is cut. A negative Cb in the record marks a given value: its magnitude is
// used without the cut, and the sign stays so that the next run still knows it was given.
TEST_F(AsdSetUpTest, BendingCoefficientCb) {
    // A channel braced at 600 in takes F1-8 alone: 12000 Cb Af / (l d) = 3.333 Cb ksi.
    const TAsdSection channel = InchSection(kShapeChannel, 4, 12, 0.5, 0.3);
    const double kNm = 1000.0;
    const struct {
        const char* what;
        float cb;
        // The two end moments and then the largest in the span. When the last exceeds both ends,
        // as 12 does against 10, Cb is 1.0 instead of the 1.75 the ends alone would give.
        TAsdMoments m;
        double used;
        float kept;
    } rows[] = {
        {"M1/M2 = -1", 0.0f, {10 * kNm, -10 * kNm, 10 * kNm}, 1.0, 1.0f},
        {"one end free of moment", 0.0f, {0, 10 * kNm, 10 * kNm}, 1.75, 1.75f},
        {"equal end moments, cut", 0.0f, {10 * kNm, 10 * kNm, 10 * kNm}, 2.3, 2.3f},
        {"larger span moment", 1.0f, {0, 10 * kNm, 12 * kNm}, 1.0, 1.0f},
        {"no end moments", 1.0f, {0, 0, 5 * kNm}, 1.0, 1.0f},
        {"given 1.5", -1.5f, {0, 10 * kNm, 10 * kNm}, 1.5, -1.5f},
        {"given 3.0, not cut", -3.0f, {0, 10 * kNm, 10 * kNm}, 3.0, -3.0f},
    };
    for (const auto& row : rows) {
        TDesignRecord r = A36Record();
        r.Cb = row.cb;
        r.Lby = static_cast<float>(600 * kInch);
        AllowableStresses a;
        ComputeAllowableBending(r, channel, row.m, a, asdLog);
        // Af is 4 x 0.5 = 2 in^2. Even a Cb of 3.0 gives only 10 ksi, well below the cap of 21.6,
        // so each Cb shows in the stress.
        EXPECT_NEAR(InPa(a.FbxCompression), 12000.0 * row.used * 2 / (600 * 12), 1e-3) << row.what;
        EXPECT_FLOAT_EQ(r.Cb, row.kept) << row.what;
    }
    EXPECT_TRUE(Logged("Cb > 2.3 ∴ Cb=2.3"));
}

// A slender flange buckles locally in compression, so only the compression stress takes Qs and
// tension stays at 0.6 Fy. The first flange gives 21.6 x 0.8906 = 19.24 ksi, and the second, past
// 176/6 = 29.33, gives 21.6 x 0.347 = 7.5 ksi.
TEST_F(AsdSetUpTest, SlenderFlangeTakesTheLocalBucklingFactor) {
    // Rolled, b/t = 20: Qs = 1.415 - 0.00437 x 20 x 6 = 0.8906; Fb = 0.6 x 36 x Qs.
    TDesignRecord r = A36Record();
    AllowableStresses a;
    ComputeAllowableBending(r, InchSection(kShapeISection, 20, 16, 0.5), {}, a, asdLog);
    EXPECT_EQ(r.SectionClass, 3);
    EXPECT_NEAR(InPa(a.FbxTension), 21.6, 1e-4);
    EXPECT_NEAR(InPa(a.FbxCompression), 21.6 * (1.415 - 0.00437 * 120), 1e-3);
    // b/t = 40 is past 176/6: Qs = 20000 / (36 x 1600).
    ComputeAllowableBending(r, InchSection(kShapeISection, 40, 16, 0.5), {}, a, asdLog);
    EXPECT_NEAR(InPa(a.FbxCompression), 21.6 * 20000 / (36 * 1600.0), 1e-3);
}

// Factors on Fy about the major and minor axes. A box gets 0.66 only if it meets the compact
// conditions on flange, depth, wall thickness and length together; breaking one drops both axes to
// 0.6. In the second row 20 in of depth exceeds 6 x 3 = 18, and in the third a 0.5 in flange
// exceeds 2 x 0.2. The last row has no shape or size and must still give 0.6 Fy.
TEST_F(AsdSetUpTest, BoxesTubesBarsAndOtherShapes) {
    const struct {
        const char* what;
        int shape;
        double b, d, tf, tw;
        double x, y;
    } rows[] = {
        {"compact RHS", kShapeRHS, 12, 20, 0.5, 0.5, 0.66, 0.66},
        {"RHS deeper than 6 B", kShapeRHS, 3, 20, 0.25, 0.25, 0.6, 0.6},
        {"RHS flange over twice the web", kShapeRHS, 12, 20, 0.5, 0.2, 0.6, 0.6},
        {"RHS braced beyond its length limit", kShapeRHS, 12, 20, 0.5, 0.5, 0.6, 0.6},
        {"compact tube", kShapeTube, 0, 10, 0.25, 0.25, 0.66, 0.66},
        {"round bar", kShapeRoundBar, 0, 2, 1, 1, 0.66, 0.75},
        {"equal angle", kShapeEqualAngle, 4, 4, 0.5, 0.5, 0.6, 0.6},
        {"tee", kShapeTee, 4, 4, 0.5, 0.5, 0.6, 0.6},
        {"no section", 0, 0, 0, 0, 0, 0.6, 0.6},
    };
    for (const auto& row : rows) {
        // The headings are counted for each row, so those of the row before must be gone.
        sink.Clear();
        TDesignRecord r = A36Record();
        // The limit of a box without end moments: max(1950 (B - 3 tf), 1200 B) / Fy = 600 in.
        if (std::string(row.what).find("beyond") != std::string::npos) r.Lby = static_cast<float>(601 * kInch);
        AllowableStresses a;
        ComputeAllowableBending(r, InchSection(row.shape, row.b, row.d, row.tf, row.tw), {}, a, asdLog);
        const TBending b = InKsi(a);
        EXPECT_NEAR(b.xt, row.x * 36, 1e-4) << row.what;
        EXPECT_NEAR(b.xc, row.x * 36, 1e-4) << row.what;
        EXPECT_NEAR(b.yt, row.y * 36, 1e-4) << row.what;
        EXPECT_NEAR(b.yc, row.y * 36, 1e-4) << row.what;
        // One heading per axis shows that a shape goes through a single branch and that none
        // returns without its rows.
        EXPECT_EQ(CountOf("Major Axis:"), 1) << row.what;
        EXPECT_EQ(CountOf("Minor Axis:"), 1) << row.what;
    }
}

}  // namespace
}  // namespace bw::test
