#include "commands/view/PlotDialogCommands.h"

#include "mechanics/along/DiagramTypes.h"
#include "plot/CustomizePlotDialog.h"
#include "plot/PlotDialog.h"
#include "plot/PlotState.h"
#include "plot/PlotWindowDrawing.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "commands/plot/PlotCommands.h"

namespace bw {

bool TPlotDialogCommands::DiagramKindShown() const {
    const int kind = windows_.PlotState().ShownDiagramKind;
    return kind >= 1 && kind <= kDiagramTypeCount;
}

bool TPlotDialogCommands::Run(int command) {
    TPlotState& plot = windows_.PlotState();
    bool changed = false;
    switch (command) {
        case cmd::ViewPlot: {
            if (!AnyResultsPresent(document_.Results())) return true;
            TDiagramTable* table =
                ShownDiagramTable(plot, document_.Model(), document_.Results(), document_.ShownKey());
            changed = RunPlotDialog(plot, table, &overlaySource_, document_.Numbers());
            break;
        }
        case cmd::ViewCustomizePlot:
            if (!AnyResultsPresent(document_.Results()) || !DiagramKindShown()) return true;
            // Cancel puts back definitions the plot may have been drawn from meanwhile.
            RunCustomizePlotDialog(plot.Definitions, plot.ShownDiagramKind, plot.ViewMode == PlotViewMode::Member);
            changed = true;
            break;
        case cmd::ViewPlotColours:
            if (!AnyResultsPresent(document_.Results()) || !DiagramKindShown()) return true;
            changed = EditPlotColours(plot);
            break;
        default: return false;
    }
    if (changed) document_.PlotDisplayChanged();
    return true;
}

bool TPlotDialogCommands::Update(int command, TCommandUI& ui) const {
    const bool results = AnyResultsPresent(document_.Results());
    switch (command) {
        case cmd::ViewPlot: ui.Enable(results); return true;
        case cmd::ViewCustomizePlot:
        case cmd::ViewPlotColours: ui.Enable(results && DiagramKindShown()); return true;
        default: return false;
    }
}

}  // namespace bw
