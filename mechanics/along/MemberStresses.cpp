/*
 * Turns member actions into stresses one value at a time, with a divisor picked by the stress kind
 * and the section values at hand. Both public functions apply the same kind filter before
 * converting, and no state is kept between calls.
 */
#include "mechanics/along/MemberStresses.h"

#include <cmath>

namespace bw {

namespace {

constexpr int kShapeChannel = 2, kShapeEqualAngle = 3, kShapeUnequalAngle = 4, kShapeTee = 5;

// The kind must have passed IsConverted: one that no test here names would drop through to the
// last return as a minor-axis stress.
double OneStress(const TStressSection& s, int kind, double v) {
    switch (kind) {
        case 7: case 27: case 28: return v / s.A;
        case 8: return v / s.shearArea1;
        case 9: return v / s.shearArea2;
        default: break;
    }
    const bool major = kind == 13 || kind == 14 || kind == 31 || kind == 32;
    if (major) {
        if (s.hasZxb) {
            switch (kind) {
                case 13: return -v / s.Zxt;
                case 14: return v / s.Zxb;
                // 31 is the magnitude at the fibre in tension, 32 at the one in compression. With
                // Zxt = 2 and Zxb = 4, v = 8 gives 4 and 2, v = -8 gives 2 and 4.
                case 31: return std::fabs(v >= 0.0 ? v / s.Zxt : v / s.Zxb);
                default: return std::fabs(v >= 0.0 ? v / s.Zxb : v / s.Zxt);
            }
        }
        // Without moduli a symmetric section is taken about its mid-depth; an
        // angle or tee is not symmetric, so nothing can be said.
        if (!s.hasD || s.shape == kShapeEqualAngle || s.shape == kShapeUnequalAngle ||
            s.shape == kShapeTee)
            return 0.0;
        const double f = 0.5 * s.D / s.Ix;
        if (kind == 13) return -v * f;
        if (kind == 14) return v * f;
        return std::fabs(v * f);
    }
    if (s.hasZyl) {
        switch (kind) {
            case 11: return v / s.Zyl;
            case 12: return -v / s.Zyr;
            case 29: return std::fabs(v >= 0.0 ? v / s.Zyr : v / s.Zyl);
            default: return std::fabs(v >= 0.0 ? v / s.Zyl : v / s.Zyr);
        }
    }
    // Needs the shape codes 2 to 5 to stay consecutive. A channel is refused here but not above,
    // as it is symmetric about the major axis only.
    if (!s.hasB || (s.shape >= kShapeChannel && s.shape <= kShapeTee)) return 0.0;
    const double f = 0.5 * s.B / s.Iy;
    if (kind == 11) return v * f;
    if (kind == 12) return -v * f;
    return std::fabs(v * f);
}

bool IsConverted(int kind) {
    return (kind >= 7 && kind <= 9) || (kind >= 11 && kind <= 14) || (kind >= 27 && kind <= 32);
}

}  // namespace

void ActionsToStresses(const TStressSection& section, int kind, const std::vector<double>& actions,
                       std::vector<double>& stresses) {
    if (!IsConverted(kind)) return;
    // The output is not grown; the shorter array sets how many are converted.
    const size_t n = stresses.size() < actions.size() ? stresses.size() : actions.size();
    for (size_t i = 0; i < n; ++i) stresses[i] = OneStress(section, kind, actions[i]);
}

double StressOfAction(const TStressSection& section, int kind, double value) {
    return IsConverted(kind) ? OneStress(section, kind, value) : value;
}

}  // namespace bw
