/*
 * Edits joints and members for geometry commands. Moving and extruding work through EditModelCopy:
 * a callback changes a copy joint by joint and returns false to give up the whole change. A moved
 * joint either takes its new position or is merged once CheckJointMerge has passed it, and the
 * reason for a refusal goes back by reference for WarnMergeRefused to show. Joints are handled by
 * number, so the loops must keep their listed numbers valid while joints are deleted or added.
 */
#include "dialogs/geometry/GeometryEdits.h"

#include <cmath>

#include "controls/Messages.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "model/state/ModelSwap.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// With members 1-2 and 2-3, merging joint 1 into 3 would turn 1-2 into a second member between 3
// and 2. Places in a joint's member list count from 1.
bool SharesNeighbour(const TFrameModel& model, int j, int k) {
    const TSmallList& members = model.Joints.At(j).ConnectedMembers;
    for (int i = 1; i <= members.Count; ++i) {
        const int neighbour = model.OtherEndJoint(j, i);
        if (neighbour > 0 && model.JointsConnected(neighbour, k)) return true;
    }
    return false;
}

// One turn of (a, b) by the angle about the axis they are normal to.
void Turn(double& a, double& b, double ca, double cb, double angle) {
    if (angle == 0.0) return;
    const double c = std::cos(angle), s = std::sin(angle);
    // Both differences are taken before a is overwritten, because b must turn from the old a.
    const double da = a - ca, db = b - cb;
    a = ca + da * c - db * s;
    b = cb + da * s + db * c;
}
}  // namespace

TMergeRefusal CheckJointMerge(const TFrameModel& model, int j, int k) {
    if (model.JointsConnected(j, k)) return TMergeRefusal::Collapses;
    if (SharesNeighbour(model, j, k)) return TMergeRefusal::Overlaps;
    // Neither joins the other, so their members are distinct.
    if (model.Joints.At(j).ConnectedMembers.Count + model.Joints.At(k).ConnectedMembers.Count > TSmallList::kCapacity)
        return TMergeRefusal::TooManyMembers;
    return TMergeRefusal::None;
}

void WarnMergeRefused(TMergeRefusal refusal) {
    switch (refusal) {
        case TMergeRefusal::None: return;
        case TMergeRefusal::Collapses: WarnById(texts::GeometryEditing::ZeroLength); return;
        case TMergeRefusal::Overlaps: WarnById(texts::GeometryEditing::DragOnTop); return;
        case TMergeRefusal::TooManyMembers: WarnById(texts::GeometryEditing::TooManyMembers); return;
    }
}

std::vector<int> MovingJoints(const TFrameModel& model, const std::function<bool(int)>& visible) {
    std::vector<int> joints;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (TModelSelection(model).IsJointInSet(j, kFrameSet) && visible(j)) joints.push_back(j);
    return joints;
}

bool MoveJointsTo(TFrameModel& model, const std::vector<int>& joints,
                  const std::function<TPoint3D(const TPoint3D&)>& target, TMergeRefusal& refusal) {
    refusal = TMergeRefusal::None;
    return EditModelCopy(model, [&](TFrameModel& copy) {
               // Last to first: a merge deletes its joint, which renumbers only the joints above it.
               for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
                   const int j = *it;
                   const TPoint3D to = target(copy.Joints.At(j).Position);
                   int k = 0;
                   // Selected joints move with the selection, so they are never merge targets.
                   if (!copy.FindJoint(to, k, j, true)) {
                       copy.SetJointPosition(j, to);
                       continue;
                   }
                   // Checked on the copy as the earlier merges left it, so joints landing on the
                   // same k are judged one after another.
                   refusal = CheckJointMerge(copy, j, k);
                   if (refusal != TMergeRefusal::None) return false;
                   copy.ReplaceJoint(j, k);
               }
               return true;
           }) != 0;
}

// With an offset of 2 in x, a joint at 5 ends at 3.
void MoveOrigin(TFrameModel& model, const TPoint3D& offset) {
    for (int j = 1; j <= model.Joints.Count(); ++j)
        model.SetJointPosition(j, SubtractVectors(model.Joints.At(j).Position, offset));
}

// Each direction is tested alone, so this is a box and not a length; a component equal to the
// tolerance already fails.
bool WithinJointTolerance(const TPoint3D& v) {
    return std::fabs(v.x) < kJointTolerance && std::fabs(v.y) < kJointTolerance && std::fabs(v.z) < kJointTolerance;
}

// Each turn works on the result of the one before: (1, 0, 0) with quarter turns about z and y ends
// at (0, 1, 0), while y first would give (0, 0, -1). The y turn passes z before x to stay
// right-handed.
void RotateAboutCentre(TPoint3D& p, const TPoint3D& centre, const TPoint3D& angles) {
    Turn(p.x, p.y, centre.x, centre.y, angles.z);
    Turn(p.z, p.x, centre.z, centre.x, angles.y);
    Turn(p.y, p.z, centre.y, centre.z, angles.x);
}

bool ExtrudeSelectedJoints(TFrameModel& model, const TPoint3D& vector, bool connect) {
    // A shorter vector finds the joint itself, or makes one on top of it.
    if (WithinJointTolerance(vector)) return false;
    std::vector<int> joints;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (TModelSelection(model).IsJointInSet(j, kFrameSet)) joints.push_back(j);
    if (joints.empty()) return false;
    return EditModelCopy(model, [&](TFrameModel& copy) {
               // The numbers were listed before any joint was added, so joints made here are not
               // extruded in turn. With connect set, joints at x = 0 and 2 and a vector of 2 in x,
               // the first is joined to the second.
               for (const int j : joints) {
                   const TPoint3D far = AddVectors(copy.Joints.At(j).Position, vector);
                   int end = 0;
                   if (!connect || !copy.FindJoint(far, end)) {
                       if (!copy.AddJoint(far)) return false;
                       end = copy.Joints.Count();
                   }
                   if (end == j || copy.JointsConnected(j, end)) return false;
                   if (!copy.AddMember(j, end, true)) return false;
               }
               return true;
           }) != 0;
}

// Relies on new members taking the highest numbers: with 4 before and 6 now, 5 and 6 are selected.
// With none added the selection ends empty.
void SelectMembersAfter(TFrameModel& model, int membersBefore) {
    TSelectionEdit(model).ClearSet(kFrameSet);
    for (int m = membersBefore + 1; m <= model.Members.Count(); ++m) TSelectionEdit(model).AddMemberToSet(m, kFrameSet);
}

}  // namespace bw
