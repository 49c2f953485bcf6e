/*
 * Builds the list of design entries from the frame's members and keeps, evaluates and stores the
 * design record of each entry's representative member. Build numbers the entries first; the table
 * then finds a record by going from entry to representative member to slot to record, so the entry
 * list must match the members before the entry methods run. Slots name records by position, which
 * is why removals go through RemoveRecord, the step that renumbers the slots. Records are filled
 * from the entry's section and length, after which the model's observer applies the design code's
 * defaults. Write and Read handle one positional layout, so their fields must stay in step, and
 * Read branches on the chunk version for older bodies.
 */
#include "model/design/DesignData.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "core/containers/Allocation.h"
#include "core/eval/Evaluator.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/OutlineProperties.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

// A new record's restraint points: one at each end of the entry.
constexpr int kEndRestraintPoints = 2;
// Section property numbers of the depth D and the width B.
constexpr int kDepthProperty = 8;
constexpr int kWidthProperty = 9;

// Fewer than two points means there is no pair of ends to adjust, as after a constructor that ran
// out of memory, so the list is started again. With both ends present the length is changed in
// place and the inner points stay.
void SetRestraintLength(TRestraintPointList& points, double length) {
    if (points.Count() < kEndRestraintPoints) {
        points.Reset(length);
        return;
    }
    points.SetLength(length);
}

constexpr int kDefaultDeflectionLimits = 2;
// These word counts are part of the stored layout. The write and the read of a block use the same
// constant, so changing one makes existing files read out of step from that block on.
constexpr int kSettingsReservedWords = 20;
constexpr int kLimitListReservedWords = 2;
constexpr int kLimitReservedWords = 3;
constexpr int kRecordReservedWords = 3;
// From this chunk version on, the table's body opens with its counts and slots. The record body
// changes earlier: version 3 brings 4-byte bit sets and the fields after Lcy.
constexpr int kDesignDataVersion = 4;
// Stored sizes: a deflection limit, a spare element.
constexpr uint32_t kDeflectionLimitBytes = 4 + 256 + 4 + 4 * kLimitReservedWords;
// One value and one reserved word, as WriteSpareList lays them out.
constexpr uint32_t kSpareElementBytes = 8;
// A record body at its smallest: the fields up to Lcy of the oldest chunks, with
// 16 efficiencies and 2-byte bit sets.
constexpr uint32_t kLeastRecordBytes = 298;
// Values no check can use; a record holding one takes the default.
constexpr double kLeastFactor = 0.001;
constexpr double kLeastNetAreaFactor = 0.1;

void WriteBits(TBinaryDataFile& file, uint32_t bits) { file.WriteLong(bits); }

// A 2-byte set of an old body holds bits 0..15; the higher bits stay as they were.
void ReadBits(TBinaryDataFile& file, uint32_t& bits, int V) {
    if (V >= 3) {
        file.ReadLong(bits);
        return;
    }
    uint16_t low = 0;
    file.ReadShort(low);
    bits = (bits & 0xFFFF0000u) | low;
}

void ReadSingle(TBinaryDataFile& file, float& value) { file.ReadFloat(value); }

void WriteSection(TBinaryDataFile& file, const SectionRef& ref) {
    file.WriteShort(static_cast<int16_t>(ref.group));
    file.WriteShort(static_cast<int16_t>(ref.section));
}

void ReadSection(TBinaryDataFile& file, SectionRef& ref) {
    int16_t group = 0, section = 0;
    file.ReadShort(group);
    file.ReadShort(section);
    ref = SectionRef{group, section};
}

// A stored count that the rest of the body could not hold is refused before sizing.
bool CountFits(TBinaryDataFile& file, int32_t count, uint32_t bytesEach) {
    // The product is taken in 64 bits, so a huge damaged count cannot wrap round to a small size
    // that seems to fit. Negative counts are ruled out before the conversion to unsigned.
    if (count >= 0 && file.CanRead(uint64_t(count) * bytesEach)) return true;
    // An error already recorded is kept, since the first one tells where reading went wrong.
    if (file.GetFirstError() == 0) file.SetError(kErrorCorruptData);
    return false;
}

void WriteSpareList(TBinaryDataFile& file, const TIntList& list) {
    file.WriteZeroLongs(2);
    file.WriteLong(static_cast<int32_t>(list.Count()));
    for (int32_t v : list) {
        file.WriteLong(v);
        file.WriteZeroLongs(1);
    }
}

