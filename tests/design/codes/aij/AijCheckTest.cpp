// The AIJ checker run by the check driver on one 6 m 310UB40.4 member: the dispatch's view
// of the code, the width-thickness constraint, the allowable stresses of a load case and
// the check kinds with their rows in the log and their results in the design record.
#include "design/codes/aij/AijChecker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/units/Units.h"
#include "design/DesignHelpers.h"
#include "tests/support/DesignCheckFixture.h"
#include "tests/support/TestSupport.h"

namespace bw::test {
namespace {

constexpr uint32_t kAllKinds = 0x1FFEu;  // kinds 1 to 12

class AijCheckTest : public DesignCheckFixture {
protected:
    void SetUp() override {
        InitUnits();
        BuildModel(DesignCode::AIJ);
        TDesignRecord& r = *Record();
        r.Lcx = r.Lcy = r.Lbx = 6.0f;  // buckling and unbraced lengths of the whole member
        r.SteelGrade = 1;              // SS400
        settings.Kinds = kAllKinds;
    }
    double Section(int p) const { return SectionProperty(sections, model.Members.At(1).Section, p); }
    const aij::TAijMemberValues& Values() {
        return *dynamic_cast<aij::TAijChecker&>(dispatch.Checker()).Store().At(1);
    }
    HeadlessPlatform platform;
};

TEST_F(AijCheckTest, TheDispatchAnswersForTheCode) {
    EXPECT_EQ(dispatch.GetConstraintCount(), 6);
    EXPECT_EQ(dispatch.GetCheckKindText(-1), "Constraints");
    EXPECT_EQ(dispatch.GetCheckKindText(0), "Efficiency");
    EXPECT_EQ(dispatch.GetCheckKindText(1), "Major Bending");
    EXPECT_EQ(dispatch.GetCheckKindText(12), "Sway");
    EXPECT_EQ(dispatch.GetSteelGradeCount(0), 19);
    EXPECT_EQ(dispatch.GetSteelGradeName(9), "SM490Y");
    EXPECT_EQ(dispatch.GetSteelStandardName(1), "Other");
    double fy = 0.0, fu = 0.0;
    EXPECT_TRUE(dispatch.GetSteelGrade(6, fy, fu));
    EXPECT_DOUBLE_EQ(fy, TonnePerCm2ToPa(3.8));
    EXPECT_DOUBLE_EQ(fu, TonnePerCm2ToPa(3.8));
    int index = 0;
    EXPECT_EQ(dispatch.FindSteelGrade(TonnePerCm2ToPa(3.3), TonnePerCm2ToPa(3.0), index, 0), 1);
    EXPECT_EQ(index, 8) << "the first grade of those strengths";
    EXPECT_TRUE(dispatch.FindSteelGradeByName("SN400C", index));
    EXPECT_EQ(index, 16);
}

TEST_F(AijCheckTest, ThePlatesAreCheckedWithMajorBendingOrCompression) {
    struct Case {
        uint32_t kinds;
        bool selected;
    };
    const Case cases[] = {{1u << 1, true},  {1u << 9, true},  {1u << 11, true}, {kAllKinds, true},
                          {1u << 4, false}, {1u << 10, false}, {0u, false}};
    for (const Case& c : cases) {
        dispatch.PrepareEntry(ctx, 1, c.kinds);
        EXPECT_EQ(Record()->IsLimitSet(6), c.selected) << c.kinds;
    }
}

TEST_F(AijCheckTest, AnUnloadedMemberPassesEveryKindAndItsPlates) {
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 0);
    const TDesignRecord& r = *Record();
    EXPECT_EQ(r.CheckFailed, 0);
    for (int k = 0; k <= 12; ++k) EXPECT_TRUE(TestBit32(r.RecordedChecks, k)) << k;
    EXPECT_TRUE(r.IsLimitSet(6));
    EXPECT_TRUE(TestBit32(r.CheckedConstraints, 6));
    EXPECT_TRUE(TestBit32(r.PassedConstraints, 6));
    // The horizontal member's slenderness 6 m / ry against 250; a deflection of nothing is
    // span / 10000, 3 %.
    const long slenderness = std::lround(6.0 / Section(kPropRy) / 250.0 * 100.0);
    EXPECT_EQ(r.Efficiency[8], slenderness);
    EXPECT_EQ(r.Efficiency[3], 3);
    EXPECT_EQ(r.Efficiency[0], slenderness) << "the largest kind is the overall value";
    EXPECT_EQ(r.GoverningCase[8], 1);

