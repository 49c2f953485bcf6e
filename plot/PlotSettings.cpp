#include "plot/PlotSettings.h"

#include <array>
#include <cstdint>

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kSlotBytes = 8;
constexpr int kLeastThickness = 1;
constexpr int kMostThickness = 4;

void PutShort(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v & 0xFF);
    at[1] = static_cast<uint8_t>(v >> 8);
}
uint16_t GetShort(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }

}  // namespace

bool IsPlotPrecision(int stations) { return stations == 3 || stations == 7 || stations == 15 || stations == 27; }

void LoadPlotSettings(TPlotState& plot, const std::string& section, TOverlayValueSource* source) {
    // Absent or unusable values keep the state's own: a first start keeps its defaults.
    const int precision = GetProfileInteger(section, GetStrMenuText(texts::WindowSettings::Precision),
                                            static_cast<int16_t>(plot.PlotPrecision));
    if (IsPlotPrecision(precision)) plot.PlotPrecision = precision;

    const std::string colours = GetStrMenuText(texts::WindowSettings::Colour);
    std::array<uint8_t, kDiagramColourBytes> block{};
    if (GetProfileInteger(section, VersionValueName(colours), 0) == kDiagramColourVersion &&
        ReadProfileBinary(section, colours, block.data(), block.size()))
        for (std::size_t k = 0; k < plot.DiagramColours.size(); ++k) {
            const uint8_t* slot = block.data() + kSlotBytes * k;
            plot.DiagramColours[k] = {GetShort(slot), GetShort(slot + 2), GetShort(slot + 4), GetShort(slot + 6)};
        }

    const int overlay = GetProfileInteger(section, GetStrMenuText(texts::WindowSettings::OverlayAction),
                                          static_cast<int16_t>(plot.Overlay.Component()));
    if (overlay == 0) plot.Overlay.Clear();
    else if (overlay >= 1 && overlay <= kPlotComponentCount) plot.Overlay.Set(overlay, source);

    const int thickness = GetProfileInteger(section, GetStrMenuText(texts::WindowSettings::Thickness),
                                            static_cast<int16_t>(plot.PlotLineThickness));
    if (thickness >= kLeastThickness && thickness <= kMostThickness) plot.PlotLineThickness = thickness;
}

void SavePlotSettings(const TPlotState& plot, const std::string& section) {
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::Precision),
                        static_cast<int16_t>(plot.PlotPrecision));
    std::array<uint8_t, kDiagramColourBytes> block{};
    for (std::size_t k = 0; k < plot.DiagramColours.size(); ++k) {
        uint8_t* slot = block.data() + kSlotBytes * k;
        const TColour& c = plot.DiagramColours[k];
        PutShort(slot, c.red);
        PutShort(slot + 2, c.green);
        PutShort(slot + 4, c.blue);
        PutShort(slot + 6, c.flags);
    }
    const std::string colours = GetStrMenuText(texts::WindowSettings::Colour);
    WriteProfileInteger(section, VersionValueName(colours), kDiagramColourVersion);
    WriteProfileBinary(section, colours, block.data(), block.size());
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::OverlayAction),
                        static_cast<int16_t>(plot.Overlay.Component()));
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::Thickness),
                        static_cast<int16_t>(plot.PlotLineThickness));
}

}  // namespace bw
