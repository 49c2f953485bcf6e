/*
 * Collects drawing preferences from the places that hold them, lets the dialog edit a copy, and
 * writes the result back. Run keeps the values from before the dialog, and Apply compares the two
 * sets to decide what to free, resize and redraw. Display flags, plot state, station count and
 * view states each have their own store, so a new preference must be added to both Current and
 * Apply.
 */
#include "commands/view/PreferencesCommand.h"

#include "graphics/ViewState.h"
#include "mechanics/results/ResultQuantities.h"
#include "plot/PlotState.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "views/ViewList.h"
#include "views/ViewPoints.h"

namespace bw {

namespace {

constexpr int kModelWindows[] = {kFrameWindow, kLoadWindow, kPlotWindow};

}  // namespace

TDrawingPreferences TPreferencesCommand::Current() const {
    const TResultDisplayPreferences& display = ResultDisplayPreferences();
    TDrawingPreferences p;
    // Flags are brought to 0 or 1, so a stored 2 and an edited 1 do not count as a change in the
    // comparisons later.
    p.momentArcs = display.momentArcs != 0 ? 1 : 0;
    p.tensionFace = display.tensionFace != 0 ? 1 : 0;
    p.tensionPositive = display.tensionPositive != 0 ? 1 : 0;
    p.diagramFill = windows_.PlotState().DiagramFill != 0 ? 1 : 0;
    p.memberPoints = windows_.MemberStations().StationCount;
    // Without a Frame window the tips and perspective keep the defaults of TDrawingPreferences.
    if (const TViewSurface* frame = GetModelViewByKind(kFrameWindow)) {
        p.tips = frame->ToolTipsEnabled();
        p.perspective = frame->ModelViewState() && frame->ModelViewState()->Angles().perspective != 0;
    }
    return p;
}

void TPreferencesCommand::Apply(const TDrawingPreferences& before, const TDrawingPreferences& after) {
    TResultDisplayPreferences& display = ResultDisplayPreferences();
    display.momentArcs = after.momentArcs;
    display.tensionFace = after.tensionFace;
    display.tensionPositive = after.tensionPositive;
    TPlotState& plot = windows_.PlotState();
    plot.DiagramFill = after.diagramFill;
    FreeChangedPreferencePictures(plot, before, after);
    // The stations are resized before the result windows are refreshed, so these work with the new
    // count.
    if (after.memberPoints != before.memberPoints) {
        windows_.MemberStations().Resize(after.memberPoints);
        document_.RefreshResultWindows();
    }
    for (int kind : kModelWindows) {
        TViewSurface* view = GetModelViewByKind(kind);
        if (!view) continue;
        view->SetToolTips(after.tips);
        // Tips are set in every model window present, but perspective only when it was switched. A
        // nonzero perspective other than the standard one thus survives a change to another
        // preference.
        if (after.perspective == before.perspective || !view->ModelViewStateToChange()) continue;
        view->ModelViewStateToChange()->SetPerspective(after.perspective ? kStandardPerspective : 0);
        view->ModelViewPoints()->SetAllViewsChanged();
    }
    // A perspective switch redraws the model views together; otherwise changed moment arcs need
    // only the Load window.
    if (after.perspective != before.perspective) RedrawModelViews(false);
    else if (after.momentArcs != before.momentArcs) RedrawView(kLoadWindow, false);
    if (after.diagramFill != before.diagramFill || after.tensionFace != before.tensionFace ||
        after.tensionPositive != before.tensionPositive)
        document_.PlotDisplayChanged();
    // The result tables sign their axial values by the preference.
    RedrawView(kResultWindow, false);
}

void TPreferencesCommand::Run() {
    const TDrawingPreferences before = Current();
    TDrawingPreferences after = before;
    // Cancel, or OK with nothing changed, ends here without any redrawing.
    if (RunPreferencesDialog(after, reportFont_) && after != before) Apply(before, after);
}

TCommandTable TPreferencesCommand::Table() { return {{cmd::ViewPreferences, [this] { Run(); }, {}}}; }

}  // namespace bw
