// A window's view state projecting the joints into its screen-point cache.
#include <gtest/gtest.h>

#include "graphics/ClipBox.h"
#include "graphics/ViewExtents.h"
#include "tests/model/QueryFixtures.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace {

using namespace test;

TEST(ViewStateProjection, EveryProjectionOfAJointComesFromTheWindowsViewState) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{1, 2, 3}, {8, 0, 0}});
    // 10 px per metre about (215, 115) in every orthographic type.
    TViewState state = CreateViewState({0, 0, 430, 230}, false);
    SetProjectionType(state, kRightView);
    SetViewModelBox(state, {5, -5, 5, -5, 5, -5}, false);
    TViewPoints points;
    points.UpdateAll(model, TViewStateProjection(state, true));

    struct TCase {
        int type;
        TScreenPoint p;
    };
    // Front x right, y up; top z down; right z to the left; left z right; rear x left;
    // bottom z up.
    const TCase cases[] = {{kFrontView, {225, 95}}, {kTopView, {225, 145}},  {kRightView, {185, 95}},
                           {kLeftView, {245, 95}},  {kRearView, {205, 95}}, {kBottomView, {225, 85}}};
    for (const TCase& c : cases) {
        EXPECT_EQ(points.JointPositionInView(1, c.type).x, c.p.x) << c.type;
        EXPECT_EQ(points.JointPositionInView(1, c.type).y, c.p.y) << c.type;
    }
    const TIntPoint in3D = state.ProjectToScreen(k3DView, {1, 2, 3});
    EXPECT_EQ(points.JointPositionInView(1, k3DView).x, in3D.x);
    EXPECT_EQ(points.JointPositionInView(1, 0).x, 185);  // the window's own type: right
    EXPECT_TRUE(points.InClipBox(1));
    EXPECT_FALSE(points.InClipBox(2));  // x = 8 beyond the box

    TViewPoints unclipped;
    unclipped.UpdateAll(model, TViewStateProjection(state, false));
    EXPECT_TRUE(unclipped.InClipBox(2));
}

}  // namespace
}  // namespace bw
