/*
 * Keeps the restraint points along a member as a list ordered by position, from 0 at the first
 * point to the length at the last, with a type for each of two flanges. The editing methods check
 * point numbers, types and neighbouring positions before they change anything. Read holds a stored
 * list to the same rules through Valid and replaces the current points only when all of it passes.
 * The free functions turn types into codes and names and back, and KnownType rests on the same
 * table.
 */
#include "model/design/RestraintPoints.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "model/file/FileMessages.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int kEndPoints = 2;
// A length change below this keeps the points as they are.
constexpr double kLengthTolerance = 0.0001;
// One position, two types and two reserved words of 4 bytes each: 4 + 8 + 8 = 20. Keep this in
// step with Write and Read, as Read uses it to test the size.
constexpr uint32_t kStoredPointBytes = 20;
constexpr int kReservedWords = 2;

// The code and the name of each type; none for a type without them.
struct TTypeTexts {
    TTextId code, name;
};

TTypeTexts TypeTexts(int32_t type) {
    namespace code = texts::RestraintTypeCodes;
    namespace name = texts::RestraintTypeNames;
    switch (type) {
        case RestraintType::Unrestrained: return {code::Unrestrained, name::Unrestrained};
        case RestraintType::Lateral: return {code::Lateral, name::Lateral};
        case RestraintType::Partial: return {code::Partial, name::Partial};
        case RestraintType::Full: return {code::Full, name::Full};
        case RestraintType::Continuous: return {code::Continuous, name::Continuous};
        case RestraintType::FullRotational: return {code::FullRotational, name::FullRotational};
        case RestraintType::PartialRotational: return {code::PartialRotational, name::PartialRotational};
        default: return {};
    }
}

// The order matters when a text fits more than one type, as the first match wins. None is absent,
// so it cannot be entered as text.
constexpr int32_t kParsedTypes[] = {RestraintType::FullRotational, RestraintType::PartialRotational,
                                    RestraintType::Unrestrained,   RestraintType::Lateral,
                                    RestraintType::Partial,        RestraintType::Full,
                                    RestraintType::Continuous};

// None has no texts but is still a valid type, so it is let through separately.
bool KnownType(int32_t type) { return type == RestraintType::None || TypeTexts(type).code.item > 0; }
bool AllowedAtEnd(int32_t type) { return type != RestraintType::Lateral && type != RestraintType::Continuous; }

TRestraintPoint ZeroPoint() {
    TRestraintPoint p;
    p.FlangeTypes = {RestraintType::None, RestraintType::None};
    return p;
}

int FlangeSlot(int flange) { return flange == RestraintFlange::Top ? 0 : 1; }

// A stored list keeps the rules of a list built by these operations.
bool Valid(const TRecordList<TRestraintPoint>& points) {
    // Equal neighbouring positions are allowed: 0, 2.5, 2.5, 6 passes, while 0, 4, 3 fails because
    // it goes back.
    if (points.Count() < kEndPoints || points.At(1).Position != 0.0) return false;
    double previous = 0.0;
    for (const TRestraintPoint& p : points) {
        if (!std::isfinite(p.Position) || p.Position < previous) return false;
        if (!KnownType(p.FlangeTypes[0]) || !KnownType(p.FlangeTypes[1])) return false;
        previous = p.Position;
    }
    for (const TRestraintPoint* end : {&points.At(1), &points.At(points.Count())})
        if (!AllowedAtEnd(end->FlangeTypes[0]) || !AllowedAtEnd(end->FlangeTypes[1])) return false;
    return true;
}

}  // namespace

std::string RestraintTypeCode(int32_t type) {
    // An end that carries no type reads as unrestrained in the windows' labels.
    const TTextId code = TypeTexts(type == RestraintType::None ? RestraintType::Unrestrained : type).code;
    return code.item > 0 ? GetStrMenuText(code) : std::string();
}

std::string RestraintTypeName(int32_t type) {
    // Unlike the code, the name of None is empty.
    const TTextId name = TypeTexts(type).name;
    return name.item > 0 ? GetStrMenuText(name) : std::string();
}

bool ParseRestraintType(const std::string& text, int32_t& type) {
    for (const int32_t t : kParsedTypes) {
        const std::string code = RestraintTypeCode(t);
        std::string lower = code;
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values. Only the code has a lower-case form here; the name must match exactly.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (text == code || text == lower || text == RestraintTypeName(t)) {
            type = t;
            return true;
        }
    }
    type = RestraintType::None;
    return false;
}

void TRestraintPointList::Reset(double length) {
    // When the two points cannot be allocated, the old length is not replaced.
    if (!SetSize(kEndPoints)) return;
    for (TRestraintPoint& p : *this) p = TRestraintPoint{};
    Last().Position = length;
}

bool TRestraintPointList::SetCount(int n) {
    if (n < kEndPoints) return false;
    const int old = Count();
    if (old < kEndPoints) return false;
    // Copied before the resize, because shrinking cuts the last point off and growing leaves it
    // among the inner ones.
    const TRestraintPoint last = At(old);
    if (!SetSize(n)) {
        ShowLowMemoryWarning(texts::RestraintMemoryReasons::SetLateralRestraints);
        return false;
    }
    // Growing from 2 to 4 clears points 2 and 3 and puts the old last point at 4. Shrinking from 5
    // to 3 skips this loop, keeps points 1 and 2 and puts the old last point at 3.
    for (int i = old; i < n; ++i) At(i) = ZeroPoint();
    At(n) = last;
    return true;
}

