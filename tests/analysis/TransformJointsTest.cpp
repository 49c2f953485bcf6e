// The transforms that carry element matrices onto the joints: T' K T, rigid end
// offsets, linked joints, joint axes, and the spring members' global stiffness.
#include <gtest/gtest.h>

#include <numbers>

#include "analysis/static/ModelElements.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/RigidOffset.h"
#include "model/records/FrameModel.h"

namespace bw {
namespace {

constexpr double kPi = std::numbers::pi;

// A fresh model holding these joints.
void StartModel(TFrameModel& model, std::initializer_list<TPoint3D> joints) {
    model.Initialise();
    for (const TPoint3D& p : joints) ASSERT_TRUE(model.AddJoint(p));
}

TMatrix12 SampleSymmetric() {
    TMatrix12 k = ZeroMatrix12();
    for (int i = 0; i < 12; ++i)
        for (int j = i; j < 12; ++j) k[i][j] = k[j][i] = (i == j ? 20.0 : 0.0) + (i + 1) * 0.5 - (j + 1) * 0.25;
    return k;
}

TEST(TransformJoints, IdentityLeavesTheMatrixAndAPermutationMovesItsTerms) {
    const TMatrix12 k = SampleSymmetric();
    TMatrix12 same = k;
    ApplyTransform12(same, IdentityMatrix12());
    EXPECT_EQ(same, k);
    // T exchanges the x and y translations of end 1: K'(1,1) = K(2,2), K'(1,2) = K(2,1).
    TMatrix12 t = IdentityMatrix12();
    t[0][0] = t[1][1] = 0.0;
    t[0][1] = t[1][0] = 1.0;
    TMatrix12 moved = k;
    ApplyTransform12(moved, t);
    EXPECT_DOUBLE_EQ(moved[0][0], k[1][1]);
    EXPECT_DOUBLE_EQ(moved[1][1], k[0][0]);
    EXPECT_DOUBLE_EQ(moved[0][5], k[1][5]);
    EXPECT_DOUBLE_EQ(moved[6][6], k[6][6]);
}

TEST(TransformJoints, RigidOffsetOfAUnitRotationIsTheCrossProduct) {
    const std::array<TPoint3D, 2> offsets{TPoint3D{0.5, -1.0, 2.0}, TPoint3D{-3.0, 0.25, 1.5}};
    const TMatrix12 t = RigidOffsetTransform12(offsets[0], offsets[1]);
    for (int end = 0; end < 2; ++end) {
        for (int k = 0; k < 3; ++k) {
            TPoint3D theta;
            (k == 0 ? theta.x : k == 1 ? theta.y : theta.z) = 1.0;
            const TPoint3D expected = Cross3(theta, offsets[end]);
            const int column = 6 * end + 3 + k;
            EXPECT_DOUBLE_EQ(t[6 * end + 0][column], expected.x) << end << " " << k;
            EXPECT_DOUBLE_EQ(t[6 * end + 1][column], expected.y) << end << " " << k;
            EXPECT_DOUBLE_EQ(t[6 * end + 2][column], expected.z) << end << " " << k;
            EXPECT_DOUBLE_EQ(t[6 * end + 3 + k][column], 1.0);
        }
        // The other end is not coupled.
        EXPECT_EQ(t[6 * (1 - end)][6 * end + 5], 0.0);
    }
    EXPECT_EQ(RigidOffsetTransform12({}, {}), IdentityMatrix12());
}

TEST(TransformJoints, VectorsRoundTripThroughJointAxes) {
    const TPoint3D angles[] = {{0.3, -0.7, 1.1}, {kPi / 2, 0, 0}, {0, 0, 0}, {-2.0, 0.4, 3.0}};
    for (const TPoint3D& a : angles) {
        double v[3] = {1.5, -2.0, 0.75};
        VectorTransform3(a, v);
        EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.5 * 1.5 + 4.0 + 0.75 * 0.75, 1e-12);
        InverseVectorTransform3(a, v);
        EXPECT_NEAR(v[0], 1.5, 1e-12);
        EXPECT_NEAR(v[1], -2.0, 1e-12);
        EXPECT_NEAR(v[2], 0.75, 1e-12);
    }
    // About Z by a right angle the joint's x axis is global y.
    double x[3] = {1, 0, 0};
    VectorTransform3({0, 0, kPi / 2}, x);
    EXPECT_NEAR(x[0], 0.0, 1e-12);
    EXPECT_NEAR(x[1], 1.0, 1e-12);
}

TEST(TransformJoints, StiffnessTurnsIntoTheJointsOwnAxes) {
    TMatrix12 k = ZeroMatrix12();
    k[0][0] = 7.0;  // a spring against global x at end 1
    TMatrix12 t;
    EXPECT_FALSE(JointAxesTransform12({}, {}, t)) << "no joint axes, nothing to turn";
    // Joint axes turned a right angle about Z: global x is minus the joint's y.
    ASSERT_TRUE(JointAxesTransform12({0, 0, kPi / 2}, {}, t));
    ApplyTransform12(k, t);
    EXPECT_NEAR(k[1][1], 7.0, 1e-12);
    EXPECT_NEAR(k[0][0], 0.0, 1e-12);
    EXPECT_NEAR(k[0][1], 0.0, 1e-12);
}

TEST(TransformJoints, LinkedJointTakesTheMastersRotationThroughTheLever) {
    TFrameModel model;
    model.Initialise();
    ASSERT_TRUE(model.AddJoint({0, 0, 0}));
    ASSERT_TRUE(model.AddJoint({0, 1, 0}));
    ASSERT_TRUE(model.AddJoint({4, 1, 0}));
    ASSERT_TRUE(model.LinkGroups.SetSize(1));
    TLinkGroup& g = model.LinkGroups.At(1);
    g.JointNumbers.Add(1);
    g.JointNumbers.Add(2);
    g.MasterJoint = 1;
    g.Dof = {1, 1, 1, 1, 1, 1};
    model.RebuildJointLinks();
    TMatrix12 t;
    ASSERT_TRUE(LinkedJointTransform(model, 2, 3, t));
    // u = u_master + theta x r with r = (0, 1, 0): theta_z moves the joint by -x.
    EXPECT_DOUBLE_EQ(t[0][5], -1.0);
    EXPECT_DOUBLE_EQ(t[2][3], 1.0);
    for (int i = 6; i < 12; ++i)
        for (int j = 0; j < 12; ++j) EXPECT_EQ(t[i][j], i == j ? 1.0 : 0.0);
    EXPECT_FALSE(LinkedJointTransform(model, 3, 3, t));
}

TEST(TransformJoints, SpringMemberStiffnessInGlobalAxes) {
    TFrameModel model;
    StartModel(model, {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}});
    ASSERT_TRUE(model.AddSpringMember(1, 2));
    const double k = 1500.0;
    model.SpringMembers.At(1).Stiffnesses = {k, 0, 0, 0, 0, 0};
    TMatrix12 m = SpringMemberStiffnessAtJoints(model, 1);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double expected = 0.0;
            if ((i == 0 && j == 0) || (i == 6 && j == 6)) expected = k;
            if ((i == 0 && j == 6) || (i == 6 && j == 0)) expected = -k;
            EXPECT_NEAR(m[i][j], expected, 1e-9) << i << "," << j;
        }
    // Along global Y the axial spring acts on the y translations.
    ASSERT_TRUE(model.AddSpringMember(2, 3));
    model.SpringMembers.At(2).Stiffnesses = {k, 0, 0, 0, 0, 0};
    m = SpringMemberStiffnessAtJoints(model, 2);
    EXPECT_NEAR(m[1][1], k, 1e-9);
    EXPECT_NEAR(m[1][7], -k, 1e-9);
    EXPECT_NEAR(m[0][0], 0.0, 1e-9);
}

