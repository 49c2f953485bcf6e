#pragma once
// The plot window's state, one set of values read by every plotting routine: the shown
// diagram or efficiency, what is picked, the plot definitions and colours, the overlay,
// the diagram heights and the cached diagram pictures. Whoever shows the plot owns it.
#include <array>
#include <vector>

#include "core/files/Colour.h"
#include "plot/DiagramTables.h"
#include "plot/JointHistoryGraph.h"
#include "plot/OverlayValues.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotSelection.h"

namespace bw {

namespace PlotViewMode {
constexpr int Structure = 0;
constexpr int Joint = 1;
constexpr int Member = 2;
}  // namespace PlotViewMode

struct TPlotState {
    int ShownDiagramKind = 1;     // 1..25; -1 while an efficiency plot is shown
    int ShownEfficiencyKind = -1;  // -1 none, 0 overall, 1.. a design check kind
    int ViewMode = PlotViewMode::Structure;
    int PlotPrecision = 7;         // stations of the deflected shape and the solids
    int PlotLineThickness = 3;     // 1..4
    int PlotAnimating = 0;
    int DiagramFill = 1;  // the "Fill" preference: the area under action diagrams shaded
    TPlotSelection Picked;
    double MemberCursorPosition = 1.0;
    std::array<TColour, kDiagramTypeCount> DiagramColours{};
    TPlotDefinitions Definitions;
    std::vector<int> ShownComponents;  // refilled by ListShownComponents
    TOverlaySelection Overlay;
    TOverlayRanges OverlayRange{};
    int DiagramHeight = 0;
    int StandardDiagramHeight = 0;
    TDiagramTables DiagramTables;
    // The results generation the tables were sized for; other results free every picture.
    long DiagramTablesGeneration = -1;
    // The picked joint's history in the joint views; its values go with the results.
    TJointHistoryGraph JointHistory;
};

// The start-up state of the plot definitions: cached pictures freed, nothing picked, the
// default colours, kind 1 shown, then the user's definitions from the settings store.
void InitPlotDefinitions(TPlotState& state);
// Fills ShownComponents from the shown kind's member set (member view) or structure set,
// in ComponentDisplayOrder; the count.
int ListShownComponents(TPlotState& state, bool memberView);
// Control with a diagram command: the component goes in or out of the shown kind's
// structure set (structure view) or member set (member view). Nothing in the joint view,
// while animating, or without a shown diagram kind.
void TogglePlotComponent(TPlotState& state, int viewMode, int component);

}  // namespace bw
