#include "shell/ui/ModelView.h"

#include "shell/ui/ChildFrame.h"
#include "shell/ui/ClipCommands.h"

#include "controls/BusyState.h"
#include "graphics/ui/FontAndColourDialogs.h"
#include "graphics/ui/PictureOutput.h"
#include "graphics/ui/WidgetImageSurface.h"
#include "core/geometry/MemberTransform.h"
#include "exchange/animation/Movie.h"
#include "graphics/ClipBox.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "mechanics/results/ResultQuantities.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "shell/ui/MenuManager.h"
#include "views/AnimateDialog.h"
#include "views/DisplayDialogs.h"
#include "views/DisplayToggles.h"
#include "views/DrawHelpers.h"
#include "views/FramePass.h"
#include "views/GeometryExport.h"
#include "views/ModelBoxExtents.h"
#include "views/ModelFilms.h"
#include "views/ModelTexts.h"
#include "views/PictureCopy.h"
#include "views/RenderedMembers.h"
#include "views/RotationPreview.h"
#include "views/StructureDrawing.h"
#include "views/ViewStateProjection.h"
#include "views/ViewList.h"
#include "views/ViewMouse.h"
#include "views/ui/QtViewSliders.h"

namespace bw {

namespace {

// The right-button menu of every model window.
constexpr int kModelViewMenu = 1006;
// Shrink halves the drawing; with Shift it takes a smaller step.
constexpr double kShrinkFactor = 0.5;
constexpr double kShiftShrinkFactor = 0.8;
// The 3D caption's strip along the bottom of the window.
constexpr int kCaptionLeft = 45;
constexpr int kCaptionHeight = 15;

bool ShowsCrossHair(const TViewState& state) {
    return state.MouseMode() == kMousePick || state.MouseMode() == kMouseZoom;
}

void SetWaitCursor() { SetDrawCursor(SharedCursors()[kSharedWaitCursor], false); }

TSelectionColours SelectionColoursOf(const TColourSettings& settings) {
    return {settings.GetNamedColour(NamedColour::Selection), settings.GetNamedColour(NamedColour::MemberOffsets)};
}

const BWThreeDView* ModelViewOfKind(int kind) {
    return dynamic_cast<const BWThreeDView*>(ApplicationViewList().ViewOfKind(kind));
}

}  // namespace

BWThreeDView::BWThreeDView(int kind, const std::string& section, TModelDocument& document, QWidget* parent)
    : ThreeDView(kind, section, parent),
      TItemNames(document.Model()),
      document_(document),
      selection_(SelectionColoursOf(document.Colours())) {}

BWThreeDView::~BWThreeDView() {
    if (subscribed_) document_.Unsubscribe(*this);
}

void BWThreeDView::CreateView() {
    {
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
    if (ShowsCrossHair(*state)) {
        const TDrawScope scope(&TDrawWidget::DrawContext());
        ShowCrossHair(state->LastMousePoint().x, state->LastMousePoint().y, false);
    }
    // A window never stays in zoom or pan mode once it has lost the focus.
    ThreeDView::Deactivate();
}

void BWThreeDView::Draw() {
    TViewState* state = State();
    if (!state) return;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    // The axes and the grid lie under the model, so that a support at the origin shows
    // whole over the axes rather than under them.
    RefreshViewState(*state, dc, false);
    dc.SetBackColour(ViewBackground());
    FillBackground(dc);
    DrawViewDecorations(*state, dc, false);
    backgroundFilled_ = true;
    DrawModel(dc);
    backgroundFilled_ = false;
    if (WindowKind() != kFrameWindow) return;
    // The repaint wiped the XOR crosshair: it is drawn again where it was.
    state->SetCrossHairDrawn(false);
    const TIntPoint p = state->LastMousePoint();
    if (ShowsCrossHair(*state) && p != kNoMousePoint) ShowCrossHair(p.x, p.y, true);
}

void BWThreeDView::ShowCrossHair(int x, int y, bool show) {
    TViewState* state = State();
    if (!state || show == state->CrossHairDrawn()) return;
    const TIntPoint p = SnapToGrid(*state, {x, y});
    // Drawn a second time through the same point, the XOR lines go again.
    DrawCrossHair(*state, TDrawWidget::DrawContext(), p);
    state->SetCrossHairDrawn(show);
}

struct BWThreeDView::TWindowView {
    explicit TWindowView(const BWThreeDView& owner)
        : projection(*owner.State(), owner.WindowKind() == kFrameWindow),
          view{owner.document_.Model(), owner.WindowKind(), projection, owner.points_, owner.FrameClipping()} {}
    TWindowView(const TWindowView&) = delete;
    TWindowView& operator=(const TWindowView&) = delete;
    TViewStateProjection projection;
    TSelectionView view;
};

BWThreeDView::TWindowView BWThreeDView::OwnView() const { return TWindowView(*this); }

void BWThreeDView::LeftButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    TViewState* state = State();
    if (!state) return;
    // A click with the crosshair (the mode a window opens in) or in the ordinary mode
    // selects; pan and zoom drags do not.
    const bool selecting = state->MouseMode() == kMouseNormal || state->MouseMode() == kMousePick;
    if (PressView(x, y) == kPressClick && selecting) ClickAt(x, y, keyFlags, doubleClick);
}

int BWThreeDView::ClickAt(int x, int y, int keyFlags, bool doubleClick) {
    if (!doubleClick) SelectAt(x, y, keyFlags);
    return 0;
}

void BWThreeDView::SelectAt(int x, int y, int keyFlags, int track) {
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    UpdateJointScreenPositions();
    const TWindowView window = OwnView();
    const TSelectionView& view = window.view;
    // The marks the gesture makes are drawn when the step's notification comes.
    TModelDocument::TEditStep step(document_);
    selection_.SelectByMouse(view, dc, {x, y}, keyFlags, track);
    document_.MarkChanged(Change::Selection);
}

bool BWThreeDView::PickItem(int x, int y, TPickResult& result, int tolerance, int designMode) {
    result = {};
    if (!State()) return false;
    UpdateJointScreenPositions();
    const TWindowView window = OwnView();
    const TSelectionView& view = window.view;
    return TPicker(view, &TDrawWidget::DrawContext()).PickItem(x, y, result, tolerance, designMode);
}

void BWThreeDView::ShowSelectionMarks(const std::vector<TDocumentChange::TMark>& marks) {
    TViewState* state = State();
    if (!state) return;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    UpdateJointScreenPositions();
    const TWindowView window = OwnView();
    const TSelectionView& view = window.view;
    selection_.SetColours(SelectionColoursOf(document_.Colours()));
    for (const TDocumentChange::TMark& mark : marks)
        if (mark.set == WindowKind()) selection_.MarkChanged(view, dc, mark.record, mark.number, mark.marked);
    selection_.InvalidatePending(dc);
}

void BWThreeDView::RecountSelection(bool redraw) {
    // The projections outlive the views that hold them.
    std::vector<TViewStateProjection> projections;
    projections.reserve(3);
    std::vector<TSelectionView> windows;
    for (const int kind : {kFrameWindow, kLoadWindow, kPlotWindow}) {
        const BWThreeDView* window = kind == WindowKind() ? this : ModelViewOfKind(kind);
        if (!window || !window->State()) continue;
        projections.emplace_back(*window->State(), kind == kFrameWindow);
        windows.push_back({document_.Model(), kind, projections.back(), window->points_, FrameClipping()});
    }
    bw::RecountSelection(windows);
    if (redraw) RedrawModelViews(false);
}

void BWThreeDView::RunSelectCommand(int rule) {
    const bool add = rule != kSelectAll && (plat::IsShiftDown() || plat::IsControlDown());
    TModelDocument::TEditStep step(document_);
    if (!SelectionRuleNeedsDialog(rule)) {
        SelectByDirection(document_.Model(), rule, add, WindowKind());
    } else if (!selectByDialog_ || !selectByDialog_(rule, add, WindowKind())) {
        step.Cancel(false);
        return;
    }
    RecountSelection(true);
    document_.MarkChanged(Change::Selection);
}

bool BWThreeDView::SelectCommandEnabled(int rule) const {
    return SelectCommandsEnabled(document_.Model()) &&
           (!SelectionRuleNeedsDialog(rule) || (selectByDialog_ && (!selectOffered_ || selectOffered_(rule))));
}

void BWThreeDView::RightButtonDown(int x, int y, int /*keyFlags*/, bool /*doubleClick*/) {
    if (Menus()) ShowContextMenu(*Menus(), kModelViewMenu, x, y);
}

TIntRect BWThreeDView::DrawRect() const { return State() ? GetViewDrawRect(*State()) : TIntRect{}; }

void BWThreeDView::ViewMoved() {
    if (State()) points_.SetViewChanged(State()->Projection());
}

void BWThreeDView::UpdateJointScreenPositions() {
    TViewState* state = State();
    if (!state || document_.Model().Joints.Count() == 0) return;
    // A long redraw stays abortable.
    PumpProgress();
    const TViewStateProjection projection(*state, WindowKind() == kFrameWindow);
    points_.UpdateCurrentProjection(document_.Model(), projection);
}

void BWThreeDView::DrawIntoRect(TDrawTarget& target, const TIntRect& page) {
    TViewState* state = State();
    if (!state) return;
    const TIntRect viewRect = state->ViewRect();
    const TIntRect drawingRect = state->DrawingRect();
    const TDrawTarget* screen = state->DrawContext();
    // On the page's context the sliders stay where they are on the screen.
    state->SetDrawContext(&target);
    LayoutViewSliders(*state, page);
    ResetMemberTransformCache();
    ViewMoved();
    DrawViewDecorations(*state, target, false);
    DrawModel(target);
    ResetMemberTransformCache();
    state->SetDrawContext(screen);
    state->SetViewRect(viewRect);
    state->SetDrawingRect(drawingRect);
    // Every type was fitted to the page: each is fitted to the window again at its next
    // use, and the points projected for the page are stale.
    for (int t = kFrontView; t <= k3DView; ++t) state->SetExtentsPending(t, true);
    points_.SetAllViewsChanged();
}

void BWThreeDView::FitModel() {
    if (!State() || document_.Model().Joints.Count() == 0) return;
    document_.ComputeExtents();
    ZoomToExtents();
}

void BWThreeDView::ZoomToExtents() {
    TViewState* state = State();
    if (!state) return;
    const int type = state->Projection();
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
    if (change.Has(Change::NewModel)) {
        textRuns_.Clear();
        FitModel();
        return;
    }
    if (change.Has(Change::ZoomToExtents)) ZoomToExtents();
    if (change.Has(Change::Selection)) ShowSelectionMarks(change.marks);
}

TClipping BWThreeDView::FrameClipping() const {
    TClipping clipping;
    const BWThreeDView* frame = ModelViewOfKind(kFrameWindow);
    if (!frame) frame = this;
    if (frame->State()) clipping.mode = frame->State()->ClipFrameStyle();
    clipping.frame = &frame->points_;
    return clipping;
}

TModelScene BWThreeDView::SceneFor(const TStructureScene& structure) const {
    // Every window's symbols turn as the Frame window's do.
    const BWThreeDView* frame = ModelViewOfKind(kFrameWindow);
    const TViewState& frameState = frame && frame->State() ? *frame->State() : *State();
    return {structure, document_.DisplayFlags(), document_.Colours(), frameState, IsRendered(), &textRuns_};
}

bool BWThreeDView::IsRendered() const { return State() && bw::IsRendered(Render(), State()->Projection()); }

void BWThreeDView::DrawMembers(TDrawTarget& dc, const TModelScene& scene) {
    if (!scene.rendered || !DrawRenderedMembers(dc, scene)) DrawFrameStructure(dc, scene.structure);
}

bool BWThreeDView::DrawRenderedMembers(TDrawTarget& dc, const TModelScene& scene) {
    TRenderPass pass{dc, *State(), renderer_, Render(), nullptr, {}};
    return RenderViewMembers(scene, pass) == TRenderOutcome::Drawn;
}

void BWThreeDView::DrawSelectionHighlights(TDrawTarget& dc) {
    TViewState* state = State();
    if (!state) return;
    const TWindowView window = OwnView();
    const TSelectionView& view = window.view;
    selection_.SetColours(SelectionColoursOf(document_.Colours()));
    selection_.DrawSelectionOverlay(view, dc);
}

std::string BWThreeDView::GetHoverText(int x, int y, int flag) const {
    const TViewState* state = State();
    if (!state) return {};
    return HoverText(OwnView().view, &TDrawWidget::DrawContext(), *this, x, y, flag);
}

std::optional<TItemPositionView> BWThreeDView::ItemPositions() const {
    if (!State()) return std::nullopt;
    const QPoint origin = mapToGlobal(QPoint(0, 0)) * PixelRatio();
    return TItemPositionView{document_.Model(), *State(), points_, TDrawWidget::DrawContext(), {origin.x(), origin.y()}};
}

bool BWThreeDView::FindEnabled() const {
    return document_.FindMembersDialog() && document_.Results().IsFamilyPresent(ResultFamily::Static);
}

void BWThreeDView::FillBackground(TDrawTarget& dc) const {
    if (!backgroundFilled_ && !dc.IsPictureMode() && !dc.IsPrinting()) dc.FillRectColour(ClientRect(), ViewBackground());
}

TStructureScene BWThreeDView::StructureScene(const TViewState& state) const {
    TStructureScene structure(document_.Model(), document_.Sections(), {WindowKind(), state, points_},
                              FrameClipping());
    structure.switches = StructureSwitchesOf(document_.DisplayFlags());
    structure.colours = StructureColoursOf(document_.Colours());
    structure.designBands = &designBands_;
    return structure;
}

void BWThreeDView::DrawModel(TDrawTarget& dc) {
    TViewState* state = State();
    if (!state) return;
    FillBackground(dc);
    const TStructureScene structure = StructureScene(*state);
    const TModelScene scene = SceneFor(structure);
    if (WindowKind() == kFrameWindow && symbols_) {
        TFramePassHooks hooks;
        hooks.updateJointPoints = [this] { UpdateJointScreenPositions(); };
        hooks.drawRendered = [&] { return DrawRenderedMembers(dc, scene); };
        hooks.drawSelection = [&] { DrawSelectionHighlights(dc); };
        DrawFramePass(dc, scene, *symbols_, hooks);
        return;
    }
    UpdateJointScreenPositions();
    DrawMembers(dc, scene);
    DrawModelOverlays(dc, scene);
    DrawSelectionHighlights(dc);
}

void BWThreeDView::RefreshRendering(bool invalidate) {
    if (State()) bw::RefreshRendering(Render(), *State(), renderer_, invalidate);
}

void BWThreeDView::CopyPicture() {
    TViewState* state = State();
    if (!state) return;
    if (plat::IsShiftDown()) {
        // The frame's geometry, when the program has an exporter; without one Copy puts
        // the picture on the clipboard as it does without Shift.
        const TGeometryExporter exporter = document_.GeometryExporter();
        if (exporter.Installed()) {
            ExportViewGeometry(exporter, *state, document_.Model());
            return;
        }
    }
    const TPicturePng png = [](const TgmPicture& picture) { return ui::PicturePng(picture).toStdString(); };
    CopyViewPicture(TDrawWidget::DrawContext(), GetViewDrawRect(*state), [this](TDrawTarget& dc) { DrawModel(dc); },
                    png);
}

void BWThreeDView::AnimateFromDialog() {
    TViewState* state = State();
    if (!state) return;
    TDrawTarget& dc = TDrawWidget::DrawContext();
    // The film erases in the window's background; no pass stays open across the dialog.
    const TDrawScope scope(&dc, nullptr, false);
    const TDrawColourScope colours;
    SetDrawBackColour(ViewBackground());
    TAnimateOffer offer;
    offer.windowKind = WindowKind();
    offer.threeD = state->Projection() == k3DView;
    offer.loadCases = document_.Model().LoadCases.Count();
    offer.steps = document_.Steps().Count();
    offer.timeHistoryKey = document_.ShownKey().kind == 2;
    // No animation file can be written: films play from memory only.
    offer.canSave = false;
    if (const std::optional<TAnimateChoice> choice = RunAnimateDialog(offer))
        Animate(choice->captureKind, choice->kind, choice->first, choice->last);
}

bool BWThreeDView::Animate(int /*captureKind*/, int kind, int first, int last) {
    TViewState* state = State();
    if (!state || (kind != kAnimateViewAngle && kind != kAnimateLoadCases)) return false;
    ui::TWidgetImageSurface surface(*this);
    TMovie movie(surface);
    const TFilmWindow window{*state,           TDrawWidget::DrawContext(),
                             movie,            WindowKind(),
                             ClientRect(),     ViewBackground(),
                             [this](TDrawTarget& dc) { DrawModel(dc); },
                             [this] { ViewMoved(); }};
    if (kind == kAnimateViewAngle)
        return AnimateViewAngles(window, ViewAngleTurn(plat::IsShiftDown(), plat::IsControlDown()));
    return AnimateLoadCases(window, document_.ShownKey(),
                            ClampedCaseRange(first, last, document_.Model().LoadCases.Count()));
}

void BWThreeDView::DrawPreview(TDrawTarget& target) {
    TViewState* state = State();
    if (!state) return;
    if (document_.Model().Members.Count() == 0) return ThreeDView::DrawPreview(target);
    TPreviewScene scene(document_.Model(), FrameClipping(), document_.Extents(), document_.ClipMask().visibleBox);
    scene.memberOffsets = document_.DisplayFlags().memberOffsets != 0;
    scene.colours = StructureColoursOf(document_.Colours());
    std::vector<int32_t> members;
    CollectMembers(scene, members);
    DrawWireframe(target, *state, scene, members);
}

TColour BWThreeDView::ViewBackground() const { return document_.Colours().GetNamedColour(NamedColour::Background); }

void BWThreeDView::LoadSettings(const std::string& section) {
    ThreeDView::LoadSettings(section);
    // One table of colours and one of display switches for the three windows, kept
    // with each window's settings.
    document_.DisplayFlags().Load(section);
    document_.Colours().LoadColourSettings(section);
}

void BWThreeDView::SaveSettings(const std::string& section) {
    ThreeDView::SaveSettings(section);
    document_.DisplayFlags().Save(section);
    document_.Colours().SaveColourSettings(section);
}

void BWThreeDView::ChooseFont() {
    TDrawTarget& dc = TDrawWidget::DrawContext();
    {
        const TDrawScope scope(&dc);
        TFontSpec font = dc.GetFont();
        if (ui::ChooseFont(font, this) != 1) return;
        dc.SetFont(font);
    }
    RedrawView(WindowKind(), false);
}

int BWThreeDView::SelectedCount(const TSetCounts& counts) const {
    const int kind = WindowKind();
    return kind >= 1 && kind <= kCountedSets ? counts[std::size_t(kind - 1)] : 0;
}

void BWThreeDView::FitToBox(const TViewExtents& box) {
    TViewState* state = State();
    if (!state) return;
    SetWaitCursor();
    ZoomViewToRect(*state, box);
    ViewMoved();
    InvalidateView(*state);
}

void BWThreeDView::SizeToFitSelection() {
    TModelBox box{};
    if (document_.Model().GetBoundingBox(box, 3, WindowKind()) != 0) FitToBox(ViewExtentsOf(box));
}

void BWThreeDView::BeginPan() {
    TDrawTarget& dc = TDrawWidget::DrawContext();
    const TDrawScope scope(&dc);
    const TDrawColourScope colours;
    SetDrawBackColour(ViewBackground());
    BeginPanMode(*State());
    ViewMoved();
}

void BWThreeDView::StepHistory(bool undo) {
    if (!(undo ? document_.UndoEdit() : document_.RedoEdit())) return;
    // What the restored model has outside the clipping box leaves the selections.
    TClipCommands(document_).ReapplyClipping();
    RedrawModelViews(false);
    RefreshAllViews();
}

bool BWThreeDView::CommandNotify(int command) {
    TViewState* state = State();
    if (!state) return false;
    TToggleRedraw redraw;
    if (ApplyDisplayToggle(document_.DisplayFlags(), command, plat::IsShiftDown(), redraw)) {
        if (redraw.kind == kNoWindow) RedrawModelViews(redraw.drawRectOnly);
        else RedrawView(redraw.kind, redraw.drawRectOnly);
        return true;
    }
    if (const int rule = SelectionRuleOfCommand(command); rule >= 0) {
        RunSelectCommand(rule);
        return true;
    }
    switch (command) {
        case cmd::SelectRectangleTool: selection_.ChooseTool(kRectangleSelection, plat::IsShiftDown()); return true;
        case cmd::SelectLineTool: selection_.ChooseTool(kLineSelection, plat::IsShiftDown()); return true;
        case cmd::ViewZoom:
            if (state->MouseMode() == kMouseZoom) return true;
            BeginZoomMode(*state);
            ViewMoved();
            return true;
        case cmd::ViewPan: BeginPan(); return true;
        case cmd::ViewShrink: ShrinkBy(plat::IsShiftDown() ? kShiftShrinkFactor : kShrinkFactor); return true;
        case cmd::ViewSizeToFit:
            SetWaitCursor();
            return CommandNotify(state->ClipFrameStyle() == kClipFrameOff ? cmd::SizeToFitFrame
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
        case cmd::EditCopy: CopyPicture(); return true;
        case cmd::EditFind:
            if (FindEnabled()) document_.FindMembersDialog()(WindowKind());
            return true;
        case cmd::ViewAnimate: AnimateFromDialog(); return true;
        case cmd::ViewSymbols:
            if (RunSymbolDisplayDialog(document_.DisplayFlags())) RefreshAllViews();
            return true;
        case cmd::ViewRender:
            if (RunRenderDialog(Render(), WindowKind() == kPlotWindow)) RefreshRendering(true);
            return true;
        case cmd::ToggleRendering:
            ToggleRendering(Render());
            RefreshRendering(true);
            return true;
        default: return ThreeDView::CommandNotify(command);
    }
}

bool BWThreeDView::OnUpdateCommand(int command, TCommandUI& ui) {
    const TViewState* state = State();
    if (!state) return false;
    if (const int32_t* field = DisplayToggleField(document_.DisplayFlags(), command)) {
        ui.SetCheck(*field != 0);
        ui.Enable(IsDisplayToggleEnabled(command, document_.Results()));
        return true;
    }
    if (const int rule = SelectionRuleOfCommand(command); rule >= 0) {
        ui.Enable(SelectCommandEnabled(rule));
        return true;
    }
    const bool viewCommands = ViewCommandsEnabled();
    const TModelUndoStack& history = document_.UndoStack();
    switch (command) {
        case cmd::SelectRectangleTool: ui.SetCheck(selection_.selectionTool == kRectangleSelection); return true;
        case cmd::SelectLineTool: ui.SetCheck(selection_.selectionTool == kLineSelection); return true;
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
        case cmd::SizeToFitSelection: ui.Enable(MembersSelected() || JointsSelected()); return true;
        case cmd::SizeToFitClipping: ui.Enable(state->ClipFrameStyle() != kClipFrameOff && viewCommands); return true;
        case cmd::EditUndo:
            ui.Enable(history.CanUndo());
            ui.SetText(history.UndoMenuText());
            return true;
        case cmd::EditRedo:
            ui.Enable(history.CanRedo());
            ui.SetText(history.RedoMenuText());
            return true;
        case cmd::EditCopy: ui.Enable(ViewPictureCommandsEnabled(document_.Model())); return true;
        case cmd::EditFind: ui.Enable(FindEnabled()); return true;
        case cmd::ViewSymbols: return true;
        case cmd::ViewAnimate: ui.Enable(state->Projection() == k3DView); return true;
        case cmd::ViewRender:
        case cmd::ToggleRendering:
            ui.Enable(state->Projection() == k3DView);
            ui.SetCheck(IsRendered());
            return true;
        default: return ThreeDView::OnUpdateCommand(command, ui);
    }
}

void BWThreeDView::DrawCaption(TDrawTarget& dc, const std::string& caption) {
    TViewState& state = *State();
    if (state.Projection() != k3DView) {
        if (Sliders()) Sliders()->SetCaption(kYawSlider, caption);
        return;
    }
    TIntRect window;
    GetViewRect(window, WindowKind());
    const TIntRect strip{window.left + kCaptionLeft, window.bottom - kCaptionHeight, window.right, window.bottom - 1};
    SetDrawingFontSpec(dc, InitFontSpec());
    TDrawClipScope clip;
    clip.Set(strip);
    DrawTextAt(dc, caption, strip, 0);
}

int BWThreeDView::AddOwnToolBar(int bar, const std::string& title) {
    auto* frame = dynamic_cast<TChildFrame*>(Frame());
    const int index = frame ? frame->AddToolBar(bar) : -1;
    if (index < 0) return 0;
    frame->Bars().SetBarTitle(QString::fromStdString(title), index);
    return 1;
}

}  // namespace bw
