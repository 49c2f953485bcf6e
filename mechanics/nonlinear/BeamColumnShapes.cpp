#include "mechanics/nonlinear/BeamColumnShapes.h"

#include <cmath>
#include <utility>

#include "mechanics/element/EndFixity.h"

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

// Rows of v, v' and v'' at kx for the unknowns (a0, a1, C, S).
struct TRows {
    double v[4], slope[4], curvature[4];
};
TRows RowsAt(double x, double k, bool tension) {
    const double kx = k * x;
    const double ch = tension ? std::cosh(kx) : std::cos(kx);
    const double sh = tension ? std::sinh(kx) : std::sin(kx);
    const double sign = tension ? 1.0 : -1.0;
    return {{1.0, x, ch, sh},
            {0.0, 1.0, sign * k * sh, k * ch},
            {0.0, 0.0, sign * k * k * ch, sign * k * k * sh}};
}

void CopyRow(double (&to)[4], const double (&from)[4]) {
    for (int j = 0; j < 4; ++j) to[j] = from[j];
}

}  // namespace

TBeamColumnShape StabilityShapeFromEnds(double d1, double t1, double d2, double t2,
                                        double length, int fixity, bool tension, double u) {
    TBeamColumnShape out;
    const double L = length;
    if (fixity == kFixityBothReleased || !(u > 0.0)) {
        out.a0 = d1;
        out.a1 = (d2 - d1) / L;
        return out;
    }
    const double k = u / L;
    const TRows end1 = RowsAt(0.0, k, tension), end2 = RowsAt(L, k, tension);
    double a[4][4], b[4] = {d1, d2, 0.0, 0.0}, x[4] = {};
    CopyRow(a[0], end1.v);
    CopyRow(a[1], end2.v);
    if (FixityReleasesEnd1(fixity)) {
        CopyRow(a[2], end1.curvature);
    } else {
        CopyRow(a[2], end1.slope);
        b[2] = t1;
    }
    if (FixityReleasesEnd2(fixity)) {
        CopyRow(a[3], end2.curvature);
    } else {
        CopyRow(a[3], end2.slope);
        b[3] = t2;
    }
    Solve4(a, b, x);
    out.a0 = x[0];
    out.a1 = x[1];
    out.C = x[2];
    out.S = x[3];
    return out;
}

TBeamColumnShape BeamColumnShapeTerms(double w, double length, int fixity, bool tension,
                                      double u) {
    TBeamColumnShape o;
    const double L = length, L3 = L * L * L, L4 = L3 * L;
    const double u2 = u * u, u3 = u2 * u, u4 = u3 * u;
    if (tension) {
        const double sh = std::sinh(u), ch = std::cosh(u), B = u * ch - sh;
        switch (fixity) {
            case kFixityEnd2Released:
                o.a0 = -w * L4 * (2.0 * u + u2 * sh - 2.0 * sh) / (2.0 * u4 * B);
                o.a1 = w * L3 * (u2 * ch + 2.0 - 2.0 * ch) / (2.0 * u3 * B);
                o.S = -L * o.a1 / u;
                break;
            case kFixityEnd1Released:
                o.a0 = -w * L4 / u4;
                o.a1 = w * L3 * (u2 * ch + 2.0 * (ch - u * sh - 1.0)) / (2.0 * u3 * B);
                o.S = w * L4 * (u2 + 2.0 * (ch - u * sh - 1.0)) / (2.0 * u4 * B);
                break;
            case kFixityBothReleased:
                o.a0 = -w * L4 / u4;
                o.a1 = w * L3 / (2.0 * u2);
                o.S = -w * L4 * sh / (u4 * (ch + 1.0));
                break;
            default:
                o.a0 = -w * L4 * sh / (2.0 * u3 * (ch - 1.0));
                o.a1 = w * L3 / (2.0 * u2);
                o.S = -w * L4 / (2.0 * u3);
        }
    } else {
        const double s = std::sin(u), co = std::cos(u), B = u * co - s;
        switch (fixity) {
            case kFixityEnd2Released:
                o.a0 = w * L4 * (u2 * s - 2.0 * u + 2.0 * s) / (2.0 * u4 * B);
                o.a1 = -w * L3 * (u2 * co - 2.0 + 2.0 * co) / (2.0 * u3 * B);
                o.S = -L * o.a1 / u;
                break;
            case kFixityEnd1Released:
                o.a0 = -w * L4 / u4;
                o.a1 = -w * L3 * (u2 * co + 2.0 * (1.0 - u * s - co)) / (2.0 * u3 * B);
                o.S = -w * L4 * (u2 + 2.0 * (1.0 - u * s - co)) / (2.0 * u4 * B);
                break;
            case kFixityBothReleased:
                o.a0 = -w * L4 / u4;
                o.a1 = -w * L3 / (2.0 * u2);
                o.S = w * L4 * s / (u4 * (co + 1.0));
                break;
            default:
                o.a0 = w * L4 * s / (2.0 * u3 * (co - 1.0));
                o.a1 = -w * L3 / (2.0 * u2);
                o.S = w * L4 / (2.0 * u3);
        }
    }
    o.C = -o.a0;
    return o;
}

}  // namespace bw
