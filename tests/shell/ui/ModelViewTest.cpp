// The shared view of the frame, load and plot windows, made offscreen over a portal frame:
// how it opens, keeps its joint points, shows the crosshair, keeps its settings, names
// what lies under the mouse and offers its right-button menu.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "graphics/RotationSliders.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/MenuManager.h"
#include "tests/shell/ui/ModelViewFixture.h"
#include "views/ui/QtViewSliders.h"
#include "views/ui/ViewSlider.h"

namespace bw {
namespace {

using ModelViews = test::ModelViewFixture;

TEST_F(ModelViews, EachModelWindowOpensInTheFrontViewWithBothCornerButtons) {
    for (const int kind : {kFrameWindow, kLoadWindow, kPlotWindow}) {
        auto view = Make(kind);
        ASSERT_NE(view->State(), nullptr) << kind;
        EXPECT_EQ(view->State()->Projection(), kFrontView) << kind;
        EXPECT_EQ(ApplicationViewList().ViewOfKind(kind), view.get()) << kind;
        // 14 x 14 in the bottom-right corner; the View button from a pixel left of the
        // client to 45 right of it, 15 above to 2 below its bottom.
        const TIntRect c = view->ClientRect();
        // Qt gives widget geometry in logical pixels while the client rectangle is in device
        // pixels, so positions and sizes are scaled before they are compared. For a client
        // rectangle of 0, 0, 600, 400 the size box is expected at 586, 386 and the View button at
        // -1, 385, ending at 45 across and 402 down.
        const double ratio = view->PixelRatio();
        ASSERT_NE(view->ViewButton(), nullptr) << kind;
        const QRect size = view->SizeBox()->geometry(), button = view->ViewButton()->geometry();
        EXPECT_EQ(QRect(size.topLeft() * ratio, size.size() * ratio), QRect(c.right - 14, c.bottom - 14, 14, 14));
        EXPECT_EQ(QRect(button.topLeft() * ratio, button.size() * ratio), QRect(c.left - 1, c.bottom - 15, 46, 17));
        // The front view shows the whole portal.
        EXPECT_EQ(view->State()->Extents(kFrontView).xMax, 12.0) << kind;
        // The list hands out a plain pointer to a view that `view` owns, so it is emptied before
        // the view is destroyed at the end of the pass.
        ApplicationViewList().Clear();
    }
}

// Picks read the cache: after the View dialog's projection change it must hold the points
// the window now draws.
TEST_F(ModelViews, ATurnOrAProjectionChosenInTheViewDialogLeavesTheJointPointsRight) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    // Brings the cache up to date, then projects joint 3's model position, the portal's top right
    // corner at 12, 5, 0, straight through the view state. The two routes must agree to the pixel.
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
    // Read before the helper updates the points, while the slider's step is still pending in the
    // cache.
    EXPECT_TRUE(view->Points().ViewChanged(k3DView));
    expectDrawnWhereCached("turned");
    // Agreement alone would also hold if the slider had done nothing, so the joint must have moved
    // as well.
    EXPECT_NE(view->Points().JointPositionInView(3, 0).x, before.x) << "the turn moved the joint";

    SetProjectionType(state, kFrontView);
    // Fills the cache with front view points, so that any left over after the switch to 3D would
    // disagree with the projection.
    view->UpdateJointScreenPositions();
    state.SetDecorationsShown(true);
    // The script has to be queued first, because the button's click opens the dialog and the
    // answer is needed while that call is running.
    hosts.QueueScript([](TDialog& d) { d.UserClick(dlg::View::ThreeD); });
    view->ViewButton()->clicked();
    // If the dialog had left the front view in place, the comparison below would pass without
    // testing the change.
    ASSERT_EQ(state.Projection(), k3DView);
    expectDrawnWhereCached("chosen");
}

TEST_F(ModelViews, DeactivatingErasesTheCrosshairOnlyWhereItIsShown) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    state.SetLastMousePoint({100, 80});
    for (const int mode : {kMousePick, kMouseZoom, kMousePan}) {
        // Set afresh in each pass, as Deactivate puts the mode back to normal.
        state.SetMouseMode(mode);
        view->ShowCrossHair(100, 80, true);
        EXPECT_TRUE(state.CrossHairDrawn()) << mode;
        view->ShowCrossHair(100, 80, true);
        EXPECT_TRUE(state.CrossHairDrawn()) << "drawn once";
        view->Deactivate();
        EXPECT_EQ(state.MouseMode(), kMouseNormal) << mode;
        // Pick and zoom lose their crosshair on deactivation. In pan mode the flag set by the
        // explicit calls above stays true.
        EXPECT_EQ(state.CrossHairDrawn(), mode == kMousePan) << mode;
        // Clears what the pan pass leaves drawn; after the other two modes it must leave the flag
        // false.
        view->ShowCrossHair(100, 80, false);
        EXPECT_FALSE(state.CrossHairDrawn());
    }
}

