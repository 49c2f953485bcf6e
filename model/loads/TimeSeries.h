#pragma once
// Named time series of the load library: load or ground-acceleration
// histories that time-history loads refer to by Id, kept in tables of at most
// 500 series.
#include <cstdint>
#include <string>
#include <vector>

#include "model/records/RecordList.h"

namespace bw {

class TBinaryDataFile;

namespace SeriesType {
constexpr int32_t Acceleration = 1;
constexpr int32_t Force = 2;
}  // namespace SeriesType

constexpr int kMaxSeriesPerTable = 500;
constexpr int kSeriesNameLength = 31;

// Seconds since 1970: the identity of new series and libraries and the stamp
// of saved series. Tests may put a clock of their own in place (nullptr: the
// system clock); the previous one is returned.
using TLibraryClock = int32_t (*)();
int32_t LibraryClockNow();
TLibraryClock SetLibraryClock(TLibraryClock clock);

struct TSeriesPoint {
    float Time = 0.0f;   // s
    float Value = 0.0f;  // in the unit of the series' type
};

class TTimeSeries {
public:
    TTimeSeries() noexcept = default;
    TTimeSeries(const TTimeSeries&) = delete;
    TTimeSeries& operator=(const TTimeSeries&) = delete;

    // The header fields back to a new series; the two lists stay.
    void Reset();
    // Resize the points (new ones zero) or the samples (n + 1 values). Both set
    // Modified and answer the error code (0 or 8).
    int SetPointCount(int n);
    int SetSampleCount(int n);
    // The series at times 0, dt, ..., n dt, times the factor (when not 0).
    // Before the first point the first value holds, after the last point the
    // last value. 0, the memory error, or 87 for a series without points.
    int Resample(double dt, int n, double factor);
    double Duration() const { return Points.Count() == 0 ? 0.0 : Points.At(Points.Count()).Time; }
    // A copy of the other series; after a failure this one is reset and empty
    // with ErrorCode 8.
    void Assign(const TTimeSeries& other);
    std::string TypeName() const;

    // The series record of the library file. Read checks every count against
    // the rest of the file.
    int Read(TBinaryDataFile& file);
    // A changed series is stamped with `now` first.
    int Write(TBinaryDataFile& file, int32_t now);

    TSeriesPoint& Point(int i) { return Points.At(i); }
    const TSeriesPoint& Point(int i) const { return Points.At(i); }

    std::string Name;
    int32_t SeriesType = SeriesType::Force;
    int32_t Id = 0;
    int32_t SaveStamp = 0;
    int16_t ErrorCode = 0;
    int32_t Modified = 0;
    TRecordList<TSeriesPoint> Points;
    double InitialVelocity = 0.0;      // m/s
    double InitialDisplacement = 0.0;  // m
    TRecordList<float> Samples;
    double TimeStep = 0.0;  // s, of Samples
};

class TTimeSeriesTable {
public:
    TTimeSeriesTable() noexcept = default;
    TTimeSeriesTable(const TTimeSeriesTable&) = delete;
    TTimeSeriesTable& operator=(const TTimeSeriesTable&) = delete;

    int Count() const { return Slots.Count(); }
    TTimeSeries& Series(int i) { return Slots.At(i); }
    const TTimeSeries& Series(int i) const { return Slots.At(i); }

    // Appends a reset series (it becomes current when none is). A full table
    // shows its message when `warn` is set; false then, and when memory ran
    // out (number 0).
    bool AddSlot(int& number, bool warn);
    // A new series with the name, type and point count, and an Id from the
    // clock that no other series of the table has. 8 when no slot was added,
    // else the error of the points.
    int AddSeries(int& number, int pointCount, const std::string& name, int32_t type);
    int DeleteSeries(int i);
    void Reset();
    void Clear() { Reset(); }
    bool IsModified() const;
    void ClearModified();
    // This table becomes a copy of the other; emptied again after a failure.
    void Assign(const TTimeSeriesTable& other);
    // The first series with that Id and its name; 0 when none.
    int FindSeriesById(int32_t id, std::string& name) const;
    bool FindByName(const std::string& name) const;
    // The numbers of the series of that type, in table order.
    bool ListSeriesOfType(TIntList& list, int32_t type) const;

    // The table record of the library file. Read refuses a table of more
    // than 500 series (kErrorTooManySeries) and counts the file cannot hold.
    int Read(TBinaryDataFile& file);
    int Write(TBinaryDataFile& file, int32_t now);

    int16_t ErrorCode = 0;
    int16_t Modified = 0;
    int32_t Current = 0;
    TOwnedPtrArray<TTimeSeries> Slots;
};

// Read results of the library file beyond the file error codes.
constexpr int kErrorTooManySeries = -2;
constexpr int kErrorTooManyGroups = -3;

// The series chooser of the load dialogs: "None" and then the series of one
// type, each item remembering its series number. Items count from 1.
class TSeriesCombo {
public:
    // Fills the items and selects the first; false when memory ran out.
    bool Fill(const TTimeSeriesTable& table, int32_t type);
    // Selects the item of the series, or the first item when none has it; a
    // number of 0 or less leaves the selection.
    void SelectSeries(int number);
    // The series of the selected item; 0 for "None" or no selection.
    int SelectedSeries() const;

    int ItemCount() const { return static_cast<int>(texts_.size()); }
    const std::string& ItemText(int item) const { return texts_[item - 1]; }
    int SelectedItem() const { return selected_; }
    void SelectItem(int item) { selected_ = item >= 1 && item <= ItemCount() ? item : 0; }

private:
    std::vector<std::string> texts_;
    std::vector<int> numbers_;
    int selected_ = 0;
};

}  // namespace bw
