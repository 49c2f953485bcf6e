#pragma once
// The toolbar toggles of the shared display switches, a row each: the switch each command
// flips (with Shift, as the load and reaction toggles take it), checked while it is on,
// and which windows draw again.
#include <functional>

#include "document/CommandRouting.h"
#include "views/DisplayFlags.h"

namespace bw {

class TResultsStore;

// What a toggle asks to be drawn again: kind 0 stands for the Frame, Load and Plot
// windows together. With `drawRectOnly` only the drawing rectangle is invalidated,
// otherwise the whole window.
struct TToggleRedraw {
    int kind = 0;
    bool drawRectOnly = true;
    friend bool operator==(const TToggleRedraw&, const TToggleRedraw&) = default;
};

// The toggles of the switches; after a flip `redraw` hears what to draw again. The
// reaction toggles need results of linear static cases or of a time history.
TCommandTable DisplayToggleTable(TDisplayFlags& flags, const TResultsStore& results,
                                 std::function<void(const TToggleRedraw&)> redraw);

}  // namespace bw