void ReadSpareList(TBinaryDataFile& file, TIntList& list) {
    file.SkipLongs(2);
    int32_t count = 0;
    file.ReadLong(count);
    // After a failed read the count means nothing, so the error state is looked at before the
    // count is used. The list keeps its former contents on this path.
    if (file.GetFirstError() != 0 || !CountFits(file, count, kSpareElementBytes)) return;
    if (!list.SetSize(count)) {
        file.SetError(kErrorOutOfMemory);
        return;
    }
    for (int32_t& v : list) {
        file.ReadLong(v);
        file.SkipLongs(1);
    }
}

// The count must not exceed N, because the array is indexed without a check. The callers pass 32
// for arrays of 32.
template <std::size_t N>
void WriteShorts(TBinaryDataFile& file, const std::array<int16_t, N>& values, int count) {
    for (int i = 0; i < count; ++i) file.WriteShort(values[static_cast<std::size_t>(i)]);
}

// Entries beyond the array are read and dropped.
template <std::size_t N>
void ReadShorts(TBinaryDataFile& file, std::array<int16_t, N>& values, int count) {
    // A count below N leaves the rest of the array as it was: with 16 stored values, elements
    // 0..15 are replaced and 16..31 keep their contents.
    for (int i = 0; i < count; ++i) {
        int16_t v = 0;
        file.ReadShort(v);
        if (i < static_cast<int>(N)) values[static_cast<std::size_t>(i)] = v;
    }
}

// Width B and depth D of entry k's section; zeros without a valid section.
void EntrySectionSize(const TFrameModel& model, const TSectionLibrary& sections, int k, double& width,
                      double& depth) {
    const SectionRef section = TDesignEntries(model).Section(k);
    // This return leaves both outputs untouched, so the zeros come from the callers, which must
    // set width and depth to 0 before the call.
    if (section.group < 1 || section.section < 1) return;
    width = SectionProperty(sections, section, kWidthProperty);
    depth = SectionProperty(sections, section, kDepthProperty);
}

// A record's values that no check can use take their defaults.
void RepairRecord(TDesignRecord& r) {
    if (std::fabs(r.Cb) < kLeastFactor) r.Cb = 1.0f;
    // Cmx stands for the pair here: when it is unusable, Cmy is reset as well, whatever Cmy holds.
    if (std::fabs(r.Cmx) < kLeastFactor) r.Cmx = r.Cmy = 1.0f;
    // The limits themselves are accepted. A stored 0.1 passes the lower test because the float
    // nearest 0.1 is slightly larger than the double it is compared with.
    if (r.NetAreaFactor > 1.0f || r.NetAreaFactor < kLeastNetAreaFactor) r.NetAreaFactor = 1.0f;
}

}  // namespace

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. For bits = 6 and k = 1, 6 >> 1 is 3, whose lowest bit is set, so the result
// is true.
bool TestBit32(uint32_t bits, int k) { return k >= 0 && k < 32 && (bits >> k & 1u) != 0; }

// A bit number outside 0..31 returns the set unchanged.
uint32_t SetBit32(uint32_t bits, int k, bool on) {
    if (k < 0 || k >= 32) return bits;
    return on ? bits | (1u << k) : bits & ~(1u << k);
}

// Comparisons with NaN are false, so a NaN value counts as changed even against another NaN.
bool NearlyEqual4(double a, double b) { return std::fabs(a - b) < 0.0001; }
bool NearlyEqual6(double a, double b) { return std::fabs(a - b) < 1e-6; }

// ---- deflection limits

int TDeflectionLimitList::SetAxis(int i, int32_t axis) {
    if (axis != 0 && axis != 1) return 0;
    At(i).Axis = axis;
    return 1;
}

// A position past the last entry is treated like one below 1 and evaluates with a length of 1 m,
// so the entry list is not indexed out of range.
double EvaluateDeflectionLimit(const TDeflectionLimit& limit, const TFrameModel& model, int k) {
    const double length = k >= 1 && k <= model.DesignEntries.Count()
                              ? EntryLength(model, model.DesignEntries.Entries.At(k))
                              : 1.0;
    return EvaluateDeflectionLimit(limit, length);
}

