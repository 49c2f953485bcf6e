#include "controls/BusyState.h"

#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using Busy = test::ControlsTest;

constexpr int kEscape = 27;

TEST_F(Busy, EscapeAbortsAtTheNextPollAndEndBusyClearsIt) {
    BeginBusy(3);
    EXPECT_EQ(BusyState().active, 1);
    EXPECT_EQ(input.waitCursorDepth, 1);
    input.PressKey(kEscape);
    PumpProgress();  // no time has passed: no poll
    EXPECT_EQ(IsAborted(), 0);
    input.Advance(340);  // 20.4 ticks: still within the interval
    PumpProgress();
    EXPECT_EQ(IsAborted(), 0);
    input.Advance(10);  // 21 ticks since the start
    PumpProgress();
    EXPECT_EQ(IsAborted(), 1);
    EndBusy();
    EXPECT_EQ(IsAborted(), 0);
    EXPECT_EQ(input.waitCursorDepth, 0);
    EXPECT_TRUE(input.arrowShown);
}

TEST_F(Busy, TightLoopPollsAtMostEvery21Ticks) {
    BeginBusy(0);
    const int before = input.polls;
    for (int ms = 0; ms < 3000; ++ms) {  // 3 s of 1 ms steps
        input.Advance(1);
        PumpProgress();
    }
    const int polls = input.polls - before;
    EXPECT_GE(polls, 8);
    EXPECT_LE(polls, 9);  // 180 ticks / 21
    EndBusy();
}

TEST_F(Busy, OtherKeysAreTakenOnePerPollAndLost) {
    BeginBusy(0);
    input.PressKey('A');
    input.PressKey(kEscape);
    input.Advance(400);
    PumpProgress();
    EXPECT_EQ(IsAborted(), 0);
    EXPECT_EQ(input.keysTaken, std::vector<int>{'A'});
    input.Advance(400);
    PumpProgress();
    EXPECT_EQ(IsAborted(), 1);
    // Once aborted nothing more is looked at.
    input.PressKey('B');
    input.Advance(400);
    PumpProgress();
    EXPECT_EQ(input.keysTaken.size(), 2u);
    EndBusy();
}

TEST_F(Busy, ClickAbortsOnlyAfterEnableMouseAbort) {
    EnableMouseAbort();  // inactive: no effect
    SetAborted(1);
    EXPECT_EQ(IsAborted(), 0);
    BeginBusy(0);
    input.Click();
    input.Advance(400);
    PumpProgress();
    EXPECT_EQ(IsAborted(), 0);
    EnableMouseAbort();
    input.Click();
    input.Advance(400);
    PumpProgress();
    EXPECT_EQ(IsAborted(), 1);
    EndBusy();
}

TEST_F(Busy, NestedBusyStatesDoNotNest) {
    BeginBusy(1);
    BeginBusy(2);  // restarts: one wait cursor
    EXPECT_EQ(input.waitCursorDepth, 1);
    EndBusy();  // ends it for everybody
    EXPECT_EQ(input.waitCursorDepth, 0);
    input.PressKey(kEscape);
    input.Advance(400);
    PumpProgress();  // the outer operation can no longer be aborted
    EXPECT_EQ(IsAborted(), 0);
    // The initial polls of both BeginBusy calls found no time passed, and the poll
    // after EndBusy found no busy state: the queue was never looked at, so the
    // Escape is still the window system's.
    EXPECT_EQ(input.polls, 0);
    EXPECT_TRUE(input.keysTaken.empty());
}

TEST_F(Busy, StatusBarProgressKeepsTheOuterOperationAbortable) {
    BeginProgress("", "Analysing", 10);  // status-bar kind: begins the busy state itself
    BeginBusy(2);
    EndBusy();  // an inner operation ended the busy state
    EXPECT_EQ(BusyState().active, 0);
    input.PressKey(kEscape);
    input.Advance(400);
    PumpProgress();
    EXPECT_EQ(IsAborted(), 1);  // the Escape that the poll took is not lost
    EndProgress();
    EXPECT_EQ(IsAborted(), 0);
}

// What the polls held (keys, clicks, the paints of windows a closed dialog uncovered) is
// given back when the last poller goes: the busy state's end, or the end of a status-bar
// progress that outlived it.
TEST_F(Busy, TheHeldInputIsGivenBackWhenNothingPollsAnyMore) {
    BeginProgress("", "Analysing", 10);
    BeginBusy(2);
    EndBusy();
    const int ends = input.busyEnds;
    input.Advance(400);
    PumpProgress();
    EXPECT_GT(input.polls, 0) << "the progress still polls";
    EndProgress();
    EXPECT_EQ(input.busyEnds, ends + 1) << "the progress's polls ended";
}

TEST_F(Busy, ScopeWithKindMinusOneHoldsNoState) {
    {
        TBusyScope none(-1);
        EXPECT_EQ(BusyState().active, 0);
    }
    EXPECT_TRUE(input.arrowForced);
    {
        TBusyScope scope(4);
        EXPECT_EQ(BusyState().kind, 4);
        input.PressKey(kEscape);
        input.Advance(400);
        scope.Poll();
        EXPECT_EQ(IsAborted(), 1);
    }
    EXPECT_EQ(BusyState().active, 0);
    EXPECT_EQ(BusyState().kind, -1);
}

// A redraw stops at a click as at Escape; one drawn inside a film's busy state (the
// film's frames) leaves that state running with its abort, so that Escape still stops the
// film after its first frame.
TEST_F(Busy, ARedrawStopsAtAClickAndLeavesAnOuterBusyStateAsItWas) {
    {
        const TRedrawBusy redraw;
        EXPECT_EQ(BusyState().active, 1);
        input.Click();
        input.Advance(400);
        PumpProgress();
        EXPECT_EQ(IsAborted(), 1);
    }
    EXPECT_EQ(BusyState().active, 0);
    EXPECT_EQ(IsAborted(), 0);

    BeginBusy(5);
    {
        const TRedrawBusy frame;
        input.Click();
        input.Advance(400);
        PumpProgress();
        EXPECT_EQ(IsAborted(), 0) << "the film takes no clicks unless it asked for them";
        input.PressKey(kEscape);
        input.Advance(400);
        PumpProgress();
    }
    EXPECT_EQ(BusyState().active, 1);
    EXPECT_EQ(BusyState().kind, 5);
    EXPECT_EQ(IsAborted(), 1) << "the Escape of a frame stops the film";
    EndBusy();
}

}  // namespace
}  // namespace bw
