// The films of the model windows: the turn of the view-angle film frame by frame, the
// load-case range, and what a film leaves behind (the window as it was, drawn again),
// made into a frame store over a surface in memory and replayed by the test's messages.
#include "views/ModelFilms.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/TrackerInput.h"
#include "exchange/animation/Movie.h"
#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/graphics/ViewFakes.h"
#include "tests/views/MemorySurface.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

using Kind = TTrackMessage::Kind;

// The second angle of every frame of a turn, from a start of 0.
std::vector<int> Turn(const TViewAngleTurn& turn, int frames) {
    std::vector<int> angles;
    for (int n = 1; n <= frames; ++n) angles.push_back(TurnedAngle(0, n, frames, turn.step));
    return angles;
}

TEST(ViewAngleTurn, TheKeysChooseTheTurnAndItIsCentredOnTheStartingView) {
    struct Case {
        bool shift, control;
        TViewAngleTurn turn;
        int firstAngle, lastAngle;
    };
    // 60 x 6 / 2 = 180 back, 59 x 6 - 180 = 174 on; 36 x 5 / 2 = 90, 35 x 5 - 90 = 85;
    // 20 x 3 / 2 = 30, 19 x 3 - 30 = 27.
    const Case cases[] = {
        {true, false, {60, 6}, -180, 174},
        {true, true, {60, 6}, -180, 174},
        {false, true, {36, 5}, -90, 85},
        {false, false, {20, 3}, -30, 27},
    };
    for (const Case& c : cases) {
        const TViewAngleTurn turn = ViewAngleTurn(c.shift, c.control);
        EXPECT_EQ(turn, c.turn) << c.shift << c.control;
        const std::vector<int> angles = Turn(turn, turn.frames);
        EXPECT_EQ(angles.front(), c.firstAngle);
        EXPECT_EQ(angles.back(), c.lastAngle);
        for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_EQ(angles[i] - angles[i - 1], c.turn.step);
    }
    // A store that takes fewer frames turns the view less, about the same start: 7 x 3 / 2
    // is 10 (truncated), so 7 frames from 40 run 30 .. 48.
    EXPECT_EQ(TurnedAngle(40, 1, 7, 3), 30);
    EXPECT_EQ(TurnedAngle(40, 7, 7, 3), 48);
}

TEST(ClampedCaseRange, TheRangeIsHeldToTheModelsCasesAndABackwardRangeIsEmpty) {
    struct Case {
        int first, last, cases;
        TCaseRange range;
        int count;
    };
    const Case cases[] = {
        {1, 3, 5, {1, 3}, 3},  {2, 2, 5, {2, 2}, 1},  {0, 9, 5, {1, 5}, 5},  {-4, -1, 5, {1, 1}, 1},
        {7, 9, 3, {3, 3}, 1},  {4, 2, 5, {1, 0}, 0},  {1, 1, 0, {1, 0}, 0},  {1, 0, 0, {1, 0}, 0},
    };
    for (const Case& c : cases) {
        const TCaseRange range = ClampedCaseRange(c.first, c.last, c.cases);
        EXPECT_EQ(range, c.range) << c.first << ".." << c.last << " of " << c.cases;
        EXPECT_EQ(range.Count(), c.count) << c.first << ".." << c.last << " of " << c.cases;
    }
}

// A load window of 120 x 80 pixels whose picture is a pixel in its corner telling which
// frame it is (the turned angle + 1000, or the load case); the replay takes the test's
// messages.
class ModelFilms : public test::ControlsTest {
protected:
    ModelFilms() : state(CreateViewState(kRect, false)), gestureScope_(gestures) {
        state.SetOwner(&owner);
        state.SetRotation(20, -35, 5);
    }

    TFilmWindow Window() {
        const auto draw = [this](TDrawTarget& target) {
            const int mark = shownKey.index > 0 ? shownKey.index : state.Angles().yaw + 1000;
            frames.push_back({state.Angles(), shownKey, target.GetClipRect(), changes});
            surface.image.At(kRect.left, kRect.top) = uint32_t(mark);
            if (onFrame) onFrame(static_cast<int>(frames.size()));
        };
        return {state, dc, movie, kLoadWindow, kRect, kBackground, draw, [this] { ++changes; }};
    }
    void Give(Kind kind, int x = 0, int y = 0) {
        time_ += 30;
        gestures.Queue(kind, x, y, time_);
    }
    std::vector<int> Shown() const { return {surface.shown.begin(), surface.shown.end()}; }
    // The background fills of the film's rectangle.
    int Erasures() const {
        int n = 0;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == TDrawOp::Kind::FillRectColour && op.rect == kRect && op.colour == kBackground) ++n;
        return n;
    }

    struct Frame {
        TViewAngles angles;
        ResultKey key;
        TIntRect clip;
        int changesBefore;
    };
    static constexpr TIntRect kRect{10, 5, 130, 85};
    static constexpr TColour kBackground{0x2000, 0x4000, 0x6000, 0};

    TViewState state;
    const TViewAngles start{20, -35, 5, 0};
    ResultKey shownKey{0, 0, 0};
    test::FakeOwner owner;
    TRecordingContext dc{{0, 0, 200, 150}, 96};
    test::MemorySurface surface{200, 150};
    TMovie movie{surface};
    THeadlessTrackerInput gestures;
    std::vector<Frame> frames;
    std::function<void(int)> onFrame;
    int changes = 0;

