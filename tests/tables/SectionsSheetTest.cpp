// The Sections sheet sums the members of each section and length.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "tables/data/SectionsTable.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// Drives the Sections sheet through its grid and checks the texts, the bold total row, sorting,
// rebuilding and colours. The fixture fills the shared context with a library and four members,
// binds the table and builds its usage entries. Later changes to the members reach the sheet
// through RebuildSectionUsage, while number format and colours are read from the context when a
// cell is shown.
enum { kSection = 1, kLength = 3, kNumberUsed, kTotalLength, kMassPerLength, kTotalMass };

// Members of section B1 with lengths 3.0000, 3.0004 and 3.0015 m, then one of B2.
class SectionsSheet : public DataSheetTest {
protected:
    SectionsSheet() {
        TSectionLibrary& sections = context.sections;
        sections.SetGroupCount(1);
        sections.GetGroup(1).name = "Beams";
        AddSectionToGroup(sections, 1);
        AddSectionToGroup(sections, 1);
        sections.GetGroup(1).Section(1).name = "B1";
        sections.GetGroup(1).Section(2).name = "B2";
        TFrameModel& model = context.model;
        int m = 0;
        // The third length is more than a millimetre from both others of B1, so it gets a row of
        // its own. The fourth equals the first but belongs to B2.
        for (double length : {3.0, 3.0004, 3.0015, 3.0}) {
            model.AddJoint({0, double(m), 0});
            model.AddJoint({length, double(m), 0});
            ++m;
            // m has just been raised, so member 1 joins joints 1 and 2, member 2 joins 3 and 4,
            // and so on.
            model.AddMember(2 * m - 1, 2 * m);
        }
        for (int m = 1; m <= 3; ++m) model.Members.At(m).Section = {1, 1};
        model.Members.At(4).Section = {1, 2};
        table = &Bind<TSectionsTable>();
        // The entries must exist before the refresh, because the grid takes its row count from
        // them.
        table->RebuildSectionUsage();
        grid.RefreshRows(false);
    }
    TSectionsTable* table = nullptr;
};

TEST_F(SectionsSheet, MembersWithinAMillimetreShareARow) {
    // The total row is not counted here: there are three entries, and the total stands in row 4.
    EXPECT_EQ(table->GetUsedSectionCount(), 3);
    struct Row {
        int row;
        const char* section;
        double length, total;
        int count;
    } rows[] = {{1, "B1", 3.0, 6.0004, 2}, {2, "B1", 3.0015, 3.0015, 1}, {3, "B2", 3.0, 3.0, 1}};
    for (const Row& r : rows) {
        EXPECT_EQ(Shown(r.row, kSection), r.section) << r.row;
        EXPECT_EQ(Shown(r.row, kLength), FormatLength(r.length, context.numbers)) << r.row;
        EXPECT_EQ(Shown(r.row, kNumberUsed), std::to_string(r.count)) << r.row;
        EXPECT_EQ(Shown(r.row, kTotalLength), FormatLength(r.total, context.numbers)) << r.row;
    }
    EXPECT_EQ(Shown(4, kSection), "Total");
    // 6.0004 + 3.0015 + 3.0 = 12.0019 m, shown as 12.002 with three decimals.
    EXPECT_EQ(Shown(4, kTotalLength), FormatLength(12.0019, context.numbers));
    EXPECT_TRUE(Look(4, kSection).Bold);
    EXPECT_FALSE(Look(1, kSection).Bold);
    // The texts are written in the document's format, and in nothing else.
    EXPECT_EQ(Shown(4, kTotalLength), "12.002");
    context.numbers = {1, 0, 1};
    EXPECT_EQ(Shown(4, kTotalLength), "12.0");
    context.numbers = {0, 0, 2};
    EXPECT_EQ(Shown(4, kTotalLength), "1.20e+001");
}

TEST_F(SectionsSheet, SortingKeepsTheTotalRowLast) {
    for (bool ascending : {true, false}) {
        // In descending order the total, being the largest length, would come first if it were
        // sorted with the rest.
        grid.Data().SortRange(grid.TableColumnToGrid(kTotalLength), ascending, true);
        EXPECT_EQ(Shown(4, kSection), "Total") << ascending;
        EXPECT_EQ(grid.GridRowToTable(4), 4);
    }
    grid.Data().SortRange(grid.TableColumnToGrid(kTotalMass), false, true);
    EXPECT_EQ(Shown(4, kSection), "Total");
}

TEST_F(SectionsSheet, RowsFollowTheMembersOnRebuild) {
    context.model.Members.At(3).Section = {1, 2};  // now 3.0015 B2: still three entries
    // The result tells whether the number of entries changed, not whether their content did; here
    // it stays at three.
    EXPECT_FALSE(table->RebuildSectionUsage());
    context.model.Members.At(1).Section = {0, 0};
    context.model.Members.At(2).Section = {1, 9};  // no such section
    EXPECT_TRUE(table->RebuildSectionUsage());
    // Members 1 and 2 no longer count, which leaves two B2 entries, 3.0015 and 3.0 m, and the
    // total row.
    EXPECT_EQ(table->GetRowCount(), 3);
}

TEST_F(SectionsSheet, SectionNamesTakeTheirColoursWhenShown) {
    context.sections.GetGroup(1).Section(2).colour = {0xFF00, 0x8000, 0, 0};
    EXPECT_FALSE(Look(3, kSection).HasTextColour);
    context.sectionColours = true;
    const TCellLook look = Look(3, kSection);
    ASSERT_TRUE(look.HasTextColour);
    // The library holds 16 bits per channel and the look takes the upper eight: 0xFF00 becomes
    // 0xFF and 0x8000 becomes 0x80.
    EXPECT_EQ(look.TextColour, (TRgb8{0xFF, 0x80, 0}));
    EXPECT_FALSE(Look(3, kLength).HasTextColour);
}

TEST_F(SectionsSheet, TheCaptionNamesTheLibrary) {
    EXPECT_EQ(TSectionsTable::CaptionText("/data/steel.lib"), "Section Library - /data/steel.lib");
    EXPECT_TRUE(grid.Sorting().IsSortable());
    // The sheet can be sorted but not edited: the typed 7 is dropped and the count stays 2.
    Type(1, kNumberUsed, "7");
    EXPECT_EQ(Shown(1, kNumberUsed), "2");
}

}  // namespace
}  // namespace bw::test
