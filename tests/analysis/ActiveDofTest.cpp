// The numbering of the equations from supports, links, hinges and loose joints.
#include <gtest/gtest.h>

#include "AnalysisFixture.h"
#include "analysis/static/ActiveDof.h"

namespace bw {
namespace {

class ActiveDof : public test::AnalysisTest {};

TEST_F(ActiveDof, SupportsLinksHingesAndLooseJoints) {
    // 1 fixed - 2 - 3 hinged, 4 linked to 2 in x and y, 5 on its own.
    const int a = Joint(0, 0, 0), b = Joint(2, 0, 0), c = Joint(4, 0, 0), d = Joint(2, 0, 3), loose = Joint(9, 9, 9);
    Member(a, b);
    Member(b, c);
    Member(a, d);
    TJointSupport settled;
    settled.Directions = {1, 1, 1, 1, 1, 1};
    settled.Displacements[1] = 0.02f;
    ASSERT_TRUE(model.AddSupportRecord(a, settled));
    Restrain(c, {0, 1, 1, 0, 0, 0});
    model.Joints.At(c).JointFlags |= JointFlag::Pinned;
    ASSERT_TRUE(model.LinkGroups.SetSize(1));
    TLinkGroup& link = model.LinkGroups.At(1);
    link.JointNumbers.Add(b);
    link.JointNumbers.Add(d);
    link.MasterJoint = b;
    link.Dof = {1, 1, 0, 0, 0, 0};
    model.RebuildJointLinks();

    TActiveDof dof;
    ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(dof.equations[a - 1][k], kRestrainedDof) << k;
    EXPECT_EQ(dof.prescribed[dof.restrained[a - 1][1] - 1], 0.02f);
    // The hinged joint keeps its free translation; its rotations have nothing to solve.
    EXPECT_GT(dof.equations[c - 1][0], 0);
    EXPECT_EQ(dof.equations[c - 1][1], kRestrainedDof);
    for (int k = 3; k < 6; ++k) EXPECT_EQ(dof.equations[c - 1][k], kUnsolvedDof) << k;
    // The linked joint shares its master's x and y, keeps its own z and rotations.
    EXPECT_EQ(dof.equations[d - 1][0], dof.equations[b - 1][0]);
    EXPECT_EQ(dof.equations[d - 1][1], dof.equations[b - 1][1]);
    EXPECT_NE(dof.equations[d - 1][2], dof.equations[b - 1][2]);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(dof.equations[loose - 1][k], kUnsolvedDof);
    EXPECT_TRUE(dof.unconnected[loose - 1]);

    // Every number from 1 to the count is used.
    std::vector<int> uses(dof.equationCount + 1, 0);
    for (const auto& joint : dof.equations) {
        for (int e : joint) {
            if (e > 0) ++uses[e];
        }
    }
    for (int e = 1; e <= dof.equationCount; ++e) EXPECT_GE(uses[e], 1) << e;
    EXPECT_EQ(dof.equationCount, 6 + 1 + 4);  // joint 2, the hinged joint's x, the linked joint's own
}

}  // namespace
}  // namespace bw
