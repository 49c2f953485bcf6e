// The shared view of the frame, load and plot windows, made offscreen over a portal frame
// and driven through its commands, its selection tests and its undo routing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/ClipBox.h"
#include "graphics/RecordingContext.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewExtents.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/MenuManager.h"
#include "shell/ui/ModelView.h"
#include "controls/TrackerInput.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "views/ViewList.h"
#include "views/ui/QtViewSliders.h"
#include "views/ui/ViewSlider.h"

namespace bw {
namespace {

class ModelViews : public test::ControlsTest {
protected:
    ModelViews() : settings_(folder_.File("settings.conf")) {
        test::TestApp();
        document.Model().Initialise();
        // A portal 12 m wide and 5 m high in the front plane.
        TFrameModel& model = document.Model();
        test::AddViewTestPortal(model);
    }
    ~ModelViews() override { ApplicationViewList().Clear(); }

    // Registered as the shell registers each model window, at 600 x 400.
    std::unique_ptr<BWThreeDView> Make(int kind) {
        auto view = std::make_unique<BWThreeDView>(kind, WindowSection(kind), document);
        view->resize(600, 400);
        view->show();
        QApplication::processEvents();
        view->RegisterInViewList();
        QApplication::processEvents();
        return view;
    }
    static std::string WindowSection(int kind) { return "Settings\\Window " + std::to_string(kind); }

    static double Width(const TViewExtents& e) { return e.xMax - e.xMin; }

    TModelDocument document;

private:
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
};

TEST_F(ModelViews, EachModelWindowOpensInTheFrontViewWithBothCornerButtons) {
    for (const int kind : {kFrameWindow, kLoadWindow, kPlotWindow}) {
        auto view = Make(kind);
        ASSERT_NE(view->State(), nullptr) << kind;
        EXPECT_EQ(view->State()->Projection(), kFrontView) << kind;
        EXPECT_EQ(ApplicationViewList().ViewOfKind(kind), view.get()) << kind;
        // 14 x 14 in the bottom-right corner; the View button from a pixel left of the
        // client to 45 right of it, 15 above to 2 below its bottom.
        const TIntRect c = view->ClientRect();
        const double ratio = view->PixelRatio();
        ASSERT_NE(view->ViewButton(), nullptr) << kind;
        const QRect size = view->SizeBox()->geometry(), button = view->ViewButton()->geometry();
        EXPECT_EQ(QRect(size.topLeft() * ratio, size.size() * ratio), QRect(c.right - 14, c.bottom - 14, 14, 14));
        EXPECT_EQ(QRect(button.topLeft() * ratio, button.size() * ratio), QRect(c.left - 1, c.bottom - 15, 46, 17));
        // The front view shows the whole portal.
        EXPECT_EQ(view->State()->Extents(kFrontView).xMax, 12.0) << kind;
        ApplicationViewList().Clear();
    }
}

TEST_F(ModelViews, ZoomEnteredTwiceChangesTheViewOnceAndPanAndShrinkChangeItToo) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    TViewPoints& points = view->Points();
    view->UpdateJointScreenPositions();
    ASSERT_FALSE(points.ViewChanged(kFrontView));

    EXPECT_TRUE(view->CommandNotify(cmd::ViewZoom));
    EXPECT_EQ(state.MouseMode(), kMouseZoom);
    EXPECT_TRUE(points.ViewChanged(kFrontView));
    view->UpdateJointScreenPositions();
    EXPECT_TRUE(view->CommandNotify(cmd::ViewZoom));
    EXPECT_EQ(state.MouseMode(), kMouseZoom);
    EXPECT_FALSE(points.ViewChanged(kFrontView)) << "already zooming: nothing changed";
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ViewZoom, ui));
    EXPECT_TRUE(ui.checked);
    EXPECT_TRUE(ui.enabled);

    EXPECT_TRUE(view->CommandNotify(cmd::ViewPan));
    EXPECT_EQ(state.MouseMode(), kMousePan);
    EXPECT_TRUE(points.ViewChanged(kFrontView));
    ui = {};
    view->OnUpdateCommand(cmd::ViewPan, ui);
    EXPECT_TRUE(ui.checked);
    ui = {};
    view->OnUpdateCommand(cmd::ViewZoom, ui);
    EXPECT_FALSE(ui.checked);
}

