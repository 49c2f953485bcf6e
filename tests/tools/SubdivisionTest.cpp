// The subdivision record's balancing of typed shares, and the split of the selected
// members: numbering of what is appended, positions worked by hand, the selection.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tools/generate/Subdivision.h"

namespace bw {
namespace {

constexpr int kFrameSet = 1;

TEST(SubdivisionTest, TypedSharesFixTheirPartsAndTheOthersShareTheRest) {
    TSubdivision parts;
    ASSERT_TRUE(parts.Resize(3));
    parts.SetTotalLength(6.0);
    parts.SetProportion(1, 0.5);
    EXPECT_DOUBLE_EQ(parts.Proportion(2), 0.25);
    EXPECT_DOUBLE_EQ(parts.Proportion(3), 0.25);
    EXPECT_DOUBLE_EQ(parts.Length(2), 1.5);
    // 1 m for part 3 of the 6 m member: part 2 takes what parts 1 and 3 leave.
    parts.SetLength(3, 1.0);
    EXPECT_DOUBLE_EQ(parts.Proportion(3), 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(parts.Length(2), 2.0);
    EXPECT_NEAR(parts.Proportion(2), 2.0 / 6.0, 1e-15);
    EXPECT_TRUE(parts.LengthsAddUp());
    EXPECT_TRUE(parts.ProportionsAddUp());
}

TEST(SubdivisionTest, OnceEveryPartIsFixedTheSumsMayNoLongerAddUp) {
    TSubdivision parts;
    ASSERT_TRUE(parts.Resize(3));
    parts.SetTotalLength(6.0);
    for (auto [k, p] : {std::pair{1, 0.5}, {2, 0.3}, {3, 0.3}}) parts.SetProportion(k, p);
    EXPECT_DOUBLE_EQ(parts.Proportion(3), 0.3);
    EXPECT_FALSE(parts.ProportionsAddUp());
    EXPECT_FALSE(parts.LengthsAddUp());
    EXPECT_FALSE(parts.HasNonPositive());
}

TEST(SubdivisionTest, SharesThatLeaveTooLittleGiveANegativePart) {
    TSubdivision parts;
    ASSERT_TRUE(parts.Resize(3));
    parts.SetProportion(1, 0.7);
    parts.SetProportion(2, 0.6);
    EXPECT_NEAR(parts.Proportion(3), -0.3, 1e-15);
    EXPECT_TRUE(parts.ProportionsAddUp());
    EXPECT_TRUE(parts.HasNonPositive());
}

TEST(SubdivisionTest, ACountChangeReturnsToEqualSharesAndClearsTheFixedFlags) {
    TSubdivision parts;
    ASSERT_TRUE(parts.Resize(2));
    parts.SetTotalLength(4.0);
    parts.SetProportion(1, 0.9);
    ASSERT_TRUE(parts.Resize(4));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(parts.Proportion(k), 0.25);
        EXPECT_DOUBLE_EQ(parts.Length(k), 1.0);
        EXPECT_FALSE(parts.IsFixed(k));
    }
    ASSERT_TRUE(parts.Resize(200));
    EXPECT_EQ(parts.PartCount(), 200);
    // A length that is no length leaves L as it was.
    parts.SetTotalLength(0.0);
    EXPECT_DOUBLE_EQ(parts.TotalLength(), 4.0);
}

class SubdivideMembersTest : public ::testing::Test {
protected:
    SubdivideMembersTest() { model.Initialise(); }
    TFrameModel model;
};

TEST_F(SubdivideMembersTest, NewJointsAndMembersFollowInMemberOrder) {
    // 20 joints along x, 12 members between neighbours.
    for (int j = 0; j < 20; ++j) ASSERT_TRUE(model.AddJoint({2.0 * j, 0.0, 0.0}));
    for (int m = 1; m <= 12; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    TSelectionEdit(model).AddMemberToSet(9, kFrameSet);
    TSelectionEdit(model).AddMemberToSet(4, kFrameSet);
    ASSERT_TRUE(SubdivideMembersInSet(model, kFrameSet, {0.5, 0.5}));
    ASSERT_EQ(model.Joints.Count(), 22);
    ASSERT_EQ(model.Members.Count(), 14);
    // Member 4 runs from x = 6 to 8, member 9 from 16 to 18.
    EXPECT_DOUBLE_EQ(model.Joints.At(21).Position.x, 7.0);
    EXPECT_DOUBLE_EQ(model.Joints.At(22).Position.x, 17.0);
    const std::pair<int, int> ends[] = {{4, 21}, {9, 22}, {21, 5}, {22, 10}};
    const int members[] = {4, 9, 13, 14};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model.Members.At(members[i]).EndJoints[0], ends[i].first) << members[i];
        EXPECT_EQ(model.Members.At(members[i]).EndJoints[1], ends[i].second) << members[i];
    }
}

TEST_F(SubdivideMembersTest, AnOffsetEndOneMeasuresFromTheOffsetEnd) {
    ASSERT_TRUE(model.AddJoint({0.0, 0.0, 0.0}));
    ASSERT_TRUE(model.AddJoint({10.0, 0.0, 0.0}));
    ASSERT_TRUE(model.AddMember(1, 2));
    // A rigid end 1 offset of 2 m along x leaves 8 m between the offset ends.
    model.Members.At(1).SetEndOffset(1, {2.0, 0.0, 0.0});
    TSelectionEdit(model).AddMemberToSet(1, kFrameSet);
    EXPECT_DOUBLE_EQ(FirstSelectedMemberLength(model, kFrameSet), 8.0);
    ASSERT_TRUE(SubdivideMembersInSet(model, kFrameSet, {0.25, 0.75}));
    EXPECT_DOUBLE_EQ(model.Joints.At(3).Position.x, 2.0 + 0.25 * 8.0);
}

TEST_F(SubdivideMembersTest, WithoutASelectedMemberTheLengthIsOneMetre) {
    EXPECT_DOUBLE_EQ(FirstSelectedMemberLength(model, kFrameSet), 1.0);
}

}  // namespace
}  // namespace bw
