#pragma once
// The model's time-history load cases: per case its kind, activity, three
// excitation entries and its joint loads, each naming a time series of the
// load library by name, number and identity.
#include <array>
#include <cstdint>
#include <string>

#include "model/records/RecordList.h"

namespace bw {

struct TTimeHistoryLoad {
    int32_t Joint = 0;
    int16_t Direction = 0;  // 1..6
    std::string SeriesName;
    int32_t SeriesNumber = 0;  // in the load library's first table; 0 = not linked
    int32_t SeriesId = 0;
};

struct TExcitation {
    int32_t InUse = 0;
    std::array<double, 3> Direction{};
};

class TTimeHistoryCase {
public:
    int32_t Kind = 0;
    int32_t Activity = 0;
    std::array<TExcitation, 3> Excitations{};
    TRecordList<TTimeHistoryLoad> Loads;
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

    int ErrorSum() const;
    int TakeErrors();

    TOwnedPtrArray<TTimeHistoryCase> Cases;
};

}  // namespace bw
