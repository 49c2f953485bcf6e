// The Data window's tabs after the load sheets: joint attributes, sections and load cases.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "core/settings/SettingsStore.h"
#include "core/units/UnitConversion.h"
#include "sections/SectionLibrary.h"
#include "document/BWDocument.h"
#include "plot/WindowState.h"
#include "shell/ui/DataSheetWindow.h"
#include "tables/grid/GridCore.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/views/FakeFrame.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSections.h"
#include "tests/support/TestSupport.h"
#include "views/ViewList.h"

namespace bw {
namespace {

// Opens the Data window on the portal example and checks the sheets on tabs 7 to 14 against the
// model: their titles, the row and column counts of several grids, and the total row of the
// section sheet. It then renames a load case through the grid and waits for the event loop before
// reading the column title that carries the name. The view lives in an inner block, so it is gone
// before the view list is cleared and before the document and window state it refers to.
TEST(DataWindowSheets, TabsSevenToFourteenFollowTheLoadSheets) {
    test::AppFirst app;
    test::SettingsFolder folder;
    ScopedSettingsFile settings(folder.File("settings.conf"));
    test::HeadlessPlatform platform;
    test::TempDir dir;
    InitUnits();
    TBWDocument doc;
    ClearSectionsLibrary(doc.Data().Sections());
    test::ReadShippedSections(doc.Data().Sections());
    std::filesystem::copy_file(std::filesystem::path(BW_EXAMPLES_DIR) / "portal.bwd", dir.path() / "portal.bwd");
    ASSERT_EQ(doc.ChooseFileAndRead(dir.File("portal.bwd"), false), 1);
    TModelDocument& data = doc.Data();
    TWindowState windows{data};
    test::FakeFrame frame;
    {
        TDataSheetWindowView view(WindowSettingsSection(kDataWindow), data, windows);
        view.SetFrame(&frame);
        view.RegisterInViewList();
        view.show();
        QApplication::processEvents();

        TMultiSheetView& sheets = view.Sheets();
        const char* titles[] = {"Restraints", "Linked Joints", "Springs",   "Joint Masses",
                                "Sections",   "Step Load",     "Load Cases", "Analysis Settings"};
        ASSERT_GE(sheets.SheetCount(), 14);
        // The first title belongs to tab 7, hence the index tab - 7.
        for (int tab = 7; tab <= 14; ++tab) EXPECT_EQ(sheets.SheetTitle(tab), titles[tab - 7]) << tab;

        TGridCore& sectionsGrid = *sheets.SheetGrid(11);
        EXPECT_EQ(sectionsGrid.Caption(), "Section Library - " + data.Sections().file.GetPath());
        const int usageRows = sectionsGrid.GetRowCount();
        EXPECT_GE(usageRows, 2) << "the portal's sections and the total row";
        // Rows count from 1, so the row count is also the number of the last row, where the total
        // stands.
        EXPECT_EQ(sectionsGrid.Cells().GetValue(usageRows, 1), "Total");

        const int cases = data.Model().LoadCases.Count();
        EXPECT_EQ(sheets.SheetGrid(13)->GetColumnInfoCount(), std::max(cases + 1, 2));
        EXPECT_EQ(sheets.SheetGrid(14)->GetRowCount(), cases);
        EXPECT_EQ(sheets.SheetGrid(7)->Cells().GetTableRowCount(), data.Model().Supports.Count());

        // A renamed case retitles its factor column once the window hears of the edit.
        int renamed = 1;
        while (renamed < cases && data.Model().LoadCases.Case(renamed).CaseType == CaseType::SelfWeight) ++renamed;
        // The factor column of case r is column r + 2 and the sheet has cases + 1 columns, so the
        // last case has none: with 4 cases there are 5 columns, and the fifth belongs to case 3.
        // The search therefore has to stop short of the last case.
        ASSERT_LT(renamed, cases) << "a case with a factor column that can be renamed";
        TGridCore& casesGrid = *sheets.SheetGrid(13);
        // Column 1 holds the name. The case number is a table row and has to be turned into a grid
        // row first.
        ASSERT_TRUE(casesGrid.Cells().StoreCell(casesGrid.TableRowToGrid(renamed), 1, "Wind"));
        // The model has the new name straight away; the column title follows once the window has
        // handled the change.
        QApplication::processEvents();
        EXPECT_EQ(data.Model().LoadCases.Case(renamed).Name, "Wind");
        TColumnInfo factor;
        casesGrid.GetColumnInfo(renamed + 2, factor);
        EXPECT_EQ(factor.Title + "/" + factor.SecondLine, "Wind/Factor");
    }
    ApplicationViewList().Clear();
}

}  // namespace
}  // namespace bw
