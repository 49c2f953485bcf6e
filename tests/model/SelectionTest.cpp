// Selection sets, load selection, boundary-record selection and masking. Every test checks that the lists' counts
// still equal their set bits.
#include <gtest/gtest.h>

#include <array>

#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

using namespace test;

// Joints 1..8 on a line; member i joins joints i and i+1 unless listed otherwise.
class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        for (int j = 1; j <= 8; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
        for (int m = 1; m <= 7; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    }
    void TearDown() override { ExpectCountsMatchBits(model); }

    TFrameModel model;
};

TEST(SelectionBits, BitNCountsFromTheFirstBytesHighestBit) {
    using Bytes = std::array<uint8_t, 2>;
    Bytes bits{};
    SetSelectionBit(bits, 9, true);
    EXPECT_EQ(bits, (Bytes{0x00, 0x80})) << "set 9: the second byte's highest bit";
    SetSelectionBit(bits, 8, true);
    EXPECT_EQ(bits, (Bytes{0x01, 0x80})) << "set 8: the first byte's lowest bit";
    EXPECT_TRUE(HasSelectionBit(bits, 8) && HasSelectionBit(bits, 9));
    EXPECT_FALSE(HasSelectionBit(bits, 1) || HasSelectionBit(bits, 10) || HasSelectionBit(bits, 16));
    // No bit lies beyond the field.
    SetSelectionBit(bits, 17, true);
    SetSelectionBit(bits, 0, true);
    EXPECT_EQ(bits, (Bytes{0x01, 0x80}));
    EXPECT_FALSE(HasSelectionBit(bits, 17) || HasSelectionBit(bits, 0) || HasSelectionBit(bits, -7));
    SetSelectionBit(bits, 9, false);
    EXPECT_EQ(bits, (Bytes{0x01, 0x00}));
}

TEST_F(SelectionTest, MemberSelectsItsEndsOnceAndRemovalLeavesThemUnlessAsked) {
    model.Members.SetEndJoints(4, 2, 7);
    model.AddMemberToSet(4, 1);
    model.AddMemberToSet(4, 1);
    ExpectCountsMatchBits(model);
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_EQ(model.Joints.SetCounts[0], 2);
    EXPECT_TRUE(model.IsJointInSet(2, 1) && model.IsJointInSet(7, 1));

    model.RemoveMemberFromSet(4, 1);
    ExpectCountsMatchBits(model);
    EXPECT_EQ(model.Members.SetCounts[0], 0);
    EXPECT_EQ(model.Joints.SetCounts[0], 2);
    model.AddMemberToSet(4, 1);
    model.RemoveMemberFromSet(4, 1, false, true);
    EXPECT_EQ(model.Joints.SetCounts[0], 0);
}

TEST_F(SelectionTest, ClearSetTouchesOnlyItsSet) {
    ASSERT_TRUE(model.AddSpringMember(1, 8));
    for (int s : {1, 3, 5}) {
        model.AddMemberToSet(2, s);
        model.AddSpringMemberToSet(1, s);
    }
    EXPECT_EQ(model.ClearSet(3), 0);
    ExpectCountsMatchBits(model);
    EXPECT_EQ(model.Joints.SetCounts[2], 0);
    EXPECT_EQ(model.Members.SetCounts[2], 0);
    EXPECT_EQ(model.SpringMembers.SetCounts[2], 0);
    for (int s : {1, 5}) {
        EXPECT_EQ(model.Members.SetCounts[s - 1], 1);
        EXPECT_EQ(model.Joints.SetCounts[s - 1], 2);
        EXPECT_EQ(model.SpringMembers.SetCounts[s - 1], 1);
    }
}

TEST_F(SelectionTest, SetsBeyondTheCountedOnesKeepBitsAndOutOfRangeSetsAreIgnored) {
    model.AddJointToSet(3, 7);
    EXPECT_TRUE(model.IsJointInSet(3, 7));
    for (int s : {0, 9, -1}) {
        model.AddJointToSet(4, s);
        model.AddMemberToSet(4, s);
    }
    EXPECT_EQ(model.Joints.At(4).SetBits, 0);
    EXPECT_EQ(model.Members.At(4).SetBits, 0);
    model.ClearSet(7);
    EXPECT_FALSE(model.IsJointInSet(3, 7));
}

TEST_F(SelectionTest, DesignMemberIsSelectedWhole) {
    model.DesignMembers.SetSize(1);
    for (int m : {5, 6, 7}) model.DesignMembers.At(1).MemberNumbers.Add(m);
    model.RebuildDesignMemberLinks();
    model.AddDesignMemberToSet(6, 1);
    ExpectCountsMatchBits(model);
    for (int m : {5, 6, 7}) EXPECT_TRUE(model.IsMemberInSet(m, 1)) << m;
    for (int j : {5, 6, 7, 8}) EXPECT_TRUE(model.IsJointInSet(j, 1)) << j;
    EXPECT_EQ(model.Members.SetCounts[0], 3);
    model.AddDesignMemberToSet(1, 1);  // in no design member: itself
    EXPECT_EQ(model.Members.SetCounts[0], 4);
    model.RemoveDesignMemberFromSet(7, 1, false, true);
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_EQ(model.LastSelectedJoint(1), 2);
}

