// The Joint Orientation preview's arrows: the global axes in the view's plane and the
// local axes turned by the angles.
#include <gtest/gtest.h>

#include <numbers>

#include "dialogs/joints/AxesDiagram.h"
#include "graphics/ViewExtents.h"
#include "graphics/ViewState.h"

namespace bw {
namespace {

constexpr int kUnit = 20;

TEST(AxesDiagram, PlaneViewsLeaveOutTheAxisOutOfTheScreenAndTurnTheLocalAxes) {
    TViewState state = CreateViewState({0, 0, 400, 300}, false);
    state.SetProjection(kFrontView);
    const std::vector<TAxisArrow> plain = AxesDiagramArrows(state, {}, kUnit);
    ASSERT_EQ(plain.size(), 5u) << "z points out of the front view";
    EXPECT_EQ(plain[0].label, "x");
    EXPECT_EQ(plain[0].tip.x, 35) << "1.75 units to the right";
    EXPECT_EQ(plain[0].tip.y, 0);
    EXPECT_EQ(plain[1].label, "y");
    EXPECT_EQ(plain[1].tip.y, -35) << "up the screen";
    EXPECT_EQ(plain[2].label, "x'");
    EXPECT_EQ(plain[2].tip.x, 20);
    EXPECT_EQ(plain[4].label, "z'");
    EXPECT_EQ(plain[4].tip.x, 0);
    EXPECT_EQ(plain[4].tip.y, 0) << "seen end-on";

    // A quarter turn about z: x' along y, y' along -x.
    const std::vector<TAxisArrow> turned = AxesDiagramArrows(state, {0, 0, std::numbers::pi / 2}, kUnit);
    EXPECT_EQ(turned[2].tip.x, 0);
    EXPECT_EQ(turned[2].tip.y, -20);
    EXPECT_EQ(turned[3].tip.x, -20);
    EXPECT_EQ(turned[3].tip.y, 0);

    state.SetProjection(kTopView);
    const std::vector<TAxisArrow> top = AxesDiagramArrows(state, {}, kUnit);
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[1].label, "z") << "y points out of the top view";
}

}  // namespace
}  // namespace bw
