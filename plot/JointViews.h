#pragma once
// The plot window's joint views: with the Deflection diagram shown, the joint and its
// members undeformed and deformed with a table of its six displacements; with any other
// diagram, a support or spring joint with arrows for its reactions and a table of the six reactions. A
// time-history step that is not an envelope shows the joint's history over the motion above
// the table instead of the arrows, and a static case, once construction steps have results,
// the joint's history over the steps.
#include "graphics/DrawTarget.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotLayout.h"

namespace bw {

class TResultsFile;
class TViewState;

// The history graph the joint views draw (JointHistoryKind) of the displacements or the
// reactions: over the motion for a time-history step (not an envelope), over the
// construction steps for a static case once the steps have results; None otherwise.
int JointHistoryShown(const TPlotDrawing& drawing, bool reactions);
// The joint views show a history graph.
bool ShowsJointHistory(const TPlotDrawing& drawing);

// The plot state's joint history graph of `kind` (JointHistoryKind) for the joint and
// `item` (the time-history case, or the shown static case of a step graph), in `rect`;
// read from the files once per joint, kind and case.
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
