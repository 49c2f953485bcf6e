/*
 * Turns cursor numbers into cursor shapes and keeps one table of the shared cursors, filled on
 * first use through LoadDrawCursor. Start-up goes through LoadSharedCursors, which ends by showing
 * the wait cursor from that table.
 */
#include "graphics/Cursors.h"

#include "core/numbers/NumberFormat.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"

namespace bw {

namespace {

// The order is part of the interface, since callers index the table: kSharedWaitCursor is 1 and
// must meet number 4, which loads as the wait shape.
constexpr std::array<int, kSharedCursorCount> kSharedNumbers{1,    4,    2,    3,   256, 257, 6,   5,   1006, 1014,
                                                             1015, 1013, 1007, 101, 103, 102, 104, 105, 106,  107};

bool In(int n, int low, int high) { return n >= low && n <= high; }

}  // namespace

TCursor LoadDrawCursor(int number) {
    using S = TCursorShape;
    switch (number) {
        case 0: case 1002: case 1006: case 1007: case 1014: case 1080: case 1081: return {S::Arrow};
        case 1: return {S::IBeam};
        case 2: case 3: case 1012: return {S::Cross};
        case 4: return {S::Wait};
        case 5: return {S::SizeNS};
        case 6: case 256: return {S::SizeWE};
        case 257: case 1008: return {S::SizeAll};
        case 1013: return {S::SizeNWSE};
        case 1015: return {S::SizeNESW};
        // The views' own: a frame corner, a top or bottom edge, a left or right edge,
        // and zoom.
        case 103: return {S::SizeAll};
        case 104: return {S::SizeNS};
        case 105: return {S::SizeWE};
        case 106: return {S::Cross};
        default: break;
    }
    // The gap counts: 3208 and 3209 lie in neither range and get the no-entry cursor, as do the
    // shared numbers 101, 102 and 107.
    if (In(number, 3200, 3207) || In(number, 3210, 3214)) return {S::Wait};
    // No picture of its own for any other number.
    return {S::NoEntry};
}

TCursor ArrowCursor() { return {TCursorShape::Arrow}; }

const std::array<TCursor, kSharedCursorCount>& SharedCursors() {
    // The lambda runs once, at the first call; later calls return the same array.
    static const std::array<TCursor, kSharedCursorCount> cursors = [] {
        std::array<TCursor, kSharedCursorCount> loaded{};
        for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = LoadDrawCursor(kSharedNumbers[i]);
        return loaded;
    }();
    return cursors;
}

void LoadSharedCursors() {
    ResetNumberMode();
    HatchPatterns();
    SetDrawCursor(SharedCursors()[kSharedWaitCursor], false);
}

}  // namespace bw
