#pragma once
// The nonlinear static (sub-kind 1) paths of the member matrices and vectors:
// tangent stiffness in global axes, end forces, equivalent load vectors with
// the beam-column terms of full-length uniform loads, and shape coefficients
// in the stability form. They reuse the linear kernels wherever the axial force
// changes nothing.
//
// Member axes are those of the end positions and roll, or with the case's "P-D"
// setting those of the member displaced by the results of the case
// (DisplacedMemberAxes); either way they are held in TNonlinearMember.
#include <vector>

#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/element/MemberShape.h"
#include "mechanics/nonlinear/TangentStiffness.h"

namespace bw {

// Rows are the member axes x', y', z' in global components: member = axes * global.
TMatrix3 PlainMemberAxes(const TMemberElement& element);
// The axes of the member moved by the end displacements of a result (global
// axes at the member ends, offsets applied).
TMatrix3 DisplacedMemberAxes(const TMemberElement& element, const TVector12& endDisplacements);

struct TNonlinearMember {
    TMemberElement element;
    TTangentState state;
    bool tensionOnly = false;
    bool compressionOnly = false;
    TMatrix3 axes{};
};

// state.settings.displacedAxes picks the displaced axes of slotEndDisplacements.
TNonlinearMember MakeNonlinearMember(const TMemberElement& element, const TTangentState& state,
                                     const TVector12& slotEndDisplacements, bool tensionOnly,
                                     bool compressionOnly);

// 12-vectors of end triples between global and member axes with member.axes.
void ToMemberAxes(const TNonlinearMember& member, TVector12& v);
void ToGlobalAxes(const TNonlinearMember& member, TVector12& v);

// Whether the beam-column forms apply: "P-d" on and |P| > 1 N.
bool UsesStabilityForm(const TNonlinearMember& member);
// Whether the shapes of the x'-y' plane (xy) or the x'-z' plane take it (the plane
// having a rigidity), and whether they are stored in the series form.
bool UsesStabilityShape(const TNonlinearMember& member, bool xy);
bool UsesSeriesShape(const TNonlinearMember& member, bool xy);

// The tangent stiffness of the member in global axes at the member ends (the
// caller then applies the rigid offsets, linked joints and joint axes as for
// the linear matrix). d: the case's current displacements of the member ends,
// global axes.
TMatrix12 NonlinearMemberStiffness(const TNonlinearMember& member, TVector12 d);

// End forces (H Kn G) d; d: global displacements of the member ends, replaced
// by the member-axis values ("P-D": displaced axes; otherwise plain axes with
// the rigid-body motion removed when coordinates are updated).
TVector12 NonlinearEndForces(const TNonlinearMember& member, TVector12& d);

// A member load as member-axis loads, one per non-zero component: factor
// applied, global distributed loads projected, global components resolved with
// member.axes.
std::vector<TMemberLoadValues> MemberAxisComponentLoads(const TNonlinearMember& member,
                                                        const TMemberLoadValues& load,
                                                        double factor);

// Equivalent load vector in member axes at the member ends; with `global` in
// global axes at the joints.
TVector12 NonlinearMemberLoadVector(const TNonlinearMember& member, const TMemberLoadValues& load,
                                    double factor, bool global);

// Thermal loads change nothing under axial force; only the axes of `global` differ.
TVector12 NonlinearThermalVector(const TNonlinearMember& member, const TThermalLoadValues& load,
                                 double factor, bool global);

// The forces then the moments that the joint exerts on end `end` (1 or 2) in
// global axes, from the member's stored member-axis end actions.
void NonlinearEndActionsToGlobal(const TNonlinearMember& member, const TVector12& endActions,
                                 int end, double out[6]);

// Shape coefficients from the end displacements (global at the member ends,
// replaced by their deformational member-axis part) and of one member load.
TMemberShape NonlinearMemberShapeFromEnds(const TNonlinearMember& member, TVector12& d);
TMemberShape NonlinearMemberLoadShape(const TNonlinearMember& member,
                                      const TMemberLoadValues& load);

}  // namespace bw
