#pragma once
// The six record types of the frame model. Records are plain structures held
// by value in their lists; every new record starts from the defaults below.
// Lengths are metres, angles radians, forces newtons, masses kilograms.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/geometry/Vector3D.h"
#include "sections/SectionRef.h"

namespace bw {

// Selection sets are 1..8; a record is in set s when this bit is set in its
// set byte. The lists count sets 1..5 only.
constexpr uint8_t SetBit(int s) { return static_cast<uint8_t>(0x80 >> ((s - 1) % 8)); }
constexpr int kCountedSets = 5;

// Bit n (from 1) of a field of selection bytes: byte (n - 1) / 8 at mask SetBit(n), so
// bit 1 is the first byte's most significant bit. No bit lies beyond the field.
bool HasSelectionBit(std::span<const uint8_t> bytes, int n);
void SetSelectionBit(std::span<uint8_t> bytes, int n, bool on);

// Flag words are 16-bit; bit b (1..16) is the value 1 << (b - 1).
constexpr uint16_t FlagBit(int b) { return static_cast<uint16_t>(1u << (b - 1)); }

// Longest label, in characters.
constexpr int kLabelLength = 15;
// An offset or orientation vector counts as present beyond this length.
constexpr double kPresentVectorLength = 0.001;

namespace JointFlag {
constexpr uint16_t Pinned = FlagBit(1);
constexpr uint16_t Inactive = FlagBit(3);
constexpr uint16_t HasOrientation = FlagBit(4);
constexpr uint16_t RestraintInJointAxes = FlagBit(5);
}  // namespace JointFlag

namespace MemberFlag {
constexpr uint16_t Inactive = FlagBit(2);
constexpr uint16_t TensionOnly = FlagBit(3);
constexpr uint16_t CompressionOnly = FlagBit(4);
constexpr uint16_t IgnoreSelfWeight = FlagBit(6);
// The member's mass is left out of the dynamic analysis.
constexpr uint16_t NoDynamicMass = FlagBit(7);
constexpr uint16_t ShearDeflection1 = FlagBit(8);
constexpr uint16_t ShearDeflection2 = FlagBit(9);
constexpr uint16_t OffsetsInMemberAxes = FlagBit(10);
constexpr uint16_t End1Offset = FlagBit(11);
constexpr uint16_t End2Offset = FlagBit(12);
constexpr uint16_t FlipXX = FlagBit(13);
constexpr uint16_t FlipYY = FlagBit(14);
}  // namespace MemberFlag

// A count-prefixed list of at most 24 member numbers.
struct TSmallList {
    static constexpr int kCapacity = 24;
    int32_t Count = 0;
    std::array<int32_t, kCapacity> Values{};

    bool IsFull() const { return Count >= kCapacity; }
    // Appends v; a full list is left unchanged and the answer is false.
    bool Add(int32_t v);
    // Position (1-based) of the first v, 0 when absent.
    int Find(int32_t v) const;
    // Removes the first v; later values move down. False when absent.
    bool Remove(int32_t v);
    int32_t At(int i) const { return Values[i - 1]; }
};

struct TJoint {
    uint8_t SetBits = 0;
    int32_t Shown = 1;  // under the model's masking
    TPoint3D Position;
    TSmallList ConnectedMembers;
    std::string Label;
    TPoint3D Orientation;
    uint16_t JointFlags = 0;
    int32_t ReservedNumber = 0;
    int32_t StageGroup = 0;
    std::array<int16_t, 6> LinkGroups{};

    // Stores the orientation; flag 4 tells whether it is longer than 0.001.
    void SetOrientation(const TPoint3D& v);
    // Each coordinate differs from p by less than t.
    bool IsAt(const TPoint3D& p, double t) const;
    // Degree of freedom k (1..6) linked; k = 0: any.
    bool IsLinked(int k) const;
    bool IsPinned() const { return (JointFlags & JointFlag::Pinned) != 0; }
    // It has an orientation and its restraints act in those axes.
    bool HasLocalAxes() const {
        constexpr uint16_t both = JointFlag::HasOrientation | JointFlag::RestraintInJointAxes;
        return (JointFlags & both) == both;
    }
    // What a joint copied into a model or read from a file starts with.
    void ResetPlacement();
};

// End fixity: bits 1..16 numbered from the most significant bit of the first
// byte. Bits 5..10 are degrees of freedom 1..6 at end 1, bits 11..16 at end 2;
// set = fixed.
struct TEndFixity {
    std::array<uint8_t, 2> Bytes{0x0F, 0xFF};

