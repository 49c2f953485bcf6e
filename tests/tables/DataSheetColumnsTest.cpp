// The columns the data sheets give their grids, their unit lines after a change of
// units, and rows that follow how the Frame window shows their joint or member.
#include <gtest/gtest.h>

#include "core/units/UnitConversion.h"
#include "model/records/FrameModel.h"
#include "tables/data/JointsTable.h"
#include "tables/data/LoadTables.h"
#include "tables/data/MemberTables.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// Checks the column definitions that the data sheets put into a grid, and how rows follow the show
// state of their joint or member. Titles, unit lines and widths are read back from the grid
// itself; for these a sheet's static AddColumns is enough, while the tests that look at rows bind
// a table first. The model has three joints along x and two members joining them in a chain.
class DataSheetColumns : public DataSheetTest {
protected:
    DataSheetColumns() {
        // Joint numbers start at 1, so joint 3 lies at x = 2, the value the locked row must keep
        // further down.
        for (int j = 0; j < 3; ++j) context.model.AddJoint({static_cast<double>(j), 0, 0});
        context.model.AddMember(1, 2);
        context.model.AddMember(2, 3);
    }
    TColumnInfo Column(int definition) const {
        TColumnInfo info;
        EXPECT_TRUE(grid.GetColumnInfo(definition, info));
        return info;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        // Column definitions count from 1 up to and including the count.
        for (int c = 1; c <= grid.GetColumnInfoCount(); ++c) titles.push_back(Column(c).Title);
        return titles;
    }
    // The unit lines and widths of every column.
    std::vector<std::pair<std::string, int>> Lines() const {
        std::vector<std::pair<std::string, int>> lines;
        for (int c = 1; c <= grid.GetColumnInfoCount(); ++c) lines.push_back({Column(c).SecondLine, Column(c).Width});
        return lines;
    }
};

TEST_F(DataSheetColumns, TheJointsSheetHasItsNineColumns) {
    Bind<TJointsTable>();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Joint", "Label", "x", "y", "z", "Type", "Øx", "Øy", "Øz"}));
    EXPECT_EQ(Column(1).ReadOnly, 1);
    EXPECT_EQ(Column(2).ReadOnly, 0);
    EXPECT_EQ(Column(3).SecondLine, LengthUnitText());
    EXPECT_EQ(Column(3).Alignment, static_cast<int>(TColumnAlign::Right));
    EXPECT_EQ(Column(6).Type, TCellType::ChoiceList);
    EXPECT_EQ(Column(6).SecondLine, "");
    EXPECT_GE(Column(3).Width, 60);
}

TEST_F(DataSheetColumns, EachSheetTitlesItsColumnsFromItsList) {
    struct Case {
        void (*add)(TGridCore&);
        std::vector<std::string> titles;
    } cases[] = {
        {TMemberGeometryTable::AddColumns,
         {"Member", "Label", "Joint1", "Joint2", "Length", "Slope", "Offset Axes", "X offset 1", "Y offset 1",
          "Z offset 1", "X offset 2", "Y offset 2", "Z offset 2"}},
        {TMemberPropertiesTable::AddColumns,
         {"Member", "Label", "Group", "Section", "Orient.", "Øx'", "Øy'", "Øz'", "Member Type", "Self Weight",
          "Shear Area"}},
        {TJointLoadsTable::AddColumns, {"Joint", "Label", "Load", "Mag"}},
        {TMemberLoadsTable::AddColumns,
         {"Member", "Label", "Load", "Left Dist", "Right Dist", "Left Mag", "Right Mag"}},
        {TThermalLoadsTable::AddColumns,
         {"Member", "Label", "Axis", "Top Temp", "Bottom Temp", "Therm Coeff", "Depth"}},
    };
    for (const Case& c : cases) {
        // Titles returns every column in the grid, so those of the sheet before must go first.
        grid.Columns().RemoveAllColumns();
        c.add(grid);
        EXPECT_EQ(Titles(), c.titles);
    }
    // The member loads' label is read-only; the magnitudes name three units.
    EXPECT_EQ(Column(2).ReadOnly, 1);
    grid.Columns().RemoveAllColumns();
    TMemberLoadsTable::AddColumns(grid);
    EXPECT_EQ(Column(6).SecondLine, ForceUnitText() + "," + MomentUnitText() + "," + DistForceUnitText());
}

