// The Step Load, Load Cases and Analysis Settings sheets show the load cases themselves.
#include <gtest/gtest.h>

#include "model/loads/LoadCases.h"
#include "core/numbers/NumberFormat.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "tables/data/LoadCaseTables.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// Cases: 1 Dead, 2 Live (ordinary), 3 combined, 4 self weight.
class LoadCaseSheet : public DataSheetTest {
protected:
    LoadCaseSheet() {
        TLoadCaseList& cases = context.model.LoadCases;
        int number = 0;
        for (int type : {CaseType::Ordinary, CaseType::Ordinary, CaseType::Factored, CaseType::SelfWeight})
            cases.AddCase(type, number);
        const char* names[] = {"Dead", "Live", "Combo", "Self"};
        for (int i = 1; i <= 4; ++i) cases.Case(i).Name = names[i - 1];
    }
    TLoadCase& Case(int i) { return context.model.LoadCases.Case(i); }
    void BindCases() {
        Bind<TLoadCasesTable>();
        RefreshLoadCaseColumns(grid, context.model, false);
    }
    std::string Header(int definition) const {
        TColumnInfo info;
        grid.GetColumnInfo(definition, info);
        return info.Title + "/" + info.SecondLine;
    }
};

TEST_F(LoadCaseSheet, OneFactorColumnPerCaseButTheLast) {
    BindCases();
    ASSERT_EQ(grid.GetColumnInfoCount(), 5);
    EXPECT_EQ(Header(1), "Load Case Name/");
    EXPECT_EQ(Header(3), "Dead/Factor");
    EXPECT_EQ(Header(5), "Combo/Factor");

    int number = 0;
    context.model.LoadCases.AddCase(CaseType::Ordinary, number);
    Case(5).Name = "Wind";
    RefreshLoadCaseColumns(grid, context.model, false);
    EXPECT_EQ(grid.GetColumnInfoCount(), 6);
    EXPECT_EQ(Header(6), "Self/Factor");
    context.model.LoadCases.DeleteCase(5);
    context.model.LoadCases.DeleteCase(4);
    RefreshLoadCaseColumns(grid, context.model, false);
    EXPECT_EQ(grid.GetColumnInfoCount(), 4);
}

TEST_F(LoadCaseSheet, CombinedCasesTakeFactorsOfEarlierCasesOnly) {
    BindCases();
    const std::string zero = FormatReal(0.0, context.numbers);
    struct Cell {
        int row, column;
        std::string text;
        bool enabled;
    } cells[] = {{3, 3, zero, true}, {3, 4, zero, true}, {3, 5, "-", false}, {1, 3, "-", false},
                 {2, 3, "-", false}, {4, 1, "Self", false}, {1, 1, "Dead", true}, {3, 2, "Combined", true},
                 {4, 2, "Self Weight", true}, {1, 2, "Static", true}};
    for (const Cell& c : cells) {
        EXPECT_EQ(Shown(c.row, c.column), c.text) << c.row << "," << c.column;
        EXPECT_EQ(!Look(c.row, c.column).Disabled, c.enabled) << c.row << "," << c.column;
    }
}

TEST_F(LoadCaseSheet, AFactorIncludesTheComponentAndATypoChangesNothing) {
    BindCases();
    Type(3, 4, "1.5");
    EXPECT_TRUE(Case(3).IsFactorIncluded(2));
    EXPECT_DOUBLE_EQ(Case(3).GetFactor(2), 1.5);
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::Static});

    context.ClearRecord();
    TCellData typo(3, 4, TCellType::Edit, &grid);
    typo.Text = "1.5x";
    grid.Cells().SetTableCell(3, 4, typo);
    EXPECT_EQ(typo.Stop, 1);
    EXPECT_EQ(typo.Refusal, "The number entered does not make sense") << "the grid says it, with a beep";
    EXPECT_DOUBLE_EQ(Case(3).GetFactor(2), 1.5);
    EXPECT_TRUE(context.discards.empty());

    Type(3, 4, "0");
    EXPECT_FALSE(Case(3).IsFactorIncluded(2));
    Type(2, 3, "2");  // not a combined case
    EXPECT_FALSE(Case(2).IsFactored());
}

TEST_F(LoadCaseSheet, RenamingRetitlesTheFactorColumnAndKeepsResults) {
    BindCases();
    Type(2, 1, "Wind");
    EXPECT_EQ(Case(2).Name, "Wind");
    EXPECT_TRUE(context.discards.empty());
    RefreshLoadCaseColumns(grid, context.model, true);
    EXPECT_EQ(Header(4), "Wind/Factor");

    Type(2, 1, "");
    Type(2, 1, std::string(32, 'w'));
    EXPECT_EQ(Case(2).Name, "Wind");
    EXPECT_EQ(context.errors, (std::vector<RecordingEditContext::Message>{{0, 282, 3, ""}, {0, 256, 5, ""}}));
    Type(4, 1, "Mine");
    EXPECT_EQ(Case(4).Name, "Self");
}

TEST_F(LoadCaseSheet, DefaultSettingsRow) {
    TSheetTable& table = Bind<TAnalysisSettingsTable>();
    EXPECT_TRUE(grid.Columns().IsColumnHidden(2));
    auto text = [&](int column) {
        TCellData cell(1, column, TCellType::Edit, &grid);
        table.GetCellStyle(1, column, cell);
        return cell.Text;
    };
    EXPECT_EQ(text(1), "Dead");
    EXPECT_EQ(text(2), "Nonlinear");
    EXPECT_EQ(text(3), "P-d,P-D");
    EXPECT_EQ(text(4), "1");
    EXPECT_EQ(text(5), "40");
    EXPECT_EQ(text(6), "1.00e-003");
    EXPECT_EQ(text(7), "Forces+Displ.");
}

TEST_F(LoadCaseSheet, StepLoadRowsOnlyUnderATimeHistoryKey) {
    context.model.AddJoint({0, 0, 0});
    int thCase = 0;
    context.model.TimeHistoryCases.AddCase(1, thCase);
    TTimeHistoryCase& history = context.model.TimeHistoryCases.Case(thCase);
    int index = 0;
    history.AddJointLoad(index, 1, 2, 1.5, {"Quake", 1, 77});
    history.AddJointLoad(index, 1, 6, 2.0, {"Gone", 2, 78});
    int group = 0;
    ASSERT_TRUE(context.library.AddGroup(group, "Main", 0));
    int series = 0;
    context.library.FirstTable().AddSeries(series, 2, "Quake", SeriesType::Acceleration);
    context.library.FirstTable().Series(series).Id = 77;
    context.library.Loaded = 1;

    TSheetTable& table = Bind<TStepLoadTable>();
    EXPECT_EQ(table.GetRowCount(), 0);
    context.key = {2, 0, thCase};
    grid.RefreshRows(false);
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(Shown(1, 3), "y");
    EXPECT_EQ(Shown(1, 5), "Quake");
    EXPECT_EQ(Shown(1, 6), "Acceleration");
    EXPECT_EQ(Shown(2, 3), "Øz");
    EXPECT_EQ(Shown(2, 5), "Not found in load library");
    EXPECT_EQ(Shown(2, 6), "");
    context.key = {1, 0, 1};
    EXPECT_EQ(table.GetRowCount(), 0);
}

}  // namespace
}  // namespace bw::test
