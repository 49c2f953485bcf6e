// The Data and Result windows' sheets hand their whole-row selection over to the
// model's selection under the window's kind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tables/grid/GridCore.h"
#include "tables/sheets/RowSelection.h"
#include "tests/tables/GridFakes.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

// Checks which joints and members a window's set holds after selected grid rows are handed over to
// the model. A test selects rows or cells on a grid, calls a hand-over function with a sheet
// number and a window kind, and reads the set back through JointsInSet and MembersInSet. Rows lead
// to members through the number in their first cell, not through their position. A joint is put in
// the set beforehand, so that a missing clear would show up as an extra joint.
constexpr int kKind = kDataWindow;

// Joint numbers start at 1 and Count() is the last one. Returning the whole set lets a test catch
// extra joints as well as absent ones.
std::set<int> JointsInSet(const TFrameModel& model, int s) {
    std::set<int> joints;
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (TModelSelection(model).IsJointInSet(j, s)) joints.insert(j);
    return joints;
}

std::set<int> MembersInSet(const TFrameModel& model, int s) {
    std::set<int> members;
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (TModelSelection(model).IsMemberInSet(m, s)) members.insert(m);
    return members;
}

// Five joints on a line and four members between them; the member sheet lists the
// members in reverse order, its first cell naming the member.
class RowSelection : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        for (int j = 1; j <= 5; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
        // Member m runs from joint m to m + 1, so members 2 and 3 together touch joints 2, 3 and
        // 4.
        for (int m = 1; m <= 4; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
        // Row 1 names member 4 and row 4 member 1, so taking the row number for the member number
        // would give a wrong set.
        for (int t = 1; t <= 4; ++t) members.SetText(t, 1, std::to_string(5 - t));
        for (int t = 1; t <= 5; ++t) joints.SetText(t, 1, std::to_string(t));
        jointGrid.AttachTable(&joints, false);
        memberGrid.AttachTable(&members, false);
        for (TGridCore* grid : {&jointGrid, &memberGrid}) {
            TColumnInfo column;
            column.Title = "No.";
            column.Width = 40;
            grid->Columns().AddColumn(column);
            grid->Columns().AddColumn(column);
            grid->RefreshRows(false);
        }
        // Something selected before, which every hand-over first clears.
        TSelectionEdit(model).AddJointToSet(5, kKind);
    }

    TFrameModel model;
    TClipping clipping;
    // Declared before the grids that hold pointers to them, so the tables are destroyed after the
    // grids.
    test::FakeSheetTable joints{5, 2}, members{4, 2};
    TGridCore jointGrid, memberGrid;
};

TEST_F(RowSelection, WholeRowsOfTheJointAndMemberSheetsMarkTheirObjects) {
    struct Case {
        int sheet;
        std::set<int> joints, members;
    } cases[] = {
        {kJointsSheet, {2, 3}, {}},
        // Rows 2-3 of the member sheet are members 3 and 2, with their end joints.
        {kMemberGeometrySheet, {2, 3, 4}, {2, 3}},
        {kMemberPropertiesSheet, {2, 3, 4}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        TGridCore& grid = c.sheet == kJointsSheet ? jointGrid : memberGrid;
        ASSERT_TRUE(grid.Selection().SelectRange(TGridRange::Rows(2, 3)));
        // The previous round left its own joints in the set. Starting again with joint 5 alone
        // lets each round show that the old content is cleared.
        TSelectionEdit(model).ClearSet(kKind);
        TSelectionEdit(model).AddJointToSet(5, kKind);
        EXPECT_TRUE(HandOverDataSheetSelection(model, clipping, grid, c.sheet, kKind));
        EXPECT_EQ(JointsInSet(model, kKind), c.joints);
        EXPECT_EQ(MembersInSet(model, kKind), c.members);
        // The frame window has its own set, which a hand-over for another kind must leave alone.
        EXPECT_TRUE(JointsInSet(model, kFrameWindow).empty());
    }
}

TEST_F(RowSelection, CellsOnlyClearAndLaterSheetsHandNothingOver) {
    // The range covers both columns of rows 1 to 3, yet it is a range of cells and not of whole
    // rows, so it marks no member.
    ASSERT_TRUE(memberGrid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 3, 2)));
    EXPECT_TRUE(HandOverDataSheetSelection(model, clipping, memberGrid, kMemberGeometrySheet, kKind));
    EXPECT_TRUE(JointsInSet(model, kKind).empty());
    // The first call had joint 5 to clear and returned true. Now the set is already empty and
    // nothing is marked, so the result is false.
    EXPECT_FALSE(HandOverDataSheetSelection(model, clipping, memberGrid, kMemberGeometrySheet, kKind));

    ASSERT_TRUE(jointGrid.Selection().SelectRange(TGridRange::Rows(1, 2)));
    // Whole rows are selected here, but sheet 4 lists neither joints nor members, so they are not
    // taken over.
    EXPECT_FALSE(HandOverDataSheetSelection(model, clipping, jointGrid, 4, kKind));
    EXPECT_TRUE(JointsInSet(model, kKind).empty());
    EXPECT_TRUE(MembersInSet(model, kKind).empty());
}

