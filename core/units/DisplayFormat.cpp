/*
 * Maps a measurement system code to a page dimension unit, without state.
 */
#include "core/units/DisplayFormat.h"

#include "core/units/Units.h"

namespace bw {

int16_t DimensionUnitOfSystem(int16_t systemCode) {
    return systemCode == kMetricSystem ? kDimensionMillimetres : kDimensionInches;
}

}  // namespace bw
