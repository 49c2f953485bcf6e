/*
 * Keeps time series as numbered slots of a table, turns a series' points into evenly spaced
 * samples, and moves both to and from the library file. A table owns its series and hands them out
 * by position, counted from 1, while loads hold on to a series by Id, which survives deletions
 * that shift the positions. Changes are flagged in two places, on the series and on the table.
 * Writing stamps the flagged series but leaves the flags set, so ClearModified is a separate step.
 * The chooser at the end lists the series of one type and maps an item back to its series number.
 */
#include "model/loads/TimeSeries.h"

#include <algorithm>
#include <new>

#include "core/files/BinaryDataFile.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "platform/BusyInput.h"
#include "model/records/NamedSet.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

TLibraryClock libraryClock = nullptr;

constexpr int kRecordVersion = 1;
constexpr int kSeriesReserved = 8;
constexpr int kTableReserved = 10;
// Bytes of a series record without its points, and of one point.
constexpr uint64_t kSeriesHeaderBytes = 4 + 4 + 4 * kSeriesReserved + 4 + 4 + 32 + 4 + 4;
constexpr uint64_t kPointBytes = 8;

}  // namespace

// Falls back on IdFromClock while no replacement clock is set.
int32_t LibraryClockNow() { return libraryClock != nullptr ? libraryClock() : IdFromClock(); }

TLibraryClock SetLibraryClock(TLibraryClock clock) {
    const TLibraryClock previous = libraryClock;
    libraryClock = clock;
    return previous;
}

// ---- series

void TTimeSeries::Reset() {
    Name.clear();
    SeriesType = SeriesType::Force;
    Id = 0;
    SaveStamp = 0;
    ErrorCode = 0;
    Modified = 0;
    InitialVelocity = 0.0;
    InitialDisplacement = 0.0;
    TimeStep = 0.0;
}

int TTimeSeries::SetPointCount(int n) {
    // Set even when n equals the present count or is negative and nothing is resized. Read comes
    // through here too, so a series read with points counts as modified until ClearModified.
    Modified = 1;
    if (n >= 0 && n != Points.Count()) Points.ResizeWithStep(n, true);
    ErrorCode = static_cast<int16_t>(Points.TakeErrorCode());
    return ErrorCode;
}

int TTimeSeries::SetSampleCount(int n) {
    Modified = 1;
    // n counts steps, so both ends need a value: 100 steps give 101 samples.
    if (n >= 0 && n + 1 != Samples.Count()) Samples.ResizeWithStep(n + 1, true);
    ErrorCode = static_cast<int16_t>(Samples.TakeErrorCode());
    return ErrorCode;
}

int TTimeSeries::Resample(double dt, int n, double factor) {
    const int P = Points.Count();
    if (P == 0 || n < 0) return FileError::InvalidParameter;
    if (const int error = SetSampleCount(n)) return error;
    TimeStep = dt;
    // A factor of 0 counts as not given and becomes 1.
    const double scale = factor != 0.0 ? factor : 1.0;
    // The series is interpolated at each sample's own time; k is the end of
    // the segment that holds it and only moves forward.
    int k = 2;
    // k never goes back, so the points must be in time order and dt must not be negative. With
    // points (0, 0) and (1, 10), dt 0.4, n 3 and factor 2, the times 0, 0.4, 0.8 and 1.2 give 0,
    // 4, 8 and the held last value 10, stored as 0, 8, 16 and 20.
    for (int j = 0; j <= n; ++j) {
        if (j > 0) plat::CurrentBusyPump().Pump();
        // Multiplied out instead of summed up, so rounding does not build up over many steps.
        const double t = j * dt;
        double v = 0.0;
        if (P == 1 || t <= Point(1).Time) {
            v = Point(1).Value;
        } else {
            while (k <= P && Point(k).Time < t) ++k;
            if (k > P) {
                v = Point(P).Value;
            } else {
                const double t0 = Point(k - 1).Time, t1 = Point(k).Time;
                const double v0 = Point(k - 1).Value, v1 = Point(k).Value;
                // The test keeps a segment of no length from dividing by zero. At a jump, where
                // two points share a time, a sample exactly on that time takes the first point's
                // value and later samples start from the second.
                v = t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
            }
        }
        Samples.At(j + 1) = static_cast<float>(scale * v);
    }
    return 0;
}

