// The allowable-stress checker behind the code dispatch and the check driver: one 6 m beam
// of a library section bent by a load across it, checked end to end over one load case.
#include <gtest/gtest.h>

#include <cmath>

#include "core/units/Units.h"
#include "design/DesignHelpers.h"
#include "design/codes/asd/AsdChecks.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "sections/SectionLibrary.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

class AsdDriverTest : public DesignCheckFixture {
protected:
    void SetUp() override { InitUnits(); }
    void TearDown() override { InitUnits(); }
    // A distributed load of w across the major axis and no end actions: the moment along the
    // beam grows to w L^2 / 2 at its far end.
    void Load(double w) {
        BuildModel(DesignCode::ASD);
        ComputeMemberLengths(model);
        Record()->SetLengths(model, sections, 1);
        TMemberLoad load;
        load.Member = 1;
        load.Kind = -14;
        load.LeftMagnitude = load.RightMagnitude = w;
        ASSERT_TRUE(model.LoadCases.Case(1).MemberLoads.Add(load));
        ASSERT_EQ(store.AllocateFamily(0, 1, 2, 1), 0);
        settings.Kinds = 0;
        for (int k = 1; k <= AsdKind::Count; ++k) settings.Kinds |= 1u << k;
    }
    double Property(int p) { return SectionProperty(sections, Record()->DesignSection, p); }
};

TEST_F(AsdDriverTest, ABeamInBendingIsCheckedForEveryKind) {
    Load(1000);
    int failed = -1;
    ASSERT_EQ(Check(failed), 1);
    const TDesignRecord& r = *Record();
    // Grade 1 took A36; braced at its 6 m length, beyond Lc, the tension side takes 0.6 Fy
    // and the compression side F1-8 with Cb 1 (no end moments): 12000 ksi Af / (l d).
    EXPECT_FLOAT_EQ(r.Fy, static_cast<float>(KsiToPa(36)));
    EXPECT_FLOAT_EQ(r.Cb, 1.0f);
    const double fb = 1000 * 36 / 2 / std::min(Property(kPropZxt), Property(kPropZxb));
    const double f18 = KsiToPa(12000) * Property(kPropB) * Property(kPropTf) / (6 * Property(kPropD));
    EXPECT_EQ(r.Efficiency[AsdKind::MajorBending], static_cast<int>(std::lround(fb / f18 * 100)));
    EXPECT_EQ(r.GoverningCase[AsdKind::MajorBending], 1);
    for (int k = 1; k <= AsdKind::Count; ++k) EXPECT_TRUE(TestBit32(r.RecordedChecks, k)) << k;
    const std::string text = LogText();
    EXPECT_NE(text.find("Lb > Lc \\ Fb=0.6*Fy=0.6*248.211=148.927 MPa"), std::string::npos) << text;
    EXPECT_NE(text.find("Tensile Bending Stress:"), std::string::npos);
    EXPECT_NE(text.find("Major Axis:"), std::string::npos);
    EXPECT_EQ(text.find("Lc=min("), std::string::npos) << "a detailed row at the normal level";
    EXPECT_EQ(failed, r.CheckFailed);
}

TEST_F(AsdDriverTest, TheDetailedLogShowsTheDerivation) {
    Load(1000);
    log.SetLogLevel(2);
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    const std::string text = LogText();
    for (const char* part : {"Lc=min(76*bf/", "Cc=", "Fa=12*", "Mz > M2, ", "h/t =", "Fb=(170x10"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    log.SetLogLevel(0);
    sink.Clear();
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(LogText().find("Lb > Lc"), std::string::npos);
}

TEST_F(AsdDriverTest, AFailedVerdictMarksTheEntryFailed) {
    Load(20e3);
    int failed = 0;
    ASSERT_EQ(Check(failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Record()->CheckFailed, 1);
    EXPECT_GT(Record()->Efficiency[0], 100);
    EXPECT_NE(LogText().find("FAILED"), std::string::npos);
}

TEST_F(AsdDriverTest, KindNamesGradesAndStore) {
    BuildModel(DesignCode::ASD);
    EXPECT_EQ(dispatch.GetCheckKindText(0), "Efficiency");
    EXPECT_EQ(dispatch.GetCheckKindText(-1), "Constraints");
    EXPECT_EQ(dispatch.GetCheckKindText(12), "Sway");
    EXPECT_EQ(dispatch.GetSteelGradeName(8), "A514");
    EXPECT_EQ(dispatch.GetSteelGradeName(9), "Other");
    double fy = 0, fu = 0;
    EXPECT_TRUE(dispatch.GetSteelGrade(2, fy, fu));
    EXPECT_DOUBLE_EQ(fy, KsiToPa(50));
    int index = 0;
    EXPECT_EQ(dispatch.FindSteelGrade(KsiToPa(50), KsiToPa(70), index, 0), 1);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(dispatch.FindSteelGradeByName("A852", index));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(dispatch.ResizeDesignResults(0), 1);
    // A store emptied by a reset grows again for the entry it is asked to check.
    int failed = 0;
    EXPECT_EQ(Check(failed), 1);
    EXPECT_NE(LogText().find("Fy=248.211 MPa"), std::string::npos) << LogText();
}

}  // namespace
}  // namespace bw::test
