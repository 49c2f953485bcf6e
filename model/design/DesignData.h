#pragma once
// The design entries and the per-member design data that the frame model
// keeps. A design entry is a design member (held by its positive number) or a
// single member that belongs to none (held as minus its number); entries are
// numbered in member order. A member's design record lives in the table's
// record list; the member's slot names it (0 = none).
#include <array>
#include <cstdint>
#include <string>

#include "model/design/RestraintPoints.h"
#include "model/records/RecordList.h"
#include "sections/SectionRef.h"

namespace bw {

class TBinaryDataFile;
class TFrameModel;
class TSectionLibrary;
class TMemberList;
class TDesignMemberList;

namespace DesignLength {
// LengthFlags bits: the length was typed by the user and automatic updates keep it.
constexpr uint8_t Lcx = 0x80;
constexpr uint8_t Lcy = 0x40;
constexpr uint8_t Lbx = 0x20;
constexpr uint8_t Lby = 0x10;
}  // namespace DesignLength

// 4-byte bit sets of the design record: bit k (0..31) has the value 2^k, so that the
// four bytes written high byte first hold bit k in byte 3 - k div 8.
bool TestBit32(uint32_t bits, int k);
uint32_t SetBit32(uint32_t bits, int k, bool on);

// Values typed in the sheets and dialogs count as changed beyond these.
bool NearlyEqual4(double a, double b);
bool NearlyEqual6(double a, double b);

// A serviceability deflection limit: an expression of the design length L.
struct TDeflectionLimit {
    // The default text is short enough to live inside the string: no allocation.
    TDeflectionLimit() noexcept : Expression("L/250") {}

    int32_t Axis = 0;  // 0 major-axis, 1 minor-axis deflection
    std::string Expression;
    int32_t Option = 0;  // the choice the design settings page made for it
};

// What the limit allows entry position k to deflect (k < 1: L = 1 m), in metres: its text
// evaluated with L, the entry's length, in the deflection display unit. NaN when the text
// does not evaluate as a whole or gives no finite number; the value as it comes otherwise,
// 0 or less included.
double EvaluateDeflectionLimit(const TDeflectionLimit& limit, const TFrameModel& model, int k);
// The same for an entry of the length given.
double EvaluateDeflectionLimit(const TDeflectionLimit& limit, double length);

// Limits numbered from 1; limit 1 serves the primary deflection check, limit 2 the
// secondary one.
class TDeflectionLimitList : public TRecordList<TDeflectionLimit> {
public:
    // Axes other than 0 and 1 are refused (0, nothing changes).
    int SetAxis(int i, int32_t axis);
    void SetExpression(int i, const std::string& text) { At(i).Expression = text; }
    int SetOption(int i, int32_t option) {
        At(i).Option = option;
        return 1;
    }
    // Limit i for entry position k (k < 1: L = 1 m), in metres: L in the deflection
    // display unit, the value back from it. 0 when it is no number or not above 0; with
    // `report` then the warning.
    int Evaluate(int i, const TFrameModel& model, int k, double& value, bool report) const;
    double LimitValue(int i, const TFrameModel& model, int k) const;
    int CheckExpression(int i, const TFrameModel& model, int k) const;

    // Two reserved words, the count, per limit its axis, 256-byte expression, option
    // and three reserved words. Reading refuses a count the body cannot hold.
    void Write(TBinaryDataFile& file) const;
    void Read(TBinaryDataFile& file);
};

struct TDesignRecord {
    static constexpr int kCheckKinds = 32;
    static constexpr int kSectionValues = 40;
    // The record format written; files of chunk versions 1 and 2 hold 15.
    static constexpr int kRecordFormat = 31;
    static constexpr int kOldRecordFormat = 15;

    TDesignRecord() noexcept;

