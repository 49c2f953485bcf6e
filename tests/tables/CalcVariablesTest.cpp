// The model and result variables of the calculation sheet against hand-worked values: a
// cantilever with a tip load, in kilonewtons and millimetres.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/eval/Evaluator.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "results/MemberResultsSource.h"
#include "tables/calc/CalcSheet.h"
#include "results/CalcVariables.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/support/DisplayUnits.h"

namespace bw {
namespace {

constexpr int kX = 1, kY = 2;

class CalcVariables : public test::AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        ResetEvaluator();
        InitUnits();
        saved_ = UnitSets()[GetUnitSet()];
        // Kilonewtons, kilonewton-metres and millimetres.
        ASSERT_TRUE(UseUnit(kForceUnits, 1e-3));
        ASSERT_TRUE(UseUnit(kMomentUnits, 1e-3));
        ASSERT_TRUE(UseUnit(kLengthUnits, 1e3));
        ASSERT_TRUE(UseUnit(kDeflectionUnits, 1e3));
    }
    void TearDown() override {
        UnitSets()[GetUnitSet()] = saved_;
        ResetEvaluator();
    }
    static bool UseUnit(int kind, double factor) { return test::UseDisplayUnit(kind, factor); }
    static double Value(const std::string& name) {
        const double* value = FindVariable(ProgramVariables(), name);
        EXPECT_NE(value, nullptr) << name;
        return value ? *value : std::nan("");
    }
    static bool Defined(const std::string& name) { return FindVariable(ProgramVariables(), name) != nullptr; }

    // A 4 m cantilever along x, fixed at joint 1, with a tip load P down and T along it.
    void CantileverCase(double P, double T) {
        Joint(0, 0, 0);
        Joint(4, 0, 0);
        Member(1, 2);
        Fix(1);
        const int c = AddCase();
        JointLoad(c, 2, kY, -P);
        JointLoad(c, 2, kX, T);
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    }
    void DefineFor(int entry, bool tensionPositive) {
        FreeVariables(ProgramVariables());
        const TStoreResultsSource source(model, store);
        DefineCalculateVariables({model, sections, store, source, ResultKey{0, 0, 1}, entry, 4.0, tensionPositive});
    }

    TUnitSet saved_;
};

TEST_F(CalcVariables, ACantileverGivesItsGeometryEndActionsAndDiagramExtremes) {
    const double P = 12.5e3 / 4.0, T = 20e3;  // the fixed-end moment is P L = 12 500 N m
    CantileverCase(P, T);
    DefineFor(-1, false);
    EXPECT_NEAR(Value("PI"), std::numbers::pi, 1e-15);
    EXPECT_NEAR(Value("LENGTH"), 4000.0, 1e-9);
    EXPECT_NEAR(Value("SLOPE"), 0.0, 1e-12);
    EXPECT_NEAR(Value("VY1"), P * 1e-3, 1e-9);
    EXPECT_NEAR(Value("MZ1"), 12.5, 1e-9) << "12 500 N m in kN m";
    EXPECT_NEAR(std::fabs(Value("PX1")), 20.0, 1e-9);
    EXPECT_NEAR(Value("MAXMZ"), 12.5, 1e-6);
    EXPECT_NEAR(Value("MZ"), 0.0, 1e-6) << "at DIST, the free end";
    EXPECT_NEAR(Value("DIST"), 4000.0, 1e-9);
    EXPECT_NEAR(Value("MAXVY"), P * 1e-3, 1e-9);
    EXPECT_NEAR(Value("MAXPX"), 20.0, 1e-9);
    // The tip deflection P L^3 / 3EI, in mm; the end rotations under the letter O with stroke.
    const double tip = P * 64.0 / (3.0 * EI()) * 1e3;
    EXPECT_NEAR(std::fabs(Value("DY2")), tip, 1e-6 * tip);
    EXPECT_NEAR(Value("DY1"), 0.0, 1e-12);
    EXPECT_TRUE(Defined("\xC3\x98Z2"));
    double typed = 0;
    ASSERT_TRUE(TryEvaluateExpression("\xC3\xB8z2", typed)) << "typed in small letters";
    EXPECT_EQ(typed, Value("\xC3\x98Z2"));
    // Section variables: the area in the area unit.
    EXPECT_NEAR(Value("A"), AreaToUser(7.6e-3), 1e-6 * AreaToUser(7.6e-3)) << "stored as a single";
    EXPECT_FALSE(Defined("ZX")) << "the test group keeps no section moduli";

    // Tension is the axial diagram's negative side unless tension is drawn positive.
    const double tension = Value("MAXAT"), compression = Value("MAXAC");
    EXPECT_NEAR(tension + compression, 20.0, 1e-9);
    EXPECT_NEAR(tension * compression, 0.0, 1e-9);
    DefineFor(-1, true);
    EXPECT_NEAR(Value("MAXAT"), compression, 1e-9);
    EXPECT_NEAR(Value("MAXAC"), tension, 1e-9);
}

TEST_F(CalcVariables, TorsionIsAMoment) {
    Joint(0, 0, 0);
    Joint(4, 0, 0);
    Member(1, 2);
    Fix(1);
    const int c = AddCase();
    JointLoad(c, 2, 4, 3000.0);  // a torque of 3 kN m about the member's axis
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    ASSERT_TRUE(UseUnit(kLengthUnits, 1e3));
    DefineFor(-1, false);
    EXPECT_NEAR(std::fabs(Value("TX1")), 3.0, 1e-9);
    EXPECT_NEAR(Value("MAXTX"), 3.0, 1e-9);
}