double TRestraintPointList::GetPosition(int i) const { return i >= 1 && i <= Count() ? At(i).Position : 0.0; }

int32_t TRestraintPointList::GetType(int i, int flange) const {
    if (i < 1 || i > Count()) return RestraintType::None;
    return At(i).FlangeTypes[static_cast<std::size_t>(FlangeSlot(flange))];
}

std::string TRestraintPointList::GetTypeName(int i, int flange) const { return RestraintTypeName(GetType(i, flange)); }

int32_t& TRestraintPointList::TypeAt(int i, int flange) {
    return At(i).FlangeTypes[static_cast<std::size_t>(FlangeSlot(flange))];
}

bool TRestraintPointList::SetPosition(int i, double x) {
    // The last point's position is the length, so it is changed through SetLength, which also
    // drops inner points beyond it. True is returned only for an inner point that was set.
    if (i == Count() && i > 1) {
        SetLength(x);
        return false;
    }
    // IsInner comes first because both neighbours are read after it. Testing for "not within" also
    // refuses a NaN, for which each comparison is false.
    if (!IsInner(i) || !(At(i - 1).Position <= x && x <= At(i + 1).Position)) return false;
    At(i).Position = x;
    return true;
}

bool TRestraintPointList::SetType(int i, int32_t type, int flange) {
    if (i < 1 || i > Count() || !KnownType(type)) return false;
    if (!IsInner(i) && !AllowedAtEnd(type)) return false;
    TypeAt(i, flange) = type;
    return true;
}

bool TRestraintPointList::SetTypeByName(int i, const std::string& text, int flange) {
    int32_t type = RestraintType::None;
    return ParseRestraintType(text, type) && SetType(i, type, flange);
}

void TRestraintPointList::SetLength(double length) {
    // From 6.0 to 6.00005 is a change of 0.00005, within the tolerance, so the old length stays.
    if (Count() < kEndPoints || std::fabs(length - Last().Position) <= kLengthTolerance) return;
    Last().Position = length;
    // Shortening to 4 with inner points at 2, 4 and 5 removes only the one at 5. Going backwards
    // keeps the remaining numbers valid after a removal.
    for (int i = Count() - 1; i >= 2; --i)
        if (At(i).Position > length) RemoveAt(i);
}

bool TRestraintPointList::InsertPoint(int i, int32_t topType, int32_t bottomType, double position) {
    // The new point takes number i and those from i on move up, so the first and last points stay
    // the ends. That is why types barred at an end need no test here.
    if (i <= 1 || i > Count() || !KnownType(topType) || !KnownType(bottomType)) return false;
    TRestraintPoint p;
    // Between its neighbours, so that no segment gets a negative length.
    p.Position = std::clamp(position, At(i - 1).Position, At(i).Position);
    p.FlangeTypes = {topType, bottomType};
    return InsertAt(i, p);
}

// The ends cannot be deleted, so the list does not fall below two points this way.
bool TRestraintPointList::DeletePoint(int i) { return IsInner(i) && RemoveAt(i); }

void TRestraintPointList::Write(TBinaryDataFile& file) const {
    file.WriteLong(static_cast<int32_t>(Count()));
    for (const TRestraintPoint& p : *this) {
        // Rounding to float loses digits but cannot reverse the order of two positions, so the
        // order Valid asks for survives saving.
        file.WriteFloat(static_cast<float>(p.Position));
        file.WriteLong(p.FlangeTypes[0]);
        file.WriteLong(p.FlangeTypes[1]);
        file.WriteZeroLongs(kReservedWords);
    }
}

bool TRestraintPointList::Read(TBinaryDataFile& file) {
    int32_t count = 0;
    file.ReadLong(count);
    if (file.GetFirstError() != 0) return false;
    // The count is tested against the file before any memory is taken for it. The product is
    // formed in 64 bits: 300,000,000 points need 6,000,000,000 bytes, more than 32 bits hold.
    if (count < kEndPoints || !file.CanRead(uint64_t(count) * kStoredPointBytes)) {
        file.SetError(kErrorCorruptData);
        return false;
    }
    // Read into a separate list, so that a failure at any step leaves the current points as they
    // were.
    TRecordList<TRestraintPoint> read;
    if (!read.SetSize(count)) {
        file.SetError(kErrorOutOfMemory);
        return false;
    }
    for (TRestraintPoint& p : read) {
        float position = 0;
        file.ReadFloat(position);
        p.Position = position;
        file.ReadLong(p.FlangeTypes[0]);
        file.ReadLong(p.FlangeTypes[1]);
        file.SkipLongs(kReservedWords);
    }
    // Checked once after the loop, before the values are judged, so that a failed read is not
    // reported as corrupt data.
    if (file.GetFirstError() != 0) return false;
    if (!Valid(read)) {
        file.SetError(kErrorCorruptData);
        return false;
    }
    TRecordList<TRestraintPoint>::operator=(std::move(read));
    return true;
}

}  // namespace bw
