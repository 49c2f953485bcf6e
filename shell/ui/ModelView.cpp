/*
 * Ties a 3D window to its document: commands, mouse presses, drawing and document changes arrive
 * here and are largely handed to a collaborator. CreateView subscribes to the document, after
 * which DocumentChanged refits the view or marks what went stale. The joints' screen points are
 * the shared state to watch: a move of the view or the model only marks them stale, and
 * UpdateJointScreenPositions projects them again. The crosshair is drawn in XOR, so the drawn flag
 * in the view state has to match what is on the screen.
 */
#include "shell/ui/ModelView.h"

#include "graphics/DrawScopes.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "graphics/ui/FontAndColourDialogs.h"
#include "controls/BusyState.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "views/ModelBoxExtents.h"
#include "views/ViewList.h"
#include "views/ViewMouse.h"

namespace bw {

namespace {

// The right-button menu of every model window.
constexpr int kModelViewMenu = 1006;

bool ShowsCrossHair(const TViewState& state) {
    return state.MouseMode() == kMousePick || state.MouseMode() == kMouseZoom;
}

}  // namespace

// The cast gives null both for a window that is not open and for a view of another class, so
// callers have one test to make.
BWThreeDView* ModelViewOfKind(int kind) {
    return dynamic_cast<BWThreeDView*>(ApplicationViewList().ViewOfKind(kind));
}

BWThreeDView::BWThreeDView(int kind, const std::string& section, TModelDocument& document, TWindowState& windows,
                           QWidget* parent)
    : ThreeDView(kind, section, parent),
      TItemNames(document.Model()),
      document_(document),
      windows_(windows),
      selection_(*this, document, windows),
      painter_(*this, document, windows),
      commands_(*this, document, windows),
      films_(*this, document, windows),
      output_(*this, document) {
    // The tables are asked for in the body, when every collaborator is built: the commands' table
    // already takes a reference to the painter. Replacements come last because they stand in for
    // rows that the view base has.
    AddCommands(selection_.Table());
    AddCommands(commands_.Table());
    ReplaceCommands(commands_.Replacements());
}

BWThreeDView::~BWThreeDView() {
    // A view destroyed before CreateView ran was never a listener, so the flag decides.
    if (subscribed_) document_.Unsubscribe(*this);
}

void BWThreeDView::CreateView() {
    {
        // The braces end the draw scope once the base has created the view; the subscription and
        // the fit below run outside it.
        const TDrawScope scope(&TDrawWidget::DrawContext());
        ThreeDView::CreateView();
    }
    document_.Subscribe(*this);
    subscribed_ = true;
    FitModel();
    // Every model window opens in the front view; the 3D projection is a command away.
    if (State()) SetProjectionType(*State(), kFrontView);
    ViewMoved();
}

void BWThreeDView::Deactivate() {
    TViewState* state = State();
    if (!state) return;
    // The crosshair goes before the base call: ShowsCrossHair reads the mouse mode, and once the
    // base has ended zoom mode this test would miss the lines still on the screen.
    if (ShowsCrossHair(*state)) {
        const TDrawScope scope(&TDrawWidget::DrawContext());
        ShowCrossHair(state->LastMousePoint().x, state->LastMousePoint().y, false);
    }
    // A window never stays in zoom or pan mode once it has lost the focus.
    ThreeDView::Deactivate();
}

void BWThreeDView::Draw() {
    TViewState* state = State();
    // A film draws and shows its own frames; the window is drawn again when it ends.
    if (!state || films_.Filming()) return;
    painter_.Paint(TDrawWidget::DrawContext());
    if (WindowKind() != kFrameWindow) return;
    // The repaint wiped the XOR crosshair: it is drawn again where it was.
    state->SetCrossHairDrawn(false);
    // The drawn flag had to be cleared first, or ShowCrossHair would take this for a repeat and
    // return. Before the mouse has been over the view there is no point to draw through.
    const TIntPoint p = state->LastMousePoint();
    if (ShowsCrossHair(*state) && p != kNoMousePoint) ShowCrossHair(p.x, p.y, true);
}

void BWThreeDView::DrawModel(TDrawTarget& target) { painter_.DrawModel(target); }

bool BWThreeDView::ExportRenderedScene(TSceneExport& out) { return painter_.ExportRenderedMembers(out); }

bool BWThreeDView::MembersRendered() const { return painter_.IsRendered(); }

void BWThreeDView::DrawPreview(TDrawTarget& target) {
    if (State() && !painter_.DrawPreview(target)) ThreeDView::DrawPreview(target);
}

void BWThreeDView::ShowCrossHair(int x, int y, bool show) {
    TViewState* state = State();
    // XOR drawing toggles, so a second show would erase the lines and an erase with nothing shown
    // would draw them. Requests that match the flag therefore stop here.
    if (!state || show == state->CrossHairDrawn()) return;
    const TIntPoint p = SnapToGrid(*state, {x, y});
    // Drawn a second time through the same point, the XOR lines go again.
    DrawCrossHair(*state, TDrawWidget::DrawContext(), p);
    state->SetCrossHairDrawn(show);
}

void BWThreeDView::LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    TViewState* state = State();
    if (!state) return;
    // Only the normal mode selects: the crosshair is a tool's, and pan and zoom drags do not.
    const bool selecting = state->MouseMode() == kMouseNormal;
    // PressView stands first in the condition so that it runs in every mode; with the operands
    // swapped, a press in pan or zoom mode would never reach it.
    if (PressView(x, y) == kPressClick && selecting) ClickAt(x, y, keyFlags, doubleClick);
}

