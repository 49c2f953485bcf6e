#pragma once
// The toolbar toggles of the shared display switches: which switch each command flips,
// the Shift variants of the load and reaction toggles, and which windows draw again.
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

bool IsDisplayToggle(int command);
// The switch a toggle flips; none for any other command.
int32_t* DisplayToggleField(TDisplayFlags& flags, int command);
// Flips the command's switch (with Shift, as the load and reaction toggles take it) and
// says what to draw again; false, with nothing changed, for any other command.
bool ApplyDisplayToggle(TDisplayFlags& flags, int command, bool shiftDown, TToggleRedraw& redraw);
// The reaction toggles need results of linear static cases or of a time history.
bool IsDisplayToggleEnabled(int command, const TResultsStore& results);

}  // namespace bw
