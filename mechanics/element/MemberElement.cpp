/*
 * Derives each plane's shear terms from the section, with the factor built on the flexibility so
 * that both vanish together.
 */
#include "mechanics/element/MemberElement.h"

namespace bw {

bool HasShearXY(const TElementSection& s) { return s.shearArea1 > kShearAreaTolerance; }
bool HasShearXZ(const TElementSection& s) { return s.shearArea2 > kShearAreaTolerance; }

double ShearFlexibilityXY(const TElementSection& s) {
    // Testing the area and G first keeps the divisor above zero.
    return HasShearXY(s) && s.G > 0.0 ? s.E * s.Ix / (s.G * s.shearArea1) : 0.0;
}

double ShearFlexibilityXZ(const TElementSection& s) {
    return HasShearXZ(s) && s.G > 0.0 ? s.E * s.Iy / (s.G * s.shearArea2) : 0.0;
}

double ShearFactorXY(const TElementSection& s, double length) {
    // A flexibility of 0.75 with length 3 gives 12 * 0.75 / 9 = 1.
    return 12.0 * ShearFlexibilityXY(s) / (length * length);
}

double ShearFactorXZ(const TElementSection& s, double length) {
    return 12.0 * ShearFlexibilityXZ(s) / (length * length);
}

bool HasRigidOffsets(const TMemberElement& e) {
    return !IsZeroVector(e.offset1) || !IsZeroVector(e.offset2);
}

}  // namespace bw
