/*
 * Checks the grid's basic parts: caption, cell data, cell types, choice lists and the rule for
 * undoing bulk edits. Repaints are judged through the fixture's recording sink, while cells and
 * lists are also tested alone, without a grid.
 */
#include "tables/grid/GridCore.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

TEST(GridCaption, HeightTextChangeAndMeasure) {
    GridFixture f(1, 1);
    EXPECT_TRUE(f.grid.AttachTable(&f.table, true));
    // Line height, leading and a fixed margin of 6 give 22.
    EXPECT_EQ(f.grid.CaptionHeight(), 14 + 2 + 6);
    f.grid.SetCaption("Case 1");
    f.grid.SetCaption("Case 1");
    f.grid.SetCaption("case 1");
    // The repeated text repaints nothing, but a change of case alone does, hence 2 and not 3.
    EXPECT_EQ(f.repaint.caption, 2);
    // With no measurer set, the width is estimated from the number of characters: 3 of them at
    // zoom 50 give 150.
    TGridCore bare;
    bare.Columns().SetZoom(50);
    EXPECT_EQ(bare.Columns().TextWidth("abc"), 3 * 1000 / 20);
}

// A hidden row, a sort or the missing permission is enough to rule out undo. Each obstacle is
// removed before the next is tried, so every refusal has one cause.
TEST(GridCore, BulkEditsCanBeUndoneOnlyOverTheWholeUnsortedTable) {
    GridFixture f(3, 1);
    EXPECT_TRUE(f.grid.Commands().CanUndoBulkEdit());
    f.table.Hide(2);
    f.grid.RefreshRows(false);
    EXPECT_FALSE(f.grid.Commands().CanUndoBulkEdit());
    f.table.Hide(2, false);
    f.grid.RefreshRows(false);
    f.grid.Data().SortRange(1, false, false);
    EXPECT_FALSE(f.grid.Commands().CanUndoBulkEdit());
    f.grid.Data().Unsort();
    f.grid.Commands().SetUndoOfBulkEditsAllowed(false);
    EXPECT_FALSE(f.grid.Commands().CanUndoBulkEdit());
}

TEST(GridCellData, RedrawRowReachesTheOwner) {
    GridFixture f(3, 2);
    // Drops the repaints caused by building the fixture.
    f.repaint = {};
    TCellData cell(2, 1, TCellType::Edit, &f.grid);
    cell.RedrawRow();
    ASSERT_EQ(f.repaint.cells.size(), 1u);
    EXPECT_EQ(f.repaint.cells[0].Top, 2);
    // Without an owning grid there is nobody to ask for a repaint, so the call does nothing.
    TCellData orphan(2, 1, TCellType::Edit);
    orphan.RedrawRow();
    EXPECT_EQ(f.repaint.cells.size(), 1u);
}

TEST(GridCellData, EqualityIgnoresPositionTipAndUnflaggedColours) {
    TCellData a(1, 1, TCellType::Edit), b(5, 7, TCellType::Edit);
    a.TipText = "x";
    // A plain assignment doesn't raise the flag that puts the colour in force; SetTextColour does,
    // so only then does the comparison see it.
    a.TextColour = {1, 2, 3, 0};
    EXPECT_TRUE(a == b);
    a.SetTextColour({1, 2, 3, 0});
    EXPECT_FALSE(a == b);
    b.SetTextColour({1, 2, 3, 0});
    EXPECT_TRUE(a == b);
    b.Text = "A";
    a.Text = "a";
    EXPECT_FALSE(a == b);
}

TEST(GridCellTypes, ControlIds) {
    EXPECT_EQ(CellTypeFromControlId(cellcontrol::kChoiceCombo), TCellType::ChoiceList);
    EXPECT_EQ(CellTypeFromControlId(cellcontrol::kCheckBox), TCellType::CheckBox);
    EXPECT_EQ(CellTypeFromControlId(cellcontrol::kStaticText), TCellType::StaticText);
    // Ids that belong to no other type fall back to Edit.
    for (int other : {52530, 52533, 53804, 53805, 0})
        EXPECT_EQ(CellTypeFromControlId(other), TCellType::Edit) << other;
    for (auto type : {TCellType::Edit, TCellType::StaticText, TCellType::ChoiceList, TCellType::CheckBox})
        EXPECT_EQ(CellTypeFromControlId(ControlIdOf(type)), type);
}

TEST(GridChoiceList, FindText) {
    TChoiceList list;
    for (const char* item : {"Beam", "Brace", "Br"}) list.Add(item);
    // Results count from 1, and 0 means not found. Case is ignored, and the second argument allows
    // a prefix to match.
    EXPECT_EQ(list.FindText("br", false), 3);  // the whole item before any prefix
    EXPECT_EQ(list.FindText("bra", true), 2);
    EXPECT_EQ(list.FindText("bra", false), 0);
    EXPECT_EQ(list.FindText("Column", true), 0);
    TChoiceList same;
    for (const char* item : {"Beam", "Brace", "Br"}) same.Add(item);
    EXPECT_TRUE(list.Equals(same));
    same.RemoveAll();
    EXPECT_FALSE(list.Equals(same));
    // One past the end gives an empty text.
    EXPECT_EQ(list.Item(4), "");
}

}  // namespace
}  // namespace bw
