/*
 * Checks the order of frames, the frame store, the replay loops and the dragging of a picture,
 * with an image in memory in place of a window. Record fills the movie from that image, Give
 * queues mouse, key and timer messages, and the replay or drag then reads them until one ends it.
 * Messages must therefore be queued before the call that consumes them. Time exists only as the
 * stamps on the messages, so the results do not depend on the speed of the machine. What was shown
 * or drawn is read back from the surface and the recording context.
 */
#include "views/Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "controls/TrackerInput.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "platform/KeyState.h"
#include "platform/Service.h"
#include "tests/views/MemorySurface.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

using Kind = TTrackMessage::Kind;
using test::MemorySurface;

TEST(FrameSequence, CyclicRunsForwardsAndBounceRunsToAndFroFromTheFirstFrame) {
    struct Case {
        TFrameSequence::Kind kind;
        int last;
        std::vector<int> frames;
    };
    // A bounce does not repeat its end frames: three frames give 1 2 3 2 1, a period of four. With
    // one frame there is nowhere to turn, and with none the sequence still answers 1 and does not
    // run off.
    const Case cases[] = {
        {TFrameSequence::kCyclic, 3, {1, 2, 3, 1, 2, 3, 1}},
        {TFrameSequence::kBounce, 3, {1, 2, 3, 2, 1, 2, 3}},
        {TFrameSequence::kBounce, 2, {1, 2, 1, 2, 1}},
        {TFrameSequence::kCyclic, 1, {1, 1, 1}},
        {TFrameSequence::kBounce, 1, {1, 1, 1}},
        {TFrameSequence::kBounce, 0, {1, 1}},
    };
    for (const Case& c : cases) {
        TFrameSequence sequence(c.kind, c.last);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.frames.size(); ++i) got.push_back(sequence.Next());
        EXPECT_EQ(got, c.frames) << c.kind << " of " << c.last;
    }
}

TEST(ScrubFrame, TheMouseAcrossTheCaptureRectanglePicksTheFrame) {
    struct Case {
        int x, left, right, frames, frame;
    };
    // Positions outside the rectangle are held to the first or last frame. Halfway, at 200, it is
    // frame 5 of 10, and 299 still gives 9, so the last frame needs the right edge itself. A
    // rectangle without width gives frame 1, a case in which dividing by the width would fail.
    const Case cases[] = {
        {100, 100, 300, 10, 1},  {50, 100, 300, 10, 1},  {300, 100, 300, 10, 10}, {400, 100, 300, 10, 10},
        {200, 100, 300, 10, 5},  {299, 100, 300, 10, 9}, {120, 100, 300, 10, 1},  {140, 100, 300, 10, 2},
        {250, 100, 300, 1, 1},   {-9, 100, 300, 1, 1},   {150, 100, 100, 10, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrubFrame(c.x, c.left, c.right, c.frames), c.frame) << c.x;
}

// A window of 96 dpi whose messages the test gives, 30 ms apart unless told.
class Replay : public ::testing::Test {
protected:
    Replay() : gestureScope_(gestures) {}

    void Give(Kind kind, int x = 0, int y = 0, int key = 0, int gap = 30) {
        // The gap is added before queueing, so it is the time since the previous message. The
        // first message with the default gap is stamped 1030.
        time_ += gap;
        gestures.Queue(kind, x, y, time_, key);
    }
    // A movie of `frames` frames of the rectangle, frame n painted all in colour n.
    void Record(int frames, const TIntRect& rect) {
        int count = frames;
        ASSERT_EQ(AnimationBegin(kStoreMemoryFirst, rect.left, rect.top, rect.right, rect.bottom, count, movie), 1);
        for (int n = 1; n <= frames; ++n) {
            ASSERT_EQ(AnimationBeginFrame(n, movie), 1);
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x) surface.image.At(x, y) = uint32_t(n);
            ASSERT_EQ(AnimationEndFrame(n, movie), 1);
        }
        // The list is emptied after recording, so a test finds in it only what the replay showed.
        surface.shown.clear();
    }
    // Frame n was painted in colour n, so the colours of the shown pictures read directly as frame
    // numbers.
    std::vector<int> ShownFrames() const { return {surface.shown.begin(), surface.shown.end()}; }

    THeadlessTrackerInput gestures;
    TRecordingContext dc{{0, 0, 200, 200}, 96};
    MemorySurface surface{200, 200};
    TMovie movie{surface};

private:
    // Declared after the gestures it is built from, so it is destroyed before them.
    plat::ScopedService<TTrackerInput> gestureScope_;
    uint32_t time_ = 1000;
};