double EvaluateDeflectionLimit(const TDeflectionLimit& limit, double length) {
    // The evaluator's variables and error are the program's: checks on several threads
    // take turns here.
    static std::mutex evaluator;
    const std::lock_guard<std::mutex> turn(evaluator);
    // Declared after the lock and therefore destroyed before it: the scoped variables are finished
    // with while this thread still holds its turn. Swapping the two declarations would let another
    // thread in too early.
    TScopedProgramVariables variables;
    // The expression works in display units. With millimetres shown, a 6 m entry enters as L =
    // 6000, "L/250" gives 24, and the return converts that to 0.024 m.
    variables.Set("L", DeflectionToUser(length));
    // A text with more after the expression ("L/250x") is no limit rather than L/250.
    double value = 0.0;
    if (!TryEvaluateWholeExpression(limit.Expression, value)) return std::nan("");
    // Nor is a text that divides by zero ("L/0"): it allows no number of millimetres.
    if (!std::isfinite(value)) return std::nan("");
    return DeflectionFromUser(value);
}

// The value is written in both outcomes. After a return of 0 it can hold NaN, zero or a negative
// number, so the return code has to be tested before it is used as a limit.
int TDeflectionLimitList::Evaluate(int i, const TFrameModel& model, int k, double& value, bool report) const {
    value = EvaluateDeflectionLimit(At(i), model, k);
    // A limit of no deflection at all, or less, would fail every entry: it is no limit.
    if (!std::isnan(value) && value > 0.0) return 1;
    if (report) ShowErrorMessage(0, texts::General::CannotEvaluateLimit);
    return 0;
}

// The return code is dropped here, so callers get NaN or a value of 0 or less for an unusable
// limit and must test for it themselves. No message is shown.
double TDeflectionLimitList::LimitValue(int i, const TFrameModel& model, int k) const {
    double value = 0.0;
    Evaluate(i, model, k, value, false);
    return value;
}

int TDeflectionLimitList::CheckExpression(int i, const TFrameModel& model, int k) const {
    double value = 0.0;
    return Evaluate(i, model, k, value, true);
}

void TDeflectionLimitList::Write(TBinaryDataFile& file) const {
    file.WriteZeroLongs(kLimitListReservedWords);
    file.WriteLong(static_cast<int32_t>(Count()));
    for (const TDeflectionLimit& limit : *this) {
        file.WriteLong(limit.Axis);
        file.WriteText256(limit.Expression);
        file.WriteLong(limit.Option);
        file.WriteZeroLongs(kLimitReservedWords);
    }
}

void TDeflectionLimitList::Read(TBinaryDataFile& file) {
    file.SkipLongs(kLimitListReservedWords);
    int32_t count = 0;
    file.ReadLong(count);
    // A count of 1,000,000 would need 276,000,000 more bytes at 276 per limit; if the body is
    // shorter, it is refused before memory is requested.
    if (file.GetFirstError() != 0 || !CountFits(file, count, kDeflectionLimitBytes)) return;
    if (!SetSize(count)) {
        file.SetError(kErrorOutOfMemory);
        return;
    }
    for (TDeflectionLimit& limit : *this) {
        file.ReadLong(limit.Axis);
        file.ReadText256(limit.Expression);
        file.ReadLong(limit.Option);
        file.SkipLongs(kLimitReservedWords);
    }
}

TDesignRecord::TDesignRecord() noexcept {
    // Out of memory, a record starts with no points and no limits.
    RestraintPoints.Reset(0.0);
    // Both start as the major-axis limit "L/250", one for the primary and one for the secondary
    // check.
    DeflectionLimits.SetSize(kDefaultDeflectionLimits);
}

// Resets the record in place, so what is not assigned here survives. SectionProps is among that;
// SetSection is what fills it.
int TDesignRecord::Init(const TFrameModel& model, SectionRef section, double length, double width, double depth) {
    LengthFlags = 0;
    DesignSection = BestSection = section;
    // Runs after the flags are cleared and also moves the last restraint point to the new length.
    SetLengthByMask(length, true);
    SteelGrade = 1;
    Fy = Fu = 0.0f;
    Kx = Ky = 1.0f;
    CheckFailed = 0;
    Efficiency.fill(0);
    GoverningCase.fill(0);
    RecordedChecks = LimitMask = PassedConstraints = CheckedConstraints = DesignFlags = 0;
    SetSizeLimits(width, depth, true);
    LimitsEditTime = 0;
    FlangeHoles = WebHoles = 0.0f;
    Fabrication = 2;
    SectionClass = 1;
    CompressionOption = 3;
    Cmx = Cmy = Cb = NetAreaFactor = 1.0f;
    StiffenerSpacing = 0.0f;
    SpareValue = 10;
    WebHoleCount = FlangeHoleCount = 0;
    WebHoleDiameter = FlangeHoleDiameter = WebHoleHeight = FlangeHoleHeight = 0.0f;
    LoadPosition = 1;
    // The observer comes after the general defaults so that the design code's values replace them.
    model.Observer().ApplyDesignCodeDefaults(*this);
    // Copied after the observer has run, because Fy was set to 0 above and the observer may have
    // given it a value.
    FyWeb = FyFlange = Fy;
    return 1;
}

