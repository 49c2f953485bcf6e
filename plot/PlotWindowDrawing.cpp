/*
 * Draws diagrams over the frame by recording each in a fixed logical space and replaying it scaled
 * to the current view. DrawPlotDiagrams drives the pass: for each kind it tries the cached
 * picture, records one if none fits, replays it, and places the labels through the same mapping.
 * The drawing's table must already be the shown case's, since without one neither recording nor
 * replay does anything. During a recording the diagram heights and pen scale are swapped for ones
 * that suit the picture space, then put back. Animation bypasses the pictures and draws straight
 * to the target.
 */
#include "plot/PlotWindowDrawing.h"

#include <cmath>
#include <memory>

#include "controls/BusyState.h"
#include "controls/Progress.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "graphics/ViewState.h"
#include "model/records/FrameModel.h"
#include "plot/DeflectedShape.h"
#include "plot/DiagramTables.h"
#include "plot/JointResults.h"
#include "plot/OverlayValues.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// The picture's space reaches this many diagram heights beyond the model on every side.
constexpr int kPictureMargin = 4;

// The box holds its three lower coordinates first, then the three upper ones.
TPoint3D BoxCorner(const TModelBox& box, bool upper) {
    return upper ? TPoint3D{box[3], box[4], box[5]} : TPoint3D{box[0], box[1], box[2]};
}

TViewExtents ExtentsOf(const TModelBox& box) { return {box[3], box[0], box[4], box[1], box[5], box[2]}; }

