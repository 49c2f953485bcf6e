/*
 * Turns a font record into the report writer's format and packs a 16-bit-per-channel colour into
 * 32 bits.
 */
#include "controls/RtfFont.h"

namespace bw {

const TRtfColour RtfMessageColour = {65535, 0, 65535, 0};

TRtfFont RtfFontFromSpec(const TFontSpec& source) {
    TRtfFont font;
    font.faceName = source.logFont.FaceName();
    font.pointSize = source.pointSize;
    if (source.logFont.weight >= 700) font.styleFlags |= kRtfBold;
    if (source.logFont.italic) font.styleFlags |= kRtfItalic;
    if (source.logFont.underline) font.styleFlags |= kRtfUnderline;
    return font;
}

uint32_t RtfColourValue(const TRtfColour& c) {
    // Widened before shifting, so the top byte cannot overflow a signed int. RtfMessageColour
    // gives 0x00FF00FF.
    return static_cast<uint32_t>(c.red >> 8) | static_cast<uint32_t>(c.green >> 8) << 8 |
           static_cast<uint32_t>(c.blue >> 8) << 16 | static_cast<uint32_t>(c.fourth & 0xFF) << 24;
}

}  // namespace bw
