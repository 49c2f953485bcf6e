// The Data window over the portal example: its sheets in tab order, the commands that
// show them, the title on the load sheets, the unit lines after a change of units, an
// edit through a grid, the fill commands as one step, and rows that follow the case.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <set>

#include "core/settings/SettingsStore.h"
#include "core/units/UnitConversion.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/CommandIds.h"
#include "sections/SectionLibrary.h"
#include "document/CommandRouting.h"
#include "document/BWDocument.h"
#include "plot/WindowState.h"
#include "shell/ui/DataSheetWindow.h"
#include "shell/ui/DataSheets.h"
#include "tables/grid/GridCore.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/views/FakeFrame.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSections.h"
#include "tests/support/TestSupport.h"
#include "views/ViewList.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Runs the Data window on a copy of the portal example and checks it against the model it shows.
// The fixture reads the document, opens the view on it and records the change notices; the tests
// then drive the view through commands, tab switches and grid cells, and look at the model, the
// titles and the grids. An edit made in the model reaches a grid only once the event loop has run,
// while a change of the case shown is taken up on Invalidate. Tabs, rows, columns, cases and units
// are counted from 1. Units and the view list outlive a single test, so they are put back.
constexpr int kJointsTab = 1, kMemberLoadsTab = 5;

class DataWindow : public test::EditingTest<>, public test::AppFirst {
protected:
    TModelDocument& EditedDocument() override { return doc.Data(); }
    DataWindow() : settings_(folder_.File("settings.conf")), dialogsScope_(dialogs) {
        InitUnits();
        ClearSectionsLibrary(doc.Data().Sections());
        test::ReadShippedSections(doc.Data().Sections());
        fs::copy_file(fs::path(BW_EXAMPLES_DIR) / "portal.bwd", dir.path() / "portal.bwd");
        EXPECT_EQ(doc.ChooseFileAndRead(dir.File("portal.bwd"), false), 1);
        view = std::make_unique<TDataSheetWindowView>(WindowSettingsSection(kDataWindow), data, windows);
        view->SetFrame(&frame);
        view->RegisterInViewList();
        view->resize(900, 500);
        view->show();
        QApplication::processEvents();
        // Subscribes last, so that heard holds nothing from reading the file or showing the window
        // and a test can count its own changes from zero.
        data.Subscribe(heard);
    }
    ~DataWindow() override {
        // heard is declared after doc and so is destroyed before it; without this call the
        // document would still have it subscribed. The view is also ended here, ahead of the list
        // being cleared.
        data.Unsubscribe(heard);
        view.reset();
        ApplicationViewList().Clear();
    }

    TGridCore& Grid(int tab) { return *view->Sheets().SheetGrid(tab); }
    // Pairs the second header line of each column with the column's width, so one comparison
    // covers both the text and the layout.
    std::vector<std::pair<std::string, int>> UnitLines(int tab) {
        std::vector<std::pair<std::string, int>> lines;
        for (int c = 1; c <= Grid(tab).GetColumnInfoCount(); ++c) {
            TColumnInfo info;
            Grid(tab).GetColumnInfo(c, info);
            lines.push_back({info.SecondLine, Grid(tab).Columns().GetColumnWidth(c, false)});
        }
        return lines;
    }
    // The first static case with loads of its members.
    int CaseWithMemberLoads() const {
        const TLoadCaseList& cases = doc.Data().Model().LoadCases;
        for (int c = 1; c <= cases.Count(); ++c)
            if (cases.Case(c).MemberLoads.Count() > 0) return c;
        return 0;
    }

    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
    test::HeadlessPlatform platform;
    test::TempDir dir;
    plat::HeadlessFileDialogs dialogs;
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
    TBWDocument doc;
    // Refers into doc and is used by windows, so these three have to stay in this order.
    TModelDocument& data = doc.Data();
    TWindowState windows{data};
    test::FakeFrame frame;
    std::unique_ptr<TDataSheetWindowView> view;
    test::HeardChanges heard;
};

