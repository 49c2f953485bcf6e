/*
 * Does vector arithmetic on triples of doubles, with comparisons that allow for rounding. The zero
 * test checks each component against 1e-12, and the parallel and perpendicular tests both build on
 * CosineBetween. A zero vector has no direction and counts as both parallel and perpendicular to
 * any other vector. The functions hold no state.
 */
#include "core/geometry/Vector3D.h"

#include <cmath>
#include <numbers>

namespace bw {

namespace {
constexpr double kNearlyEqual = 1e-12;
constexpr double kParallelCosine = 0.99999999;
constexpr double kPerpendicularCosine = 1e-6;
}  // namespace

bool NearlyEqual(double a, double b) { return std::fabs(a - b) < kNearlyEqual; }

bool IsZeroVector(double x, double y, double z) {
    return NearlyEqual(x, 0.0) && NearlyEqual(y, 0.0) && NearlyEqual(z, 0.0);
}

bool IsZeroVector(const TPoint3D& v) { return IsZeroVector(v.x, v.y, v.z); }

double Dot3(const TPoint3D& a, const TPoint3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TPoint3D Cross3(const TPoint3D& a, const TPoint3D& b) {
    return {a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y};
}

double CosineBetween(const TPoint3D& u, const TPoint3D& v) {
    if (IsZeroVector(u) || IsZeroVector(v)) return 1.0;
    return Dot3(u, v) / std::sqrt(Dot3(v, v) * Dot3(u, u));
}

// The cosine keeps its sign, so opposite vectors are not parallel here; the limit allows an angle
// of about 0.00014 radians.
bool AreParallel(const TPoint3D& u, const TPoint3D& v) {
    return CosineBetween(u, v) > kParallelCosine;
}

bool ArePerpendicular(const TPoint3D& u, const TPoint3D& v) {
    if (IsZeroVector(u) || IsZeroVector(v)) return true;
    return std::fabs(CosineBetween(u, v)) < kPerpendicularCosine;
}

double AngleFromCosine(double cosine) {
    if (NearlyEqual(cosine, 0.0)) return std::numbers::pi / 2.0;
    // Rounding can push a cosine just past 1 or -1, where acos gives NaN, so values within 1e-12
    // are snapped first.
    if (NearlyEqual(cosine, 1.0)) return 0.0;
    if (NearlyEqual(cosine, -1.0)) return std::numbers::pi;
    return std::acos(cosine);
}

TPoint3D AddVectors(const TPoint3D& a, const TPoint3D& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TPoint3D SubtractVectors(const TPoint3D& a, const TPoint3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

TPoint3D ScaledVector(const TPoint3D& v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

double Length3(const TPoint3D& v) { return std::sqrt(Dot3(v, v)); }

TPoint3D UnitVector3(const TPoint3D& v) {
    const double length = Length3(v);
    // SetTransformFromDirection relies on this zero result to notice end y vectors that cancel.
    if (NearlyEqual(length, 0.0)) return {};
    return {v.x / length, v.y / length, v.z / length};
}

double Distance3(const TPoint3D& a, const TPoint3D& b) {
    if (a == b) return 0.0;
    return Length3(SubtractVectors(a, b));
}

// Needs a non-zero a, whose squared length is the divisor; a need not be a unit vector.
TPoint3D PerpendicularPart(const TPoint3D& d, const TPoint3D& a) {
    return SubtractVectors(d, ScaledVector(a, Dot3(d, a) / Dot3(a, a)));
}

void QuadraticRoots(double a, double b, double c, double& root1, double& root2) {
    const double discriminant = b * b - 4.0 * a * c;
    // Two zeros stand for no real roots and for a = 0. Otherwise 1, -3, 2 has discriminant 1 and
    // gives 2, then 1.
    if (discriminant < 0.0 || a == 0.0) {
        root1 = root2 = 0.0;
        return;
    }
    const double s = std::sqrt(discriminant);
    root1 = (-b + s) / (2.0 * a);
    root2 = (-b - s) / (2.0 * a);
}

}  // namespace bw