int TDesignRecord::InitFromEntry(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    // The entry is indexed below without a further check, so a position outside the list is turned
    // away here and the record stays unchanged.
    if (k < 1 || k > model.DesignEntries.Count()) return 0;
    double width = 0.0, depth = 0.0;
    EntrySectionSize(model, sections, k, width, depth);
    const double length = EntryLength(model, model.DesignEntries.Entries.At(k));
    return Init(model, TDesignEntries(model).Section(k), length, width, depth);
}

bool TDesignRecord::IsLengthAutomatic(int k, bool force) const {
    static constexpr uint8_t kFlags[] = {DesignLength::Lcx, DesignLength::Lcy, DesignLength::Lbx, DesignLength::Lby};
    // A length number outside 0..3 has no flag and counts as automatic.
    return force || k < 0 || k > 3 || (LengthFlags & kFlags[k]) == 0;
}

int TDesignRecord::SetSizeLimits(double width, double depth, bool force) {
    auto take = [force](float& limit, double value) {
        // A limit near 0 is taken as not set. Unforced with a width of 0.2, a MaxWidth of 0.3
        // stays while a MinWidth of 0 becomes 0.2.
        if (force || std::fabs(limit) < 1e-6) limit = static_cast<float>(value);
    };
    take(MaxWidth, width);
    take(MinWidth, width);
    take(MaxDepth, depth);
    take(MinDepth, depth);
    return 1;
}

// Keeps the largest efficiency per check kind along with its case. With 5 static cases, a value of
// 92 over a stored 85 for sub-kind 1, index 3 stores 92 and case 3 + 5 = 8. RecordedChecks is not
// touched, although GetGoverningCase needs the kind's bit in it.
int TDesignRecord::UpdateGoverning(int k, int v, int subKind, int index, int staticCases) {
    if (k < 0 || k >= kCheckKinds) return k;
    const auto value = static_cast<int16_t>(v);
    const auto at = static_cast<std::size_t>(k);
    // On a tie the case found first stays. As efficiencies start at 0, a value of 0 or less does
    // not govern.
    if (value <= Efficiency[at]) return k;
    Efficiency[at] = value;
    // A sub-kind other than 0 or 1 raises the efficiency but leaves the stored case as it was.
    if (subKind == 0)
        GoverningCase[at] = static_cast<int16_t>(index);
    else if (subKind == 1)
        GoverningCase[at] = static_cast<int16_t>(index + staticCases);
    return k;
}

// Undoes the coding of UpdateGoverning: with 5 static cases, 8 gives sub-kind 1, index 3, and 5
// gives sub-kind 0, index 5. The count must be the one used when storing; with 8 static cases the
// same 8 would come back as static case 8.
bool TDesignRecord::GetGoverningCase(int k, int staticCases, int& subKind, int& index) const {
    if (k < 0 || k >= kCheckKinds || !TestBit32(RecordedChecks, k)) return false;
    const int c = GoverningCase[static_cast<std::size_t>(k)];
    if (c == 0) return false;
    subKind = c > staticCases ? 1 : 0;
    index = c > staticCases ? c - staticCases : c;
    return true;
}

// Marks the constraint as checked whatever the result, which lets a failed constraint be told from
// one that was not checked. A later result replaces the earlier one.
void TDesignRecord::SetCheckResult(int k, bool passed) {
    PassedConstraints = SetBit32(PassedConstraints, k, passed);
    CheckedConstraints = SetBit32(CheckedConstraints, k, true);
}

// With constraints 1, 2 and 3 checked and 1 and 3 passed, the count is 1. Neither bit set is
// written to the file, so a freshly read record counts 0 until SetCheckResult is called.
int TDesignRecord::CountFailedConstraints() const {
    int count = 0;
    for (int k = 1; k <= 15; ++k)
        if (TestBit32(CheckedConstraints, k) && !TestBit32(PassedConstraints, k)) ++count;
    return count;
}

