// The tabbed sheet window's rules over a list of headless grids: numbering, binding and
// permissions, the title, and the font and column widths kept in the settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "tables/grid/GridCore.h"
#include "tables/sheets/SheetSettings.h"
#include "tables/sheets/SheetSurface.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/GridFakes.h"
#include "tests/tables/ListSheetSurface.h"

namespace bw {
namespace {

using test::ListSheetSurface;

// The point size is the same for every font made here, so fonts are told apart by face and height.
TFontSpec FontNamed(const char* face, int height) {
    TFontSpec font;
    font.logFont.SetFaceName(face);
    font.logFont.height = height;
    font.pointSize = 10;
    return font;
}

void AddColumns(TGridCore& grid, int count) {
    for (int i = 1; i <= count; ++i) {
        TColumnInfo column;
        column.Title = "C" + std::to_string(i);
        column.Width = 50;
        grid.Columns().AddColumn(column);
    }
}

// A new surface already has one sheet view. The first CreateSheet fills it, which leaves the count
// at 1, and only later calls add views.
TEST(SheetSurface, SheetsAreNumberedInCreationOrderAndTheFirstReusesTheFirstView) {
    ListSheetSurface surface;
    test::FakeSheetTable joints(3, 2), members(2, 2), loads(1, 1);
    EXPECT_EQ(surface.CreateSheet("Joints", &joints, false), 1);
    EXPECT_EQ(surface.SheetCount(), 1);
    EXPECT_EQ(surface.CreateSheet("Members", &members, false), 2);
    EXPECT_EQ(surface.CreateSheet("Loads", &loads, true), 3);

    ASSERT_EQ(surface.SheetCount(), 3);
    const std::vector<std::string> titles = {"Joints", "Members", "Loads"};
    const std::vector<TSheetTable*> tables = {&joints, &members, &loads};
    // Sheet numbers start at 1 and the vectors at 0, hence n - 1 throughout. Numbers outside 1 to
    // the count, such as 0 and 4 below, give a null grid.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(surface.SheetTitle(n), titles[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(surface.sheets[static_cast<size_t>(n - 1)].number, n);
        EXPECT_EQ(surface.SheetGrid(n)->Table(), tables[static_cast<size_t>(n - 1)]);
        EXPECT_FALSE(surface.SheetGrid(n)->Cells().UndoRecording());
    }
    EXPECT_EQ(surface.SheetGrid(0), nullptr);
    EXPECT_EQ(surface.SheetGrid(4), nullptr);
}

// When no view can be had, CreateSheet reports 0 and AddSheet null. The surface must be left
// untouched: still one sheet, no table bound to it, and its default title.
TEST(SheetSurface, ASheetWithoutAViewGivesZeroAndBindsNothing) {
    ListSheetSurface surface;
    test::FakeSheetTable table(2, 2);
    surface.refuseViews = true;
    EXPECT_EQ(surface.CreateSheet("Joints", &table, false), 0);
    EXPECT_EQ(surface.AddSheet("Members", &table, false), nullptr);
    EXPECT_EQ(surface.SheetCount(), 1);
    EXPECT_EQ(surface.SheetGrid(1)->Table(), nullptr);
    EXPECT_EQ(surface.SheetTitle(1), "Sheet 1");
}

// Runs all four combinations, so a swapped pair of flags would show. Sorting all rows follows the
// sortable flag, whereas filling is allowed in each case. AddSheet, checked last, grants both
// permissions.
TEST(SheetSurface, AddedGridsTakeTheirPermissions) {
    struct Case {
        bool sortable, hideable;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sortable << c.hideable);
        ListSheetSurface surface;
        test::FakeSheetTable table(2, 2);
        TGridCore* grid = surface.AddGridSheet("Joints", &table, false, c.sortable, c.hideable);
        ASSERT_EQ(grid, surface.SheetGrid(1));
        EXPECT_EQ(grid->Sorting().IsSortable(), c.sortable);
        EXPECT_EQ(grid->Data().SortAllRows(), c.sortable);
        EXPECT_EQ(grid->Commands().IsColumnHidingAllowed(), c.hideable);
        EXPECT_TRUE(grid->Commands().IsFillAllowed());
    }
    ListSheetSurface surface;
    test::FakeSheetTable table(2, 2);
    TGridCore* grid = surface.AddSheet("Joints", &table, false);
    EXPECT_TRUE(grid->Sorting().IsSortable() && grid->Commands().IsColumnHidingAllowed());
}

