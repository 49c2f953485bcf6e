#pragma once
// How a long run started from a command hears that the user wants it stopped: the command
// owns the progress window and the busy state, the run only asks.
#include <functional>

namespace bw {

// Answers true when the user asked to stop.
using TAbortPoll = std::function<bool()>;

}  // namespace bw
