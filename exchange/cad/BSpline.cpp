/*
 * Evaluates clamped B-splines by raising the basis functions from order 1 to the order used, then
 * summing control points weighted by them. BSplineBasisDerivatives does the central work, values
 * and two derivatives in one pass, and the point, tangent and sampling functions all lead to it.
 * BSplineBasisFunction finds a single function by recursion instead. Knots are computed from their
 * index and never stored. The curvature and normal functions stand apart and work on derivative
 * vectors their caller supplies.
 */
#include "exchange/cad/BSpline.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

constexpr double kFlatCurvature = 5e-6;

struct TKnots {
    int c;  // order used
    int n;  // last index
    double operator()(int i) const { return BSplineKnot(i, c, n); }
    double Last() const { return n - c + 2; }
    // x is not clamped: outside 0..1 no span holds t and every basis value comes out as 0. With n
    // = 3 and c = 3, Last() is 2, so x = 0.5 gives t = 1, the inner knot.
    double Parameter(double x) const { return Last() * x; }
};

bool Valid(int n, int k) { return n >= 0 && k >= 1; }

// Order-1 basis over indices 0..n + c + 1, the last span closed at the end of the curve.
std::vector<double> FirstOrder(const TKnots& knot, double t) {
    // The entries past n are spare room for the recurrence, which reads index i + 1.
    std::vector<double> N(static_cast<std::size_t>(knot.n + knot.c + 2), 0.0);
    for (int i = 0; i <= knot.n + knot.c + 1; ++i) N[i] = knot(i) <= t && t < knot(i + 1) ? 1.0 : 0.0;
    // The spans are half open, so at the end of the curve none of them holds t; without this line
    // all values there would be 0.
    if (t == knot.Last()) N[knot.n] = 1.0;
    return N;
}

// a * v / d, or 0 when the factor is 0 (so that a zero knot span never divides).
double Term(double a, double v, double d) { return v != 0.0 ? a * v / d : 0.0; }

// Ignores z, which lets the rational curve keep its weights there.
TPoint2D WeightedSum(const std::vector<double>& N, int n, const std::vector<TPoint3D>& points) {
    TPoint2D sum;
    for (int i = 0; i <= n; ++i) {
        sum.x += N[i] * points[i].x;
        sum.y += N[i] * points[i].y;
    }
    return sum;
}

bool HasPoints(int n, const std::vector<TPoint3D>& points) { return n >= 0 && points.size() > static_cast<std::size_t>(n); }

template <class Point>
std::vector<TPoint2D> Sample(int m, Point point) {
    const int steps = std::max(m, 0);
    std::vector<TPoint2D> out;
    out.reserve(static_cast<std::size_t>(steps) + 1);
    // m = 4 gives x = 0, 0.25, 0.5, 0.75 and 1. Dividing afresh for each j makes the last x
    // exactly 1, which the exact comparisons of t with the last knot rely on.
    for (int j = 0; j <= steps; ++j) out.push_back(point(steps == 0 ? 0.0 : static_cast<double>(j) / steps));
    return out;
}

}  // namespace

// Two points (n = 1) with k = 4 give order 2, a straight line.
int BSplineOrder(int n, int k) { return std::min(n + 1, k); }

double BSplineKnot(int i, int c, int n) {
    // For n = 3 and c = 3 the indices 0..6 give 0, 0, 0, 1, 2, 2, 2.
    if (i < c) return 0.0;
    if (i > n) return n - c + 2;
    return i - c + 1;
}

std::vector<double> BSplineKnotVector(int n, int k) {
    if (!Valid(n, k)) return {};
    const int c = BSplineOrder(n, k);
    std::vector<double> knots;
    for (int i = 0; i <= n + c; ++i) knots.push_back(BSplineKnot(i, c, n));
    return knots;
}

std::vector<double> BSplineBasis(int n, int k, double x) {
    return BSplineBasisDerivatives(n, k, x).value;
}

TBSplineBasis BSplineBasisDerivatives(int n, int k, double x) {
    if (!Valid(n, k)) return {};
    const TKnots knot{BSplineOrder(n, k), n};
    const int c = knot.c;
    const double t = knot.Parameter(x);
    std::vector<double> N = FirstOrder(knot, t);
    std::vector<double> D1(N.size(), 0.0), D2(N.size(), 0.0);
    for (int j = 2; j <= c; ++j) {
        // The copies are needed because D1[i] reads n0[i] after N[i] has been replaced, and D2[i]
        // likewise reads d10[i].
        const std::vector<double> n0 = N, d10 = D1, d20 = D2;  // the previous order
        // The range shrinks by one with each order, so i + 1 reaches at most the top entry
        // computed for the order before.
        for (int i = 0; i <= n + c + 1 - j; ++i) {
            const double a = knot(i + j - 1) - knot(i);
            const double b = knot(i + j) - knot(i + 1);
            const double left = t - knot(i), right = knot(i + j) - t;
            // With n = 2, k = 3 and x = 0.5, order 2 gives 0, 0.5, 0.5 and order 3 gives 0.25,
            // 0.5, 0.25.
            N[i] = Term(left, n0[i], a) + Term(right, n0[i + 1], b);
            D1[i] = Term(1.0, n0[i], a) - Term(1.0, n0[i + 1], b) + Term(left, d10[i], a) + Term(right, d10[i + 1], b);
            // By the product rule: left has slope 1 and right slope -1 in t, and neither has a
            // second derivative, so the lower first derivatives enter twice.
            D2[i] = Term(2.0, d10[i], a) - Term(2.0, d10[i + 1], b) + Term(left, d20[i], a) + Term(right, d20[i + 1], b);
        }
    }
    // At the end of the curve only the last two functions have a slope, and the two cancel: -2 and
    // 2 for c = 3, still per unit of t.
    if (knot(n + c + 1) == t) {
        N[n] = 1.0;
        if (n >= 1) D1[n - 1] = 1.0 - c;
        D1[n] = c - 1.0;
    }
    // Chain rule for t = Last() * x: with n = 4 and c = 3 the first derivatives grow by 3 and the
    // second by 9.
    const double scale = knot.Last();
    TBSplineBasis basis;
    basis.value.assign(N.begin(), N.begin() + n + 1);
    for (int i = 0; i <= n; ++i) {
        basis.first.push_back(D1[i] * scale);
        basis.second.push_back(D2[i] * scale * scale);
    }
    return basis;
}

