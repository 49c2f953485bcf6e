/*
 * Paints one complete frame by running the drawing families in a fixed order, each behind its
 * display flag where it has one. The inner block holds the busy, current-target and clip scopes,
 * and the window's hooks supply the steps around the shared drawing.
 */
#include "views/FramePass.h"

#include "controls/BusyState.h"
#include "core/geometry/MemberTransform.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "views/ArrowSets.h"
#include "views/FrameMarks.h"
#include "views/LinkOutlines.h"
#include "views/ModelTexts.h"
#include "views/SectionGlyphs.h"
#include "views/SupportSymbols.h"
#include "views/ViewStateProjection.h"

namespace bw {

void DrawFramePass(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols,
                   const TFramePassHooks& hooks) {
    const TDisplayFlags& flags = scene.flags;
    {
        ResetMemberTransformCache();
        const TRedrawBusy busy;
        const TDrawScope current(&dc, nullptr, false);
        TDrawClipScope clip;
        if (!dc.IsPrinting()) clip.Set(GetViewDrawRect(scene.Window().state));
        // Has to come before the drawing, because the joint marks read their positions from the
        // window's cached points.
        if (hooks.updateJointPoints) hooks.updateJointPoints();

        // The wire frame is the fallback for three cases: no rendering wanted, no hook given, or a
        // hook that reports it drew nothing.
        if (!scene.rendered || !hooks.drawRendered || !hooks.drawRendered())
            DrawFrameStructure(dc, scene.structure);
        DrawLinkGroupOutlines(dc, scene);
        if (flags.memberReleases != 0) {
            DrawPinnedMemberEnds(dc, scene);
            DrawMemberTypeSymbols(dc, scene, symbols);
        }
        if (flags.jointAxes != 0) DrawJointAxes(dc, scene);
        if (flags.jointReleases != 0) DrawPinnedJoints(dc, scene);
        if (flags.restraints != 0) {
            // Directed symbols turn with the Frame window's projection.
            TViewStateSymbolView frameView(scene.frameState);
            TSymbolTables frameTables;
            // Set up once and shared by the support and spring symbols below.
            frameTables.SetUp(frameView, scene.Model(), true);
            DrawSupportSymbols(dc, scene, symbols, frameTables);
            DrawSpringSymbols(dc, scene, symbols, frameTables);
        }
        if (flags.lateralRestraints != 0) DrawLateralRestraints(dc, scene, false);
        if (flags.jointMasses != 0) DrawJointMassSymbols(dc, scene, symbols);
        if (flags.memberMasses != 0) DrawMemberMassSymbols(dc, scene, symbols);
        DrawModelOverlays(dc, scene);
        if (flags.sectionShapes != 0) DrawSectionGlyphs(dc, scene);
    }
    // Runs after the block has closed, so the clip and the other scopes no longer apply to the
    // highlights.
    if (hooks.drawSelection) hooks.drawSelection();
}

}  // namespace bw