TEST(SheetSurface, TheTitleNamesTheCurrentSheet) {
    ListSheetSurface surface;
    test::FakeSheetTable table(1, 1);
    surface.AddSheet("Joints", &table, false);
    surface.AddSheet("Member Geometry", &table, false);
    surface.current = 2;
    EXPECT_EQ(surface.SheetWindowTitle("Data"), "Data View - Member Geometry");
    // 0 stands for no current sheet, and the title then drops the separator along with the name.
    surface.current = 0;
    EXPECT_EQ(surface.SheetWindowTitle("Data"), "Data View");
}

// Both sheets share the one fake table, and so do the saved and restored surfaces. It is a fixture
// member because the surfaces keep using it and are local to the tests.
class SheetSurfaceSettings : public ::testing::Test {
protected:
    // Two sheets of four columns each, both 50 wide.
    static void Build(ListSheetSurface& surface, test::FakeSheetTable& table, const std::string& second = "Members") {
        AddColumns(*surface.AddSheet("Joints", &table, false), 4);
        AddColumns(*surface.AddSheet(second, &table, false), 4);
    }

    test::TempDir dir;
    ScopedSettingsFile scope{dir.File("settings.conf")};
    const std::string section = "Settings\\Data Window";
    test::FakeSheetTable table{2, 4};
};

TEST_F(SheetSurfaceSettings, StoredWidthsApplyOnlyInsideTheirRanges) {
    struct Case {
        int32_t stored;
        int width;
        bool hidden;
    } cases[] = {{700, 50, false}, {10, 50, false}, {699, 699, false}, {11, 11, false},
                 {-10, 10, true},  {-700, 700, true}, {-9, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value is stored unsigned, so negative widths go through a cast that the restore
        // reverses. Each case overwrites the last one's value, before the surface that reads it is
        // built.
        WriteProfileDword(SheetSettingsKey(section, "Members"), "Column3", static_cast<uint32_t>(c.stored));
        ListSheetSurface surface;
        Build(surface, table);
        surface.RestoreColumnWidths(section);
        const TGridCore& grid = *surface.SheetGrid(2);
        // Passing false gives the column's width even while it is hidden: a stored -10 reads back
        // as 10 and hidden. A refused value such as 700 leaves the original 50.
        EXPECT_EQ(grid.Columns().GetColumnWidth(3, false), c.width);
        EXPECT_EQ(grid.Columns().IsColumnHidden(3), c.hidden);
        // Only column 3 of the second sheet was stored, so its neighbour and the same column of
        // the other sheet must keep 50.
        EXPECT_EQ(grid.Columns().GetColumnWidth(2, false), 50);
        EXPECT_EQ(surface.SheetGrid(1)->Columns().GetColumnWidth(3, false), 50);
    }
}

TEST_F(SheetSurfaceSettings, ASavedWindowComesBackWithItsWidthsAndOneFont) {
    ListSheetSurface saved;
    Build(saved, table);
    saved.SheetGrid(1)->Columns().SetColumnWidthShown(2, 120);
    saved.SheetGrid(2)->Columns().SetColumnWidthShown(4, 80);
    saved.SheetGrid(2)->Columns().SetColumnHidden(1, true);
    saved.SetSheetFont(1, FontNamed("Arial", -13));
    saved.SetSheetFont(2, FontNamed("Courier New", -16));
    // Two sheets have different fonts, but a section keeps one. The current sheet at the time of
    // saving decides, here Courier New; the restored surface has sheet 1 current, which must make
    // no difference.
    saved.current = 2;
    saved.SaveSheetSettings(section);

    ListSheetSurface restored;
    Build(restored, table);
    restored.current = 1;
    // Widths and font come back through separate calls, and a window needs both to look as it was
    // saved.
    restored.RestoreColumnWidths(section);
    restored.LoadSheetSettings(section);
    for (int n = 1; n <= 2; ++n) {
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(testing::Message() << "sheet " << n << " column " << i);
            const TGridColumns& restoredColumns = restored.SheetGrid(n)->Columns();
            const TGridColumns& savedColumns = saved.SheetGrid(n)->Columns();
            EXPECT_EQ(restoredColumns.GetColumnWidth(i, false), savedColumns.GetColumnWidth(i, false));
            EXPECT_EQ(restoredColumns.IsColumnHidden(i), savedColumns.IsColumnHidden(i));
        }
        // The current sheet's font is the one kept, and every sheet takes it.
        EXPECT_EQ(restored.SheetFont(n).logFont, FontNamed("Courier New", -16).logFont);
    }
    // The loop only compares the two surfaces with each other and would also pass if neither had
    // changed. These fixed values show that the settings really took effect.
    EXPECT_EQ(restored.SheetGrid(1)->Columns().GetColumnWidth(2, false), 120);
    EXPECT_TRUE(restored.SheetGrid(2)->Columns().IsColumnHidden(1));
}

