#pragma once
// The design entries and the per-member design data that the frame model
// keeps. A design entry is a design member (held by its positive number) or a
// single member that belongs to none (held as minus its number); entries are
// numbered in member order. A member's design record lives in the table's
// record list; the member's slot names it (0 = none).
#include <array>
#include <cstdint>
#include <string>

#include "model/records/RecordList.h"
#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;
class TMemberList;
class TDesignMemberList;

// Restraint types at a flange of a lateral restraint point; the negative ones add a
// rotational restraint.
namespace RestraintType {
constexpr int32_t None = 0;
constexpr int32_t Unrestrained = 1;
constexpr int32_t Lateral = 2;
constexpr int32_t Partial = 3;
constexpr int32_t Full = 4;
constexpr int32_t Continuous = 5;
constexpr int32_t PartialRotational = -3;
constexpr int32_t FullRotational = -4;
}  // namespace RestraintType

// The short code of a restraint type ("U", "L", "FR", ...); empty for a type that is none.
std::string RestraintTypeCode(int32_t type);

// A lateral restraint point along a design entry, by its distance from end 1, with the
// restraint types at flange 1 (top) and flange 2 (bottom). The two points a new record
// starts with are fully restrained at both flanges.
struct TRestraintPoint {
    double Position = 0.0;
    std::array<int32_t, 2> FlangeTypes{RestraintType::Full, RestraintType::Full};

    // Flange 1 or 2; none for any other flange.
    int32_t Type(int flange) const {
        return flange == 1 || flange == 2 ? FlangeTypes[flange - 1] : RestraintType::None;
    }
    bool IsRestrained(int flange) const {
        const int32_t t = Type(flange);
        return t != RestraintType::None && t != RestraintType::Unrestrained;
    }
};

namespace DesignLength {
// LengthFlags bits: the length was typed by the user and automatic updates keep it.
constexpr uint8_t Lcx = 0x80;
constexpr uint8_t Lcy = 0x40;
constexpr uint8_t Lbx = 0x20;
constexpr uint8_t Lby = 0x10;
}  // namespace DesignLength

struct TDesignRecord {
    TDesignRecord() noexcept;

    // Prepares the record for entry k: clears the typed-length flags, takes the
    // entry's section and length, the section's size in `sections` and the code's defaults.
    void SetLengths(const TFrameModel& model, const TSectionLibrary& sections, int k);
    // Forced: every length takes L and the first typed flag is cleared;
    // otherwise only the lengths not typed by the user. The last restraint
    // point moves to L in both cases.
    int SetLengthByMask(double length, bool force);
    // Depth and width of the entry's section, zeros without a valid section.
    void RefreshSectionData(const TFrameModel& model, const TSectionLibrary& sections, int k);

    SectionRef DesignSection;
    uint8_t LengthFlags = 0;
    float Lcx = 0.0f, Lcy = 0.0f, Lbx = 0.0f, Lby = 0.0f;
    float MaxDepth = 0.0f, MinDepth = 0.0f, MaxWidth = 0.0f, MinWidth = 0.0f;
    TRecordList<TRestraintPoint> RestraintPoints;
};

class TDesignEntryList {
public:
    // Rebuilds the entries and the member-to-entry map in member order.
    bool Build(const TMemberList& members, const TDesignMemberList& designMembers);
    // Appends the entry -m and maps member m to it.
    bool AppendMember(int32_t m);
    void Clear() {
        Entries.SetSize(0);
        MemberEntry.SetSize(0);
    }
    int Count() const { return Entries.Count(); }

    TIntList Entries;      // per entry: design member number, or -member
    TIntList MemberEntry;  // per member: its entry position
};

class TDesignDataTable {
public:
    explicit TDesignDataTable(TFrameModel& model) : Model(model) {}

    // 0 empties everything; fewer members remove the records of the members
    // above n, from the last down; more members get slot 0. 0 on lack of memory.
    int SetMemberCount(int n);
    // Overwrites m's record with d, or appends a copy of d as m's record.
    int StoreRecord(int m, const TDesignRecord& d);
    // n slots of 0 and no records.
    int Reset(int n);
    // Removes m's record and then m's slot.
    int RemoveMember(int m);
    // Gives member `to` the record of member `from`, when `to` has none.
    void HandOverRecord(int from, int to);
    // Removes the record of each listed member.
    void RemoveMembers(const TIntList& members);
    // Removes the records of members inside design members that do not
    // represent their entry; true when any was removed.
    bool DropInnerRecords();
    // Gives the entry's representative member a record set up for entry k.
    int EnsureRecord(const TSectionLibrary& sections, int k);
    // The slot of member m (0 = no record).
    int SlotOf(int m) const { return m >= 1 && m <= Slots.Count() ? Slots.At(m) : 0; }
    int ErrorSum() const { return Slots.ErrorCode() + Records.ErrorCode(); }
    int TakeErrors() { return Slots.TakeErrorCode() + Records.TakeErrorCode(); }

    TFrameModel& Model;
    TIntList Slots;
    TRecordList<TDesignRecord> Records;

private:
    // Removes record r; slots above it move down by one.
    void RemoveRecord(int r);
};

}  // namespace bw
