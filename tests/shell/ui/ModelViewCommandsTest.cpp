// The commands every model window answers, on the shared view over a portal frame: zoom,
// pan, shrink and the fits, the display toggles, the render switch, Copy's enabling and
// Find.
#include <gtest/gtest.h>

#include "graphics/ClipBox.h"
#include "model/records/ModelSelection.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "tests/shell/ui/ModelViewFixture.h"

namespace bw {
namespace {

using ModelViewCommands = test::ModelViewFixture;

// Uses the view's own changed mark to tell a command that did something from one that did not.
// Updating the joint positions clears the mark, so it is called before each command whose effect
// on the mark is in question.
TEST_F(ModelViewCommands, ZoomEnteredTwiceChangesTheViewOnceAndPanAndShrinkChangeItToo) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    TViewPoints& points = view->Points();
    view->UpdateJointScreenPositions();
    // Shows that the mark is clear to start with; otherwise the check after the first zoom would
    // prove nothing.
    ASSERT_FALSE(points.ViewChanged(kFrontView));

    EXPECT_TRUE(view->CommandNotify(cmd::ViewZoom));
    EXPECT_EQ(state.MouseMode(), kMouseZoom);
    EXPECT_TRUE(points.ViewChanged(kFrontView));
    // Clears the mark set by the first zoom, so that the second one would have to set it again to
    // be noticed.
    view->UpdateJointScreenPositions();
    EXPECT_TRUE(view->CommandNotify(cmd::ViewZoom));
    EXPECT_EQ(state.MouseMode(), kMouseZoom);
    EXPECT_FALSE(points.ViewChanged(kFrontView)) << "already zooming: nothing changed";
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ViewZoom, ui));
    EXPECT_TRUE(ui.checked);
    EXPECT_TRUE(ui.enabled);

    // Pan replaces zoom as the mouse mode, so this time the view does count as changed, and the
    // check mark moves from one command to the other.
    EXPECT_TRUE(view->CommandNotify(cmd::ViewPan));
    EXPECT_EQ(state.MouseMode(), kMousePan);
    EXPECT_TRUE(points.ViewChanged(kFrontView));
    // Reset before each query, so that a mark from the previous one cannot be mistaken for an
    // answer.
    ui = {};
    view->OnUpdateCommand(cmd::ViewPan, ui);
    EXPECT_TRUE(ui.checked);
    ui = {};
    view->OnUpdateCommand(cmd::ViewZoom, ui);
    EXPECT_FALSE(ui.checked);
}

TEST_F(ModelViewCommands, ShrinkTakesTheSmallerStepWithShift) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    // The drawing layer grows each range by (1 / factor - 1) half extents: 12 m wide
    // becomes 18 m at 0.5 and 13.5 m at 0.8.
    struct ShrinkCase {
        bool shift;
        double width;
    };
    for (const ShrinkCase c : {ShrinkCase{false, 18.0}, ShrinkCase{true, 13.5}}) {
        // Each round starts from the fitted 12 m. Without this the second would start from the 18
        // m the first one left.
        ASSERT_TRUE(view->CommandNotify(cmd::SizeToFitFrame));
        ASSERT_DOUBLE_EQ(Width(state.Extents(kFrontView)), 12.0);
        // The key is pressed on the simulated keyboard, before the command runs, and released
        // straight after it so the next test step sees it up.
        if (c.shift) platform.keys.Press(plat::Key::Shift);
        // Clears the mark the fit may have left, so the check at the end of the round sees only
        // what shrinking did.
        view->UpdateJointScreenPositions();
        EXPECT_TRUE(view->CommandNotify(cmd::ViewShrink));
        platform.keys.Release(plat::Key::Shift);
        EXPECT_NEAR(Width(state.Extents(kFrontView)), c.width, 1e-9) << c.shift;
        // About the centre of the drawing.
        EXPECT_NEAR(state.Extents(kFrontView).xMin + state.Extents(kFrontView).xMax, 12.0, 1e-9) << c.shift;
        EXPECT_TRUE(view->Points().ViewChanged(kFrontView)) << c.shift;
    }
}

