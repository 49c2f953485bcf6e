#include "controls/TrackerInput.h"

namespace bw {

bool THeadlessTrackerInput::Capture(TDrawTarget&) {
    if (!hasWindow || captured) return false;
    captured = true;
    return true;
}

bool THeadlessTrackerInput::NextMessage(TTrackMessage& message) {
    if (!captured || messages.empty()) return false;
    message = messages.front();
    messages.pop_front();
    return true;
}

}  // namespace bw

template <>
bw::TTrackerInput& plat::ServiceSlot<bw::TTrackerInput>::Fallback() {
    static bw::THeadlessTrackerInput headless{false};
    return headless;
}