int BWThreeDView::ClickAt(int x, int y, int keyFlags, bool doubleClick) {
    if (!doubleClick) selection_.SelectAt(x, y, keyFlags, 1);
    return 0;
}

void BWThreeDView::RightButtonDown(int x, int y, int /*keyFlags*/, bool /*doubleClick*/) {
    if (Menus()) ShowContextMenu(*Menus(), kModelViewMenu, x, y);
}

TIntRect BWThreeDView::DrawRect() const { return State() ? GetViewDrawRect(*State()) : TIntRect{}; }

// Marks the points of the current projection only. Code that changes several projections, or the
// model itself, needs SetAllViewsChanged instead.
void BWThreeDView::ViewMoved() {
    if (State()) points_.SetViewChanged(State()->Projection());
}

void BWThreeDView::UpdateJointScreenPositions() {
    TViewState* state = State();
    if (!state || document_.Model().Joints.Count() == 0) return;
    // A long redraw stays abortable.
    PumpProgress();
    // Built after PumpProgress, so a change to the view state during that call is still taken in.
    const TViewStateProjection projection(*state, WindowKind() == kFrameWindow);
    points_.UpdateCurrentProjection(document_.Model(), projection);
}

// Without joints there is nothing to measure, and each projection keeps the zoom it had.
void BWThreeDView::FitModel() {
    if (!State() || document_.Model().Joints.Count() == 0) return;
    document_.ComputeExtents();
    ZoomToExtents();
}

void BWThreeDView::ZoomToExtents() {
    TViewState* state = State();
    if (!state) return;
    const int type = state->Projection();
    // ZoomViewToRect works on the state's current projection, so the loop makes each type current
    // in turn and the saved one is put back afterwards. It relies on the types being consecutive
    // numbers from kFrontView to k3DView.
    for (int t = kFrontView; t <= k3DView; ++t) {
        state->SetProjection(t);
        ZoomViewToRect(*state, ViewExtentsOf(document_.Extents()));
    }
    state->SetProjection(type);
    points_.SetAllViewsChanged();
    InvalidateView(*state);
}

