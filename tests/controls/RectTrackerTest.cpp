#include "controls/RectTracker.h"

#include <algorithm>
#include <map>
#include <string>

#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using Kind = TTrackMessage::Kind;

std::string At(const TIntPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Writes down what the tracker asks of its shape.
class Probe : public TRectTracker {
public:
    std::vector<std::string> calls;
    int ticks = 0;
    int stopAtTick = 0;

protected:
    void DrawShape() override { calls.push_back("draw " + At(current_)); }
    void EraseShape() override { calls.push_back("erase"); }
    void OnShow() override { calls.push_back("show"); }
    void OnHide() override { calls.push_back("hide"); }
    void OnTick() override {
        if (++ticks == stopAtTick) Stop(7);
    }
    void OnVertex(bool& done) override {
        calls.push_back("vertex " + At(segmentStart_));
        done = segmentStart_.x >= 100;
    }
    void OnPlusKey() override { calls.push_back("plus"); }
    void OnMinusKey() override { calls.push_back("minus"); }
};

// A window of 96 dpi whose messages the test gives; gestures start at (50, 50), where
// 2 points are 3 pixels.
class Tracker : public test::ControlsTest {
protected:
    Tracker() : gestureScope_(gestures) {}

    // Messages 30 ms apart: more than the move interval, so that each one counts.
    void Give(Kind kind, int x, int y, int key = 0) {
        time_ += 30;
        gestures.Queue(kind, x, y, time_, key);
    }
    void GiveAt(uint32_t time, Kind kind, int x, int y) {
        time_ = time;
        gestures.Queue(kind, x, y, time);
    }
    int Run(TRectTracker& tracker, int mode = TRectTracker::kDrag, int axis = TRectTracker::kFree, int snap = 0) {
        const TDrawScope scope(&dc);
        return tracker.Track(&dc, 50, 50, 50, 50, mode, axis, snap);
    }

    THeadlessTrackerInput gestures;
    TRecordingContext dc{{0, 0, 200, 200}, 96};

private:
    plat::ScopedService<TTrackerInput> gestureScope_;
    uint32_t time_ = 1000;
};

TEST_F(Tracker, APressAndReleaseWithoutMovingShowsNothing) {
    Probe t;
    Give(Kind::LeftUp, 50, 50);
    EXPECT_EQ(Run(t), 0);
    EXPECT_TRUE(t.calls.empty());
    EXPECT_TRUE(dc.ops.empty());
    EXPECT_FALSE(gestures.captured) << "the capture is given back";
}

TEST_F(Tracker, TheShapeShowsAfterTwoPointsAndThenFollowsEveryPixel) {
    Probe t;
    Give(Kind::MouseMove, 52, 51);  // 2 pixels: still a press
    Give(Kind::MouseMove, 53, 50);
    Give(Kind::MouseMove, 54, 50);
    Give(Kind::LeftUp, 54, 50);
    EXPECT_EQ(Run(t), 1);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"show", "erase", "draw 53,50", "erase", "draw 54,50", "hide"}));
    EXPECT_EQ(At(t.Current()), "54,50");
    EXPECT_EQ(At(t.Start()), "50,50");
}

TEST_F(Tracker, AnAxisLockIgnoresTheOtherDirection) {
    Probe horizontal;
    Give(Kind::MouseMove, 50, 90);
    Give(Kind::MouseMove, 51, 150);
    Give(Kind::LeftUp, 51, 150);
    EXPECT_EQ(Run(horizontal, TRectTracker::kDrag, TRectTracker::kHorizontal), 0);
    EXPECT_TRUE(horizontal.calls.empty());
    EXPECT_EQ(horizontal.Current().y, 50);

    Probe vertical;
    Give(Kind::MouseMove, 90, 50);
    Give(Kind::MouseMove, 90, 60);
    Give(Kind::LeftUp, 90, 60);
    EXPECT_EQ(Run(vertical, TRectTracker::kDrag, TRectTracker::kVertical), 1);
    EXPECT_EQ(vertical.Current().y, 60);
}

