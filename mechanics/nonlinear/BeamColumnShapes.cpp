#include "mechanics/nonlinear/BeamColumnShapes.h"

#include <cmath>
#include <utility>

#include "mechanics/element/EndFixity.h"
#include "mechanics/nonlinear/StabilityFunctions.h"

namespace bw {

namespace {

// Solves the 4x4 system a x = b by elimination with partial pivoting.
void Solve4(double a[4][4], double b[4], double x[4]) {
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        for (int j = 0; j < 4; ++j) std::swap(a[c][j], a[p][j]);
        std::swap(b[c], b[p]);
        for (int r = c + 1; r < 4; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int j = c; j < 4; ++j) a[r][j] -= f * a[c][j];
            b[r] -= f * b[c];
        }
    }
    for (int r = 3; r >= 0; --r) {
        double s = b[r];
        for (int j = r + 1; j < 4; ++j) s -= a[r][j] * x[j];
        x[r] = s / a[r][r];
    }
}

double Sign(bool tension) { return tension ? 1.0 : -1.0; }

TBeamColumnPowers PowersAt(double x, double k, bool tension) {
    return BeamColumnPowers(Sign(tension) * k * k * x * x);
}

// The shapes are solved in the regular form
//   v(x) = A0 + A1 x + A2 x^2 E2 + A3 x^3 E3 + w x^4 E4 / 24,
// w the uniform load over EI: its terms stay apart at every kL and are the cubic's
// at k = 0. Rows of v, v' and v'' at x for A0..A3, and of the load's term.
struct TRegularRows {
    double v[4], slope[4], curvature[4];
    double load[3];  // v, v', v''
};
TRegularRows RegularRows(double x, double k, bool tension) {
    const TBeamColumnPowers powers = PowersAt(x, k, tension);
    const double* e = powers.e;
    const double x2 = x * x, x3 = x2 * x;
    return {{1.0, x, x2 * e[2], x3 * e[3]},
            {0.0, 1.0, 2.0 * x * e[1], 3.0 * x2 * e[2]},
            {0.0, 0.0, 2.0 * e[0], 6.0 * x * e[1]},
            {x2 * x2 * e[4] / 24.0, x3 * e[3] / 6.0, x2 * e[2] / 2.0}};
}

void CopyRow(double (&to)[4], const double (&from)[4]) {
    for (int j = 0; j < 4; ++j) to[j] = from[j];
}

// A0..A3 of the end conditions: v(0) = d1, v(L) = d2, v' = t at a held end and v'' = 0
// at a released one, with the load w over EI.
void SolveRegular(double d1, double t1, double d2, double t2, double length, int fixity,
                  bool tension, double k, double w, double A[4]) {
    const TRegularRows end1 = RegularRows(0.0, k, tension), end2 = RegularRows(length, k, tension);
    double a[4][4];
    double b[4] = {d1 - w * end1.load[0], d2 - w * end2.load[0], 0.0, 0.0};
    CopyRow(a[0], end1.v);
    CopyRow(a[1], end2.v);
    if (FixityReleasesEnd1(fixity)) {
        CopyRow(a[2], end1.curvature);
        b[2] = -w * end1.load[2];
    } else {
        CopyRow(a[2], end1.slope);
        b[2] = t1 - w * end1.load[1];
    }
    if (FixityReleasesEnd2(fixity)) {
        CopyRow(a[3], end2.curvature);
        b[3] = -w * end2.load[2];
    } else {
        CopyRow(a[3], end2.slope);
        b[3] = t2 - w * end2.load[1];
    }
    Solve4(a, b, A);
}

// The stored coefficients of the regular form; the readers add the load's particular
// part themselves (UniformLoadParticular).
TBeamColumnShape StoredShape(const double A[4], double w, double k, bool tension, bool series) {
    const double sg = Sign(tension);
    TBeamColumnShape o;
    // A2 x^2 E2 = A2 x^2 + C (ch - 1 - s (kx)^2 / 2) and A3 x^3 E3 alike with S.
    o.C = 2.0 * A[2] / (sg * k * k);
    o.S = 6.0 * A[3] / (sg * k * k * k);
    if (series) {
        o.a0 = A[0];
        o.a1 = A[1];
        o.a2 = A[2];
        o.a3 = A[3];
        return o;
    }
    // w x^4 E4 / 24 = w (ch - 1) / k^4 - x^2 / (2P) in EI units.
    o.C += w / (k * k * k * k);
    o.a0 = A[0] - o.C;
    o.a1 = A[1] - k * o.S;
    return o;
}

}  // namespace

TBeamColumnShape StabilityShapeFromEnds(double d1, double t1, double d2, double t2,
                                        double length, int fixity, bool tension, double u,
                                        bool series) {
    const double L = length;
    if (fixity == kFixityBothReleased || !(u > 0.0)) {
        TBeamColumnShape chord;
        chord.a0 = d1;
        chord.a1 = (d2 - d1) / L;
        return chord;
    }
    const double k = u / L;
    double A[4];
    SolveRegular(d1, t1, d2, t2, L, fixity, tension, k, 0.0, A);
    return StoredShape(A, 0.0, k, tension, series);
}

TBeamColumnShape BeamColumnShapeTerms(double w, double length, int fixity, bool tension,
                                      double u, bool series) {
    const double k = u / length;
    double A[4];
    SolveRegular(0.0, 0.0, 0.0, 0.0, length, fixity, tension, k, w, A);
    return StoredShape(A, w, k, tension, series);
}

TBeamColumnBasis BeamColumnBasis(double x, double k, bool tension, bool series) {
    const double sg = Sign(tension), k2 = k * k;
    TBeamColumnBasis b;
    if (!series) {
        const double z = k * x;
        const double ch = tension ? std::cosh(z) : std::cos(z), sh = tension ? std::sinh(z) : std::sin(z);
        b.c = ch;
        b.cSlope = sg * k * sh;
        b.cCurvature = sg * k2 * ch;
        b.s = sh;
        b.sSlope = k * ch;
        b.sCurvature = sg * k2 * sh;
        return b;
    }
    const TBeamColumnPowers powers = PowersAt(x, k, tension);
    const double* e = powers.e;
    const double x2 = x * x, x3 = x2 * x, k4 = k2 * k2, k5 = k4 * k;
    b.c = k4 * x2 * x2 * e[4] / 24.0;
    b.cSlope = k4 * x3 * e[3] / 6.0;
    b.cCurvature = k4 * x2 * e[2] / 2.0;
    b.s = k5 * x2 * x3 * e[5] / 120.0;
    b.sSlope = k5 * x2 * x2 * e[4] / 24.0;
    b.sCurvature = k5 * x3 * e[3] / 6.0;
    return b;
}

TPlaneValues UniformLoadParticular(double x, double k, bool tension, bool series) {
    if (!series) {
        const double f = -Sign(tension) / (k * k);
        return {f * x * x / 2.0, f * x, f};
    }
    const TBeamColumnPowers powers = PowersAt(x, k, tension);
    const double* e = powers.e;
    const double x2 = x * x;
    return {x2 * x2 * e[4] / 24.0, x2 * x * e[3] / 6.0, x2 * e[2] / 2.0};
}

}  // namespace bw
