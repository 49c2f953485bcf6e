#include "model/records/ModelSelection.h"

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

void TSelectionEdit::AddJointToSet(int j, int s, bool draw) {
    if (SetRecordBit(model_.Joints, model_.Joints.At(j).SetBits, s) && draw)
        model_.Observer().SelectionMarkChanged(s, TMarkedRecord::Joint, j, true);
}

void TSelectionEdit::RemoveJointFromSet(int j, int s, bool draw) {
    if (ClearRecordBit(model_.Joints, model_.Joints.At(j).SetBits, s) && draw)
        model_.Observer().SelectionMarkChanged(s, TMarkedRecord::Joint, j, false);
}

void TSelectionEdit::AddMemberToSet(int m, int s, bool draw) {
    if (!ValidSet(s)) return;
    TMember& member = model_.Members.At(m);
    if (SetRecordBit(model_.Members, member.SetBits, s) && draw)
        model_.Observer().SelectionMarkChanged(s, TMarkedRecord::Member, m, true);
    for (int e = 1; e <= 2; ++e) AddJointToSet(member.EndJoint(e), s, draw);
}

void TSelectionEdit::RemoveMemberFromSet(int m, int s, bool draw, bool joints) {
    if (!ValidSet(s)) return;
    TMember& member = model_.Members.At(m);
    if (ClearRecordBit(model_.Members, member.SetBits, s) && draw)
        model_.Observer().SelectionMarkChanged(s, TMarkedRecord::Member, m, false);
    if (joints)
        for (int e = 1; e <= 2; ++e) RemoveJointFromSet(member.EndJoint(e), s, draw);
}

void TSelectionEdit::AddSpringMemberToSet(int i, int s, bool draw) {
    if (SetRecordBit(model_.SpringMembers, model_.SpringMembers.At(i).SetBits, s) && draw)
        model_.Observer().SelectionMarkChanged(s, TMarkedRecord::SpringMember, i, true);
}

void TSelectionEdit::RemoveSpringMemberFromSet(int i, int s, bool draw) {
    if (ClearRecordBit(model_.SpringMembers, model_.SpringMembers.At(i).SetBits, s) && draw)
        model_.Observer().SelectionMarkChanged(s, TMarkedRecord::SpringMember, i, false);
}

void TSelectionEdit::AddDesignMemberToSet(int m, int s, bool draw) {
    const int d = model_.Members.At(m).DesignMemberNumber;
    if (d < 1 || d > model_.DesignMembers.Count()) {
        AddMemberToSet(m, s, draw);
        return;
    }
    for (int32_t member : model_.DesignMembers.At(d).MemberNumbers)
        if (member >= 1 && member <= model_.Members.Count()) AddMemberToSet(member, s, draw);
}

void TSelectionEdit::RemoveDesignMemberFromSet(int m, int s, bool draw, bool joints) {
    const int d = model_.Members.At(m).DesignMemberNumber;
    if (d < 1 || d > model_.DesignMembers.Count()) {
        RemoveMemberFromSet(m, s, draw, joints);
        return;
    }
    for (int32_t member : model_.DesignMembers.At(d).MemberNumbers)
        if (member >= 1 && member <= model_.Members.Count()) RemoveMemberFromSet(member, s, draw, joints);
}

int TSelectionEdit::ClearSet(int s, bool draw) {
    if (!ValidSet(s)) return 0;
    for (int j = 1; j <= model_.Joints.Count(); ++j) RemoveJointFromSet(j, s, draw);
    for (int m = 1; m <= model_.Members.Count(); ++m) RemoveMemberFromSet(m, s, draw, false);
    for (int i = 1; i <= model_.SpringMembers.Count(); ++i) RemoveSpringMemberFromSet(i, s, draw);
    if (s <= kCountedSets)
        model_.Joints.SetCounts[s - 1] = model_.Members.SetCounts[s - 1] = model_.SpringMembers.SetCounts[s - 1] = 0;
    return 0;
}

int TSelectionEdit::SelectUnconnectedJoints(int s) {
    bool any = false;
    for (int j = 1; j <= model_.Joints.Count(); ++j) {
        if (model_.Joints.At(j).ConnectedMembers.Count != 0) continue;
        AddJointToSet(j, s);
        any = true;
    }
    return any;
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

int TSelectionEdit::SelectJointLoad(int c, int i, int s) {
    TLoadCase& lc = model_.LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.JointLoads.At(i), 0, s, true,
                               [&](bool f) { return lc.SelectJointLoad(i, s, f); });
}

int TSelectionEdit::DeselectJointLoad(int c, int i, int s) {
    TLoadCase& lc = model_.LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.JointLoads.At(i), 0, s, false,
                               [&](bool f) { return lc.SelectJointLoad(i, s, f); });
}

int TSelectionEdit::SelectMemberLoad(int c, int i, int s) {
    TLoadCase& lc = model_.LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.MemberLoads.At(i), 1, s, true,
                               [&](bool f) { return lc.SelectMemberLoad(i, s, f); });
}

int TSelectionEdit::DeselectMemberLoad(int c, int i, int s) {
    TLoadCase& lc = model_.LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.MemberLoads.At(i), 1, s, false,
                               [&](bool f) { return lc.SelectMemberLoad(i, s, f); });
}

int TSelectionEdit::SelectThermalLoad(int c, int i, int s) {
    TLoadCase& lc = model_.LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.ThermalLoads.At(i), 2, s, true,
                               [&](bool f) { return lc.SelectThermalLoad(i, s, f); });
}

int TSelectionEdit::DeselectThermalLoad(int c, int i, int s) {
    TLoadCase& lc = model_.LoadCases.Case(c);
    return ChangeLoadSelection(lc, lc.ThermalLoads.At(i), 2, s, false,
                               [&](bool f) { return lc.SelectThermalLoad(i, s, f); });
}

int TModelSelection::FirstSelectedJoint(int s) const {
    for (int j = 1; j <= model_.Joints.Count(); ++j)
        if (IsJointInSet(j, s)) return j;
    return 0;
}

int TModelSelection::FirstSelectedSupport(int s) const {
    for (int i = 1; i <= model_.Supports.Count(); ++i)
        if (IsJointInSet(model_.Supports.At(i).Joint, s)) return i;
    return 0;
}

int TModelSelection::FirstSelectedSpring(int s) const {
    for (int i = 1; i <= model_.Springs.Count(); ++i)
        if (IsJointInSet(model_.Springs.At(i).Joint, s)) return i;
    return 0;
}

int TModelSelection::LastSelectedJoint(int s) const {
    for (int j = model_.Joints.Count(); j >= 1; --j)
        if (IsJointInSet(j, s)) return j;
    return 0;
}

int TModelSelection::FirstSelectedMember(int s) const {
    // The menus ask this on every idle pass: an empty counted set needs no scan.
    if (s >= 1 && s <= kCountedSets && model_.Members.SetCounts[s - 1] == 0) return 0;
    for (int m = 1; m <= model_.Members.Count(); ++m)
        if (IsMemberInSet(m, s)) return m;
    return 0;
}

int TModelSelection::AnyUnconnectedJoint(int s) const {
    for (int j = 1; j <= model_.Joints.Count(); ++j)
        if ((s == 0 || IsJointInSet(j, s)) && model_.Joints.At(j).ConnectedMembers.Count == 0) return 1;
    return 0;
}

}  // namespace bw
