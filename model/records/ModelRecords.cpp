#include "model/records/ModelRecords.h"

#include <cmath>

namespace bw {

bool TSmallList::Add(int32_t v) {
    if (IsFull()) return false;
    Values[Count++] = v;
    return true;
}

int TSmallList::Find(int32_t v) const {
    for (int i = 0; i < Count; ++i)
        if (Values[i] == v) return i + 1;
    return 0;
}

bool TSmallList::Remove(int32_t v) {
    const int p = Find(v);
    if (p == 0) return false;
    for (int i = p; i < Count; ++i) Values[i - 1] = Values[i];
    Values[--Count] = 0;
    return true;
}

void TJoint::SetOrientation(const TPoint3D& v) {
    Orientation = v;
    if (Length3(v) > kPresentVectorLength)
        JointFlags |= JointFlag::HasOrientation;
    else
        JointFlags &= static_cast<uint16_t>(~JointFlag::HasOrientation);
}

bool TJoint::IsAt(const TPoint3D& p, double t) const {
    return std::fabs(Position.x - p.x) < t && std::fabs(Position.y - p.y) < t &&
           std::fabs(Position.z - p.z) < t;
}

bool TJoint::IsLinked(int k) const {
    if (k >= 1 && k <= 6) return LinkGroups[k - 1] > 0;
    if (k != 0) return false;
    for (int16_t g : LinkGroups)
        if (g > 0) return true;
    return false;
}

void TJoint::ResetPlacement() {
    SetBits = 0;
    ConnectedMembers = {};
    LinkGroups = {};
    Shown = 1;
}

bool HasSelectionBit(std::span<const uint8_t> bytes, int n) {
    if (n < 1 || static_cast<std::size_t>(n - 1) / 8 >= bytes.size()) return false;
    return (bytes[static_cast<std::size_t>(n - 1) / 8] & SetBit(n)) != 0;
}

void SetSelectionBit(std::span<uint8_t> bytes, int n, bool on) {
    if (n < 1 || static_cast<std::size_t>(n - 1) / 8 >= bytes.size()) return;
    uint8_t& byte = bytes[static_cast<std::size_t>(n - 1) / 8];
    byte = on ? static_cast<uint8_t>(byte | SetBit(n)) : static_cast<uint8_t>(byte & ~SetBit(n));
}

void TEndFixity::SetBit(int n, bool fixed) {
    const uint8_t mask = static_cast<uint8_t>(0x80 >> ((n - 1) % 8));
    uint8_t& byte = Bytes[(n - 1) / 8];
    byte = fixed ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

void TEndFixity::FixEnd(int end) {
    for (int k = 1; k <= 6; ++k) SetFixed(end, k, true);
    for (int n = 1; n <= 4; ++n) SetBit(n, false);
}

void TMemberCommon::SetEndOffset(int e, const TPoint3D& v) {
    const int i = e == 1 ? 0 : 1;
    const uint16_t flag = e == 1 ? MemberFlag::End1Offset : MemberFlag::End2Offset;
    EndOffsets[i] = v;
    if (Length3(v) > kPresentVectorLength)
        MemberFlags |= flag;
    else
        MemberFlags &= static_cast<uint16_t>(~flag);
}

void TMemberCommon::ResetRunTimeFields() {
    Shown = 1;
    SetBits = 0;
    GroupNumber = 0;
    DesignMemberNumber = 0;
    Length = 0.0;
}

void TMemberCommon::RenumberForDeletedJoint(int32_t j) {
    for (int32_t& end : EndJoints)
        if (end > j) --end;
}

void FillSixFlags(TSixFlags& flags, uint8_t value) { flags.fill(value); }
void FillSixInts(std::array<int32_t, 6>& values, int32_t value) { values.fill(value); }

}  // namespace bw