// Picks read the cache: after the View dialog's projection change it must hold the points
// the window now draws.
TEST_F(ModelViews, ATurnOrAProjectionChosenInTheViewDialogLeavesTheJointPointsRight) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    const auto expectDrawnWhereCached = [&](const char* what) {
        view->UpdateJointScreenPositions();
        const TIntPoint drawn = state.ProjectToScreen({12, 5, 0});
        EXPECT_EQ(view->Points().JointPositionInView(3, 0).x, drawn.x) << what;
        EXPECT_EQ(view->Points().JointPositionInView(3, 0).y, drawn.y) << what;
    };

    // A step of the yaw slider turns the 3D view.
    SetProjectionType(state, k3DView);
    view->UpdateJointScreenPositions();
    const TScreenPoint before = view->Points().JointPositionInView(3, 0);
    view->Sliders()->Slider(kYawSlider)->OnScroll(kScrollLineDown, 0, 0);
    EXPECT_TRUE(view->Points().ViewChanged(k3DView));
    expectDrawnWhereCached("turned");
    EXPECT_NE(view->Points().JointPositionInView(3, 0).x, before.x) << "the turn moved the joint";

    SetProjectionType(state, kFrontView);
    view->UpdateJointScreenPositions();
    state.SetDecorationsShown(true);
    hosts.QueueScript([](TDialog& d) { d.UserClick(dlg::View::ThreeD); });
    view->ViewButton()->clicked();
    ASSERT_EQ(state.Projection(), k3DView);
    expectDrawnWhereCached("chosen");
}

TEST_F(ModelViews, ShrinkTakesTheSmallerStepWithShift) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    // The drawing layer grows each range by (1 / factor - 1) half extents: 12 m wide
    // becomes 18 m at 0.5 and 13.5 m at 0.8.
    struct ShrinkCase {
        bool shift;
        double width;
    };
    for (const ShrinkCase c : {ShrinkCase{false, 18.0}, ShrinkCase{true, 13.5}}) {
        ASSERT_TRUE(view->CommandNotify(cmd::SizeToFitFrame));
        ASSERT_DOUBLE_EQ(Width(state.Extents(kFrontView)), 12.0);
        if (c.shift) platform.keys.Press(plat::Key::Shift);
        view->UpdateJointScreenPositions();
        EXPECT_TRUE(view->CommandNotify(cmd::ViewShrink));
        platform.keys.Release(plat::Key::Shift);
        EXPECT_NEAR(Width(state.Extents(kFrontView)), c.width, 1e-9) << c.shift;
        // About the centre of the drawing.
        EXPECT_NEAR(state.Extents(kFrontView).xMin + state.Extents(kFrontView).xMax, 12.0, 1e-9) << c.shift;
        EXPECT_TRUE(view->Points().ViewChanged(kFrontView)) << c.shift;
    }
}