// Fields go out by position without names or tags, so the order here is the format, and Read takes
// them in the same sequence. The order differs from the declarations: Lbx and Lby are stored well
// before Lcx and Lcy.
void TDesignRecord::Write(TBinaryDataFile& file) const {
    for (float v : SectionProps) file.WriteFloat(v);
    file.WriteZeroLongs(1);
    file.WriteFloat(NetAreaFactor);
    file.WriteShort(SteelGrade);
    for (float v : {Fy, Fu, Kx, Ky, Lbx, Lby}) file.WriteFloat(v);
    // CheckFailed takes four bytes in memory but one in the file, so values 0..255 survive
    // storing.
    file.WriteByte(CheckFailed & 0xFF);
    file.WriteByte(0);
    // The format number is the highest check kind, hence 31 + 1 = 32 values.
    WriteShorts(file, Efficiency, kRecordFormat + 1);
    WriteBits(file, LimitMask);
    WriteBits(file, RecordedChecks);
    for (float v : {MaxDepth, MinDepth, MaxWidth, MinWidth}) file.WriteFloat(v);
    file.WriteLong(LimitsEditTime);
    file.WriteFloat(FlangeHoles);
    file.WriteFloat(WebHoles);
    WriteBits(file, DesignFlags);
    file.WriteByte(Fabrication);
    file.WriteByte(SectionClass);
    file.WriteShort(CompressionOption);
    WriteSection(file, DesignSection);
    WriteSection(file, BestSection);
    for (float v : {Cmx, Cmy, StiffenerSpacing, Cb, Lcx, Lcy}) file.WriteFloat(v);
    for (int16_t v : {SpareValue, WebHoleCount, FlangeHoleCount}) file.WriteShort(v);
    for (float v : {WebHoleDiameter, FlangeHoleDiameter, WebHoleHeight, FlangeHoleHeight, FyWeb, FyFlange})
        file.WriteFloat(v);
    file.WriteShort(LoadPosition);
    RestraintPoints.Write(file);
    WriteSpareList(file, SpareList);
    DeflectionLimits.Write(file);
    file.WriteByte(LengthFlags);
    for (uint8_t b : LengthFlagsSpare) file.WriteByte(b);
    WriteShorts(file, GoverningCase, kRecordFormat + 1);
    file.WriteZeroLongs(kRecordReservedWords);
}

void TDesignRecord::Read(TBinaryDataFile& file, int V, int R) {
    // R is the highest stored check kind: 15 means 16 values and 31 means 32. A negative R means
    // that no efficiencies or governing cases are stored.
    const int G = R < 0 ? 0 : R + 1;
    for (float& v : SectionProps) ReadSingle(file, v);
    file.SkipLongs(1);
    ReadSingle(file, NetAreaFactor);
    file.ReadShort(SteelGrade);
    for (float* v : {&Fy, &Fu, &Kx, &Ky, &Lbx, &Lby}) ReadSingle(file, *v);
    uint8_t failed = 0, reserved = 0;
    // Read through a one-byte variable because CheckFailed itself is wider than its stored form.
    file.ReadByte(failed);
    CheckFailed = failed;
    file.ReadByte(reserved);
    ReadShorts(file, Efficiency, G);
    ReadBits(file, LimitMask, V);
    ReadBits(file, RecordedChecks, V);
    for (float* v : {&MaxDepth, &MinDepth, &MaxWidth, &MinWidth}) ReadSingle(file, *v);
    file.ReadLong(LimitsEditTime);
    ReadSingle(file, FlangeHoles);
    ReadSingle(file, WebHoles);
    ReadBits(file, DesignFlags, V);
    file.ReadByte(Fabrication);
    file.ReadByte(SectionClass);
    file.ReadShort(CompressionOption);
    ReadSection(file, DesignSection);
    ReadSection(file, BestSection);
    for (float* v : {&Cmx, &Cmy, &StiffenerSpacing, &Cb, &Lcx, &Lcy}) ReadSingle(file, *v);
    // Bodies of versions 1 and 2 end here. The fields below keep what the record already held, so
    // it should come fresh from the constructor to have defaults in them.
    if (V <= 2) return;
    for (int16_t* v : {&SpareValue, &WebHoleCount, &FlangeHoleCount}) file.ReadShort(*v);
    for (float* v : {&WebHoleDiameter, &FlangeHoleDiameter, &WebHoleHeight, &FlangeHoleHeight, &FyWeb, &FyFlange})
        ReadSingle(file, *v);
    file.ReadShort(LoadPosition);
    RestraintPoints.Read(file);
    ReadSpareList(file, SpareList);
    DeflectionLimits.Read(file);
    file.ReadByte(LengthFlags);
    for (uint8_t& b : LengthFlagsSpare) file.ReadByte(b);
    ReadShorts(file, GoverningCase, G);
    file.SkipLongs(kRecordReservedWords);
}

