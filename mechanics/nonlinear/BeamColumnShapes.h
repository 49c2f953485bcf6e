#pragma once
// Deflected shapes of a member under axial force P in one bending plane:
//   v(x) = a0 + a1 x + a2 x^2 + a3 x^3 + C ch(kx) + S sh(kx),
// k = sqrt(|P| / EI), ch, sh = cosh, sinh in tension and cos, sin in compression,
// x from end 1. A uniform load q along the plane adds the particular part
// -q x^2 / (2P), which the readers add themselves.
namespace bw {

struct TBeamColumnShape {
    double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double C = 0.0, S = 0.0;
};

// The shape with end translations d1, d2 and end slopes t1, t2 (a released end
// has zero curvature instead), for the plane's fixity code and u = kL. Both
// ends released: the chord.
TBeamColumnShape StabilityShapeFromEnds(double d1, double t1, double d2, double t2,
                                        double length, int fixity, bool tension, double u);

// The part of a full-length uniform load w that, with the particular part,
// meets the end conditions with zero end translations and rotations; times EI.
TBeamColumnShape BeamColumnShapeTerms(double w, double length, int fixity, bool tension,
                                      double u);

}  // namespace bw