TEST_F(ModelViews, SizeToFitTakesTheFrameTheClippingBoxOrTheSelection) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    ZoomViewToRect(state, {40, 30, 40, 30, 1, -1});

    // Clipping off: the toolbar fit is the frame's fit.
    ASSERT_EQ(state.ClipFrameStyle(), kClipFrameOff);
    EXPECT_TRUE(view->CommandNotify(cmd::ViewSizeToFit));
    EXPECT_EQ(state.Extents(kFrontView).xMin, 0.0);
    EXPECT_EQ(state.Extents(kFrontView).xMax, 12.0);
    EXPECT_EQ(state.Extents(kFrontView).yMin, 0.0);
    EXPECT_EQ(state.Extents(kFrontView).yMax, 5.0);
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::SizeToFitClipping, ui));
    EXPECT_FALSE(ui.enabled) << "clipping is off";

    // Clipping on: the same command fits the clipping box, which the view keeps to
    // within a pixel (12 m over some 560 pixels).
    SetViewModelBox(state, {9, 3, 4, 1, 1, -1}, false);
    state.SetClipFrameStyle(kClipFrameGray);
    EXPECT_TRUE(view->CommandNotify(cmd::ViewSizeToFit));
    const double pixel = 0.025;
    EXPECT_NEAR(state.Extents(kFrontView).xMin, 3.0, pixel);
    EXPECT_NEAR(state.Extents(kFrontView).xMax, 9.0, pixel);
    EXPECT_NEAR(state.Extents(kFrontView).yMax, 4.0, pixel);
    ui = {};
    view->OnUpdateCommand(cmd::SizeToFitClipping, ui);
    EXPECT_TRUE(ui.enabled);

    // The selection of this window: the right-hand column at x = 12, 0 to 5 m high.
    ui = {};
    view->OnUpdateCommand(cmd::SizeToFitSelection, ui);
    EXPECT_FALSE(ui.enabled) << "nothing selected";
    document.Model().AddJointToSet(3, kFrameWindow);
    document.Model().AddJointToSet(4, kFrameWindow);
    ui = {};
    view->OnUpdateCommand(cmd::SizeToFitSelection, ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(view->CommandNotify(cmd::SizeToFitSelection));
    EXPECT_DOUBLE_EQ(state.Extents(kFrontView).xMin + state.Extents(kFrontView).xMax, 24.0);
    EXPECT_EQ(state.Extents(kFrontView).yMin, 0.0);
    EXPECT_EQ(state.Extents(kFrontView).yMax, 5.0);
}

TEST_F(ModelViews, TheSelectionTestsReadThisWindowsCounts) {
    auto view = Make(kLoadWindow);
    TFrameModel& model = document.Model();
    EXPECT_FALSE(view->Selection().AnythingSelected());
    model.AddJointToSet(1, kFrameWindow);
    EXPECT_FALSE(view->Selection().JointsSelected()) << "another window's selection";
    model.AddJointToSet(2, kLoadWindow);
    EXPECT_TRUE(view->Selection().JointsSelected());
    EXPECT_TRUE(view->Selection().OneJointSelected());
    EXPECT_TRUE(view->Selection().AnythingSelected());
    EXPECT_FALSE(view->Selection().MembersSelected());
    model.AddMemberToSet(1, kLoadWindow);
    model.AddMemberToSet(2, kLoadWindow);
    EXPECT_TRUE(view->Selection().MembersSelected());
    EXPECT_FALSE(view->Selection().OneMemberSelected());
    EXPECT_FALSE(view->Selection().OneJointSelected()) << "a member brings its end joints";
    EXPECT_FALSE(view->Selection().SpringMembersSelected());
    EXPECT_FALSE(view->Selection().OneSpringMemberSelected());
}

TEST_F(ModelViews, DeactivatingErasesTheCrosshairOnlyWhereItIsShown) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    state.SetLastMousePoint({100, 80});
    for (const int mode : {kMousePick, kMouseZoom, kMousePan}) {
        state.SetMouseMode(mode);
        view->ShowCrossHair(100, 80, true);
        EXPECT_TRUE(state.CrossHairDrawn()) << mode;
        view->ShowCrossHair(100, 80, true);
        EXPECT_TRUE(state.CrossHairDrawn()) << "drawn once";
        view->Deactivate();
        EXPECT_EQ(state.MouseMode(), kMouseNormal) << mode;
        EXPECT_EQ(state.CrossHairDrawn(), mode == kMousePan) << mode;
        view->ShowCrossHair(100, 80, false);
        EXPECT_FALSE(state.CrossHairDrawn());
    }
}