    // A new record of entry k: its lengths as SetLengths gives them and the code's defaults.
    static TDesignRecord ForEntry(const TFrameModel& model, const TSectionLibrary& sections, int k);
    // Prepares the record for entry k: clears the typed-length flags, takes the
    // entry's section and length and the section's size in `sections`.
    void SetLengths(const TFrameModel& model, const TSectionLibrary& sections, int k);
    // Forced: every length takes L and the first typed flag is cleared;
    // otherwise only the lengths not typed by the user. The last restraint
    // point moves to L in both cases.
    int SetLengthByMask(double length, bool force);
    // Depth and width of the entry's section, zeros without a valid section.
    void RefreshSectionData(const TFrameModel& model, const TSectionLibrary& sections, int k);
    // Every design value back to its default for the section, design length and section
    // size given (the design code's own values through the model's observer); the seismic
    // category, the spare list, the deflection limits and the inner restraint points stay.
    int Init(const TFrameModel& model, SectionRef section, double length, double width, double depth);
    // Init for entry position k: its section, its length between the offset ends, and its
    // section's width and depth (0 without a section).
    int InitFromEntry(const TFrameModel& model, const TSectionLibrary& sections, int k);
    // Takes the section and a copy of its properties (in their property-record slots) for
    // the checks; slots the section lacks become 0.
    void SetSection(const TSectionLibrary& sections, SectionRef section);
    // Length k (0 Lcx, 1 Lcy, 2 Lbx, 3 Lby) follows the entry unless the user typed it.
    bool IsLengthAutomatic(int k, bool force) const;
    // Each limit takes the size when forced or while it is 0.
    int SetSizeLimits(double width, double depth, bool force);

    double GetLcx() const { return Lcx; }
    double GetLcy() const { return Lcy; }
    double GetLbx() const { return Lbx; }
    double GetMaxDepth() const { return MaxDepth; }
    double GetMinDepth() const { return MinDepth; }
    double GetMaxWidth() const { return MaxWidth; }
    double GetMinWidth() const { return MinWidth; }
    void SetMaxDepth(double v) { MaxDepth = static_cast<float>(v); }
    void SetMinDepth(double v) { MinDepth = static_cast<float>(v); }
    void SetMaxWidth(double v) { MaxWidth = static_cast<float>(v); }
    void SetMinWidth(double v) { MinWidth = static_cast<float>(v); }
    // Bits 1..4 of LimitMask switch on Max Depth, Min Depth, Max Width, Min Width.
    bool IsLimitSet(int k) const { return TestBit32(LimitMask, k); }
    void SetLimit(int k, bool on) { LimitMask = SetBit32(LimitMask, k, on); }

    // A larger efficiency v of check kind k takes its case: sub-kind 0 is static case
    // `index`, sub-kind 1 its nonlinear analysis (stored as index + N, N static cases).
    int UpdateGoverning(int k, int v, int subKind, int index, int staticCases);
    // The governing case of kind k back as sub-kind and index; false when none.
    bool GetGoverningCase(int k, int staticCases, int& subKind, int& index) const;
    void SetCheckResult(int k, bool passed);
    // Constraints 1..15 checked and not passed.
    int CountFailedConstraints() const;

    // The stored body, written in format kRecordFormat; read for chunk version V and
    // record format R. Failures stay in the file's error state.
    void Write(TBinaryDataFile& file) const;
    void Read(TBinaryDataFile& file, int V, int R);

