// What the model windows ask of the joint list: screen points per window and
// projection, visibility under masking and clipping, joint texts and labels.
#include <gtest/gtest.h>

#include "tests/model/QueryFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

enum Drawn { Visible, Dimmed, Hidden };

struct VisibilityRow {
    int maskMode, shown, clipMode, clipFlag;
    Drawn expected;
};

// The masking mode decides what a masked-out record does, the clipping mode what
// a record outside the clip box does; hidden wins over dimmed.
const VisibilityRow kVisibility[] = {
    {1, 0, 1, 0, Visible}, {1, 1, 1, 1, Visible}, {2, 0, 1, 1, Dimmed},  {3, 0, 1, 1, Hidden},
    {1, 1, 2, 0, Dimmed},  {1, 1, 3, 0, Hidden},  {1, 1, 3, 1, Visible}, {2, 1, 2, 1, Visible},
    {2, 0, 3, 0, Hidden},  {3, 0, 2, 0, Hidden},  {2, 0, 2, 0, Dimmed},  {2, 1, 3, 0, Hidden},
    {3, 1, 2, 0, Dimmed},  {1, 0, 2, 0, Dimmed},  {3, 1, 3, 1, Visible}, {2, 0, 2, 1, Dimmed},
};

Drawn StateOf(bool visible, bool dimmed) {
    EXPECT_FALSE(visible && dimmed);
    return visible ? Visible : dimmed ? Dimmed : Hidden;
}

TEST(ViewQueries, VisibilityAndDimmingMatrix) {
    FakeViews views;
    plat::ScopedService<TModelViews> scope(views);
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    for (const VisibilityRow& r : kVisibility) {
        model.MaskMode = r.maskMode;
        views.clipMode = r.clipMode;
        for (TJoint& j : model.Joints) {
            j.Shown = r.shown;
            j.ClipFlag = r.clipFlag;
        }
        model.Members.At(1).Shown = r.shown;
        const std::string row = "mask " + std::to_string(r.maskMode) + " shown " + std::to_string(r.shown) +
                                " clip " + std::to_string(r.clipMode) + " flag " + std::to_string(r.clipFlag);
        EXPECT_EQ(StateOf(model.Joints.IsVisible(1), model.Joints.IsDimmed(1)), r.expected) << row;
        EXPECT_EQ(StateOf(MemberVisible(model.Members, 1), model.Members.IsDimmed(1)), r.expected) << row;
        EXPECT_EQ(model.IsJointDrawn(0, 1), r.expected != Hidden) << row;
        EXPECT_EQ(model.IsMemberDrawn(0, 1), r.expected != Hidden) << row;
    }
}

TEST(ViewQueries, JointTextAndLabels) {
    HeadlessPlatform platform;
    TFrameModel model;
    model.Initialise();
    for (int j = 0; j < 12; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
    EXPECT_EQ(model.Joints.JointText(12, true), "12");
    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "Ridge", true), 1);
    EXPECT_EQ(model.Joints.JointText(12, true), "12 (Ridge)");
    EXPECT_EQ(model.Joints.JointText(12, false), "12");

    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "ABCDEFGHIJKLMNO", false), 1);  // 15 characters
    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "ABCDEFGHIJKLMNOP", false), 0);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(model.Joints.At(12).Label, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(CheckLabelLength(model.Joints, 12, "ABCDEFGHIJKLMNOP", true), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Label must be no longer than 15 characters long");
}

TEST(ViewQueries, ScreenPointsByWindowKindAndProjection) {
    FakeViews views;
    views.projection = {{1, 4}, {3, 2}, {5, 7}};
    views.clipX = 2.0;
    plat::ScopedService<TModelViews> scope(views);
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{1, 1, 0}});
    model.Joints.SetScreenPoint(1, 5, 3, 77, 88);  // the Plot window's own point
    model.SetJointPosition(1, {3, 2, 0});
    const TJoint& j = model.Joints.At(1);
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(j.ScreenPoints[0][t - 1].x, 300 + 10 + t);
        EXPECT_EQ(j.ScreenPoints[1][t - 1].x, 300 + 30 + t);
        EXPECT_EQ(j.ScreenPoints[1][t - 1].y, -200);
    }
    EXPECT_EQ(j.ScreenPoints[2][2].x, 77);  // not recomputed
    EXPECT_EQ(j.ClipFlag, 0);               // x = 3 lies outside the clip box

    EXPECT_EQ(model.JointPositionInView(1, 3, 0).x, 332);  // Load entry, Load's projection 2
    EXPECT_EQ(model.JointPositionInView(1, 1, 0).x, 314);  // Frame entry, projection 4
    EXPECT_EQ(model.JointPositionInView(1, 2, 0).x, 311);  // other kinds: Frame entry, projection 1
    EXPECT_EQ(model.JointPositionInView(1, 5, 3).x, 77);
    model.SetJointPosition(1, {1, 2, 0});
    EXPECT_EQ(model.Joints.At(1).ClipFlag, 1);
}

TEST(ViewQueries, JointsOfASet) {
    TFrameModel model;
    model.Initialise();
    for (int j = 0; j < 9; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
    TIntList numbers;
    EXPECT_EQ(model.Joints.SetJointNumbers(1, numbers), 0);
    for (int j : {8, 3, 5}) model.AddJointToSet(j, 1);
    ASSERT_EQ(model.Joints.SetJointNumbers(1, numbers), 1);
    EXPECT_EQ(Values(numbers), (std::vector<int32_t>{3, 5, 8}));
    TBitSet bits;
    ASSERT_EQ(model.Joints.SetJointBits(1, bits), 1);
    EXPECT_EQ(bits.Count(), 9);
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(bits.IsSet(j), j == 3 || j == 5 || j == 8) << j;
    ExpectCountsMatchBits(model);
}

}  // namespace
}  // namespace bw
