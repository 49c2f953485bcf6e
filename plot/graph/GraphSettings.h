#pragma once
// A graph's colours and font: distinct colours made up for its series, their editing in
// the colour picker, and the font and colours kept in a section of the settings store.
#include <cstdint>
#include <functional>
#include <string>

#include "core/settings/FontSpec.h"

namespace bw {

class TGraph;

// The background (light or dark grey) and a colour of its own for every series, as line
// and fill colour. `random` gives the pseudo-random integers the colours are drawn from.
void MakeGraphColours(TGraph& graph, bool light, const std::function<int()>& random);
void MakeGraphColours(TGraph& graph, bool light);

// The colour picker over the background and the series (at most 99); on OK the colours
// are the graph's. False when the user cancelled.
bool EditGraphColours(TGraph& graph);

// The graph font from a "Font Structure" image: a face name without its terminator is cut
// at 31 characters, and an image with a point size outside 1..72 or a height beyond any
// font's leaves `font` as it was. False then.
bool ReadGraphFontImage(const uint8_t* image, TFontSpec& font);

// The font ("Font Structure", 76 bytes) and the colours ("GraphColour<k>red", ...) of the
// background (k = 0) and the series. Reading starts from the default font; colours not
// stored keep the current ones (made afresh first unless `keepColours`).
void LoadGraphSettings(const std::string& section, TGraph& graph, bool keepColours, bool light);
void SaveGraphSettings(const std::string& section, const TGraph& graph);

}  // namespace bw