double BSplineBasisFunction(int k, int i, int n, double x) {
    if (!Valid(n, k) || i < 0 || i > n) return 0.0;
    const TKnots knot{BSplineOrder(n, k), n};
    const double t = knot.Parameter(x);
    const int top = i;
    auto basis = [&](auto& self, int index, int j) -> double {
        if (j == 1) {
            // A recursion begun at a lower i also reaches index n; testing top keeps the end value
            // for function n alone.
            if (t == knot.Last()) return index == n && top == n ? 1.0 : 0.0;
            return knot(index) <= t && t < knot(index + 1) ? 1.0 : 0.0;
        }
        double value = 0.0;
        const double a = knot(index + j - 1) - knot(index);
        const double b = knot(index + j) - knot(index + 1);
        // A zero span drops its term, the usual 0/0 = 0 convention for repeated knots.
        if (a != 0.0) value += (t - knot(index)) * self(self, index, j - 1) / a;
        if (b != 0.0) value += (knot(index + j) - t) * self(self, index + 1, j - 1) / b;
        return value;
    };
    return basis(basis, i, knot.c);
}

TPoint2D BSplineCurvePoint2D(int k, double x, int n, const std::vector<TPoint3D>& points) {
    if (!HasPoints(n, points)) return {};
    return WeightedSum(BSplineBasis(n, k, x), n, points);
}

TPoint2D RationalBSplineCurvePoint2D(int k, double x, int n, const std::vector<TPoint3D>& points) {
    if (!HasPoints(n, points)) return {};
    std::vector<double> N = BSplineBasis(n, k, x);
    double denominator = 0.0;
    for (int i = 0; i <= n; ++i) denominator += N[i] * points[i].z;
    if (denominator == 0.0) return {};
    // Folding the weights into N lets the plain sum finish the work. N = 0.25, 0.5, 0.25 with
    // weights 1, 2, 1 has denominator 1.5 and becomes 1/6, 2/3, 1/6, which again sums to 1.
    for (int i = 0; i <= n; ++i) N[i] *= points[i].z / denominator;
    return WeightedSum(N, n, points);
}

std::vector<TPoint2D> SampleBSplineCurve2D(int m, int k, int n, const std::vector<TPoint3D>& points) {
    return Sample(m, [&](double x) { return BSplineCurvePoint2D(k, x, n, points); });
}

std::vector<TPoint2D> SampleRationalBSplineCurve2D(int m, int k, int n, const std::vector<TPoint3D>& points) {
    return Sample(m, [&](double x) { return RationalBSplineCurvePoint2D(k, x, n, points); });
}

// The weights in z play no part, so this is the tangent of the plain curve, not of the rational
// one.
TPoint2D BSplineCurveTangent2D(int k, int n, double x, const std::vector<TPoint3D>& points) {
    if (!HasPoints(n, points)) return {};
    return WeightedSum(BSplineBasisDerivatives(n, k, x).first, n, points);
}

double CurveCurvature(const TPoint3D& d1, const TPoint3D& d2) {
    const double speed2 = Dot3(d1, d1);
    if (speed2 == 0.0) return 0.0;
    const TPoint3D p = Cross3(d1, d2);
    // speed2 is already a squared length, so the power 1.5 gives the cube of |d1|. For d1 = (0, 2,
    // 0) and d2 = (-2, 0, 0) the result is 4 / 8 = 0.5, a radius of 2.
    const double kappa = std::sqrt(Dot3(p, p)) / std::pow(speed2, 1.5);
    // Bends with a radius above 200000 units count as straight.
    return std::fabs(kappa) < kFlatCurvature ? 0.0 : kappa;
}

TPoint3D CurveNormalDirection(const TPoint3D& d1, const TPoint3D& d2) {
    const double speed2 = Dot3(d1, d1);
    if (speed2 == 0.0) return {};
    // For d1 = (2, 0, 0) and d2 = (3, 4, 0) the factor is 6 / 4 = 1.5, leaving h = (0, 4, 0) and
    // the unit vector (0, 1, 0).
    const TPoint3D h = SubtractVectors(d2, ScaledVector(d1, Dot3(d2, d1) / speed2));
    const double length = std::sqrt(Dot3(h, h));
    return length == 0.0 ? TPoint3D{} : ScaledVector(h, 1.0 / length);
}

}  // namespace bw
