#pragma once
// The numbering of the structure's equations: six degrees of freedom per joint, in
// global axes (x, y, z, then rotations about x, y, z). A free degree of freedom gets an
// equation 1..n; a restrained one -1 (its reaction is kept, its displacement is the
// prescribed one); one with nothing to solve 0 (a joint without elements, or the
// rotations of a joint at which every element end is pinned). Linked degrees of freedom
// share their master's number. The user's joint numbering is never changed.
#include <array>
#include <vector>

namespace bw {

class TFrameModel;

constexpr int kRestrainedDof = -1;
constexpr int kUnsolvedDof = 0;

struct TActiveDof {
    int equationCount = 0;
    int restrainedCount = 0;
    // Per joint (joint n at n - 1): the equation of each direction, -1 or 0.
    std::vector<std::array<int, 6>> equations;
    // Per joint: the restrained degree of freedom (1..restrainedCount) each direction
    // answers to, 0 for a free one; linked joints share their master's.
    std::vector<std::array<int, 6>> restrained;
    // Per restrained degree of freedom (r at r - 1): its prescribed displacement, and the
    // joint and direction whose support holds it (a link's master).
    std::vector<double> prescribed;
    std::vector<int> restrainedJoint;
    std::vector<int> restrainedDirection;
    // Per joint: true when no member or spring member ends at it.
    std::vector<char> unconnected;

    // The joint and direction (1..6) that first uses equation e; false when none does.
    bool Locate(int equation, int& joint, int& direction) const;
};

// Numbers the model's degrees of freedom from its supports, links, members, spring
// members and joint springs. Inactive members and spring members count as absent. A
// plane frame (the model in the global XY plane, analysed in 2D) has nothing to solve out
// of its plane: z, and the rotations about x and y. 0, or kErrorOutOfMemory.
int SetUpActiveDOF(const TFrameModel& model, TActiveDof& dof, bool planeFrame = false);

}  // namespace bw
