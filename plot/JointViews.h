#pragma once
// The plot window's joint views: with the Deflection diagram shown, the joint and its
// members undeformed and deformed with a table of its six displacements; with any other
// diagram, a support or spring joint with arrows for its reactions and a table of the six reactions. A
// time-history step that is not an envelope shows the joint's history graph above the
// table instead of the arrows.
#include "graphics/DrawTarget.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotLayout.h"

namespace bw {

class TResultsFile;
class TViewState;

// The case shows a time-history step (not an envelope): the joint views show its graph.
bool ShowsJointHistory(const TPlotDrawing& drawing);

// The plot state's joint history graph of `kind` (JointHistoryKind) for the joint and
// the time-history case `item`, in `rect`; read from the files once per joint, kind and
// case.
void DrawJointHistoryArea(const TPlotDrawing& drawing, TDrawTarget& dc, const TIntRect& rect, int kind, int joint,
                          int item);

// The joint view shows the picked joint's displacements: with the Deflection diagram, or
// for a joint without reactions.
bool JointViewShowsDisplacements(const TFrameModel& model, const TPlotState& plot);

// The layout request of the joint views.
TPlotLayoutRequest JointViewLayoutRequest(const TPlotDrawing& drawing, const TIntRect& view);

// The joint view of the picked joint, of its displacements or of its reactions.
void DrawJointView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, const TPlotLayout& layout,
                   const TResultsFile* file);
void DrawJointDisplacementView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                               const TPlotLayout& layout, const TResultsFile* file, int joint);
void DrawJointReactionView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                           const TPlotLayout& layout, const TResultsFile* file, int joint);
// The joint and the members at it in the key picture's box, with its number.
void DrawJointKeyPicture(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                         const TPlotLayout& layout, int joint);
// The reaction arrows through the middle of the graph area and the reaction table.
void DrawJointResultArrows(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                           const TPlotLayout& layout, const TResultsFile* file, int joint);

}  // namespace bw