TEST_F(ModelViewCommands, SizeToFitTakesTheFrameTheClippingBoxOrTheSelection) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    // Moves the view well away from the portal, so the ranges expected below can only come from
    // the fit.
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
    // 12 m over 560 pixels is about 0.0214 m a pixel, so 0.025 allows just over one.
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
    // Both joints go into the Frame window's set, since this view fits the selection of its own
    // window.
    TSelectionEdit(document.Model()).AddJointToSet(3, kFrameWindow);
    TSelectionEdit(document.Model()).AddJointToSet(4, kFrameWindow);
    ui = {};
    view->OnUpdateCommand(cmd::SizeToFitSelection, ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(view->CommandNotify(cmd::SizeToFitSelection));
    // The column has no width of its own, so only the centre of the x range is checked: x = 12
    // makes the ends add up to 24. The height is fitted exactly.
    EXPECT_DOUBLE_EQ(state.Extents(kFrontView).xMin + state.Extents(kFrontView).xMax, 24.0);
    EXPECT_EQ(state.Extents(kFrontView).yMin, 0.0);
    EXPECT_EQ(state.Extents(kFrontView).yMax, 5.0);
}

TEST_F(ModelViewCommands, TheDisplayTogglesFlipTheSharedSwitchesWithTheirCheckMarks) {
    auto view = Make(kFrameWindow);
    // A reference to the switches in the window state, so the test sees each command's effect
    // without asking the view.
    TDisplayFlags& flags = windows.DisplayFlags();
    ASSERT_EQ(flags.jointNumbers, 0);
    EXPECT_TRUE(view->CommandNotify(cmd::ToggleJointNumbers));
    EXPECT_EQ(flags.jointNumbers, 1);
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ToggleJointNumbers, ui));
    EXPECT_TRUE(ui.checked);

    flags.forceReactions = 0;
    ui = {};
    view->OnUpdateCommand(cmd::ToggleForceReactions, ui);
    EXPECT_FALSE(ui.enabled) << "no results";
    // A disabled command is not only greyed: it returns false when sent anyway and leaves the
    // switch alone.
    EXPECT_FALSE(view->CommandNotify(cmd::ToggleForceReactions)) << "refused while off";
    EXPECT_EQ(flags.forceReactions, 0);
    // Marking static results as present is enough to enable the toggle.
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    ui = {};
    view->OnUpdateCommand(cmd::ToggleForceReactions, ui);
    EXPECT_TRUE(ui.enabled);

    // With Shift held, the one command leaves both the reactions and their values switched on.
    platform.keys.Press(plat::Key::Shift);
    EXPECT_TRUE(view->CommandNotify(cmd::ToggleForceReactions));
    platform.keys.Release(plat::Key::Shift);
    EXPECT_EQ(flags.forceReactions, 1);
    EXPECT_EQ(flags.reactionValues, 1);
}

TEST_F(ModelViewCommands, RenderingAnswersInTheThreeDViewAndCopyNeedsAJoint) {
    auto view = Make(kFrameWindow);
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ToggleRendering, ui));
    // The view is still in its front projection here, where the switch is offered but disabled.
    EXPECT_FALSE(ui.enabled);
    SetProjectionType(*view->State(), k3DView);
    EXPECT_TRUE(view->CommandNotify(cmd::ToggleRendering));
    EXPECT_TRUE(view->Painter().IsRendered());
    // The menu command and the render command report the same switch, so both must show it on.
    for (const int command : {cmd::ToggleRendering, cmd::ViewRender}) {
        ui = {};
        ASSERT_TRUE(view->OnUpdateCommand(command, ui));
        EXPECT_TRUE(ui.enabled && ui.checked) << command;
    }
    // The switch stays on, but a plane view draws lines.
    SetProjectionType(*view->State(), kFrontView);
    // Rendering takes both the switch and the 3D projection. Changing the projection leaves the
    // switch as it was, which the next line checks in the shared settings.
    EXPECT_FALSE(view->Painter().IsRendered());
    EXPECT_EQ(windows.RenderSettings().Of(kFrameWindow).RenderMembers, 1);

    ui = {};
    ASSERT_TRUE(view->OnUpdateCommand(cmd::EditCopy, ui));
    EXPECT_TRUE(ui.enabled);
    // Empties the model. Copy is still answered by the view, but there is no joint left to copy,
    // so it is disabled.
    document.Model().Initialise();
    ui = {};
    ASSERT_TRUE(view->OnUpdateCommand(cmd::EditCopy, ui));
    EXPECT_FALSE(ui.enabled);
}

}  // namespace
}  // namespace bw