private:
    plat::ScopedService<TTrackerInput> gestureScope_;
    uint32_t time_ = 1000;
};

TEST_F(ModelFilms, TheViewTurnsFrameByFrameIsPlayedUnderTheMouseAndEndsWhereItStarted) {
    ASSERT_EQ(state.Angles(), start);
    // The turning view follows the mouse across the rectangle: left edge, right edge.
    Give(Kind::MouseMove, kRect.left, 40);
    Give(Kind::MouseMove, kRect.right, 40);
    Give(Kind::LeftUp, kRect.right, 40);
    EXPECT_TRUE(AnimateViewAngles(Window(), {20, 3}));

    ASSERT_EQ(frames.size(), 20u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        EXPECT_EQ(frames[i].angles.yaw, -35 - 30 + (n - 1) * 3) << n;
        EXPECT_EQ(frames[i].angles.pitch, 20) << n;
        EXPECT_EQ(frames[i].angles.roll, 5) << n;
        EXPECT_EQ(frames[i].clip, kRect) << "drawn within the film's rectangle";
        EXPECT_EQ(frames[i].changesBefore, n) << "the projected points are stale before each frame";
    }
    EXPECT_EQ(Erasures(), 20) << "every frame starts on the background";
    EXPECT_EQ(Shown(), (std::vector<int>{1000 - 65, 1000 - 65, 1000 - 35 + 27}))
        << "the first frame, then the frames under the mouse: at the left the first, at the right the last";
    EXPECT_TRUE(gestures.messages.empty());

    EXPECT_EQ(state.Angles(), start) << "the view it started from";
    EXPECT_EQ(changes, 21) << "and its points stale once more";
    EXPECT_EQ(owner.invalidated, (std::vector<TIntRect>{kRect})) << "the window is drawn again";
    EXPECT_EQ(movie.FrameCount(), 0) << "the frames are let go";
}

TEST_F(ModelFilms, AClickWhileTheFilmIsMadeStopsItAfterTheFrameAndNothingIsPlayed) {
    onFrame = [this](int n) {
        if (n != 3) return;
        input.Click();
        input.Advance(1000);
    };
    Give(Kind::Timer);
    Give(Kind::LeftUp);
    EXPECT_FALSE(AnimateViewAngles(Window(), {36, 5}));
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_TRUE(surface.shown.empty());
    EXPECT_EQ(gestures.messages.size(), 2u) << "no replay ran";
    EXPECT_EQ(state.Angles(), start);
    EXPECT_EQ(owner.invalidated, (std::vector<TIntRect>{kRect}));
    EXPECT_EQ(BusyState().active, 0);
}

TEST_F(ModelFilms, TheLoadCasesAreShownInTurnPlayedToAndFroAndTheShownKeyIsPutBack) {
    shownKey = {2, 0, 4};  // a time-history item
    for (int i = 0; i < 5; ++i) {
        Give(Kind::Timer);
        Give(Kind::Timer);
        Give(Kind::Timer);
        Give(Kind::Timer);
    }
    Give(Kind::LeftDown);
    // The store's first frame, then every tenth of a second (messages 30 ms apart: every
    // fourth is a tick) to and fro.
    EXPECT_TRUE(AnimateLoadCases(Window(), shownKey, {2, 4}));
    ASSERT_EQ(frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[std::size_t(i)].key, (ResultKey{0, 0, 2 + i})) << "static case " << 2 + i;
        EXPECT_EQ(frames[std::size_t(i)].angles, start) << "the view stays";
    }
    const std::vector<int> shown = Shown();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{2, 3, 4, 3}));
    EXPECT_EQ(shownKey, (ResultKey{2, 0, 4}));
    EXPECT_EQ(owner.invalidated, (std::vector<TIntRect>{kRect}));
}

TEST_F(ModelFilms, AnEmptyRangeMakesNoFrameAndLeavesTheWindowAsItWas) {
    shownKey = {0, 0, 2};
    Give(Kind::LeftDown);
    EXPECT_FALSE(AnimateLoadCases(Window(), shownKey, ClampedCaseRange(3, 2, 5)));
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Erasures(), 0);
    EXPECT_EQ(gestures.messages.size(), 1u);
    EXPECT_EQ(shownKey, (ResultKey{0, 0, 2}));
    EXPECT_EQ(owner.invalidated, (std::vector<TIntRect>{kRect})) << "drawn again all the same";
}

}  // namespace
}  // namespace bw
