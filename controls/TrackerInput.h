#pragma once
// What the window system gives a mouse gesture: the mouse captured for the window that a
// drawing context draws for, and the messages that arrive while the gesture runs, one at
// a time in the order they happened. Messages a gesture does not take (paints, other
// windows' input) are handled by the window system as usual while it waits.
#include <cstdint>
#include <deque>

#include "core/geometry/PlaneGeometry.h"
#include "platform/Service.h"

namespace bw {

class TDrawTarget;

struct TTrackMessage {
    enum class Kind { MouseMove, LeftDown, LeftUp, LeftDoubleClick, RightDown, RightUp, KeyDown, Timer };
    Kind kind = Kind::Timer;
    // In the client coordinates of the window (device pixels).
    TIntPoint point{0, 0};
    // KeyDown: the key's code (the usual virtual-key numbers).
    int key = 0;
    // When it happened, in milliseconds of a steady clock.
    uint32_t time = 0;
};

class TTrackerInput {
public:
    virtual ~TTrackerInput() = default;
    // Captures the mouse for the context's window and starts the gesture's keep-alive
    // ticks; false when the context has no window or a window holds the capture already.
    virtual bool Capture(TDrawTarget& context) = 0;
    // Paints what waits to be painted in the window.
    virtual void UpdateWindow() = 0;
    // Waits for the next message; false when the window lost the capture.
    virtual bool NextMessage(TTrackMessage& message) = 0;
    virtual void Release() = 0;
};

// Without a window system no gesture runs; tests give their messages instead.
class THeadlessTrackerInput : public TTrackerInput {
public:
    explicit THeadlessTrackerInput(bool windows = true) : hasWindow(windows) {}
    bool Capture(TDrawTarget& context) override;
    void UpdateWindow() override {}
    // The queued messages, then the capture is lost.
    bool NextMessage(TTrackMessage& message) override;
    void Release() override { captured = false; }

    void Queue(TTrackMessage::Kind kind, int x, int y, uint32_t time, int key = 0) {
        messages.push_back({kind, {x, y}, key, time});
    }

    // Whether contexts have a window that can take the capture.
    bool hasWindow;
    bool captured = false;
    std::deque<TTrackMessage> messages;
};

}  // namespace bw

template <>
bw::TTrackerInput& plat::ServiceSlot<bw::TTrackerInput>::Fallback();

namespace bw {

inline TTrackerInput& CurrentTrackerInput() { return plat::ServiceSlot<TTrackerInput>::Get(); }

}  // namespace bw
