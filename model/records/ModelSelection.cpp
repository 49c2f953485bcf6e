// Selection sets and masking of the model's records. Sets are 1..8; the lists
// count the members of sets 1..5 only, and an operation on any other set
// number does nothing.
#include "model/records/FrameModel.h"

namespace bw {

namespace {

bool ValidSet(int s) { return s >= 1 && s <= 8; }

// Sets the bit and counts it; false when it was already set.
template <class List>
bool SetRecordBit(List& list, uint8_t& bits, int s) {
    if (!ValidSet(s) || (bits & SetBit(s))) return false;
    bits |= SetBit(s);
    if (s <= kCountedSets) ++list.SetCounts[s - 1];
    return true;
}

template <class List>
bool ClearRecordBit(List& list, uint8_t& bits, int s) {
    if (!ValidSet(s) || !(bits & SetBit(s))) return false;
    bits &= static_cast<uint8_t>(~SetBit(s));
    if (s <= kCountedSets && list.SetCounts[s - 1] > 0) --list.SetCounts[s - 1];
    return true;
}

}  // namespace

void TFrameModel::AddJointToSet(int j, int s, bool draw) {
    if (SetRecordBit(Joints, Joints.At(j).SetBits, s) && draw) Observer().SelectionMarkChanged(s, TMarkedRecord::Joint, j, true);
}

void TFrameModel::RemoveJointFromSet(int j, int s, bool draw) {
    if (ClearRecordBit(Joints, Joints.At(j).SetBits, s) && draw) Observer().SelectionMarkChanged(s, TMarkedRecord::Joint, j, false);
}

void TFrameModel::AddMemberToSet(int m, int s, bool draw) {
    if (!ValidSet(s)) return;
    TMember& member = Members.At(m);
    if (SetRecordBit(Members, member.SetBits, s) && draw) Observer().SelectionMarkChanged(s, TMarkedRecord::Member, m, true);
    for (int e = 1; e <= 2; ++e) AddJointToSet(member.EndJoint(e), s, draw);
}

void TFrameModel::RemoveMemberFromSet(int m, int s, bool draw, bool joints) {
    if (!ValidSet(s)) return;
    TMember& member = Members.At(m);
    if (ClearRecordBit(Members, member.SetBits, s) && draw) Observer().SelectionMarkChanged(s, TMarkedRecord::Member, m, false);
    if (joints)
        for (int e = 1; e <= 2; ++e) RemoveJointFromSet(member.EndJoint(e), s, draw);
}

void TFrameModel::AddSpringMemberToSet(int i, int s, bool draw) {
    if (SetRecordBit(SpringMembers, SpringMembers.At(i).SetBits, s) && draw)
        Observer().SelectionMarkChanged(s, TMarkedRecord::SpringMember, i, true);
}

void TFrameModel::RemoveSpringMemberFromSet(int i, int s, bool draw) {
    if (ClearRecordBit(SpringMembers, SpringMembers.At(i).SetBits, s) && draw)
        Observer().SelectionMarkChanged(s, TMarkedRecord::SpringMember, i, false);
}

void TFrameModel::AddDesignMemberToSet(int m, int s, bool draw) {
    const int d = Members.At(m).DesignMemberNumber;
    if (d < 1 || d > DesignMembers.Count()) {
        AddMemberToSet(m, s, draw);
        return;
    }
    for (int32_t member : DesignMembers.At(d).MemberNumbers)
        if (member >= 1 && member <= Members.Count()) AddMemberToSet(member, s, draw);
}

void TFrameModel::RemoveDesignMemberFromSet(int m, int s, bool draw, bool joints) {
    const int d = Members.At(m).DesignMemberNumber;
    if (d < 1 || d > DesignMembers.Count()) {
        RemoveMemberFromSet(m, s, draw, joints);
        return;
    }
    for (int32_t member : DesignMembers.At(d).MemberNumbers)
        if (member >= 1 && member <= Members.Count()) RemoveMemberFromSet(member, s, draw, joints);
}

int TFrameModel::ClearSet(int s, bool draw) {
    if (!ValidSet(s)) return 0;
    for (int j = 1; j <= Joints.Count(); ++j) RemoveJointFromSet(j, s, draw);
    for (int m = 1; m <= Members.Count(); ++m) RemoveMemberFromSet(m, s, draw, false);
    for (int i = 1; i <= SpringMembers.Count(); ++i) RemoveSpringMemberFromSet(i, s, draw);
    if (s <= kCountedSets) Joints.SetCounts[s - 1] = Members.SetCounts[s - 1] = SpringMembers.SetCounts[s - 1] = 0;
    return 0;
}

// ---- loads

namespace {

// The count of group `group` (0 joint, 1 member, 2 thermal loads) for set s, or
// nullptr for a set that is not counted.
int32_t* LoadCount(TLoadCase& c, int group, int s) {
    return s >= 1 && s <= kCountedSets ? &c.SelectedLoadCounts[group][s - 1] : nullptr;
}

template <class Load, class Setter>
int ChangeLoadSelection(TLoadCase& c, const Load& load, int group, int s, bool select, Setter setter) {
    if (!ValidSet(s) || HasSelectionBit(load.SelectionBits, s) == select) return 0;
    if (setter(select) != 0) return 0;
    if (int32_t* count = LoadCount(c, group, s)) *count += select ? 1 : (*count > 0 ? -1 : 0);
    return 1;
}

}  // namespace

int TFrameModel::SelectJointLoad(int c, int i, int s) {
    TLoadCase& lc = LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.JointLoads.At(i), 0, s, true,
                               [&](bool f) { return lc.SelectJointLoad(i, s, f); });
}