TEST_F(SelectionTest, DrawFlagDrawsAndErasesMarksOnlyWhenTheBitChanges) {
    FakeViews views;
    model.SetObserver(&views);
    model.AddJointToSet(3, 1, true);
    model.AddJointToSet(3, 1, true);
    model.AddMemberToSet(3, 3, true);
    model.RemoveJointFromSet(3, 1, true);
    model.RemoveJointFromSet(3, 1, true);
    const std::vector<std::pair<int, int>> marks{{1, 3}, {3, -3}, {3, 3}, {3, 4}};
    EXPECT_EQ(views.marks, marks);
    EXPECT_EQ(views.erased, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(SelectionTest, LoadSelectionCountsPerSetAndAnswersWhetherTheBitChanged) {
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    TLoadCase& lc = model.LoadCases.Case(1);
    ASSERT_EQ(lc.AddJointLoad(2, 10.0, 2), 0);
    ASSERT_EQ(lc.AddMemberLoad(1, 14, 0, 0, 1, 1, 0, false, 1.0), 0);
    ASSERT_EQ(lc.AddThermalLoad(1, 2, 10, 0, 1e-5, 0.2), 0);
    struct Row {
        int (TFrameModel::*select)(int, int, int);
        int (TFrameModel::*deselect)(int, int, int);
        int group;
    };
    for (const Row& r : {Row{&TFrameModel::SelectJointLoad, &TFrameModel::DeselectJointLoad, 0},
                         Row{&TFrameModel::SelectMemberLoad, &TFrameModel::DeselectMemberLoad, 1},
                         Row{&TFrameModel::SelectThermalLoad, &TFrameModel::DeselectThermalLoad, 2}}) {
        EXPECT_EQ((model.*r.select)(1, 1, 3), 1);
        EXPECT_EQ((model.*r.select)(1, 1, 3), 0);
        EXPECT_EQ(lc.SelectedLoadCounts[r.group][2], 1);
        EXPECT_EQ((model.*r.deselect)(1, 1, 3), 1);
        EXPECT_EQ((model.*r.deselect)(1, 1, 3), 0);
        EXPECT_EQ(lc.SelectedLoadCounts[r.group][2], 0);
        // A set beyond the counted ones keeps its bit but no count.
        EXPECT_EQ((model.*r.select)(1, 1, 7), 1);
        EXPECT_EQ((model.*r.select)(1, 1, 9), 0);
    }
    EXPECT_EQ(lc.SelectedLoadCounts, (std::array<std::array<int32_t, 5>, 3>{}));
}

TEST_F(SelectionTest, BoundaryRecordsSelectWithoutCounts) {
    model.SetJointRestraint(4, Flags({1, 2}));
    ASSERT_TRUE(model.SetJointSpring(6, 5.0, 1));
    ASSERT_TRUE(model.SetJointMasses(7, {1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(model.Springs.SelectRecord(1, 1), 1);
    EXPECT_EQ(model.Springs.SelectRecord(1, 1), 0);
    EXPECT_EQ(model.Springs.DeselectRecord(1, 1), 1);
    EXPECT_EQ(model.Springs.DeselectRecord(1, 1), 0);
    EXPECT_EQ(model.Supports.SelectRecord(1, 5), 1);
    EXPECT_EQ(model.Masses.SelectRecord(1, 3), 1);
    EXPECT_EQ(model.Supports.SetCounts[4], 0);

    EXPECT_EQ(model.FirstSelectedSupport(1), 0);
    model.AddJointToSet(6, 1);
    EXPECT_EQ(model.FirstSelectedSpring(1), 1);
    model.AddJointToSet(4, 1);
    EXPECT_EQ(model.FirstSelectedSupport(1), 1);
}

TEST_F(SelectionTest, LastSelectedJointIsTheHighest) {
    EXPECT_EQ(model.LastSelectedJoint(1), 0);
    model.AddJointToSet(3, 1);
    model.AddJointToSet(8, 1);
    EXPECT_EQ(model.LastSelectedJoint(1), 8);
    EXPECT_EQ(model.FirstMatchingJoint(1), 3);
    model.ClearSet(1);
    model.AddJointToSet(5, 1);
    EXPECT_EQ(model.LastSelectedJoint(1), 5);
    EXPECT_EQ(model.FirstMatchingJoint(1), 5);
}

TEST_F(SelectionTest, FirstSelectedMemberIsTheLowest) {
    EXPECT_EQ(model.FirstSelectedMember(1), 0);
    model.AddMemberToSet(4, 1);
    model.AddMemberToSet(2, 1);
    EXPECT_EQ(model.FirstSelectedMember(1), 2);
    EXPECT_EQ(model.FirstSelectedMember(3), 0);
}

TEST_F(SelectionTest, MaskOutKeepsJointsOfShownMembers) {
    model.AddMemberToSet(2, 1);  // joints 2, 3
    model.MaskOutSet(1);
    EXPECT_EQ(model.Members.At(2).Shown, 0);
    EXPECT_EQ(model.Joints.At(2).Shown, 1);  // member 1 (joints 1, 2) is shown
    EXPECT_EQ(model.Joints.At(3).Shown, 1);  // member 3 (joints 3, 4) is shown
    // Member 1 alone: its joint 1 belongs to no other member and goes.
    model.ShowAll();
    model.ClearSet(1);
    model.AddMemberToSet(1, 1);
    model.MaskOutSet(1);
    EXPECT_EQ(model.Joints.At(1).Shown, 0);
    EXPECT_EQ(model.Joints.At(2).Shown, 1);

    model.MaskToSet(1);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(model.Joints.At(j).Shown, j <= 2 ? 1 : 0) << j;
    for (int m = 1; m <= 7; ++m) EXPECT_EQ(model.Members.At(m).Shown, m == 1 ? 1 : 0) << m;
    model.ShowAll();
    for (const TMember& m : model.Members) EXPECT_EQ(m.Shown, 1);
}

}  // namespace
}  // namespace bw