TEST_F(RowSelection, HiddenAndDimmedObjectsAreNotMarked) {
    // Masking dims (mode 2) or hides (mode 3) what is not shown.
    for (const int maskMode : {2, 3}) {
        SCOPED_TRACE(maskMode);
        model.MaskMode = maskMode;
        model.Joints.At(2).Shown = 0;
        model.Members.At(3).Shown = 0;
        TSelectionEdit(model).ClearSet(kKind);
        // The grids are refreshed after the mask and the flags change, so the row counts used for
        // the selections below are current.
        jointGrid.RefreshRows(false);
        memberGrid.RefreshRows(false);
        ASSERT_TRUE(jointGrid.Selection().SelectRange(TGridRange::Rows(1, jointGrid.GetRowCount())));
        // The return value counts the objects marked: five joints less the one not shown.
        EXPECT_EQ(SelectJointsFromRows(model, clipping, jointGrid, kKind), 4);
        EXPECT_EQ(JointsInSet(model, kKind), (std::set<int>{1, 3, 4, 5}));

        TSelectionEdit(model).ClearSet(kKind);
        ASSERT_TRUE(memberGrid.Selection().SelectRange(TGridRange::Rows(1, memberGrid.GetRowCount())));
        EXPECT_EQ(SelectMembersFromRows(model, clipping, memberGrid, kKind), 3);
        // Members 1 and 2 meet at joint 2, which is not shown, and are still marked: a joint's
        // flag does not carry over to its members.
        EXPECT_EQ(MembersInSet(model, kKind), (std::set<int>{1, 2, 4}));
    }
}

TEST_F(RowSelection, MemberNumbersOutOfRangeAreSkipped) {
    members.SetText(1, 1, "9");
    members.SetText(2, 1, "x");
    ASSERT_TRUE(memberGrid.Selection().SelectRange(TGridRange::Rows(1, 4)));
    // The rows now name 9, x, 2 and 1. The model has four members, so 9 matches none, and x is not
    // a number; the other two rows are still taken.
    EXPECT_EQ(SelectMembersFromRows(model, clipping, memberGrid, kKind), 2);
    EXPECT_EQ(MembersInSet(model, kKind), (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The Result window's member sheets list each member twice, once per end.
TEST_F(RowSelection, ResultSheetsMarkJointsAndMembersOfTheirRows) {
    test::FakeSheetTable ends{8, 2};
    // Integer division pairs the rows: 5 and 6 give member 3, 7 and 8 give member 4.
    for (int t = 1; t <= 8; ++t) ends.SetText(t, 1, std::to_string((t - 1) / 2 + 1));
    TGridCore endGrid;
    endGrid.AttachTable(&ends, false);
    TColumnInfo column;
    column.Title = "Member";
    endGrid.Columns().AddColumn(column);
    endGrid.RefreshRows(false);
    ASSERT_TRUE(endGrid.Selection().SelectRange(TGridRange::Rows(6, 8)));
    ASSERT_TRUE(jointGrid.Selection().SelectRange(TGridRange::Rows(2, 3)));
    struct Case {
        int sheet;
        TGridCore* grid;
        std::set<int> joints, members;
    } cases[] = {
        {kJointDisplacementsSheet, &jointGrid, {2, 3}, {}},
        {kJointReactionsSheet, &jointGrid, {2, 3}, {}},
        // Rows 6 to 8: the second end of member 3 and both ends of member 4.
        {kMemberEndActionsSheet, &endGrid, {3, 4, 5}, {3, 4}},
        {kMemberEndStressesSheet, &endGrid, {3, 4, 5}, {3, 4}},
        {5, &endGrid, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        TSelectionEdit(model).ClearSet(kResultWindow);
        // Joint 1 lies outside the expected sets below, so it would be noticed if it stayed.
        TSelectionEdit(model).AddJointToSet(1, kResultWindow);
        // True even for sheet 5, which marks nothing: clearing joint 1 has already changed the
        // set.
        EXPECT_TRUE(HandOverResultSheetSelection(model, clipping, *c.grid, c.sheet, kResultWindow));
        EXPECT_EQ(JointsInSet(model, kResultWindow), c.joints);
        EXPECT_EQ(MembersInSet(model, kResultWindow), c.members);
    }
}

}  // namespace
}  // namespace bw
