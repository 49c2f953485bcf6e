#pragma once
// Colours between two colours, for graded colour scales (hue sweeps of result diagrams
// and design efficiencies).
#include "core/files/Colour.h"
#include "graphics/Colours.h"

namespace bw {

// The colour at `position` (clamped to 0..1) on the straight line from a to b in hue,
// saturation and value; the hue does not wrap past 1 to 0.
TColour InterpolateColour(const THsvColour& a, const THsvColour& b, double position);
// The same between the hues and saturations of a and b at full value.
TColour InterpolateColourHue(const TColour& a, const TColour& b, double position);

}  // namespace bw
