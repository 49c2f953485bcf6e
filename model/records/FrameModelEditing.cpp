// Adding, finding, connecting, subdividing, exchanging and deleting joints,
// members and spring members; the members' sections and stored lengths.
#include <utility>

#include "core/strings/BitSet.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "platform/BusyInput.h"

namespace bw {

namespace {

// The global position of end e: the joint plus its offset when the offset is in use.
TPoint3D EndPosition(const TFrameModel& model, const TMember& m, int e) {
    TPoint3D p = model.Joints.At(m.EndJoint(e)).Position;
    if (m.HasEndOffset(e)) p = AddVectors(p, m.EndOffsets[e == 1 ? 0 : 1]);
    return p;
}

bool Joins(const TMember& m, int a, int b) {
    return (m.EndJoints[0] == a && m.EndJoints[1] == b) || (m.EndJoints[0] == b && m.EndJoints[1] == a);
}

}  // namespace

int TFrameModel::AddJoint(const TPoint3D& p, const TJoint* templ, int step) {
    if (!ReserveJoints(Joints.Count() + 1, step)) return 0;
    TJoint& joint = Joints.Last();
    if (templ != nullptr) {
        joint = *templ;
        joint.ResetPlacement();
    }
    Observer().CountsChanged(*this);
    SetJointPosition(Joints.Count(), p);
    return 1;
}

void TFrameModel::SetJointPosition(int j, const TPoint3D& p) {
    Joints.At(j).Position = p;
    // Moving a joint may turn the members at it round.
    ReorientAtJoint(j);
}

int TFrameModel::FindJoint(const TPoint3D& p, int& j, int skip, bool skipSelected, double tolerance) const {
    j = 0;
    for (int i = 1; i <= Joints.Count(); ++i) {
        if (i == skip || (skipSelected && TModelSelection(*this).IsJointInSet(i, 1))) continue;
        if (Joints.At(i).IsAt(p, tolerance)) {
            j = i;
            return 1;
        }
    }
    return 0;
}

int TFrameModel::AddMemberBetween(const TPoint3D& p1, const TPoint3D& p2, double tolerance) {
    const int jointsBefore = Joints.Count();
    int a = 0, b = 0;
    bool ok = true;
    if (!FindJoint(p1, a, 0, false, tolerance)) {
        ok = AddJoint(p1);
        a = Joints.Count();
    }
    if (ok && !FindJoint(p2, b, a, false, tolerance)) {
        ok = AddJoint(p2);
        b = Joints.Count();
    }
    if (ok) {
        for (const TMember& m : Members)
            if (Joins(m, a, b)) return 0;
        if (AddMember(a, b, true, nullptr, -1)) return 1;
    }
    // Out of memory: the joints made here go again, nothing refers to them yet.
    if (Joints.Count() > jointsBefore) {
        Joints.SetSize(jointsBefore);
        Observer().CountsChanged(*this);
    }
    return 0;
}

int TFrameModel::AddMember(int a, int b, bool directionRule, const TMember* templ, int step) {
    const int n = Members.Count() + 1;
    // The entries are made room for first, so that nothing fails once the member is in.
    if (!RoomFor(DesignEntries.Entries, DesignEntries.Entries.Count() + 1) ||
        !RoomFor(DesignEntries.MemberEntry, n))
        return 0;
    if (!ReserveMembers(n, step)) return 0;
    TMember& m = Members.At(n);
    if (templ != nullptr) {
        m = *templ;
        m.DesignMemberNumber = 0;
        CountSetBits(Members, m.SetBits);
    }
    m.EndJoints = {a, b};
    ConnectMember(n, false, false);
    DesignEntries.AppendMember(n);
    Observer().CountsChanged(*this);
    if (directionRule) OrientEntry(-n);
    return 1;
}

int TFrameModel::AddMemberRecord(int a, int b, const TMember& r, const TDesignRecord* d, int step) {
    const int n = Members.Count() + 1;
    if (!RoomFor(DesignEntries.Entries, DesignEntries.Entries.Count() + 1) ||
        !RoomFor(DesignEntries.MemberEntry, n))
        return 0;
    if (DesignDataOn == 1 && d != nullptr && !RoomFor(DesignData.Records, DesignData.Records.Count() + 1))
        return 0;
    if (!ReserveMembers(n, step)) return 0;
    TMember& m = Members.At(n);
    m = r;
    m.EndJoints = {a, b};
    m.ResetRunTimeFields();
    DesignEntries.AppendMember(n);
    if (DesignDataOn == 1 && d != nullptr) DesignData.StoreRecord(n, *d);
    return 1;
}

int TFrameModel::ConnectMember(int m, bool check1, bool check2) {
    const TMember& member = Members.At(m);
    for (int e = 1; e <= 2; ++e) {
        const int j = member.EndJoint(e);
        if (j < 1 || j > Joints.Count()) continue;
        TSmallList& list = Joints.At(j).ConnectedMembers;
        if ((e == 1 ? check1 : check2) && list.Find(m) != 0) continue;
        list.Add(m);
    }
    return 1;
}

void TFrameModel::RebuildAdjacency() {
    for (TJoint& j : Joints) j.ConnectedMembers = {};
    for (int m = 1; m <= Members.Count(); ++m) ConnectMember(m, false, false);
}

int TFrameModel::OtherEndJoint(int j, int i) const {
    const TMember& m = Members.At(ConnectedMemberAt(j, i));
    if (m.EndJoints[0] == j) return m.EndJoints[1];
    if (m.EndJoints[1] == j) return m.EndJoints[0];
    return 0;
}

int TFrameModel::JointsConnected(int a, int b) const {
    if (a <= 0 || b <= 0) return 0;
    const TSmallList& list = Joints.At(a).ConnectedMembers;
    if (list.IsFull() || Joints.At(b).ConnectedMembers.IsFull()) return 1;
    for (int i = 1; i <= list.Count; ++i)
        if (OtherEndJoint(a, i) == b) return 1;
    return 0;
}

double TFrameModel::JointDistance(int a, int b) const {
    return Distance3(Joints.At(a).Position, Joints.At(b).Position);
}

int TFrameModel::SetMemberEndJoint(int m, int j, int endFlag) {
    const int e = endFlag != 0 ? 1 : 2;
    const int o = Members.At(m).EndJoint(e);
    if (j == o || j < 1 || j > Joints.Count()) return 0;
    Members.SetEndJoint(m, e, j);
    if (o >= 1 && o <= Joints.Count()) Joints.At(o).ConnectedMembers.Remove(m);
    Joints.At(j).ConnectedMembers.Add(m);
    return 1;
}

int TFrameModel::ReplaceJoint(int a, int b) {
    // A joint cannot replace itself: it would be deleted under its own members.
    if (a == b || a < 1 || b < 1 || a > Joints.Count() || b > Joints.Count()) return 0;
    for (TMember& m : Members)
        for (int32_t& end : m.EndJoints)
            if (end == a) end = b;
    const TSmallList moved = Joints.At(a).ConnectedMembers;
    for (int i = 1; i <= moved.Count; ++i) Joints.At(b).ConnectedMembers.Add(moved.At(i));
    DeleteJoint(a);
    return 1;
}

int TFrameModel::DeleteJoint(int j) {
    if (j < 1 || j > Joints.Count()) return 0;
    // A member end would otherwise be left naming the next joint.
    for (const TMember& m : Members)
        if (m.EndJoints[0] == j || m.EndJoints[1] == j) return 0;
    plat::CurrentBusyPump().ShowWaitCursor();
    RemoveJointSupport(j, 0, true);
    RemoveJointSpring(j, 0, true);
    RemoveJointMass(j, 0, true);
    TimeHistoryCases.RemoveJoint(j);
    LoadCases.UnloadJoint(j);
    LinkGroups.DeleteJoint(j);
    UncountSetBits(Joints, Joints.At(j).SetBits);
    Joints.RemoveAt(j, 1);
    for (TMember& m : Members) m.RenumberForDeletedJoint(j);
    for (const TSpringMember& s : SpringMembers)
        if (s.EndJoints[0] == j || s.EndJoints[1] == j) UncountSetBits(SpringMembers, s.SetBits);
    SpringMembers.DeleteJoint(j);
    Observer().JointDeleted(*this, j);
    return 1;
}

int TFrameModel::DeleteMember(int m) {
    if (m <= 0 || m > Members.Count()) return 0;
    LoadCases.UnloadMember(m);
    // A design member that loses its first member and survives keeps its design
    // record: the record moves to the member that represents the entry next.
    if (DesignDataOn == 1) {
        for (const TDesignMember& d : DesignMembers) {
            const TIntList& chain = d.MemberNumbers;
            if (chain.Count() > 2 && chain.At(1) == m) DesignData.HandOverRecord(m, chain.At(2));
        }
    }
    DesignMembers.DeleteMember(m);
    Groups.DeleteMember(m);
    UncountSetBits(Members, Members.At(m).SetBits);
    Members.RemoveAt(m, 1);
    if (DesignDataOn == 1) {
        DesignData.RemoveMember(m);
        Observer().RemoveDesignResult(m);
    }
    Observer().MemberDeleted(*this, m);
    return 1;
}

int TFrameModel::DeleteMembers(const TBitSet& members, bool clearSelection) {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    busy.BeginBusy();
    bool any = false;
    for (int m = Members.Count(); m >= 1; --m) {
        if (!members.IsSet(m)) continue;
        busy.Pump();
        any = DeleteMember(m) || any;
    }
    if (any) {
        RebuildAdjacency();
        DeleteUnconnectedJoints(false, false);
        Observer().CountsChanged(*this);
        RebuildLinks();
        if (clearSelection) {
            for (int s : {1, 3, 5}) TSelectionEdit(*this).ClearSet(s);
            Observer().SelectionChanged();
        }
    }
    busy.EndBusy();
    return any;
}

int TFrameModel::DeleteUnconnectedJoints(bool selectedOnly, bool clearSelection) {
    bool any = false;
    for (int j = Joints.Count(); j >= 1; --j) {
        if (selectedOnly && !TModelSelection(*this).IsJointInSet(j, 1)) continue;
        if (Joints.At(j).ConnectedMembers.Count != 0) continue;
        plat::CurrentBusyPump().Pump();
        any = DeleteJoint(j) || any;
    }
    if (any && clearSelection) {
        for (int s : {1, 3, 5}) TSelectionEdit(*this).ClearSet(s);
        Observer().SelectionChanged();
    }
    return any;
}

int TFrameModel::SubdivideMember(int m, const TDivision& division) {
    const int n = division.Count();
    if (n < 2) return 1;
    const TMember q = Members.At(m);
    const int e2 = q.EndJoints[1];
    const TPoint3D o2 = q.EndOffsets[1];
    TPoint3D p = EndPosition(*this, q, 1);
    const TPoint3D v = SubtractVectors(EndPosition(*this, q, 2), p);
    const double length = Length3(v);
    const int jointsBefore = Joints.Count();

    // Everything the division adds gets its room first, so that it cannot stop half way.
    const int membersAfter = Members.Count() + n - 1;
    bool room = RoomFor(Joints, jointsBefore + n - 1) &&
                RoomFor(Members, membersAfter) &&
                RoomFor(DesignEntries.Entries, DesignEntries.Entries.Count() + n - 1) &&
                RoomFor(DesignEntries.MemberEntry, membersAfter) && LoadCases.ReserveForSplit(m, n);
    if (room && DesignDataOn == 1) room = RoomFor(DesignData.Slots, membersAfter);
    if (room && q.GroupNumber >= 1 && q.GroupNumber <= Groups.Count()) {
        TIntList& groupMembers = Groups.At(q.GroupNumber).MemberNumbers;
        room = RoomFor(groupMembers, groupMembers.Count() + n - 1);
        if (!room) Groups.RecordOutOfMemory();
    }
    if (!room) return 0;

    TEndFixity first = q.EndFixity;
    first.FixEnd(2);
    TEndFixity last = q.EndFixity;
    last.FixEnd(1);

    for (int i = 1; i <= n - 1; ++i) {
        p = AddVectors(p, ScaledVector(v, division.Fractions[i - 1]));
        AddJoint(p);
    }
    SetMemberEndJoint(m, jointsBefore + 1, 0);
    Members.At(m).EndFixity = first;
    Members.At(m).SetEndOffset(2, {});

    double d = 0.0;
    for (int k = 2; k <= n; ++k) {
        d += division.Fractions[k - 2] * length;
        const int endJoint = k < n ? jointsBefore + k : e2;
        AddMember(jointsBefore + k - 1, endJoint, false, &q, -1);
        const int piece = Members.Count();
        TMember& part = Members.At(piece);
        part.EndFixity = k < n ? TEndFixity::FullyFixed() : last;
        part.SetEndOffset(1, {});
        part.SetEndOffset(2, k < n ? TPoint3D{} : o2);
        LoadCases.SplitMemberLoads(m, piece, d, length);
        if (part.GroupNumber >= 1 && part.GroupNumber <= Groups.Count()) {
            TIntList& groupMembers = Groups.At(part.GroupNumber).MemberNumbers;
            int at = 0;
            if (!groupMembers.Find(1, piece, at)) groupMembers.Add(piece);
        }
    }
    LoadCases.SplitMemberLoads(m, m, 0.0, length);
    return 1;
}

void TFrameModel::SwapJoints(int a, int b) {
    if (a != b) std::swap(Joints.At(a), Joints.At(b));
}

void TFrameModel::SwapMembers(int a, int b) {
    if (a != b) std::swap(Members.At(a), Members.At(b));
}

int TFrameModel::AddSpringMember(int a, int b, bool directionRule, const TSpringMember* templ, int step) {
    if (!ReserveSpringMembers(SpringMembers.Count() + 1, step)) return 0;
    TSpringMember& s = SpringMembers.Last();
    if (templ != nullptr) {
        s = *templ;
        CountSetBits(SpringMembers, s.SetBits);
    }
    s.EndJoints = {a, b};
    Observer().CountsChanged(*this);
    if (directionRule) OrientSpringMember(SpringMembers.Count());
    return 1;
}

int TFrameModel::AddSpringMemberRecord(int a, int b, const TSpringMember& r) {
    if (!ReserveSpringMembers(SpringMembers.Count() + 1, -1)) return 0;
    TSpringMember& s = SpringMembers.Last();
    s = r;
    s.EndJoints = {a, b};
    s.ResetRunTimeFields();
    return 1;
}

int TFrameModel::DeleteSpringMembers(const TBitSet& springMembers, bool clearSelection) {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    busy.BeginBusy();
    bool any = false;
    for (int i = SpringMembers.Count(); i >= 1; --i) {
        if (!springMembers.IsSet(i)) continue;
        busy.Pump();
        UncountSetBits(SpringMembers, SpringMembers.At(i).SetBits);
        SpringMembers.RemoveAt(i, 1);
        any = true;
    }
    if (any && clearSelection) {
        for (int s : {1, 3, 5}) TSelectionEdit(*this).ClearSet(s);
        Observer().SelectionChanged();
    }
    busy.EndBusy();
    return any;
}

int TFrameModel::SetMemberSection(const TSectionLibrary& sections, int m, SectionRef ref, bool refresh) {
    Members.At(m).Section = ref;
    if (refresh && DesignDataOn == 1 && m <= DesignEntries.MemberEntry.Count()) {
        const int k = DesignEntries.MemberEntry.At(m);
        const int slot = k >= 1 ? DesignData.SlotOf(TDesignEntries(*this).RepresentativeMember(k)) : 0;
        if (slot > 0) DesignData.Records.At(slot).RefreshSectionData(*this, sections, k);
    }
    return 1;
}

int TFrameModel::SectionDeleted(int g, int s) {
    int changed = 0;
    for (TMember& m : Members) {
        if (m.Section.group != g || m.Section.section < s) continue;
        if (m.Section.section == s)
            m.Section = SectionRef{};
        else
            --m.Section.section;
        changed = 1;
    }
    return changed;
}

void TFrameModel::ComputeMemberGeometry(bool designLengths) {
    for (int m = 1; m <= Members.Count(); ++m)
        Members.At(m).Length = Distance3(MemberEndPosition(*this, m, 1), MemberEndPosition(*this, m, 2));
    for (int i = 1; i <= SpringMembers.Count(); ++i)
        SpringMembers.At(i).Length =
            Distance3(SpringMemberEndPosition(*this, i, 1), SpringMemberEndPosition(*this, i, 2));
    if (!designLengths || DesignDataOn != 1) return;
    const TDesignEntries entries(*this);
    for (int k = 1; k <= DesignEntries.Count(); ++k) {
        const int slot = DesignData.SlotOf(entries.RepresentativeMember(k));
        if (slot > 0) DesignData.Records.At(slot).SetLengthByMask(entries.StoredLength(k), false);
    }
}

}  // namespace bw