    std::array<float, kSectionValues> SectionProps{};
    float NetAreaFactor = 1.0f;
    int16_t SteelGrade = 1;
    float Fy = 0.0f, Fu = 0.0f;
    float Kx = 1.0f, Ky = 1.0f;
    int32_t CheckFailed = 0;
    std::array<int16_t, kCheckKinds> Efficiency{};
    std::array<int16_t, kCheckKinds> GoverningCase{};
    uint32_t RecordedChecks = 0;
    uint32_t PassedConstraints = 0;
    uint32_t CheckedConstraints = 0;
    uint32_t LimitMask = 0;
    int32_t LimitsEditTime = 0;
    float FlangeHoles = 0.0f, WebHoles = 0.0f;
    uint32_t DesignFlags = 0;
    uint8_t Fabrication = 2;
    uint8_t SectionClass = 1;
    int16_t CompressionOption = 3;
    SectionRef DesignSection;
    SectionRef BestSection;
    float Cmx = 1.0f, Cmy = 1.0f;
    float StiffenerSpacing = 0.0f;
    float Cb = 1.0f;
    uint8_t LengthFlags = 0;
    std::array<uint8_t, 3> LengthFlagsSpare{};
    float Lcx = 0.0f, Lcy = 0.0f, Lbx = 0.0f, Lby = 0.0f;
    float MaxDepth = 0.0f, MinDepth = 0.0f, MaxWidth = 0.0f, MinWidth = 0.0f;
    int16_t SpareValue = 10;
    int16_t WebHoleCount = 0, FlangeHoleCount = 0;
    float WebHoleDiameter = 0.0f, FlangeHoleDiameter = 0.0f;
    // Above 0 typed directly, else minus count x diameter.
    float WebHoleHeight = 0.0f, FlangeHoleHeight = 0.0f;
    float FyWeb = 0.0f, FyFlange = 0.0f;
    int16_t LoadPosition = 1;
    // Not in the file: a read record starts as category 1 again.
    int16_t SeismicCategory = 1;
    TRestraintPointList RestraintPoints;
    TIntList SpareList;
    TDeflectionLimitList DeflectionLimits;
};

// The design settings the model file carries with the design data.
struct TDesignSettings {
    int16_t Code = 2;
    int16_t FrameType = 1;  // 1 sway frame, 2 braced frame

    // The two values and twenty reserved words.
    void Write(TBinaryDataFile& file) const;
    void Read(TBinaryDataFile& file);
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
    // The record of entry position k, when it has one, rebuilt from the entry; RefreshAll
    // for every entry.
    int RefreshEntry(const TSectionLibrary& sections, int k);
    int RefreshAll(const TSectionLibrary& sections);
    // The design lengths of entry position k's record (every entry's with `all`) set up
    // from the entry again; nothing while the design data are off.
    int RefreshLengths(const TSectionLibrary& sections, bool all, int k);
    // Removes m's record: later records move down, and so do the slots naming them.
    // 0 when m has none.
    int ClearMemberRecord(int m);
    // Removes the records of members inside design members that do not
    // represent their entry; true when any was removed.
    bool DropInnerRecords();
    // Gives the entry's representative member a record set up for entry k.
    int EnsureRecord(const TSectionLibrary& sections, int k);
    // The record of entry position k, made on first use; valid until the records change;
    // nullptr when memory ran out.
    TDesignRecord* EntryRecord(const TSectionLibrary& sections, int k);
    // The slot of member m (0 = no record).
    int SlotOf(int m) const { return m >= 1 && m <= Slots.Count() ? Slots.At(m) : 0; }
    int ErrorSum() const { return Slots.ErrorCode() + Records.ErrorCode(); }
    int TakeErrors() { return Slots.TakeErrorCode() + Records.TakeErrorCode(); }

    // The slot count, the record count, the slots and the records. Reading takes that
    // body for version 4, else one record per member with slot m = m; a body whose
    // counts or slots do not fit the model is refused (false, the table reset). Each
    // record that holds a value no check can use (Cb or Cmx 0, a net area factor
    // outside 0.1..1) gets the default of that value.
    void Write(TBinaryDataFile& file) const;
    bool Read(TBinaryDataFile& file, int V, int R);

    TFrameModel& Model;
    TIntList Slots;
    TRecordList<TDesignRecord> Records;
    TDesignSettings Settings;

private:
    // Removes record r; slots above it move down by one.
    void RemoveRecord(int r);
};

}  // namespace bw