TEST_F(DataWindow, TheSheetsReadInTabOrderAndTheirCommandsShowAndCheckThem) {
    TMultiSheetView& sheets = view->Sheets();
    const std::vector<std::string> titles{"Joints",       "Member Geometry", "Member Properties",
                                          "Joint Loads",  "Member Loads",    "Thermal Loads"};
    const auto entries = DataSheetEntries();
    ASSERT_GE(static_cast<size_t>(sheets.SheetCount()), titles.size());
    ASSERT_EQ(static_cast<size_t>(sheets.SheetCount()), entries.size());
    for (size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(sheets.SheetTitle(static_cast<int>(i) + 1), titles[i]);
    EXPECT_EQ(Grid(kJointsTab).GetRowCount(), data.Model().Joints.Count());
    EXPECT_EQ(Grid(2).GetRowCount(), data.Model().Members.Count());

    const int commands[] = {cmd::DataJointsTab,      cmd::DataMemberGeometryTab, cmd::DataMemberPropertiesTab,
                            cmd::DataJointLoadsTab,  cmd::DataMemberLoadsTab,    cmd::DataThermalLoadsTab};
    // Going down from 6 to 1 makes every command after the first leave the tab that the one before
    // it showed. The inner loop then asks all six commands, so a check mark left on the previous
    // tab is noticed.
    for (int tab = static_cast<int>(std::size(commands)); tab >= 1; --tab) {
        ASSERT_TRUE(view->OnCommand(commands[tab - 1]));
        EXPECT_EQ(sheets.CurrentTab(), tab);
        for (int other = 1; other <= static_cast<int>(std::size(commands)); ++other) {
            TCommandUI ui;
            ASSERT_TRUE(view->OnUpdateCommand(commands[other - 1], ui));
            EXPECT_EQ(ui.checked, other == tab) << "command of tab " << other << " on tab " << tab;
        }
    }
    // Each tab has its command; the tabs still to come are disabled.
    const auto tabCommands = DataTabCommands();
    ASSERT_EQ(tabCommands.size(), 15u);
    for (size_t i = 0; i < tabCommands.size(); ++i) {
        const int tab = static_cast<int>(i) + 1;
        // The list is in tab order: entry 0 belongs to tab 1 and entry 14 to tab 15.
        EXPECT_EQ(TDataSheetWindowView::TabPositionOfCommand(tabCommands[i]), tab);
        TCommandUI ui;
        ASSERT_TRUE(view->OnUpdateCommand(tabCommands[i], ui));
        EXPECT_EQ(ui.enabled, tab <= sheets.SheetCount()) << "tab " << tab;
    }
    EXPECT_EQ(tabCommands.back(), cmd::DataDesignDetailsTab);
    // Moves away from the last tab first, so that the command below has to do the switching.
    sheets.ShowSheet(1);
    EXPECT_TRUE(view->OnCommand(cmd::DataDesignDetailsTab));
    EXPECT_EQ(sheets.CurrentTab(), 15);
    EXPECT_EQ(sheets.SheetTitle(15), "Design Details");
}

TEST_F(DataWindow, OnlyTheStaticLoadSheetsAndTheLoadCasesSheetTakeACase) {
    // Joint, Member and Thermal Loads, and Load Cases; the Step Load sheet shows the steps
    // of a time history, whose case is chosen elsewhere.
    const std::set<int> takers{4, 5, 6, 13};
    for (int tab = 1; tab <= view->Sheets().SheetCount(); ++tab) {
        view->Sheets().ShowSheet(tab);
        // Goes through every sheet, so a sheet added later that takes a case fails here until its
        // tab number joins the set.
        EXPECT_EQ(view->TakesLoadCase(), takers.count(tab) == 1) << view->Sheets().SheetTitle(tab);
    }
}

TEST_F(DataWindow, TheLoadSheetsTitleNamesTheStaticCaseShown) {
    const int loadCase = CaseWithMemberLoads();
    ASSERT_GT(loadCase, 0);
    // With a first number of 0 the third is the static case shown; the key with 2 in front,
    // further down, shows none.
    data.ShownKey() = {0, 0, loadCase};
    const std::string name = data.Model().LoadCases.Case(loadCase).Name;
    view->Sheets().ShowSheet(kMemberLoadsTab);
    EXPECT_EQ(view->GetTitle(), "Frame View - Member Loads - Case: '" + name + "'");
    EXPECT_TRUE(view->TakesLoadCase());
    view->Sheets().ShowSheet(kJointsTab);
    EXPECT_EQ(view->GetTitle(), "Frame View - Joints");
    EXPECT_FALSE(view->TakesLoadCase());
    // An increment of a time history is no static case.
    data.ShownKey() = {2, 0, 1};
    view->Sheets().ShowSheet(kMemberLoadsTab);
    EXPECT_EQ(view->GetTitle(), "Frame View - Member Loads");
}

TEST_F(DataWindow, AChangeOfUnitsRenewsEveryUnitLineAndKeepsTheWidths) {
    std::vector<std::vector<std::pair<std::string, int>>> before;
    // Taken before any unit changes; before[tab - 1] belongs to tab.
    for (int tab = 1; tab <= view->Sheets().SheetCount(); ++tab) before.push_back(UnitLines(tab));
    // A second line that names no unit ("Holes") is no unit line; "kN,kNm" names two.
    std::set<std::string> unitNames;
    for (int k = 1; k <= kUnitKindCount; ++k) unitNames.insert(UnitText(k));
    // Splits the line at its commas and wants every piece to be a unit name. For "kN,kNm" the
    // first piece is characters 0 to 1, from becomes 3, the second piece runs to the end at 6, and
    // from = 7 ends the loop. Because the test is <=, an empty piece after a trailing comma is
    // looked up too.
    const auto namesUnits = [&unitNames](const std::string& line) {
        for (size_t from = 0; from <= line.size();) {
            const size_t comma = std::min(line.find(',', from), line.size());
            if (!unitNames.count(line.substr(from, comma - from))) return false;
            from = comma + 1;
        }
        return true;
    };
    // A reference to the set in use, so the loop below changes the program's units directly; saved
    // is a copy to restore from.
    TUnitSet& set = UnitSets()[GetUnitSet()];
    const TUnitSet saved = set;
    // The Units command: every kind takes another unit of its list.
    for (int k = 1; k <= kUnitKindCount; ++k)
        if (const int n = UnitKinds()[k].Count(); n > 1) set.SetUnitOf(k, static_cast<int16_t>(set.UnitOf(k) % n + 1));
    data.DisplayChanged();
    for (int tab = 1; tab <= view->Sheets().SheetCount(); ++tab) {
        const auto after = UnitLines(tab);
        ASSERT_EQ(after.size(), before[tab - 1].size());
        for (size_t c = 0; c < after.size(); ++c) {
            const auto& [line, width] = before[tab - 1][c];
            EXPECT_EQ(after[c].second, width) << "tab " << tab << " column " << c + 1;
            // Three outcomes: an empty line stays empty, a line that names no units or stands on a
            // sheet that does not renew them stays as it was, and any other line has to differ.
            if (line.empty()) {
                EXPECT_EQ(after[c].first, "");
            } else if (!DataSheetEntries()[static_cast<size_t>(tab - 1)].RenewUnitLines || !namesUnits(line)) {
                EXPECT_EQ(after[c].first, line) << "a sheet without units keeps its second lines";
            } else {
                EXPECT_NE(after[c].first, line) << "tab " << tab << " column " << c + 1;
            }
        }
    }
    // The unit sets are shared by the whole process, so later tests would otherwise run in the
    // changed units. The second notice lets the sheets follow back.
    set = saved;
    data.DisplayChanged();
    EXPECT_EQ(UnitLines(kJointsTab), before[0]);
}

TEST_F(DataWindow, ACoordinateTypedIntoTheGridMovesTheJointAsOneChange) {
    TGridCore& joints = Grid(kJointsTab);
    const int joint = 2;
    // Column 3 holds x. The cell takes an expression: 2*1.75 is 3.5 in the user's length unit,
    // which LengthFromUser turns into the model's unit for the comparison.
    ASSERT_TRUE(joints.Cells().StoreCell(joints.TableRowToGrid(joint), 3, "2*1.75"));
    EXPECT_DOUBLE_EQ(data.Model().Joints.At(joint).Position.x, LengthFromUser(3.5));
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::Geometry));
    QApplication::processEvents();
    EXPECT_EQ(joints.GetRowCount(), data.Model().Joints.Count());
}

