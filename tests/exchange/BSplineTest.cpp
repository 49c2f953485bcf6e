// Clamped uniform B-splines against hand-worked knots and the closed forms of the
// Bernstein polynomials (a single span), a quarter circle as a rational curve, and
// the curvature of a circle.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "exchange/cad/BSpline.h"

namespace bw {
namespace {

using Knots = std::vector<double>;

TEST(BSpline, KnotVectorsAreClampedAndTheOrderIsCapped) {
    struct Case {
        int n, k;
        Knots knots;
    };
    for (const Case& c : {Case{4, 3, {0, 0, 0, 1, 2, 3, 3, 3}}, Case{2, 5, {0, 0, 0, 1, 1, 1}},
                          Case{3, 4, {0, 0, 0, 0, 1, 1, 1, 1}}, Case{1, 1, {0, 1, 2}}, Case{0, 3, {0, 1}},
                          Case{-1, 3, {}}, Case{2, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " k " << c.k);
        EXPECT_EQ(BSplineKnotVector(c.n, c.k), c.knots);
    }
    EXPECT_EQ(BSplineOrder(2, 5), 3);
    EXPECT_EQ(BSplineOrder(4, 3), 3);
}

// Cubic Bernstein polynomials and their derivatives in x.
std::vector<double> Bernstein(double x) {
    const double u = 1 - x;
    return {u * u * u, 3 * x * u * u, 3 * x * x * u, x * x * x};
}
std::vector<double> BernsteinFirst(double x) {
    const double u = 1 - x;
    return {-3 * u * u, 3 * u * u - 6 * x * u, 6 * x * u - 3 * x * x, 3 * x * x};
}
std::vector<double> BernsteinSecond(double x) { return {6 * (1 - x), 18 * x - 12, 6 - 18 * x, 6 * x}; }

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << "index " << i;
}

TEST(BSpline, OneCubicSpanIsTheBernsteinBasisWithItsDerivatives) {
    for (double x : {0.0, 0.25, 0.5, 0.8, 1.0}) {
        SCOPED_TRACE(x);
        ExpectNear(BSplineBasis(3, 4, x), Bernstein(x));
        const TBSplineBasis basis = BSplineBasisDerivatives(3, 4, x);
        ExpectNear(basis.value, Bernstein(x));
        ExpectNear(basis.first, BernsteinFirst(x));
        if (x < 1.0) ExpectNear(basis.second, BernsteinSecond(x));
        for (int i = 0; i <= 3; ++i) EXPECT_NEAR(BSplineBasisFunction(4, i, 3, x), Bernstein(x)[i], 1e-12);
    }
    ExpectNear(BSplineBasis(3, 4, 0.0), {1, 0, 0, 0});
    ExpectNear(BSplineBasis(3, 4, 1.0), {0, 0, 0, 1});
}

TEST(BSpline, QuadraticOnTwoSpansMatchesHandWorkedValues) {
    // n = 2 asked for order 5 is the quadratic Bernstein basis.
    ExpectNear(BSplineBasis(2, 5, 0.5), {0.25, 0.5, 0.25});
    // n = 3, k = 3: knots 0,0,0,1,2,2,2 and t = 2x; at t = 0.5 and t = 1.5 by hand.
    ExpectNear(BSplineBasis(3, 3, 0.25), {0.25, 0.625, 0.125, 0});
    ExpectNear(BSplineBasis(3, 3, 0.75), {0, 0.125, 0.625, 0.25});
    // First derivatives in x at t = 0.5: dN/dt = (-1, 0.5, 0.5, 0), times 2.
    ExpectNear(BSplineBasisDerivatives(3, 3, 0.25).first, {-2, 1, 1, 0});
}

TEST(BSpline, BasisSumsToOneAndTheRecursiveFormAgrees) {
    for (auto [n, k] : {std::pair{4, 3}, std::pair{6, 4}, std::pair{5, 2}, std::pair{7, 5}, std::pair{2, 5}}) {
        for (int step = 0; step <= 20; ++step) {
            const double x = step / 20.0;
            SCOPED_TRACE(testing::Message() << "n " << n << " k " << k << " x " << x);
            const std::vector<double> N = BSplineBasis(n, k, x);
            ASSERT_EQ(N.size(), static_cast<std::size_t>(n + 1));
            EXPECT_NEAR(std::accumulate(N.begin(), N.end(), 0.0), 1.0, 1e-12);
            const std::vector<double> D = BSplineBasisDerivatives(n, k, x).first;
            EXPECT_NEAR(std::accumulate(D.begin(), D.end(), 0.0), 0.0, 1e-9);
            for (int i = 0; i <= n; ++i) EXPECT_NEAR(BSplineBasisFunction(k, i, n, x), N[i], 1e-12) << i;
        }
        const std::vector<double> end = BSplineBasis(n, k, 1.0);
        for (int i = 0; i <= n; ++i) EXPECT_EQ(end[i], i == n ? 1.0 : 0.0);
    }
    EXPECT_EQ(BSplineBasisFunction(3, 5, 4, 0.5), 0.0);
}

TEST(BSpline, CurvePointsTangentsAndTheRationalQuarterCircle) {
    const std::vector<TPoint3D> cubic{{0, 0, 1}, {1, 2, 1}, {3, 2, 1}, {4, 0, 1}};
    // The Bezier curve at x = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8.
    EXPECT_EQ(BSplineCurvePoint2D(4, 0.5, 3, cubic), (TPoint2D{2, 1.5}));
    EXPECT_EQ(BSplineCurveTangent2D(4, 3, 0.0, cubic), (TPoint2D{3, 6}));  // 3 (P1 - P0)
    EXPECT_EQ(BSplineCurveTangent2D(4, 3, 1.0, cubic), (TPoint2D{3, -6}));  // 3 (P3 - P2)
    // Weights 1, sqrt(1/2), 1 put every point on the unit circle.
    const std::vector<TPoint3D> arc{{1, 0, 1}, {1, 1, std::sqrt(0.5)}, {0, 1, 1}};
    const std::vector<TPoint2D> samples = SampleRationalBSplineCurve2D(8, 3, 2, arc);
    ASSERT_EQ(samples.size(), 9u);
    for (const TPoint2D& p : samples) EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-12);
    EXPECT_EQ(samples.front(), (TPoint2D{1, 0}));
    EXPECT_EQ(samples.back(), (TPoint2D{0, 1}));
    const std::vector<TPoint2D> plain = SampleBSplineCurve2D(2, 4, 3, cubic);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[1], (TPoint2D{2, 1.5}));
    // Too few points, or weights that cancel, give the origin rather than a read past the end.
    EXPECT_EQ(BSplineCurvePoint2D(4, 0.5, 3, {{1, 1, 1}}), TPoint2D{});
    EXPECT_EQ(RationalBSplineCurvePoint2D(2, 0.5, 1, {{1, 1, 1}, {2, 2, -1}}), TPoint2D{});
}

TEST(BSpline, CurvatureAndNormalOfCircleLineAndStandstill) {
    // A circle of radius 2 at speed 3: d1 = (0, 3, 0), d2 = (-4.5, 0, 0), curvature 1/2.
    EXPECT_DOUBLE_EQ(CurveCurvature({0, 3, 0}, {-4.5, 0, 0}), 0.5);
    EXPECT_EQ(CurveNormalDirection({0, 3, 0}, {-4.5, 1, 0}), (TPoint3D{-1, 0, 0}));
    // A straight line, a curve flatter than 5e-6 and a standing point have no curvature
    // and no normal (the last two would otherwise divide by zero).
    EXPECT_EQ(CurveCurvature({1, 1, 0}, {2, 2, 0}), 0.0);
    EXPECT_EQ(CurveCurvature({1, 0, 0}, {0, 4e-6, 0}), 0.0);
    EXPECT_EQ(CurveCurvature({0, 0, 0}, {1, 0, 0}), 0.0);
    EXPECT_EQ(CurveNormalDirection({1, 1, 0}, {2, 2, 0}), TPoint3D{});
    EXPECT_EQ(CurveNormalDirection({0, 0, 0}, {1, 0, 0}), TPoint3D{});
}

}  // namespace
}  // namespace bw
