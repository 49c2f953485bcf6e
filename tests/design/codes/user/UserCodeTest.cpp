// The user-defined code: its rules against the member's actions, their rows and outcomes,
// the allowable stress factor, the variables the rules read, the kinds it leaves
// unrecorded, and the rule blocks its editor reads and stores.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/Units.h"
#include "design/codes/user/UserCodeRules.h"
#include "results/ResultsStore.h"
#include "sections/OutlineProperties.h"
#include "tests/support/DesignCheckFixture.h"
#include "tests/support/DisplayUnits.h"

namespace bw::test {
namespace {

using namespace UserRuleGroup;

class TKeptFigures final : public TCheckFigures {
public:
    void Add(const TCheckFigure& f) override { figures.push_back(f); }
    std::vector<TCheckFigure> figures;
};

class UserCodeTest : public DesignCheckFixture {
protected:
    void SetUp() override {
        ClearUserRuleSwitches();
        InitUnits();
        ASSERT_TRUE(UseMegapascalsAndMillimetres());
        Build();
    }
    void TearDown() override { ClearUserRuleSwitches(); }

    void Build(TPoint3D end2 = {6, 0, 0}) {
        BuildModel(DesignCode::User, 1, "310UB40.4", end2);
        Record()->Fy = 250e6f;
        Record()->Fu = 400e6f;
        ctx.Figures = &figures;
    }
    // A uniform major-axis moment giving `stress` (Pa) at the tension face: M = stress Z.
    void SetMajorBendingStress(double stress) {
        SetMajorMoment(stress * SectionProperty(sections, model.Members.At(1).Section, kPropZxb));
    }
    // Checks the kinds of the set; the log's text.
    std::string CheckKinds(uint32_t kinds, int& failed, int design = 0) {
        settings.Kinds = kinds;
        sink.Clear();
        EXPECT_EQ(Check(failed, design), 1);
        return sink.Text();
    }

