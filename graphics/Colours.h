#pragma once
// Colours of the drawing layer: a colour's device value, black and white, the colour
// pair of a drawing context, the HSV conversions and the hue ramp of rendered results,
// and the colour table a palette is made from.
#include <cstdint>
#include <vector>

#include "core/files/Colour.h"

namespace bw {

inline constexpr TColour ColourBlack{0, 0, 0, 0};
inline constexpr TColour ColourWhite{0xFFFF, 0xFFFF, 0xFFFF, 0};
// The views' grid, crosshair and clipping-box frame, drawn NOT-XOR: a mid grey shows as
// itself on white and stays visible on dark colours.
inline constexpr TColour ColourGrid{0x8000, 0x8000, 0x8000, 0};

// The device value: the channels' high bytes, red lowest, and the flags' low byte on
// top (the stored colour value of the settings).
uint32_t DeviceColour(const TColour& colour);
// Each byte of the value times 256, flags 0; the top byte is not a channel.
TColour ColourFromDevice(uint32_t value);
// What a true-colour device shows of a colour: its device bytes, flags 0.
TColour NearestDeviceColour(const TColour& colour);

// Foreground (text) then background colour.
struct TDrawColours {
    TColour foreground = ColourBlack;
    TColour background = ColourWhite;
    friend bool operator==(const TDrawColours&, const TDrawColours&) = default;
};

// The colours of a plain window (window text, window), as the window system gave them
// when a drawing context last began.
const TDrawColours& SystemDrawColours();
void SetSystemDrawColours(const TDrawColours& colours);

// Hue 0 is red and runs through yellow, green, cyan, blue and magenta back to red at 1.
struct THsvColour {
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
};

TColour HsvToColour(const THsvColour& hsv);
THsvColour ColourToHsv(const TColour& colour);
// Position 0..65535 along the rainbow ramp, brightness 0..1; channels up to 60000.
TColour HueRampColour(int position, double brightness);

// Colours between two colours, for graded colour scales (hue sweeps of result diagrams
// and design efficiencies). The colour at `position` (clamped to 0..1) on the straight
// line from a to b in hue, saturation and value; the hue does not wrap past 1 to 0.
TColour InterpolateColour(const THsvColour& a, const THsvColour& b, double position);
// The same between the hues and saturations of a and b at full value.
TColour InterpolateColourHue(const TColour& a, const TColour& b, double position);

// A colour of a palette table: channels 0..255, flag word 2 when set by the table.
struct TPaletteColour {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    uint16_t flags = 0;
    friend bool operator==(const TPaletteColour&, const TPaletteColour&) = default;
};

class TPaletteColourTable {
public:
    // False (the table unchanged) for a negative count or when memory runs out.
    bool SetCount(int n);
    int Count() const { return static_cast<int>(entries_.size()); }
    // Entry i (1-based); nothing outside the table.
    void SetEntry(int i, int red, int green, int blue);
    const TPaletteColour& Entry(int i) const { return entries_[static_cast<std::size_t>(i - 1)]; }

private:
    std::vector<TPaletteColour> entries_;
};

}  // namespace bw
