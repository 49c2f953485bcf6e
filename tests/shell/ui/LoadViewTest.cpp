// The Load window's view offscreen over a portal frame: its pass draws the caption, the
// structure and the loads in that order; its right-button menus follow the selection and
// the case shown; its own tool bar sits in its frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QToolBar>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "graphics/SymbolList.h"
#include "graphics/ViewState.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/LoadView.h"
#include "shell/ui/MenuManager.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "tests/shell/ui/ViewDrawPass.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "views/ViewList.h"

namespace bw {
namespace {

// Remembers which objects' loads editors were opened; edits nothing.
class EditorDialogs : public TLoadDialogs {
public:
    // Returning false reports that nothing was changed, and the empty change sets below do the
    // same for the case dialogs.
    bool RunLoadDialog(int) override { return false; }
    TCaseDialogChanges EditCase(const ResultKey&) override { return {}; }
    TCaseDialogChanges DeleteCase() override { return {}; }
    bool EditMemberLoadsOf(int member) override {
        // Members go in as negative numbers and joints as positive ones, so one list shows both
        // the kind and the order: member 3 would be -3, joint 3 is 3.
        opened.push_back(-member);
        return false;
    }
    bool EditJointLoadsOf(int joint) override {
        opened.push_back(joint);
        return false;
    }
    // Filled by the two editor calls above and read directly by the test.
    std::vector<int> opened;
};

// Sets up a portal with a single load case named "Wind" that loads joints 2 and 3, which is what
// the caption, the drawing and the menus are checked against. The view gets the window state and
// the load commands by reference, so both are members declared after the document they use. The
// frame is declared last and is destroyed first.
class LoadViews : public test::EditingTest<test::ControlsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    LoadViews() : settings_(folder_.File("settings.conf")) {
        test::TestApp();
        TFrameModel& model = document.Model();
        model.Initialise();
        test::AddViewTestPortal(model);
        // Cases already in the model are removed first, so "Wind" is the only one.
        model.LoadCases.RemoveAllCases();
        int number = 0;
        // AddCase returns 0 on success and writes the new case's number to its argument, which the
        // lines below use. A constructor cannot use the ASSERT macros, because they return from
        // the function, so this is an EXPECT.
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
        model.LoadCases.Case(number).Name = "Wind";
        model.LoadCases.Case(number).AddJointLoad(2, 10000.0, 1);
        model.LoadCases.Case(number).AddJointLoad(3, -20000.0, 2);
    }
    // The list is emptied before the members, the frame among them, are destroyed.
    ~LoadViews() override { ApplicationViewList().Clear(); }

    // Made as the shell makes the Load window, in its frame, at 600 x 400.
    BWLoadView& Make() {
        view_ = new BWLoadView("Settings\\Load Window", document, windows, commands);
        view_->Painter().SetSymbols(&symbols);
        frame_ = test::ShowInChildFrame(view_, "Load", menus_, 600, 400);
        return *view_;
    }

