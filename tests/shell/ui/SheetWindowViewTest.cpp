// The Data and Result windows as tabbed sheet windows: tabs and title, the route of the
// commands to the current sheet, the settings kept when the window goes and read when it
// comes back, and the hand-over of whole rows to the model's selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <memory>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/SheetWindowView.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/views/FakeFrame.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/GridFakes.h"
#include "views/ViewList.h"

namespace bw {
namespace {

// Counts notifications, not selected items: one change that selects several members adds one.
class CountingListener : public TDocumentListener {
public:
    void DocumentChanged(const TDocumentChange& change) override {
        // kinds is a set of bits, so a change that carries Selection together with other kinds
        // still counts, and counts once.
        if (change.kinds & Change::Selection) ++selections;
    }
    int selections = 0;
};

// Each test gets a small model whose numbers the expectations rely on: joints 1 to 4 in a row at x
// = 1 to 4, and members 1 to 3, where member m joins joints m and m + 1.
class SheetWindows : public test::EditingTest<>, public test::AppFirst {
protected:
    TModelDocument& EditedDocument() override { return document; }
    SheetWindows() : settings_(folder_.File("settings.conf")) {
        document.Model().Initialise();
        for (int j = 1; j <= 4; ++j) EXPECT_TRUE(document.Model().AddJoint({double(j), 0, 0}));
        for (int m = 1; m <= 3; ++m) EXPECT_TRUE(document.Model().AddMember(m, m + 1));
        // Column 1 of the member table holds the row's own number, so row t carries the text of
        // member t.
        for (int t = 1; t <= 3; ++t) members.SetText(t, 1, std::to_string(t));
    }
    // This body runs before the fixture's members are destroyed, so the application-wide list is
    // emptied while the document and the frame still exist.
    ~SheetWindows() override { ApplicationViewList().Clear(); }

    // A window of the kind with the joint and member sheets, three columns each.
    std::unique_ptr<TSheetWindowView> Make(int kind) {
        auto view = std::make_unique<TSheetWindowView>(kind, WindowSettingsSection(kind), document);
        view->SetFrame(&frame);
        // The order here fixes the sheet numbers used in the tests: Joints is sheet 1, Members is
        // sheet 2. Only the first entry spells out std::pair; the loop's element type is deduced
        // from it, and the second entry converts to it.
        for (auto [title, table] : {std::pair{"Joints", &joints}, {"Members", &members}}) {
            TGridCore* grid = view->Sheets().AddSheet(title, table, false);
            EXPECT_NE(grid, nullptr);
            for (int c = 1; c <= 3; ++c) {
                TColumnInfo column;
                column.Title = "C" + std::to_string(c);
                column.Width = 60;
                grid->Columns().AddColumn(column);
            }
            grid->RefreshRows(false);
        }
        view->resize(600, 400);
        view->show();
        QApplication::processEvents();
        return view;
    }