double Distance(const TIntPoint& a, const TIntPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// A marker switches playback on or off for the records after it. A comment that is no marker, or a
// picture with no drawing set, leaves the switch as it was.
void TDiagramPicture::OnComment(int kind, int length, const uint8_t* data) {
    int family = 0, number = 0;
    if (!drawing_ || !ReadObjectMarker(kind, length, data, family, number)) return;
    playRecords = family == kObjectMember ? drawing_->MemberShown(number) : drawing_->SpringMemberShown(number);
}

TDiagramTable* ShownDiagramTable(TPlotState& plot, const TFrameModel& model, const TResultsStore& store,
                                 const ResultKey& key) {
    const TDiagramTableCounts counts{model.LoadCases.Count(), store.Family(ResultFamily::TimeHistory).slotCount,
                                     store.Family(ResultFamily::Modes).slotCount};
    // New results put every picture out of date, and a changed number of cases or slots also
    // changes which table a key leads to, so either one empties the tables.
    if (plot.DiagramTablesGeneration != store.Generation() || plot.DiagramTables.Count() != counts.TableCount()) {
        plot.DiagramTables.Resize(counts.TableCount());
        plot.DiagramTablesGeneration = store.Generation();
    }
    return plot.DiagramTables.Table(DiagramTableIndex(key, counts));
}

bool RecordDiagramPicture(TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, const TModelBox& box,
                          int kind) {
    TDiagramTable* table = drawing.table;
    const int projection = view.Projection();
    if (!table) return false;
    table->ClearKind(kind, projection, false);
    TgmPicture* picture = table->SetPicture(kind, projection, std::make_unique<TDiagramPicture>());
    if (!picture) return false;
    const TStatusMessage wait({});

    // The model fills the picture's space in the view's projection and turn.
    TViewState space = view;
    // The copy is cut loose from the window's owner and sliders before it is resized and zoomed to
    // the picture space.
    space.SetOwner(nullptr);
    space.SetSliders(nullptr);
    ApplyViewExtents(space, {0, 0, kPictureSpace, kPictureSpace});
    ZoomViewToRect(space, ExtentsOf(box));

    TPlotState& plot = drawing.plot;
    // The height calculation is handed the plot state itself, so the standard height is saved
    // along with the height.
    const int savedHeight = plot.DiagramHeight, savedStandard = plot.StandardDiagramHeight;
    const double savedPenScale = drawing.penScale;
    plot.DiagramHeight = ComputeStandardDiagramHeight(plot, space, box);
    const double windowScale = view.Mapping(projection).scale;
    // Pens are widened by as much as the replay will shrink them. With a scale of 6 in the picture
    // space and 0.5 in the window, the pen scale is 12, and a replay at the present zoom brings
    // the lines back to their usual width.
    drawing.penScale = windowScale > 0.0 ? space.Mapping(projection).scale / windowScale : 1.0;

    // Leaves room for diagrams that stand out beyond the frame. A height of 500, or -500, gives a
    // margin of 2000 and bounds from -2000 to 14000.
    const int margin = kPictureMargin * std::abs(plot.DiagramHeight);
    const TIntRect bounds{-margin, -margin, kPictureSpace + margin, kPictureSpace + margin};
    // Two opposite corners of the model box are kept with the places they took in the recording.
    // Comparing those with where the same corners fall in a later view gives the zoom and pan to
    // replay with.
    TPictureAnchor anchor;
    anchor.a = BoxCorner(box, false);
    anchor.b = BoxCorner(box, true);
    anchor.recordedA = space.ProjectToScreen(anchor.a);
    anchor.recordedB = space.ProjectToScreen(anchor.b);
    anchor.angles = view.Angles();
    bool recorded = false;
    if (picture->BeginRecordingLogical(&bounds, &dc)) {
        table->SetPictureAnchor(kind, projection, anchor);
        // Each element's marker, fill and line, and a few more.
        const TFrameModel& model = drawing.model;
        picture->ReserveRecords(3 * static_cast<std::size_t>(model.Members.Count() + model.SpringMembers.Count()) + 64);
        // While the recording is open the current context is the picture's, so the diagram is
        // drawn to that and not to dc.
        TDrawTarget& target = *CurrentDrawContext();
        // The recording is clipped to its own space, not to the window it measures with.
        target.SetClipRect(bounds);
        DrawStructureDiagram(drawing, target, space, kind, picture, true);
        picture->Close();
        recorded = true;
    }
    // Put back before either return, as the window's own drawing goes on to use these values.
    plot.DiagramHeight = savedHeight;
    plot.StandardDiagramHeight = savedStandard;
    drawing.penScale = savedPenScale;
    // A picture the user stopped holds only part of the frame: it is not kept, nor made
    // again at the next repaint.
    if (!recorded || IsAborted()) {
        table->ClearKind(kind, projection, false);
        // A picture whose recording never began is not marked, so the next drawing tries it again.
        if (recorded) table->MarkStopped(kind, projection, view.Angles());
        return false;
    }
    return true;
}

bool CachedPictureMapping(const TPlotDrawing& drawing, const TViewState& view, int kind, TPictureMapping& mapping) {
    const int projection = view.Projection();
    const TgmPicture* picture = drawing.table ? drawing.table->Picture(kind, projection) : nullptr;
    if (!picture || picture->State() != TgmPicture::kClosed) return false;
    const TPictureAnchor anchor = drawing.table->PictureAnchor(kind, projection);
    // Turning the 3D view changes the shape of the projected frame, which a scale and a shift
    // cannot make up for.
    if (projection == k3DView && !(anchor.angles == view.Angles())) return false;
    const TIntPoint a = view.ProjectToScreen(anchor.a), b = view.ProjectToScreen(anchor.b);
    const double recorded = Distance(anchor.recordedA, anchor.recordedB);
    // Corners that fall less than a unit apart give no usable ratio, and coinciding ones would
    // divide by zero.
    if (recorded < 1.0) return false;
    // One factor serves both axes, and the offsets pin the first corner. Corners recorded at
    // (1000, 1000) and (11000, 1000) that now fall at (50, 80) and (550, 80) give a factor of 500
    // / 10000 = 0.05 and offsets of 0 and 30.
    mapping.factor = Distance(a, b) / recorded;
    mapping.offsetX = a.x - mapping.factor * anchor.recordedA.x;
    mapping.offsetY = a.y - mapping.factor * anchor.recordedA.y;
    return true;
}

bool DrawCachedDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind) {
    TPictureMapping mapping;
    if (!CachedPictureMapping(drawing, view, kind, mapping)) return false;
    // RecordDiagramPicture fills these slots with TDiagramPicture objects, which the cast relies
    // on.
    auto* picture = static_cast<TDiagramPicture*>(drawing.table->Picture(kind, view.Projection()));
    picture->SetDrawing(&drawing);
    const TIntRect& b = picture->Bounds();
    const TIntPoint topLeft = mapping.Map(b.left, b.top), bottomRight = mapping.Map(b.right, b.bottom);
    {
        const TDrawScope scope(&dc, nullptr, false);
        picture->PlayInto({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    }
    // The picture stays in the cache after this pass, so it must not keep a pointer to the pass's
    // drawing.
    picture->SetDrawing(nullptr);
    dc.SetPenWidth(1);
    return true;
}

void DrawPlotDiagrams(TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, const TModelBox& box) {
    TPlotState& plot = drawing.plot;
    const int projection = view.Projection();
    ListShownComponents(plot, false);
    std::vector<int> kinds;
    if (!drawing.solids)
        for (int component : plot.ShownComponents) kinds.push_back(DiagramKindOfComponent(component));
    // A mode shape has no actions: whatever diagram is chosen, its deflected shape is drawn.
    if (drawing.key.kind == 1 && !kinds.empty()) kinds = {kDeflectionDiagram};
    for (int kind : kinds) {
        // Kind 0 stands for a component without a diagram.
        if (kind == 0) continue;
        if (drawing.Animating()) {
            DrawStructureDiagram(drawing, dc, view, kind, nullptr, false);
            continue;
        }
        // An abort skips the kinds still to come and the overlay's colour bar, but the support
        // reactions below are still drawn.
        if (IsAborted()) continue;
        if (!DrawCachedDiagram(drawing, dc, view, kind)) {
            // A kind stopped at this turn of the view stays undrawn; otherwise each repaint would
            // start the same recording again.
            if (drawing.table && drawing.table->Stopped(kind, projection, view.Angles())) continue;
            if (!RecordDiagramPicture(drawing, dc, view, box, kind)) continue;
            DrawCachedDiagram(drawing, dc, view, kind);
        }
        PumpProgress();
        TPictureMapping mapping;
        // The abort is tested again because it may have come since the test above, and the labels
        // need the mapping the replay used.
        if (IsAborted() || drawing.flags.plotValues == 0 || !CachedPictureMapping(drawing, view, kind, mapping))
            continue;
        if (kind == kDeflectionDiagram) DrawJointDisplacementTexts(drawing, dc, view);
        DrawValueLabels(drawing, dc, kind, projection, mapping);
    }
    if (drawing.key.kind != 1) DrawSupportReactions(drawing, dc, view);

    const int overlay = plot.Overlay.Component();
    // The component also indexes the overlay ranges, so it is checked against both limits before
    // the legend reads its range.
    if (IsAborted() || plot.ShownDiagramKind != kDeflectionDiagram || overlay <= 0 || overlay > kPlotComponentCount ||
        drawing.solidsShowOverlay)
        return;
    const TIntRect bar = PlotDrawingRect(dc, view.ViewRect());
    const int scale = plot.Overlay.ColourScale();
    DrawOverlayColourBar(dc, scale, bar);
    DrawOverlayLegend(dc, bar, overlay, plot.OverlayRange[overlay], scale, drawing.numbers);
}

}  // namespace bw
