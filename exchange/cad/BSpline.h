#pragma once
// Uniform B-splines on open (clamped) integer knot vectors: knots, basis functions and
// their derivatives, points of plane curves (plain and rational, the point's z being its
// weight), and the curvature and normal direction of a space curve.
//
// A spline has the last control point index n (n + 1 points) and a requested order k;
// the order used is min(n + 1, k). The curve parameter x runs from 0 to 1 and maps to
// the knot parameter t = (n - c + 2) x. Every function takes its knots explicitly, so
// they can be called from anywhere.
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"

namespace bw {

// min(n + 1, k).
int BSplineOrder(int n, int k);
// Knot value i of the clamped vector of order c and last index n: 0 below c, n - c + 2
// above n, i - c + 1 between.
double BSplineKnot(int i, int c, int n);
// The n + c + 1 knots: c zeros, 1 .. n - c + 1, c copies of n - c + 2. Empty when n < 0
// or k < 1, as for every function below.
std::vector<double> BSplineKnotVector(int n, int k);

// N(0..n) at x, by the iterative recurrence; at x = 1 only N(n) is 1.
std::vector<double> BSplineBasis(int n, int k, double x);

struct TBSplineBasis {
    std::vector<double> value;   // N(0..n)
    std::vector<double> first;   // dN/dx
    std::vector<double> second;  // d2N/dx2
};
TBSplineBasis BSplineBasisDerivatives(int n, int k, double x);

// N(i) at x by the recursive definition; 0 for an index outside 0..n.
double BSplineBasisFunction(int k, int i, int n, double x);

// The curves use points[0..n]; fewer points give the origin.
TPoint2D BSplineCurvePoint2D(int k, double x, int n, const std::vector<TPoint3D>& points);
// Sum N z (x, y) / sum N z; the origin when the weights sum to 0.
TPoint2D RationalBSplineCurvePoint2D(int k, double x, int n, const std::vector<TPoint3D>& points);
// The m + 1 curve points at x = j / m (one point at x = 0 when m < 1).
std::vector<TPoint2D> SampleBSplineCurve2D(int m, int k, int n, const std::vector<TPoint3D>& points);
std::vector<TPoint2D> SampleRationalBSplineCurve2D(int m, int k, int n, const std::vector<TPoint3D>& points);
// Sum dN/dx (x, y).
TPoint2D BSplineCurveTangent2D(int k, int n, double x, const std::vector<TPoint3D>& points);

// |d1 x d2| / |d1|^3; 0 below 5e-6, and 0 when d1 is zero.
double CurveCurvature(const TPoint3D& d1, const TPoint3D& d2);
// The unit vector of d2 less its part along d1; the zero vector when nothing is left
// (a straight line) or d1 is zero.
TPoint3D CurveNormalDirection(const TPoint3D& d1, const TPoint3D& d2);

}  // namespace bw
