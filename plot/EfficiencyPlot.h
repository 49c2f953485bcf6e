#pragma once
// The efficiency plot: after a design check, in place of a result diagram, each design
// entry with a recorded value of the shown check kind drawn from its end 1 to its end 2
// in a colour from blue (0 %) to orange (100 %), red above 100 %, with a colour bar and
// its key, and the value at each entry's middle when the plot labels are on.
#include <string>

#include "core/files/Colour.h"
#include "graphics/DrawTarget.h"
#include "plot/PlotDrawing.h"

namespace bw {

class TFrameModel;
class TViewState;

constexpr TColour kEfficiencyLowColour{0, 0, 0xFFFF, 0};
constexpr TColour kEfficiencyHighColour{0xFFFF, 0x7FFF, 0, 0};
constexpr TColour kEfficiencyOverColour{0xFFFF, 0, 0, 0};
constexpr TColour kEfficiencyTextColour{0, 0, 0, 0};

// The colour of an efficiency in percent: from the low to the high colour in hue and
// saturation (at full value) up to 100, the over colour above it.
TColour EfficiencyColour(int percent);

// What the plot shows: check kind `kind` (0 the overall value), named `kindName` beside
// the bar.
struct TEfficiencyShown {
    int kind = 0;
    std::string kindName;
};

// Nothing without linear static results; otherwise the entries' lines and labels, then
// the colour bar and its key in the plot's bar rectangle.
void DrawEfficiencyPlot(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                        const TEfficiencyShown& shown);
// What the tip over member m adds while check kind `kind` is shown: ": 87% Efficient" and
// ", " with the governing case's name when the record names one; nothing when the
// member's entry holds no value of the kind.
std::string EfficiencyTipText(const TFrameModel& model, int member, int kind);

// "100%" and "0" at the bar's top and bottom, the kind's name and "Efficiency" at its
// middle, all to its left.
void DrawEfficiencyKey(TDrawTarget& dc, const TIntRect& bar, const std::string& kindName);

}  // namespace bw