    // The folder must stay declared before the settings file, because members are constructed in
    // order of declaration and the file's path is taken from the folder.
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
    test::FakeFrame frame;
    TModelDocument document;
    // Four rows and three rows, matching the four joints and three members put into the model.
    test::FakeSheetTable joints{4, 3}, members{3, 3};
};

TEST_F(SheetWindows, TabsChooseTheCurrentSheetAndTheTitle) {
    auto view = Make(kDataWindow);
    TMultiSheetView& sheets = view->Sheets();
    ASSERT_EQ(sheets.SheetCount(), 2);
    EXPECT_EQ(sheets.CurrentSheet(), 1);
    EXPECT_EQ(view->GetTitle(), "Frame View - Joints");
    // Tab indexes start at 0 and sheet numbers at 1, so index 1 is sheet 2.
    sheets.Tabs().setCurrentIndex(1);  // as a click on the tab
    EXPECT_EQ(sheets.CurrentSheet(), 2);
    EXPECT_EQ(sheets.CurrentView(), sheets.SheetView(2));
    EXPECT_EQ(view->GetTitle(), "Frame View - Members");
}

TEST_F(SheetWindows, CommandsGoToTheCurrentSheetsGrid) {
    auto view = Make(kResultWindow);
    view->Sheets().ShowSheet(2);
    EXPECT_TRUE(view->OnCommand(cmd::ViewZoom));
    // Zoom starts at 100 on both sheets; one command takes sheet 2 to 110, and sheet 1 staying at
    // 100 shows that the command reached the current sheet alone.
    EXPECT_EQ(view->Sheets().SheetGrid(2)->Columns().Zoom(), 110);
    EXPECT_EQ(view->Sheets().SheetGrid(1)->Columns().Zoom(), 100);
    TCommandUI ui;
    EXPECT_TRUE(view->OnUpdateCommand(cmd::ViewZoom, ui));
    EXPECT_TRUE(ui.enabled);
}

TEST_F(SheetWindows, AWindowWithoutSheetsShowsOneEmptySheet) {
    TSheetWindowView view(kResultWindow, WindowSettingsSection(kResultWindow), document);
    view.SetFrame(&frame);
    view.RegisterInViewList();
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.Sheets().SheetCount(), 1);
    EXPECT_EQ(view.GetTitle(), "Frame View - Sheet 1");
    EXPECT_TRUE(view.OnCommand(cmd::ViewZoom));
    // These last three calls have no expectation of their own; the test asks only that they return
    // in a window to which no sheet was added.
    view.Invalidate();
    view.SystemCommand(0, 0);
    view.SaveWindowState();
}

TEST_F(SheetWindows, TheFontCommandOfOneSheetGivesEverySheetTheFont) {
    auto view = Make(kDataWindow);
    TTabGridLeaf* second = view->Sheets().SheetView(2);
    // Takes the place of the font dialog: it edits the font it is given and returns true for an
    // accepted choice. Only sheet 2 has it, so sheet 1 can get the height -21 only by being handed
    // the font.
    second->SetFontChooser([](TFontSpec& font, QWidget*) {
        font.logFont.height = -21;
        return true;
    });
    view->Sheets().ShowSheet(2);
    EXPECT_TRUE(view->OnCommand(cmd::ViewFont));
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(view->Sheets().SheetFont(n).logFont.height, -21) << n;
}

TEST_F(SheetWindows, WidthsAndTheFontSavedOnClosingComeBack) {
    const std::string section = WindowSettingsSection(kDataWindow);
    EXPECT_EQ(section, "Settings\\Data Window");
    TFontSpec font;
    {
        auto view = Make(kDataWindow);
        view->Sheets().ShowSheet(2);
        // Reads the current font first, so that only the height differs when it is set again.
        ASSERT_TRUE(view->GetFontSpec(font));
        font.logFont.height = -19;
        ASSERT_TRUE(view->SetFontSpec(font));
        EXPECT_NE(view->Sheets().SheetFont(1).logFont.height, -19) << "the Font of one sheet stays its own";
        view->Sheets().SheetGrid(1)->Columns().SetColumnWidthShown(2, 140);
        view->Sheets().SheetGrid(2)->Columns().SetColumnWidthShown(3, 90);
        // Hiding comes after the width is set, so the test also covers a hidden column keeping its
        // 90 for when it is shown again.
        view->Sheets().SheetGrid(2)->Columns().SetColumnHidden(3, true);
        view->SaveWindowState();
    }
    // The widths come back as saved, though the sheets take a larger font with them.
    auto view = Make(kDataWindow);
    view->CreateView();
    view->LoadSettings(section);
    EXPECT_EQ(view->Sheets().SheetGrid(1)->Columns().GetColumnWidth(2, false), 140);
    EXPECT_EQ(view->Sheets().SheetGrid(1)->Columns().GetColumnWidth(1, false), 60);
    EXPECT_TRUE(view->Sheets().SheetGrid(2)->Columns().IsColumnHidden(3));
    EXPECT_EQ(view->Sheets().SheetGrid(2)->Columns().GetColumnWidth(3, false), 90);
    // Sheet 1 had another height when the state was saved. Both sheets now load -19, the font of
    // sheet 2, which was current at that moment.
    for (int n = 1; n <= 2; ++n) EXPECT_EQ(view->Sheets().SheetFont(n).logFont.height, -19) << n;
}

TEST_F(SheetWindows, WholeRowsOfTheDataSheetsBecomeTheDataWindowsSelection) {
    CountingListener listener;
    document.Subscribe(listener);
    auto view = Make(kDataWindow);
    TMultiSheetView& sheets = view->Sheets();
    sheets.ShowSheet(2);
    // Building the window and changing sheets may already have notified, so counting starts afresh
    // here.
    listener.selections = 0;
    // The grid tells its sheet view of every change of its selection.
    ASSERT_TRUE(sheets.SheetGrid(2)->Selection().SelectRange(TGridRange::Rows(2, 3)));
    EXPECT_EQ(listener.selections, 1);
    const TModelSelection selection(document.Model());
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(selection.IsMemberInSet(m, kDataWindow), m >= 2) << m;
    // The members bring their end joints: member 2 joins 2 and 3, member 3 joins 3 and 4, so
    // joints 2 to 4 are in the set and joint 1 is not.
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(TModelSelection(document.Model()).IsJointInSet(j, kDataWindow), j >= 2) << j;

    // A cell range only clears; then nothing is left to change.
    ASSERT_TRUE(sheets.SheetGrid(2)->Selection().SelectRange(TGridRange::Cell(1, 1)));
    EXPECT_EQ(listener.selections, 2);
    for (int j = 1; j <= 4; ++j) EXPECT_FALSE(TModelSelection(document.Model()).IsJointInSet(j, kDataWindow)) << j;
    // Activating the sheet hands its selection over again; the set is already empty, so the count
    // stays at 2.
    sheets.SheetView(2)->ActivateSheet();
    EXPECT_EQ(listener.selections, 2);

    // Within another edit the hand-over is part of it, even when it changes nothing.
    document.BeginUndoStep();
    ASSERT_TRUE(sheets.SheetGrid(2)->Selection().SelectRange(TGridRange::Cell(2, 1)));
    // The hand-over must leave the outer step open, or the mark below would fall outside it.
    EXPECT_TRUE(document.InUndoStep());
    document.MarkChanged(Change::Selection);
    document.EndUndoStep();
    // The whole step gives one notification, raising the count from 2 to 3.
    EXPECT_EQ(listener.selections, 3);
    // The document belongs to the fixture and outlives this local listener, so the listener has to
    // be taken off before it goes out of scope.
    document.Unsubscribe(listener);
}

}  // namespace
}  // namespace bw
