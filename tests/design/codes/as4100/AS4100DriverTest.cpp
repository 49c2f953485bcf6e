// One design entry checked to AS4100 end to end through the check driver: a 6 m 310UB40.4
// in grade 300 (320 MPa for its 10.2 mm flange and 6.1 mm web) in tension with shear and
// bending, against capacities worked by hand from the library's section properties.
#include <gtest/gtest.h>

#include <cmath>

#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "sections/SectionLibrary.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

class AS4100DriverTest : public DesignCheckFixture {
protected:
    void SetUp() override {
        BuildModel(DesignCode::AS4100);
        Record()->SteelGrade = 102;
        for (int k : {1, 3, 6, 7, 10}) settings.Kinds |= 1u << k;
        // Px' is positive in compression: N tension.
        results.endActions[0] = -tension;
        results.endActions[6] = tension;
        results.endActions[1] = shear;
        results.endActions[7] = -shear;
        SetMajorMoment(moment);
    }
    double Property(int p) const { return SectionProperty(sections, Record(1)->DesignSection, p); }
    TDesignRecord* Record(int entry = 1) { return DesignCheckFixture::Record(entry); }
    const TDesignRecord* Record(int entry) const { return ctx.Record(entry); }

    double tension = 500e3, shear = 20e3, moment = 120e3;
};

TEST_F(AS4100DriverTest, TensionShearAndBendingOfOneMember) {
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 0);
    const TDesignRecord& r = *Record();
    const double fy = 320e6, fu = 440e6;
    const double A = Property(kPropA), S = Property(kPropSx), Z = Property(kPropZxt);
    const double D = Property(kPropD), tw = Property(kPropTw);
    // Nt = min(A fy, 0.85 A fu); Vv = 0.6 fy D tw (hot rolled, stocky web); Ms = fy min(1.5Z, S).
    const double phiNt = 0.9 * std::min(A * fy, 0.85 * A * fu);
    const double phiVv = 0.9 * 0.6 * fy * D * tw;
    const double phiMs = 0.9 * fy * std::min(1.5 * Z, S);
    EXPECT_EQ(r.Efficiency[6], std::lround(100 * tension / phiNt));
    EXPECT_EQ(r.Efficiency[3], std::lround(100 * shear / phiVv));
    EXPECT_EQ(r.Efficiency[1], std::lround(100 * moment / phiMs));
    EXPECT_EQ(r.Efficiency[7], 0);  // in tension
    // A compact I section in tension: Mrx = min(1.18 Ms (1 - N*/phi Nt), Ms), below Ms here.
    const double Ms = phiMs / 0.9;
    const double Mrx = std::min(1.18 * Ms * (1 - tension / phiNt), Ms);
    EXPECT_EQ(r.Efficiency[10], std::lround(100 * moment / (0.9 * Mrx)));
    EXPECT_EQ(r.Efficiency[0], r.Efficiency[10]);
    EXPECT_TRUE(TestBit32(r.RecordedChecks, 1));
    EXPECT_TRUE(TestBit32(r.RecordedChecks, 10));
    EXPECT_EQ(r.CheckFailed, 0);
    EXPECT_NEAR(r.FlangeHoles, 0, 0);
    const std::string text = LogText();
    EXPECT_NE(text.find("Member in Tension"), std::string::npos) << text;
    EXPECT_EQ(text.find("This check is not worked out yet: nothing is checked"), std::string::npos) << text;
    auto& checker = dynamic_cast<TAS4100Checker&>(checkers.For(DesignCode::AS4100));
    EXPECT_NEAR(0.9 * checker.Capacities(1)->Msx, phiMs, 1e-6 * phiMs);
}

TEST_F(AS4100DriverTest, OverloadedTensionFailsTheEntry) {
    tension = 1700e3;
    results.endActions[0] = -tension;
    results.endActions[6] = tension;
    Changed();
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->CheckFailed, 1);
    EXPECT_GT(Record()->Efficiency[6], 100);
}

// A compressed member of a braced frame has its first-order moment amplified before its
// section is checked; its axial and shear kinds are checked as before.
TEST_F(AS4100DriverTest, CompressedMemberOfABracedFrameIsAmplified) {
    model.DesignData.Settings.FrameType = 2;
    log.SetLogLevel(3);
    results.endActions[0] = 100e3;
    results.endActions[6] = -100e3;
    Changed();
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_GT(Record()->Efficiency[1], 0);
    EXPECT_GT(Record()->Efficiency[7], 0);
    EXPECT_NE(LogText().find("Member in Compression - Moment amplification required"), std::string::npos);
}

// In a sway frame the same member needs second-order results: the case is left out and
// the entry fails.
TEST_F(AS4100DriverTest, CompressedMemberOfASwayFrameIsNotChecked) {
    results.endActions[0] = 100e3;
    results.endActions[6] = -100e3;
    Changed();
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->CheckFailed, 1);
    EXPECT_EQ(Record()->Efficiency[1], 0);
    EXPECT_NE(LogText().find("Sway Frame moment amplification not support - Use 2nd order analysis"),
              std::string::npos);
}

TEST_F(AS4100DriverTest, ResetEmptiesTheStoreAndRestoresTheFactors) {
    auto& checker = dynamic_cast<TAS4100Checker&>(checkers.For(DesignCode::AS4100));
    EXPECT_GT(checker.MemberCount(), 0);
    checker.SetCapacityFactor(1, 0.8);
    checkers.ResetAll();
    EXPECT_EQ(checker.MemberCount(), 0);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(checker.CapacityFactor(k), 0.9) << k;
}

}  // namespace
}  // namespace bw::test
