/*
 * Builds the command rows of a model window, each pairing an action with an optional handler that
 * enables or checks its menu item. The rows capture this object and read the view, the document
 * and the window state when they run, not when the table is built, so this object has to outlive
 * them. The handlers use the view state without a null test, which holds only because commands run
 * after the view has its state. The fits for the frame, the selection and the clipping box meet in
 * FitToBox.
 */
#include "shell/ui/ModelViewCommands.h"

#include "graphics/ClipBox.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "model/queries/ModelExtents.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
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
// Three steps with Shift come to about one plain step: 0.8 x 0.8 x 0.8 = 0.512.
constexpr double kShiftShrinkFactor = 0.8;

void SetWaitCursor() { SetDrawCursor(SharedCursors()[kSharedWaitCursor], false); }

}  // namespace

TModelViewCommands::TModelViewCommands(BWThreeDView& view, TModelDocument& document, TWindowState& windows)
    : view_(view), document_(document), windows_(windows) {}

TCommandTable TModelViewCommands::Replacements() {
    return {
        {cmd::ViewZoom,
         [this] {
             TViewState& state = *view_.State();
             // Choosing Zoom again while it is active does nothing, so the mode is not begun
             // twice.
             if (state.MouseMode() == kMouseZoom) return;
             BeginZoomMode(state);
             view_.ViewMoved();
         },
         [this](TCommandUI& ui) {
             ui.Enable(CanZoomView(*view_.State()) && view_.ViewCommandsEnabled());
             ui.SetCheck(view_.State()->MouseMode() == kMouseZoom);
         }},
        {cmd::ViewPan, [this] { BeginPan(); },
         [this](TCommandUI& ui) {
             ui.Enable(view_.ViewCommandsEnabled());
             ui.SetCheck(view_.State()->MouseMode() == kMousePan);
         }},
        {cmd::ViewShrink, [this] { view_.ShrinkBy(plat::IsShiftDown() ? kShiftShrinkFactor : kShrinkFactor); },
         [this](TCommandUI& ui) { ui.Enable(CanShrinkView(*view_.State()) && view_.ViewCommandsEnabled()); }},
        // Through the view, which may answer either fit itself.
        {cmd::ViewSizeToFit,
         [this] {
             // With the clip frame off the whole model is fitted, with any other style the
             // clipping box. SizeToFitClipping is itself disabled while the frame is off, so the
             // choice here follows the same test.
             SetWaitCursor();
             view_.CommandNotify(view_.State()->ClipFrameStyle() == kClipFrameOff ? cmd::SizeToFitFrame
                                                                                  : cmd::SizeToFitClipping);
         },
         [this](TCommandUI& ui) { ui.Enable(view_.ViewCommandsEnabled()); }},
    };
}

TCommandTable TModelViewCommands::Table() {
    TCommandTable rows = {
        {cmd::SizeToFitFrame,
         [this] {
             SetWaitCursor();
             // Measures the model afresh before the fit, where the view's ZoomToExtents takes the
             // stored extents. Only the current projection is zoomed, not every type as in
             // FitModel.
             document_.ComputeExtents();
             FitToBox(ViewExtentsOf(document_.Extents()));
         },
         {}},
        {cmd::SizeToFitSelection, [this] { SizeToFitSelection(); },
         [this](TCommandUI& ui) {
             const TModelViewSelection& selection = view_.Selection();
             ui.Enable(selection.MembersSelected() || selection.JointsSelected());
         }},
        {cmd::SizeToFitClipping,
         [this] {
             TViewExtents box;
             // The box counts only when the call succeeds; otherwise the view stays as it is.
             if (GetViewModelBox(*view_.State(), box)) FitToBox(box);
         },
         [this](TCommandUI& ui) {
             ui.Enable(view_.State()->ClipFrameStyle() != kClipFrameOff && view_.ViewCommandsEnabled());
         }},
        {cmd::ViewAnimate, [this] { view_.Films().FromDialog(); },
         [this](TCommandUI& ui) { ui.Enable(view_.AnimateEnabled()); }},
        {cmd::ViewSymbols,
         [this] {
             if (RunSymbolDisplayDialog(windows_.DisplayFlags())) RefreshAllViews();
         },
         {}},
    };
    // Copy and the printing need a picture to give.
    const auto pictureShown = [this](TCommandUI& ui) { ui.Enable(view_.Output().CopyEnabled()); };
    rows.push_back({cmd::EditCopy, [this] { view_.Output().Copy(); }, pictureShown});
    rows.push_back({cmd::FilePrintWindow, [this] { view_.Output().PrintWindow(); }, pictureShown});
    rows.push_back({cmd::FilePrint, [this] { view_.Output().Print(); }, pictureShown});
    // The solids are rendered in the 3D projection only.
    const auto rendered = [this](TCommandUI& ui) {
        ui.Enable(view_.State()->Projection() == k3DView);
        ui.SetCheck(view_.Painter().IsRendered());
    };
    // The rows below keep a reference to the painter itself, which is a member of the view, so it
    // stays valid after this method returns and for as long as the view lives.
    TModelViewPainter& painter = view_.Painter();
    rows.push_back({cmd::ViewRender,
                    [this, &painter] {
                        if (RunRenderDialog(painter.RenderSettings(), view_.WindowKind() == kPlotWindow))
                            painter.RefreshRendering(true);
                    },
                    rendered});
    rows.push_back({cmd::ToggleRendering,
                    [&painter] {
                        ToggleRendering(painter.RenderSettings());
                        painter.RefreshRendering(true);
                    },
                    rendered});
    // A toggle names the window it affects; kNoWindow means that the redraw goes to the model
    // views together instead of to one kind.
    const auto redraw = [](const TToggleRedraw& windows) {
        if (windows.kind == kNoWindow) RedrawModelViews(windows.drawRectOnly);
        else RedrawView(windows.kind, windows.drawRectOnly);
    };
    for (TCommandRow& toggle : DisplayToggleTable(windows_.DisplayFlags(), document_.Results(), redraw))
        rows.push_back(std::move(toggle));
    return rows;
}

// The order matters: the zoom changes the projection, ViewMoved then marks the joints' points
// stale, and only after that is the repaint asked for, so it cannot draw with points of the old
// zoom.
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
    // An answer of 0 means that no box was found, and the view is left alone.
    if (GetBoundingBox(document_.Model(), box, 3, view_.WindowKind()) != 0) FitToBox(ViewExtentsOf(box));
}

void TModelViewCommands::BeginPan() {
    TDrawTarget& dc = view_.TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    // Opened before the back colour is changed, so that the change falls inside the colour scope.
    const TDrawColourScope colours;
    SetDrawBackColour(view_.ViewBackground());
    BeginPanMode(*view_.State());
    view_.ViewMoved();
}

}  // namespace bw