// Turning a spring member round by the direction rule changes nothing in space:
// its global stiffness is the same with the two ends' blocks exchanged.
TEST(TransformJoints, ASpringMemberTurnedRoundKeepsItsGlobalStiffness) {
    TFrameModel model;
    StartModel(model, {{4, 1, 0}, {0, 0, 0}});
    ASSERT_TRUE(model.AddSpringMember(1, 2));
    TSpringMember& s = model.SpringMembers.At(1);
    s.Stiffnesses = {100, 200, 300, 40, 50, 60};
    s.RollAngle = 0.4;
    s.SetEndOffset(1, {0.2, 0.1, 0.0});
    const TMatrix12 before = SpringMemberStiffnessAtJoints(model, 1);
    model.OrientSpringMember(1);
    ASSERT_EQ(s.EndJoints, (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(s.EndOffsets[1], (TPoint3D{0.2, 0.1, 0.0}));
    EXPECT_FALSE(s.HasEndOffset(1));
    const TMatrix12 after = SpringMemberStiffnessAtJoints(model, 1);
    auto swapped = [](int i) { return i < 6 ? i + 6 : i - 6; };
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) EXPECT_NEAR(after[swapped(i)][swapped(j)], before[i][j], 1e-9) << i << "," << j;
}

}  // namespace
}  // namespace bw
