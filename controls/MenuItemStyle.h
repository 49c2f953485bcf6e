#pragma once
// How the menu items of a command look: two values the menu manager keeps (the command's
// image, -1 for none, and whether the item is enabled), then bold, underline and italic
// text (non-zero: on).
namespace bw {

struct TMenuItemStyle {
    int image = -1;
    int enabled = 1;
    int bold = 0;
    int underline = 0;
    int italic = 0;
    friend bool operator==(const TMenuItemStyle&, const TMenuItemStyle&) = default;
};

}  // namespace bw
