#pragma once
// The developer mode: on when the settings section's integer "Mode" holds the one
// value that switches it on (the Result window then adds its capacity sheet).

namespace bw {

constexpr int kHiddenModeValue = 4731906;

bool IsHiddenModeOn();

}  // namespace bw
