#pragma once
// Regular 3D building frames for the solver benchmark: nx by nz bays in plan, a number
// of storeys, every base joint fixed, global Y vertical. Joints are numbered column
// line by column line (the whole height of one plan position, then the next), the way
// a frame built by copying column lines comes out, and each free joint gets six
// consecutive equations.
#include <array>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "mechanics/element/MemberElement.h"

namespace bw::bench {

struct TFrameMember {
    int joint1 = 0;  // 0-based
    int joint2 = 0;
    bool isColumn = false;
};

struct TBuildingFrame {
    std::vector<TPoint3D> joints;
    std::vector<std::array<int, 6>> equations;  // per joint, 1-based, -1 when restrained
    std::vector<TFrameMember> members;
    int equationCount = 0;
    TElementSection column;
    TElementSection beam;

    // The twelve equations of a member's two ends.
    std::array<int, 12> MemberEquations(const TFrameMember& m) const;
    const TElementSection& SectionOf(const TFrameMember& m) const { return m.isColumn ? column : beam; }
};

// bayX, bayZ and storey are the bay widths and the storey height in metres.
TBuildingFrame MakeBuildingFrame(int baysX, int baysZ, int storeys, double bayX = 6.0, double bayZ = 7.5,
                                 double storey = 3.6);

// Two load cases one after the other: gravity (a downward force at every free joint)
// and wind (a force in +x at every free joint).
std::vector<double> BuildingLoadCases(const TBuildingFrame& frame);

}  // namespace bw::bench
