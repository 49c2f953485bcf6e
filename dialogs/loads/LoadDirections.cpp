/*
 * Turns a projection and a kind of dialog into the signed axes of the six buttons, and a chosen
 * axis into the direction or kind code stored with a load. The button tables derive from the
 * screen axes of the plane view, so a view's orientation is written down once. The codes drop the
 * axis's sign, which the caller has to carry in the magnitude.
 */
#include "dialogs/loads/LoadDirections.h"

#include <cstdlib>

namespace bw {

namespace {
constexpr int kX = 1, kY = 2, kZ = 3;
constexpr int k3D = 7;
constexpr TLoadButtons kAll3D = {-kY, kY, kX, -kX, kZ, -kZ};
// The built-in symbols of a distributed load pointing down, up, right and left.
constexpr int kDistributedLoadDown = 251, kDistributedLoadUp = 252, kDistributedLoadRight = 253,
              kDistributedLoadLeft = 254;
}  // namespace

TScreenAxes ScreenAxesOf(int projection) {
    switch (projection) {
        // In each row, right crossed with up (the opposite of down) gives the axis towards the
        // viewer: here x cross y is z. A changed row must keep this, or moments turn the wrong
        // way.
        case 1: return {-kY, kX, kZ};
        case 2: return {kZ, kX, kY};
        case 3: return {-kY, -kZ, kX};
        case 4: return {-kY, kZ, -kX};
        case 5: return {-kY, -kX, -kZ};
        case 6: return {-kZ, kX, -kY};
        default: return {};
    }
}

TLoadButtons LoadButtonAxes(TLoadButtonSet set, int projection) {
    if (projection == k3D) return kAll3D;
    const TScreenAxes s = ScreenAxesOf(projection);
    // Down is 0 only for a projection outside 1..6, which leaves all six buttons hidden.
    if (s.down == 0) return {};
    switch (set) {
        case TLoadButtonSet::PointLoad: return {s.down, -s.down, s.right, -s.right, 0, 0};
        case TLoadButtonSet::Force:
        // Left comes before right here, the reverse of the point load's order.
        case TLoadButtonSet::Distributed: return {s.down, -s.down, -s.right, s.right, 0, 0};
        case TLoadButtonSet::Moment: return {s.towardsViewer, -s.towardsViewer, 0, 0, 0, 0};
    }
    return {};
}

TLoadButtons DistributedLoadButtonSymbols(int projection) {
    if (projection == k3D || ScreenAxesOf(projection).down == 0) return {};
    return {kDistributedLoadDown, kDistributedLoadUp, kDistributedLoadLeft, kDistributedLoadRight, 0, 0};
}

TLoadButtons LocalLoadButtonAxes() { return {-kY, -kX, -kZ, kY, kX, kZ}; }

int MemberLoadKindOf(TMemberLoadForm form, int axis, bool local) {
    // A distributed load along -z gives 4 + 10 * 2 = 24, or -24 in member axes.
    const int kind = static_cast<int>(form) + 10 * (std::abs(axis) - 1);
    return local ? -kind : kind;
}

int JointLoadDirectionOf(bool moment, int axis, bool local) {
    const int direction = std::abs(axis) + (moment ? 3 : 0);
    return local ? -direction : direction;
}

}  // namespace bw