// The settings are stored apart from the table's body: TDesignDataTable's Write and Read do not
// call these methods.
void TDesignSettings::Write(TBinaryDataFile& file) const {
    file.WriteShort(Code);
    file.WriteShort(FrameType);
    file.WriteZeroLongs(kSettingsReservedWords);
}

void TDesignSettings::Read(TBinaryDataFile& file) {
    file.ReadShort(Code);
    file.ReadShort(FrameType);
    file.SkipLongs(kSettingsReservedWords);
}

// The position must be that of an existing entry, as it is indexed without a check. Lengths typed
// by the user are overwritten along with their flags, and the four size limits are set again from
// the section.
void TDesignRecord::SetLengths(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    LengthFlags = 0;
    DesignSection = TDesignEntries(model).Section(k);
    // From the joints, not the stored lengths: those are refreshed only when a file is
    // read or an analysis runs, and a record made after an edit would get lengths of 0.
    const float length = static_cast<float>(EntryLength(model, model.DesignEntries.Entries.At(k)));
    Lcx = Lcy = Lbx = Lby = length;
    SetRestraintLength(RestraintPoints, length);
    RefreshSectionData(model, sections, k);
}

// The observer runs last, so it sees the entry's section and lengths, and the values it sets are
// not overwritten afterwards.
TDesignRecord TDesignRecord::ForEntry(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    TDesignRecord record;
    record.SetLengths(model, sections, k);
    model.Observer().ApplyDesignCodeDefaults(record);
    return record;
}

int TDesignRecord::SetLengthByMask(double length, bool force) {
    const float l = static_cast<float>(length);
    if (force) {
        Lcx = Lcy = Lbx = Lby = l;
        LengthFlags &= static_cast<uint8_t>(~DesignLength::Lcx);
    } else {
        // A typed length keeps its value: with LengthFlags 0x40 and a new length of 5, Lcy stays
        // and the other three become 5.
        if (!(LengthFlags & DesignLength::Lcx)) Lcx = l;
        if (!(LengthFlags & DesignLength::Lcy)) Lcy = l;
        if (!(LengthFlags & DesignLength::Lbx)) Lbx = l;
        if (!(LengthFlags & DesignLength::Lby)) Lby = l;
    }
    SetRestraintLength(RestraintPoints, length);
    return 1;
}

void TDesignRecord::SetSection(const TSectionLibrary& sections, SectionRef section) {
    DesignSection = section;
    for (int p = 1; p <= kStandardPropertyCount; ++p) {
        const int slot = PropertySlot(p);
        // Property numbers and storage slots are numbered differently, and a property whose slot
        // lies outside the array is skipped.
        if (slot < 0 || slot >= kSectionValues) continue;
        SectionProps[static_cast<std::size_t>(slot)] = static_cast<float>(SectionProperty(sections, section, p));
    }
}

// Replaces the four limits without looking at their present values, unlike SetSizeLimits without
// force, which leaves limits already set.
void TDesignRecord::RefreshSectionData(const TFrameModel& model, const TSectionLibrary& sections, int k) {
    double width = 0.0, depth = 0.0;
    EntrySectionSize(model, sections, k, width, depth);
    MaxDepth = MinDepth = static_cast<float>(depth);
    MaxWidth = MinWidth = static_cast<float>(width);
}

