#pragma once
// The plot window's three views and the moves between them: a joint picked in the
// structure view opens the joint view, a member or design member the member view; the
// key picture and Escape lead back, and a view whose joint or entry has gone returns by
// itself before it is drawn.
#include "plot/PlotState.h"

namespace bw {

class TFrameModel;

// Back to the structure view; the picks are kept.
void ReturnToStructureView(TPlotState& plot);
// True (and back to the structure view) when the joint view's joint or the member
// view's entry no longer exists.
bool ValidateViewMode(TPlotState& plot, const TFrameModel& model);
void OpenJointView(TPlotState& plot, int joint);
// The member view of the entry (a design member, or minus a member) with the cursor at
// half its length, which is returned; the module-wide cursor distance follows it.
double OpenMemberView(TPlotState& plot, const TFrameModel& model, int entry);

}  // namespace bw
