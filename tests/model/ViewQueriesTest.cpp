// What the model windows ask of the joint list: joint texts and labels, and the
// joints of a selection set.
#include <gtest/gtest.h>

#include "model/records/ModelSelection.h"
#include "tests/model/QueryFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

TEST(ViewQueries, JointTextAndLabels) {
    HeadlessPlatform platform;
    TFrameModel model;
    model.Initialise();
    // Joints are numbered from 1, so the last of the twelve is joint 12, at x = 11.
    for (int j = 0; j < 12; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
    EXPECT_EQ(model.Joints.JointText(12, true), "12");
    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "Ridge", true), 1);
    EXPECT_EQ(model.Joints.JointText(12, true), "12 (Ridge)");
    EXPECT_EQ(model.Joints.JointText(12, false), "12");

    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "ABCDEFGHIJKLMNO", false), 1);  // 15 characters
    // A text of 16 characters is refused and the stored label stays as it was; the last argument
    // decides whether a message box is shown as well.
    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "ABCDEFGHIJKLMNOP", false), 0);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(model.Joints.At(12).Label, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "ABCDEFGHIJKLMNOP", true), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Label must be no longer than 15 characters long");
}

TEST(ViewQueries, JointsOfASet) {
    TFrameModel model;
    model.Initialise();
    for (int j = 0; j < 9; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
    TIntList numbers;
    EXPECT_EQ(model.Joints.SetJointNumbers(1, numbers), 0);
    // Added out of order, the joints still come back ascending. The result was 0 for the empty set
    // above and is 1 once it has joints.
    for (int j : {8, 3, 5}) TSelectionEdit(model).AddJointToSet(j, 1);
    ASSERT_EQ(model.Joints.SetJointNumbers(1, numbers), 1);
    EXPECT_EQ(Values(numbers), (std::vector<int32_t>{3, 5, 8}));
    TBitSet bits;
    ASSERT_EQ(model.Joints.SetJointBits(1, bits), 1);
    // Count is the size of the bit set, one bit per joint in the model, not the number of bits
    // that are set, which is 3.
    EXPECT_EQ(bits.Count(), 9);
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(bits.IsSet(j), j == 3 || j == 5 || j == 8) << j;
    ExpectCountsMatchBits(model);
}

}  // namespace
}  // namespace bw
