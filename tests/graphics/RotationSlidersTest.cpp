// The view state's rotation sliders through a fake slider set.
#include <gtest/gtest.h>

#include <array>

#include "graphics/RecordingContext.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewExtents.h"

namespace bw {
namespace {

// Runs the view state and the free slider functions against sliders held in memory, so that
// placement, visibility and angles can be read back without real controls. ViewWithSliders hands a
// fake to a new view state by pointer; calls on the state then write into the fake's arrays, which
// are indexed by the slider constants. What the view reports outwards is seen through the counters
// of TCountingOwner. Fake, owner and recording context are declared in the test body and have to
// outlive their use through the state.
class TFakeSliders : public TViewSliders {
public:
    explicit TFakeSliders(bool roll) { exists[kRollSlider] = roll; }
    bool Exists(int s) const override { return exists[s]; }
    bool IsVisible(int s) const override { return visible[s]; }
    void Show(int s, bool show) override {
        visible[s] = show;
        ++shows;
    }
    void Place(int s, const TIntRect& r) override { placed[s] = r; }
    void SetPosition(int s, int degrees) override { position[s] = degrees; }
    int Position(int s) const override { return position[s]; }
    void SetCaption(int s, const std::string& text) override { caption[s] = text; }

    std::array<bool, 3> exists{true, true, true};
    std::array<bool, 3> visible{true, true, true};
    std::array<TIntRect, 3> placed{};
    std::array<int, 3> position{};
    std::array<std::string, 3> caption;
    // Counts each call of Show, including those that repeat the present value, so an unchanged
    // count proves that no call was made.
    int shows = 0;
};

class TCountingOwner : public TViewStateOwner {
public:
    void SliderMoved() override { ++moved; }
    void InvalidateViewRect(const TIntRect*, bool) override { ++invalidated; }
    int moved = 0;
    int invalidated = 0;
};

// The state keeps the address of the sliders, so the caller must keep them alive as long as it
// uses the returned state.
TViewState ViewWithSliders(TFakeSliders& sliders, bool offset) {
    TViewState state = CreateViewState({0, 0, 400, 300}, false);
    state.SetSliders(&sliders);
    state.SetSlidersWanted(true);
    state.SetSliderOffset(offset);
    return state;
}

TEST(RotationSliders, SlidersArePlacedAlongTheEdgesLeavingRoomForTheViewButton) {
    const TIntRect r{10, 20, 385, 285};
    // The strips overlap the drawing's border slightly: pitch runs from 385 - 1 to 385 + 15 across
    // and starts at 20 - 1. Yaw starts at 10 - 2, and the offset for the button moves only that
    // left edge, by 45 from 8 to 53.
    EXPECT_EQ(SliderLayoutRect(kPitchSlider, r, false), (TIntRect{384, 19, 400, 285}));
    EXPECT_EQ(SliderLayoutRect(kYawSlider, r, false), (TIntRect{8, 284, 385, 300}));
    EXPECT_EQ(SliderLayoutRect(kYawSlider, r, true), (TIntRect{53, 284, 385, 300}));
    EXPECT_EQ(SliderLayoutRect(kRollSlider, r, false), (TIntRect{8, 19, 24, 285}));
    const TIntRect c{0, 0, 400, 300};
    EXPECT_EQ(SliderCreationRect(kPitchSlider, c), (TIntRect{385, 0, 400, 285}));
    EXPECT_EQ(SliderCreationRect(kYawSlider, c), (TIntRect{0, 285, 385, 300}));
    EXPECT_EQ(SliderCreationRect(kRollSlider, c), (TIntRect{0, 0, 15, 285}));
}

TEST(RotationSliders, LayingOutWhilePrintingMovesNoSliderButReappliesEveryType) {
    TFakeSliders sliders(true);
    TViewState state = ViewWithSliders(sliders, false);
    TRecordingContext printer({0, 0, 800, 600});
    printer.SetPrinting(true);
    state.SetDrawContext(&printer);
    LayoutViewSliders(state, {0, 0, 200, 100});
    for (const TIntRect& r : sliders.placed) EXPECT_EQ(r, TIntRect{});
    EXPECT_EQ(state.ViewRect(), (TIntRect{0, 0, 200, 100}));
    for (int t = kFrontView; t <= k3DView; ++t) EXPECT_FALSE(state.ExtentsPending(t)) << t;
    EXPECT_EQ(state.Projection(), kFrontView);

    // The same rectangle without the printing context does place the sliders, which shows that the
    // printer alone held them back above.
    state.SetDrawContext(nullptr);
    LayoutViewSliders(state, {0, 0, 200, 100});
    EXPECT_EQ(sliders.placed[kYawSlider], SliderLayoutRect(kYawSlider, {0, 0, 200, 100}, false));
}

TEST(RotationSliders, TheSlidersShowOnlyIn3DAndTheRollStripNarrowsTheDrawing) {
    TFakeSliders sliders(true);
    TViewState state = ViewWithSliders(sliders, false);
    // Entering 3D first makes the next call a real change from 3D to 2D. The fake starts with all
    // sliders visible, so the test would fail if nothing were hidden.
    SetProjectionType(state, k3DView);
    SetProjectionType(state, kTopView);
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{false, false, false}));
    const int shows = sliders.shows;
    SetProjectionType(state, kFrontView);  // 2D to 2D: nothing to show or hide
    EXPECT_EQ(sliders.shows, shows);
    SetProjectionType(state, k3DView);
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{true, true, true}));

    EXPECT_EQ(GetViewDrawRect(state), state.ViewRect());
    state.SetRollSliderShown(true);
    EXPECT_EQ(GetViewDrawRect(state).left, state.ViewRect().left + 15);
}