TEST_F(Tracker, BoundsClampThePointForOneGesture) {
    Probe t;
    t.SetBounds(0, 0, 100, 100);
    Give(Kind::MouseMove, 60, 60);
    Give(Kind::MouseMove, 150, -20);
    Give(Kind::LeftUp, 150, -20);
    EXPECT_EQ(Run(t), 1);
    EXPECT_EQ(At(t.Current()), "100,0");

    Give(Kind::MouseMove, 150, -20);
    Give(Kind::LeftUp, 150, -20);
    Run(t);
    EXPECT_EQ(At(t.Current()), "150,-20") << "the next gesture is not clamped";
}

struct SnapCase {
    TIntPoint to, snapped;
};

TEST_F(Tracker, SnapsGoToTheNearestOfEightDirections) {
    const SnapCase cases[] = {
        {{10, 3}, {10, 0}},   {{2, 10}, {0, 10}},    {{10, 8}, {9, 9}},  {{-10, -8}, {-9, -9}},
        {{-10, 8}, {-9, 9}},  {{0, 0}, {0, 0}},      {{0, -7}, {0, -7}}, {{10, 4}, {10, 0}},
        {{10, 5}, {7, 7}},    {{4, 10}, {0, 10}},
    };
    for (const SnapCase& c : cases) {
        TIntPoint p = c.to;
        SnapTo45({0, 0}, p);
        EXPECT_EQ(At(p), At(c.snapped)) << "from " << At(c.to);
    }
}

TEST_F(Tracker, WithShiftHeldADragSnapsFromTheLastVertex) {
    platform.keys.Press(plat::Key::Shift);
    const std::pair<TIntPoint, const char*> moves[] = {{{60, 53}, "60,50"}, {{52, 60}, "50,60"}, {{60, 58}, "59,59"}};
    for (const auto& [to, snapped] : moves) {
        Probe t;
        Give(Kind::MouseMove, to.x, to.y);
        Give(Kind::LeftUp, to.x, to.y);
        Run(t, TRectTracker::kDrag, TRectTracker::kFree, 1);
        EXPECT_EQ(At(t.Current()), snapped);
    }
    Probe off;
    Give(Kind::MouseMove, 60, 53);
    Give(Kind::LeftUp, 60, 53);
    Run(off, TRectTracker::kDrag, TRectTracker::kFree, 0);
    EXPECT_EQ(At(off.Current()), "60,53") << "a tracker without the snap";

    // A polyline snaps each segment from the vertex before it.
    Probe line;
    Give(Kind::MouseMove, 70, 52);
    Give(Kind::LeftDown, 70, 52);
    Give(Kind::MouseMove, 72, 70);
    Give(Kind::LeftDoubleClick, 72, 70);
    Run(line, TRectTracker::kPolyline, TRectTracker::kFree, 1);
    EXPECT_EQ(line.calls[3], "vertex 70,50");
    EXPECT_EQ(At(line.Current()), "70,70");
}

TEST_F(Tracker, EscapeCancelsAndEnterEnds) {
    Probe shown;
    Give(Kind::MouseMove, 60, 60);
    Give(Kind::KeyDown, 0, 0, plat::Key::Escape);
    Give(Kind::LeftUp, 70, 70);
    EXPECT_EQ(Run(shown), 1) << "the shape had been shown";
    EXPECT_TRUE(shown.Cancelled());
    EXPECT_EQ(shown.calls.back(), "hide");
    EXPECT_EQ(gestures.messages.size(), 1u) << "nothing after Escape is taken";

    gestures.messages.clear();
    Probe ended;
    Give(Kind::KeyDown, 0, 0, plat::Key::Add);
    Give(Kind::KeyDown, 0, 0, plat::Key::Subtract);
    Give(Kind::KeyDown, 0, 0, 'A');
    Give(Kind::KeyDown, 0, 0, plat::Key::Return);
    EXPECT_EQ(Run(ended), 0);
    EXPECT_FALSE(ended.Cancelled());
    EXPECT_EQ(ended.calls, (std::vector<std::string>{"plus", "minus"}));
}

