#pragma once
// The stations along a member behind the member result tables: which result the
// table shows and its values at each station, one array per quantity.
#include <array>
#include <cstdint>
#include <vector>

namespace bw {

constexpr int kDefaultStationCount = 9;
constexpr int kStationArrays = 21;
// The arrays in order: the distance of each station from the entry's start (metres),
// its position x/L, then quantity slot s (1..19, MapDirectionCode) at 1 + s.
constexpr int kStationDistanceArray = 0;
constexpr int kStationPositionArray = 1;

struct TMemberStationTable {
    int32_t Kind = 0, SubKind = 0, Index = 1;
    int32_t DesignEntry = 0;
    int32_t StationCount = 0;
    std::array<std::vector<float>, kStationArrays> Arrays;

    std::vector<float>& Distances() { return Arrays[kStationDistanceArray]; }
    std::vector<float>& Positions() { return Arrays[kStationPositionArray]; }
    std::vector<float>& Quantity(int slot) { return Arrays[kStationPositionArray + slot]; }

    // Nine stations of zeros, static case 1; no stations when even those cannot be had.
    void Reset();
    // False (and the table reset) when the arrays cannot all be sized.
    bool Resize(int n);
};

// Column code of the result tables -> array slot 1..19; 0 for other codes.
int MapDirectionCode(int code);
// Array slot -> column code; 0 outside 1..19.
int MapDirectionSlot(int slot);

}  // namespace bw
