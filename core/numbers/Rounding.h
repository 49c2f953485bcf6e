#pragma once
// Rounding to whole device or screen units.
#include <cstdint>

namespace bw {

// Halves away from zero: 2.5 -> 3, -2.5 -> -3, -0.4 -> 0.
inline int32_t RoundToInt(double x) { return static_cast<int32_t>(x >= 0.0 ? x + 0.5 : x - 0.5); }

}  // namespace bw
