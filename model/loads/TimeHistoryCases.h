#pragma once
// The model's time-history load cases: per case its name, kind, activity, time
// settings and damping, three excitation entries (seismic cases) and its joint loads
// (dynamic cases), each load or excitation naming a time series of the load library by
// name, number and identity.
#include <array>
#include <cstdint>
#include <string>

#include "model/records/RecordList.h"

namespace bw {

class TBinaryDataFile;
class TFrameModel;
class TLoadLibrary;
class TTimeSeries;
struct TMergeOptions;

namespace TimeHistoryKind {
constexpr int Dynamic = 1;
constexpr int Seismic = 2;
}  // namespace TimeHistoryKind

constexpr int kMaxTimeHistoryCases = 20;

// How a case's Rayleigh damping C = alpha M + beta K was entered.
namespace DampingInput {
constexpr int Coefficients = 0;  // alpha and beta as stored
constexpr int Ratio = 1;         // a ratio at two frequencies (0, 0: the first two natural ones)
}  // namespace DampingInput

// A series of the load library as a load refers to it: the identity links it, the
// number (0 when not linked) and name are refreshed from the library.
struct TSeriesRef {
    std::string Name;
    int32_t Number = 0;
    int32_t Id = 0;
};

struct TTimeHistoryLoad {
    int32_t Joint = 0;
    int16_t Direction = 0;  // 1..6: force along global x, y, z, moment about x, y, z
    double Factor = 1.0;    // the force is Factor times the series value
    std::string SeriesName;
    int32_t SeriesNumber = 0;  // in the load library's first table; 0 = not linked
    int32_t SeriesId = 0;

    TSeriesRef Series() const { return {SeriesName, SeriesNumber, SeriesId}; }
    void SetSeries(const TSeriesRef& s) {
        SeriesName = s.Name;
        SeriesNumber = s.Number;
        SeriesId = s.Id;
    }
};

// A ground acceleration of a seismic case: Direction (global components) times the
// values of an acceleration series.
struct TExcitation {
    int32_t InUse = 0;
    std::array<double, 3> Direction{};
    std::string SeriesName;
    int32_t SeriesNumber = 0;
    int32_t SeriesId = 0;

    TSeriesRef Series() const { return {SeriesName, SeriesNumber, SeriesId}; }
    void SetSeries(const TSeriesRef& s) {
        SeriesName = s.Name;
        SeriesNumber = s.Number;
        SeriesId = s.Id;
    }
};

class TTimeHistoryCase {
public:
    std::string Name;
    int32_t Kind = TimeHistoryKind::Dynamic;
    int32_t Activity = 0;
    double TimeStep = 0.01;  // s
    int32_t StepCount = 100;
    int32_t DampingEntry = DampingInput::Ratio;
    double RayleighAlpha = 0.0;  // 1/s
    double RayleighBeta = 0.0;   // s
    double DampingRatio = 0.05;
    double Frequency1 = 0.0;  // Hz
    double Frequency2 = 0.0;
    std::array<TExcitation, 3> Excitations{};
    TRecordList<TTimeHistoryLoad> Loads{kDefaultGrowthStep};
    int ErrorCode = 0;

    // The end of the case's time settings.
    double Duration() const { return TimeStep * StepCount; }

    // Appends a load; `index` receives its number. 0, or 8 kept in ErrorCode.
    int AddJointLoad(int& index, int32_t joint, int direction, double factor, const TSeriesRef& series);
    // Appends a copy of `load` on `joint`. 0, or 8 kept in ErrorCode.
    int AddJointLoadCopy(int32_t joint, const TTimeHistoryLoad& load);
    // Removes every load on the joint; true when one was removed.
    bool RemoveJointLoads(int32_t joint);
    // Everything but the loads.
    void CopySettings(const TTimeHistoryCase& other);
};

class TTimeHistoryCaseList {
public:
    int Count() const { return Cases.Count(); }
    TTimeHistoryCase& Case(int i) { return Cases.At(i); }
    const TTimeHistoryCase& Case(int i) const { return Cases.At(i); }
    bool SetCount(int n) { return Cases.SetCount(n); }
    // Removes every case.
    void Reset() { Cases.SetCount(0); }
    // Removes the loads on deleted joint j and renumbers those above it; true
    // when anything changed.
    bool RemoveJoint(int32_t j);

    // False when the list already holds 20 cases (the caller tells the user with
    // list 2930 item 1).
    bool CanAddCase() const { return Count() < kMaxTimeHistoryCases; }
    // Appends a case of the kind with its defaults; `number` receives it. 0, 1 when the
    // list is full, 8 when memory ran out.
    int AddCase(int kind, int& number);
    // Case n goes; the later cases move down one number.
    void DeleteCase(int n);

    // The reference a load takes for series `number` of the library's first table.
    static int UseSeries(TSeriesRef& ref, const TTimeSeries& series, int number);
    // Links every load and excitation to the library's first table by identity, from
    // the last to the first: a series found gives its number and name; a missing one
    // removes a load with `removeMissing`, otherwise leaves the number 0. True when every
    // series was found; false (all numbers 0) when no library is loaded.
    bool LinkSeries(const TLoadLibrary& library, bool removeMissing);

    // The same count and the same kind at every position.
    bool SameLayout(const TTimeHistoryCaseList& other) const;
    // Sizes the target's list to this one's and copies every case; a dynamic case with
    // the options' joint-loads flag also takes the loads whose joint the map sends to a
    // non-zero number (all loads unchanged when the map is empty). Non-zero on success;
    // on failure the target's list is emptied.
    int CopySelected(TFrameModel& target, const TMergeOptions& options, const TIntList& jointMap) const;
    // Copy-assignment: the error value becomes the sum of the marks, the change flag
    // follows the source.
    void Assign(const TTimeHistoryCaseList& other);

    // Chunk 10: version 1, the case count, ten zeros, the case records, the count of
    // series items and the items. Nothing when `error` is set.
    void Write(TBinaryDataFile& file, int& error) const;
    // Reads chunk 10; the body is checked before anything is replaced: a bad body
    // leaves an error and the list as it was (8 when it cannot be sized).
    void Read(TBinaryDataFile& file, int& error);

    int ErrorSum() const;
    int TakeErrors();

    TOwnedPtrArray<TTimeHistoryCase> Cases;
    int Modified = 0;
    int ErrorCode = 0;
};

}  // namespace bw
