#pragma once
// The one door to the geometry of members and spring members: end joints,
// attribute flags, rigid end offsets, end positions, member vector and the
// conversion between global and member axes. Members and spring members share
// their leading fields, so one view serves both.
//
// Local offsets (attribute 10) are held in the axes of the line between the
// two joints; that is what places the member ends. Every consumer (end
// positions, the stiffness and mass offset transforms, the load vectors) takes
// the offset as end position minus joint position, so geometry and mechanics
// agree even for an offset across the member.
#include <cstdint>

#include "core/geometry/Vector3D.h"
#include "model/records/FrameModel.h"

namespace bw {

// Member attributes, numbered 1 to 16 as the flag word holds them.
namespace MemberAttribute {
constexpr int Inactive = 2;
constexpr int TensionOnly = 3;
constexpr int CompressionOnly = 4;
constexpr int IgnoreSelfWeight = 6;
constexpr int IgnoreMass = 7;
constexpr int ShearXY = 8;
constexpr int ShearXZ = 9;
constexpr int OffsetsInMemberAxes = 10;
constexpr int End1Offset = 11;
constexpr int End2Offset = 12;
constexpr int FlipXX = 13;
constexpr int FlipYY = 14;
}  // namespace MemberAttribute

// Bit a (0-based) of a byte string, counted from the most significant bit of
// the first byte. Flag b of a flag word stored most significant byte first is
// bit 16 - b.
int TestBit(const uint8_t* bytes, int a);
// Sets (flag non-zero) or clears bit a in the same numbering.
void SetBit(uint8_t* bytes, int a, int flag);

// The geometry of one member or spring member; valid while the model's
// joints and the record are unchanged.
class TMemberGeometry {
public:
    TMemberGeometry(const TJointList& joints, const TMemberCommon& record)
        : joints_(joints), record_(record) {}

    int EndJoint(int end) const { return record_.EndJoint(end); }
    TPoint3D JointPosition(int end) const;
    // 1 when attribute b (1 to 16) is set.
    int HasFlag(int b) const;
    int HasEndOffset(int end) const { return HasFlag(10 + (end == 2 ? 2 : 1)); }
    // The stored offset of the end, in the axes attribute 10 names.
    TPoint3D EndOffset(int end) const;
    // The offset as it moves the end: global axes, or the member axes of the
    // offset member (want-global 0). A zero vector for an end without one.
    TPoint3D EndOffsetVector(int end, int wantGlobal) const;
    TPoint3D EndPosition(int end) const;
    // End 2 minus end 1, offsets applied.
    TPoint3D Vector() const;
    // The cached length field.
    double Length() const { return record_.Length; }
    double OrientationAngle() const { return record_.RollAngle; }
    // v from global axes into the member's axes, in place.
    void GlobalToMemberAxes(TPoint3D& v) const;
    void MemberToGlobalAxes(TPoint3D& v) const;
    // atan(dy / h) of the member vector, h its horizontal length; +-pi/2 when
    // h is below 1e-6.
    double Slope() const;

private:
    // The stored local offset turned into global axes by the joint line.
    TPoint3D LocalOffsetToGlobal(const TPoint3D& offset) const;

    const TJointList& joints_;
    const TMemberCommon& record_;
};

TMemberGeometry MemberGeometry(const TFrameModel& model, int member);
TMemberGeometry SpringMemberGeometry(const TFrameModel& model, int springMember);

// Copies of records and the joint's orientation angles.
TJoint GetJointRecord(const TFrameModel& model, int joint);
TMember GetMemberRecord(const TFrameModel& model, int member);
TPoint3D JointOrientation(const TFrameModel& model, int joint);

// Stores |MemberVector| in every member's and spring member's length field, as
// the model's geometry pass does (design lengths left alone).
void ComputeMemberLengths(TFrameModel& model);

// 0 when the member is tension only and N < -0.0001, or compression only and
// N > 0.0001 (N tension positive); else 1.
int IsAxiallyEffective(const TFrameModel& model, int member, double axialForce);

}  // namespace bw
