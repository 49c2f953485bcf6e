#pragma once
// The cursors by number, and the cursors shared by the whole program.
#include <array>

#include "graphics/DrawTarget.h"

namespace bw {

// The cursor of a number: system cursors for the numbers that name them, else the
// program's own cursor of that number; the no-entry cursor when there is none.
TCursor LoadDrawCursor(int number);
TCursor ArrowCursor();

// The 20 cursors the program loads at start-up (cursor numbers 1, 4, 2, 3, 256, 257, 6,
// 5, 1006, 1014, 1015, 1013, 1007, 101, 103, 102, 104, 105, 106, 107); the second is
// the wait cursor.
constexpr int kSharedCursorCount = 20;
const std::array<TCursor, kSharedCursorCount>& SharedCursors();
constexpr int kSharedWaitCursor = 1;

// Start-up: the number format, the hatch patterns, the shared cursors, and the wait
// cursor for the current drawing context.
void LoadSharedCursors();

}  // namespace bw
