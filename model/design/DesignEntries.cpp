/*
 * Looks up what belongs to a design entry, a chain or a single member, in the model on each call
 * and stores nothing. A positive entry number leads to a chain and any other to minus a member, so
 * the lookups branch on that sign. Section, record and axes come from the representative member,
 * while the ends go through EndOf, which EndJoint and EndPoint share. Resolve gathers these
 * answers for one list position.
 */
#include "model/design/DesignEntries.h"

#include <new>

#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberEnds.h"

namespace bw {

int TDesignEntries::RepresentativeMember(int r) const {
    if (r <= 0) return -r;
    const int32_t entry = model_.DesignEntries.Entries.At(r);
    if (entry <= 0) return -entry;
    const TIntList& chain = model_.DesignMembers.At(entry).MemberNumbers;
    return chain.Count() > 0 ? chain.At(1) : 0;
}

// k must be a list position here, not minus a member number. Chain numbers outside the member list
// add nothing to the sum.
double TDesignEntries::StoredLength(int k) const {
    const TMemberList& members = model_.Members;
    const int32_t entry = model_.DesignEntries.Entries.At(k);
    if (entry <= 0) return members.At(-entry).Length;
    double length = 0.0;
    for (int32_t m : model_.DesignMembers.At(entry).MemberNumbers)
        if (m >= 1 && m <= members.Count()) length += members.At(m).Length;
    return length;
}

SectionRef TDesignEntries::Section(int k) const {
    const int m = RepresentativeMember(k);
    return m >= 1 && m <= model_.Members.Count() ? model_.Members.At(m).Section : SectionRef{};
}

TDesignRecord TDesignEntries::CopyRecord(const TSectionLibrary& sections, int k) const {
    const int slot = model_.DesignData.SlotOf(RepresentativeMember(k));
    // Without a positive slot for the representative member, and also when the copy runs out of
    // memory, the record is built by ForEntry instead.
    if (slot > 0) {
        try {
            return model_.DesignData.Records.At(slot);
        } catch (const std::bad_alloc&) {
            // Out of memory for the restraint points: the entry's own set-up stands in.
        }
    }
    return TDesignRecord::ForEntry(model_, sections, k);
}

TDesignRecord TDesignEntries::CopyRecordOfMember(const TSectionLibrary& sections, int m) const {
    return CopyRecord(sections, model_.DesignEntries.MemberEntry.At(m));
}

TIntList TDesignEntries::Members(int r) const {
    TIntList members;
    const int32_t entry = r > 0 ? model_.DesignEntries.Entries.At(r) : r;
    if (entry <= 0)
        members.Add(-entry);
    else
        members = model_.DesignMembers.At(entry).MemberNumbers;
    return members;
}

void TDesignEntries::EndOf(int r, int e, int& member, int& end) const {
    const int32_t entry = r > 0 ? model_.DesignEntries.Entries.At(r) : r;
    end = e;
    if (entry <= 0) {
        member = -entry;
        return;
    }
    const TDesignMember& d = model_.DesignMembers.At(entry);
    const TIntList& chain = d.MemberNumbers;
    const int n = chain.Count();
    // With fewer than two members there is no neighbour to compare with, so `end` stays the e
    // passed in, whatever the direction flag says.
    if (n <= 1) {
        member = n == 1 ? chain.At(1) : 0;
        return;
    }
    // A design member turned round (direction flag 0) starts at the end of its chain.
    if (d.DesignKind == 0) e = e == 1 ? 2 : 1;
    member = e == 1 ? chain.At(1) : chain.At(n);
    const TMember& m = model_.Members.At(member);
    const TMember& neighbour = model_.Members.At(e == 1 ? chain.At(2) : chain.At(n - 1));
    // The outer end: the one whose joint the neighbouring member does not share.
    const int32_t j1 = m.EndJoint(1);
    // Say member 4 runs from joint 10 to 11 and its neighbour 7 starts at 11: joint 10 is not on
    // member 7, so the outer end is 1. Had member 4 run from 11 to 10, its end 1 would be shared
    // and the outer end would be 2.
    end = j1 == neighbour.EndJoint(1) || j1 == neighbour.EndJoint(2) ? 2 : 1;
}

int TDesignEntries::EndJoint(int r, int e) const {
    int m = 0, end = 0;
    EndOf(r, e, m, end);
    return m >= 1 ? model_.Members.At(m).EndJoint(end) : 0;
}

TPoint3D TDesignEntries::EndPoint(int r, int e) const {
    int m = 0, end = 0;
    EndOf(r, e, m, end);
    return m >= 1 ? MemberEndPosition(model_, m, end) : TPoint3D{};
}

void TDesignEntries::MemberToGlobal(int r, TPoint3D& v, const TMemberGeometrySource& source, bool displaced) const {
    const int m = RepresentativeMember(r);
    // Without a usable member v keeps the value it came with.
    if (m < 1 || m > model_.Members.Count()) return;
    MemberToGlobalVectorForMember(source, m, v.x, v.y, v.z, displaced);
}

TDesignEntry TDesignEntries::Resolve(int k) const {
    TDesignEntry entry;
    entry.Position = k;
    if (k < 1 || k > model_.DesignEntries.Count()) return entry;
    entry.Id = model_.DesignEntries.Entries.At(k);
    entry.RepresentativeMember = RepresentativeMember(k);
    entry.Members = Members(k);
    entry.EndJoints = {EndJoint(k, 1), EndJoint(k, 2)};
    entry.EndPoints = {EndPoint(k, 1), EndPoint(k, 2)};
    entry.StoredLength = StoredLength(k);
    entry.Length = EntryLength(model_, entry.Id);
    entry.Section = Section(k);
    entry.Label = GetEntryLabel(model_, k, true);
    return entry;
}

}  // namespace bw
