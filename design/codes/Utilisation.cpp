/*
 * Turns an action and a capacity into a whole-percent utilisation and a pass or fail, with
 * kMaxUtilisationPercent kept apart from the figures a finite ratio can reach.
 */
#include "design/codes/Utilisation.h"

#include <cmath>

namespace bw {

int RoundPercent(double percent) {
    if (!std::isfinite(percent)) return kMaxUtilisationPercent;
    const double rounded = std::round(percent);  // halves away from zero
    // A finite ratio, however large, stays a number.
    constexpr int kLargest = kMaxUtilisationPercent - 1;
    if (rounded > kLargest) return kLargest;
    if (rounded < -kLargest) return -kLargest;
    return static_cast<int>(rounded);
}

TUtilisation UtilisationOf(double action, double capacity) {
    TUtilisation u;
    const double percent = std::fabs(action) * 100.0 / capacity;
    // Written as a negation so that a NaN capacity lands here too.
    if (!(capacity > 0.0) || !std::isfinite(percent)) {
        u.Percent = kMaxUtilisationPercent;
        u.Failed = true;
        u.Defined = false;
        return u;
    }
    u.Percent = RoundPercent(percent);
    // The rounded figure decides: 100.4 passes as 100, 100.5 fails as 101.
    u.Failed = u.Percent > 100;
    return u;
}

}  // namespace bw
