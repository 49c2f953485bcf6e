#pragma once
// Where the members and spring members of a model end: at their joints, moved by the end
// offsets in use (offsets in member axes turned into global ones).
#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;

// End e of member m: its joint plus the end offset.
TPoint3D MemberEndPosition(const TFrameModel& model, int m, int e);
TPoint3D SpringMemberEndPosition(const TFrameModel& model, int i, int e);
// The longest member between its offset ends; 0 without members.
double LongestMemberLength(const TFrameModel& model);

}  // namespace bw
