#pragma once
#include <cstdint>

namespace bw {

// The program's colour: three 16-bit channels whose high byte is the device byte
// (device red 0x12 is 0x1200), and a 16-bit flag field (0 plain colour, 1 palette
// index, 2 nearest palette colour).
struct TColour {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    uint16_t flags = 0;

    friend bool operator==(const TColour&, const TColour&) = default;
};

}  // namespace bw
