#pragma once
// After a solution: a member's twelve end actions and sixteen shape
// coefficients from the displacements of its end joints, and the stored end
// actions served back. Dispatches on the result key; a nonlinear static key is
// refused with 0 until its path (tangent stiffness, rigid-body removal,
// displaced axes) exists.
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
// replaced by their member-axis values; f := K d in member axes.
int MemberEndForces(const TFrameModel& model, ElementContext& context, const ResultKey& key,
                    int member, TVector12& d, TVector12& f);

// The twelve end actions to store for one member and result: joint
// displacements (global, end-1 joint then end-2 joint) carried through the
// offsets, K d, and for a static key minus the load vectors of the active
// member and thermal loads of the key's case on the member. An inactive member
// (attribute 2) gets zeros.
int RecoverMemberEndActions(const TFrameModel& model, const ResultKey& key, int member,
                            const TVector12& jointDisplacements, TVector12& out);

// The forces then the moments that the joint exerts on end `end` (1 or 2), in
// global axes, from the member's stored member-axis end actions.
int MemberEndActionsGlobal(const TFrameModel& model, const ResultKey& key, int member, int end,
                           const TVector12& stored, double out[6]);

// Component k (1-12) of member n's stored end actions; memberArray holds
// twelve values per member, member 1 first.
double MemberEndAction(const float* memberArray, int member, int k);

// The end part of the shape coefficients; d as for MemberEndForces. Positions
// 3 and 4 of out are left as they are.
int MemberShapeFromEnds(const TFrameModel& model, const ResultKey& key, int member, TVector12& d,
                        TMemberShape& out);
// The part of member load i, or of thermal load i, of the static case named by
// key.index (out zeroed first). 0 for a nonlinear key or a load that does not
// exist.
int MemberLoadShape(const TFrameModel& model, const ResultKey& key, int i, TMemberShape& out);
int ThermalLoadShape(const TFrameModel& model, const ResultKey& key, int i, TMemberShape& out);

// The shape coefficients to store for one member and result: the end part
// from the joint displacements and, for a static key, the parts of the active
// member and thermal loads on the member, of the key's case or, with
// everyStaticCase (staged solution), of every case that is not a factored
// copy. Positions 3 and 4 of out are left as they are; an inactive member gets
// zeros elsewhere.
int RecoverMemberShape(const TFrameModel& model, const ResultKey& key, int member,
                       const TVector12& jointDisplacements, bool everyStaticCase,
                       TMemberShape& out);

}  // namespace bw
