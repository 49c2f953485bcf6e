#pragma once
// The section properties the AS4100 capacities need: net and effective areas, the web for
// shear, the effective section moduli with the section class, the plastic modulus when the
// library has none, and the section moment capacity.
#include <array>

namespace bw {

class TPlateClassifier;
class TAS4100Log;
struct TAS4100Section;

double NetArea(const TAS4100Log& log, const TAS4100Section& section);
// Effective area in compression (clause 6.2.4).
double EffectiveArea(const TAS4100Log& log, const TAS4100Section& section);

struct TWebShear {
    double Aw = 0, tw = 0, dw = 0;
};
// Axis 0 shear along the depth, 1 across it. A tube's web is left to the shear capacity.
TWebShear WebShearProperties(const TAS4100Log& log, const TAS4100Section& section, int axis);

bool IsSymmetricAboutAxis(int shape, int axis);
// S from the section's dimensions, about the axis.
double PlasticModulus(const TAS4100Log& log, const TAS4100Section& section, int axis);

struct TEffectiveModuli {
    std::array<double, 2> Ze{};  // one per face; the same twice for a symmetric section
    int sectionClass = 1;
};
TEffectiveModuli SlendernessAndEffectiveModulus(const TPlateClassifier& checker, const TAS4100Log& log,
                                                const TAS4100Section& section, int axis);
// Ms = fy Ze with the weaker face's Ze.
double SectionMomentCapacity(const TAS4100Log& log, const TAS4100Section& section, const TEffectiveModuli& moduli);

}  // namespace bw
