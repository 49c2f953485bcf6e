// The displacements and forces that the readers of results take at an element's ends.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "results/ElementEnds.h"
#include "results/ResultsStore.h"

namespace bw {
namespace {

// A member's ends are its offset ends: they move with the joint's translation plus its
// rotation times the offset, and forces there reach the joint with the moment of their lever.
TEST(ElementEnds, OffsetEndsFollowTheJointsRotation) {
    TFrameModel model;
    model.Initialise();
    ASSERT_TRUE(model.AddJoint({0, 0, 0}));
    ASSERT_TRUE(model.AddJoint({4, 0, 0}));
    ASSERT_TRUE(model.AddMember(1, 2));
    model.Members.At(1).SetEndOffset(1, {0.3, 0, 0});
    model.Members.At(1).SetEndOffset(2, {0, -0.2, 0});
    model.ComputeMemberGeometry(false);
    TResultSlot slot;
    slot.displacements.assign(12, 0.0f);
    slot.displacements[0] = 1e-3f;  // joint 1: ux and rz
    slot.displacements[5] = 0.01f;
    slot.displacements[6 + 5] = 0.02f;  // joint 2: rz
    TVector12 d{};
    MemberEndDisplacements(model, slot, kMemberElement, 1, d);
    EXPECT_FLOAT_EQ(d[0], 1e-3f);
    EXPECT_FLOAT_EQ(d[5], 0.01f);
    EXPECT_FLOAT_EQ(d[11], 0.02f);
    MemberOffsetTransform(model, kMemberElement, 1, d);
    // (0, 0, 0.01) x (0.3, 0, 0) = (0, 0.003, 0); (0, 0, 0.02) x (0, -0.2, 0) = (0.004, 0, 0).
    EXPECT_NEAR(d[0], 1e-3, 1e-9);
    EXPECT_NEAR(d[1], 0.003, 1e-9);
    EXPECT_NEAR(d[6], 0.004, 1e-9);
    EXPECT_NEAR(d[7], 0.0, 1e-9);
    EXPECT_NEAR(d[11], 0.02, 1e-9);

    // 10 kN down at the offset end 1: the joint also takes 10 kN x 0.3 m about -Z.
    TVector12 f{};
    f[1] = -10e3;
    OffsetForceTransfer12(model, kMemberElement, 1, f);
    EXPECT_NEAR(f[1], -10e3, 1e-6);
    EXPECT_NEAR(f[5], -3e3, 1e-6);
}

}  // namespace
}  // namespace bw
