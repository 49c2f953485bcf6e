#pragma once
// How a document shows its numbers: the numerics format of every real it writes on screen
// and the unit of page dimensions. The document owns one and hands it to what formats;
// the formatting functions take the format they write in.
#include <cstdint>

#include "core/numbers/NumberFormat.h"

namespace bw {

// Page dimension units: 1 "mm", 2 "cm", 3 "in", any other value "pt".
constexpr int16_t kDimensionMillimetres = 1;
constexpr int16_t kDimensionCentimetres = 2;
constexpr int16_t kDimensionInches = 3;

struct TDisplayFormat {
    TNumericsFormat numbers;
    int16_t dimensionUnit = kDimensionMillimetres;
};

// The page dimension unit that goes with a measurement system: millimetres for metric,
// inches otherwise.
int16_t DimensionUnitOfSystem(int16_t systemCode);

}  // namespace bw
