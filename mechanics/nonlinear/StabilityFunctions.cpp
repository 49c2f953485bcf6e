#include "mechanics/nonlinear/StabilityFunctions.h"

#include <cmath>

#include "mechanics/element/EndFixity.h"

namespace bw {

namespace {

// Below this |t| = (kL)^2 the series are summed; above it the closed forms
// keep all but a few digits.
constexpr double kSeriesLimit = 1.0;
constexpr double kLoadSeriesLimit = 0.05;
constexpr double kBowingSeriesLimit = 0.1;

// sum c_k t^k by Horner.
template <int N>
double Polynomial(const double (&c)[N], double t) {
    double v = 0.0;
    for (int k = N - 1; k >= 0; --k) v = v * t + c[k];
    return v;
}

// (u cosh u - sinh u) / u^3, (u sinh u - 2 cosh u + 2) / u^4 and
// (sinh u - u) / u^3 as series in t = u^2 (t = -u^2 gives the circular forms).
struct TBeamColumnSeries {
    double a = 0.0, b = 0.0, c = 0.0;
};
TBeamColumnSeries SeriesABC(double t) {
    TBeamColumnSeries s;
    double term = 1.0;     // t^k
    double fact = 6.0;     // (2k + 3)!
    double fact4 = 24.0;   // (2k + 4)!
    for (int k = 0; k < 14; ++k) {
        s.a += 2.0 * (k + 1) / fact * term;
        s.b += (2.0 * k + 2.0) / fact4 * term;
        s.c += term / fact;
        term *= t;
        fact *= (2.0 * k + 4.0) * (2.0 * k + 5.0);
        fact4 *= (2.0 * k + 5.0) * (2.0 * k + 6.0);
    }
    return s;
}

}  // namespace

double MemberAxialForce(const TVector12& f) {
    const double a = -f[0], b = f[6];
    return a < b ? a : b;
}

double AxialForceParameter(double p, double ei, double length) {
    if (!(ei > 0.0)) return 0.0;
    return length * std::sqrt(std::fabs(p) / ei);
}

bool UsesSeriesShape(double p, double ei, double length) {
    return AxialForceParameter(static_cast<float>(p), ei, length) < kSeriesShapeLimit;
}

TBeamColumnPowers BeamColumnPowers(double t) {
    TBeamColumnPowers out;
    double* e = out.e;
    if (std::fabs(t) < kSeriesLimit) {
        // E4 and E5 from their series, which keep every digit in nine terms for |t| < 1;
        // the others from E_n = 1 + t E_(n+2) / ((n + 1)(n + 2)), which adds to 1 only.
        static const double c4[] = {1.0,          1.0 / 30.0,    1.0 / 1680.0,       1.0 / 151200.0,
                                    1.0 / 19958400.0, 1.0 / 3632428800.0, 1.0 / 871782912000.0,
                                    1.0 / 266765571072000.0, 1.0 / 101370917007360000.0};
        static const double c5[] = {1.0,           1.0 / 42.0,    1.0 / 3024.0,       1.0 / 332640.0,
                                    1.0 / 51891840.0, 1.0 / 10897286400.0, 1.0 / 2964061900800.0,
                                    1.0 / 1013709170073600.0, 1.0 / 425757851430912000.0};
        e[4] = Polynomial(c4, t);
        e[5] = Polynomial(c5, t);
        e[3] = 1.0 + t * e[5] / 20.0;
        e[2] = 1.0 + t * e[4] / 12.0;
        e[1] = 1.0 + t * e[3] / 6.0;
        e[0] = 1.0 + t * e[2] / 2.0;
        return out;
    }
    const double z = std::sqrt(std::fabs(t));
    e[0] = t > 0.0 ? std::cosh(z) : std::cos(z);
    e[1] = (t > 0.0 ? std::sinh(z) : std::sin(z)) / z;
    // E_(n+2) = (n + 2)(n + 1)(E_n - 1) / t keeps all but a few digits for |t| >= 1.
    for (int n = 0; n < 4; ++n) e[n + 2] = (n + 2.0) * (n + 1.0) * (e[n] - 1.0) / t;
    return out;
}

TStabilityCoefficients StabilityFunctions(double u, bool tension) {
    const double t = tension ? u * u : -u * u;
    TStabilityCoefficients out;
    double a, b, c;
    if (std::fabs(t) < kSeriesLimit) {
        const TBeamColumnSeries s = SeriesABC(t);
        a = s.a;
        b = s.b;
        c = s.c;
    } else if (tension) {
        const double sh = std::sinh(u), ch = std::cosh(u);
        a = u * ch - sh;
        b = (u * sh - 2.0 * ch + 2.0) / u;
        c = sh - u;
    } else {
        const double sn = std::sin(u), co = std::cos(u);
        a = sn - u * co;
        b = (2.0 - 2.0 * co - u * sn) / u;
        c = u - sn;
    }
    out.s = a / b;
    out.r = c / a;
    return out;
}

double BowingShortening(double p, double ei, double length, double m1, double m2) {
    if (!(ei > 0.0) || !(length > 0.0)) return 0.0;
    const double lambda = AxialForceParameter(p, ei, length);
    const double t = p > 0.0 ? lambda * lambda : -lambda * lambda;
    // B / lambda^4 = g1 (m1^2 + m2^2) + g2 m1 m2, with B = 4 P^2 L ub.
    double g1, g2;
    if (std::fabs(t) < kBowingSeriesLimit) {
        static const double c1[] = {2.0 / 45.0,        -8.0 / 945.0,     2.0 / 1575.0,
                                    -16.0 / 93555.0,   2764.0 / 127702575.0,
                                    -16.0 / 6081075.0, 7234.0 / 23260111875.0};
        static const double c2[] = {-7.0 / 90.0,
                                    31.0 / 1890.0,
                                    -127.0 / 50400.0,
                                    73.0 / 213840.0,
                                    -1414477.0 / 32691859200.0,
                                    8191.0 / 1556755200.0,
                                    -16931177.0 / 27220976640000.0};
        g1 = Polynomial(c1, t);
        g2 = Polynomial(c2, t);
    } else {
        double k1, k2;  // coth and csch, or cot and csc
        if (p > 0.0) {
            k1 = 1.0 / std::tanh(lambda);
            k2 = 1.0 / std::sinh(lambda);
        } else {
            k1 = 1.0 / std::tan(lambda);
            k2 = 1.0 / std::sin(lambda);
        }
        const double l4 = t * t;
        g1 = (lambda * (k1 + lambda * k2 * k2) - 2.0) / l4;
        g2 = (2.0 * lambda * k2 * (1.0 + lambda * k1) - 4.0) / l4;
    }
    // ub = B / (4 P^2 L) and lambda^4 / P^2 = L^4 / EI^2.
    return length * length * length / (4.0 * ei * ei) * (g1 * (m1 * m1 + m2 * m2) + g2 * m1 * m2);
}

double BowingFactor(double p, double ea, double length, double eiz, double mz1, double mz2,
                    double eiy, double my1, double my2) {
    if (!AxialForceActs(p)) return 1.0;
    const double ub =
        BowingShortening(p, eiz, length, mz1, mz2) + BowingShortening(p, eiy, length, my1, my2);
    const double w = 1.0 / (1.0 - ea * ub / (p * length));
    return w > 0.0 && std::isfinite(w) ? w : 1.0;
}

TPlaneEndTerms BeamColumnUniformTerms(double w, double length, int fixity, bool tension,
                                      double u) {
    const double L = length;
    TPlaneEndTerms out;
    if (fixity == kFixityBothReleased) {
        out.F1 = out.F2 = w * L / 2.0;
        return out;
    }
    // Factors of the held-held end moment (times w L^2) and of the end shears
    // and moment with one end released (times w L, w L^2), released end first.
    double held, nearShear, farShear, farMoment;
    const double t = tension ? u * u : -u * u;
    if (std::fabs(t) < kLoadSeriesLimit) {
        static const double cHeld[] = {1.0 / 12.0, -1.0 / 720.0, 1.0 / 30240.0,
                                       -1.0 / 1209600.0, 1.0 / 47900160.0};
        static const double cNear[] = {3.0 / 8.0, 1.0 / 240.0, -13.0 / 67200.0,
                                       19.0 / 2016000.0, -12979.0 / 27941760000.0};
        static const double cMoment[] = {-1.0 / 8.0, 1.0 / 240.0, -13.0 / 67200.0,
                                         19.0 / 2016000.0, -12979.0 / 27941760000.0};
        held = Polynomial(cHeld, t);
        nearShear = Polynomial(cNear, t);
        farShear = 1.0 - nearShear;
        farMoment = Polynomial(cMoment, t);
    } else if (tension) {
        const double sh = std::sinh(u), ch = std::cosh(u), d = u * (u * ch - sh);
        held = (u * sh - 2.0 * ch + 2.0) / (2.0 * u * u * (ch - 1.0));
        nearShear = (u * u * ch + 2.0 * (ch - u * sh - 1.0)) / (2.0 * d);
        farShear = (u * u * ch - 2.0 * ch + 2.0) / (2.0 * d);
        farMoment = -(u * sh - 2.0 * ch + 2.0) / (2.0 * d);
    } else {
        const double sn = std::sin(u), co = std::cos(u), d = u * (u * co - sn);
        held = (u * sn + 2.0 * co - 2.0) / (2.0 * u * u * (co - 1.0));
        nearShear = (u * u * co + 2.0 * (1.0 - u * sn - co)) / (2.0 * d);
        farShear = (co * (u * u + 2.0) - 2.0) / (2.0 * d);
        farMoment = -(u * sn + 2.0 * co - 2.0) / (2.0 * d);
    }
    switch (fixity) {
        case kFixityEnd1Released:
            out.F1 = w * L * nearShear;
            out.F2 = w * L * farShear;
            out.M2 = w * L * L * farMoment;
            break;
        case kFixityEnd2Released:
            out.F1 = w * L * farShear;
            out.M1 = -w * L * L * farMoment;
            out.F2 = w * L * nearShear;
            break;
        default:
            out.F1 = out.F2 = w * L / 2.0;
            out.M1 = w * L * L * held;
            out.M2 = -out.M1;
    }
    return out;
}

}  // namespace bw
