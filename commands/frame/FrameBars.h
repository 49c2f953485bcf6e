#pragma once
// The Frame window's three tool bars in the order they are made: Generate docked at the top,
// Member beside it (top or bottom only) with the section choice, Joint docked at the left.
#include <functional>

#include "resources/TextId.h"

namespace bw {

enum class TBarDocking { AnySideTop, TopOrBottomBeside, AnySideLeft };

struct TFrameBarLayout {
    int resource;
    TTextId title;
    TBarDocking docking;
    bool sectionChoice;
};

// Makes each bar with `make` (false when its resource failed: that bar is left out and the
// others are still made); 1 when all three were made, else 0.
int CreateFrameBars(const std::function<bool(const TFrameBarLayout&)>& make);

}  // namespace bw
