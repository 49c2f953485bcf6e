/*
 * Turns clicks, picks and Select commands into changes of the model's selection and shows the
 * result as highlights. Each gesture or rule runs inside one edit step and ends by reporting a
 * selection change to the document, whose list of marks can then be given to ShowMarks. Picking
 * and highlighting work through a TModelViewWindow built afresh for each call, so that they follow
 * the projection as it is at that moment.
 */
#include "shell/ui/ModelViewSelection.h"

#include "graphics/DrawScopes.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "document/CommandRouting.h"
#include "shell/ui/ModelView.h"
#include "views/ViewList.h"

namespace bw {

namespace {

TSelectionColours SelectionColoursOf(const TColourSettings& settings) {
    return {settings.GetNamedColour(NamedColour::Selection), settings.GetNamedColour(NamedColour::MemberOffsets)};
}

}  // namespace

// The struct declares projection before view, and the members are built in that order; swapped,
// view would be given a projection not yet constructed. The owner must have a view state, as it is
// dereferenced here.
TModelViewWindow::TModelViewWindow(const BWThreeDView& owner)
    : projection(*owner.State(), owner.WindowKind() == kFrameWindow),
      view{owner.Document().Model(), owner.WindowKind(), projection, owner.Points(), owner.FrameClipping()} {}

TModelViewSelection::TModelViewSelection(BWThreeDView& view, TModelDocument& document, TWindowState& windows)
    : view_(view), document_(document), windows_(windows), highlights_(SelectionColoursOf(windows.Colours())) {}

void TModelViewSelection::TakeColours() { highlights_.SetColours(SelectionColoursOf(windows_.Colours())); }

void TModelViewSelection::SelectAt(int x, int y, int keyFlags, int track) {
    TDrawTarget& dc = view_.TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    view_.UpdateJointScreenPositions();
    const TModelViewWindow window(view_);
    // The marks the gesture makes are drawn when the step's notification comes.
    TModelDocument::TEditStep step(document_);
    highlights_.SelectByMouse(window.view, dc, {x, y}, keyFlags, track);
    document_.MarkChanged(Change::Selection);
}

bool TModelViewSelection::PickItem(int x, int y, TPickResult& result, int tolerance, int designMode) {
    // Emptied first, so that a window without a state leaves no stale pick behind. The plot view's
    // ClickAt relies on this, as it reads the result without looking at the return value.
    result = {};
    if (!view_.State()) return false;
    view_.UpdateJointScreenPositions();
    const TModelViewWindow window(view_);
    return TPicker(window.view, &view_.TDrawWidget::DrawContext()).PickItem(x, y, result, tolerance, designMode);
}

void TModelViewSelection::ShowMarks(const std::vector<TDocumentChange::TMark>& marks) {
    if (!view_.State()) return;
    TDrawTarget& dc = view_.TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    view_.UpdateJointScreenPositions();
    const TModelViewWindow window(view_);
    TakeColours();
    // A mark's set is compared with the window kind, so marks of other windows' sets are passed
    // over. The pending areas are invalidated once, after the loop.
    for (const TDocumentChange::TMark& mark : marks)
        if (mark.set == view_.WindowKind())
            highlights_.MarkChanged(window.view, dc, mark.record, mark.number, mark.marked);
    highlights_.InvalidatePending(dc);
}

void TModelViewSelection::DrawHighlights(TDrawTarget& dc) {
    if (!view_.State()) return;
    const TModelViewWindow window(view_);
    TakeColours();
    highlights_.DrawSelectionOverlay(window.view, dc);
}

void TModelViewSelection::Recount(bool redraw) {
    // The projections outlive the views that hold them.
    std::vector<TViewStateProjection> projections;
    // Each selection view is given projections.back(), so the vector must not reallocate while the
    // loop runs: that would move the earlier projections away from their views. The loop has three
    // kinds, and a fourth would need a larger reserve.
    projections.reserve(3);
    std::vector<TSelectionView> windows;
    for (const int kind : {kFrameWindow, kLoadWindow, kPlotWindow}) {
        const BWThreeDView* window = kind == view_.WindowKind() ? &view_ : ModelViewOfKind(kind);
        if (!window || !window->State()) continue;
        projections.emplace_back(*window->State(), kind == kFrameWindow);
        windows.push_back({document_.Model(), kind, projections.back(), window->Points(), view_.FrameClipping()});
    }
    RecountSelection(windows);
    if (redraw) RedrawModelViews(false);
}

TCommandTable TModelViewSelection::Table() {
    TCommandTable rows;
    // The rule is copied into the handlers because the loop variable is gone by the time a command
    // runs. They hold this object by pointer, so the table must not be used after it.
    for (const TSelectRuleCommand& select : SelectRuleCommands())
        rows.push_back({select.command, [this, rule = select.rule] { RunRule(rule); },
                        [this, rule = select.rule](TCommandUI& ui) { ui.Enable(RuleEnabled(rule)); }});
    const auto tool = [this](int command, int kind) {
        // Shift is read when the command runs, not when the table is built.
        return TCommandRow{command, [this, kind] { highlights_.ChooseTool(kind, plat::IsShiftDown()); },
                           [this, kind](TCommandUI& ui) { ui.SetCheck(highlights_.selectionTool == kind); }};
    };
    rows.push_back(tool(cmd::SelectRectangleTool, kRectangleSelection));
    rows.push_back(tool(cmd::SelectLineTool, kLineSelection));
    return rows;
}

void TModelViewSelection::RunRule(int rule) {
    // Shift or Control adds to the present selection, except with kSelectAll, which passes false
    // whatever keys are down.
    const bool add = rule != kSelectAll && (plat::IsShiftDown() || plat::IsControlDown());
    const int kind = view_.WindowKind();
    TModelDocument::TEditStep step(document_);
    const TClipping clipping = view_.FrameClipping();
    // The clipping is copied into the test, so that one rule judges all members by the same
    // clipping even if a dialog is open in between.
    const TMemberShown shown = [this, clipping](int m) { return IsMemberVisible(document_.Model(), clipping, m); };
    if (!SelectionRuleNeedsDialog(rule)) {
        SelectByDirection(document_.Model(), rule, add, kind, shown);
    } else if (!selectByDialog_ || !selectByDialog_(rule, add, kind, shown)) {
        // Reached when no dialog is installed or the dialog returned false: the step is dropped,
        // with no recount and no change reported.
        step.Cancel(false);
        return;
    }
    Recount(true);
    document_.MarkChanged(Change::Selection);
}

bool TModelViewSelection::RuleEnabled(int rule) const {
    return SelectCommandsEnabled(document_.Model()) &&
           (!SelectionRuleNeedsDialog(rule) || (selectByDialog_ && (!offered_ || offered_(rule))));
}

int TModelViewSelection::Count(const TSetCounts& counts) const {
    const int kind = view_.WindowKind();
    // Window kinds count from 1 and the slots from 0, so kind 2 reads counts[1]. A kind outside 1
    // to kCountedSets gives 0, which makes the tests of what is selected false there.
    return kind >= 1 && kind <= kCountedSets ? counts[std::size_t(kind - 1)] : 0;
}

}  // namespace bw
