#pragma once
// End fixity of one member rotation over both ends, in the codes the frame model
// answers (joint hinges counted), and the released-degree-of-freedom set built
// from the three rotation codes of a member.
#include <cstdint>

namespace bw {

constexpr int kFixityBothHeld = 65295;       // 0xFF0F
constexpr int kFixityEnd1Released = 16142;   // 0x3F0E
constexpr int kFixityEnd2Released = 63503;   // 0xF80F
constexpr int kFixityBothReleased = 14350;   // 0x380E

// Any other value is taken as both ends held.
bool FixityReleasesEnd1(int code);
bool FixityReleasesEnd2(int code);

// The fixity codes of the rotations about x' (torsion), y' and z'.
struct TMemberFixity {
    int torsion = kFixityBothHeld;
    int aboutY = kFixityBothHeld;
    int aboutZ = kFixityBothHeld;
};

// Bit i (0-based) set: member degree of freedom i + 1 is released.
using TReleasedSet = uint16_t;

TReleasedSet ReleasedDegreesOfFreedom(const TMemberFixity& fixity);

}  // namespace bw
