// Axial force with bending: the interaction equations against a hand-worked beam-column,
// the moment coefficients of sway, braced and transversely loaded members, given
// coefficients kept, and the tension form's own pass limit.
#include <cmath>

#include "design/codes/Utilisation.h"
#include "design/codes/asd/AsdChecks.h"
#include "mechanics/results/ResultQuantities.h"
#include "tests/design/codes/asd/AsdFixture.h"

namespace bw::test {
namespace {

// Sets up a beam-column with round allowables, so that the interaction sums can be followed by
// hand. The default axial stress of 10 ksi against Fa 15 is above the 0.15 limit of the simple
// sum, so tests get the full equations unless they change it.
class AsdCombinedTest : public AsdLogTest {
protected:
    void SetUp() override {
        AsdLogTest::SetUp();
        record = A36Record();
        section = InchSection(kShapeISection);
        section.Rx = section.Ry = 1.0;
        allowable.Fa = static_cast<float>(Ksi(15));
        allowable.FbxCompression = static_cast<float>(Ksi(22));
        allowable.FbyCompression = static_cast<float>(Ksi(27));
        // F'ex = 12 pi^2 E / (23 (Lbx / rx)^2) = 40 ksi.
        record.Lbx = static_cast<float>(std::sqrt(M_PI * M_PI * 29000 * 12 / 23 / 40.0));
        record.Lby = 0.0f;
        Axial(10);
    }
    void Axial(double fa) { data.SetMax(ResultKind::CompressiveAxialStress, -Ksi(fa)); }
    void Run(int kind) {
        TAsdCheck c{record, section, allowable,
                    data,   asdLog,  [this](int kind, int percent) { record.UpdateGoverning(kind, percent, 0, 1, 1); },
                    {}};
        CheckASDKind(c, kind);
    }
    int Efficiency(int kind) const { return record.Efficiency[static_cast<std::size_t>(kind)]; }

