// The cross-references rebuilt from the named sets: each joint's link groups,
// each member's design member and user group, and the design entries.
#include <new>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "platform/BusyInput.h"

namespace bw {

int TFrameModel::RebuildLinks() {
    RebuildJointLinks();
    RebuildDesignMemberLinks();
    RebuildGroupLinks();
    return 1;
}

int TFrameModel::RebuildJointLinks() {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    busy.Pump();
    for (TJoint& j : Joints) j.LinkGroups = {};
    for (int g = LinkGroups.Count(); g >= 1; --g)
        if (LinkGroups.At(g).JointNumbers.Count() < 2) LinkGroups.RemoveAt(g, 1);
    for (int g = 1; g <= LinkGroups.Count(); ++g) {
        busy.Pump();
        const TLinkGroup& group = LinkGroups.At(g);
        for (int32_t j : group.JointNumbers) {
            if (j < 1 || j > Joints.Count()) continue;
            for (int k = 1; k <= 6; ++k)
                if (group.Ties(k)) Joints.At(j).LinkGroups[k - 1] = static_cast<int16_t>(g);
        }
    }
    return 1;
}

int TFrameModel::RebuildDesignMemberLinks() {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    busy.Pump();
    for (TMember& m : Members) m.DesignMemberNumber = 0;
    for (int d = DesignMembers.Count(); d >= 1; --d)
        if (DesignMembers.At(d).MemberNumbers.Count() < 2) DesignMembers.RemoveAt(d, 1);
    for (int d = 1; d <= DesignMembers.Count(); ++d) {
        busy.Pump();
        for (int32_t m : DesignMembers.At(d).MemberNumbers)
            if (m >= 1 && m <= Members.Count()) Members.At(m).DesignMemberNumber = d;
    }
    const int result = DesignEntries.Build(Members, DesignMembers);
    if (DesignDataOn == 1) DesignData.DropInnerRecords();
    return result;
}

int TFrameModel::GroupMembers(const TIntList& members) {
    if (!DesignMembers.AddDesignMember(members, true)) return 0;
    if (DesignDataOn == 1) DesignData.RemoveMembers(members);
    return RebuildDesignMemberLinks();
}

int TFrameModel::UngroupMembers(const TIntList& members) {
    TIntList removed;
    if (!DesignMembers.RemoveDesignMembersOf(members, removed, true)) return 0;
    if (DesignDataOn == 1) DesignData.RemoveMembers(removed);
    return RebuildDesignMemberLinks();
}

int TFrameModel::RebuildGroupLinks() {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    for (TMember& m : Members) m.GroupNumber = 0;
    for (int g = Groups.Count(); g >= 1; --g)
        if (Groups.At(g).MemberNumbers.Count() == 0) Groups.RemoveAt(g, 1);
    for (int g = 1; g <= Groups.Count(); ++g) {
        busy.Pump();
        for (int32_t m : Groups.At(g).MemberNumbers)
            if (m >= 1 && m <= Members.Count()) Members.At(m).GroupNumber = g;
    }
    return 1;
}

bool TFrameModel::MemberGroup(int m, int& g) const {
    g = Members.At(m).GroupNumber;
    return g > 0;
}

void TFrameModel::AssignMemberToGroup(int m, int g) {
    TMember& member = Members.At(m);
    if (member.GroupNumber >= 1 && member.GroupNumber <= Groups.Count())
        Groups.At(member.GroupNumber).MemberNumbers.RemoveNumber(m, false);
    member.GroupNumber = g;
    TIntList& members = Groups.At(g).MemberNumbers;
    int at = 0;
    if (!members.Find(1, m, at) && !members.Add(m)) Groups.RecordOutOfMemory();
}

bool TFrameModel::RemoveSetFromGroups(int s) {
    const TModelSelection selection(*this);
    bool removed = false;
    for (int m = Members.Count(); m >= 1; --m) {
        const int g = Members.At(m).GroupNumber;
        if (g >= 1 && g <= Groups.Count() && selection.IsMemberInSet(m, s))
            removed = Groups.At(g).MemberNumbers.RemoveNumber(m, false) || removed;
    }
    RebuildGroupLinks();
    return removed;
}

int TFrameModel::AssignLinkedJoints(const TLinkGroupList& other) {
    // Copied whole before the swap, so a copy that runs out of memory leaves the groups as they were.
    try {
        TRecordList<TLinkGroup> copy(other);
        LinkGroups.Swap(copy);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    RebuildJointLinks();
    return 1;
}

int TFrameModel::SetLinkGroupEntry(int master, const std::array<int32_t, 6>& flags, int joint) {
    bool found = false;
    int position = 0;
    for (TLinkGroup& g : LinkGroups) {
        if (g.MasterJoint != master) continue;
        found = true;
        if (!g.JointNumbers.Find(1, joint, position)) g.JointNumbers.Add(joint);
    }
    if (found) return 1;
    TLinkGroup group;
    group.Id = IdFromClock();
    group.JointNumbers.Add(master);
    group.MasterJoint = master;
    group.Dof = flags;
    if (!group.JointNumbers.Find(1, joint, position)) group.JointNumbers.Add(joint);
    LinkGroups.Add(group);
    return 0;
}

}  // namespace bw
