/*
 * Places the ends of members and spring members in global coordinates and measures members between
 * those points. Both public position functions pass their record to one shared helper, so an
 * offset is treated alike in each.
 */
#include "model/queries/MemberEnds.h"

#include <cmath>

#include "core/geometry/MemberTransform.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

TPoint3D EndOf(const TJointList& joints, const TMemberCommon& m, int e) {
    TPoint3D p = joints.At(m.EndJoint(e)).Position;
    if (!m.HasEndOffset(e)) return p;
    TPoint3D offset = m.EndOffsets[e == 1 ? 0 : 1];
    // Offsets kept in member axes are turned by the line from joint to joint and the roll, not by
    // the offset ends still being worked out.
    if (m.MemberFlags & MemberFlag::OffsetsInMemberAxes)
        MemberToGlobalVector(joints.At(m.EndJoint(1)).Position, joints.At(m.EndJoint(2)).Position, m.RollAngle,
                             offset.x, offset.y, offset.z);
    return AddVectors(p, offset);
}

}  // namespace

TPoint3D MemberEndPosition(const TFrameModel& model, int m, int e) {
    return EndOf(model.Joints, model.Members.At(m), e);
}

TPoint3D SpringMemberEndPosition(const TFrameModel& model, int i, int e) {
    return EndOf(model.Joints, model.SpringMembers.At(i), e);
}

double LongestMemberLength(const TFrameModel& model) {
    double longest = 0.0;
    for (int m = 1; m <= model.Members.Count(); ++m)
        longest = std::fmax(longest, Distance3(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2)));
    return longest;
}

}  // namespace bw
