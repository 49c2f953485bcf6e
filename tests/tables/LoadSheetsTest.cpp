// The load sheets follow the current static case and store into ordinary cases only.
#include <gtest/gtest.h>

#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "tables/data/LoadTables.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

enum { kLabel = 2, kLoad, kValue4, kValue5, kValue6, kValue7 };

// A 6 m member along x, and static case 1 with one load of each family on it.
class LoadSheet : public DataSheetTest {
protected:
    LoadSheet() {
        TFrameModel& model = context.model;
        model.AddJoint({0, 0, 0});
        model.AddJoint({6, 0, 0});
        model.AddMember(1, 2);
        int number = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        Case().AddJointLoad(2, 1000.0, 2);
        Case().AddMemberLoad(1, 23, 1.0, 5.0, -500.0, -500.0, 0.0, false, 6.0);
        Case().AddMemberLoad(1, 24, 1.0, 1.0, -200.0, -300.0, 0.0, false, 6.0);
        Case().AddThermalLoad(1, 2, 10.0, 10.0, 1.2e-5, 0.3);
    }
    TLoadCase& Case(int c = 1) { return context.model.LoadCases.Case(c); }
    const TMemberLoad& MemberLoad(int i) { return Case().MemberLoads.At(i); }
};

TEST_F(LoadSheet, RowsAreTheLoadsOfTheCurrentStaticCaseOnly) {
    TSheetTable& table = Bind<TMemberLoadsTable>();
    EXPECT_EQ(table.GetRowCount(), 2);
    struct Case {
        ResultKey key;
        int rows;
    } cases[] = {{{1, 0, 1}, 0}, {{2, 0, 1}, 0}, {{0, 0, 2}, 0}, {{0, 1, 1}, 2}};
    for (const Case& c : cases) {
        context.key = c.key;
        EXPECT_EQ(table.GetRowCount(), c.rows) << c.key.kind << "/" << c.key.subKind << "/" << c.key.index;
    }
}

TEST_F(LoadSheet, JointLoadDirectionsReadLocalAxesFromLongerTexts) {
    Bind<TJointLoadsTable>();
    EXPECT_EQ(Shown(1, kLoad), "Py");
    Type(1, kLoad, "Pxyz");
    EXPECT_EQ(Case().JointLoads.At(1).Direction, -1);
    EXPECT_EQ(Shown(1, kLoad), "Px'");
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::Static});
    EXPECT_EQ(context.loadRedraws, 1);

    // The sheet's own reading counts letter case (the grid's choice cell matches without it).
    context.ClearRecord();
    TCellData cell(1, kLoad, TCellType::ChoiceList, &grid);
    cell.Text = "px";
    grid.Cells().SetTableCell(1, kLoad, cell);
    EXPECT_EQ(Case().JointLoads.At(1).Direction, -1);
    EXPECT_TRUE(context.discards.empty());
}

TEST_F(LoadSheet, JointLoadMagnitudesAreForcesOrMomentsByDirection) {
    Bind<TJointLoadsTable>();
    Type(1, kValue4, "2500");
    EXPECT_DOUBLE_EQ(Case().JointLoads.At(1).Magnitude, ForceFromUser(2500.0));
    Type(1, kLoad, "Mz");
    Type(1, kValue4, "7");
    EXPECT_DOUBLE_EQ(Case().JointLoads.At(1).Magnitude, MomentFromUser(7.0));
}

TEST_F(LoadSheet, APointLoadKeepsOnePositionAndOneMagnitude) {
    Bind<TMemberLoadsTable>();
    Type(1, kValue4, "2");
    EXPECT_DOUBLE_EQ(MemberLoad(1).LeftDistance, 2.0);
    EXPECT_DOUBLE_EQ(MemberLoad(1).RightDistance, 4.0);
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::Static});

    Type(1, kValue5, "L/3");
    EXPECT_DOUBLE_EQ(MemberLoad(1).RightDistance, 2.0);
    EXPECT_DOUBLE_EQ(MemberLoad(1).LeftDistance, 4.0);

    Type(1, kValue7, "-800");
    EXPECT_DOUBLE_EQ(MemberLoad(1).RightMagnitude, ForceFromUser(-800.0));
    EXPECT_DOUBLE_EQ(MemberLoad(1).LeftMagnitude, MemberLoad(1).RightMagnitude);
}

TEST_F(LoadSheet, ADistributedLoadKeepsFourValues) {
    Bind<TMemberLoadsTable>();
    Type(2, kValue4, "2");
    EXPECT_DOUBLE_EQ(MemberLoad(2).LeftDistance, 2.0);
    EXPECT_DOUBLE_EQ(MemberLoad(2).RightDistance, 1.0);
    Type(2, kValue6, "-1");
    EXPECT_DOUBLE_EQ(MemberLoad(2).LeftMagnitude, DistForceFromUser(-1.0));
    EXPECT_DOUBLE_EQ(MemberLoad(2).RightMagnitude, -300.0);
}

