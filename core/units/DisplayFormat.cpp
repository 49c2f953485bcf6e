#include "core/units/DisplayFormat.h"

#include "core/units/Units.h"

namespace bw {

namespace {
constexpr TNumericsFormat kDefaultNumbers{};
const TNumericsFormat* shown = &kDefaultNumbers;
}  // namespace

int16_t DimensionUnitOfSystem(int16_t systemCode) {
    return systemCode == kMetricSystem ? kDimensionMillimetres : kDimensionInches;
}

const TNumericsFormat& ShownNumbers() { return *shown; }

void ShowNumbersOf(const TNumericsFormat* numbers) { shown = numbers != nullptr ? numbers : &kDefaultNumbers; }

}  // namespace bw