void TTimeSeries::Assign(const TTimeSeries& other) {
    if (&other == this) return;
    // The lists go first because they can run out of memory; the plain fields follow once both
    // copies are there.
    Points.Assign(other.Points);
    Samples.Assign(other.Samples);
    if (Points.TakeErrorCode() != 0 || Samples.TakeErrorCode() != 0) {
        // Reset clears ErrorCode and leaves the lists alone, so the error is set after it and both
        // lists are emptied by hand.
        Reset();
        ErrorCode = kErrorOutOfMemory;
        Points.SetSize(0);
        Samples.SetSize(0);
        return;
    }
    Name = other.Name;
    SeriesType = other.SeriesType;
    Id = other.Id;
    SaveStamp = other.SaveStamp;
    Modified = other.Modified;
    TimeStep = other.TimeStep;
    // The dialog's backup copy must bring the initial values back on Cancel.
    InitialVelocity = other.InitialVelocity;
    InitialDisplacement = other.InitialDisplacement;
}

std::string TTimeSeries::TypeName() const {
    switch (SeriesType) {
    // A name before :: is looked up among namespaces and types only, so this is the constant and
    // not the data member called SeriesType.
    case SeriesType::Acceleration: return GetStrMenuText(texts::SeriesTypes::Acceleration);
    case SeriesType::Force: return GetStrMenuText(texts::SeriesTypes::Force);
    // Read accepts whatever type number the file holds, so an unknown one ends here with an empty
    // text.
    default: return {};
    }
}

// Expects a newly added series, as the table's Read gives it. The field order must stay that of
// Write.
int TTimeSeries::Read(TBinaryDataFile& file) {
    int32_t P = 0;
    file.ReadLong(SaveStamp);
    file.ReadLong(Id);
    file.SkipLongs(kSeriesReserved);
    file.ReadFloat(InitialDisplacement);
    file.ReadFloat(InitialVelocity);
    file.ReadText32(Name);
    file.ReadLong(P);
    file.ReadLong(SeriesType);
    if (const int error = file.GetLastError()) return error;
    // Tested before the points are allocated, so a damaged count cannot ask for a huge list: 1000
    // points need 8000 more bytes in the file.
    if (P < 0 || !file.CanRead(uint64_t(P) * kPointBytes)) return FileError::EndOfFile;
    if (P > 0) {
        if (const int error = SetPointCount(P)) {
            SetPointCount(0);
            return error;
        }
        for (TSeriesPoint& p : Points) {
            file.ReadFloat(p.Time);
            file.ReadFloat(p.Value);
        }
    }
    return file.GetLastError();
}

int TTimeSeries::Write(TBinaryDataFile& file, int32_t now) {
    // An unchanged series keeps the stamp of its earlier save.
    if (Modified != 0) SaveStamp = now;
    file.WriteLong(SaveStamp);
    file.WriteLong(Id);
    file.WriteZeroLongs(kSeriesReserved);
    file.WriteFloat(InitialDisplacement);
    file.WriteFloat(InitialVelocity);
    file.WriteText32(Name);
    file.WriteLong(Points.Count());
    file.WriteLong(SeriesType);
    // Only the points are stored; Samples and TimeStep are not, so a loaded series needs Resample
    // before its samples are used. A change to what is written per point must go into kPointBytes
    // as well.
    for (const TSeriesPoint& p : Points) {
        file.WriteFloat(p.Time);
        file.WriteFloat(p.Value);
    }
    return file.GetLastError();
}

// ---- table

bool TTimeSeriesTable::AddSlot(int& number, bool warn) {
    // A full table leaves `number` as it was, whereas a failed allocation sets it to 0.
    if (Count() >= kMaxSeriesPerTable) {
        if (warn) ShowErrorMessage(0, texts::LibraryMessages::SeriesFull);
        return false;
    }
    if (!Slots.SetCount(Count() + 1)) {
        Slots.ClearErrorCode();
        number = 0;
        return false;
    }
    number = Count();
    Modified = 1;
    if (Current == 0) Current = number;
    return true;
}

int TTimeSeriesTable::AddSeries(int& number, int pointCount, const std::string& name, int32_t type) {
    // Taken before the new slot exists. If the clock says 1000 and the largest Id is already 1000,
    // the new series gets 1001; the same step helps when the clock has been set back.
    int32_t largestId = 0;
    for (int i = 1; i <= Count(); ++i) largestId = std::max(largestId, Series(i).Id);
    if (!AddSlot(number, true)) return kErrorOutOfMemory;
    TTimeSeries& s = Series(number);
    // Loads find their series by Id: two series made in one second must differ.
    s.Id = std::max(LibraryClockNow(), largestId + 1);
    s.Name = name;
    s.SeriesType = type;
    s.Modified = 1;
    // When the points cannot be allocated the new series stays in the table, and `number` still
    // names it.
    return s.SetPointCount(pointCount);
}

int TTimeSeriesTable::DeleteSeries(int i) {
    if (i < 1 || i > Count()) return 0;
    Slots.RemoveAt(i, 1);
    Modified = 1;
    // Keeps the same series current when an earlier one goes: current 3 becomes 2 after deleting
    // series 2. Deleting the current series moves to the one before it, or to 0 if it was the
    // first.
    if (Current >= i) --Current;
    return 0;
}