TEST_F(Tracker, TheMoveIntervalAcceptsTenToAThousandMilliseconds) {
    const std::pair<int, int> cases[] = {{5, 20}, {2000, 20}, {9, 20}, {10, 10}, {1000, 1000}, {1001, 1000}};
    Probe t;
    for (const auto& [asked, kept] : cases) {
        t.SetMoveInterval(asked);
        EXPECT_EQ(t.MoveInterval(), kept) << asked;
    }
}

TEST_F(Tracker, MovesComeAtMostOncePerIntervalAndTicksKeepTime) {
    Probe t;
    GiveAt(1030, Kind::MouseMove, 54, 50);
    GiveAt(1035, Kind::MouseMove, 58, 50);  // too soon
    GiveAt(1040, Kind::MouseMove, 62, 50);  // too soon
    GiveAt(1055, Kind::MouseMove, 66, 50);
    GiveAt(1080, Kind::Timer, 0, 0);
    GiveAt(1081, Kind::LeftUp, 70, 50);  // a release always counts
    Run(t);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"show", "erase", "draw 54,50", "erase", "draw 66,50", "erase",
                                                 "draw 70,50", "hide"}));
    EXPECT_EQ(t.ticks, 2) << "one per interval once the shape shows";

    Probe stopped;
    stopped.stopAtTick = 1;
    GiveAt(2000, Kind::MouseMove, 60, 50);
    GiveAt(2030, Kind::Timer, 0, 0);
    GiveAt(2060, Kind::LeftUp, 60, 50);
    EXPECT_EQ(Run(stopped), 7) << "Stop's result";
    EXPECT_EQ(gestures.messages.size(), 1u);
}

TEST_F(Tracker, AClickGestureEndsAtTheNextPress) {
    Probe t;
    Give(Kind::MouseMove, 60, 60);
    Give(Kind::LeftUp, 70, 70);  // the release of the press that began it
    Give(Kind::RightDown, 80, 80);
    Give(Kind::LeftDown, 90, 85);
    EXPECT_EQ(Run(t, TRectTracker::kClick), 1);
    EXPECT_EQ(At(t.Current()), "90,85") << "taken without drawing";
    EXPECT_EQ(t.calls.back(), "hide");
    EXPECT_EQ(std::count(t.calls.begin(), t.calls.end(), "draw 90,85"), 0);
}

TEST_F(Tracker, NothingRunsWithoutAWindowOrWhileTheCaptureIsHeld) {
    Give(Kind::LeftUp, 90, 90);
    gestures.hasWindow = false;
    Probe t;
    EXPECT_EQ(Run(t), 0);
    gestures.hasWindow = true;
    gestures.captured = true;  // another window holds the mouse
    EXPECT_EQ(Run(t), 0);
    gestures.captured = false;
    EXPECT_EQ(t.Track(&dc, 50, 50, 50, 50, 1, 0, 0), 0) << "a context that does not draw";
    EXPECT_EQ(t.Track(nullptr, 50, 50, 50, 50, 1, 0, 0), 0);
    EXPECT_EQ(gestures.messages.size(), 1u);
    EXPECT_EQ(CurrentDrawContext(), nullptr) << "the current context is put back";
}

TEST_F(Tracker, LosingTheCaptureEndsTheGesture) {
    Probe t;
    Give(Kind::MouseMove, 60, 60);
    EXPECT_EQ(Run(t), 1);
    EXPECT_EQ(t.calls.back(), "hide");
}

// How many times each rectangle was framed, and whether every frame was a dotted NOT-XOR.
std::map<std::string, int> Frames(const TRecordingContext& dc, bool& allXor) {
    std::map<std::string, int> frames;
    allXor = true;
    for (const TDrawOp& op : dc.ops) {
        if (op.kind != TDrawOp::Kind::FrameRect) continue;
        const TIntRect& r = op.rect;
        ++frames[At({r.left, r.top}) + "-" + At({r.right, r.bottom})];
        allXor = allXor && op.state.rop == kRopNotXorPen && op.state.penKind == kPenDotted;
    }
    return frames;
}

