/*
 * Moves the plot state between its three views by setting the view mode together with the pick
 * that view depends on; a pick that no longer fits the model sends the plot back to the structure
 * view.
 */
#include "plot/PlotViewModes.h"

#include "model/records/FrameModel.h"
#include "plot/MemberView.h"

namespace bw {

void ReturnToStructureView(TPlotState& plot) { plot.ViewMode = PlotViewMode::Structure; }

bool ValidateViewMode(TPlotState& plot, const TFrameModel& model) {
    // Joints count from 1, so with 8 joints a pick of 0 or 9 counts as gone.
    const bool gone =
        (plot.ViewMode == PlotViewMode::Joint && (plot.Picked.Joint < 1 || plot.Picked.Joint > model.Joints.Count())) ||
        (plot.ViewMode == PlotViewMode::Member && !PickedEntryOf(model, plot.Picked.DesignEntry).Exists());
    if (gone) ReturnToStructureView(plot);
    return gone;
}

void OpenJointView(TPlotState& plot, int joint) {
    plot.Picked.Joint = joint;
    plot.ViewMode = PlotViewMode::Joint;
}

double OpenMemberView(TPlotState& plot, const TFrameModel& model, int entry) {
    plot.Picked.DesignEntry = entry;
    plot.ViewMode = PlotViewMode::Member;
    const double half = PickedEntryOf(model, entry).length / 2.0;
    plot.MemberCursorPosition = half;
    return half;
}

}  // namespace bw
