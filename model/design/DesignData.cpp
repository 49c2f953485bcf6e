#include "model/design/DesignData.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

// A new record's restraint points: one at each end of the entry.
constexpr int kEndRestraintPoints = 2;
// Section property numbers of the depth D and the width B.
constexpr int kDepthProperty = 8;
constexpr int kWidthProperty = 9;

void SetRestraintLength(TRecordList<TRestraintPoint>& points, double length) {
    if (points.Count() < kEndRestraintPoints && !points.SetSize(kEndRestraintPoints)) return;
    points.Last().Position = length;
}

// The item of each type's code in its list; 0 for a type without one.
int RestraintCodeItem(int32_t type) {
    switch (type) {
        case RestraintType::None:
        case RestraintType::Unrestrained: return 1;
        case RestraintType::Lateral: return 2;
        case RestraintType::Partial: return 3;
        case RestraintType::Full: return 4;
        case RestraintType::Continuous: return 5;
        case RestraintType::FullRotational: return 6;
        case RestraintType::PartialRotational: return 7;
        default: return 0;
    }
}

}  // namespace

std::string RestraintTypeCode(int32_t type) {
    const int item = RestraintCodeItem(type);
    return item > 0 ? GetStrMenuText(lists::RestraintTypeCodes, item) : std::string();
}

TDesignRecord::TDesignRecord() noexcept = default;

void TDesignRecord::SetLengths(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    LengthFlags = 0;
    DesignSection = model.GetEntrySection(k);
    const float length = static_cast<float>(model.GetEntryStoredLength(k));
    Lcx = Lcy = Lbx = Lby = length;
    SetRestraintLength(RestraintPoints, length);
    RefreshSectionData(model, sections, k);
    model.Observer().ApplyDesignCodeDefaults(*this);
}

int TDesignRecord::SetLengthByMask(double length, bool force) {
    const float l = static_cast<float>(length);
    if (force) {
        Lcx = Lcy = Lbx = Lby = l;
        LengthFlags &= static_cast<uint8_t>(~DesignLength::Lcx);
    } else {
        if (!(LengthFlags & DesignLength::Lcx)) Lcx = l;
        if (!(LengthFlags & DesignLength::Lcy)) Lcy = l;
        if (!(LengthFlags & DesignLength::Lbx)) Lbx = l;
        if (!(LengthFlags & DesignLength::Lby)) Lby = l;
    }
    SetRestraintLength(RestraintPoints, length);
    return 1;
}

void TDesignRecord::RefreshSectionData(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    const SectionRef section = model.GetEntrySection(k);
    double depth = 0.0, width = 0.0;
    if (section.group >= 1 && section.section >= 1) {
        depth = SectionProperty(sections, section, kDepthProperty);
        width = SectionProperty(sections, section, kWidthProperty);
    }
    MaxDepth = MinDepth = static_cast<float>(depth);
    MaxWidth = MinWidth = static_cast<float>(width);
}

bool TDesignEntryList::Build(const TMemberList& members, const TDesignMemberList& designMembers) {
    const int n = members.Count();
    // Entry position of each design member, 0 until its first member is met.
    TIntList entryOf;
    if (!entryOf.SetSize(designMembers.Count())) {
        Entries.RecordOutOfMemory();
        return false;
    }
    int count = 0;
    for (const TMember& m : members) {
        const int d = m.DesignMemberNumber;
        if (d < 1 || d > designMembers.Count())
            ++count;
        else if (entryOf.At(d) == 0)
            entryOf.At(d) = ++count;
    }
    if (!MemberEntry.SetSize(n) || !Entries.SetSize(count)) return false;
    int k = 0;
    std::fill(entryOf.begin(), entryOf.end(), 0);
    for (int m = 1; m <= n; ++m) {
        const int d = members.At(m).DesignMemberNumber;
        if (d < 1 || d > designMembers.Count()) {
            Entries.At(++k) = -m;
            MemberEntry.At(m) = k;
            continue;
        }
        if (entryOf.At(d) == 0) {
            entryOf.At(d) = ++k;
            Entries.At(k) = d;
        }
        MemberEntry.At(m) = entryOf.At(d);
    }
    return true;
}

bool TDesignEntryList::AppendMember(int32_t m) {
    if (!Entries.Add(-m)) return false;
    if (MemberEntry.Count() < m && !MemberEntry.SetSize(m)) {
        Entries.SetSize(Entries.Count() - 1);
        return false;
    }
    MemberEntry.At(m) = Entries.Count();
    return true;
}

int TDesignDataTable::SetMemberCount(int n) {
    if (n == 0) {
        Slots.SetSize(0);
        Records.SetSize(0);
        return 1;
    }
    if (n < Slots.Count()) {
        for (int m = Slots.Count(); m > n; --m) RemoveMember(m);
        return 1;
    }
    return Slots.SetSize(n);
}

int TDesignDataTable::StoreRecord(int m, const TDesignRecord& d) {
    if (m < 1) return 0;
    if (Slots.Count() < m && !Slots.SetSize(m)) return 0;
    const int slot = Slots.At(m);
    if (slot > 0) {
        // The copy is made aside, so that running out of memory keeps the old record whole.
        try {
            TDesignRecord copy(d);
            Records.At(slot) = std::move(copy);
        } catch (const std::bad_alloc&) {
            Records.RecordOutOfMemory();
            return 0;
        }
        return 1;
    }
    if (!Records.Add(d)) return 0;
    Slots.At(m) = Records.Count();
    return 1;
}

int TDesignDataTable::Reset(int n) {
    Records.SetSize(0);
    if (!Slots.SetSize(n)) return 0;
    for (int32_t& s : Slots) s = 0;
    return 1;
}

void TDesignDataTable::RemoveRecord(int r) {
    Records.RemoveAt(r, 1);
    for (int32_t& s : Slots) {
        if (s == r)
            s = 0;
        else if (s > r)
            --s;
    }
}

int TDesignDataTable::RemoveMember(int m) {
    if (m < 1 || m > Slots.Count()) return 1;
    if (Slots.At(m) > 0) RemoveRecord(Slots.At(m));
    Slots.RemoveAt(m, 1);
    return 1;
}

void TDesignDataTable::HandOverRecord(int from, int to) {
    if (SlotOf(from) == 0 || to < 1 || to > Slots.Count() || Slots.At(to) != 0) return;
    Slots.At(to) = Slots.At(from);
    Slots.At(from) = 0;
}

void TDesignDataTable::RemoveMembers(const TIntList& members) {
    for (int32_t m : members)
        if (SlotOf(m) > 0) RemoveRecord(Slots.At(m));
}

bool TDesignDataTable::DropInnerRecords() {
    bool any = false;
    for (int m = 1; m <= Slots.Count() && m <= Model.Members.Count(); ++m) {
        if (Slots.At(m) == 0 || Model.Members.At(m).DesignMemberNumber == 0) continue;
        if (m > Model.DesignEntries.MemberEntry.Count()) continue;
        if (Model.EntryIdOf(Model.DesignEntries.MemberEntry.At(m)) == m) continue;
        RemoveRecord(Slots.At(m));
        any = true;
    }
    return any;
}

int TDesignDataTable::EnsureRecord(const TSectionLibrary& sections, int k) {
    const int m = Model.EntryIdOf(k);
    if (m < 1) return 0;
    if (SlotOf(m) > 0) return 1;
    TDesignRecord record;
    record.SetLengths(Model, sections, k);
    return StoreRecord(m, record);
}

}  // namespace bw