TEST(RotationSliders, MovingASliderTurnsTheViewAndTellsTheOwner) {
    TFakeSliders sliders(false);
    TViewState state = ViewWithSliders(sliders, true);
    TCountingOwner owner;
    state.SetOwner(&owner);
    SetProjectionType(state, k3DView);
    OnViewSliderScroll(state, kPitchSlider, 0);
    OnViewSliderScroll(state, kYawSlider, 0);
    // With all angles at zero the 3D view looks straight at the front, so ViewProjectionKind
    // reports the front view although 3D was selected.
    EXPECT_EQ(state.Angles(), (TViewAngles{0, 0, 0, 0}));
    EXPECT_EQ(state.ViewProjectionKind(), kFrontView);
    EXPECT_EQ(owner.moved, 2);
    OnViewSliderScroll(state, kYawSlider, 400);  // beyond the range: held at its end
    EXPECT_EQ(state.Angles().yaw, 180);
}

TEST(RotationSliders, NewAnglesMoveTheSlidersAndThePerspectiveIsHeldShortOfARightAngle) {
    TFakeSliders sliders(true);
    TViewState state = ViewWithSliders(sliders, false);
    UpdateViewSliders(state, 35, -35, 0);
    EXPECT_EQ(sliders.position, (std::array<int, 3>{35, -35, 0}));
    // The second update keeps the outgoing angles as the saved view, so the swap brings back 35,
    // -35, 0 and not 10, 20, 30.
    UpdateViewSliders(state, 10, 20, 30);
    state.SwapSavedView();
    EXPECT_EQ(state.Angles(), (TViewAngles{35, -35, 0, 0}));

    TCountingOwner owner;
    state.SetOwner(&owner);
    const std::pair<int, int> cases[] = {{120, 89}, {90, 89}, {45, 45}, {0, 0}, {-5, 0}};
    for (const auto& [given, stored] : cases) {
        SetPerspectiveAngle(state, given);
        EXPECT_EQ(state.Angles().perspective, stored) << given;
    }
    // One invalidation for each of the five calls: 90 is stored as 89, just as 120 was before it,
    // and still causes a redraw.
    EXPECT_EQ(owner.invalidated, 5);
}

TEST(RotationSliders, DecorationsComeWithTheActiveViewAndGoWhenItIsDisabled) {
    TFakeSliders sliders(false);
    // The fake reports a slider as visible even when it does not exist, so the missing roll slider
    // is cleared by hand to let whole arrays be compared.
    sliders.visible[kRollSlider] = false;
    TViewState state = ViewWithSliders(sliders, true);
    TCountingOwner owner;
    state.SetOwner(&owner);
    state.SetClipFrameStyle(kClipFrameGray);
    TRecordingContext dc({0, 0, 400, 300});
    ShowViewSliderControls(state, false);

    ShowViewDecorations(state, &dc);
    EXPECT_TRUE(state.DecorationsShown());
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{false, false, false})) << "a front view does not turn";
    ASSERT_FALSE(dc.ops.empty()) << "the clipping-box frame is drawn";
    // Drawing twice in this mode restores the pixels: pen 0110 on 1010 gives 0011, and the pen on
    // 0011 gives 1010 again. A frame must therefore be drawn an even number of times to vanish.
    for (const TDrawOp& op : dc.ops) EXPECT_EQ(op.state.rop, kRopNotXorPen);
    const std::size_t frameOps = dc.ops.size();
    ShowViewDecorations(state, &dc);  // already shown: nothing more
    EXPECT_EQ(dc.ops.size(), frameOps);

    DisableViewState(state, &dc);
    EXPECT_FALSE(state.Enabled());
    EXPECT_EQ(dc.ops.size(), 2 * frameOps) << "the frame drawn again, which takes it away";
    SetProjectionType(state, k3DView);
    // Disabling does not stop a change to 3D from showing the sliders; roll stays hidden because
    // this set has none.
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{true, true, false}));
    DisableViewState(state, &dc);  // already disabled: nothing changes
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{true, true, false}));
    const int invalidated = owner.invalidated;
    EnableViewState(state);
    EXPECT_TRUE(state.Enabled());
    EXPECT_EQ(owner.invalidated, invalidated + 1);
}

}  // namespace
}  // namespace bw
