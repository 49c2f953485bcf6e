/*
 * Converts colours between 16-bit channels, packed device values, HSV and a rainbow ramp, and
 * holds the colour pair of a plain window. The two interpolations work in HSV and come back
 * through HsvToColour, so its rounding and hue limits apply to graded scales too. The colour pair
 * is one shared object for the whole program. The palette table is separate from all this and
 * checks its own indices on writing.
 */
#include "graphics/Colours.h"

#include <cmath>
#include <new>

#include "core/settings/Settings.h"

namespace bw {

uint32_t DeviceColour(const TColour& colour) { return EncodeColourDword(colour); }

TColour ColourFromDevice(uint32_t value) { return DecodeColourDword(value & 0x00FFFFFFu); }

// The round trip clears each channel's low byte: 0x12FF becomes 0x1200, and full white 0xFFFF
// becomes 0xFF00, so the result need not equal the colour passed in.
TColour NearestDeviceColour(const TColour& colour) { return ColourFromDevice(DeviceColour(colour)); }

namespace {
// Built on first use, so readers get black on white until a pair is set. References handed out
// earlier see later changes.
TDrawColours& SystemColours() {
    static TDrawColours colours;
    return colours;
}

// Cuts the fraction off instead of rounding: 0.5 gives 32767. The input must lie in 0..1 to fit 16
// bits.
uint16_t Channel(double fraction) { return static_cast<uint16_t>(fraction * 65535.0); }
}  // namespace

const TDrawColours& SystemDrawColours() { return SystemColours(); }

void SetSystemDrawColours(const TDrawColours& colours) { SystemColours() = colours; }

TColour HsvToColour(const THsvColour& hsv) {
    const double v = hsv.value, s = hsv.saturation;
    if (v <= 0.0) return ColourBlack;
    double f = 6.0 * hsv.hue;
    // Hue 1 is the same red as hue 0; without this it would give sector 6, which the switch has no
    // case for.
    if (f >= 6.0) f = 0.0;
    const int i = static_cast<int>(std::floor(f));
    const double fr = f - i;
    const double p = v * (1.0 - s), q = v * (1.0 - s * fr), t = v * (1.0 - s * (1.0 - fr));
    double r = v, g = p, b = q;
    // One channel is at v, one at p, and the third rises (t) or falls (q) within the sector. Hue
    // 0.25 at full saturation and value gives f = 1.5, sector 1 and q = 0.5, hence red 32767,
    // green 65535, blue 0.
    switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: break;  // 5
    }
    return {Channel(r), Channel(g), Channel(b), 0};
}

THsvColour ColourToHsv(const TColour& colour) {
    const double r = colour.red / 65535.0, g = colour.green / 65535.0, b = colour.blue / 65535.0;
    const double mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b)), d = mx - mn;
    THsvColour hsv;
    hsv.value = static_cast<float>(mx);
    hsv.saturation = mx == 0.0 ? 0.0f : static_cast<float>(d / mx);
    // Greys and black keep hue 0; going on would divide by d = 0.
    if (hsv.saturation == 0.0f) return hsv;
    double h;
    // The largest channel picks a third of the circle and the smallest one the half of it. Pure
    // red has green as its minimum, so h = 5 + 1 = 6, which is folded back to 0 below.
    if (mx == r) h = mn != g ? 1.0 - (mx - g) / d : 5.0 + (mx - b) / d;
    else if (mx == g) h = mn != b ? 3.0 - (mx - b) / d : 1.0 + (mx - r) / d;
    else h = mn != r ? 5.0 - (mx - r) / d : 3.0 + (mx - g) / d;
    h /= 6.0;
    if (h == 1.0) h = 0.0;
    hsv.hue = static_cast<float>(h);
    return hsv;
}

TColour HueRampColour(int position, double brightness) {
    const double c = position / 10922.3333;
    const auto ramp = [](double x) {
        if (x == 6.0) x = 0.0;
        else if (x > 6.0) x -= 6.0 * std::floor(x / 6.0);
        else if (x < 0.0) x = 0.0;
        if (x <= 1.0) return 0.0;
        if (x < 3.0) return (x - 1.0) / 2.0;
        if (x <= 4.0) return 1.0;
        if (x < 6.0) return 1.0 - (x - 4.0) / 2.0;
        return 0.0;
    };
    // The three channels read the same ramp at shifted places. At position 0 and brightness 1 red
    // reads 3 (60000), green 7, wrapped to 1 (0), and blue 5 (30000).
    const auto channel = [&](double x) {
        return static_cast<uint16_t>(std::lround(ramp(x) * 60000.0 * brightness));
    };
    return {channel(c + 3.0), channel(c + 7.0), channel(c + 5.0), 0};
}

bool TPaletteColourTable::SetCount(int n) {
    if (n < 0) return false;
    try {
        entries_.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TPaletteColourTable::SetEntry(int i, int red, int green, int blue) {
    if (i < 1 || i > Count()) return;
    entries_[static_cast<std::size_t>(i - 1)] = {static_cast<uint16_t>(red), static_cast<uint16_t>(green),
                                                 static_cast<uint16_t>(blue), 2};
}

namespace {
float Between(float a, float b, double t) { return static_cast<float>(a + (double(b) - a) * t); }
}  // namespace

TColour InterpolateColour(const THsvColour& a, const THsvColour& b, double position) {
    // A position that is not a number counts as the start.
    const double t = position >= 1.0 ? 1.0 : position > 0.0 ? position : 0.0;
    // The hue takes the direct way through the numbers: halfway from 0.9 to 0.1 is 0.5, cyan, not
    // the red that lies between them on the circle.
    const THsvColour hsv{Between(a.hue, b.hue, t), Between(a.saturation, b.saturation, t),
                         Between(a.value, b.value, t)};
    TColour colour = HsvToColour(hsv);
    colour.flags = 0;
    return colour;
}

TColour InterpolateColourHue(const TColour& a, const TColour& b, double position) {
    THsvColour ha = ColourToHsv(a), hb = ColourToHsv(b);
    // Brightness is discarded, so black, which has saturation 0, counts as white here.
    ha.value = hb.value = 1.0f;
    return InterpolateColour(ha, hb, position);
}

}  // namespace bw
