/*
 * Chooses, edits, loads and saves the colours and font of a graph. Index 0 stands for the
 * background and 1 upward for the series, and colours are changed through the graph's
 * SetSeriesColours. Loading sets a font first, then generates colours unless told to keep them,
 * and finally lets stored values override the colours in place. Saving writes the same keys that
 * loading reads, so the two must change together.
 */
#include "plot/graph/GraphSettings.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "controls/ColourPicker.h"
#include "core/settings/Settings.h"
#include "graphics/FontTable.h"
#include "plot/graph/Graph.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kMaxCandidates = 101;
constexpr int kLevelStep = 13107;  // one of the five steps from 0 to full
constexpr int kDistinctSeries = 20;  // series compared with all before them

struct TLevels {
    int r = 0, g = 0, b = 0;
};

TColour ColourOf(const TLevels& l, double factor) {
    const auto channel = [&](int level) {
        // Level 5 times the step is exactly 65535, so the light factor 1.05 would overflow 16 bits
        // without the cap. With 0.9 the full level becomes 58981.
        return static_cast<uint16_t>(std::min(65535.0, std::trunc(level * kLevelStep * factor)));
    };
    return {channel(l.r), channel(l.g), channel(l.b), 0};
}

bool Acceptable(const TLevels& c, const TLevels& previous, const TGraph& graph, int series, double factor) {
    const bool has5 = c.r == 5 || c.g == 5 || c.b == 5, has0 = c.r == 0 || c.g == 0 || c.b == 0;
    // One channel at full and another at zero keep the colour strongly saturated and rule out
    // greys, black and white.
    if (!has5 || !has0) return false;
    if (series <= kDistinctSeries) {
        // The earlier colours went through the same factor, so equal levels compare as equal
        // colours.
        const TColour colour = ColourOf(c, factor);
        for (int s = 1; s < series; ++s)
            if (graph.Series(s).lineColour == colour) return false;
    }
    // Neighbouring series must differ by at least 3 levels in one channel or more.
    if (std::abs(c.r - previous.r) <= 2 && std::abs(c.g - previous.g) <= 2 && std::abs(c.b - previous.b) <= 2)
        return false;
    // Colours that look washed out or too close to the background's greys.
    if (c.r == 5 && (c.g == 1 || c.b == 1)) return false;
    if (c.b == 5 && (c.g == 1 || c.r == 1)) return false;
    if (c.g == 5 && c.r <= 3 && c.b <= 2) return false;
    return true;
}

std::string ColourValueName(int k, const char* channel) { return "GraphColour" + std::to_string(k) + channel; }

}  // namespace

// Tries random levels for each series until Acceptable agrees. After 101 failed attempts the last
// candidate is used as it is, so the loop always ends, though the colour may then break the rules.
void MakeGraphColours(TGraph& graph, bool light, const std::function<int()>& random) {
    const double factor = light ? 1.05 : 0.9;
    const TColour back = light ? GraphColour::LightBackground : GraphColour::DarkBackground;
    graph.SetSeriesColours(0, back, back);
    TLevels previous;
    for (int s = 1; s <= graph.SeriesCount(); ++s) {
        TLevels candidate;
        for (int attempt = 0; attempt < kMaxCandidates; ++attempt) {
            // The remainder is made positive because random may return negative numbers. Braces
            // fix the order of the three calls as red, green, blue, so a given sequence always
            // yields the same colours.
            candidate = {std::abs(random() % 6), std::abs(random() % 6), std::abs(random() % 6)};
            if (Acceptable(candidate, previous, graph, s, factor)) break;
        }
        previous = candidate;
        const TColour colour = ColourOf(candidate, factor);
        // Must be stored before the next round, since Acceptable reads the earlier colours from
        // the graph.
        graph.SetSeriesColours(s, colour, colour);
    }
}

void MakeGraphColours(TGraph& graph, bool light) {
    // The fixed seed gives the same sequence in each run of the program, but the generator lives
    // on between calls, so a second call continues with other colours.
    static std::minstd_rand generator(0x5EED);
    MakeGraphColours(graph, light, [] { return static_cast<int>(generator()); });
}

