#include "bench/support/BuildingFrame.h"

namespace bw::bench {

std::array<int, 12> TBuildingFrame::MemberEquations(const TFrameMember& m) const {
    std::array<int, 12> eqs{};
    for (int d = 0; d < 6; ++d) {
        eqs[d] = equations[m.joint1][d];
        eqs[6 + d] = equations[m.joint2][d];
    }
    return eqs;
}

TBuildingFrame MakeBuildingFrame(int baysX, int baysZ, int storeys, double bayX, double bayZ, double storey) {
    TBuildingFrame f;
    // A universal column and a universal beam of ordinary size.
    // A, Ix (major), Iy (minor), J, E, G.
    f.column = {1.66e-2, 3.42e-4, 1.14e-4, 3.0e-6, 200e9, 80e9};
    f.beam = {0.95e-2, 3.30e-4, 1.25e-5, 0.6e-6, 200e9, 80e9};
    const int levels = storeys + 1;
    const auto id = [&](int ix, int iz, int level) { return (ix * (baysZ + 1) + iz) * levels + level; };
    const int jointCount = (baysX + 1) * (baysZ + 1) * levels;
    f.joints.resize(jointCount);
    f.equations.resize(jointCount);
    int next = 1;
    for (int ix = 0; ix <= baysX; ++ix) {
        for (int iz = 0; iz <= baysZ; ++iz) {
            for (int level = 0; level < levels; ++level) {
                const int j = id(ix, iz, level);
                f.joints[j] = {ix * bayX, level * storey, iz * bayZ};
                for (int d = 0; d < 6; ++d) f.equations[j][d] = level == 0 ? -1 : next++;
            }
        }
    }
    f.equationCount = next - 1;
    for (int ix = 0; ix <= baysX; ++ix) {
        for (int iz = 0; iz <= baysZ; ++iz) {
            for (int level = 1; level < levels; ++level) {
                f.members.push_back({id(ix, iz, level - 1), id(ix, iz, level), true});
                if (ix > 0) f.members.push_back({id(ix - 1, iz, level), id(ix, iz, level), false});
                if (iz > 0) f.members.push_back({id(ix, iz - 1, level), id(ix, iz, level), false});
            }
        }
    }
    return f;
}

std::vector<double> BuildingLoadCases(const TBuildingFrame& frame) {
    const int n = frame.equationCount;
    std::vector<double> loads(2 * static_cast<std::size_t>(n), 0.0);
    for (const auto& eqs : frame.equations) {
        if (eqs[1] > 0) loads[eqs[1] - 1] = -50e3;
        if (eqs[0] > 0) loads[n + eqs[0] - 1] = 10e3;
    }
    return loads;
}

}  // namespace bw::bench