TEST_F(LoadSheet, DistancesOffTheMemberAreRefused) {
    Bind<TMemberLoadsTable>();
    struct Case {
        int row, column;
        const char* text;
    } cases[] = {
        {1, kValue4, "7"},    // beyond end 2
        {1, kValue5, "-1"},   // before end 2
        {2, kValue4, "5.5"},  // the trapezoid would end before it starts
        {2, kValue5, "L"},
    };
    for (const Case& c : cases) {
        const TMemberLoad before = MemberLoad(c.row);
        context.ClearRecord();
        Type(c.row, c.column, c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MemberLoad(c.row).LeftDistance, before.LeftDistance);
        EXPECT_EQ(MemberLoad(c.row).RightDistance, before.RightDistance);
        EXPECT_EQ(context.beeps, 1);
        EXPECT_TRUE(context.discards.empty());
    }
}

TEST_F(LoadSheet, AChosenKindDropsTheSelfWeightMark) {
    Case().MemberLoads.At(2).Kind = 2000 + 24;
    Bind<TMemberLoadsTable>();
    EXPECT_EQ(Shown(2, kLoad), "Wz");
    Type(2, kLoad, "Wy'");
    EXPECT_EQ(MemberLoad(2).Kind, -14);
    Type(2, kLoad, "Wz");
    EXPECT_EQ(MemberLoad(2).Kind, 24);
}

TEST_F(LoadSheet, FactoredCasesAreShownAndNeverStored) {
    int number = 0;
    context.model.LoadCases.AddCase(CaseType::Factored, number);
    Case(2).SetJointLoadCount(1);
    Case(2).JointLoads.At(1) = Case(1).JointLoads.At(1);
    context.key = {0, 0, 2};
    Bind<TJointLoadsTable>();
    ASSERT_EQ(grid.Cells().GetTableRowCount(), 1);
    Type(1, kValue4, "5");
    EXPECT_DOUBLE_EQ(Case(2).JointLoads.At(1).Magnitude, 1000.0);
    EXPECT_TRUE(context.discards.empty());
}

TEST_F(LoadSheet, TheDepthIsUnusedWhileBothTemperaturesAreEqual) {
    Bind<TThermalLoadsTable>();
    EXPECT_EQ(Shown(1, kLoad), "y'");
    EXPECT_EQ(Shown(1, kValue7), "-");
    Type(1, kValue4, "30");
    EXPECT_NE(Shown(1, kValue7), "-");
    Type(1, kValue5, "30");
    EXPECT_EQ(Shown(1, kValue7), "-");
    EXPECT_DOUBLE_EQ(Case().ThermalLoads.At(1).Depth, 0.3) << "the depth stays stored";
    Type(1, kLoad, "z'");
    EXPECT_EQ(Case().ThermalLoads.At(1).Axis, 3);
    EXPECT_EQ(context.discards.back(), ResultFamily::Static);
}

TEST_F(LoadSheet, ATypedDepthAndCoefficientEachGoToTheirOwnField) {
    Bind<TThermalLoadsTable>();
    Type(1, kValue4, "30");
    const TThermalLoad& load = Case().ThermalLoads.At(1);
    Type(1, kValue7, "500");
    EXPECT_DOUBLE_EQ(load.ThermalCoeff, 1.2e-5) << "the depth took the coefficient's place";
    EXPECT_NE(load.Depth, 0.3);
    const double depth = load.Depth;
    Type(1, kValue6, "2.4e-5");
    EXPECT_DOUBLE_EQ(load.Depth, depth) << "the coefficient took the depth's place";
    EXPECT_NE(load.ThermalCoeff, 1.2e-5);
}

TEST_F(LoadSheet, TheTitleNamesTheCaseOnTheLoadTabsOfAStaticKey) {
    Case().Name = "Dead";
    const std::string suffix = " - Case: 'Dead'";
    for (int tab : {4, 5, 6}) EXPECT_EQ(LoadSheetTitleSuffix(context.model, {0, 0, 1}, tab), suffix);
    // A nonlinear key of the case is static too.
    EXPECT_EQ(LoadSheetTitleSuffix(context.model, {0, 1, 1}, 4), suffix);
    EXPECT_EQ(LoadSheetTitleSuffix(context.model, {0, 0, 1}, 1), "");
    EXPECT_EQ(LoadSheetTitleSuffix(context.model, {2, 0, 1}, 5), "");
}

}  // namespace
}  // namespace bw::test
