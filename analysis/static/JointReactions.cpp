/*
 * Gathers what the supports and the joint springs exert on each joint, turns it into global axes
 * and writes it, with six totals, into a result slot. Both shares are first summed in the joint's
 * own directions, where the degrees of freedom are defined, and a supported joint is then turned
 * once. The equation lookup also serves the assembly of the stiffness matrix, so a spring has a
 * reaction just where it gave stiffness.
 */
#include "analysis/static/JointReactions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "mechanics/geometry/JointAxes.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"

namespace bw {

int JointSpringEquation(const TFrameModel& model, const TActiveDof& dof, int spring) {
    const TJointSpring& s = model.Springs.At(spring);
    const int k = s.AbsDirection();
    if (!s.Active || s.Joint < 1 || s.Joint > model.Joints.Count() || k < 1 || k > 6) return 0;
    return std::max(dof.equations[s.Joint - 1][k - 1], 0);
}

bool StoreJointReactions(const TFrameModel& model, const TActiveDof& dof, const double* supportForces,
                         const double* springStretch, TResultSlot& slot) {
    const int joints = model.Joints.Count();
    std::vector<std::array<double, 6>> reaction(static_cast<std::size_t>(joints), std::array<double, 6>{});
    std::vector<char> supported(static_cast<std::size_t>(joints), 0);
    for (int r = 1; r <= dof.restrainedCount; ++r) {
        const int j = dof.restrainedJoint[r - 1];
        // Assigned, not added, so it has to run before the springs subtract their share.
        reaction[j - 1][dof.restrainedDirection[r - 1] - 1] = supportForces[r - 1];
        supported[j - 1] = 1;
    }
    for (int i = 1; i <= model.Springs.Count(); ++i) {
        const int eq = JointSpringEquation(model, dof, i);
        if (eq == 0) continue;
        const TJointSpring& s = model.Springs.At(i);
        // The spring pushes back: stiffness 5000 stretched by 0.002 gives -10.
        reaction[s.Joint - 1][s.AbsDirection() - 1] -= s.Stiffness * springStretch[eq - 1];
        supported[s.Joint - 1] = 1;
    }
    std::fill(slot.reactions.begin(), slot.reactions.end(), 0.0f);
    std::array<double, 6> totals{};
    for (int j = 1; j <= joints; ++j) {
        if (!supported[j - 1]) continue;
        double* v = reaction[j - 1].data();
        const TPoint3D angles = JointAxisAngles(model, j);
        VectorTransform3(angles, v);
        VectorTransform3(angles, v + 3);
        for (int k = 0; k < 6; ++k) {
            // On false the joints before this one are already stored and the totals are still the
            // old ones.
            if (!std::isfinite(v[k])) return false;
            slot.reactions[6 * (j - 1) + k] = static_cast<float>(v[k]);
            totals[k] += v[k];
        }
    }
    for (int k = 0; k < 6; ++k) slot.reactionTotals[k] = static_cast<float>(totals[k]);
    return true;
}

}  // namespace bw
