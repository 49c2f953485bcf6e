#pragma once
// The stations along a design entry at which its diagram is evaluated: the ends, a pair
// close around each inner joint, and the places where the shown case's member loads make
// the diagram jump or bend. Between stations the diagram is drawn straight.
#include <cstdint>
#include <vector>

#include "mechanics/design/EntryValues.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TStepManager;
class TCaseLoadIndex;

// Positions along an entry in metres from its first end, 1-based, kept in ascending order
// by the insert operations below.
class TStationList {
public:
    int Count() const { return static_cast<int>(values_.size()); }
    double At(int i) const { return values_[i - 1]; }
    const std::vector<double>& Values() const { return values_; }
    void Clear() { values_.clear(); }
    // 8 once memory ran out while inserting.
    int Error() const { return error_; }

    // `count` copies of x at position pos; beyond the end the list first grows to
    // pos + count - 1. 1, or 0 with the error set when memory runs out.
    int InsertValues(int pos, int count, double x);

private:
    std::vector<double> values_;
    int error_ = 0;
};

// Inserts x in order unless it lies within kStationSpacing of the station before or
// after it, or beyond the last station.
void InsertStation(double x, TStationList& list);
// Along a member that runs from `start` to `end` on the entry: x - δ when x > start + δ,
// and x + δ when x < end - δ. The pair is kept even when δ is below the station
// tolerance: it is what makes a jump.
void AddStationsAround(double x, double delta, double start, double end, TStationList& list);
// a when a > start, and b when b < end.
void AddSegmentEnds(double a, double b, double start, double end, TStationList& list);
// The ends as AddSegmentEnds, and round((n - 2)(b - a) / (end - start)) evenly spaced
// points between.
void AddSegmentStations(int n, double a, double b, double start, double end, TStationList& list);

// Whether the stations take the loads of every static case, as while the construction
// steps show cumulative results; asked of the steps once for a whole pass, on the thread
// that owns them.
bool StationsTakeEveryCase(TStepManager* steps);

// The stations member m's loads need in a diagram of `kind` (1..25): the member starts at
// `offset` along the entry and is `length` long. Static load cases only: the loads of
// the key's own case, or of every case when `everyCase` (StationsTakeEveryCase). `loads`,
// when it indexes the case read, is where the member's loads are found (a pass over every
// member then reads only each member's own). Reads only its arguments: safe on several
// threads at once.
void AddLoadStations(const TFrameModel& model, bool everyCase, int member, const ResultKey& key, int kind,
                     double offset, double length, double delta, int n, TStationList& list,
                     const TCaseLoadIndex* loads = nullptr);

// The whole list of a design entry (an entry position > 0, or minus a member number) of
// `n` stations per member in a diagram of `kind`; `everyCase` and `loads` as for
// AddLoadStations.
void BuildEntryStations(const TFrameModel& model, bool everyCase, const ResultKey& key, int entry, int kind, int n,
                        TStationList& list, const TCaseLoadIndex* loads = nullptr);

}  // namespace bw
