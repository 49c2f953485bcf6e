#include "design/codes/Utilisation.h"

#include <cmath>

namespace bw {

int RoundPercent(double percent) {
    if (std::isnan(percent)) return kMaxUtilisationPercent;
    const double rounded = std::round(percent);  // halves away from zero
    if (rounded > kMaxUtilisationPercent) return kMaxUtilisationPercent;
    if (rounded < -kMaxUtilisationPercent) return -kMaxUtilisationPercent;
    return static_cast<int>(rounded);
}

TUtilisation UtilisationOf(double action, double capacity) {
    TUtilisation u;
    const double percent = std::fabs(action) * 100.0 / capacity;
    if (!(capacity > 0.0) || !std::isfinite(percent)) {
        u.Percent = kMaxUtilisationPercent;
        u.Failed = true;
        u.Defined = false;
        return u;
    }
    u.Percent = RoundPercent(percent);
    u.Failed = u.Percent > 100;
    return u;
}

}  // namespace bw
