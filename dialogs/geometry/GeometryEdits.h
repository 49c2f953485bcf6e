#pragma once
// The model side of the Geometry commands: moving joints onto joints under one merge
// rule, turning points about a centre, extruding joints and selecting what a command
// added. Every operation that may be refused part way works on a copy of the model, so
// a refusal leaves the model as it was whatever the undo history holds.
#include <functional>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "dialogs/EditSelection.h"

namespace bw {

class TFrameModel;

// Why joint j may not be merged into joint k.
enum class TMergeRefusal {
    None = 0,
    Collapses,      // a member joins j and k: it would shrink to nothing
    Overlaps,       // j and k share a neighbour: two members would lie on one another
    TooManyMembers  // k would end more members than a joint records
};
TMergeRefusal CheckJointMerge(const TFrameModel& model, int j, int k);
// The message of a refusal (none for None).
void WarnMergeRefused(TMergeRefusal refusal);

// The joints the Geometry commands move: those of the frame window's selection that
// `visible` passes, in ascending number.
std::vector<int> MovingJoints(const TFrameModel& model, const std::function<bool(int)>& visible);

// Moves each joint (last to first) to target(position); one that lands on a joint
// outside the selection is merged into it. A refused merge leaves the model as it was,
// with the reason. True when the joints moved.
bool MoveJointsTo(TFrameModel& model, const std::vector<int>& joints,
                  const std::function<TPoint3D(const TPoint3D&)>& target, TMergeRefusal& refusal);
// Every joint by minus the offset; nothing merges.
void MoveOrigin(TFrameModel& model, const TPoint3D& offset);

// Turns p about the centre: about z by angles.z, then y, then x (radians, right-handed),
// a turn of exactly 0 skipped.
void RotateAboutCentre(TPoint3D& p, const TPoint3D& centre, const TPoint3D& angles);

// Shorter than the joint tolerance in every direction: a move by it stays on the joint.
bool WithinJointTolerance(const TPoint3D& v);

// A member from each selected joint to the joint at its position plus the vector, reusing
// a joint found there when `connect` is set. False, with the model as it was, when no
// joint is selected, the vector is shorter than the joint tolerance in every direction,
// or a far end is the joint itself or already joined to it.
bool ExtrudeSelectedJoints(TFrameModel& model, const TPoint3D& vector, bool connect);

// The frame window's selection becomes the members numbered after `membersBefore` with
// their end joints.
void SelectMembersAfter(TFrameModel& model, int membersBefore);

}  // namespace bw
