#pragma once
// How a document shows what it does not store in display units: the unit of page
// dimensions. The document owns one and hands it to what formats; the formatting
// functions take the unit they write in.
#include <cstdint>

namespace bw {

// Page dimension units: 1 "mm", 2 "cm", 3 "in", any other value "pt".
constexpr int16_t kDimensionMillimetres = 1;
constexpr int16_t kDimensionCentimetres = 2;
constexpr int16_t kDimensionInches = 3;

struct TDisplayFormat {
    int16_t dimensionUnit = kDimensionMillimetres;
};

// The page dimension unit that goes with a measurement system: millimetres for metric,
// inches otherwise.
int16_t DimensionUnitOfSystem(int16_t systemCode);

}  // namespace bw