// Entry 1 is the background and entry k is series k - 1. The graph is changed only after
// PickColour returns true. Series beyond the list's limit are not offered and keep their colours.
bool EditGraphColours(TGraph& graph) {
    TNamedColourList list;
    const int entries = std::min(graph.SeriesCount() + 1, TNamedColourList::kMaxEntries);
    if (!list.Resize(entries)) return false;
    list.Entry(1)->name = GetStrMenuText(texts::GraphTexts::Background);
    list.Entry(1)->colour = graph.Background();
    for (int k = 2; k <= entries; ++k) {
        const TGraphSeries& s = graph.Series(k - 1);
        list.Entry(k)->name = s.name;
        list.Entry(k)->colour = s.style == GraphStyle::Area ? s.fillColour : s.lineColour;
    }
    if (!PickColour(list)) return false;
    const TColour back = list.Entry(1)->colour;
    graph.SetSeriesColours(0, back, back);
    for (int k = 2; k <= entries; ++k) {
        const TGraphSeries& s = graph.Series(k - 1);
        const TColour colour = list.Entry(k)->colour;
        // An area takes the picked colour for both line and fill, while other styles keep their
        // fill.
        graph.SetSeriesColours(k - 1, colour, s.style == GraphStyle::Area ? colour : s.fillColour);
    }
    return true;
}

// Decodes into a copy, so an image that fails the checks leaves the caller's font untouched.
bool ReadGraphFontImage(const uint8_t* image, TFontSpec& font) {
    TFontSpec read = font;
    DecodeFontSpec(image, read);
    // Ends the name within its array, whatever bytes the image held.
    read.logFont.faceName.back() = 0;
    constexpr int32_t kLargestHeight = 2000;
    if (read.pointSize < 1 || read.pointSize > 72 || std::abs(read.logFont.height) > kLargestHeight) return false;
    font = read;
    return true;
}

void LoadGraphSettings(const std::string& section, TGraph& graph, bool keepColours, bool light) {
    TFontSpec font = DefaultFontSpec();
    TFontSpecImage image{};
    // If nothing is read or the image is rejected, the default font stays in force.
    if (ReadProfileBinary(section, GetStrMenuText(texts::SettingsNames::FontStructure), image.data(),
                          image.size()))
        ReadGraphFontImage(image.data(), font);
    graph.SetFont(font);
    if (!keepColours) MakeGraphColours(graph, light);
    for (int k = 0; k <= graph.SeriesCount(); ++k) {
        TColour now, fill;
        graph.GetSeriesColours(k, now, fill);
        const auto channel = [&](const char* name, uint16_t current) {
            // The colour in place is the fallback for a missing key. Channels pass through signed
            // 16-bit values: 65535 is kept as -1 and the cast turns it back.
            return static_cast<uint16_t>(GetProfileInteger(section, ColourValueName(k, name), static_cast<int16_t>(current)));
        };
        const TColour colour{channel("red", now.red), channel("green", now.green), channel("blue", now.blue),
                             channel("flag", now.flags)};
        graph.SetSeriesColours(k, colour, colour);
    }
}

void SaveGraphSettings(const std::string& section, const TGraph& graph) {
    const TFontSpecImage image = EncodeFontSpec(graph.Font());
    WriteProfileBinary(section, GetStrMenuText(texts::SettingsNames::FontStructure), image.data(), image.size());
    WriteProfileInteger(section, "NumberOfColors", static_cast<int16_t>(graph.SeriesCount() + 1));
    for (int k = 0; k <= graph.SeriesCount(); ++k) {
        // Only the first of the two colours is stored. Loading gives it to both, so a separate
        // fill colour does not survive a save and load.
        TColour colour, fill;
        graph.GetSeriesColours(k, colour, fill);
        WriteProfileInteger(section, ColourValueName(k, "red"), static_cast<int16_t>(colour.red));
        WriteProfileInteger(section, ColourValueName(k, "green"), static_cast<int16_t>(colour.green));
        WriteProfileInteger(section, ColourValueName(k, "blue"), static_cast<int16_t>(colour.blue));
        WriteProfileInteger(section, ColourValueName(k, "flag"), static_cast<int16_t>(colour.flags));
    }
}

}  // namespace bw
