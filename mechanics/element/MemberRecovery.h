#pragma once
// After a solution: a member's twelve end actions and sixteen shape
// coefficients from the displacements of its end joints, and the stored end
// actions served back. Dispatches on the result key: a nonlinear static key
// takes the tangent path (H Kn G, rigid-body removal, displaced axes with "P-D",
// the stability form of the shapes), reading the case's settings and the
// member's current end actions and displacements through the analysis's results
// source; without a source it is refused with 0.
//
// Loads are taken at the member ends: the recovery subtracts the member-axis
// load vectors before any offset step, the same vectors the load set-up carries
// through the offsets to the joints, so a loaded member with rigid offsets
// stores the actions at its ends.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/MemberShape.h"
#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

// d: the global displacements of the member ends (offsets already applied),
// replaced by their member-axis values; f := K d in member axes (nonlinear:
// (H Kn G) d with the context's results source). The context is set up again
// when it was for another model or key.
int MemberEndForces(const TFrameModel& model, ElementContext& context, const ResultKey& key,
                    int member, TVector12& d, TVector12& f);

// The twelve end actions to store for one member and result: joint
// displacements (global, end-1 joint then end-2 joint) carried through the
// offsets, K d, and for a static key minus the load vectors of the active
// member and thermal loads of the key's case on the member. An inactive member
// (attribute 2) gets zeros.
int RecoverMemberEndActions(const TFrameModel& model, const ResultKey& key, int member,
                            const TVector12& jointDisplacements, TVector12& out,
                            const TMemberResultsSource* results = nullptr);

// The forces then the moments that the joint exerts on end `end` (1 or 2), in
// global axes, from the member's stored member-axis end actions ("P-D": through
// the displaced axes of the result).
int MemberEndActionsGlobal(const TFrameModel& model, const ResultKey& key, int member, int end,
                           const TVector12& stored, double out[6],
                           const TMemberResultsSource* results = nullptr);

// Component k (1-12) of member n's stored end actions; memberArray holds
// twelve values per member, member 1 first.
double MemberEndAction(const float* memberArray, int member, int k);

// The end part of the shape coefficients; d as for MemberEndForces. Positions
// 3 and 4 of out are left as they are.
int MemberShapeFromEnds(const TFrameModel& model, const ResultKey& key, int member, TVector12& d,
                        TMemberShape& out, const TMemberResultsSource* results = nullptr);
// The part of member load i, or of thermal load i, of the static case named by
// key.index (out zeroed first). 0 for a load that does not exist, or a member
// load of a nonlinear key without results. A temperature load bends the
// member alike under axial force.
int MemberLoadShape(const TFrameModel& model, const ResultKey& key, int i, TMemberShape& out,
                    const TMemberResultsSource* results = nullptr);
int ThermalLoadShape(const TFrameModel& model, const ResultKey& key, int i, TMemberShape& out);

// The shape coefficients to store for one member and result: the end part
// from the joint displacements and, for a static key, the parts of the active
// member and thermal loads on the member, of the key's case or, with
// everyStaticCase (staged solution), of every case that is not a factored
// copy. Positions 3 and 4 of out are left as they are; an inactive member gets
// zeros elsewhere.
int RecoverMemberShape(const TFrameModel& model, const ResultKey& key, int member,
                       const TVector12& jointDisplacements, bool everyStaticCase,
                       TMemberShape& out, const TMemberResultsSource* results = nullptr);

}  // namespace bw
