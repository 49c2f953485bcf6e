/*
 * Draws a model window by gathering the document, the window switches and the view state into one
 * scene per pass and handing that scene to the shared drawing functions. Paint lays the
 * background, axes and grid, then goes back through the view's own DrawModel, which can call one
 * of the passes here. A pass of the structure draws the members first, then the overlays, then the
 * selection highlights over them. The renderer, the text runs and the background flag live on from
 * one pass to the next.
 */
#include "shell/ui/ModelViewPainter.h"

#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RecordingContext.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "shell/ui/ModelView.h"
#include "views/DisplayDialogs.h"
#include "views/DrawHelpers.h"
#include "views/FramePass.h"
#include "views/ModelTexts.h"
#include "views/RenderedMembers.h"
#include "views/RotationPreview.h"
#include "views/StructureDrawing.h"
#include "views/ViewList.h"
#include "views/ui/QtViewSliders.h"

namespace bw {

namespace {
// The 3D caption's strip along the bottom of the window.
constexpr int kCaptionLeft = 45;
// With the window's bottom at 400 the caption strip runs from 385 to 399: the bottom less this
// height, down to the bottom less one.
constexpr int kCaptionHeight = 15;
}  // namespace

TModelViewPainter::TModelViewPainter(BWThreeDView& view, TModelDocument& document, TWindowState& windows)
    : view_(view), document_(document), windows_(windows) {}

int TModelViewPainter::WindowKind() const { return view_.WindowKind(); }

void TModelViewPainter::Paint(TDrawTarget& dc) {
    TViewState& state = *view_.State();
    // The axes and the grid lie under the model, so that a support at the origin shows
    // whole over the axes rather than under them.
    RefreshViewState(state, dc, false);
    dc.SetBackColour(view_.ViewBackground());
    FillBackground(dc);
    if (view_.DrawsModelDecorations()) DrawViewDecorations(state, dc, false);
    // Tells FillBackground to do nothing during the view's pass, which calls it again and would
    // otherwise paint over the axes and grid just drawn. It is cleared afterwards so that a pass
    // started outside Paint fills its own background.
    backgroundFilled_ = true;
    view_.DrawModel(dc);
    backgroundFilled_ = false;
}

void TModelViewPainter::FillBackground(TDrawTarget& dc) const {
    if (!backgroundFilled_ && !dc.IsPictureMode() && !dc.IsPrinting())
        dc.FillRectColour(view_.ClientRect(), view_.ViewBackground());
}

// The scene carries a pointer to this painter's designBands_, so it must not be used after the
// painter is gone.
TStructureScene TModelViewPainter::StructureScene(const TViewState& state) const {
    TStructureScene structure(document_.Model(), document_.Sections(), {WindowKind(), state, view_.Points()},
                              view_.FrameClipping());
    structure.switches = StructureSwitchesOf(windows_.DisplayFlags());
    structure.colours = StructureColoursOf(windows_.Colours());
    structure.designBands = &designBands_;
    return structure;
}

TModelScene TModelViewPainter::SceneFor(const TStructureScene& structure) const {
    // Every window's symbols turn as the Frame window's do.
    const BWThreeDView* frame = ModelViewOfKind(kFrameWindow);
    // While no Frame window is open, or it has no state yet, this window's own state stands in, so
    // the reference has a target either way.
    const TViewState& frameState = frame && frame->State() ? *frame->State() : *view_.State();
    return {structure, windows_.DisplayFlags(), windows_.Colours(), frameState, document_.Numbers(),
            view_.MembersRendered(), &textRuns_};
}

bool TModelViewPainter::IsRendered() const {
    // The bw:: is needed: unqualified, the name would find this method itself and not the free
    // function.
    return view_.State() && bw::IsRendered(RenderSettings(), view_.State()->Projection());
}

void TModelViewPainter::RefreshRendering(bool invalidate) {
    if (view_.State()) bw::RefreshRendering(RenderSettings(), *view_.State(), renderer_, invalidate);
}

void TModelViewPainter::DrawMembers(TDrawTarget& dc, const TModelScene& scene) {
    // Solids are tried only for a rendered scene. The wire frame covers both other cases,
    // rendering switched off and solids that could not be drawn, so the members are not left out.
    if (!scene.rendered || !DrawRenderedMembers(dc, scene)) DrawFrameStructure(dc, scene.structure);
}

bool TModelViewPainter::DrawRenderedMembers(TDrawTarget& dc, const TModelScene& scene) {
    // The null is the export slot, where ExportRenderedMembers passes its receiver. The state is
    // dereferenced untested, because the passes that lead here have returned already when there is
    // none.
    TRenderPass pass{dc, *view_.State(), renderer_, RenderSettings(), nullptr, {}, solidShape_};
    return RenderViewMembers(scene, pass) == TRenderOutcome::Drawn;
}

bool TModelViewPainter::ExportRenderedMembers(TSceneExport& out) {
    TViewState* state = view_.State();
    if (!state || !view_.MembersRendered()) return false;
    // A scene of its own, so that the screen's stays as it is; a picture-mode target
    // counts every member as on screen.
    TRecordingContext target;
    target.SetPictureMode(true);
    TSceneRenderer renderer(WindowKind());
    const TStructureScene structure = StructureScene(*state);
    const TModelScene scene = SceneFor(structure);
    // solidShape_ is the same one the screen pass uses, so a window whose solids follow a shape
    // has to set it before the export, as the plot view does.
    TRenderPass pass{target, *state, renderer, RenderSettings(), &out, {}, solidShape_};
    return RenderViewMembers(scene, pass) == TRenderOutcome::Drawn;
}

void TModelViewPainter::DrawModel(TDrawTarget& dc) {
    TViewState* state = view_.State();
    if (!state) return;
    FillBackground(dc);
    const TStructureScene structure = StructureScene(*state);
    const TModelScene scene = SceneFor(structure);
    // The Frame window leaves the order of its steps to DrawFramePass. Without a symbol table it
    // falls through to the plain pass below.
    if (WindowKind() == kFrameWindow && symbols_) {
        // The hooks refer to this call's dc and scene, so they are valid only until DrawModel
        // returns and must not be kept.
        TFramePassHooks hooks;
        hooks.updateJointPoints = [this] { view_.UpdateJointScreenPositions(); };
        hooks.drawRendered = [&] { return DrawRenderedMembers(dc, scene); };
        hooks.drawSelection = [&] { view_.Selection().DrawHighlights(dc); };
        DrawFramePass(dc, scene, *symbols_, hooks);
        return;
    }
    view_.UpdateJointScreenPositions();
    DrawMembers(dc, scene);
    DrawModelOverlays(dc, scene);
    view_.Selection().DrawHighlights(dc);
}

void TModelViewPainter::DrawCaptionedPage(TDrawTarget& dc, const std::string& caption,
                                          const std::function<void()>& layer) {
    TViewState* state = view_.State();
    if (!state) return;
    const TDrawScope scope(&dc);
    // Read before the caption sets its own font and put back after the layer, so that a layer may
    // change the font as it likes.
    const TFontSpec drawingFont = GetDrawingFontSpec(dc);
    FillBackground(dc);
    view_.UpdateJointScreenPositions();
    // Declared outside the condition so that the clip set there still holds while the layer draws.
    // The caption is drawn before the clip is set, so the drawing rectangle does not cut it.
    TDrawClipScope clip;
    if (!dc.IsPrinting()) {
        DrawCaption(dc, caption);
        clip.Set(GetViewDrawRect(*state));
    }
    layer();
    SetDrawingFontSpec(dc, drawingFont);
}

void TModelViewPainter::DrawCaptionedModel(TDrawTarget& dc, const std::string& caption,
                                           const std::function<void(const TModelScene&)>& layer) {
    // The state can be dereferenced inside, since DrawCaptionedPage returns without calling its
    // layer when there is none.
    DrawCaptionedPage(dc, caption, [&] {
        const TStructureScene structure = StructureScene(*view_.State());
        const TModelScene scene = SceneFor(structure);
        DrawMembers(dc, scene);
        layer(scene);
        DrawModelOverlays(dc, scene);
        view_.Selection().DrawHighlights(dc);
    });
}

void TModelViewPainter::DrawCaption(TDrawTarget& dc, const std::string& caption) {
    TViewState& state = *view_.State();
    // In a projection other than the 3D one the caption goes to the slider, and a view without
    // sliders then shows none.
    if (state.Projection() != k3DView) {
        if (view_.Sliders()) view_.Sliders()->SetCaption(kYawSlider, caption);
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

bool TModelViewPainter::DrawPreview(TDrawTarget& target) {
    if (document_.Model().Members.Count() == 0) return false;
    TPreviewScene scene(document_.Model(), view_.FrameClipping(), document_.Extents(),
                        windows_.ClipMask().visibleBox);
    scene.memberOffsets = windows_.DisplayFlags().memberOffsets != 0;
    scene.colours = StructureColoursOf(windows_.Colours());
    std::vector<int32_t> members;
    CollectMembers(scene, members);
    DrawWireframe(target, *view_.State(), scene, members);
    return true;
}

}  // namespace bw
