#pragma once
// Three-dimensional vectors of doubles and the small helpers on them. Free
// functions without state.

namespace bw {

struct TPoint3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool operator==(const TPoint3D&) const = default;
};

// |a - b| < 1e-12.
bool NearlyEqual(double a, double b);
// Every component nearly equal to 0.
bool IsZeroVector(double x, double y, double z);
bool IsZeroVector(const TPoint3D& v);

double Dot3(const TPoint3D& a, const TPoint3D& b);
TPoint3D Cross3(const TPoint3D& a, const TPoint3D& b);

// 1 when either vector is a zero vector, else (u.v) / sqrt((v.v)(u.u)).
double CosineBetween(const TPoint3D& u, const TPoint3D& v);
// Same direction (cosine above 0.99999999); opposite directions are not parallel,
// and a zero vector is parallel to everything.
bool AreParallel(const TPoint3D& u, const TPoint3D& v);
// True when either is a zero vector or the absolute cosine is below 1e-6.
bool ArePerpendicular(const TPoint3D& u, const TPoint3D& v);

// pi/2, 0 or pi when the cosine is nearly 0, 1 or -1; else its arc cosine.
double AngleFromCosine(double cosine);

TPoint3D AddVectors(const TPoint3D& a, const TPoint3D& b);
TPoint3D SubtractVectors(const TPoint3D& a, const TPoint3D& b);
TPoint3D ScaledVector(const TPoint3D& v, double factor);

double Length3(const TPoint3D& v);
// The zero vector when the length is nearly 0.
TPoint3D UnitVector3(const TPoint3D& v);
double Distance3(const TPoint3D& a, const TPoint3D& b);
// d - ((d.a) / (a.a)) a.
TPoint3D PerpendicularPart(const TPoint3D& d, const TPoint3D& a);

// Roots of a t^2 + b t + c: (-b + sqrt(disc)) / 2a and (-b - sqrt(disc)) / 2a;
// both 0 when the discriminant is negative or a is 0.
void QuadraticRoots(double a, double b, double c, double& root1, double& root2);

}  // namespace bw