TEST_F(DataWindow, AJointAddedByAnotherEditJoinsTheJointsSheetOnceTheEditHasReturned) {
    const int before = Grid(kJointsTab).GetRowCount();
    {
        // The step lasts until the closing brace, so the edit is finished before the rows are
        // counted.
        TModelDocument::TEditStep step(data);
        ASSERT_TRUE(data.Model().AddJoint({1, 1, 0}));
        data.MarkChanged(Change::Geometry);
    }
    // The model already has the new joint but the grid still shows its old rows, since no events
    // have run; a sheet that refreshed inside the edit would fail here.
    EXPECT_EQ(Grid(kJointsTab).GetRowCount(), before);
    QApplication::processEvents();
    EXPECT_EQ(Grid(kJointsTab).GetRowCount(), before + 1);
}

TEST_F(DataWindow, AFillIsOneStepAndAFillThatChangesNothingLeavesNone) {
    TGridCore& joints = Grid(kJointsTab);
    const int rows = joints.GetRowCount();
    ASSERT_GE(rows, 3);
    view->Sheets().ShowSheet(kJointsTab);
    // Clears the flag so that, after the first fill, it tells whether that fill stored anything.
    doc.SetModified(false);
    // Fills one column from its top row through the command, as a user would. The notices are
    // cleared first, so what heard holds afterwards comes from this fill alone. A failed ASSERT
    // leaves only the lambda, not the test.
    auto fill = [&](int column) {
        heard.changes.clear();
        ASSERT_TRUE(joints.Selection().SelectRange(TGridRange::CellsRange(1, column, rows, column)));
        TCommandUI ui;
        ASSERT_TRUE(view->OnUpdateCommand(cmd::DataFillFromTopRow, ui));
        EXPECT_TRUE(ui.enabled);
        EXPECT_TRUE(view->OnCommand(cmd::DataFillFromTopRow));
        // The fill has to close its own undo step; one left open would take in the next edit as
        // well.
        EXPECT_FALSE(data.InUndoStep());
    };
    // The portal stands in the plane z = 0: the top row's z is every row's already.
    fill(5);
    EXPECT_TRUE(heard.changes.empty());
    EXPECT_FALSE(doc.GetModifiedFlag());

    // Its x over every joint: stores of several rows, one step.
    const double x = data.Model().Joints.At(joints.GridRowToTable(1)).Position.x;
    fill(3);
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::Geometry));
    for (int row = 1; row <= rows; ++row)
        EXPECT_DOUBLE_EQ(data.Model().Joints.At(joints.GridRowToTable(row)).Position.x, x);
    EXPECT_TRUE(doc.GetModifiedFlag());
}

