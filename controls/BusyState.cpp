#include "controls/BusyState.h"

#include "controls/Progress.h"
#include "platform/BusyInput.h"

namespace bw {

namespace {

constexpr int kEscape = 27;
constexpr int64_t kPollTicks = 20;

TBusyState gBusy;
int gStatusProgressObjects = 0;

void SetBusy(int active, int kind) {
    plat::BusyInput& input = plat::CurrentBusyInput();
    gBusy.kind = kind;
    gBusy.active = active;
    gBusy.aborted = 0;
    gBusy.mouseAborts = 0;
    if (active) {
        gBusy.lastPoll = BusyTicks();
        if (!gBusy.waitCursor) {
            input.BeginWaitCursor();
            gBusy.waitCursor = true;
        }
    } else {
        gBusy.lastPoll = 0;
        if (gBusy.waitCursor) {
            input.EndWaitCursor();
            gBusy.waitCursor = false;
        }
        input.BusyEnded();
    }
}

}  // namespace

const TBusyState& BusyState() { return gBusy; }

int64_t BusyTicks() {
    const int64_t ms = plat::CurrentBusyInput().SteadyMilliseconds();
    return (ms < 0 ? -ms : ms) * 60 / 1000;
}

void BeginBusy(int kind) {
    SetBusy(1, kind);
    PumpProgress();
}

void BeginBusyQuietly(int kind) { SetBusy(1, kind); }

void PumpProgress() {
    if (!gBusy.active && gStatusProgressObjects <= 0) return;
    const int64_t t = BusyTicks();
    const int64_t elapsed = t - gBusy.lastPoll;
    if ((elapsed < 0 ? -elapsed : elapsed) <= kPollTicks) return;
    gBusy.lastPoll = t;
    if (gBusy.aborted) return;
    plat::BusyInput& input = plat::CurrentBusyInput();
    if (gBusy.waitCursor) input.RestoreWaitCursor();
    // A status-bar progress keeps the operation abortable after an inner busy state
    // ended: the Escape the poll took must not be lost.
    const bool abortable = gBusy.active || gStatusProgressObjects > 0;
    const int key = input.TakeKeyDown();
    if (key == kEscape && abortable) gBusy.aborted = 1;
    if (gBusy.mouseAborts && input.TakeLeftClick() && gBusy.active) gBusy.aborted = 1;
}

void EndBusy() {
    SetBusy(0, -1);
    plat::CurrentBusyInput().ShowArrowCursor(false);
}

void EndBusyQuietly() { SetBusy(0, -1); }

int IsAborted() { return gBusy.aborted; }

bool KeepGoing() {
    PumpProgress();
    return !IsAborted();
}

void EnableMouseAbort() {
    if (gBusy.active) gBusy.mouseAborts = 1;
}

void SetAborted(int flag) {
    if (gBusy.active) gBusy.aborted = flag;
}

void ResetBusyState() {
    SetBusy(0, 0);
    SetProgressWindowMode(0);
}

void AddStatusProgressObject(int delta) {
    gStatusProgressObjects += delta;
    // The last one gone with no busy state: nothing is left that could read the flag, and
    // nothing polls any more, so the paints its polls held (of the windows that a dialog
    // closed meanwhile had covered) are given back.
    if (delta < 0 && gStatusProgressObjects <= 0 && !gBusy.active) {
        gBusy.aborted = 0;
        plat::CurrentBusyInput().BusyEnded();
    }
}

TBusyScope::TBusyScope(int kind) : kind_(kind) {
    if (kind_ != -1) BeginBusy(kind_);
}

TBusyScope::~TBusyScope() {
    if (kind_ != -1) EndBusy();
    else plat::CurrentBusyInput().ShowArrowCursor(true);
    kind_ = -1;
}

void TBusyScope::Poll() {
    if (kind_ != -1) PumpProgress();
}

TRedrawBusy::TRedrawBusy() : own_(gBusy.active == 0) {
    if (!own_) return;
    BeginBusy(0);
    EnableMouseAbort();
}

TRedrawBusy::~TRedrawBusy() {
    if (own_) EndBusy();
}

}  // namespace bw