    bool Bit(int n) const { return (Bytes[(n - 1) / 8] & (0x80 >> ((n - 1) % 8))) != 0; }
    void SetBit(int n, bool fixed);
    bool IsFixed(int end, int k) const { return Bit(k + (end == 1 ? 4 : 10)); }
    void SetFixed(int end, int k, bool fixed) { SetBit(k + (end == 1 ? 4 : 10), fixed); }
    void FixEnd(int end);
    // The two bytes read as a little-endian 16-bit number (0xFF0F when fully fixed).
    uint16_t Word() const { return static_cast<uint16_t>(Bytes[0] | (Bytes[1] << 8)); }
    static TEndFixity FullyFixed() { return {}; }
    friend bool operator==(const TEndFixity&, const TEndFixity&) = default;
};

// The fields members and spring members share, in their stored order.
struct TMemberCommon {
    std::array<int32_t, 2> EndJoints{};
    uint16_t MemberFlags = 0;
    double RollAngle = 0.0;
    double Length = 0.0;
    std::string Label;
    std::array<TPoint3D, 2> EndOffsets{};
    uint8_t SetBits = 0;
    int32_t Shown = 1;
    int32_t GroupNumber = 0;
    int32_t DesignMemberNumber = 0;

    int32_t EndJoint(int e) const { return EndJoints[e == 1 ? 0 : 1]; }
    // Stores the offset of end e (1 or 2); its offset flag tells whether it is
    // longer than 0.001.
    void SetEndOffset(int e, const TPoint3D& v);
    bool HasEndOffset(int e) const {
        return (MemberFlags & (e == 1 ? MemberFlag::End1Offset : MemberFlag::End2Offset)) != 0;
    }
    // The run-time values of a new member; every other field is kept.
    void ResetRunTimeFields();
    // End joints above a deleted joint j move down by one.
    void RenumberForDeletedJoint(int32_t j);
};

struct TMember : TMemberCommon {
    TEndFixity EndFixity;
    SectionRef Section;
    std::array<int32_t, 2> ReservedNumber{};
};

struct TSpringMember : TMemberCommon {
    std::array<double, 6> Stiffnesses{};
};

// Bit of direction k (1..6) in a support's ActiveDirections.
constexpr uint8_t ActiveDirectionBit(int k) { return static_cast<uint8_t>(0x01 << k); }
constexpr uint8_t kAllDirectionsActive = 0x7E;

struct TJointSupport {
    int32_t Joint = 0;
    std::array<uint8_t, 6> Directions{};
    std::array<float, 6> Displacements{};
    uint8_t ActiveDirections = kAllDirectionsActive;
    uint8_t SetBits = 0;

    bool Restrains(int k) const { return Directions[k - 1] != 0; }
    // Restrains nothing; drawn in grey.
    bool IsFree() const {
        for (uint8_t d : Directions)
            if (d != 0) return false;
        return true;
    }
};

struct TJointSpring {
    int32_t Joint = 0;
    int16_t Direction = 0;  // may be negative; compared by its absolute value
    float Stiffness = 0.0f;
    uint8_t Active = 1;
    uint8_t SetBits = 0;

    int AbsDirection() const { return Direction < 0 ? -Direction : Direction; }
};

struct TJointMass {
    int32_t Joint = 0;
    std::array<float, 6> Masses{};
    uint8_t SetBits = 0;
    uint8_t Active = 0;
};

// Six direction flags, as supports and restraint commands pass them.
using TSixFlags = std::array<uint8_t, 6>;
void FillSixFlags(TSixFlags& flags, uint8_t value);
void FillSixInts(std::array<int32_t, 6>& values, int32_t value);

}  // namespace bw
