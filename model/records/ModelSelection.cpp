// Selection sets of the model's records. Sets are 1..8; the lists count the
// members of sets 1..5 only.
#include "model/records/FrameModel.h"

namespace bw {

void TFrameModel::AddJointToSet(int j, int s) {
    if (s < 1 || s > 8) return;
    TJoint& joint = Joints.At(j);
    if (joint.SetBits & SetBit(s)) return;
    joint.SetBits |= SetBit(s);
    if (s <= kCountedSets) ++Joints.SetCounts[s - 1];
}

void TFrameModel::ClearSet(int s) {
    if (s < 1 || s > 8) return;
    const uint8_t keep = static_cast<uint8_t>(~SetBit(s));
    for (TJoint& r : Joints) r.SetBits &= keep;
    for (TMember& r : Members) r.SetBits &= keep;
    for (TSpringMember& r : SpringMembers) r.SetBits &= keep;
    for (TJointSupport& r : Supports) r.SetBits &= keep;
    for (TJointSpring& r : Springs) r.SetBits &= keep;
    for (TJointMass& r : Masses) r.SetBits &= keep;
    if (s > kCountedSets) return;
    Joints.SetCounts[s - 1] = Members.SetCounts[s - 1] = SpringMembers.SetCounts[s - 1] = 0;
    Supports.SetCounts[s - 1] = Springs.SetCounts[s - 1] = Masses.SetCounts[s - 1] = 0;
}

}  // namespace bw
