/*
 * Opens the plot's settings dialogs on the shared plot state, which they edit in place. Each
 * handler reports through DialogDone, so one display notification follows however many settings
 * changed.
 */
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
    // Kinds run from 1 to kDiagramTypeCount; a value outside that range, such as 0, means no
    // diagram is shown.
    return kind >= 1 && kind <= kDiagramTypeCount;
}

void TPlotDialogCommands::DialogDone(bool changed) {
    if (changed) document_.PlotDisplayChanged();
}

TCommandTable TPlotDialogCommands::Table() {
    // The handlers capture this reference and use it long after Table returns, so the plot state
    // must stay at the same place for as long as the rows are used.
    TPlotState& plot = windows_.PlotState();
    const auto diagramShown = [this](TCommandUI& ui) {
        ui.Enable(AnyResultsPresent(document_.Results()) && DiagramKindShown());
    };
    return {
        {cmd::ViewPlot,
         [this, &plot] {
             // Looked up when the command runs, not when the table is built, so the dialog gets
             // the diagram shown at that moment.
             TDiagramTable* table =
                 ShownDiagramTable(plot, document_.Model(), document_.Results(), document_.ShownKey());
             DialogDone(RunPlotDialog(plot, table, &overlaySource_, document_.Numbers()));
         },
         [this](TCommandUI& ui) { ui.Enable(AnyResultsPresent(document_.Results())); }},
        // Cancel puts back definitions the plot may have been drawn from meanwhile.
        {cmd::ViewCustomizePlot,
         [this, &plot] {
             RunCustomizePlotDialog(plot.Definitions, plot.ShownDiagramKind, plot.ViewMode == PlotViewMode::Member);
             DialogDone(true);
         },
         diagramShown},
        {cmd::ViewPlotColours, [this, &plot] { DialogDone(EditPlotColours(plot)); }, diagramShown},
    };
}

}  // namespace bw
