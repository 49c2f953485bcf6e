// The axes a joint's degrees of freedom are counted in.
#include <gtest/gtest.h>

#include "mechanics/geometry/JointAxes.h"
#include "model/records/FrameModel.h"

namespace bw {
namespace {

TEST(JointAxes, AnglesPreferTheLinkGroup) {
    TFrameModel model;
    model.Initialise();
    for (double x : {0.0, 1.0, 2.0}) ASSERT_TRUE(model.AddJoint({x, 0, 0}));
    TJoint& j = model.Joints.At(2);
    j.SetOrientation({0.1, 0.2, 0.3});
    EXPECT_EQ(JointAxisAngles(model, 2), TPoint3D{});  // orientation without restraint in joint axes
    j.JointFlags |= JointFlag::RestraintInJointAxes;
    EXPECT_EQ(JointAxisAngles(model, 2), (TPoint3D{0.1, 0.2, 0.3}));
    ASSERT_TRUE(model.LinkGroups.SetSize(3));
    model.LinkGroups.At(3).Vector = {0.5, 0, 0};
    j.LinkGroups[4] = 3;  // linked in degree of freedom 5 only
    EXPECT_EQ(JointAxisAngles(model, 2), (TPoint3D{0.5, 0, 0}));
}

}  // namespace
}  // namespace bw
