/*
 * Carries out the choice of a result diagram and supplies a command row for each kind. A row reads
 * the Shift and Control keys when it runs and hands them to SelectDiagram, which changes the
 * window state shared with the efficiency commands and then announces the change through the
 * document. The check marks are read back from that same state.
 */
#include "commands/plot/PlotCommands.h"

#include <array>

#include "mechanics/along/DiagramTypes.h"
#include "platform/KeyState.h"
#include "plot/PlotState.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// Kind k's command at k - 1.
constexpr std::array<int, kDiagramTypeCount> kDiagramCommands = {
    cmd::PlotMomentZ,        cmd::PlotMomentY,          cmd::PlotShearY,          cmd::PlotShearZ,
    cmd::PlotAxial,          cmd::PlotTorque,           cmd::PlotBendingTop,      cmd::PlotBendingBottom,
    cmd::PlotBendingLeft,    cmd::PlotBendingRight,     cmd::PlotShearStressY,    cmd::PlotShearStressZ,
    cmd::PlotAxialStress,    cmd::PlotCombinedTop,      cmd::PlotCombinedBottom,  cmd::PlotCombinedLeft,
    cmd::PlotCombinedRight,  cmd::PlotDeflection,       cmd::PlotGlobalMx,        cmd::PlotGlobalMy,
    cmd::PlotGlobalMz,       cmd::PlotAxialTension,     cmd::PlotAxialCompression, cmd::PlotTensileStress,
    cmd::PlotCompressiveStress,
};

}  // namespace

int CommandOfDiagramKind(int kind) {
    // Kinds count from 1 and the array from 0, so kind 1 takes element 0; the test keeps 0 and -1,
    // the value for no diagram, out of the array.
    return kind >= 1 && kind <= kDiagramTypeCount ? kDiagramCommands[kind - 1] : 0;
}

bool AnyResultsPresent(const TResultsStore& store) {
    return store.IsFamilyPresent(ResultFamily::Static) != 0 || store.IsFamilyPresent(ResultFamily::Modes) != 0 ||
           store.IsFamilyPresent(ResultFamily::TimeHistory) != 0;
}

void TPlotCommands::SelectDiagram(int kind, bool shift, bool control) {
    TPlotState& plot = windows_.PlotState();
    // Shift counts only on the kind already shown. With kind 3 shown, Shift and kind 3 toggle the
    // labels, while Shift and kind 5 go on to the tests below and, without Control, show kind 5.
    if (shift && plot.ShownDiagramKind > 0 && plot.ShownDiagramKind == kind) {
        TDisplayFlags& flags = windows_.DisplayFlags();
        flags.plotValues = flags.plotValues != 0 ? 0 : 1;
    } else if (control && plot.ShownDiagramKind > 0) {
        // The shown kind stays as it is: Control and kind 5 over kind 3 change only the plot's
        // components. With no diagram shown there is nothing to add to, so Control then selects
        // like a plain click.
        TogglePlotComponent(plot, plot.ViewMode, DiagramResultKind(kind));
    } else {
        plot.ShownDiagramKind = kind;
        plot.ShownEfficiencyKind = -1;
    }
    document_.PlotDisplayChanged();
}

TCommandTable TPlotCommands::Table() {
    TCommandTable rows;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind)
        rows.push_back({CommandOfDiagramKind(kind),
                        [this, kind] { SelectDiagram(kind, plat::IsShiftDown(), plat::IsControlDown()); },
                        [this, kind](TCommandUI& ui) {
                            ui.Enable(AnyResultsPresent(document_.Results()));
                            ui.SetCheck(windows_.PlotState().ShownDiagramKind == kind);
                        }});
    // The plot settings dialogs belong to the Plot window's view, which answers for them
    // while it is active.
    const auto off = [](TCommandUI& ui) { ui.Enable(false); };
    for (const int dialog : {cmd::ViewPlot, cmd::ViewCustomizePlot, cmd::ViewPlotColours})
        rows.push_back({dialog, {}, off});
    return rows;
}

}  // namespace bw
