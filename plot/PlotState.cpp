/*
 * Resets the shared plot state, and lists or flips the components of the shown diagram kind in its
 * structure set or its member set.
 */
#include "plot/PlotState.h"

namespace bw {

void InitPlotDefinitions(TPlotState& state) {
    state.DiagramTables.ClearAll();
    state.Picked = {};
    state.MemberCursorPosition = 1.0;
    // Kinds count from 1 and the array from 0, so kind 1 sits in slot 0.
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) state.DiagramColours[kind - 1] = DefaultDiagramColour(kind);
    state.ShownDiagramKind = 1;
    state.PlotLineThickness = 3;
    state.PlotAnimating = 0;
    state.Definitions.SetDefaults();
    state.Definitions.ReadSettings();
}

int ListShownComponents(TPlotState& state, bool memberView) {
    // The definitions ask whether the structure set is meant, hence the negation.
    state.ShownComponents = state.Definitions.ShownComponents(state.ShownDiagramKind, !memberView);
    return static_cast<int>(state.ShownComponents.size());
}

void TogglePlotComponent(TPlotState& state, int viewMode, int component) {
    if (viewMode == PlotViewMode::Joint || state.PlotAnimating != 0) return;
    const bool structure = viewMode == PlotViewMode::Structure;
    const int kind = state.ShownDiagramKind;
    state.Definitions.SetFlag(kind, component, structure, !state.Definitions.GetFlag(kind, component, structure));
}

}  // namespace bw
