// Selection sets, load selection and boundary-record selection. Every test checks that the lists' counts still
// equal their set bits.
#include <gtest/gtest.h>

#include <array>

#include "model/records/ModelSelection.h"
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
    TSelectionEdit(model).AddMemberToSet(4, 1);
    TSelectionEdit(model).AddMemberToSet(4, 1);
    ExpectCountsMatchBits(model);
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_EQ(model.Joints.SetCounts[0], 2);
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(2, 1) && TModelSelection(model).IsJointInSet(7, 1));

    TSelectionEdit(model).RemoveMemberFromSet(4, 1);
    ExpectCountsMatchBits(model);
    EXPECT_EQ(model.Members.SetCounts[0], 0);
    EXPECT_EQ(model.Joints.SetCounts[0], 2);
    TSelectionEdit(model).AddMemberToSet(4, 1);
    TSelectionEdit(model).RemoveMemberFromSet(4, 1, false, true);
    EXPECT_EQ(model.Joints.SetCounts[0], 0);
}

TEST_F(SelectionTest, ClearSetTouchesOnlyItsSet) {
    ASSERT_TRUE(model.AddSpringMember(1, 8));
    for (int s : {1, 3, 5}) {
        TSelectionEdit(model).AddMemberToSet(2, s);
        TSelectionEdit(model).AddSpringMemberToSet(1, s);
    }
    EXPECT_EQ(TSelectionEdit(model).ClearSet(3), 0);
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
    TSelectionEdit(model).AddJointToSet(3, 7);
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(3, 7));
    for (int s : {0, 9, -1}) {
        TSelectionEdit(model).AddJointToSet(4, s);
        TSelectionEdit(model).AddMemberToSet(4, s);
    }
    EXPECT_EQ(model.Joints.At(4).SetBits, 0);
    EXPECT_EQ(model.Members.At(4).SetBits, 0);
    TSelectionEdit(model).ClearSet(7);
    EXPECT_FALSE(TModelSelection(model).IsJointInSet(3, 7));
}

TEST_F(SelectionTest, DesignMemberIsSelectedWhole) {
    model.DesignMembers.SetSize(1);
    for (int m : {5, 6, 7}) model.DesignMembers.At(1).MemberNumbers.Add(m);
    model.RebuildDesignMemberLinks();
    TSelectionEdit(model).AddDesignMemberToSet(6, 1);
    ExpectCountsMatchBits(model);
    for (int m : {5, 6, 7}) EXPECT_TRUE(TModelSelection(model).IsMemberInSet(m, 1)) << m;
    for (int j : {5, 6, 7, 8}) EXPECT_TRUE(TModelSelection(model).IsJointInSet(j, 1)) << j;
    EXPECT_EQ(model.Members.SetCounts[0], 3);
    TSelectionEdit(model).AddDesignMemberToSet(1, 1);  // in no design member: itself
    EXPECT_EQ(model.Members.SetCounts[0], 4);
    TSelectionEdit(model).RemoveDesignMemberFromSet(7, 1, false, true);
    EXPECT_EQ(model.Members.SetCounts[0], 1);
    EXPECT_EQ(TModelSelection(model).LastSelectedJoint(1), 2);
}

TEST_F(SelectionTest, DrawFlagDrawsAndErasesMarksOnlyWhenTheBitChanges) {
    FakeViews views;
    model.SetObserver(&views);
    TSelectionEdit(model).AddJointToSet(3, 1, true);
    TSelectionEdit(model).AddJointToSet(3, 1, true);
    TSelectionEdit(model).AddMemberToSet(3, 3, true);
    TSelectionEdit(model).RemoveJointFromSet(3, 1, true);
    TSelectionEdit(model).RemoveJointFromSet(3, 1, true);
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
        int (TSelectionEdit::*select)(int, int, int);
        int (TSelectionEdit::*deselect)(int, int, int);
        int group;
    };
    TSelectionEdit selection(model);
    for (const Row& r : {Row{&TSelectionEdit::SelectJointLoad, &TSelectionEdit::DeselectJointLoad, 0},
                         Row{&TSelectionEdit::SelectMemberLoad, &TSelectionEdit::DeselectMemberLoad, 1},
                         Row{&TSelectionEdit::SelectThermalLoad, &TSelectionEdit::DeselectThermalLoad, 2}}) {
        EXPECT_EQ((selection.*r.select)(1, 1, 3), 1);
        EXPECT_EQ((selection.*r.select)(1, 1, 3), 0);
        EXPECT_EQ(lc.SelectedLoadCounts[r.group][2], 1);
        EXPECT_EQ((selection.*r.deselect)(1, 1, 3), 1);
        EXPECT_EQ((selection.*r.deselect)(1, 1, 3), 0);
        EXPECT_EQ(lc.SelectedLoadCounts[r.group][2], 0);
        // A set beyond the counted ones keeps its bit but no count.
        EXPECT_EQ((selection.*r.select)(1, 1, 7), 1);
        EXPECT_EQ((selection.*r.select)(1, 1, 9), 0);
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

    EXPECT_EQ(TModelSelection(model).FirstSelectedSupport(1), 0);
    TSelectionEdit(model).AddJointToSet(6, 1);
    EXPECT_EQ(TModelSelection(model).FirstSelectedSpring(1), 1);
    TSelectionEdit(model).AddJointToSet(4, 1);
    EXPECT_EQ(TModelSelection(model).FirstSelectedSupport(1), 1);
}

TEST_F(SelectionTest, LastSelectedJointIsTheHighest) {
    EXPECT_EQ(TModelSelection(model).LastSelectedJoint(1), 0);
    TSelectionEdit(model).AddJointToSet(3, 1);
    TSelectionEdit(model).AddJointToSet(8, 1);
    EXPECT_EQ(TModelSelection(model).LastSelectedJoint(1), 8);
    EXPECT_EQ(TModelSelection(model).FirstSelectedJoint(1), 3);
    TSelectionEdit(model).ClearSet(1);
    TSelectionEdit(model).AddJointToSet(5, 1);
    EXPECT_EQ(TModelSelection(model).LastSelectedJoint(1), 5);
    EXPECT_EQ(TModelSelection(model).FirstSelectedJoint(1), 5);
}

TEST_F(SelectionTest, FirstSelectedMemberIsTheLowest) {
    EXPECT_EQ(TModelSelection(model).FirstSelectedMember(1), 0);
    TSelectionEdit(model).AddMemberToSet(4, 1);
    TSelectionEdit(model).AddMemberToSet(2, 1);
    EXPECT_EQ(TModelSelection(model).FirstSelectedMember(1), 2);
    EXPECT_EQ(TModelSelection(model).FirstSelectedMember(3), 0);
}

}  // namespace
}  // namespace bw
