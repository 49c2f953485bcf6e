/*
 * Carries element matrices, loads and displacements between the joints' global terms and the terms
 * the equations are counted in. Each route uses the same product, link transform times joint-axes
 * rotation: matrices take the two steps one after the other, while TJointDofBlocks keeps the
 * product per joint. Stiffness, loads and displacements agree only while both routes keep that
 * order. BuildJointBlocks must run before ToGlobal and LoadToDofs, and again once links, joint
 * positions or joint axes change. The spring member functions use the same steps for stiffness,
 * and recover end actions from displacements that are already global.
 */
#include "analysis/static/ModelElements.h"

#include <algorithm>
#include <cmath>

#include "results/ElementEnds.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/RigidOffset.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// The master and the linked directions of a joint that a link group ties to another
// joint (through the joints' link cache); 0 when it is not such a joint.
int LinkMasterOf(const TFrameModel& model, int joint, const std::array<int32_t, 6>*& dof) {
    // The first group in range with another joint as a valid master decides, and later groups are
    // not looked at. `dof` then points into the model's own group record, so it lasts no longer
    // than that record; on 0 it is left as it was.
    for (int16_t g : model.Joints.At(joint).LinkGroups) {
        if (g < 1 || g > model.LinkGroups.Count()) continue;
        const TLinkGroup& group = model.LinkGroups.At(g);
        if (group.MasterJoint == joint || group.MasterJoint < 1 || group.MasterJoint > model.Joints.Count()) continue;
        dof = &group.Dof;
        return group.MasterJoint;
    }
    return 0;
}

// K := T' K T through the links of the end joints; an element of unlinked joints, as
// most are, is left as it is without forming T.
void ApplyLinks(const TFrameModel& model, int joint1, int joint2, TMatrix12& k) {
    const std::array<int32_t, 6>* dof = nullptr;
    // Only the zero test matters here, since the second call may overwrite `dof`;
    // LinkedJointTransform looks up each end again.
    if (LinkMasterOf(model, joint1, dof) == 0 && LinkMasterOf(model, joint2, dof) == 0) return;
    TMatrix12 t;
    if (LinkedJointTransform(model, joint1, joint2, t)) ApplyTransform12(k, t);
}

// The same through the end joints' own axes.
void ApplyAxes(const TFrameModel& model, int joint1, int joint2, TMatrix12& k) {
    const TPoint3D angles1 = JointAxisAngles(model, joint1), angles2 = JointAxisAngles(model, joint2);
    if (IsZeroVector(angles1) && IsZeroVector(angles2)) return;
    TMatrix12 t;
    if (JointAxesTransform12(angles1, angles2, t)) ApplyTransform12(k, t);
}

// Links first, then axes, gives A'(L' K L)A, which is B' K B for the B = L A that BuildJointBlocks
// forms. Swapping the two would put the stiffness in other terms than the loads.
void ApplyJointSteps(const TFrameModel& model, int joint1, int joint2, TMatrix12& k) {
    ApplyLinks(model, joint1, joint2, k);
    ApplyAxes(model, joint1, joint2, k);
}

}  // namespace

void TJointDofBlocks::BuildJointBlocks(const TFrameModel& model) {
    const int joints = model.Joints.Count();
    jointBlocks.assign(static_cast<std::size_t>(joints), TJointBlock{});
    hasBlock.assign(static_cast<std::size_t>(joints), 0);
    for (int j = 1; j <= joints; ++j) {
        TMatrix12 link, axes;
        // Both calls are made before the test because each sets its matrix to the identity even
        // when it returns false, so the product below holds when only one applies. The joint
        // stands as end 1, and just the upper left 6x6 block is read.
        const bool linked = LinkedJointTransform(model, j, j, link);
        const bool turned = JointAxesTransform12(JointAxisAngles(model, j), TPoint3D{}, axes);
        if (!linked && !turned) continue;
        hasBlock[j - 1] = 1;
        TJointBlock& b = jointBlocks[j - 1];
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                double s = 0.0;
                for (int k = 0; k < 6; ++k) s += link[r][k] * axes[k][c];
                b[r][c] = s;
            }
        }
    }
}

// `q` and `u` must be separate arrays: u[r] is cleared while q is still being read.
void TJointDofBlocks::ToGlobal(int joint, const double q[6], double u[6]) const {
    if (!hasBlock[joint - 1]) {
        std::copy_n(q, 6, u);
        return;
    }
    const TJointBlock& b = jointBlocks[joint - 1];
    for (int r = 0; r < 6; ++r) {
        u[r] = 0.0;
        for (int c = 0; c < 6; ++c) u[r] += b[r][c] * q[c];
    }
}

// The transpose of ToGlobal, so that loads do the same work on q as on u. With the joint 2 along x
// from its master, z translation and y rotation linked and no joint axes, u_z = -2 theta_y, and a
// z load of 10 adds -20 to the moment about y.
void TJointDofBlocks::LoadToDofs(int joint, const double p[6], double q[6]) const {
    if (!hasBlock[joint - 1]) {
        std::copy_n(p, 6, q);
        return;
    }
    const TJointBlock& b = jointBlocks[joint - 1];
    for (int c = 0; c < 6; ++c) {
        q[c] = 0.0;
        for (int r = 0; r < 6; ++r) q[c] += b[r][c] * p[r];
    }
}