TEST_F(DataWindow, TheLoadSheetsReadTheRowsOfTheCaseShown) {
    const int loadCase = CaseWithMemberLoads();
    ASSERT_GT(loadCase, 0);
    const TLoadCaseList& cases = data.Model().LoadCases;
    // A case of other loads: the Member Loads sheet follows it when the windows redraw,
    // as the Load Case bar has them do.
    int other = 0;
    // Looks for a different number of loads and not just another case, since the row count is all
    // that is compared: two cases with equal counts could not show that the sheet had switched.
    for (int c = 1; c <= cases.Count() && other == 0; ++c)
        if (cases.Case(c).MemberLoads.Count() != cases.Case(loadCase).MemberLoads.Count()) other = c;
    ASSERT_GT(other, 0) << "the portal has cases of different member loads";
    for (int c : {loadCase, other}) {
        // Writing the key tells nobody. Invalidate makes the sheet read its rows again, and the
        // count is right at once, without running events.
        data.ShownKey() = {0, 0, c};
        view->Invalidate();
        EXPECT_EQ(Grid(kMemberLoadsTab).GetRowCount(), cases.Case(c).MemberLoads.Count()) << "case " << c;
    }
    // No static case shown: no rows.
    data.ShownKey() = {2, 0, 1};
    view->Invalidate();
    EXPECT_EQ(Grid(kMemberLoadsTab).GetRowCount(), 0);
}

}  // namespace
}  // namespace bw
