#pragma once
// The busy state: a long operation on the interface thread brackets itself with
// BeginBusy/EndBusy and calls PumpProgress from its loops; at most every 20/60 s a
// poll looks for Escape (and a click when enabled) and sets the abort flag.
#include <cstdint>

namespace bw {

struct TBusyState {
    int32_t kind = 0;
    int32_t aborted = 0;
    int32_t mouseAborts = 0;
    int32_t active = 0;
    int64_t lastPoll = 0;  // ticks of 1/60 s
    bool waitCursor = false;
};

// The one busy state (read-only view for tests and diagnostics).
const TBusyState& BusyState();

// Ticks of 1/60 s from the steady clock of the platform.
int64_t BusyTicks();

void BeginBusy(int kind);
void PumpProgress();
// PumpProgress from a loop over very many quick items (a redraw's members or joints),
// at every 64th item: the poll reads the platform's clock, which costs more than an item.
inline void PumpProgressAt(int item) {
    if (item % 64 == 0) PumpProgress();
}
void EndBusy();
int IsAborted();
// PumpProgress for one more object of a long loop: false once the loop is to stop.
bool KeepGoing();
void EnableMouseAbort();
void SetAborted(int flag);
void ResetBusyState();

// Living progress steps shown in the status bar keep the poll alive when no busy
// state is active (counted by the progress services).
void AddStatusProgressObject(int delta);

// Ends the busy state without the arrow cursor (the progress manager's end).
void EndBusyQuietly();
// Starts the busy state without the initial poll.
void BeginBusyQuietly(int kind);

class TBusyScope {
public:
    explicit TBusyScope(int kind);
    ~TBusyScope();
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;
    void Poll();

private:
    int kind_;
};

// A window's redraw inside the busy state, which Escape or a click stops. A redraw made
// inside a busy state already under way (a film's frame) belongs to that one: it starts
// none of its own, so that it neither clears that one's abort nor ends it.
class TRedrawBusy {
public:
    TRedrawBusy();
    ~TRedrawBusy();
    TRedrawBusy(const TRedrawBusy&) = delete;
    TRedrawBusy& operator=(const TRedrawBusy&) = delete;

private:
    bool own_ = false;
};

}  // namespace bw
