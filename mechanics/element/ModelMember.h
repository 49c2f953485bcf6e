#pragma once
// The element kernels' plain inputs read from the frame model: section values
// through the member's section, shear areas by the shear attributes, the end
// fixity of the three rotations with joint hinges counted, end positions and
// rigid offsets in global axes; and the load records as the kernels take them.
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/MemberElement.h"
#include "mechanics/element/MemberLoads.h"
#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

class TSectionLibrary;

// The section values come from `sections`; a section that it does not hold gives zeros.
TMemberElement MemberElementOf(const TFrameModel& model, const TSectionLibrary& sections, int member);

// A member or spring member the analysis takes: not switched off, both ends joints of the
// model.
bool IsAnalysedElement(const TMemberCommon& r, int jointCount);

TMemberLoadValues MemberLoadValuesOf(const TMemberLoad& load);
TThermalLoadValues ThermalLoadValuesOf(const TThermalLoad& load);

// 1 when the member takes part: always, unless the key is a static case whose
// settings test tension-only and compression-only members (caseTestsTension,
// the case's "TO"); then by the axial force E A (d7 - d1) / L of its member-axis
// end displacements. Mode shapes and time-history items have no such setting.
int IsMemberEffective(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key, int member,
                      const TVector12& d, bool caseTestsTension);

// Static load case n (1-based); nullptr outside the model's cases.
const TLoadCase* StaticLoadCaseOf(const TFrameModel& model, int caseIndex);
// Member load i (thermal load i) of static case n; nullptr unless the load and
// its member exist.
const TMemberLoad* CaseMemberLoad(const TFrameModel& model, int caseIndex, int i);
const TThermalLoad* CaseThermalLoad(const TFrameModel& model, int caseIndex, int i);

// The steps after the rigid offsets that belong to the analysis engine: its
// linked-joint transformation and the end joints' own axes. Each replaces k by
// T' k T, or leaves it alone when the member's end joints need nothing.
class TJointTransformSteps {
public:
    virtual ~TJointTransformSteps() = default;
    virtual void ApplyLinkedJoints(const TFrameModel& model, int member, TMatrix12& k) const = 0;
    virtual void ApplyJointAxes(const TFrameModel& model, int member, TMatrix12& k) const = 0;
};

}  // namespace bw
