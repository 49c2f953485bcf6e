#pragma once
// The plot window's stored settings in its section ("Settings\Plot Window"): the stations
// of the deflected shape, the 25 diagram colours (a versioned 200-byte block), the overlay
// component and the overlay line thickness. A stored value outside what the window can
// show is ignored and the current value kept.
#include <string>

namespace bw {

class TOverlayValueSource;
struct TPlotState;

// The diagram colour block: 25 slots of 8 bytes (red, green, blue, flag; 16 bits each,
// low byte first).
constexpr int kDiagramColourBytes = 200;
constexpr int kDiagramColourVersion = 1;

// Reads the section into the state; the overlay component is installed with `source`.
void LoadPlotSettings(TPlotState& plot, const std::string& section, TOverlayValueSource* source);
void SavePlotSettings(const TPlotState& plot, const std::string& section);

// Whether the deflected shape can be drawn with that many stations: 3, 7, 15 or 27.
bool IsPlotPrecision(int stations);

}  // namespace bw