TEST_F(ModelViews, TheDisplayTogglesFlipTheSharedSwitchesWithTheirCheckMarks) {
    auto view = Make(kFrameWindow);
    TDisplayFlags& flags = document.DisplayFlags();
    ASSERT_EQ(flags.jointNumbers, 0);
    EXPECT_TRUE(view->CommandNotify(cmd::ToggleJointNumbers));
    EXPECT_EQ(flags.jointNumbers, 1);
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ToggleJointNumbers, ui));
    EXPECT_TRUE(ui.checked);

    platform.keys.Press(plat::Key::Shift);
    flags.forceReactions = 0;
    EXPECT_TRUE(view->CommandNotify(cmd::ToggleForceReactions));
    platform.keys.Release(plat::Key::Shift);
    EXPECT_EQ(flags.forceReactions, 1);
    EXPECT_EQ(flags.reactionValues, 1);
    ui = {};
    view->OnUpdateCommand(cmd::ToggleForceReactions, ui);
    EXPECT_FALSE(ui.enabled) << "no results";
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    ui = {};
    view->OnUpdateCommand(cmd::ToggleForceReactions, ui);
    EXPECT_TRUE(ui.enabled);
}

TEST_F(ModelViews, UndoAndRedoFollowTheHistory) {
    auto view = Make(kFrameWindow);
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::EditUndo, ui));
    EXPECT_FALSE(ui.enabled) << "nothing to undo";
    EXPECT_EQ(ui.text, "&Undo\tCtrl+Z");

    // An edit: a joint added in the step "Free Joint".
    const int joints = document.Model().Joints.Count();
    document.BeginUndoStep(lists::General, 120);
    ASSERT_TRUE(document.Model().AddJoint({6, 8, 0}));
    document.MarkChanged(Change::Geometry);
    document.EndUndoStep();
    ui = {};
    view->OnUpdateCommand(cmd::EditUndo, ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.text, "&Undo (Free Joint)\tCtrl+Z");

    EXPECT_TRUE(view->CommandNotify(cmd::EditUndo));
    EXPECT_EQ(document.Model().Joints.Count(), joints);
    ui = {};
    view->OnUpdateCommand(cmd::EditUndo, ui);
    EXPECT_FALSE(ui.enabled) << "the one edit is undone";
    ui = {};
    view->OnUpdateCommand(cmd::EditRedo, ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.text, "&Redo (Free Joint)\tCtrl+Y");
    EXPECT_TRUE(view->CommandNotify(cmd::EditRedo));
    EXPECT_EQ(document.Model().Joints.Count(), joints + 1);
}

TEST_F(ModelViews, PrintingIntoAPageKeepsTheWindowsRectangleAndStalesTheCache) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    view->UpdateJointScreenPositions();
    const TIntRect drawing = state.DrawingRect(), viewRect = state.ViewRect();
    const TScreenPoint before = view->Points().JointPositionInView(3, kFrontView);

    TRecordingContext page({0, 0, 3000, 2000}, 300);
    page.SetPrinting(true);
    view->Output().DrawIntoPage(page, {0, 0, 3000, 2000});
    EXPECT_FALSE(page.ops.empty()) << "the model went onto the page";
    EXPECT_EQ(state.DrawingRect(), drawing);
    EXPECT_EQ(state.ViewRect(), viewRect);
    EXPECT_TRUE(view->Points().ViewChanged(kFrontView));

    // The window draws where it did before.
    ApplyPendingViewExtents(state);
    view->UpdateJointScreenPositions();
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).x, before.x);
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).y, before.y);
}

