#include "mechanics/element/MemberEndActions.h"

#include <gtest/gtest.h>

#include "ElementTestSupport.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/MemberLoads.h"

namespace bw {
namespace {

using test::SampleElement;

TVector12 Recover(const TMemberElement& e, const TVector12& joints,
                  const TMemberLoadValues* load = nullptr) {
    TVector12 d = MemberEndDisplacementsFromJoints(e, joints);
    TVector12 f = LinearMemberEndForces(e, d);
    if (load) SubtractLoadVector(f, MemberLoadVector(e, *load, 1.0));
    return f;
}

TEST(MemberEndActions, RigidMotionGivesNoActions) {
    const TPoint3D a{0, 0, 0}, b{3, 1, 2};
    TMemberElement e = SampleElement(a, b, {0.2, 0.3, 0}, {0, 0, -0.4}, 0.3);
    e.fixity.aboutY = kFixityEnd1Released;
    const TVector12 f = Recover(e, test::RigidMotion(a, b, {1e-3, -2e-3, 5e-4}, {1e-3, 2e-3, -1e-3}));
    EXPECT_LT(test::MaxAbs(f), 1e-3);
}

TEST(MemberEndActions, TensionIsNegativeAtEnd1) {
    const TMemberElement e = SampleElement({0, 0, 0}, {0, 4, 0});
    TVector12 joints{};
    joints[7] = 0.002;  // end 2 moves up along the member
    const TVector12 f = Recover(e, joints);
    const double t = e.section.E * e.section.A * 0.002 / 4.0;
    EXPECT_NEAR(f[0], -t, 1e-6);
    EXPECT_NEAR(f[6], t, 1e-6);
}

TEST(MemberEndActions, LoadedFixedMemberStoresTheNegatedLoadVector) {
    const double w = 2000.0, L = 4.0;
    const TMemberLoadValues load{-14, 0, 0, w, w};
    // With or without rigid offsets: the actions are those at the member ends.
    for (const TPoint3D offset : {TPoint3D{}, TPoint3D{0.5, 0, 0}}) {
        SCOPED_TRACE(offset.x);
        const TMemberElement e =
            SampleElement({0, 0, 0}, {L + 2 * offset.x, 0, 0}, offset, ScaledVector(offset, -1));
        ASSERT_DOUBLE_EQ(e.length, L);
        const TVector12 f = Recover(e, {}, &load);
        EXPECT_NEAR(f[1], -w * L / 2, 1e-9);
        EXPECT_NEAR(f[5], -w * L * L / 12, 1e-9);
        EXPECT_NEAR(f[7], -w * L / 2, 1e-9);
        EXPECT_NEAR(f[11], w * L * L / 12, 1e-9);
    }
}

// A cantilever on rigid arms: joint A clamped, joint B free. After solving with
// the joint loads, the free member end carries nothing and the clamped end the
// whole load, whatever the arms.
TEST(MemberEndActions, OffsetMemberRecoveryMatchesTheJointLoads) {
    const double w = 1500.0;
    const TPoint3D a{0, 0, 0}, b{4, 1, 0.5};
    TMemberElement e = SampleElement(a, b, {0.3, -0.2, 0.1}, {-0.2, 0.25, 0.3}, 0.4);
    e.section.shearArea1 = 3e-3;
    const TMemberLoadValues loads[] = {{-14, 0.4, 0.6, w, 2 * w}, {24, 0, 0, w, w},
                                       {-15, 1.0, 0, 700, 0}};
    for (const TMemberLoadValues& load : loads) {
        SCOPED_TRACE(load.kind);
        TVector12 p = MemberLoadVector(e, load, 1.0);
        EquivalentJointLoads(e, p);
        const TVector12 joints =
            test::SolveFree(GlobalMemberStiffness(e), p, {6, 7, 8, 9, 10, 11});
        const TVector12 f = Recover(e, joints, &load);
        for (int i = 6; i < 12; ++i) EXPECT_NEAR(f[i], 0.0, 1e-6) << i;
        // End 1 balances the load: its actions equal minus the load's resultant.
        TVector12 atEnds = MemberLoadVector(e, load, 1.0);
        EXPECT_NEAR(f[0] + f[6], -(atEnds[0] + atEnds[6]), 1e-6);
        EXPECT_NEAR(f[1] + f[7], -(atEnds[1] + atEnds[7]), 1e-6);
        EXPECT_NEAR(f[2] + f[8], -(atEnds[2] + atEnds[8]), 1e-6);
    }
}

TEST(MemberEndActions, GlobalComponentsOfStoredActions) {
    TVector12 stored{};
    for (int i = 0; i < 12; ++i) stored[i] = i + 1;
    double out[6];
    EndActionsToGlobal(SampleElement({0, 0, 0}, {3, 0, 0}), stored, 2, out);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(out[i], stored[6 + i]);
    // Vertical member: x' = global Y, y' = -X, z' = Z.
    EndActionsToGlobal(SampleElement({0, 0, 0}, {0, 3, 0}), stored, 1, out);
    EXPECT_NEAR(out[0], -2, 1e-12);
    EXPECT_NEAR(out[1], 1, 1e-12);
    EXPECT_NEAR(out[2], 3, 1e-12);
    EXPECT_NEAR(out[3], -5, 1e-12);
    EXPECT_NEAR(out[4], 4, 1e-12);
    EXPECT_NEAR(out[5], 6, 1e-12);
}

}  // namespace
}  // namespace bw