void BWThreeDView::DocumentChanged(const TDocumentChange& change) {
    // Joints that moved are stale in every projection.
    if (change.Has(Change::Geometry) || change.Has(Change::NewModel)) points_.SetAllViewsChanged();
    // A new model is handled alone: a change that carries NewModel together with ZoomToExtents or
    // Selection leaves by the return, with FitModel as its only zoom.
    if (change.Has(Change::NewModel)) {
        painter_.ForgetTexts();
        // The read-out measured from a point of the model that went.
        if (State()) ClearCoordinateReadout(*State());
        FitModel();
        return;
    }
    if (change.Has(Change::ZoomToExtents)) ZoomToExtents();
    if (change.Has(Change::Selection)) selection_.ShowMarks(change.marks);
}

TClipping BWThreeDView::FrameClipping() const {
    TClipping clipping;
    const BWThreeDView* frame = ModelViewOfKind(kFrameWindow);
    // With the Frame window closed, this view's own style and points serve. The result holds a
    // pointer into the chosen view and must not be kept longer than that view lives.
    if (!frame) frame = this;
    if (frame->State()) clipping.mode = frame->State()->ClipFrameStyle();
    clipping.frame = &frame->points_;
    return clipping;
}

std::string BWThreeDView::GetHoverText(int x, int y, int flag) const {
    if (!State()) return {};
    return HoverText(TModelViewWindow(*this).view, &TDrawWidget::DrawContext(), *this, x, y, flag);
}

std::optional<TItemPositionView> BWThreeDView::ItemPositions() const {
    if (!State()) return std::nullopt;
    // Qt maps in logical pixels, and the ratio turns them into device pixels: an origin at (100,
    // 50) with a ratio of 1.5 becomes (150, 75).
    const QPoint origin = mapToGlobal(QPoint(0, 0)) * PixelRatio();
    return TItemPositionView{document_.Model(), *State(), points_, TDrawWidget::DrawContext(), {origin.x(), origin.y()}};
}

bool BWThreeDView::Animate(int captureKind, int kind, int first, int last) {
    return films_.Play(captureKind, kind, first, last);
}

bool BWThreeDView::AnimateEnabled() const { return State() && State()->Projection() == k3DView; }

TColour BWThreeDView::ViewBackground() const { return windows_.Colours().GetNamedColour(NamedColour::Background); }

const TNumericsFormat& BWThreeDView::Numbers() const { return document_.Numbers(); }

// The colours and switches belong to the shared window state, so what one window loads also shows
// in the others.
void BWThreeDView::LoadSettings(const std::string& section) {
    ThreeDView::LoadSettings(section);
    // One table of colours and one of display switches for the three windows, kept
    // with each window's settings.
    windows_.DisplayFlags().Load(section);
    windows_.Colours().LoadColourSettings(section);
}

void BWThreeDView::SaveSettings(const std::string& section) {
    ThreeDView::SaveSettings(section);
    windows_.DisplayFlags().Save(section);
    windows_.Colours().SaveColourSettings(section);
}

void BWThreeDView::ChooseFont() {
    TDrawTarget& dc = TDrawWidget::DrawContext();
    {
        // The font is read and set inside one scope, which closes before the redraw. Any dialog
        // answer but 1 returns with the font and the picture untouched.
        const TDrawScope scope(&dc);
        TFontSpec font = dc.GetFont();
        if (ui::ChooseFont(font, this) != 1) return;
        dc.SetFont(font);
    }
    RedrawView(WindowKind(), false);
}

int BWThreeDView::AddOwnToolBar(int bar, const std::string& title) {
    auto* frame = dynamic_cast<TChildFrame*>(Frame());
    // A frame of another class and a bar that could not be added both end as a negative index; 0
    // is a valid first bar.
    const int index = frame ? frame->AddToolBar(bar) : -1;
    if (index < 0) return 0;
    frame->Bars().SetBarTitle(QString::fromStdString(title), index);
    return 1;
}

}  // namespace bw
