#include "design/DesignValueRules.h"

#include <cmath>

#include "model/design/DesignData.h"

namespace bw {

namespace {
constexpr double kAutomaticCoefficientNear = 0.001;
// The factors below 1 in the order a stored value is matched against them.
constexpr std::array<int, 3> kMatchedItems{1, 2, 3};
// Within 0.01 inclusive; the margin lets a value kept as a single (0.86f) count as well.
constexpr double kCorrectionFactorNear = 0.01 + 1e-6;

bool NearFactor(double kt, double offered) { return std::fabs(kt - offered) <= kCorrectionFactorNear; }
}  // namespace

float StoredMomentCoefficient(double typed) {
    return std::fabs(typed) < kAutomaticCoefficientNear ? 1.0f : static_cast<float>(-typed);
}

float HoleHeightOf(int count, double diameter) { return -static_cast<float>(count * diameter); }

double HoleArea(double holeHeight, double thickness) { return std::fabs(holeHeight) * thickness; }

int CorrectionFactorItem(double kt) {
    for (int item : kMatchedItems)
        if (NearFactor(kt, kCorrectionFactors[static_cast<std::size_t>(item)])) return item;
    return 0;
}

double CorrectionFactorShown(double kt) {
    const double offered = kCorrectionFactors[static_cast<std::size_t>(CorrectionFactorItem(kt))];
    return NearFactor(kt, offered) ? offered : kt;
}

void StoreDesignLength(float& field, uint8_t& lengthFlags, uint8_t bit, double value) {
    if (!NearlyEqual4(value, field)) lengthFlags |= bit;
    field = static_cast<float>(value);
}

}  // namespace bw
