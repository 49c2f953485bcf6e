#pragma once
// When the result commands may run: results are not chosen while the window in front
// shows none (the Frame window), and a case only while the window in front takes one
// (a Data window sheet of one case's rows). Unset, both always may.
#include <functional>

namespace bw {

struct TResultGate {
    std::function<bool()> resultsOpen;
    std::function<bool()> choiceOpen;

    bool Results() const { return !resultsOpen || resultsOpen(); }
    bool Choice() const { return Results() && (!choiceOpen || choiceOpen()); }
};

}  // namespace bw