TEST_F(ModelViews, TheRightButtonMenuHoldsTheViewCommands) {
    const TCommandRouter router([] { return std::vector<TCommandTarget*>{}; });
    TMenuManager menus(router);
    QString title;
    std::unique_ptr<QMenu> popup(menus.LoadPopup(1006, 1, nullptr, &title));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(title, "3D view");
    QStringList entries;
    for (const QAction* action : popup->actions())
        entries << (action->menu() ? action->text() : QString::number(CommandOf(action)));
    const QStringList expected = {"S&elect", QString::number(cmd::ViewZoom), QString::number(cmd::ViewPan),
                                  QString::number(cmd::ViewShrink), "S&ize To Fit", "&Clipping", "&Masking",
                                  QString::number(cmd::ViewAxes)};
    EXPECT_EQ(entries, expected);
    QList<int> fits;
    for (const QAction* action : popup->actions()[4]->menu()->actions()) fits << CommandOf(action);
    EXPECT_EQ(fits, (QList<int>{cmd::SizeToFitFrame, cmd::SizeToFitSelection, cmd::SizeToFitClipping}));
    QList<int> selects;
    for (const QAction* action : popup->actions()[0]->menu()->actions()) selects << CommandOf(action);
    EXPECT_EQ(selects, (QList<int>{cmd::SelectAll, cmd::SelectHorizontal, cmd::SelectVertical, cmd::SelectSloping,
                                   cmd::SelectSections, cmd::SelectJoint, cmd::SelectMember, cmd::SelectDesignMember,
                                   cmd::SelectJointLabel, cmd::SelectMemberLabel, cmd::SelectDesignGroupLabel}));
}

TEST_F(ModelViews, EachWindowKeepsTheSharedSwitchesUnderItsOwnSection) {
    const std::pair<int, const char*> windows[] = {{kFrameWindow, "Settings\\Frame Window"},
                                                   {kLoadWindow, "Settings\\Load Window"},
                                                   {kPlotWindow, "Settings\\Plot Window"}};
    for (const auto& [kind, section] : windows) {
        EXPECT_EQ(WindowSettingsSection(kind), section);
        auto view = Make(kind);
        document.DisplayFlags().jointNumbers = 1;
        view->SaveSettings(section);
        EXPECT_EQ(GetProfileDword(section, "Display Symbols\\Version", 0), 4u) << section;
        // The window created last reads them back into the one record all three share.
        document.DisplayFlags().jointNumbers = 0;
        view->LoadSettings(section);
        EXPECT_EQ(document.DisplayFlags().jointNumbers, 1) << section;
        ApplicationViewList().Clear();
    }
}

TEST_F(ModelViews, RenderingAnswersInTheThreeDViewAndCopyNeedsAJoint) {
    auto view = Make(kFrameWindow);
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ToggleRendering, ui));
    EXPECT_FALSE(ui.enabled);
    SetProjectionType(*view->State(), k3DView);
    EXPECT_TRUE(view->CommandNotify(cmd::ToggleRendering));
    EXPECT_TRUE(view->Painter().IsRendered());
    for (const int command : {cmd::ToggleRendering, cmd::ViewRender}) {
        ui = {};
        ASSERT_TRUE(view->OnUpdateCommand(command, ui));
        EXPECT_TRUE(ui.enabled && ui.checked) << command;
    }
    // The switch stays on, but a plane view draws lines.
    SetProjectionType(*view->State(), kFrontView);
    EXPECT_FALSE(view->Painter().IsRendered());
    EXPECT_EQ(document.RenderSettings().Of(kFrameWindow).RenderMembers, 1);

    ui = {};
    ASSERT_TRUE(view->OnUpdateCommand(cmd::EditCopy, ui));
    EXPECT_TRUE(ui.enabled);
    document.Model().Initialise();
    ui = {};
    ASSERT_TRUE(view->OnUpdateCommand(cmd::EditCopy, ui));
    EXPECT_FALSE(ui.enabled);
}

