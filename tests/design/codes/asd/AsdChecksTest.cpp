// The check kinds of the allowable-stress code on case values of the test's own: verdict
// boundaries, the load case's factor, deflection and sway limits, slenderness, net area,
// the slender web, and the refusal to pass what cannot be measured.
#include <cmath>

#include "design/codes/Utilisation.h"
#include "design/codes/asd/AsdChecks.h"
#include "mechanics/results/ResultQuantities.h"
#include "tests/design/codes/asd/AsdFixture.h"

namespace bw::test {
namespace {

// Runs single check kinds on stresses set by hand, with no allowables calculated. SetUp starts
// from an A36 tube with the log on; the tests then overwrite the allowables, the case data and,
// where the shape matters, the section.
class AsdChecksTest : public AsdLogTest {
protected:
    void SetUp() override {
        AsdLogTest::SetUp();
        log.SetLogLevel(1);
        record = A36Record();
        section = InchSection(kShapeTube);
    }
    // The callback passes each utilisation on to the record under load case 2, which is the case
    // the tests look for in GoverningCase. It captures this, so the check must not outlive the
    // fixture.
    TAsdCheck Check() {
        return TAsdCheck{record,    section,
                         allowable, data,
                         asdLog,    [this](int kind, int percent) { record.UpdateGoverning(kind, percent, 0, 2, 3); },
                         {}};
    }
    // The check is new on each call but the record is not, so failures and utilisations add up
    // over several runs until a test replaces the record.
    void Run(int kind) {
        TAsdCheck c = Check();
        CheckASDKind(c, kind);
    }
    int Efficiency(int kind) const { return record.Efficiency[static_cast<std::size_t>(kind)]; }

