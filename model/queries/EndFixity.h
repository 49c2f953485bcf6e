#pragma once
// The fixity of member ends: the member's own end fixity and, where asked, the pinned
// joint it ends at.
#include <cstdint>

namespace bw {

class TFrameModel;

// End fixity codes handed to the element matrices.
namespace FixityCode {
constexpr uint16_t BothFixed = 0xFF0F;
constexpr uint16_t End2Released = 0xF80F;
constexpr uint16_t End1Released = 0x3F0E;
constexpr uint16_t BothReleased = 0x380E;
}  // namespace FixityCode

// Degree of freedom k (1..6) at end e of member m is fixed; with `pinnedFlag` a pinned
// joint releases it.
int IsEndFixed(const TFrameModel& model, int m, int e, int k, bool pinnedFlag);
// The FixityCode of degree of freedom k at both ends.
uint16_t MemberEndFixity(const TFrameModel& model, int m, int k, bool pinnedFlag);
// All three rotations fixed at both ends, or at end e.
int RotationsFixed(const TFrameModel& model, int m);
int MemberRotationsFixed(const TFrameModel& model, int m, int e);

}  // namespace bw