// The subkey is made from the tab title, so two sheets called Joints write to the same place. The
// first sheet's 90 is kept over the second's 130, and both sheets then read 90. Sheets that need
// their own widths need different titles.
TEST_F(SheetSurfaceSettings, SheetsOfOneTitleShareTheirSubkeyAndTheFirstWins) {
    ListSheetSurface saved;
    Build(saved, table, "Joints");
    saved.SheetGrid(1)->Columns().SetColumnWidthShown(1, 90);
    saved.SheetGrid(2)->Columns().SetColumnWidthShown(1, 130);
    saved.SaveSheetSettings(section);

    ListSheetSurface restored;
    Build(restored, table, "Joints");
    restored.RestoreColumnWidths(section);
    EXPECT_EQ(restored.SheetGrid(1)->Columns().GetColumnWidth(1, false), 90);
    EXPECT_EQ(restored.SheetGrid(2)->Columns().GetColumnWidth(1, false), 90);
}

// Nothing was saved to this section, so the load must leave the font already set rather than reset
// it to a default.
TEST_F(SheetSurfaceSettings, ASectionWithoutAFontLeavesTheFonts) {
    ListSheetSurface surface;
    Build(surface, table);
    surface.SetSheetFont(1, FontNamed("Arial", -13));
    surface.LoadSheetSettings(section);
    EXPECT_EQ(surface.SheetFont(1).logFont, FontNamed("Arial", -13).logFont);
}

TEST(SheetSurface, RegistrationRecordsStoresOnlyAfterwards) {
    ListSheetSurface surface;
    test::FakeSheetTable table(1, 1);
    // Starts as true so that the check for false also proves the callback ran.
    bool recordingDuring = true;
    surface.RegisterSheetWindow([&] {
        surface.AddSheet("Joints", &table, false);
        surface.AddSheet("Members", &table, false);
        recordingDuring = surface.SheetGrid(1)->Cells().UndoRecording();
    });
    EXPECT_FALSE(recordingDuring);
    // Recording is switched on after the callback returns, so filling the sheets leaves nothing to
    // undo. Only the first sheet's grid gets it; the second stays off.
    EXPECT_TRUE(surface.SheetGrid(1)->Cells().UndoRecording());
    EXPECT_FALSE(surface.SheetGrid(2)->Cells().UndoRecording());
}

}  // namespace
}  // namespace bw
