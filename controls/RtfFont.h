#pragma once
// The report writer's current character format and the colour of its caution and
// error lines.
#include <cstdint>
#include <string>

#include "core/settings/FontSpec.h"

namespace bw {

constexpr int32_t kRtfUnderline = 1;
constexpr int32_t kRtfBold = 2;
constexpr int32_t kRtfItalic = 4;
// The writer's two kinds of reduced text (three quarters of the current size).
constexpr int32_t kRtfReducedA = 16;
constexpr int32_t kRtfReducedB = 32;

struct TRtfFont {
    std::string faceName;
    int32_t pointSize = 0;
    int32_t styleFlags = 0;

    // A run in this format differs from the current font only when it names a face,
    // a size above 0 or style flags.
    bool IsPlainRun() const { return faceName.empty() && pointSize <= 0 && styleFlags == 0; }
    friend bool operator==(const TRtfFont&, const TRtfFont&) = default;
};

// Weight 700 or more bold, the italic and underline flags, the font's point size.
TRtfFont RtfFontFromSpec(const TFontSpec& fontRecord);

struct TRtfColour {
    uint16_t red, green, blue, fourth;
};

// Magenta from start-up on; nothing changes it.
extern const TRtfColour RtfMessageColour;

// The 32-bit colour value: the channels' high bytes, red lowest; the fourth word's
// low byte on top.
uint32_t RtfColourValue(const TRtfColour& colour);

}  // namespace bw
