#pragma once
// Functions of a member under axial force P (tension positive) that bend it as
// a beam-column. Every one of them is an entire function of t = +-(kL)^2
// (k = sqrt(|P| / EI), + in tension, - in compression); near t = 0 the closed
// forms cancel almost every digit, so small |t| is summed from the series and
// the values pass continuously through P = 0 to the linear ones.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberLoads.h"

namespace bw {

// Axial forces of at most this size (newtons) count as none for the stability
// functions, the bowing factor and the beam-column shapes.
constexpr double kAxialForceThreshold = 1.0;

inline bool AxialForceActs(double p) { return p > kAxialForceThreshold || p < -kAxialForceThreshold; }

// Below this kL a plane's shape coefficients in the closed form (cubic plus C ch(kx)
// plus S sh(kx)), stored in single precision, would lose their digits to the
// cancellation of terms of order 1 / (kL)^2 and more; there they are stored in the
// series form (BeamColumnShapes.h). Results files hold the closed form above it.
constexpr double kSeriesShapeLimit = 0.25;

// Whether a plane with rigidity ei under axial force p keeps its shape in the series
// form: kL below kSeriesShapeLimit. Decided on p as single precision holds it, as the
// readers of the stored end actions see it, so that writer and reader agree.
bool UsesSeriesShape(double p, double ei, double length);

// The beam-column functions E_n(t) = n! sum_m t^m / (2m + n)!, n = 0..5, of
// t = +-(kx)^2 (+ in tension): E0 = ch(kx), E1 = sh(kx) / kx, and for n >= 2 x^n E_n
// is the power x^n as the axial force bends it, with d/dx (x^n E_n) = n x^(n-1) E_(n-1)
// and d/dx E0 = t E1 / x. Each is 1 at t = 0; small |t| is summed from the series.
struct TBeamColumnPowers {
    double e[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
};
TBeamColumnPowers BeamColumnPowers(double t);

// min(-F1x, F2x) of the twelve end actions (joint on member): tension positive.
double MemberAxialForce(const TVector12& endActions);

// u = L sqrt(|P| / EI); 0 when EI is not positive.
double AxialForceParameter(double p, double ei, double length);

// Bending stiffness coefficient s (M = s EI/L theta at the near end, 4 without
// axial force) and carry-over factor r (0.5 without axial force) for u = kL.
struct TStabilityCoefficients {
    double s = 4.0;
    double r = 0.5;
};
TStabilityCoefficients StabilityFunctions(double u, bool tension);

// The shortening of the chord by the bending of one plane with end moments m1,
// m2 (end actions of that plane), for axial force p and the plane's EI.
double BowingShortening(double p, double ei, double length, double m1, double m2);

// Secant factor on E A / L for the bowing of both planes: 1 / (1 - EA ub / (P L)),
// ub the shortening of the x'-y' plane (EIz = E Ix, moments 6 and 12) plus that
// of the x'-z' plane (EIy = E Iy, moments 5 and 11). 1 when the axial force does
// not act or the factor would not be positive and finite.
double BowingFactor(double p, double ea, double length, double eiz, double mz1, double mz2,
                    double eiy, double my1, double my2);

// Fixed-end terms of a full-length uniform load w on a beam-column with
// axial-force parameter u, in the plane convention of FixedEndTerms. Shear
// deformation is not part of them.
TPlaneEndTerms BeamColumnUniformTerms(double w, double length, int fixity, bool tension,
                                           double u);

}  // namespace bw
