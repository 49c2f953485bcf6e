#include "shell/document/EfficiencyCommands.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "design/codes/CodeDispatch.h"
#include "plot/PlotState.h"
#include "plot/PlotViewModes.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/document/ModelDocument.h"

namespace bw {

namespace {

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

bool SelectEfficiencyKind(TModelDocument& document, int kind) {
    if (kind < 0 || kind > EfficiencyKindCount(document)) return false;
    TPlotState& plot = document.PlotState();
    plot.ShownEfficiencyKind = kind;
    plot.ShownDiagramKind = -1;
    ReturnToStructureView(plot);
    document.PlotDisplayChanged();
    return true;
}

TCommandRangeMenu::TCommandRangeMenu(TModelDocument& document)
    : TMenuItemList(cmd::PlotEfficiencyKindFirst, cmd::PlotEfficiencyKindLast, false), document_(document) {}

int TCommandRangeMenu::Count() const { return EfficiencyKindCount(document_); }

int TCommandRangeMenu::CurrentPosition() const { return std::max(0, document_.PlotState().ShownEfficiencyKind); }

int TCommandRangeMenu::GetItem(int position, TItemEntry& entry) const {
    if (position < 1 || position > Count()) return 0;
    entry.text = EfficiencyKindName(document_, position);
    return 1;
}

void TCommandRangeMenu::Choose(int position) { SelectEfficiencyKind(document_, position); }

bool TCommandRangeMenu::OnCommand(int command) {
    if (command == cmd::PlotOverallEfficiency) {
        if (StaticResultsHeld()) SelectEfficiencyKind(document_, 0);
        return true;
    }
    if (PositionOf(command) != 0 && !StaticResultsHeld()) return true;
    return TMenuItemList::OnCommand(command);
}

bool TCommandRangeMenu::OnUpdateCommand(int command, TCommandUI& ui) {
    if (command == cmd::PlotOverallEfficiency) {
        ui.Enable(StaticResultsHeld());
        ui.SetCheck(document_.PlotState().ShownEfficiencyKind == 0);
        return true;
    }
    if (!TMenuItemList::OnUpdateCommand(command, ui)) return false;
    if (!StaticResultsHeld()) ui.Enable(false);
    return true;
}

bool TCommandRangeMenu::StaticResultsHeld() const {
    return document_.Results().IsFamilyPresent(ResultFamily::Static) != 0;
}

}  // namespace bw