// Works in two passes, first counting the entries and then filling them. For members 1..4 with
// design member numbers 0, 2, 2, 0 the entries become -1, 2, -4 and the member map 1, 2, 2, 3. A
// design member without members gets no entry.
bool TDesignEntryList::Build(const TMemberList& members, const TDesignMemberList& designMembers) {
    const int n = members.Count();
    // Entry position of each design member, 0 until its first member is met.
    TIntList entryOf;
    if (!entryOf.SetSize(designMembers.Count())) {
        // The failure is recorded on Entries because entryOf is local and its own error state
        // would vanish on return.
        Entries.RecordOutOfMemory();
        return false;
    }
    int count = 0;
    for (const TMember& m : members) {
        const int d = m.DesignMemberNumber;
        // A number beyond the design member list is treated as none, so the member becomes an
        // entry of its own. The second pass must apply the same test, or the count would not match
        // what is filled.
        if (d < 1 || d > designMembers.Count())
            ++count;
        else if (entryOf.At(d) == 0)
            entryOf.At(d) = ++count;
    }
    if (!MemberEntry.SetSize(n) || !Entries.SetSize(count)) return false;
    int k = 0;
    // The first pass left entry numbers here; without clearing them, the second pass would take
    // the design members as already entered and leave their entries unwritten.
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
        // Takes the new entry back out, so that a failure does not leave an entry to which no
        // member is mapped.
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
        // Going from the last member down keeps the numbers of the members still to be removed
        // unchanged.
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
    // The slot is set after the append has succeeded, so a failed append leaves the member with
    // slot 0 rather than the number of a record that does not exist.
    Slots.At(m) = Records.Count();
    return 1;
}

int TDesignDataTable::Reset(int n) {
    Records.SetSize(0);
    if (!Slots.SetSize(n)) return 0;
    // Slots that outlast the resize still hold numbers of the records just removed, so they are
    // cleared one by one.
    for (int32_t& s : Slots) s = 0;
    return 1;
}

// Closes the gap in the numbering: with slots 1, 3, 2, 0, removing record 2 gives 1, 2, 0, 0. The
// number is taken by value on purpose of the loop: callers pass a slot's contents, and that slot
// becomes 0 while the others are still being compared.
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
    // The record goes first, while the slot still names it. Removing the slot then moves the
    // members above m down by one number.
    if (Slots.At(m) > 0) RemoveRecord(Slots.At(m));
    Slots.RemoveAt(m, 1);
    return 1;
}

// The record itself stays where it is and just changes owner, so no memory is needed and no other
// slot changes. Passing the same member twice does nothing, because its slot is already taken.
void TDesignDataTable::HandOverRecord(int from, int to) {
    if (SlotOf(from) == 0 || to < 1 || to > Slots.Count() || Slots.At(to) != 0) return;
    Slots.At(to) = Slots.At(from);
    Slots.At(from) = 0;
}

// Rebuilds through Init, so typed design values are lost, whereas RefreshLengths leaves values
// such as Kx and Cb alone. It returns 1 even when the entry has no record.
int TDesignDataTable::RefreshEntry(const TSectionLibrary& sections, int k) {
    const bool inList = k >= 1 && k <= Model.DesignEntries.Count();
    const int slot = inList ? SlotOf(TDesignEntries(Model).RepresentativeMember(k)) : 0;
    if (slot > 0) Records.At(slot).InitFromEntry(Model, sections, k);
    return 1;
}

int TDesignDataTable::RefreshAll(const TSectionLibrary& sections) {
    for (int k = 1; k <= Model.DesignEntries.Count(); ++k) RefreshEntry(sections, k);
    return 1;
}

int TDesignDataTable::RefreshLengths(const TSectionLibrary& sections, bool all, int k) {
    if (Model.DesignDataOn != 1) return 1;
    const int count = Model.DesignEntries.Count();
    const TDesignEntries entries(Model);
    // With `all` the position k is ignored; otherwise the loop runs once, for k.
    for (int r = all ? 1 : k; r <= (all ? count : k); ++r) {
        if (r < 1 || r > count) continue;
        const int slot = SlotOf(entries.RepresentativeMember(r));
        if (slot > 0) Records.At(slot).SetLengths(Model, sections, r);
    }
    return 1;
}

// The member's slot remains and becomes 0, so other members keep their numbers, in contrast to
// RemoveMember.
int TDesignDataTable::ClearMemberRecord(int m) {
    if (SlotOf(m) == 0) return 0;
    RemoveRecord(Slots.At(m));
    return 1;
}

void TDesignDataTable::RemoveMembers(const TIntList& members) {
    // Member numbers do not shift during this loop, so the order of the list does not matter, and
    // a member listed twice is skipped the second time because its slot is 0.
    for (int32_t m : members) ClearMemberRecord(m);
}

void TDesignDataTable::Write(TBinaryDataFile& file) const {
    if (file.GetFirstError() != 0) return;
    // One slot per member, whatever the table has been sized to.
    const int members = Model.Members.Count();
    file.WriteLong(static_cast<int32_t>(members));
    file.WriteLong(static_cast<int32_t>(Records.Count()));
    // SlotOf answers 0 for members beyond the table, so a table shorter than the model still gives
    // the slot count that Read demands.
    for (int m = 1; m <= members; ++m) file.WriteLong(static_cast<int32_t>(SlotOf(m)));
    for (const TDesignRecord& r : Records) r.Write(file);
}

