#pragma once
// Choosing a display unit of the current unit set by its factor, for tests that type or
// read values in a known unit.
#include <cmath>
#include <cstdint>

#include "core/units/UnitConversion.h"
#include "core/units/Units.h"

namespace bw::test {

// False when the kind has no unit of that factor.
inline bool UseDisplayUnit(int kind, double factor) {
    const TUnitKind& units = UnitKinds()[kind];
    for (int i = 1; i <= units.Count(); ++i) {
        if (std::fabs(units.UnitFactor(i) - factor) < 1e-12 * factor) {
            UnitSets()[GetUnitSet()].SetUnitOf(kind, static_cast<int16_t>(i));
            return true;
        }
    }
    return false;
}

// Stresses in MPa and deflections in mm, as the design checks' examples read them.
inline bool UseMegapascalsAndMillimetres() {
    return UseDisplayUnit(kStressUnits, 1e-6) && UseDisplayUnit(kDeflectionUnits, 1e3);
}

}  // namespace bw::test