    TDesignRecord record;
    TAsdSection section;
    AllowableStresses allowable;
    TFakeCase data;
};

// The amplified allowable in H1-1 is (1 - 10/40) x 22 = 16.5 ksi. H1-2 has neither Cm nor
// amplification and sets the axial stress against 0.6 Fy. Both verdicts are logged, and the
// larger, 128 %, is stored.
TEST_F(AsdCombinedTest, BothInteractionEquationsOfALargeAxialLoad) {
    // fa 10, Fa 15, fbx 12, Fbx 22, F'ex 40 ksi, Cmx 0.85: H1-1 = 2/3 + 10.2/16.5 = 1.2848,
    // H1-2 = 10/21.6 + 12/22 = 1.0084.
    record.Cmx = -0.85f;
    data.SetMax(ResultKind::CompressiveBendingStressZ, Ksi(12));
    Run(AsdKind::BendingCompression);
    EXPECT_TRUE(Logged("=0.667+0.618+0=1.285 >1 FAILED 28% over")) << Text();
    EXPECT_TRUE(Logged("=1.008 > 1 FAILED 1% over"));
    EXPECT_EQ(Efficiency(AsdKind::BendingCompression), 128);
    EXPECT_EQ(record.CheckFailed, 1);
    // A negative coefficient is a given one. The check uses 0.85 and must leave the sign in the
    // record, or the next run would calculate its own value.
    EXPECT_FLOAT_EQ(record.Cmx, -0.85f);
}

TEST_F(AsdCombinedTest, PassingEquationsReadLessOrEqualOne) {
    // fbx 1 ksi: H1-1 = 0.667 + 0.85 / 16.5 = 0.718, H1-2 = 0.463 + 0.045 = 0.508.
    record.Cmx = -0.85f;
    data.SetMax(ResultKind::CompressiveBendingStressZ, Ksi(1));
    Run(AsdKind::BendingCompression);
    EXPECT_TRUE(Logged("=0.667+0.052+0=0.718 ≤ 1 OK 28% under")) << Text();
    EXPECT_TRUE(Logged("=0.508 ≤ 1 OK 49% under"));
    EXPECT_EQ(record.CheckFailed, 0);
}

// The sum is 0.15 + 11/22 = 0.65. A sway frame would set both coefficients to 0.85, so finding
// them untouched shows that this branch does not calculate them.
TEST_F(AsdCombinedTest, SmallAxialLoadTakesTheSimpleSum) {
    // fa / Fa = 0.15 exactly: fa/Fa + fbx/Fbx + fby/Fby, and the coefficients stay.
    record.Cmx = 1.0f;
    record.Cmy = -0.6f;
    data.frameType = 1;
    // Plain pascals and not ksi, because a conversion could round the ratio to just above 0.15 and
    // lead into the full equations.
    allowable.Fa = 100e6f;
    data.SetMax(ResultKind::CompressiveAxialStress, -15e6);
    data.SetMax(ResultKind::CompressiveBendingStressZ, Ksi(11));
    Run(AsdKind::BendingCompression);
    EXPECT_TRUE(Logged("fa/Fa=15/100=0.15 ≤ 0.15 ∴ ")) << Text();
    EXPECT_EQ(Efficiency(AsdKind::BendingCompression), 65);
    EXPECT_FLOAT_EQ(record.Cmx, 1.0f);
    EXPECT_FLOAT_EQ(record.Cmy, -0.6f);
}

// A positive Cmx is calculated afresh and stored. Sway frames get 0.85; braced ones with
// transverse loads get 1.0 if pinned and 0.85 if restrained; otherwise the end moments decide
// through 0.6 - 0.4 (M1/M2). End actions of opposite sign mean single curvature: 50 and -100 give
// 0.6 + 0.2 = 0.8, while 100 and 100 give 0.6 - 0.4 = 0.2.
TEST_F(AsdCombinedTest, MomentCoefficients) {
    const double kNm = 1000.0;
    const struct {
        const char* what;
        int frameType;
        bool transverse, pinned;
        double m1, m2;  // end actions 6 and 12
        float cmx;
        float after;
        const char* row;
    } rows[] = {
        {"sway frame", 1, false, false, 0, 0, 1.0f, 0.85f, "Sway Frame ∴ Cmx=0.85"},
        {"pinned, loaded between ends", 2, true, true, 0, 0, 1.0f, 1.0f,
         "Braced frame, transverse loads, pinned ends ∴  Cmx=1.0"},
        {"one end continuous", 2, true, false, 0, 0, 1.0f, 0.85f,
         "Braced frame, transverse loads, restrained ends ∴  Cmx=0.85"},
        {"single curvature", 2, false, false, 50 * kNm, -100 * kNm, 1.0f, 0.8f, "=0.6-0.4∗(-50/100)=0.8"},
        {"double curvature", 2, false, false, 100 * kNm, 100 * kNm, 1.0f, 0.2f, "=0.6-0.4∗(-100/-100)=0.2"},
        {"no end moments", 2, false, false, 0, 0, 1.0f, 1.0f, "M1=M2=0 ∴ Cmx=1.0"},
        {"given", 1, false, false, 0, 0, -0.6f, -0.6f, "Major Ratio=Cmx∗fbx/((1-fa/F'ex)∗Fbx)=0.6∗"},
    };
    for (const auto& row : rows) {
        sink.Clear();
        // Set again for each row, because the run before has stored its result here.
        record.Cmx = row.cmx;
        data.frameType = row.frameType;
        data.transverseX = row.transverse;
        data.pinnedX = row.pinned;
        data.endActions[6] = row.m1;
        data.endActions[12] = row.m2;
        Run(AsdKind::BendingCompression);
        EXPECT_FLOAT_EQ(record.Cmx, row.after) << row.what;
        EXPECT_TRUE(Logged(row.row)) << row.what << "\n" << Text();
    }
}

// The two axes are independent: Cmx is calculated as 0.85 for the sway frame while the given Cmy
// is used as 0.6 and keeps its sign.
TEST_F(AsdCombinedTest, AGivenMinorCoefficientIsUsedAndRestored) {
    record.Cmx = 1.0f;
    record.Cmy = -0.6f;
    data.frameType = 1;
    data.SetMax(ResultKind::CompressiveBendingStressY, Ksi(5));
    Run(AsdKind::BendingCompression);
    EXPECT_FLOAT_EQ(record.Cmx, 0.85f);
    EXPECT_FLOAT_EQ(record.Cmy, -0.6f);
    EXPECT_TRUE(Logged("Minor Ratio=Cmy∗fby/((1-fa/F'ey)∗Fby)=0.6∗"));
}

TEST_F(AsdCombinedTest, AnAxialStressAtTheEulerStressFails) {
    record.Cmx = -1.0f;
    Axial(14);
    // F'ex now equals fa, so 1 - fa/F'ex is zero. Beyond that point the factor would turn negative
    // and the bending term would lower the sum, so the check must fail outright. fa/Fa = 14/15 on
    // its own would still pass.
    record.Lbx = static_cast<float>(std::sqrt(M_PI * M_PI * 29000 * 12 / 23 / 14.0));
    data.SetMax(ResultKind::CompressiveBendingStressZ, Ksi(1));
    Run(AsdKind::BendingCompression);
    EXPECT_EQ(record.CheckFailed, 1);
    EXPECT_EQ(Efficiency(AsdKind::BendingCompression), kMaxUtilisationPercent);
    EXPECT_TRUE(Logged("The axial stress reaches the Euler stress: the check fails"));
    // The interaction sum has no finite value: the row says it failed, with no margin.
    EXPECT_TRUE(Logged("=inf >1 FAILED")) << Text();
    EXPECT_FALSE(Logged("% over")) << Text();
}

// Unlike the plain stress checks, which pass a rounded 100 %, this verdict goes by the unrounded
// sum: 10.8/21.6 + 10.06/20 = 1.003 fails.
TEST_F(AsdCombinedTest, BendingWithTensionFailsAboveARatioOfOne) {
    allowable.FtGross = static_cast<float>(Ksi(21.6));
    allowable.FtNet = static_cast<float>(Ksi(29));
    allowable.FbxTension = static_cast<float>(Ksi(20));
    allowable.FbyTension = static_cast<float>(Ksi(27));
    // 0.5 + 0.503 = 1.003: fails, although its percent is 100.
    data.SetMin(ResultKind::TensileAxialStress, -Ksi(10.8));
    data.SetMax(ResultKind::TensileBendingStressZ, Ksi(10.06));
    Run(AsdKind::BendingTension);
    EXPECT_EQ(Efficiency(AsdKind::BendingTension), 100);
    EXPECT_EQ(record.CheckFailed, 1);
    // Holes that leave 0.7 A make the net area govern: 15.43 / 29 > 10.8 / 21.6.
    sink.Clear();
    // A new record clears the failure from the first half. With the holes the sum is 15.43/29 +
    // 5/20 = 0.78 and passes; without them the net ratio would be 10.8/29 = 0.37, and the gross
    // 0.5 would govern.
    record = A36Record();
    section.A = 0.01;
    record.WebHoles = 0.003f;
    data.SetMax(ResultKind::TensileBendingStressZ, Ksi(5));
    Run(AsdKind::BendingTension);
    EXPECT_EQ(record.CheckFailed, 0);
    EXPECT_TRUE(Logged("fa/Ft+fbx/Fbx+fby/Fby=" + StressText(Ksi(10.8 / 0.7), TNumericsFormat{}) + "/" +
                       StressText(Ksi(29), TNumericsFormat{}) + "+"))
        << Text();
}

}  // namespace
}  // namespace bw::test
