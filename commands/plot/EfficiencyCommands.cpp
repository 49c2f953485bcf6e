/*
 * Switches the plot between the design code's check kinds and fills the menu that offers them. The
 * number of kinds and their names are asked of a code dispatch at each use, so the menu, the
 * captions and the range check agree with each other. Choices from the menu and from the overall
 * command both end in SelectEfficiencyKind, which changes the shared plot state and then has the
 * document announce it.
 */
#include "commands/plot/EfficiencyCommands.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "design/codes/CodeDispatch.h"
#include "plot/PlotState.h"
#include "plot/PlotViewModes.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

// Built for each call from the document's checkers, model and sections, so no dispatch is held
// over from an earlier state.
TCodeDispatch Dispatch(TModelDocument& document) {
    return TCodeDispatch(document.CodeCheckers(), document.Model(), document.Sections());
}
}  // namespace

int EfficiencyKindCount(TModelDocument& document) { return Dispatch(document).GetCheckKindCount(); }

std::string EfficiencyKindName(TModelDocument& document, int kind) {
    return kind == 0 ? GetStrMenuText(texts::FindQuantities::Overall) : Dispatch(document).GetCheckKindText(kind);
}

std::string EfficiencyCaption(TModelDocument& document, int kind) {
    return EfficiencyKindName(document, kind) + " " + GetStrMenuText(texts::ReportTexts::Efficiency);
}

bool SelectEfficiencyKind(TModelDocument& document, TWindowState& windows, int kind) {
    if (kind < 0 || kind > EfficiencyKindCount(document)) return false;
    TPlotState& plot = windows.PlotState();
    plot.ShownEfficiencyKind = kind;
    // An efficiency kind and a diagram kind exclude each other: -1 here marks that no diagram is
    // shown, as SelectDiagram puts -1 into the efficiency kind.
    plot.ShownDiagramKind = -1;
    ReturnToStructureView(plot);
    document.PlotDisplayChanged();
    return true;
}

TCommandRangeMenu::TCommandRangeMenu(TModelDocument& document, TWindowState& windows)
    : TMenuItemList(cmd::PlotEfficiencyKindFirst, cmd::PlotEfficiencyKindLast, false),
      document_(document),
      windows_(windows) {}

int TCommandRangeMenu::Count() const { return EfficiencyKindCount(document_); }

// While a diagram is shown the kind is -1, which becomes position 0, outside the items 1 to Count.
int TCommandRangeMenu::CurrentPosition() const { return std::max(0, windows_.PlotState().ShownEfficiencyKind); }

int TCommandRangeMenu::GetItem(int position, TItemEntry& entry) const {
    if (position < 1 || position > Count()) return 0;
    entry.text = EfficiencyKindName(document_, position);
    return 1;
}

void TCommandRangeMenu::Choose(int position) { SelectEfficiencyKind(document_, windows_, position); }

TCommandTable TCommandRangeMenu::Table() {
    TCommandTable rows = TMenuItemList::Table();
    for (TCommandRow& kind : rows)
        kind.update = [this, item = std::move(kind.update)](TCommandUI& ui) {
            item(ui);
            if (!StaticResultsHeld()) ui.Enable(false);
        };
    rows.push_back({cmd::PlotOverallEfficiency, [this] { SelectEfficiencyKind(document_, windows_, 0); },
                    [this](TCommandUI& ui) {
                        ui.Enable(StaticResultsHeld());
                        // The raw kind is compared, not CurrentPosition, which is also 0 while a
                        // diagram is shown.
                        ui.SetCheck(windows_.PlotState().ShownEfficiencyKind == 0);
                    }});
    return rows;
}

bool TCommandRangeMenu::StaticResultsHeld() const {
    return document_.Results().IsFamilyPresent(ResultFamily::Static) != 0;
}

}  // namespace bw