// Over a joint of the portal the Frame window's tip is the joint's name; it follows the
// mouse onto a member, and waits while another window holds the mouse.
TEST_F(ModelViews, TheTipOverAJointIsItsName) {
    auto view = Make(kFrameWindow);
    document.Model().Joints.At(2).Label = "Knee";
    view->UpdateJointScreenPositions();
    const double ratio = view->PixelRatio();
    auto logical = [&](const TScreenPoint& p) { return QPoint(int(p.x / ratio), int(p.y / ratio)); };
    const QPoint knee = logical(view->Points().JointPositionInView(2, 0));
    const QPoint top = logical(view->Points().JointPositionInView(3, 0));
    auto rest = [&](const QPoint& p) {
        QHelpEvent help(QEvent::ToolTip, p, view->mapToGlobal(p));
        QApplication::sendEvent(view.get(), &help);
    };

    QWidget other;
    other.show();
    other.grabMouse();
    rest(knee);
    EXPECT_NE(QToolTip::text(), "Joint 2 (Knee)");
    other.releaseMouse();

    rest(knee);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Joint 2 (Knee)");
    const QPoint beam = (knee + top) / 2;
    QMouseEvent move(QEvent::MouseMove, beam, view->mapToGlobal(beam), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &move);
    EXPECT_EQ(QToolTip::text(), "Member 2");
    EXPECT_EQ(view->GetHoverText(int((beam.x() + 20) * ratio), int((beam.y() + 40) * ratio), 0), "");
    QToolTip::hideText();
}

TEST_F(ModelViews, TheItemPositionsAreOnTheScreen) {
    auto view = Make(kFrameWindow);
    view->UpdateJointScreenPositions();
    const std::optional<TItemPositionView> positions = view->ItemPositions();
    ASSERT_TRUE(positions.has_value());
    const QPoint origin = view->mapToGlobal(QPoint(0, 0)) * view->PixelRatio();
    const TScreenPoint p = view->Points().JointPositionInView(2, 0);
    EXPECT_EQ(JointScreenPosition(*positions, 2), (TIntPoint{origin.x() + p.x, origin.y() + p.y}));
    EXPECT_EQ(JointScreenPosition(*positions, 0), (TIntPoint{origin.x(), origin.y()}));
}