    const aij::TAijMemberValues& v = Values();
    EXPECT_NEAR(v.F, 235.44e6, 1.0);
    EXPECT_NEAR(v.ft, 156.96e6, 0.005e6);
    EXPECT_NEAR(v.fs, 90.62e6, 0.005e6);
    EXPECT_FLOAT_EQ(v.lambda, static_cast<float>(6.0 / Section(kPropRy)));

    const std::string log = LogText();
    for (const char* text : {"F=235.44 MPa", "Flange b/t", "Web d/t", "Design Member", "Major Bending", "OK"})
        EXPECT_NE(log.find(text), std::string::npos) << text << "\n" << log;
    EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
}

TEST_F(AijCheckTest, AColumnTakesTheSlendernessLimitOf200) {
    model.SetJointPosition(2, {0.0, 6.0, 0.0});
    settings.Kinds = 1u << 8;
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(Record()->Efficiency[8], std::lround(6.0 / Section(kPropRy) / 200.0 * 100.0));
    EXPECT_NE(LogText().find("200"), std::string::npos);
}

TEST_F(AijCheckTest, TensionAgainstTheAllowableOfTheCase) {
    // Half the allowable tension: N = ft A / 2 with ft = 2/3 of 2.4 t/cm2.
    const double ft = TonnePerCm2ToPa(2.4) * 2.0 / 3.0;
    const double N = 0.5 * ft * Section(kPropA);
    results.endActions[0] = -N;
    results.endActions[6] = N;
    settings.Kinds = 1u << 7;
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(Record()->Efficiency[7], 50);
    EXPECT_FALSE(Record()->IsLimitSet(6)) << "tension alone leaves the plates unchecked";
    EXPECT_FALSE(TestBit32(Record()->CheckedConstraints, 6));

    // A case with allowable stress factor 1.5 raises ft: 50 / 1.5 = 33 %, and its rows show it.
    model.LoadCases.Case(1).AllowableStressFactor = 1.5;
    Record()->Efficiency[7] = 0;
    sink.Clear();
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(Record()->Efficiency[7], 33);
    EXPECT_NE(LogText().find("1.5"), std::string::npos) << LogText();

    // Twice the allowable fails the member.
    model.LoadCases.Case(1).AllowableStressFactor = 1.0;
    results.endActions[0] = -4.0 * N;
    results.endActions[6] = 4.0 * N;
    ++results.generation;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->CheckFailed, 1);
    EXPECT_EQ(Record()->Efficiency[7], 200);
}

TEST_F(AijCheckTest, PlatesBeyondTheirLimitsFailTheConstraint) {
    // The record's own strength of 24 t/cm2 cuts every limit to a third of SS400's.
    Record()->SteelGrade = 0;
    Record()->Fy = static_cast<float>(TonnePerCm2ToPa(24.0));
    settings.Kinds = (1u << 9) | (1u << 2);
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(TestBit32(Record()->CheckedConstraints, 6));
    EXPECT_FALSE(TestBit32(Record()->PassedConstraints, 6));
    EXPECT_FALSE(TestBit32(Record()->PassedConstraints, 0));
    const std::string log = LogText();
    EXPECT_NE(log.find("Flange b/t >"), std::string::npos) << log;
    // Shear and compression then say their plates fall outside the clauses.
    std::size_t at = 0;
    int mentions = 0;
    while ((at = log.find("Section shape failed to satisfy clauses 8.1 and 8.2", at)) != std::string::npos) {
        ++mentions;
        ++at;
    }
    EXPECT_EQ(mentions, 2);
}

}  // namespace
}  // namespace bw::test
