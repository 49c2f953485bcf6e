#pragma once
// Tangent stiffness of a member in a nonlinear static case, in a natural-
// deformation form: six natural deformations (elongation; end 1 rotations about
// y' and z' from the chord; twist; end 2 rotations about z' and y') follow from
// the twelve member-axis end displacements through a kinematic matrix G; a 6x6
// natural stiffness Kn holds the axial, torsional and bending stiffness, with
// the stability functions ("P-d") and the bowing factor ("AS") driven by the
// member's axial force and end moments of the case's current results; an
// equilibrium matrix H carries natural forces back to end forces. With "P-D" the
// member axes follow the displaced chord, and the chord's geometric stiffness P/L
// across the member completes the tangent.
//
// All values here are plain inputs, so that the analysis can drive the path
// from its own results and the path can be tested without an analysis.
#include <array>

#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"

namespace bw {

// The analysis settings of a nonlinear static case that member mechanics reads.
struct TNonlinearSettings {
    bool stabilityFunctions = false;   // "P-d"
    bool coordinateUpdating = false;   // large-displacement kinematics
    bool displacedAxes = false;        // "P-D": member axes from the displaced geometry
    bool tensionOnlyTest = false;      // "TO"
    bool compressionOnlyTest = false;  // "CO", kept
    bool axialShortening = false;      // "AS": bowing factor
};

using TKinematicMatrix = std::array<std::array<double, 12>, 6>;
using TEquilibriumMatrix = std::array<std::array<double, 6>, 12>;
using TNaturalMatrix = std::array<std::array<double, 6>, 6>;

TKinematicMatrix SmallDisplacementKinematics(double length);
// Large-displacement terms from dw = d9 - d3, dv = d8 - d2 and t = d6; dw is
// dropped in a two-dimensional analysis.
TKinematicMatrix LargeDisplacementKinematics(double length, double dw, double dv, double t,
                                             bool twoDimensional);
// G for member-axis end displacements d: large terms only with coordinate updating.
TKinematicMatrix MemberKinematics(double length, const TVector12& d, bool coordinateUpdating,
                                  bool twoDimensional);
// G' with the axial column carrying the full derivatives of the elongation.
TEquilibriumMatrix EquilibriumFromKinematics(const TKinematicMatrix& g);
TEquilibriumMatrix SmallDisplacementEquilibrium(double length);

// The state the natural stiffness depends on.
struct TTangentState {
    TNonlinearSettings settings;
    TVector12 endActions{};  // the member's current end actions (joint on member)
    bool twoDimensional = false;
};

TNaturalMatrix NaturalStiffness(const TMemberElement& element, const TTangentState& state);
// Its axial term: E A / L, times the bowing factor with "AS".
double NaturalAxialStiffness(const TMemberElement& element, const TTangentState& state);

// mode 1: H Kn H' (the tangent); mode 0: H Kn G (end forces of d, as f = M d).
TMatrix12 TangentMemberStiffness(const TMemberElement& element, const TTangentState& state,
                                 const TVector12& d, int mode);

// d (member axes) replaced by its deformational part: positions 1, 2, 3, 4, 8, 9
// zero, 5 := d2, 6 := d3, 7 := d1, 10 := d4, 11 := d6, 12 := d5 of the natural
// deformations of G d (small: the small-displacement G; else MemberKinematics).
void RemoveRigidBodyMotion(double length, TVector12& d, bool small, bool coordinateUpdating,
                           bool twoDimensional);

// Member-axis matrix of the tangent path: the activity test of tension-only and
// compression-only members on E A (d7 - d1) / L when the case tests them (an
// inactive member keeps a zero matrix), then H Kn H', with "P-D" plus the chord's
// geometric stiffness P/L across the member.
TMatrix12 NonlinearMemberAxisStiffness(const TMemberElement& element, const TTangentState& state,
                                       const TVector12& d, bool tensionOnly, bool compressionOnly);

// End forces of the nonlinear path for member-axis d: (H Kn G) d.
TVector12 NonlinearMemberEndForces(const TMemberElement& element, const TTangentState& state,
                                   const TVector12& d);

}  // namespace bw
