#pragma once
// The construction stages an import reads before they become steps: up to 256
// stages, each with its name and its lists. New list elements start as a case
// factor pair (1.0, 1.0), all six restraint directions in force, a zero flag
// word and a zero number pair.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/records/ModelRecords.h"

namespace bw {

struct TStage {
    std::string Name;
    std::vector<std::pair<double, double>> Factors;
    std::vector<uint8_t> Restraints;
    std::vector<int16_t> Flags;
    std::vector<std::pair<int32_t, int32_t>> Items;

    // Each appends n new elements; false when memory ran out (the list as it was).
    bool AddFactors(int n) { return Grow(Factors, n, {1.0, 1.0}); }
    bool AddRestraints(int n) { return Grow(Restraints, n, kAllDirectionsActive); }
    bool AddFlags(int n) { return Grow(Flags, n, int16_t{0}); }
    bool AddItems(int n) { return Grow(Items, n, {0, 0}); }

private:
    template <class T>
    static bool Grow(std::vector<T>& list, int n, const T& value);
};

class TStageTable {
public:
    static constexpr int kSlots = 256;

    TStageTable() = default;
    ~TStageTable() { Clear(); }
    TStageTable(const TStageTable&) = delete;
    TStageTable& operator=(const TStageTable&) = delete;

    int Count() const { return count_; }
    TStage& Stage(int n) { return *slots_[n - 1]; }
    const TStage& Stage(int n) const { return *slots_[n - 1]; }
    // Appends an empty stage named `name`; its number, or 0 when the table is
    // full or memory ran out.
    int AddStage(const std::string& name);
    // Deletes stages 1 to Count.
    void Clear();

private:
    int count_ = 0;
    std::array<std::unique_ptr<TStage>, kSlots> slots_{};
};

}  // namespace bw
