#include "mechanics/geometry/MemberGeometry.h"

#include <cmath>
#include <numbers>

#include "core/geometry/MemberTransform.h"

namespace bw {

namespace {

constexpr double kVerticalTolerance = 1e-6;

}  // namespace

int TestBit(const uint8_t* bytes, int a) {
    return (bytes[a / 8] & (0x80 >> (a % 8))) != 0 ? 1 : 0;
}

void SetBit(uint8_t* bytes, int a, int flag) {
    const uint8_t mask = static_cast<uint8_t>(0x80 >> (a % 8));
    if (flag)
        bytes[a / 8] = static_cast<uint8_t>(bytes[a / 8] | mask);
    else
        bytes[a / 8] = static_cast<uint8_t>(bytes[a / 8] & ~mask);
}

TPoint3D TMemberGeometry::JointPosition(int end) const {
    return joints_.At(EndJoint(end)).Position;
}

int TMemberGeometry::HasFlag(int b) const {
    if (b < 1 || b > 16) return 0;
    return (record_.MemberFlags >> (b - 1)) & 1u;
}

TPoint3D TMemberGeometry::EndOffset(int end) const { return record_.EndOffsets[end == 2 ? 1 : 0]; }

TPoint3D TMemberGeometry::LocalOffsetToGlobal(const TPoint3D& offset) const {
    TPoint3D v = offset;
    MemberToGlobalVector(JointPosition(1), JointPosition(2), record_.RollAngle, v.x, v.y, v.z);
    return v;
}

TPoint3D TMemberGeometry::EndOffsetVector(int end, int wantGlobal) const {
    if (!HasEndOffset(end)) return {};
    TPoint3D v = EndOffset(end);
    if (HasFlag(MemberAttribute::OffsetsInMemberAxes)) v = LocalOffsetToGlobal(v);
    if (!wantGlobal) GlobalToMemberAxes(v);
    return v;
}

TPoint3D TMemberGeometry::EndPosition(int end) const {
    const TPoint3D p = JointPosition(end);
    if (!HasEndOffset(end)) return p;
    TPoint3D offset = EndOffset(end);
    if (HasFlag(MemberAttribute::OffsetsInMemberAxes)) offset = LocalOffsetToGlobal(offset);
    return AddVectors(p, offset);
}

TPoint3D TMemberGeometry::Vector() const { return SubtractVectors(EndPosition(2), EndPosition(1)); }

void TMemberGeometry::GlobalToMemberAxes(TPoint3D& v) const {
    GlobalToMemberVector(EndPosition(1), EndPosition(2), record_.RollAngle, v.x, v.y, v.z);
}

void TMemberGeometry::MemberToGlobalAxes(TPoint3D& v) const {
    MemberToGlobalVector(EndPosition(1), EndPosition(2), record_.RollAngle, v.x, v.y, v.z);
}

double TMemberGeometry::Slope() const {
    const TPoint3D d = Vector();
    const double h = std::hypot(d.x, d.z);
    if (std::fabs(h) >= kVerticalTolerance) return std::atan(d.y / h);
    return d.y >= 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
}

TMemberGeometry MemberGeometry(const TFrameModel& model, int member) {
    return TMemberGeometry(model.Joints, model.Members.At(member));
}

TMemberGeometry SpringMemberGeometry(const TFrameModel& model, int springMember) {
    return TMemberGeometry(model.Joints, model.SpringMembers.At(springMember));
}

TJoint GetJointRecord(const TFrameModel& model, int joint) { return model.Joints.At(joint); }

TMember GetMemberRecord(const TFrameModel& model, int member) { return model.Members.At(member); }

TPoint3D JointOrientation(const TFrameModel& model, int joint) {
    return model.Joints.At(joint).Orientation;
}

void ComputeMemberLengths(TFrameModel& model) { model.ComputeMemberGeometry(false); }

int IsAxiallyEffective(const TFrameModel& model, int member, double axialForce) {
    const TMemberGeometry g = MemberGeometry(model, member);
    if (g.HasFlag(MemberAttribute::TensionOnly) && axialForce < -0.0001) return 0;
    if (g.HasFlag(MemberAttribute::CompressionOnly) && axialForce > 0.0001) return 0;
    return 1;
}

}  // namespace bw
