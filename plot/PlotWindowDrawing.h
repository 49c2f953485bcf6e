#pragma once
// What the plot window's structure view draws over the frame for the shown case: each
// shown component's diagram, recorded once per case, kind and projection into a picture in
// a fixed 12000-unit space and from then on replayed at the current zoom and pan, with
// its value labels; the support reactions; and the overlay's colour bar. The cache lives
// in the plot state's diagram tables.
#include "graphics/DrawTarget.h"
#include "graphics/Picture.h"
#include "model/queries/ModelExtents.h"
#include "plot/PlotDrawing.h"
#include "plot/StructureDiagrams.h"

namespace bw {

class TViewState;

// The side of the square logical space pictures are recorded in.
constexpr int kPictureSpace = 12000;

// A recorded diagram: while it plays, each element's records play only while the element
// is shown in the window.
class TDiagramPicture : public TgmPicture {
public:
    explicit TDiagramPicture(const TPlotDrawing* drawing = nullptr) : drawing_(drawing) {}
    // The pass whose shown elements decide what plays; none plays everything.
    void SetDrawing(const TPlotDrawing* drawing) { drawing_ = drawing; }

protected:
    void OnComment(int kind, int length, const uint8_t* data) override;

private:
    const TPlotDrawing* drawing_;
};

// The shown case's table of cached pictures, the tables first sized (every picture freed)
// when the results changed since they were last sized; null for a key the counts do not
// hold.
TDiagramTable* ShownDiagramTable(TPlotState& plot, const TFrameModel& model, const TResultsStore& store,
                                 const ResultKey& key);

// Records the kind's picture for the view's projection into the case's table, with
// "Please wait..." in the status bar: false when there is no table, the picture could not
// be made, or the user aborted (the slot is then freed, so that a partial diagram is never
// replayed, and marked stopped).
bool RecordDiagramPicture(TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, const TModelBox& box,
                          int kind);
// Where the slot's logical space lies on the screen of the view; false when the slot's
// picture is missing or was recorded for another turn of the 3D view.
bool CachedPictureMapping(const TPlotDrawing& drawing, const TViewState& view, int kind, TPictureMapping& mapping);
// Replays the kind's picture through the view; false when it is missing or stale.
bool DrawCachedDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind);

// The diagrams of the shown components (none over solids, none whose recording the user
// stopped), their labels when the plot-label switch is on, the reactions unless the case
// is a mode shape, and the overlay's colour bar unless the solids show the overlay.
void DrawPlotDiagrams(TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, const TModelBox& box);

}  // namespace bw
