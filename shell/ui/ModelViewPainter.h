#pragma once
// How a model view draws: the screen paint with the axes and grid under the model, the
// passes of the structure (as solids when the window is rendered, else the wire frame),
// the caption, the quick picture a slider turns and the window's background.
#include <functional>
#include <string>

#include "document/ModelDocument.h"
#include "plot/WindowState.h"
#include "views/DesignMemberBands.h"
#include "views/ModelScene.h"
#include "views/SceneRenderer.h"
#include "views/TextRuns.h"

namespace bw {

class BWThreeDView;
class TSolidShape;
class TSymbolList;
class TViewState;

class TModelViewPainter {
public:
    TModelViewPainter(BWThreeDView& view, TModelDocument& document, TWindowState& windows);

    // The program's symbol table, which supports, springs and marks are drawn from;
    // without one they are left out.
    void SetSymbols(const TSymbolList* symbols) { symbols_ = symbols; }
    const TSymbolList* Symbols() const { return symbols_; }

    // The screen paint: the axes and the grid, then the view's model over them.
    void Paint(TDrawTarget& target);
    // The pass of a window with nothing of its own: the structure, its overlays and the
    // selection; in the Frame window with the supports, springs and marks as well.
    void DrawModel(TDrawTarget& target);
    // The pass of a window with a caption: caption and clip to the drawing rectangle
    // unless printing, the members, the window's own layer over them, the overlays and
    // the selection, the drawing font kept.
    void DrawCaptionedModel(TDrawTarget& target, const std::string& caption,
                            const std::function<void(const TModelScene&)>& layer);
    // The same pass for a window's own page in place of the structure: background,
    // caption and clip, then the layer alone.
    void DrawCaptionedPage(TDrawTarget& target, const std::string& caption, const std::function<void()>& layer);
    // The picture a slider turns; false when the model has no members to show.
    bool DrawPreview(TDrawTarget& target);

    TRenderSettings& RenderSettings() const { return windows_.RenderSettings().Of(WindowKind()); }
    // The window's render switch is on and it shows the 3D projection.
    bool IsRendered() const;
    // While the window's members are rendered (MembersRendered of the view): its solids,
    // as the screen shows them, sent into an open CAD export instead of drawn; false, with
    // nothing sent, otherwise.
    bool ExportRenderedMembers(TSceneExport& out);
    // A window no longer rendered gives its scene up; with invalidate it is drawn again.
    void RefreshRendering(bool invalidate);
    // What the plot window's solids follow in the passes until it is taken back (null).
    void SetSolidShape(TSolidShape* shape) { solidShape_ = shape; }
    // A new model's texts share nothing with the last one's.
    void ForgetTexts() { textRuns_.Clear(); }

private:
    int WindowKind() const;
    // The window's caption: in the strip along the bottom in 3D, on the bottom slider
    // otherwise.
    void DrawCaption(TDrawTarget& target, const std::string& caption);
    // The view's background, on the screen only: a copied picture is the structure
    // alone, on whatever the pasting program has; a page keeps its paper colour.
    void FillBackground(TDrawTarget& target) const;

    // The structure of a drawing pass, with the window's switches and colours.
    TStructureScene StructureScene(const TViewState& state) const;
    // The scene of one drawing pass.
    TModelScene SceneFor(const TStructureScene& structure) const;
    // The members: as solids when the window is rendered and they could be drawn, else
    // the wire frame.
    void DrawMembers(TDrawTarget& target, const TModelScene& scene);
    // Draws the members as solids; false when the wire frame is to be drawn instead.
    bool DrawRenderedMembers(TDrawTarget& target, const TModelScene& scene);

    BWThreeDView& view_;
    TModelDocument& document_;
    TWindowState& windows_;
    // Stateless: painting a band changes nothing of the view.
    mutable TDesignMemberBandPainter designBands_;
    // The texts beside the objects, shaped once; a redraw re-prepares what reads otherwise.
    mutable TModelTextRuns textRuns_;
    TSceneRenderer renderer_;
    const TSymbolList* symbols_ = nullptr;
    TSolidShape* solidShape_ = nullptr;
    // The paint has filled the background under the axes and grid already.
    bool backgroundFilled_ = false;
};

}  // namespace bw
