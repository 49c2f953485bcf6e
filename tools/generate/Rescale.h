#pragma once
// Rescaling the selected joints about the global origin, a factor per global axis.
// Members follow their end joints; nothing else of the model changes.
#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;

// Each joint of selection set `set` goes to (x·fx, y·fy, z·fz). Refused (false, the model
// as it was) when a member that had length would end with both ends on one point.
bool RescaleSelectedJoints(TFrameModel& model, const TPoint3D& factors, int set);

}  // namespace bw
