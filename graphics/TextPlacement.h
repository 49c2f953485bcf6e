#pragma once
// Where the text of a box starts: the baseline point from the font's metrics.
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"

namespace bw {

// Horizontal text: x by the alignment (0 left, 1 centre, -1 right), an italic font
// starting a fifth of its ascent further left, and the line centred vertically.
// Vertical text (running upwards): y by the alignment from the bottom, x centred.
TIntPoint TextAnchor(const TTextMetrics& metrics, int textWidth, const TIntRect& box, int alignment, bool vertical);

}  // namespace bw