    TempDir dir;
    ScopedSettingsFile settingsFile{dir.File("settings.conf")};
    TKeptFigures figures;
};

TEST_F(UserCodeTest, BendingRuleOneAgainstTheTensileMajorStress) {
    SetUserRuleOn(Bending, 1, true);
    struct Case {
        double stress;
        int percent;
        bool fails;
        const char* row;
    } cases[] = {
        {120e6, 80, false, "fb=0.6*Fy=150 MPa  Tensile Sbz'=120 MPa OK 20% under"},
        {160e6, 107, true, "fb=0.6*Fy=150 MPa  Tensile Sbz'=160 MPa FAILED 7% over"},
        {150e6, 100, false, "fb=0.6*Fy=150 MPa  Tensile Sbz'=150 MPa OK 0% under"},
    };
    for (const Case& c : cases) {
        SetMajorBendingStress(c.stress);
        model.DesignData.Records.At(1).Efficiency = {};
        int failed = -1;
        const std::string text = CheckKinds(1u << 1, failed);
        EXPECT_NE(text.find(c.row), std::string::npos) << text;
        EXPECT_EQ(failed, c.fails ? 1 : 0) << c.stress;
        EXPECT_EQ(Record()->CheckFailed, c.fails ? 1 : 0) << c.stress;
        EXPECT_EQ(Record()->Efficiency[1], c.percent) << c.stress;
        EXPECT_EQ(Record()->Efficiency[0], c.percent) << "the overall value follows";
        EXPECT_EQ(Record()->GoverningCase[1], 1);
        EXPECT_TRUE(TestBit32(Record()->RecordedChecks, 1));
    }
}

TEST_F(UserCodeTest, TheAllowableStressFactorRaisesStressLimitsOnly) {
    model.LoadCases.Case(1).AllowableStressFactor = 1.33;
    SetUserRuleOn(Bending, 1, true);
    SetUserRuleOn(Bending, 5, true);
    SetMajorBendingStress(180e6);
    int failed = -1;
    const std::string text = CheckKinds((1u << 1) | (1u << 3), failed);
    EXPECT_NE(text.find("fb=0.6*Fy=199.5 MPa  Tensile Sbz'=180 MPa OK 10% under"), std::string::npos) << text;
    // "L/300" with L in millimetres: a 6 m entry gets 20 mm, unfactored (26.6 mm would
    // pass the 106.7 mm that this curvature bends the free end by).
    EXPECT_NE(text.find("Deflection limit=L/300=20 mm  dy'=106.688 mm FAILED"), std::string::npos) << text;
    EXPECT_EQ(failed, 1);
}

TEST_F(UserCodeTest, SlendernessTakesTheLargerRatio) {
    Build({4, 0, 0});
    TDesignRecord& r = *Record();
    r.Kx = r.Ky = 1.0f;
    r.SectionProps[kSlotRx] = 0.1f;
    r.SectionProps[kSlotRy] = 0.025f;
    SetUserRuleOn(Compression, 1, true);
    int failed = -1;
    // As auto design runs it: the record's radii stay (a check copies the section's).
    const std::string text = CheckKinds(1u << 8, failed, 1);
    ASSERT_EQ(figures.figures.size(), 1u);
    EXPECT_NEAR(figures.figures[0].Action, 160.0, 1e-5) << "4 m / 25 mm (radii held as floats)";
    EXPECT_DOUBLE_EQ(figures.figures[0].Capacity, 200.0);
    EXPECT_EQ(Record()->Efficiency[8], 80);
    EXPECT_NE(text.find("Slenderness limit=200=200   KL/r=160 "), std::string::npos) << text;

    // A check takes the library's radii: 310UB40.4 has ry 38.3 mm in the published table.
    figures.figures.clear();
    CheckKinds(1u << 8, failed);
    ASSERT_EQ(figures.figures.size(), 1u);
    EXPECT_NEAR(figures.figures[0].Action, 4.0 / 0.0383, 0.1);
}

// A rule that gives no number is no pass: a failed row with a caution before it.
TEST_F(UserCodeTest, ARuleThatGivesNoNumberFails) {
    SetUserRuleOn(Bending, 2, true);
    for (const char* rule : {"1/0", "0.6*(Fy", "NoSuchName*2"}) {
        ASSERT_TRUE(WriteUserRule(Bending, 2, rule));
        SetMajorBendingStress(10e6);
        Record()->Efficiency = {};
        int failed = -1;
        const std::string text = CheckKinds(1u << 1, failed);
        EXPECT_EQ(failed, 1) << rule;
        EXPECT_NE(text.find("A rule of the user code does not give a number: " + std::string(rule)), std::string::npos)
            << text;
        EXPECT_NE(text.find("FAILED"), std::string::npos) << text;
    }
}

// With every switch off nothing is checked, and so nothing is recorded as checked.
TEST_F(UserCodeTest, NoRuleOnChecksAndRecordsNothing) {
    SetMajorBendingStress(400e6);
    int failed = -1;
    const std::string text = CheckKinds(0x1FFEu, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Record()->CheckFailed, 0);
    EXPECT_EQ(Record()->RecordedChecks, 0u);
    EXPECT_TRUE(figures.figures.empty());
    EXPECT_NE(text.find("No rule of the user code is switched on: nothing was checked."), std::string::npos) << text;
    EXPECT_EQ(text.find("fb="), std::string::npos);
}

TEST_F(UserCodeTest, CombinedRuleComparesItsRatioWithOne) {
    SetUserRuleOn(Combined, 2, true);
    ASSERT_TRUE(WriteUserRule(Combined, 2, "fbx/(0.6*Fy)"));
    SetMajorBendingStress(120e6);
    int failed = -1;
    CheckKinds(1u << 10, failed);
    ASSERT_EQ(figures.figures.size(), 1u);
    EXPECT_NEAR(figures.figures[0].Action, 0.8, 1e-6);
    EXPECT_EQ(Record()->Efficiency[10], 80);
    // The same ratio with the axial term doubled in the default rule: fa 0 here.
    ASSERT_TRUE(WriteUserRule(Combined, 2, "2*ft/(0.6*Fy)+fbx/(0.6*Fy)"));
    figures.figures.clear();
    CheckKinds(1u << 10, failed);
    EXPECT_NEAR(figures.figures[0].Action, 0.8, 1e-6);
}

// The sway of an upright entry at its upper end, against limits of its height.
TEST_F(UserCodeTest, SwayOfTheUpperEnd) {
    Build({0, 3, 0});
    ASSERT_EQ(store.AllocateFamily(0, 1, model.Joints.Count(), model.Members.Count()), 0);
    std::vector<float>& d = store.Family(0).slots[0].displacements;
    d[6] = 0.003f;
    d[8] = 0.004f;
    SetUserRuleOn(Combined, 3, true);
    SetUserRuleOn(Combined, 4, true);
    int failed = -1;
    const std::string text = CheckKinds(1u << 12, failed);
    ASSERT_EQ(figures.figures.size(), 2u);
    EXPECT_NEAR(figures.figures[0].Action, 0.005, 1e-9);
    EXPECT_EQ(text.find("Sway limit=10=10 mm  Sway=5 mm OK 50% under") != std::string::npos, true) << text;
    // Y/300: 3 m rise gives 10 mm.
    EXPECT_NE(text.find("Sway limit=Y/300=10 mm  Sway=5 mm OK 50% under"), std::string::npos) << text;
    EXPECT_EQ(failed, 0);
}

// An upper-storey column drifts with the storeys below it: Y is its top's height above
// the frame's lowest joint, 6 m here, so Y/300 = 20 mm and a 5 mm drift is 25 %.
TEST_F(UserCodeTest, SwayHeightOfAnUpperStoreyIsFromTheFramesLowestJoint) {
    Build({0, 6, 0});
    model.Joints.At(1).Position = {0, 3, 0};
    model.AddJoint({0, 0, 0});
    ComputeMemberLengths(model);
    ASSERT_EQ(store.AllocateFamily(0, 1, model.Joints.Count(), model.Members.Count()), 0);
    std::vector<float>& d = store.Family(0).slots[0].displacements;
    d[6] = 0.003f;
    d[8] = 0.004f;
    SetUserRuleOn(Combined, 4, true);
    int failed = -1;
    const std::string text = CheckKinds(1u << 12, failed);
    EXPECT_NE(text.find("Sway limit=Y/300=20 mm  Sway=5 mm OK 75% under"), std::string::npos) << text;
}

TEST_F(UserCodeTest, ABeamDoesNotSway) {
    SetUserRuleOn(Combined, 4, true);
    int failed = -1;
    CheckKinds(1u << 12, failed);
    EXPECT_TRUE(figures.figures.empty()) << "Y/300 of a level entry would fail every beam";
    EXPECT_EQ(failed, 0);
}

TEST_F(UserCodeTest, KindNamesAndTheGrade) {
    EXPECT_EQ(dispatch.GetCheckKindText(0), "Efficiency");
    EXPECT_EQ(dispatch.GetCheckKindText(-1), "Constraints");
    EXPECT_EQ(dispatch.GetCheckKindText(1), "Major Bending");
    EXPECT_EQ(dispatch.GetCheckKindText(12), "Sway");
    double fy = 0, fu = 0;
    ASSERT_TRUE(dispatch.GetSteelGrade(7, fy, fu));
    EXPECT_EQ(fy, 250e6);
    EXPECT_EQ(fu, 400e6);
    EXPECT_EQ(dispatch.GetSteelGradeName(1), "User");
    TDesignRecord reset;
    dispatch.Checker().ApplyRecordDefaults(reset);
    EXPECT_EQ(reset.Fy, 250e6f) << "a record set back under the user code takes its grade";
    EXPECT_EQ(reset.Fu, 400e6f);
}

TEST_F(UserCodeTest, RuleBlocksReadAndStoreEveryRule) {
    TUserRuleBlock b = ReadUserRuleBlock(Bending);
    EXPECT_EQ(b.Section, "UserCheck");
    ASSERT_EQ(b.Count, 6);
    const char* defaults[] = {"0.6*Fy", "250", "0.4*Fy", "250", "L/300", "10"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(b.Texts[static_cast<std::size_t>(k)], defaults[k]);
        EXPECT_EQ(b.Switches[static_cast<std::size_t>(k)], 0);
    }
    b.Texts[3] = "0.45*Fy";
    b.Switches[3] = 1;
    StoreUserRuleBlock(Bending, b);
    EXPECT_EQ(GetProfileText("UserCheck", "Bending4"), "0.45*Fy") << "row 4 under its own key";
    EXPECT_TRUE(IsUserRuleOn(Bending, 4));
    EXPECT_FALSE(IsUserRuleOn(Bending, 3));
    struct Group {
        int group, count;
        const char* lastKey;
        const char* lastDefault;
    } groups[] = {{Tension, 3, "Tension3", "250"},
                  {Compression, 3, "Compression3", "12*Pi^2*E/(23*(Kx*L/ry)^2)"},
                  {Combined, 4, "Combined4", "Y/300"}};
    for (const Group& g : groups) {
        EXPECT_EQ(UserRuleCount(g.group), g.count);
        EXPECT_EQ(UserRuleKey(g.group, g.count), g.lastKey);
        EXPECT_EQ(GetUserRule(g.group, g.count), g.lastDefault);
        EXPECT_EQ(UserRuleKey(g.group, g.count + 1), "");
    }
}

}  // namespace
}  // namespace bw::test