TEST_F(CalcVariables, NothingIsDefinedWithoutAnEntryOrWithoutResults) {
    Joint(0, 0, 0);
    Joint(4, 0, 0);
    Member(1, 2);
    DefineFor(-1, false);
    EXPECT_TRUE(ProgramVariables().Empty()) << "not analysed";
    CantileverCase(1000.0, 0.0);
    DefineFor(0, false);
    EXPECT_TRUE(ProgramVariables().Empty()) << "no entry";
}

TEST_F(CalcVariables, MemberVariablesWithoutAMemberAreOneMetreLongAndLevel) {
    DefineMemberVariables(model, sections, 0);
    EXPECT_EQ(Value("L"), 1000.0);
    EXPECT_EQ(Value("THETA"), 0.0);
    EXPECT_EQ(Value("X2"), 0.0);
    // A vertical member, downwards: pi/2 and the height difference.
    FreeVariables(ProgramVariables());
    Joint(1, 5, 2);
    Joint(1, 2, 2);
    Member(1, 2);
    DefineMemberVariables(model, sections, 1);
    EXPECT_NEAR(Value("THETA"), std::numbers::pi / 2, 1e-15);
    EXPECT_NEAR(Value("L"), 3000.0, 1e-9);
    EXPECT_NEAR(Value("Y1"), 5000.0, 1e-9);
    EXPECT_NEAR(Value("Z2"), 2000.0, 1e-9);
}

TEST_F(CalcVariables, ZxIsDefinedOnlyWhenBothModuliShareAField) {
    TSectionGroup& group = sections.GetGroup(1);
    group.Section(1).SetField(kPropZxt, 5e-4);
    SectionRef ref{1, 1};
    DefineSectionVariables(sections, ref);
    EXPECT_FALSE(Defined("ZX"));
    // Zxb mapped onto Zxt's field.
    group.propertyMap[kPropZxb - 1] = group.propertyMap[kPropZxt - 1];
    FreeVariables(ProgramVariables());
    DefineSectionVariables(sections, ref);
    ASSERT_TRUE(Defined("ZX"));
    EXPECT_NEAR(Value("ZX"), ToUserUnits(5e-4, kSectionModulusUnits), 1e-6 * ToUserUnits(5e-4, kSectionModulusUnits));
    EXPECT_EQ(Value("ZXT"), Value("ZXB"));
}

// The sheet sees the variables of the pick and nothing is left afterwards.
TEST_F(CalcVariables, ASheetEvaluatedWithTheVariablesLeavesNoNames) {
    CantileverCase(3125.0, 0.0);
    test::HeadlessPlatform boxes;
    TGridCore grid;
    TCalcSheet sheet(grid);
    sheet.LoadRows({{"M = MZ1", "", ""}, {"S = M / LENGTH * 1000", "", ""}});
    {
        TScopedProgramVariables scope;
        DefineFor(-1, false);
        EXPECT_FALSE(sheet.EvaluateSheet(TNumericsFormat{}).Failed);
    }
    EXPECT_EQ(sheet.Rows()[0].Result, "12.500");
    EXPECT_EQ(sheet.Rows()[1].Result, "3.125");
    EXPECT_TRUE(ProgramVariables().Empty());
    // Without them the first row stops on the undefined name.
    const TCalcEvaluation e = sheet.EvaluateSheet(TNumericsFormat{});
    EXPECT_EQ(e.ErrorCode, kEvalUndefinedName);
    EXPECT_EQ(e.Message.substr(0, e.Message.find('\n')), "Undefined variable 'MZ1'");
    EXPECT_NE(e.Message.find("No member names are defined"), std::string::npos) << e.Message;
}

// A misspelt name is answered with the names the pick defines, rotations written with Ø.
TEST_F(CalcVariables, AnUndefinedNameListsTheNamesOfThePickAndOfTheSheet) {
    CantileverCase(3125.0, 0.0);
    test::HeadlessPlatform boxes;
    TGridCore grid;
    TCalcSheet sheet(grid);
    sheet.LoadRows({{"M = MZ1", "", ""}, {"$ a note", "", ""}, {"K = M / LENGHT", "", ""}});
    TCalcEvaluation e;
    {
        TScopedProgramVariables scope;
        DefineFor(-1, false);
        e = sheet.EvaluateSheet(TNumericsFormat{});
    }
    ASSERT_EQ(e.ErrorCode, kEvalUndefinedName);
    EXPECT_EQ(e.FailingRow, 3);
    const std::string sheetLine = "\nNames the sheet assigns above this row: M\n";
    EXPECT_NE(e.Message.find("Undefined variable 'LENGHT'\n" + sheetLine), std::string::npos) << e.Message;
    const std::string memberLine = "Names of the member picked in the Plot window: ";
    const size_t at = e.Message.find(memberLine);
    ASSERT_NE(at, std::string::npos) << e.Message;
    const std::string listed = e.Message.substr(at + memberLine.size());
    for (const char* name : {"LENGTH", "MZ1", "PX2", "MAXAT", "DIST", "A", "Ix", "\u00D8Z1"})
        EXPECT_NE((", " + listed + ",").find(std::string(", ") + name + ","), std::string::npos) << name;
    EXPECT_EQ(listed.find("LENGHT"), std::string::npos);
    ASSERT_EQ(boxes.ShownTexts().size(), 1u);
    EXPECT_EQ(boxes.ShownTexts()[0], e.Message);
}

}  // namespace
}  // namespace bw
