// The joint dialogs' button codes and typed fields in every projection, as the dialogs'
// tables give them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "dialogs/joints/JointButtonTables.h"
#include "graphics/ViewState.h"

namespace bw {
namespace {

// Restraint codes: x 32, y 16, z 8, θx 4, θy 2, θz 1.
constexpr int X = 32, Y = 16, Z = 8, RX = 4, RY = 2, RZ = 1;

// Each list is indexed by projection number, so index 0 is a null placeholder that the loop from
// kFrontView never reads. Opposite views share a list: left uses right's, rear front's and bottom
// top's, because a pattern carries no sense that could flip.
TEST(JointButtonTables, RestraintPatternsInEveryProjection) {
    const std::vector<int> front{0, X | Y | Z, 63, Y, X, Y | RX | RZ, X | RY | RZ, RX | RY | RZ, RZ};
    const std::vector<int> top{0, X | Y | Z, 63, Z, X, Z | RX | RY, X | RY | RZ, RX | RY | RZ, RZ};
    const std::vector<int> right{0, X | Y | Z, 63, Y, Z, Y | RX | RZ, Z | RX | RY, RX | RY | RZ, RZ};
    // The 3D codes are the same bit sums written out: 56 = 32+16+8 holds the three translations,
    // 21 = 16+4+1 is Y with RX and RZ, and 14 = 8+4+2 is Z with RX and RY.
    const std::vector<int> threeD{0, 56, 63, 16, 32, 8, 21, 35, 14, 7, 1};
    const std::vector<int>* expected[] = {nullptr, &front, &top, &right, &right, &front, &top, &threeD};
    for (int type = kFrontView; type <= k3DView; ++type)
        EXPECT_EQ(RestraintPatternCodes(type), *expected[type]) << "projection " << type;
}

TEST(JointButtonTables, SpringButtonsInEveryProjection) {
    // No spring, vertical on the screen, horizontal, rotation about the screen normal.
    const std::vector<int> front{0, 2, 1, 6}, top{0, 3, 1, 5}, right{0, 2, 3, 4};
    // The 3D view has no single screen normal, so all six directions are offered, with y ahead of
    // x.
    const std::vector<int> threeD{0, 2, 1, 3, 4, 5, 6};
    const std::vector<int>* expected[] = {nullptr, &front, &top, &right, &right, &front, &top, &threeD};
    for (int type = kFrontView; type <= k3DView; ++type)
        EXPECT_EQ(SpringButtonCodes(type), *expected[type]) << "projection " << type;
}

// Unlike restraints and springs, these codes carry a sense, so opposite views need lists of their
// own. From front to rear the horizontal pair turns from -1, 1 to 1, -1 and the rotation pair from
// -6, 6 to 6, -6, while the vertical pair stays.
TEST(JointButtonTables, DisplacementButtonsInEveryProjection) {
    // Direction 1..6 (x .. θz), negative for the negative sense.
    const std::vector<int> expected[] = {
        {},
        {0, -2, 2, -1, 1, -6, 6},  // front
        {0, 3, -3, -1, 1, -5, 5},  // top
        {0, -2, 2, 3, -3, -4, 4},  // right
        {0, -2, 2, -3, 3, 4, -4},  // left
        {0, -2, 2, 1, -1, 6, -6},  // rear
        {0, -3, 3, -1, 1, 5, -5},  // bottom
        {0, -2, 2, 1, -1, 3, -3, -5, 5, 4, -4, 6, -6},
    };
    for (int type = kFrontView; type <= k3DView; ++type)
        EXPECT_EQ(DisplacementButtonCodes(type), expected[type]) << "projection " << type;
}

TEST(JointButtonTables, PlaneViewsLeaveTheirOwnDirectionsAndOneAngleToType) {
    using Six = std::array<bool, 6>;
    using Three = std::array<bool, 3>;
    // The flags run x, y, z, θx, θy, θz; a plane view keeps its two in-plane translations and the
    // rotation about its normal.
    const Six frontDirections{true, true, false, false, false, true};
    const Six topDirections{true, false, true, false, true, false};
    const Six sideDirections{false, true, true, true, false, false};
    const Six all{true, true, true, true, true, true};
    const Six* directions[] = {nullptr, &frontDirections, &topDirections, &sideDirections, &sideDirections,
                               &frontDirections, &topDirections, &all};
    // The one angle left to type is the turn about the view's normal: θz in front, θy in top, θx
    // in right.
    const Three angles[] = {{}, {false, false, true}, {false, true, false}, {true, false, false},
                            {true, false, false}, {false, false, true}, {false, true, false}, {true, true, true}};
    for (int type = kFrontView; type <= k3DView; ++type) {
        EXPECT_EQ(InPlaneDirections(type), *directions[type]) << "projection " << type;
        EXPECT_EQ(TypedOrientationAngles(type), angles[type]) << "projection " << type;
    }
}

}  // namespace
}  // namespace bw