bool TDesignDataTable::Read(TBinaryDataFile& file, int V, int R) {
    if (file.GetFirstError() != 0) return false;
    const int members = Model.Members.Count();
    // Bodies before version 4 carry no counts, so one slot and one record per member are assumed.
    int32_t S = members, C = members;
    if (V >= kDesignDataVersion) {
        file.ReadLong(S);
        file.ReadLong(C);
    }
    // The slots must be the model's members; the records must fit the body.
    const bool fits = file.GetFirstError() == 0 && S == members && C >= 0 && C <= members &&
                      file.CanRead((V >= kDesignDataVersion ? uint64_t(S) * 4 : 0) + uint64_t(C) * kLeastRecordBytes);
    // Leaves a usable table with one empty slot per member, and records the code unless an earlier
    // error is already there.
    auto refuse = [&](int code) {
        Reset(members);
        if (file.GetFirstError() == 0) file.SetError(code);
        return false;
    };
    // In version 4, 10 members with 4 records need at least 10 x 4 + 4 x 298 = 1232 bytes. Testing
    // this first keeps damaged counts from sizing the lists.
    if (!fits) return refuse(kErrorCorruptData);
    // Emptying the list first makes the records below newly constructed, so fields that an old
    // body lacks hold defaults and not values from an earlier model.
    Records.SetSize(0);
    if (!Slots.SetSize(S) || !Records.SetSize(C)) return refuse(kErrorOutOfMemory);
    if (V >= kDesignDataVersion) {
        // One element more than the records, because they are numbered from 1. With slots 2, 0, 2
        // the third is refused: two members sharing a record would break RemoveRecord's
        // renumbering and the ownership of records.
        std::vector<bool> named(static_cast<size_t>(C) + 1, false);
        for (int32_t& slot : Slots) {
            file.ReadLong(slot);
            // A slot names no record or one record of its own.
            if (slot < 0 || slot > C || (slot > 0 && named[static_cast<size_t>(slot)])) return refuse(kErrorCorruptData);
            if (slot > 0) named[static_cast<size_t>(slot)] = true;
        }
    } else {
        for (int m = 1; m <= S; ++m) Slots.At(m) = m;
    }
    for (TDesignRecord& r : Records) {
        r.Read(file, V, R);
        if (file.GetFirstError() != 0) return refuse(file.GetFirstError());
        // Repair waits until the record has been read without error.
        RepairRecord(r);
    }
    return true;
}

// If members 4 and 5 form one design member represented by 4, a record held by 5 is removed.
// RemoveRecord changes slot values but not member numbers, so the loop can go on with the next
// member.
bool TDesignDataTable::DropInnerRecords() {
    bool any = false;
    for (int m = 1; m <= Slots.Count() && m <= Model.Members.Count(); ++m) {
        if (Slots.At(m) == 0 || Model.Members.At(m).DesignMemberNumber == 0) continue;
        // The entry map can be shorter than the member list, and a member it does not cover keeps
        // its record.
        if (m > Model.DesignEntries.MemberEntry.Count()) continue;
        if (TDesignEntries(Model).RepresentativeMember(Model.DesignEntries.MemberEntry.At(m)) == m) continue;
        RemoveRecord(Slots.At(m));
        any = true;
    }
    return any;
}

// An existing record is left as it is, not refreshed from the entry. A return of 0 means that the
// entry has no representative member or that storing failed.
int TDesignDataTable::EnsureRecord(const TSectionLibrary& sections, int k) {
    const int m = TDesignEntries(Model).RepresentativeMember(k);
    if (m < 1) return 0;
    if (SlotOf(m) > 0) return 1;
    return StoreRecord(m, TDesignRecord::ForEntry(Model, sections, k));
}

TDesignRecord* TDesignDataTable::EntryRecord(const TSectionLibrary& sections, int k) {
    if (!EnsureRecord(sections, k)) return nullptr;
    // The slot is looked up after EnsureRecord, which may just have appended the record. The
    // pointer is also null when the entry has no representative member.
    const int slot = SlotOf(TDesignEntries(Model).RepresentativeMember(k));
    return slot > 0 ? &Records.At(slot) : nullptr;
}

}  // namespace bw