TEST_F(DataSheetColumns, AChangeOfUnitsRenewsTheUnitLinesAndKeepsTheWidths) {
    struct Case {
        void (*add)(TGridCore&);
        void (*renew)(TGridCore&);
    } cases[] = {
        {TJointsTable::AddColumns, TJointsTable::RenewUnitLines},
        {TMemberGeometryTable::AddColumns, TMemberGeometryTable::RenewUnitLines},
        {TMemberPropertiesTable::AddColumns, TMemberPropertiesTable::RenewUnitLines},
        {TJointLoadsTable::AddColumns, TJointLoadsTable::RenewUnitLines},
        {TMemberLoadsTable::AddColumns, TMemberLoadsTable::RenewUnitLines},
        {TThermalLoadsTable::AddColumns, TThermalLoadsTable::RenewUnitLines},
    };
    // A reference to the set in use, so changing it changes the units the sheets show; saved is
    // the copy to return to.
    TUnitSet& set = UnitSets()[GetUnitSet()];
    const TUnitSet saved = set;
    for (const Case& c : cases) {
        // Each sheet starts from the same units, not from those the previous case moved on to.
        set = saved;
        grid.Columns().RemoveAllColumns();
        c.add(grid);
        // Taken before the units move on. The step below wraps round: with three units, 1 becomes
        // 2 and 3 becomes 1. Kinds with a single unit are left out, as they have no other to show.
        const auto before = Lines();
        // The Units command: every kind takes the next unit of its list.
        for (int k = 1; k <= kUnitKindCount; ++k)
            if (const int n = UnitKinds()[k].Count(); n > 1)
                set.SetUnitOf(k, static_cast<int16_t>(set.UnitOf(k) % n + 1));
        c.renew(grid);
        const auto after = Lines();
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].second, before[i].second) << "width of column " << i + 1;
            if (after[i].first != before[i].first) ++changed;
            // A column without a unit line must not gain one, nor may a column with one lose it.
            EXPECT_EQ(after[i].first.empty(), before[i].first.empty());
        }
        // Without this the test would also pass if renewing did nothing.
        EXPECT_GT(changed, 0);
    }
    // Later tests share the unit sets, so the units are put back.
    set = saved;
}

TEST_F(DataSheetColumns, HiddenRecordsLeaveTheSheetAndDimmedOnesAreLocked) {
    Bind<TJointsTable>();
    context.jointShow[2] = TRecordShow::Hidden;
    context.jointShow[3] = TRecordShow::Dimmed;
    // The show states were changed after the table was bound, so the rows are built anew before
    // they are counted.
    grid.RefreshRows(false);
    ASSERT_EQ(grid.GetRowCount(), 2);
    // With joint 2 hidden, the second row on the screen is row 3 of the table. Look and Type below
    // take table rows, which is why they ask for row 3 in a grid of two.
    EXPECT_EQ(grid.GridRowToTable(2), 3);
    EXPECT_TRUE(Look(3, 3).Disabled);
    EXPECT_FALSE(Look(1, 3).Disabled);
    Type(3, 3, "9");
    EXPECT_EQ(Joint(3).x, 2.0) << "a dimmed row takes no edit";
    EXPECT_EQ(context.edits, 0);
}

TEST_F(DataSheetColumns, LoadRowsFollowTheirMember) {
    int number = 0;
    context.model.LoadCases.AddCase(CaseType::Ordinary, number);
    TLoadCase& loads = context.model.LoadCases.Case(1);
    loads.AddMemberLoad(1, 23, 0.5, 0.5, 1.0, 1.0, 0.0, false, 1.0);
    loads.AddMemberLoad(2, 23, 0.5, 0.5, 1.0, 1.0, 0.0, false, 1.0);
    // A load read from a file may name a member the model does not have.
    loads.AddMemberLoad(7, 23, 0.5, 0.5, 1.0, 1.0, 0.0, false, 1.0);
    Bind<TMemberLoadsTable>();
    context.memberShow[1] = TRecordShow::Dimmed;
    grid.RefreshRows(false);
    // Three loads but two rows: the one on member 7 gets none, though its record stays in the load
    // case.
    ASSERT_EQ(grid.GetRowCount(), 2);
    // Load 1 sits on the dimmed member 1 and is locked with it; load 2 on member 2 stays open to
    // edits.
    EXPECT_TRUE(Look(1, 4).Disabled);
    EXPECT_FALSE(Look(2, 4).Disabled);
    EXPECT_EQ(Shown(3, 1), "");
    // Row 3 of the table is the load without a member. It shows an empty text and takes no edit,
    // so its left distance is still 0.5 and not 0.2.
    Type(3, 4, "0.2");
    EXPECT_EQ(loads.MemberLoads.At(3).LeftDistance, 0.5);
}

}  // namespace
}  // namespace bw::test