    // Declared before the window state and the commands, which are both built from it and so must
    // not outlive it.
    TModelDocument document;
    TWindowState windows{document};
    // The load commands, without dialogs until a test hands some in.
    TLoadCommands commands{document};
    TSymbolList symbols;

private:
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
    TCommandRouter router_{[] { return std::vector<TCommandTarget*>{}; }};
    TMenuManager menus_{router_};
    BWLoadView* view_ = nullptr;
    std::unique_ptr<TChildFrame> frame_;
};

// Records the same view twice, with the loads off and then on, and finds the loads as the place
// where the two lists of drawing operations first differ. That avoids tying the test to the exact
// operations a load is drawn with.
TEST_F(LoadViews, ThePassDrawsTheCaptionThenTheStructureThenTheLoads) {
    BWLoadView& view = Make();
    // The caption belongs to the 3D view here; in the front view it is on the slider, as the next
    // test checks.
    SetProjectionType(*view.State(), k3DView);
    view.Points().SetAllViewsChanged();
    windows.DisplayFlags().loads = 0;
    const std::vector<TDrawOp> bare = test::RecordModelPass(view);
    windows.DisplayFlags().loads = 1;
    const std::vector<TDrawOp> loaded = test::RecordModelPass(view);

    // On the background, the caption first, in the strip along the bottom.
    ASSERT_GE(loaded.size(), 2u);
    EXPECT_EQ(loaded.front().kind, TDrawOp::Kind::FillRectColour);
    const TDrawOp& caption = loaded[1];
    EXPECT_EQ(caption.kind, TDrawOp::Kind::TextInBox);
    EXPECT_EQ(caption.text, " Wind  ");
    TIntRect window;
    GetViewRect(window, kLoadWindow);
    // The strip starts 45 pixels from the left edge and is 14 high: with a bottom of 400 it would
    // run from 385 to 399.
    EXPECT_EQ(caption.rect, (TIntRect{window.left + 45, window.bottom - 15, window.right, window.bottom - 1}));
    // The loads come where the two passes part, after the three members.
    std::size_t parted = 0;
    while (parted < bare.size() && parted < loaded.size() && bare[parted].kind == loaded[parted].kind &&
           bare[parted].points == loaded[parted].points)
        ++parted;
    // If the loop had run to the end of the loaded pass, that pass would hold nothing the bare one
    // lacks. Only kinds and points are compared, so a difference in text or colour alone does not
    // count as the parting.
    ASSERT_LT(parted, loaded.size()) << "the loads were drawn";
    EXPECT_GT(loaded.size(), bare.size());
    int lines = 0;
    // Starts at 2 to skip the background and the caption. Each comparison adds 1 for a line and 0
    // for anything else.
    for (std::size_t i = 2; i < parted; ++i) lines += loaded[i].kind == TDrawOp::Kind::Line;
    EXPECT_GE(lines, 3) << "the members before the loads";
}

TEST_F(LoadViews, ThePrintedPassHasNoCaptionAndTheFrontViewShowsItOnTheSlider) {
    BWLoadView& view = Make();
    ASSERT_EQ(view.State()->Projection(), kFrontView);
    for (const TDrawOp& op : test::RecordModelPass(view)) EXPECT_NE(op.text, " Wind  ") << "the caption is on the slider";

    // A page context that stores its operations instead of drawing them. It is marked as printing
    // before the view draws into it.
    TRecordingContext page({0, 0, 3000, 2000}, 300);
    page.SetPrinting(true);
    // Back to the projection in which the window does draw the caption, so its absence on the page
    // is due to printing and not to the projection.
    SetProjectionType(*view.State(), k3DView);
    view.Output().DrawIntoPage(page, {0, 0, 3000, 2000});
    for (const TDrawOp& op : page.ops) EXPECT_NE(op.text, " Wind  ");
}

TEST_F(LoadViews, TheRightButtonMenuFollowsTheSelectionOfThisWindow) {
    BWLoadView& view = Make();
    EXPECT_EQ(view.PopupMenu(), LoadMenu::kCases);
    // The second argument names the window whose selection set gets the joint, which is what the
    // last part of this test relies on.
    TSelectionEdit(document.Model()).AddJointToSet(2, kLoadWindow);
    EXPECT_EQ(view.PopupMenu(), LoadMenu::kJointLoads);
    // The joint is still selected, so this also shows that members take precedence over joints.
    TSelectionEdit(document.Model()).AddMemberToSet(1, kLoadWindow);
    EXPECT_EQ(view.PopupMenu(), LoadMenu::kMemberLoads);
    // With the member still selected, changing only the shown key turns the member menu into none.
    document.ShownKey() = {1, 0, 1};
    EXPECT_EQ(view.PopupMenu(), LoadMenu::kNone) << "members on a mode shape";
    // Only the Load window's set counts.
    document.Model().Initialise();
    // The emptied model needs a joint again before joint 1 can be selected. It goes into the Frame
    // window's set, so the Load window's own set stays empty.
    document.Model().AddJoint({0, 0, 0});
    TSelectionEdit(document.Model()).AddJointToSet(1, kFrameWindow);
    ModelBuilt();
    EXPECT_EQ(view.PopupMenu(), LoadMenu::kCases);
}

TEST_F(LoadViews, ADoubleClickOpensTheLoadsEditorOfTheJointUnderIt) {
    BWLoadView& view = Make();
    EditorDialogs dialogs;
    commands.SetDialogs(&dialogs);
    // The screen positions are brought up to date first, because the click below is aimed at the
    // point read from them.
    view.UpdateJointScreenPositions();
    const TScreenPoint joint = view.Points().JointPositionInView(3, kFrontView);
    // The last argument makes this a double click. The coordinates are cut to whole pixels, so the
    // hit has to allow for less than a pixel of error.
    view.LeftButtonDown(int(joint.x), int(joint.y), 0, true);
    EXPECT_EQ(dialogs.opened, (std::vector<int>{3}));
    EXPECT_FALSE(document.InUndoStep()) << "the editor changed nothing: its step went";
    // Empty space inside the portal: nothing opens.
    const TScreenPoint corner = view.Points().JointPositionInView(1, kFrontView);
    view.LeftButtonDown(int((joint.x + corner.x) / 2), int((joint.y + corner.y) / 2), 0, true);
    // Still the one entry from the first click.
    EXPECT_EQ(dialogs.opened.size(), 1u);
    // The dialogs object is local while the commands belong to the fixture and live longer, so the
    // pointer is taken back before it would dangle.
    commands.SetDialogs(nullptr);
}

TEST_F(LoadViews, TheCaseMenuOffersTheCaseCommands) {
    // The fixture's own router and menu manager are private, so a test body cannot reach them and
    // makes its own pair.
    const TCommandRouter router([] { return std::vector<TCommandTarget*>{}; });
    TMenuManager menus(router);
    std::unique_ptr<QMenu> popup(menus.LoadPopup(LoadMenu::kCases, 1, nullptr));
    ASSERT_NE(popup, nullptr);
    // Asserted because the entries are then read by index, 0 to 4.
    ASSERT_EQ(popup->actions().size(), 5);
    QList<int> added;
    // The first entry is a submenu: its commands are read from the menu behind the action, not
    // from the action itself.
    for (const QAction* action : popup->actions()[0]->menu()->actions()) added << CommandOf(action);
    EXPECT_EQ(added, (QList<int>{cmd::AddSelfWeightCase, cmd::AddStaticCase, cmd::AddCombinedCase,
                                 cmd::AddDynamicCase, cmd::AddSeismicCase}));
    EXPECT_EQ(CommandOf(popup->actions()[1]), cmd::EditCase);
    EXPECT_EQ(CommandOf(popup->actions()[2]), cmd::DeleteCase);
    EXPECT_TRUE(popup->actions()[3]->isSeparator());
    EXPECT_EQ(CommandOf(popup->actions()[4]), cmd::SelectLoadCase);
}

TEST_F(LoadViews, TheLoadsBarSitsInTheWindowsFrameWithItsButtonsInOrder) {
    BWLoadView& view = Make();
    ASSERT_EQ(view.CreateToolBars(), 1);
    auto* frame = dynamic_cast<TChildFrame*>(view.Frame());
    // A failed cast gives null, which must stop the test before the bars are used.
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Bars().GetCount(), 1);
    QToolBar* bar = frame->Bars().Bar(1);
    EXPECT_EQ(bar->windowTitle(), "Loads");
    QList<int> buttons;
    for (const QAction* action : bar->actions()) {
        // Separators become 0, so the list checks the grouping as well as the order of the ten
        // buttons.
        buttons << (action->isSeparator() ? 0 : CommandOf(action));
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << CommandOf(action);
        }
    }
    EXPECT_EQ(buttons, (QList<int>{cmd::GlobalJointLoad, cmd::GlobalJointMoment, 0, cmd::GlobalDistLoad,
                                   cmd::GlobalPointLoad, cmd::GlobalMemberMoment, 0, cmd::LocalDistLoad,
                                   cmd::LocalPointLoad, cmd::LocalMemberMoment, 0, cmd::ClipToggle,
                                   cmd::MaskToggle}));
}

}  // namespace
}  // namespace bw