int TFrameModel::DeselectJointLoad(int c, int i, int s) {
    TLoadCase& lc = LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.JointLoads.At(i), 0, s, false,
                               [&](bool f) { return lc.SelectJointLoad(i, s, f); });
}

int TFrameModel::SelectMemberLoad(int c, int i, int s) {
    TLoadCase& lc = LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.MemberLoads.At(i), 1, s, true,
                               [&](bool f) { return lc.SelectMemberLoad(i, s, f); });
}

int TFrameModel::DeselectMemberLoad(int c, int i, int s) {
    TLoadCase& lc = LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.MemberLoads.At(i), 1, s, false,
                               [&](bool f) { return lc.SelectMemberLoad(i, s, f); });
}

int TFrameModel::SelectThermalLoad(int c, int i, int s) {
    TLoadCase& lc = LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.ThermalLoads.At(i), 2, s, true,
                               [&](bool f) { return lc.SelectThermalLoad(i, s, f); });
}

int TFrameModel::DeselectThermalLoad(int c, int i, int s) {
    TLoadCase& lc = LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.ThermalLoads.At(i), 2, s, false,
                               [&](bool f) { return lc.SelectThermalLoad(i, s, f); });
}

int TFrameModel::FirstSelectedSupport(int s) const {
    for (int i = 1; i <= Supports.Count(); ++i)
        if (IsJointInSet(Supports.At(i).Joint, s)) return i;
    return 0;
}

int TFrameModel::FirstSelectedSpring(int s) const {
    for (int i = 1; i <= Springs.Count(); ++i)
        if (IsJointInSet(Springs.At(i).Joint, s)) return i;
    return 0;
}

int TFrameModel::LastSelectedJoint(int s) const {
    for (int j = Joints.Count(); j >= 1; --j)
        if (IsJointInSet(j, s)) return j;
    return 0;
}

int TFrameModel::FirstSelectedMember(int s) const {
    for (int m = 1; m <= Members.Count(); ++m)
        if (IsMemberInSet(m, s)) return m;
    return 0;
}

// ---- masking

void TFrameModel::ShowAll() {
    for (TJoint& j : Joints) j.Shown = 1;
    for (TMember& m : Members) m.Shown = 1;
}

void TFrameModel::MaskToSet(int s) {
    for (TJoint& j : Joints) j.Shown = InSet(j.SetBits, s) ? 1 : 0;
    for (TMember& m : Members) m.Shown = InSet(m.SetBits, s) ? 1 : 0;
}

void TFrameModel::MaskOutSet(int s) {
    for (TJoint& j : Joints)
        if (InSet(j.SetBits, s)) j.Shown = 0;
    for (TMember& m : Members) {
        if (InSet(m.SetBits, s)) {
            m.Shown = 0;
        } else if (m.Shown) {
            for (int e = 1; e <= 2; ++e) Joints.At(m.EndJoint(e)).Shown = 1;
        }
    }
}

}  // namespace bw
