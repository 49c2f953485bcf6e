#pragma once
// The member of a nonlinear static result as its tangent stiffness, end forces,
// load vectors and shapes take it: the case's settings, the member's current end
// actions and end displacements, all read from the analysis through its results
// source, and the member's tension-only and compression-only flags.
#include "core/geometry/MemberTransform.h"
#include "mechanics/nonlinear/NonlinearMember.h"
#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

class TMemberResultsSource;
class TSectionLibrary;

// The displacements of the member's end joints in the key's result (global,
// end-1 joint then end-2 joint), carried through the rigid offsets to the
// member ends. A joint the results do not hold counts as not displaced.
TVector12 ResultMemberEndDisplacements(const TFrameModel& model, const TSectionLibrary& sections,
                                       const TMemberResultsSource& results, const ResultKey& key, int member);

// The nonlinear member of a nonlinear static key (kind 0, sub-kind 1): the
// settings of the key's case, the end actions held for the member (zero when
// none are held yet) and, with "P-D", the axes displaced by the result.
TNonlinearMember NonlinearMemberOf(const TFrameModel& model, const TSectionLibrary& sections,
                                   const TMemberResultsSource& results, const ResultKey& key, int member);

}  // namespace bw
