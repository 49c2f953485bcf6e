#pragma once
// Deflected shapes of a member under axial force P in one bending plane, as its six
// stored shape coefficients hold them (k = sqrt(|P| / EI), ch, sh = cosh, sinh in
// tension and cos, sin in compression, s = +1 in tension and -1 in compression, x
// from end 1):
//   closed form   v(x) = a0 + a1 x + a2 x^2 + a3 x^3 + C ch(kx) + S sh(kx),
//   series form   v(x) = a0 + a1 x + a2 x^2 + a3 x^3 + C (ch(kx) - 1 - s (kx)^2 / 2)
//                                                    + S (sh(kx) - kx - s (kx)^3 / 6),
// the series form below kSeriesShapeLimit (StabilityFunctions.h), where the closed
// form's C and S would almost cancel its cubic. Each form is exact at every kL. A
// full-length uniform load w adds a particular part that the readers add themselves
// (UniformLoadParticular).
namespace bw {

struct TBeamColumnShape {
    double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double C = 0.0, S = 0.0;
};

// The shape with end translations d1, d2 and end slopes t1, t2 (a released end has
// zero curvature instead), for the plane's fixity code, u = kL and the form. Both ends
// released: the chord.
TBeamColumnShape StabilityShapeFromEnds(double d1, double t1, double d2, double t2,
                                        double length, int fixity, bool tension, double u,
                                        bool series);

// The part of a full-length uniform load w that, with the particular part, meets the
// end conditions with zero end translations and rotations; times EI.
TBeamColumnShape BeamColumnShapeTerms(double w, double length, int fixity, bool tension,
                                      double u, bool series);

// The two axial-force terms of a stored shape at x (ch and sh of the closed form, or the
// series form's remainders) with their first and second derivatives.
struct TBeamColumnBasis {
    double c = 0.0, s = 0.0;
    double cSlope = 0.0, sSlope = 0.0;
    double cCurvature = 0.0, sCurvature = 0.0;
};
TBeamColumnBasis BeamColumnBasis(double x, double k, bool tension, bool series);

// The particular part of a full-length uniform load w at x, per unit of w / EI, with
// its slope and curvature: -EI x^2 / (2P) (P = +-EI k^2) in the closed form, and in the
// series form x^4 E4 / 24 (StabilityFunctions.h), the linear x^4 / 24 at k = 0.
struct TPlaneValues {
    double v = 0.0, slope = 0.0, curvature = 0.0;
};
TPlaneValues UniformLoadParticular(double x, double k, bool tension, bool series);

}  // namespace bw