    TDesignRecord record;
    TAsdSection section;
    AllowableStresses allowable;
    TFakeCase data;
};

// The verdict follows the rounded percent, not the raw ratio: 150.7 / 150 = 100.47 % rounds to 100
// and passes, while 150.8 / 150 = 100.53 % rounds to 101 and fails.
TEST_F(AsdChecksTest, StressVerdictsRoundToWholePercent) {
    const struct {
        double fb;
        int percent;
        bool failed;
    } rows[] = {{150.7e6, 100, false}, {150.8e6, 101, true}, {0.0, 0, false}};
    for (const auto& row : rows) {
        // A failure flag or a larger utilisation from the row before would otherwise remain.
        record = A36Record();
        allowable.FbyTension = allowable.FbyCompression = 150e6f;
        data.SetMax(ResultKind::TensileBendingStressY, row.fb);
        // Compression comes in as a negative stress and is compared by its magnitude.
        data.SetMax(ResultKind::CompressiveBendingStressY, -row.fb);
        Run(AsdKind::MinorBending);
        EXPECT_EQ(Efficiency(AsdKind::MinorBending), row.percent) << row.fb;
        EXPECT_EQ(record.CheckFailed, row.failed ? 1 : 0) << row.fb;
        // A utilisation of zero does not make the load case the governing one, so the entry stays
        // at 0.
        EXPECT_EQ(record.GoverningCase[AsdKind::MinorBending], row.percent > 0 ? 2 : 0);
    }
    EXPECT_TRUE(Logged("Tensile Bending Stress:\nfb ≤ Fb, 150.7 ≤ 150 OK 0% under"));
    EXPECT_TRUE(Logged("Compressive Bending Stress:\nfb > Fb, 150.8 > 150 FAILED 1% over"));
}

// A verdict's texts are made only when the log keeps its row: not with the log off nor
// without a report view; the failure and the utilisation count either way.
TEST_F(AsdChecksTest, AVerdictsTextsAreMadeOnlyWhenTheLogKeepsItsRow) {
    const struct {
        int level;
        bool view;
        int made;
    } runs[] = {{0, true, 0}, {1, false, 0}, {1, true, 1}};
    for (const auto& run : runs) {
        log.SetLogLevel(run.level);
        log.SetCurrentReportView(run.view ? &view : nullptr);
        record = A36Record();
        int made = 0;
        TAsdCheck c = Check();
        // The texts are handed over as a callable, so counting its calls shows whether they were
        // made.
        const auto texts = [&made] {
            ++made;
            return TLogRowTexts{"160", "150"};
        };
        EXPECT_TRUE(c.Verdict(AsdKind::Tension, asdrow::GrossTensionFailed, asdrow::GrossTensionPassed, texts, 107,
                              true));
        EXPECT_EQ(made, run.made) << run.level << " " << run.view;
        EXPECT_EQ(record.CheckFailed, 1);
        EXPECT_EQ(Efficiency(AsdKind::Tension), 107);
    }
    // Of the three runs only the last has both the level and a view, so there is a single row,
    // with 107 - 100 = 7 % over.
    EXPECT_EQ(CountOf("FAILED 7% over"), 1) << Text();
}

// The factor is applied inside the check: 100 x 1.33 = 133 MPa. The stress is the larger magnitude
// of the two extremes, 120 and not 20, giving 120 / 133 = 90 %.
TEST_F(AsdChecksTest, TheLoadCasesFactorRaisesTheAllowable) {
    data.factor = 1.33;
    allowable.Fv = 100e6f;
    data.SetMax(ResultKind::ShearStressY, 20e6);
    data.SetMin(ResultKind::ShearStressY, -120e6);
    Run(AsdKind::MajorShear);
    EXPECT_EQ(Efficiency(AsdKind::MajorShear), 90);
    EXPECT_EQ(record.CheckFailed, 0);
    EXPECT_TRUE(Logged("fv ≤ Fv, 120 ≤ 133 OK 10% under"));
}

// The utilisation comes from the whole number n in L/n: 300 / 299 rounds to 100 % and 300 / 298 to
// 101 %. The last two rows show n kept within bounds: a deflection near zero counts as L/10000, or
// 3 %, and one longer than the entry as L/1, or 30000 %.
TEST_F(AsdChecksTest, DeflectionAgainstLOver300) {
    // A 6 m entry: 20.07 mm relative to its start is L/299 (100 %), 20.14 mm L/298 (101 %).
    const struct {
        double start, largest;
        int percent;
        bool failed;
    } rows[] = {
        {0.0, 0.02007, 100, false}, {0.001, 0.02014, 101, true}, {0.0, 0.0000001, 3, false}, {0.0, 13.0, 30000, true}};
    for (const auto& row : rows) {
        record = A36Record();
        // Emptied first, so that the extremes of the row before cannot mix with the new ones. The
        // value at the start is set apart because the deflection is measured from it.
        data.extremes[ResultKind::DisplacementZ] = {};
        data.extremes[ResultKind::DisplacementZ].first = static_cast<float>(row.start);
        data.SetMax(ResultKind::DisplacementZ, row.start);
        data.SetMin(ResultKind::DisplacementZ, row.start - row.largest);
        Run(AsdKind::MinorDeflection);
        EXPECT_EQ(Efficiency(AsdKind::MinorDeflection), row.percent) << row.largest;
        EXPECT_EQ(record.CheckFailed, row.failed ? 1 : 0) << row.largest;
    }
    EXPECT_TRUE(Logged("δ ≤ L/300, 20.07 ≤ 6000/300=20 mm OK 0% under"));
}

// The net area is (0.01 - 0.001) x 0.8333 = 0.0075 m^2, so the stress rises to 120 / 0.75 = 160
// MPa. Gross and net both come to 80 %, so the log rows are what tell the two verdicts apart.
TEST_F(AsdChecksTest, TensionOnGrossAndEffectiveNetArea) {
    // Holes and shear lag leave Ae = 0.75 A: the net stress is ft / 0.75 against 0.5 Fu.
    section.A = 0.01;
    record.FlangeHoles = 0.001f;
    record.WebHoles = 0.0f;
    record.NetAreaFactor = 0.8333333f;
    allowable.FtGross = 150e6f;
    allowable.FtNet = 200e6f;
    data.SetMin(ResultKind::TensileAxialStress, -120e6);
    Run(AsdKind::Tension);
    EXPECT_EQ(Efficiency(AsdKind::Tension), 80);
    EXPECT_TRUE(Logged("On gross area ft ≤ Ft, 120 ≤ 150 OK 20% under"));
    EXPECT_TRUE(Logged("On net area ft ≤ Ft, 160 ≤ 200 OK 20% under"));
}

TEST_F(AsdChecksTest, SlendernessLimitAndRatiosByShape) {
    const struct {
        int shape;
        double firstEndAxial;
        int verdicts;
        int percent;
    } rows[] = {{kShapeISection, 10.0, 2, 100},
                {kShapeISection, 0.0, 2, 100},
                {kShapeISection, -10.0, 2, 67},
                {kShapeEqualAngle, 10.0, 1, 25}};
    for (const auto& row : rows) {
        sink.Clear();
        record = A36Record();
        section = InchSection(row.shape);
        section.Rx = 0.05;
        section.Ry = 0.02;
        section.Rz = 0.08;
        record.Lcx = 4.0f;
        record.Lcy = 4.0f;
        data.endActions[1] = row.firstEndAxial;
        Run(AsdKind::Slenderness);
        EXPECT_EQ(CountOf("OK") + CountOf("FAILED"), row.verdicts) << row.shape;
        EXPECT_EQ(Efficiency(AsdKind::Slenderness), row.percent) << row.firstEndAxial;
    }
    EXPECT_TRUE(Logged("Kz∗Lz/rz = 1∗4000/80 = 50 ≤ 200"));
}

TEST_F(AsdChecksTest, SlenderIWebWritesAThirdVerdictOnTheMajorAxisOnly) {
    // 16 in deep, 0.1 in web: h / tw = 150 > 760 / sqrt(21.6) = 163.5? no; 0.08 in: 187.5 > 163.5.
    section = InchSection(kShapeISection, 8, 16, 0.5, 0.08);
    allowable.FbxTension = allowable.FbxCompression = static_cast<float>(Ksi(21.6));
    allowable.FbyTension = allowable.FbyCompression = static_cast<float>(Ksi(27));
    // Both axes carry compression, so a missing third verdict on the minor axis comes from the
    // axis and not from an absent stress.
    data.SetMax(ResultKind::CompressiveBendingStressZ, -Ksi(20));
    data.SetMax(ResultKind::CompressiveBendingStressY, -Ksi(20));
    Run(AsdKind::MajorBending);
    // Tension, compression, and compression again against the allowable reduced for the slender
    // web.
    EXPECT_EQ(CountOf("OK") + CountOf("FAILED"), 3);
    // Aw / Af = 1.28 / 4; Rpg = 1 - 0.0005 x 0.32 x (187.5 - 163.53); Re = 1 (alpha 1).
    const double fbPrime = 21.6 * (1 - 0.0005 * 0.32 * (187.5 - 760 / std::sqrt(21.6)));
    EXPECT_EQ(Efficiency(AsdKind::MajorBending), static_cast<int>(std::lround(20 / fbPrime * 100)));
    sink.Clear();
    Run(AsdKind::MinorBending);
    EXPECT_EQ(CountOf("OK") + CountOf("FAILED"), 2);
}

// The limit is the height of the upper end above the base, divided by 300. The first row allows
// 3000 / 300 = 10 mm, and sqrt(6^2 + 8^2) = 10 mm of horizontal movement uses all of it; the
// vertical 0.5 m does not count. With the base at 10 the end at 13 has a height of 3 m, not 13.
TEST_F(AsdChecksTest, SwayOfTheUpperEndAgainstItsHeightOver300) {
    const struct {
        const char* what;
        TPoint3D end1, end2;
        double base;
        TPoint3D move1, move2;
        // With no height there is no limit to divide by: no movement gives 0, and any movement
        // fails at the maximum.
        int percent;
    } rows[] = {
        {"upper end 2", {0, 0, 0}, {0, 3, 0}, 0, {0, 0, 0}, {0.006, 0.5, 0.008}, 100},
        {"upper end 1", {0, 6, 0}, {0, 3, 0}, 0, {0.01, 0, 0}, {0.5, 0, 0}, 50},
        {"equal heights take end 2", {0, 3, 0}, {5, 3, 0}, 0, {0.5, 0, 0}, {0.005, 0, 0}, 50},
        {"heights from the base", {0, 10, 0}, {0, 13, 0}, 10, {0, 0, 0}, {0.01, 0, 0}, 100},
        {"no height, no sway", {0, 0, 0}, {5, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}, 0},
        {"no height, a sway", {0, 0, 0}, {5, 0, 0}, 0, {0, 0, 0}, {0.001, 0, 0}, kMaxUtilisationPercent},
    };
    for (const auto& row : rows) {
        record = A36Record();
        data.end1 = row.end1;
        data.end2 = row.end2;
        data.base = row.base;
        data.move1 = row.move1;
        data.move2 = row.move2;
        Run(AsdKind::Sway);
        EXPECT_EQ(Efficiency(AsdKind::Sway), row.percent) << row.what;
        EXPECT_EQ(record.CheckFailed, row.percent > 100 ? 1 : 0) << row.what;
    }
}

// The stress itself is zero, so a plain ratio would be 0 / -5 = 0 and pass, and comparisons with a
// NaN are false. The allowable must therefore be tested before the division.
TEST_F(AsdChecksTest, AnAllowableThatIsZeroOrNoNumberFails) {
    for (const float fa : {0.0f, NAN, -5.0f}) {
        record = A36Record();
        allowable.Fa = fa;
        data.SetMax(ResultKind::CompressiveAxialStress, 0.0);
        Run(AsdKind::Compression);
        EXPECT_EQ(record.CheckFailed, 1) << fa;
        EXPECT_EQ(Efficiency(AsdKind::Compression), kMaxUtilisationPercent) << fa;
    }
    EXPECT_TRUE(Logged("The allowable stress is zero or not a number: the check fails"));
}

TEST_F(AsdChecksTest, TheLargestUtilisationOfAKindStays) {
    allowable.Fa = 100e6f;
    data.SetMax(ResultKind::CompressiveAxialStress, 90e6);
    Run(AsdKind::Compression);
    data.SetMax(ResultKind::CompressiveAxialStress, 50e6);
    Run(AsdKind::Compression);
    EXPECT_EQ(Efficiency(AsdKind::Compression), 90);
    EXPECT_EQ(record.CheckFailed, 0);
    // Kinds 0 and 13 have no check and must write nothing, so the count stays at the two verdicts
    // above.
    Run(0);
    Run(13);
    EXPECT_EQ(CountOf("OK"), 2);
}

}  // namespace
}  // namespace bw::test
