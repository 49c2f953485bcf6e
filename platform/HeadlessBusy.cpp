#include "platform/HeadlessBusy.h"

namespace plat {

int64_t HeadlessBusyInput::SteadyMilliseconds() {
    if (manual_) {
        const int64_t now = now_;
        now_ += step_;
        return now;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int HeadlessBusyInput::TakeKeyDown() {
    ++polls;
    if (keys_.empty()) return 0;
    const int key = keys_.front();
    keys_.pop_front();
    keysTaken.push_back(key);
    return key;
}

bool HeadlessBusyInput::TakeLeftClick() {
    const bool was = click_;
    click_ = false;
    return was;
}

void HeadlessBusyInput::BusyEnded() {
    ++busyEnds;
    keys_.clear();
    click_ = false;
}

template <>
BusyInput& ServiceSlot<BusyInput>::Fallback() {
    static HeadlessBusyInput headless;
    return headless;
}

template <>
BusyPump& ServiceSlot<BusyPump>::Fallback() {
    static BusyPump none;
    return none;
}

template <>
StatusBar& ServiceSlot<StatusBar>::Fallback() {
    static HeadlessStatusBar headless;
    return headless;
}

}  // namespace plat