void TTimeSeriesTable::Reset() {
    Slots.SetCount(0);
    Current = 0;
}

bool TTimeSeriesTable::IsModified() const {
    // The table's own flag covers added and deleted slots; edits inside a series show only in that
    // series.
    if (Modified != 0) return true;
    for (int i = 1; i <= Count(); ++i)
        if (Series(i).Modified != 0) return true;
    return false;
}

void TTimeSeriesTable::ClearModified() {
    Modified = 0;
    for (int i = 1; i <= Count(); ++i) Series(i).Modified = 0;
}

void TTimeSeriesTable::Assign(const TTimeSeriesTable& other) {
    if (&other == this) return;
    Reset();
    for (int i = 1; i <= other.Count(); ++i) {
        int number = 0;
        if (!AddSlot(number, false)) {
            Reset();
            ErrorCode = kErrorOutOfMemory;
            return;
        }
        Series(number).Assign(other.Series(i));
        if (Series(number).ErrorCode != 0) {
            Reset();
            ErrorCode = kErrorOutOfMemory;
            return;
        }
    }
    // AddSlot has set Current and Modified on the way, so the source's values must be put in after
    // the loop.
    Current = other.Current;
    Modified = other.Modified;
    ErrorCode = 0;
}

int TTimeSeriesTable::FindSeriesById(int32_t id, std::string& name) const {
    for (int i = 1; i <= Count(); ++i) {
        if (Series(i).Id != id) continue;
        name = Series(i).Name;
        return i;
    }
    return 0;
}

bool TTimeSeriesTable::FindByName(const std::string& name) const {
    for (int i = 1; i <= Count(); ++i)
        if (Series(i).Name == name) return true;
    return false;
}

bool TTimeSeriesTable::ListSeriesOfType(TIntList& list, int32_t type) const {
    list.SetSize(0);
    for (int i = 1; i <= Count(); ++i)
        if (Series(i).SeriesType == type && !list.Add(i)) return false;
    return true;
}

int TTimeSeriesTable::Read(TBinaryDataFile& file) {
    Reset();
    int32_t version = 0, S = 0;
    file.ReadLong(version);
    file.ReadLong(S);
    file.SkipLongs(kTableReserved);
    if (const int error = file.GetLastError()) return error;
    if (S > kMaxSeriesPerTable) return kErrorTooManySeries;
    // Each series takes at least its 88 header bytes, so 10 series need 880 bytes before a slot is
    // made.
    if (S < 0 || !file.CanRead(uint64_t(S) * kSeriesHeaderBytes)) return FileError::EndOfFile;
    for (int i = 1; i <= S; ++i) {
        int number = 0;
        if (!AddSlot(number, false)) {
            Reset();
            return kErrorOutOfMemory;
        }
        // The series read so far stay in the table when a record fails, unlike after a failed
        // slot.
        if (const int error = Series(number).Read(file)) return error;
    }
    return 0;
}

int TTimeSeriesTable::Write(TBinaryDataFile& file, int32_t now) {
    file.WriteLong(kRecordVersion);
    file.WriteLong(Count());
    file.WriteZeroLongs(kTableReserved);
    for (int i = 1; i <= Count(); ++i) Series(i).Write(file, now);
    return file.GetLastError();
}

// ---- chooser

bool TSeriesCombo::Fill(const TTimeSeriesTable& table, int32_t type) {
    try {
        // Item 1 is "None" with number 0. The two vectors run in parallel and are emptied together
        // on failure, so an item always has both text and number.
        texts_.assign(1, GetStrMenuText(texts::SeriesChooser::None));
        numbers_.assign(1, 0);
        for (int i = 1; i <= table.Count(); ++i) {
            if (table.Series(i).SeriesType != type) continue;
            texts_.push_back(table.Series(i).Name);
            numbers_.push_back(i);
        }
    } catch (const std::bad_alloc&) {
        texts_.clear();
        numbers_.clear();
        selected_ = 0;
        return false;
    }
    selected_ = 1;
    return true;
}

void TSeriesCombo::SelectSeries(int number) {
    if (number <= 0) return;
    const auto found = std::find(numbers_.begin(), numbers_.end(), number);
    // With numbers 0, 2 and 5, series 5 is found at index 2 and becomes item 3.
    selected_ = found != numbers_.end() ? static_cast<int>(found - numbers_.begin()) + 1 : (ItemCount() > 0 ? 1 : 0);
}

int TSeriesCombo::SelectedSeries() const { return selected_ >= 1 && selected_ <= ItemCount() ? numbers_[selected_ - 1] : 0; }

}  // namespace bw
