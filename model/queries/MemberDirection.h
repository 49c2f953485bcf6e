#pragma once
// The tests of the member direction rule, on a direction vector (end 1 to end 2), and
// the tests of a list of members for one direction, roll angle and section.
#include "core/geometry/Vector3D.h"
#include "model/records/RecordList.h"

namespace bw {

class TFrameModel;

// Components below 0.001 in magnitude count as zero.
bool IsNearZero(double v);
bool IsAlongX(const TPoint3D& d);
bool IsAlongY(const TPoint3D& d);
bool IsAlongZ(const TPoint3D& d);
bool IsInXYPlane(const TPoint3D& d);
double DotProduct(const TPoint3D& a, const TPoint3D& b);

// True when end 1 at p1 and end 2 at p2 are to be exchanged; d runs from end 1
// to end 2 (offsets included). The first test that applies decides: along Y the
// lower end first, along X the smaller x, along Z the larger z, in the XY plane
// the smaller x, in a plane of constant x the larger z. Equal coordinates keep the ends.
bool BreaksDirectionRule(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& d);

// Every member of the list lies along the first one (either way) within the tolerance;
// a member of no length fails.
int SameDirection(const TFrameModel& model, const TIntList& members, double toleranceDegrees);
int SameRollAngle(const TFrameModel& model, const TIntList& members, double toleranceDegrees);
int SameSection(const TFrameModel& model, const TIntList& members);

}  // namespace bw
