#include "shell/ui/ModelViewCommands.h"

#include "graphics/ClipBox.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "model/queries/ModelExtents.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "document/CommandRouting.h"
#include "commands/view/ClipCommands.h"
#include "shell/ui/ModelView.h"
#include "views/DisplayDialogs.h"
#include "views/DisplayToggles.h"
#include "views/ModelBoxExtents.h"
#include "views/ViewList.h"
#include "views/ViewMouse.h"

namespace bw {

namespace {

// Shrink halves the drawing; with Shift it takes a smaller step.
constexpr double kShrinkFactor = 0.5;
constexpr double kShiftShrinkFactor = 0.8;

void SetWaitCursor() { SetDrawCursor(SharedCursors()[kSharedWaitCursor], false); }

}  // namespace

TModelViewCommands::TModelViewCommands(BWThreeDView& view, TModelDocument& document, TWindowState& windows)
    : view_(view), document_(document), windows_(windows) {}

bool TModelViewCommands::Run(int command) {
    TViewState* state = view_.State();
    if (!state) return false;
    TToggleRedraw redraw;
    if (ApplyDisplayToggle(windows_.DisplayFlags(), command, plat::IsShiftDown(), redraw)) {
        if (redraw.kind == kNoWindow) RedrawModelViews(redraw.drawRectOnly);
        else RedrawView(redraw.kind, redraw.drawRectOnly);
        return true;
    }
    if (view_.Selection().Run(command)) return true;
    TModelViewPainter& painter = view_.Painter();
    switch (command) {
        case cmd::ViewZoom:
            if (state->MouseMode() == kMouseZoom) return true;
            BeginZoomMode(*state);
            view_.ViewMoved();
            return true;
        case cmd::ViewPan: BeginPan(); return true;
        case cmd::ViewShrink: view_.ShrinkBy(plat::IsShiftDown() ? kShiftShrinkFactor : kShrinkFactor); return true;
        case cmd::ViewSizeToFit:
            SetWaitCursor();
            // Through the view, which may answer either fit itself.
            return view_.CommandNotify(state->ClipFrameStyle() == kClipFrameOff ? cmd::SizeToFitFrame
                                                                                : cmd::SizeToFitClipping);
        case cmd::SizeToFitFrame:
            SetWaitCursor();
            document_.ComputeExtents();
            FitToBox(ViewExtentsOf(document_.Extents()));
            return true;
        case cmd::SizeToFitSelection: SizeToFitSelection(); return true;
        case cmd::SizeToFitClipping: {
            TViewExtents box;
            if (GetViewModelBox(*state, box)) FitToBox(box);
            return true;
        }
        case cmd::EditUndo: StepHistory(true); return true;
        case cmd::EditRedo: StepHistory(false); return true;
        case cmd::EditCopy: view_.Output().Copy(); return true;
        case cmd::FilePrintWindow: view_.Output().PrintWindow(); return true;
        case cmd::FilePrint: view_.Output().Print(); return true;
        case cmd::ViewAnimate: view_.Films().FromDialog(); return true;
        case cmd::ViewSymbols:
            if (RunSymbolDisplayDialog(windows_.DisplayFlags())) RefreshAllViews();
            return true;
        case cmd::ViewRender:
            if (RunRenderDialog(painter.RenderSettings(), view_.WindowKind() == kPlotWindow))
                painter.RefreshRendering(true);
            return true;
        case cmd::ToggleRendering:
            ToggleRendering(painter.RenderSettings());
            painter.RefreshRendering(true);
            return true;
        default: return false;
    }
}

bool TModelViewCommands::Update(int command, TCommandUI& ui) const {
    const TViewState* state = view_.State();
    if (!state) return false;
    if (const int32_t* field = DisplayToggleField(windows_.DisplayFlags(), command)) {
        ui.SetCheck(*field != 0);
        ui.Enable(IsDisplayToggleEnabled(command, document_.Results()));
        return true;
    }
    if (view_.Selection().Update(command, ui)) return true;
    const bool viewCommands = view_.ViewCommandsEnabled();
    const TModelUndoStack& history = document_.UndoStack();
    const TModelViewSelection& selection = view_.Selection();
    switch (command) {
        case cmd::ViewZoom:
            ui.Enable(CanZoomView(*state) && viewCommands);
            ui.SetCheck(state->MouseMode() == kMouseZoom);
            return true;
        case cmd::ViewPan:
            ui.Enable(viewCommands);
            ui.SetCheck(state->MouseMode() == kMousePan);
            return true;
        case cmd::ViewShrink: ui.Enable(CanShrinkView(*state) && viewCommands); return true;
        case cmd::ViewSizeToFit: ui.Enable(viewCommands); return true;
        case cmd::SizeToFitFrame: return true;
        case cmd::SizeToFitSelection: ui.Enable(selection.MembersSelected() || selection.JointsSelected()); return true;
        case cmd::SizeToFitClipping: ui.Enable(state->ClipFrameStyle() != kClipFrameOff && viewCommands); return true;
        case cmd::EditUndo:
            ui.Enable(history.CanUndo());
            ui.SetText(history.UndoMenuText());
            return true;
        case cmd::EditRedo:
            ui.Enable(history.CanRedo());
            ui.SetText(history.RedoMenuText());
            return true;
        case cmd::EditCopy:
        case cmd::FilePrintWindow:
        case cmd::FilePrint: ui.Enable(view_.Output().CopyEnabled()); return true;
        case cmd::ViewSymbols: return true;
        case cmd::ViewAnimate: ui.Enable(view_.AnimateEnabled()); return true;
        case cmd::ViewRender:
        case cmd::ToggleRendering:
            ui.Enable(state->Projection() == k3DView);
            ui.SetCheck(view_.Painter().IsRendered());
            return true;
        default: return false;
    }
}

void TModelViewCommands::FitToBox(const TViewExtents& box) {
    TViewState* state = view_.State();
    if (!state) return;
    SetWaitCursor();
    ZoomViewToRect(*state, box);
    view_.ViewMoved();
    InvalidateView(*state);
}

void TModelViewCommands::SizeToFitSelection() {
    TModelBox box{};
    if (GetBoundingBox(document_.Model(), box, 3, view_.WindowKind()) != 0) FitToBox(ViewExtentsOf(box));
}

void TModelViewCommands::BeginPan() {
    TDrawTarget& dc = view_.TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    const TDrawColourScope colours;
    SetDrawBackColour(view_.ViewBackground());
    BeginPanMode(*view_.State());
    view_.ViewMoved();
}

void TModelViewCommands::StepHistory(bool undo) {
    if (!(undo ? document_.UndoEdit() : document_.RedoEdit())) return;
    // What the restored model has outside the clipping box leaves the selections.
    TClipCommands(document_, windows_).ReapplyClipping();
    RedrawModelViews(false);
    RefreshAllViews();
}

}  // namespace bw