TEST_F(Tracker, ARubberBandCountsFromFourPixelsAndLeavesNothingBehind) {
    TIntRect band;
    Give(Kind::MouseMove, 45, 35);
    Give(Kind::MouseMove, 40, 30);
    Give(Kind::LeftUp, 40, 30);
    const TDrawScope scope(&dc);
    ASSERT_EQ(TrackRubberBandRect(&dc, 50, 50, band), 1);
    EXPECT_EQ(band, (TIntRect{40, 30, 50, 50})) << "put in order";
    bool allXor = false;
    const auto frames = Frames(dc, allXor);
    EXPECT_TRUE(allXor);
    EXPECT_EQ(frames.size(), 2u);
    for (const auto& [rect, times] : frames) EXPECT_EQ(times % 2, 0) << rect << " drawn and taken away";

    Give(Kind::MouseMove, 53, 60);  // 3 pixels wide
    Give(Kind::LeftUp, 53, 60);
    EXPECT_EQ(TrackRubberBandRect(&dc, 50, 50, band), 0);
    Give(Kind::MouseMove, 54, 54);  // 4 x 4
    Give(Kind::LeftUp, 54, 54);
    EXPECT_EQ(TrackRubberBandRect(&dc, 50, 50, band), 1);
    Give(Kind::MouseMove, 80, 80);
    Give(Kind::KeyDown, 0, 0, plat::Key::Escape);
    EXPECT_EQ(TrackRubberBandRect(&dc, 50, 50, band), 0) << "cancelled";
}

TEST_F(Tracker, ARubberBandBegunWithTheRightButtonEndsAtItsRelease) {
    TIntRect band;
    Give(Kind::MouseMove, 70, 60);
    Give(Kind::LeftUp, 72, 62);  // not the button that drags it
    Give(Kind::MouseMove, 90, 80);
    Give(Kind::RightUp, 95, 85);
    Give(Kind::MouseMove, 120, 120);  // after the gesture
    const TDrawScope scope(&dc);
    ASSERT_EQ(TrackRubberBandRect(&dc, 50, 50, band, true), 1);
    EXPECT_EQ(band, (TIntRect{50, 50, 95, 85}));
    EXPECT_EQ(gestures.messages.size(), 1u);

    // A left-button band lets the right button's release pass.
    gestures.messages.clear();
    Give(Kind::MouseMove, 70, 60);
    Give(Kind::RightUp, 75, 65);
    Give(Kind::LeftUp, 80, 70);
    ASSERT_EQ(TrackRubberBandRect(&dc, 50, 50, band), 1);
    EXPECT_EQ(band, (TIntRect{50, 50, 80, 70}));
}

TEST_F(Tracker, ALineCountsWhenItsEndIsMoreThanThreePixelsAway) {
    TLineTracker line;
    line.colour = {0xFF00, 0, 0, 0};
    line.penWidth = 2;
    TIntPoint end{-1, -1};
    Give(Kind::MouseMove, 52, 52);
    Give(Kind::LeftUp, 52, 52);
    EXPECT_EQ(TrackLine(line, &dc, 50, 50, end, 0, 0, 200, 200), 0) << "2 pixels is no line";

    Give(Kind::MouseMove, 54, 50);
    Give(Kind::MouseMove, 90, 70);
    Give(Kind::LeftUp, 90, 70);
    dc.ops.clear();
    ASSERT_EQ(TrackLine(line, &dc, 50, 50, end, 10, 10, 150, 150), 1);
    EXPECT_EQ(At(end), "90,70");
    std::map<std::string, int> lines;
    for (const TDrawOp& op : dc.ops) {
        ASSERT_EQ(op.kind, TDrawOp::Kind::Line);
        EXPECT_EQ(op.state.rop, kRopNotXorPen);
        EXPECT_EQ(op.state.penWidth, 2);
        EXPECT_EQ(op.colours.foreground, line.colour);
        EXPECT_EQ(op.clip, (TIntRect{10, 10, 150, 150}));
        ++lines[At(op.points[0]) + "-" + At(op.points[1])];
    }
    EXPECT_EQ(lines.count("50,50-90,70"), 1u);
    for (const auto& [segment, times] : lines) EXPECT_EQ(times % 2, 0) << segment << " drawn and taken away";
    EXPECT_EQ(dc.GetROP2(), kRopCopyPen) << "the context's pen is put back";
    EXPECT_EQ(dc.GetPenWidth(), 1);
}

}  // namespace
}  // namespace bw