TEST_F(Replay, TheStoreTakesItsFramesInAnyOrderAndGivesThemBack) {
    MemorySurface window(50, 50);
    TMovie small(window);
    int count = 2;
    EXPECT_EQ(AnimationBegin(kStoreMemoryFirst, 10, 10, 20, 20, count, small), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(small.StorageKind(), kStoreInMemory);
    // The pixel lies inside the captured 10 to 20 square. It is 7 for frame 2 and its original
    // value for frame 1, which tells the two stored pictures apart.
    window.image.At(12, 13) = 7;
    EXPECT_EQ(AnimationEndFrame(2, small), 1);
    window.image.At(12, 13) = MemorySurface::Original(12, 13);
    EXPECT_EQ(AnimationEndFrame(1, small), 1);
    EXPECT_EQ(AnimationEndFrame(3, small), 0) << "beyond the frames planned";
    EXPECT_EQ(AnimationFrameCount(small), 2);

    AnimationShowFrame(2, small);
    EXPECT_EQ(window.image.At(12, 13), 7u);
    AnimationShowFrame(1, small);
    EXPECT_EQ(window.image.At(12, 13), MemorySurface::Original(12, 13));
    // Frame numbers run from 1 to 2 here, so 0 and 3 lie just outside on either side.
    AnimationShowFrame(0, small);
    AnimationShowFrame(3, small);
    EXPECT_EQ(window.shown.size(), 2u) << "frames the store does not hold show nothing";
    AnimationEnd(small);
    EXPECT_EQ(AnimationFrameCount(small), 0);
    EXPECT_EQ(small.CanPlay(), 0);
}

TEST_F(Replay, ATimedReplayRunsForwardsUntilAPress) {
    Record(3, {0, 0, 10, 10});
    // Timer messages 30 ms apart exceed the 20 ms interval, so each one is a tick. The first frame
    // appears before any tick, hence five ticks and six frames.
    for (int i = 0; i < 5; ++i) Give(Kind::Timer);
    Give(Kind::LeftDown, 5, 5);
    Give(Kind::Timer);  // after the end
    {
        const TDrawScope scope(&dc);
        ShowAnimation(kAnimateCycle, &dc, movie);
    }
    EXPECT_EQ(ShownFrames(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    // The press ends the loop, and the timer message queued behind it stays unread.
    EXPECT_EQ(gestures.messages.size(), 1u);
    EXPECT_FALSE(gestures.captured);
}

TEST_F(Replay, TheBounceReplayTicksEveryTenthOfASecond) {
    Record(3, {0, 0, 10, 10});
    // Messages 50 ms apart: every second one is a tick.
    for (int i = 0; i < 10; ++i) Give(Kind::Timer, 0, 0, 0, 50);
    // Ten timer messages at 50 ms make five ticks of 100 ms. With the frame shown at the start
    // that is six frames, and Escape ends the replay.
    Give(Kind::KeyDown, 0, 0, plat::Key::Escape, 50);
    ShowAnimation(kAnimateBounce, &dc, movie);
    EXPECT_EQ(ShownFrames(), (std::vector<int>{1, 2, 3, 2, 1, 2}));
}

TEST_F(Replay, PlusAndMinusChangeThePaceWithinTenToAThousandMilliseconds) {
    Record(2, {0, 0, 10, 10});
    TAnimationPlayer player(movie, TFrameSequence::kCyclic);
    EXPECT_EQ(player.MoveInterval(), 20);
    std::vector<int> intervals;
    // Seven of the eight presses bring the interval from 20 down to 10. The eighth would give 9
    // and is ignored.
    for (int i = 0; i < 8; ++i) Give(Kind::KeyDown, 0, 0, plat::Key::Add);
    Give(Kind::KeyDown, 0, 0, plat::Key::Subtract);
    Give(Kind::LeftDown);
    const TDrawScope scope(&dc);
    player.Play(&dc);
    // 20 -> 18 -> 16 (16.2) -> 14 (14.4) -> 13 (12.6) -> 12 (11.7) -> 11 (10.8) -> 10 (9.9);
    // 9 would be too fast; then 11 slower.
    EXPECT_EQ(player.MoveInterval(), 11);
    // The step function itself knows no limits and answers 9 and 1100. Keeping the pace between 10
    // and 1000 is up to the player.
    EXPECT_EQ(SteppedInterval(10, true), 9);
    EXPECT_EQ(SteppedInterval(1000, false), 1100);
    TAnimationPlayer slow(movie, TFrameSequence::kBounce);
    EXPECT_EQ(slow.MoveInterval(), 100);
}

TEST_F(Replay, ScrubbingShowsTheFrameUnderTheMouseUntilTheRelease) {
    // The capture spans x 0..100; the gesture starts at the cursor (0, 0).
    Record(4, {0, 0, 100, 10});
    Give(Kind::MouseMove, 100, 40);
    Give(Kind::MouseMove, 0, 80);
    Give(Kind::MouseMove, 0, 20);  // only across counts
    Give(Kind::MouseMove, 50, 5);
    Give(Kind::LeftUp, 75, 5);
    const TDrawScope scope(&dc);
    ShowAnimation(kAnimateScrub, &dc, movie);
    // The start at x 0 shows frame 1, then 100 gives 4 and 0 gives 1. The move that changes only y
    // shows nothing, 50 gives 2, and the release at 75 still shows its own frame, 3.
    EXPECT_EQ(ShownFrames(), (std::vector<int>{1, 4, 1, 2, 3}));
}

TEST_F(Replay, NothingIsReplayedWithoutFrames) {
    Give(Kind::Timer);
    Give(Kind::LeftDown);
    const TDrawScope scope(&dc);
    ShowAnimation(kAnimateCycle, &dc, movie);
    EXPECT_TRUE(surface.shown.empty());
    // Both messages are still queued, so an empty movie returns before it reads any input.
    EXPECT_EQ(gestures.messages.size(), 2u) << "no gesture ran";
}

class Drag : public Replay {
protected:
    // The point goes in as the place where the drag starts and comes back as the offset moved. A
    // test that drags twice must set it again.
    int Run(TIntPoint& point) { return DragRectImage(&dc, surface, 10, 10, 60, 60, point); }
    std::vector<TIntRect> Frames() const {
        std::vector<TIntRect> frames;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == TDrawOp::Kind::FrameRect) frames.push_back(op.rect);
        return frames;
    }
};

TEST_F(Drag, ADragThatEndsWhereItStartedAnswersNothing) {
    Give(Kind::MouseMove, 31, 30);
    Give(Kind::LeftUp, 30, 30);
    TIntPoint point{30, 30};
    EXPECT_EQ(Run(point), 0);
    EXPECT_EQ(point, (TIntPoint{0, 0}));

    // This drag does move the picture, by 15 and 8, before it returns. What counts is the place of
    // the release, not whether there was movement.
    Give(Kind::MouseMove, 45, 38);
    Give(Kind::LeftUp, 30, 30);
    point = {30, 30};
    EXPECT_EQ(Run(point), 0) << "back at the start";
    EXPECT_EQ(point, (TIntPoint{0, 0}));
}

TEST_F(Drag, ThePictureMovesWithinItsRectangle) {
    Give(Kind::MouseMove, 35, 32);
    Give(Kind::LeftUp, 40, 35);
    TIntPoint point{30, 30};
    EXPECT_EQ(Run(point), 1);
    EXPECT_EQ(point, (TIntPoint{10, 5}));
    const TPixelImage& s = surface.image;
    // The offset is (10, 5), so the pixel at (20, 15) comes from (10, 10) and the one at (59, 59)
    // from (49, 54). The right and bottom edges at 60 are outside the rectangle, and what would
    // land there is cut off.
    EXPECT_EQ(s.At(20, 15), MemorySurface::Original(10, 10)) << "the corner moved by the offset";
    EXPECT_EQ(s.At(59, 59), MemorySurface::Original(49, 54));
    EXPECT_EQ(s.At(60, 60), MemorySurface::Original(60, 60)) << "nothing lands outside the rectangle";
    EXPECT_EQ(s.At(65, 20), MemorySurface::Original(65, 20));
    EXPECT_TRUE(Frames().empty());
}

TEST_F(Drag, WithoutASavedPictureAFrameFollowsAndEscapeCancels) {
    // The surface cannot be read, so there is no picture to move and the outline of the rectangle
    // is dragged instead.
    surface.readable = false;
    Give(Kind::MouseMove, 35, 32);
    Give(Kind::MouseMove, 40, 35);
    Give(Kind::LeftUp, 40, 35);
    TIntPoint point{30, 30};
    EXPECT_EQ(Run(point), 1);
    EXPECT_EQ(point, (TIntPoint{10, 5}));
    // Each frame drawn is drawn again to take it away.
    const std::vector<TIntRect> expected = {{10, 10, 60, 60}, {10, 10, 60, 60}, {15, 12, 65, 62},
                                            {15, 12, 65, 62}, {20, 15, 70, 65}, {20, 15, 70, 65}};
    // Three positions, drawn twice each: the start, the offset (5, 2) and the offset (10, 5). The
    // release comes at the last position and adds none. Unlike the picture, the outline may leave
    // the rectangle, as its right edge at 70 shows.
    EXPECT_EQ(Frames(), expected);
    EXPECT_TRUE(surface.shown.empty());

    Give(Kind::MouseMove, 50, 50);
    // The mouse had moved by (20, 20), yet Escape answers 0 and a zero offset, the same as a drag
    // that went nowhere.
    Give(Kind::KeyDown, 0, 0, plat::Key::Escape);
    point = {30, 30};
    EXPECT_EQ(Run(point), 0);
    EXPECT_EQ(point, (TIntPoint{0, 0}));
}

}  // namespace
}  // namespace bw
