#pragma once
// Shape coefficients of a member (sixteen values; index = position - 1):
//   1 e, the axial strain du/dx at end 1
//   2 t, the torsion term (twist per length with both torsion ends held)
//   3, 4 not used
//   5-8 a0..a3: v(x) = a0 + a1 x + a2 x^2 + a3 x^3, translation along y'
//   9, 10 the axial-force terms of v (stability form)
//   11-14 b0..b3: the same for w(x) along z'; 15, 16 its axial-force terms
// x from end 1. The end part follows from the end displacements; each load
// along the member adds its own part (loads' own Macaulay terms are added by the
// readers). The rotation of an end is v' (+ s v''' with shear deformation,
// s = EI / (G As)); in the x'-z' plane the rotation about y' is minus the slope.
#include <array>

#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"
#include "mechanics/element/MemberLoads.h"

namespace bw {

using TMemberShape = std::array<double, 16>;

struct TCubicTerms {
    double a0 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    TCubicTerms& operator+=(const TCubicTerms& o);
    TCubicTerms& operator-=(const TCubicTerms& o);
};

// The cubic with end translations d1, d2 and end rotations t1, t2 (a released
// end has zero curvature instead), for one plane's fixity code and s.
TCubicTerms EndShapeTerms(double d1, double t1, double d2, double t2, double length,
                          int fixity, double s);

// One load piece (as FixedEndTerms) times EI: the deflection of its fixed-end
// actions acting on end 1. v = EI / (G As), used for orders 1 to 3 only.
TCubicTerms ShapeTerms(double q, double length, double c, int order, int fixity, double v);

// A temperature gradient, already divided by EI; s = EI / (G As) of the plane.
TCubicTerms ThermalShapeTerms(double top, double bottom, double length, double alpha,
                              double depth, int fixity, double s);

// d: global displacements of the member ends (offsets applied); replaced by the
// member-axis values. Positions 3, 4 and the axial-force terms are 0.
TMemberShape MemberShapeFromEnds(const TMemberElement& element, TVector12& d);
// The same from member-axis displacements of the member ends.
TMemberShape MemberShapeFromMemberEnds(const TMemberElement& element, const TVector12& d);
TMemberShape MemberLoadShape(const TMemberElement& element, const TMemberLoadValues& load);
TMemberShape ThermalLoadShape(const TMemberElement& element, const TThermalLoadValues& load);

void AddShape(TMemberShape& to, const TMemberShape& part);

}  // namespace bw
