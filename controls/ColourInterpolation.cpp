/*
 * Blends two colours channel by channel in hue, saturation and value, then converts the result
 * back to a TColour.
 */
#include "controls/ColourInterpolation.h"

namespace bw {

namespace {
float Between(float a, float b, double t) { return static_cast<float>(a + (double(b) - a) * t); }
}  // namespace

TColour InterpolateColour(const THsvColour& a, const THsvColour& b, double position) {
    // A position that is not a number counts as the start.
    const double t = position >= 1.0 ? 1.0 : position > 0.0 ? position : 0.0;
    // Hue is blended like the other two, so halfway from 0.9 to 0.1 is 0.5, by way of the hues
    // between.
    const THsvColour hsv{Between(a.hue, b.hue, t), Between(a.saturation, b.saturation, t),
                         Between(a.value, b.value, t)};
    TColour colour = HsvToColour(hsv);
    // The result carries no flags, whatever the conversion set.
    colour.flags = 0;
    return colour;
}

TColour InterpolateColourHue(const TColour& a, const TColour& b, double position) {
    THsvColour ha = ColourToHsv(a), hb = ColourToHsv(b);
    // Both ends get full value, so the blend stays at full value throughout.
    ha.value = hb.value = 1.0f;
    return InterpolateColour(ha, hb, position);
}

}  // namespace bw
