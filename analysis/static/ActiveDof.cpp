#include "analysis/static/ActiveDof.h"

#include <cmath>
#include <new>

#include "analysis/static/ModelElements.h"
#include "core/containers/Allocation.h"
#include "core/geometry/MemberTransform.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/queries/EndFixity.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

// The joint whose degree of freedom k joint j takes through the link groups (the joints'
// link cache, which the run rebuilds first); j itself when it is not linked in k. Chains of
// groups are followed; a loop ends where it closes.
int MasterFor(const TFrameModel& model, int j, int k, int jointCount) {
    int current = j;
    for (int step = 0; step < jointCount; ++step) {
        const int g = model.Joints.At(current).LinkGroups[k - 1];
        if (g < 1 || g > model.LinkGroups.Count()) return current;
        const int next = model.LinkGroups.At(g).MasterJoint;
        if (next == current || next < 1 || next > jointCount || next == j) return current;
        current = next;
    }
    return current;
}

}  // namespace

bool TActiveDof::Locate(int equation, int& joint, int& direction) const {
    for (std::size_t j = 0; j < equations.size(); ++j) {
        for (int k = 0; k < 6; ++k) {
            if (equations[j][k] == equation) {
                joint = static_cast<int>(j) + 1;
                direction = k + 1;
                return true;
            }
        }
    }
    return false;
}

namespace {

void NumberDegreesOfFreedom(const TFrameModel& model, TActiveDof& out, bool planeFrame) {
    const int n = model.Joints.Count();
    out.equations.assign(n, {});
    out.restrained.assign(n, {});
    out.unconnected.assign(n, 1);

    // Which joints elements reach, and which global rotations of a joint some element
    // holds: a member end holds the rotations about the member axes it is fixed in, and
    // every global direction those axes have a part along. A rotation nothing holds (all
    // ends pinned there) has nothing to solve; one that only a skew member's release
    // leaves free is left to the factorisation to report.
    std::vector<std::array<char, 3>> rotationHeld(n, std::array<char, 3>{});
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const TMember& r = model.Members.At(m);
        if (!IsAnalysedElement(r, n)) continue;
        const TMemberGeometry g = MemberGeometry(model, m);
        const TMatrix3 axes = MemberAxesFromDirection(g.Vector(), r.RollAngle);
        for (int end = 1; end <= 2; ++end) {
            const int j = r.EndJoint(end) - 1;
            out.unconnected[j] = 0;
            for (int a = 0; a < 3; ++a) {
                if (!IsEndFixed(model, m, end, 4 + a, true)) continue;
                for (int k = 0; k < 3; ++k) {
                    if (std::fabs(axes[k][a]) > 1e-9) rotationHeld[j][k] = 1;
                }
            }
        }
    }
    for (const TSpringMember& s : model.SpringMembers) {
        if (!IsAnalysedElement(s, n)) continue;
        for (int end = 1; end <= 2; ++end) {
            out.unconnected[s.EndJoint(end) - 1] = 0;
            rotationHeld[s.EndJoint(end) - 1] = {1, 1, 1};
        }
    }
    std::vector<std::array<char, 6>> supported(n, std::array<char, 6>{});
    std::vector<std::array<double, 6>> shift(n, std::array<double, 6>{});
    for (const TJointSupport& s : model.Supports) {
        if (s.Joint < 1 || s.Joint > n) continue;
        for (int k = 1; k <= 6; ++k) {
            if (!s.Restrains(k) || !(s.ActiveDirections & ActiveDirectionBit(k))) continue;
            supported[s.Joint - 1][k - 1] = 1;
            shift[s.Joint - 1][k - 1] = s.Displacements[k - 1];
        }
    }
    for (const TJointSpring& s : model.Springs) {
        const int k = s.AbsDirection();
        if (s.Joint >= 1 && s.Joint <= n && s.Active && k >= 4 && k <= 6) rotationHeld[s.Joint - 1][k - 4] = 1;
    }

    // Masters first: a linked joint takes its master's numbers afterwards. A restraint of
    // any joint of a link restrains the shared degree of freedom.
    std::vector<std::array<int, 6>> master(n);
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= 6; ++k) {
            const int mj = MasterFor(model, j, k, n);
            master[j - 1][k - 1] = mj;
            if (mj != j && supported[j - 1][k - 1] && !supported[mj - 1][k - 1]) {
                supported[mj - 1][k - 1] = 1;
                shift[mj - 1][k - 1] = shift[j - 1][k - 1];
            }
        }
    }
    for (int j = 1; j <= n; ++j) {
        // The held rotations are found in global axes; a joint whose directions follow its
        // own axes counts a rotation as idle only when none is held at all.
        if (!IsZeroVector(JointAxisAngles(model, j))) {
            const auto& held = rotationHeld[j - 1];
            if (held[0] || held[1] || held[2]) rotationHeld[j - 1] = {1, 1, 1};
        }
        for (int k = 1; k <= 6; ++k) {
            if (master[j - 1][k - 1] != j) continue;
            const bool linked = model.Joints.At(j).IsLinked(k);
            const bool outOfPlane = planeFrame && (k == 3 || k == 4 || k == 5);
            const bool idle = outOfPlane || (!linked && (out.unconnected[j - 1] ||
                                                         (k >= 4 && !rotationHeld[j - 1][k - 4])));
            if (supported[j - 1][k - 1] && !outOfPlane) {
                out.equations[j - 1][k - 1] = kRestrainedDof;
                out.restrained[j - 1][k - 1] = ++out.restrainedCount;
                out.prescribed.push_back(shift[j - 1][k - 1]);
                out.restrainedJoint.push_back(j);
                out.restrainedDirection.push_back(k);
            } else if (idle) {
                out.equations[j - 1][k - 1] = kUnsolvedDof;
            } else {
                out.equations[j - 1][k - 1] = ++out.equationCount;
            }
        }
    }
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= 6; ++k) {
            const int mj = master[j - 1][k - 1];
            if (mj == j) continue;
            out.equations[j - 1][k - 1] = out.equations[mj - 1][k - 1];
            out.restrained[j - 1][k - 1] = out.restrained[mj - 1][k - 1];
        }
    }
}

}  // namespace

int SetUpActiveDOF(const TFrameModel& model, TActiveDof& dof, bool planeFrame) {
    // The working arrays take about 120 bytes a joint; ask the gate once for all of them.
    if (!AllocationPermitted(static_cast<std::size_t>(model.Joints.Count()) * 120)) return kErrorOutOfMemory;
    TActiveDof out;
    try {
        NumberDegreesOfFreedom(model, out, planeFrame);
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
    dof = std::move(out);
    return 0;
}

}  // namespace bw