bool JointAxesTransform12(const TPoint3D& angles1, const TPoint3D& angles2, TMatrix12& t) {
    t = IdentityMatrix12();
    const TPoint3D* angles[2] = {&angles1, &angles2};
    bool any = false;
    for (int end = 0; end < 2; ++end) {
        if (IsZeroVector(*angles[end])) continue;
        any = true;
        const TMatrix3 r = JointAxesRotation(*angles[end]);
        for (int block = 0; block < 2; ++block) {
            // First row of a 3x3 block: 0 and 3 for end 1, 6 and 9 for end 2. Translations and
            // rotations of an end turn by the same matrix.
            const int o = 6 * end + 3 * block;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) t[o + i][o + j] = r[i][j];
            }
        }
    }
    return any;
}

bool LinkedJointTransform(const TFrameModel& model, int joint1, int joint2, TMatrix12& t) {
    t = IdentityMatrix12();
    bool any = false;
    const int joints[2] = {joint1, joint2};
    for (int end = 0; end < 2; ++end) {
        const std::array<int32_t, 6>* dof = nullptr;
        const int master = LinkMasterOf(model, joints[end], dof);
        if (master == 0) continue;
        // The vector runs from the master to the joint; reversing it would change the sign of each
        // coupling term.
        const TPoint3D r = SubtractVectors(model.Joints.At(joints[end]).Position, model.Joints.At(master).Position);
        // u = u_master + theta_master x r, for translations and rotations both linked.
        const double coupling[3][3] = {{0.0, r.z, -r.y}, {-r.z, 0.0, r.x}, {r.y, -r.x, 0.0}};
        for (int i = 0; i < 3; ++i) {
            if (!(*dof)[i]) continue;
            for (int k = 0; k < 3; ++k) {
                // A zero term is skipped so that a joint at its master's position does not set
                // `any`, and callers can leave out a multiplication by the identity.
                if (!(*dof)[3 + k] || coupling[i][k] == 0.0) continue;
                t[6 * end + i][6 * end + 3 + k] = coupling[i][k];
                any = true;
            }
        }
    }
    return any;
}

void TAnalysisJointSteps::ApplyLinkedJoints(const TFrameModel& model, int member, TMatrix12& k) const {
    const TMember& r = model.Members.At(member);
    ApplyLinks(model, r.EndJoint(1), r.EndJoint(2), k);
}

void TAnalysisJointSteps::ApplyJointAxes(const TFrameModel& model, int member, TMatrix12& k) const {
    const TMember& r = model.Members.At(member);
    ApplyAxes(model, r.EndJoint(1), r.EndJoint(2), k);
}

TMatrix12 SpringMemberStiffnessAtJoints(const TFrameModel& model, int spring) {
    const TSpringMember& s = model.SpringMembers.At(spring);
    TMatrix12 k = ZeroMatrix12();
    for (int i = 0; i < 6; ++i) {
        const double ki = s.Stiffnesses[i];
        // Equal movement of both ends gives no force, as each row sums to zero: a stiffness of 5
        // puts 5 on the two diagonal places and -5 on the two that join the ends.
        k[i][i] = k[i + 6][i + 6] = ki;
        k[i][i + 6] = k[i + 6][i] = -ki;
    }
    // The turn into global axes comes first because the offset, link and joint-axes transforms
    // that follow are written for a global matrix.
    TransformMatrix12(model.Joints.At(s.EndJoint(1)).Position, model.Joints.At(s.EndJoint(2)).Position,
                      s.RollAngle, k);
    if (s.HasEndOffset(1) || s.HasEndOffset(2)) {
        const TMemberGeometry g = SpringMemberGeometry(model, spring);
        ApplyTransform12(k, RigidOffsetTransform12(g.EndOffsetVector(1, 1), g.EndOffsetVector(2, 1)));
    }
    ApplyJointSteps(model, s.EndJoint(1), s.EndJoint(2), k);
    return k;
}

// `d` is a working copy, changed in place from joint to offset end and then to the spring's own
// axes. With a stiffness of 5, end movements of 0.3 and 0.1 in one direction give 1 at end 1 and
// -1 at end 2.
TVector12 SpringMemberEndActions(const TFrameModel& model, int spring, TVector12 d) {
    const TSpringMember& s = model.SpringMembers.At(spring);
    MemberOffsetTransform(model, kSpringMemberElement, spring, d);
    // The axes of the stiffness: from joint to joint.
    GlobalToMember12(model.Joints.At(s.EndJoint(1)).Position, model.Joints.At(s.EndJoint(2)).Position, s.RollAngle, d);
    TVector12 f{};
    for (int i = 0; i < 6; ++i) {
        f[i] = s.Stiffnesses[i] * (d[i] - d[i + 6]);
        f[i + 6] = -f[i];
    }
    return f;
}

}  // namespace bw