// Find waits for the program's Find Members dialog and for static results.
TEST_F(ModelViews, FindRunsTheDialogForTheWindowOnlyWithStaticResults) {
    auto view = Make(kPlotWindow);
    auto enabled = [&] {
        TCommandUI ui;
        EXPECT_TRUE(view->OnUpdateCommand(cmd::EditFind, ui));
        return ui.enabled;
    };
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    EXPECT_FALSE(enabled()) << "no dialog";
    EXPECT_TRUE(view->CommandNotify(cmd::EditFind));

    std::vector<int> runs;
    document.FindMembersDialog() = [&runs](int kind) { runs.push_back(kind); };
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(view->CommandNotify(cmd::EditFind));
    EXPECT_EQ(runs, std::vector<int>{kPlotWindow});

    document.Results().SetFamilyPresent(ResultFamily::Static, 0);
    EXPECT_FALSE(enabled()) << "no static results";
    EXPECT_TRUE(view->CommandNotify(cmd::EditFind));
    EXPECT_EQ(runs.size(), 1u);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(ModelViews, AClickSelectsTheJointUnderItAndADragTheMembersInside) {
    THeadlessTrackerInput gestures;
    const plat::ScopedService<TTrackerInput> gestureScope(gestures);
    auto view = Make(kFrameWindow);
    // The ordinary mouse mode comes with the first deactivation.
    view->Deactivate();
    ASSERT_EQ(view->State()->MouseMode(), kMouseNormal);
    view->UpdateJointScreenPositions();
    const TScreenPoint j2 = view->Points().JointPositionInView(2, kFrontView);
    const TScreenPoint j3 = view->Points().JointPositionInView(3, kFrontView);
    // Off both members at the joint: the background, then the joint's highlight.
    const auto pixel = [&] { return view->grab().toImage().pixelColor(j2.x - 2, j2.y - 2); };
    const QColor background = pixel();

    TPickResult picked;
    EXPECT_TRUE(view->Selection().PickItem(j2.x + 1, j2.y, picked, 2, kDesignSingleMembers));
    EXPECT_EQ(picked.kind, kPickJoint);
    EXPECT_EQ(picked.number, 2);

    TFrameModel& model = document.Model();
    const int outsideSteps = document.ChangesOutsideSteps();
    view->LeftButtonDown(j2.x + 1, j2.y, 0, false);
    EXPECT_TRUE(model.IsJointInSet(2, kFrameWindow));
    EXPECT_EQ(model.Joints.SetCounts[0], 1);
    EXPECT_EQ(model.Members.SetCounts[0], 0);
    QApplication::processEvents();
    EXPECT_NE(pixel(), background) << "the joint is highlighted";

    // A rectangle round the beam catches it and its end joints, and nothing else.
    gestures.Queue(TTrackMessage::Kind::MouseMove, j3.x + 10, j3.y + 10, 1100);
    gestures.Queue(TTrackMessage::Kind::LeftUp, j3.x + 10, j3.y + 10, 1130);
    view->LeftButtonDown(j2.x - 10, j2.y - 10, 0, false);
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_TRUE(model.IsMemberInSet(2, kFrameWindow));
    EXPECT_EQ(model.Joints.SetCounts[0], 2);
    EXPECT_TRUE(model.IsJointInSet(3, kFrameWindow));
    EXPECT_EQ(document.ChangesOutsideSteps(), outsideSteps) << "each gesture is one step";

    // In pan mode the press pans and selects nothing.
    EXPECT_TRUE(view->CommandNotify(cmd::ViewPan));
    view->LeftButtonDown(j2.x + 200, j2.y + 100, 0, false);
    EXPECT_TRUE(model.IsMemberInSet(2, kFrameWindow));
}

TEST_F(ModelViews, TheSelectCommandsSelectInTheirWindowAndThoseWithDialogsNeedThem) {
    auto view = Make(kLoadWindow);
    TFrameModel& model = document.Model();
    EXPECT_TRUE(view->CommandNotify(cmd::SelectAll));
    EXPECT_EQ(model.Members.SetCounts[kLoadWindow - 1], 3);
    EXPECT_EQ(model.Joints.SetCounts[kLoadWindow - 1], 4);
    EXPECT_EQ(model.Members.SetCounts[kFrameWindow - 1], 0);
    EXPECT_TRUE(view->CommandNotify(cmd::SelectHorizontal));
    EXPECT_EQ(model.Members.SetCounts[kLoadWindow - 1], 1) << "the beam alone";

    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::SelectJoint, ui));
    EXPECT_FALSE(ui.enabled) << "no dialog to ask for the number";
    std::vector<int> asked;
    view->Selection().SetSelectByDialog([&](int rule, bool add, int kind) {
        asked = {rule, add ? 1 : 0, kind};
        model.AddJointToSet(1, kind, true);
        return true;
    });
    ui = {};
    view->OnUpdateCommand(cmd::SelectJoint, ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(view->CommandNotify(cmd::SelectJoint));
    EXPECT_EQ(asked, (std::vector<int>{kSelectJoint, 0, kLoadWindow}));
    EXPECT_TRUE(model.IsJointInSet(1, kLoadWindow));

    // The tool commands' check marks follow the current tool.
    EXPECT_TRUE(view->CommandNotify(cmd::SelectLineTool));
    ui = {};
    view->OnUpdateCommand(cmd::SelectLineTool, ui);
    EXPECT_TRUE(ui.checked);
    ui = {};
    view->OnUpdateCommand(cmd::SelectRectangleTool, ui);
    EXPECT_FALSE(ui.checked);

    model.Initialise();
    ui = {};
    view->OnUpdateCommand(cmd::SelectAll, ui);
    EXPECT_FALSE(ui.enabled) << "an empty model";
}

TEST_F(ModelViews, AClickWithTheCrosshairSelectsToo) {
    THeadlessTrackerInput gestures;
    const plat::ScopedService<TTrackerInput> gestureScope(gestures);
    auto view = Make(kFrameWindow);
    // The mode a window is in before its first deactivation.
    view->State()->SetMouseMode(kMousePick);
    view->UpdateJointScreenPositions();
    const TScreenPoint j2 = view->Points().JointPositionInView(2, kFrontView);
    view->LeftButtonDown(j2.x, j2.y, 0, false);
    EXPECT_TRUE(document.Model().IsJointInSet(2, kFrameWindow));
}

}  // namespace
}  // namespace bw
