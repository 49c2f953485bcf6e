#pragma once
// The analysis engine's part of carrying element matrices onto the joints: linked joints
// and joint axes and the spring members' stiffness. Member matrices themselves come from
// member mechanics; the offset transfers that the result readers use, from the results.
#include <array>
#include <vector>

#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"
#include "mechanics/geometry/JointAxes.h"
#include "mechanics/element/ModelMember.h"

namespace bw {

class TFrameModel;

// Identity, and for each end whose angle vector is not zero that end's rotation twice on
// the diagonal of its 6x6 block. False when both are zero.
bool JointAxesTransform12(const TPoint3D& angles1, const TPoint3D& angles2, TMatrix12& t);

// The linked-joint transform of the two end joints: identity, and for an end whose
// joint is linked (not the master) the translations it shares with its master take the
// master's linked rotations through the vector from the master. False when neither end
// needs it.
bool LinkedJointTransform(const TFrameModel& model, int joint1, int joint2, TMatrix12& t);

// Every solution counts a joint's equations in the same terms ("q"): its joint axes, and
// for a linked joint the shared directions in its master's terms. Per joint u = B q gives
// global displacements; loads go the other way, q-loads = B' p.
using TJointBlock = std::array<std::array<double, 6>, 6>;
struct TJointDofBlocks {
    std::vector<TJointBlock> jointBlocks;  // joint n at n - 1
    std::vector<char> hasBlock;            // 0: B is the identity
    void BuildJointBlocks(const TFrameModel& model);
    void ToGlobal(int joint, const double q[6], double u[6]) const;
    void LoadToDofs(int joint, const double p[6], double q[6]) const;
};

// The linked-joint and joint-axes steps member mechanics applies after the offsets.
class TAnalysisJointSteps final : public TJointTransformSteps {
public:
    void ApplyLinkedJoints(const TFrameModel& model, int member, TMatrix12& k) const override;
    void ApplyJointAxes(const TFrameModel& model, int member, TMatrix12& k) const override;
};

// Spring member s's stiffness at its joints: six uncoupled springs in its own axes,
// turned into global axes, through its offsets, links and joint axes.
TMatrix12 SpringMemberStiffnessAtJoints(const TFrameModel& model, int spring);
// The actions on spring member s at its (offset) ends in its own axes, from its end
// joints' displacements (global axes, end 1 first): k (d1 - d2) at end 1 and its
// opposite at end 2, direction by direction.
TVector12 SpringMemberEndActions(const TFrameModel& model, int spring, TVector12 jointDisplacements);

}  // namespace bw