TEST_F(ModelViews, TheRightButtonMenuHoldsTheViewCommands) {
    // The router is given no command targets, so the entries checked here do not depend on an open
    // window.
    const TCommandRouter router([] { return std::vector<TCommandTarget*>{}; });
    TMenuManager menus(router);
    QString title;
    // The menu is made without a parent, so the unique_ptr is what deletes it.
    std::unique_ptr<QMenu> popup(menus.LoadPopup(1006, 1, nullptr, &title));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(title, "3D view");
    QStringList entries;
    // A submenu is listed by its text, with & marking the shortcut letter, and a plain command by
    // its number. One list can then check both kinds and their order.
    for (const QAction* action : popup->actions())
        entries << (action->menu() ? action->text() : QString::number(CommandOf(action)));
    const QStringList expected = {"S&elect", QString::number(cmd::ViewZoom), QString::number(cmd::ViewPan),
                                  QString::number(cmd::ViewShrink), "S&ize To Fit", "&Clipping", "&Masking",
                                  QString::number(cmd::ViewAxes)};
    EXPECT_EQ(entries, expected);
    QList<int> fits;
    // Index 4 is Size To Fit and index 0, used below, is Select, as in the order expected above.
    // Moving an entry in the menu means changing these indices too.
    for (const QAction* action : popup->actions()[4]->menu()->actions()) fits << CommandOf(action);
    EXPECT_EQ(fits, (QList<int>{cmd::SizeToFitFrame, cmd::SizeToFitSelection, cmd::SizeToFitClipping}));
    QList<int> selects;
    for (const QAction* action : popup->actions()[0]->menu()->actions()) selects << CommandOf(action);
    EXPECT_EQ(selects, (QList<int>{cmd::SelectAll, cmd::SelectHorizontal, cmd::SelectVertical, cmd::SelectSloping,
                                   cmd::SelectSections, cmd::SelectJoint, cmd::SelectMember, cmd::SelectDesignMember,
                                   cmd::SelectJointLabel, cmd::SelectMemberLabel, cmd::SelectDesignGroupLabel}));
}

TEST_F(ModelViews, EachWindowKeepsTheSharedSwitchesUnderItsOwnSection) {
    const std::pair<int, const char*> sections[] = {{kFrameWindow, "Settings\\Frame Window"},
                                                    {kLoadWindow, "Settings\\Load Window"},
                                                    {kPlotWindow, "Settings\\Plot Window"}};
    for (const auto& [kind, section] : sections) {
        EXPECT_EQ(WindowSettingsSection(kind), section);
        auto view = Make(kind);
        windows.DisplayFlags().jointNumbers = 1;
        view->SaveSettings(section);
        // The last argument is what comes back when the value is absent, so reading 4 rather than
        // 0 shows that SaveSettings wrote to this section. The section is passed explicitly
        // because the fixture opens its views under names such as "Settings\Window 1".
        EXPECT_EQ(GetProfileDword(section, "Display Symbols\\Version", 0), 4u) << section;
        // The window created last reads them back into the one record all three share.
        windows.DisplayFlags().jointNumbers = 0;
        // The flag was cleared in memory first, so the 1 found afterwards must have come from the
        // stored settings.
        view->LoadSettings(section);
        EXPECT_EQ(windows.DisplayFlags().jointNumbers, 1) << section;
        ApplicationViewList().Clear();
    }
}

// Over a joint of the portal the Frame window's tip is the joint's name; it follows the
// mouse onto a member, and waits while another window holds the mouse.
TEST_F(ModelViews, TheTipOverAJointIsItsName) {
    auto view = Make(kFrameWindow);
    document.Model().Joints.At(2).Label = "Knee";
    view->UpdateJointScreenPositions();
    const double ratio = view->PixelRatio();
    // Joint points are in device pixels and Qt's mouse and help events in logical ones. At a ratio
    // of 2, a joint at 300, 80 is hovered at 150, 40.
    auto logical = [&](const TScreenPoint& p) { return QPoint(int(p.x / ratio), int(p.y / ratio)); };
    const QPoint knee = logical(view->Points().JointPositionInView(2, 0));
    const QPoint top = logical(view->Points().JointPositionInView(3, 0));
    auto rest = [&](const QPoint& p) {
        // Sends the tooltip event directly, so the test need not wait for Qt's hover delay.
        QHelpEvent help(QEvent::ToolTip, p, view->mapToGlobal(p));
        QApplication::sendEvent(view.get(), &help);
    };

    QWidget other;
    // Qt lets only a visible widget grab the mouse, so the other window is shown first.
    other.show();
    other.grabMouse();
    rest(knee);
    EXPECT_NE(QToolTip::text(), "Joint 2 (Knee)");
    other.releaseMouse();

    rest(knee);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Joint 2 (Knee)");
    // Halfway between joints 2 and 3, well away from both, so the beam is what lies under the
    // mouse.
    const QPoint beam = (knee + top) / 2;
    QMouseEvent move(QEvent::MouseMove, beam, view->mapToGlobal(beam), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &move);
    EXPECT_EQ(QToolTip::text(), "Member 2");
    // GetHoverText takes device pixels, so the logical point is scaled back up. The offset puts it
    // below the beam and between the columns, where nothing is hit and the text is empty.
    EXPECT_EQ(view->GetHoverText(int((beam.x() + 20) * ratio), int((beam.y() + 40) * ratio), 0), "");
    // The tip belongs to the whole application, so it is hidden before the next test.
    QToolTip::hideText();
}

TEST_F(ModelViews, TheItemPositionsAreOnTheScreen) {
    auto view = Make(kFrameWindow);
    view->UpdateJointScreenPositions();
    const std::optional<TItemPositionView> positions = view->ItemPositions();
    ASSERT_TRUE(positions.has_value());
    // The window's corner on the screen, converted to device pixels so that joint points can be
    // added to it. With the corner at 100, 50 and the joint at 40, 300, the expected position is
    // 140, 350.
    const QPoint origin = view->mapToGlobal(QPoint(0, 0)) * view->PixelRatio();
    const TScreenPoint p = view->Points().JointPositionInView(2, 0);
    EXPECT_EQ(JointScreenPosition(*positions, 2), (TIntPoint{origin.x() + p.x, origin.y() + p.y}));
    // The portal's joints are numbered from 1, so 0 names none of them and the result falls back
    // to the window's corner.
    EXPECT_EQ(JointScreenPosition(*positions, 0), (TIntPoint{origin.x(), origin.y()}));
}

}  // namespace
}  // namespace bw
