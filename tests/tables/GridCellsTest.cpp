/*
 * Checks how a cell's look is put together from its column definition, row state and cell data,
 * and what StoreCell passes on to the table when a text is entered. The fixtures set these inputs
 * directly in the fake table, whose `stores` list records the edits that arrive, so a test can
 * tell a skipped edit from a delivered one. Cells are addressed by grid position, with row 0 and
 * column 0 as the headers. The last test covers a grid before and after a table is attached.
 */
#include "tables/grid/GridCells.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Value decides unless it is -1: then 1 means checked and the other numbers tried, 0 and 7, mean
// unchecked, whatever the text says. At -1 the text decides, and an empty text or "0" is unchecked
// while "yes" and "2" are checked. The look's text is normalised to "1" or "0" either way.
TEST(GridLook, CheckBoxState) {
    struct Case {
        int value;
        std::string text;
        int checked;
    } cases[] = {{-1, "0", 0}, {-1, "", 0}, {-1, "yes", 1}, {-1, "2", 1}, {0, "1", 0}, {1, "", 1}, {7, "0", 0}};
    for (const auto& c : cases) {
        GridFixture f(1, 1);
        TColumnInfo info;
        f.grid.GetColumnInfo(1, info);
        info.Type = TCellType::CheckBox;
        f.grid.SetColumnInfo(1, info, true);
        f.table.Cell(1, 1).Value = c.value;
        f.table.SetText(1, 1, c.text);
        const TCellLook look = f.grid.Cells().CellLook(1, 1);
        EXPECT_EQ(look.Type, TCellType::CheckBox);
        EXPECT_EQ(look.CheckState, c.checked) << c.value << " '" << c.text << "'";
        EXPECT_EQ(look.Text, c.checked ? "1" : "0");
    }
}

// One cell in a choice column whose options come from the table. Choices are numbered from 1, so
// Value 2 is "Fixed".
struct ChoiceFixture : GridFixture {
    ChoiceFixture() : GridFixture(1, 1) {
        TColumnInfo info;
        grid.GetColumnInfo(1, info);
        info.Type = TCellType::ChoiceList;
        grid.SetColumnInfo(1, info, true);
        table.choiceColumn = 1;
        table.choices = {"Pinned", "Fixed"};
    }
};

// Only Value -1 shows the cell's own text. A number outside the list, such as 0 or 3 with two
// choices, shows nothing, even when the text matches a choice as "Fixed" does here.
TEST(GridLook, ChoiceListValue) {
    struct Case {
        int value;
        std::string text, shown;
    } cases[] = {{3, "x", ""}, {0, "Fixed", ""}, {-1, "typed", "typed"}, {2, "x", "Fixed"}, {1, "", "Pinned"}};
    for (const auto& c : cases) {
        ChoiceFixture f;
        f.table.Cell(1, 1).Value = c.value;
        f.table.SetText(1, 1, c.text);
        EXPECT_EQ(f.grid.Cells().CellLook(1, 1).Text, c.shown) << c.value;
    }
}

TEST(GridLook, TheColumnsOwnChoicesApplyWhenTheTableHasNone) {
    ChoiceFixture f;
    // No column has number 0, so the table offers no choices for column 1 and the column's own
    // list is used.
    f.table.choiceColumn = 0;
    TColumnInfo info;
    f.grid.GetColumnInfo(1, info);
    info.HasOwnChoices = 1;
    info.Choices.Add("Own");
    f.grid.SetColumnInfo(1, info, true);
    f.table.Cell(1, 1).Value = 1;
    EXPECT_EQ(f.grid.Cells().CellLook(1, 1).Text, "Own");
    TChoiceList list;
    EXPECT_TRUE(f.grid.Cells().GetChoiceList(1, 1, list));
    // Join ends each choice with a line feed, the last one included.
    EXPECT_EQ(list.Join(), "Own\n");
}

// Matching ignores case and accepts a beginning: "fi" becomes "Fixed" with Value 2. A text that
// matches no choice is stored as typed with Value -1, which is what makes the look show it again.
TEST(GridStore, ChoiceTextByPrefixOrAsTyped) {
    struct Case {
        std::string typed, stored;
        int value;
    } cases[] = {{"fi", "Fixed", 2}, {"FIXED", "Fixed", 2}, {"p", "Pinned", 1}, {"Roller", "Roller", -1}};
    for (const auto& c : cases) {
        ChoiceFixture f;
        // The cell starts on "Pinned", so typing "p" resolves to the choice it already has; a
        // store is expected all the same.
        f.table.Cell(1, 1).Value = 1;
        EXPECT_TRUE(f.grid.Cells().StoreCell(1, 1, c.typed));
        ASSERT_EQ(f.table.stores.size(), 1u) << c.typed;
        EXPECT_EQ(f.table.stores[0].Text, c.stored);
        EXPECT_EQ(f.table.stores[0].Value, c.value);
    }
}

// The comparison is made on the text, not the number: "1.50" counts as a change from "1.5". An
// unchanged text still returns true, so true does not mean that the table was called.
TEST(GridStore, OnlyChangesReachTheTable) {
    GridFixture f(2, 2);
    f.table.SetText(1, 1, "1.5");
    f.table.Cell(1, 1).SetBackColour({65535, 0, 0, 0});
    EXPECT_TRUE(f.grid.Cells().StoreCell(1, 1, "1.5"));
    EXPECT_TRUE(f.table.stores.empty());
    EXPECT_TRUE(f.grid.Cells().StoreCell(1, 1, "1.50"));
    ASSERT_EQ(f.table.stores.size(), 1u);
    EXPECT_EQ(f.table.stores[0].Text, "1.50");
    // Outside the data cells nothing is stored.
    EXPECT_TRUE(f.grid.Cells().StoreCell(0, 1, "x"));
    // Row 3 is just past the last of the two rows, as row 0 above is the header; both calls return
    // true without a store.
    EXPECT_TRUE(f.grid.Cells().StoreCell(3, 1, "x"));
    EXPECT_EQ(f.table.stores.size(), 1u);
}

TEST(GridStore, CheckBoxTextIsReadAsAnInteger) {
    GridFixture f(1, 1);
    TColumnInfo info;
    f.grid.GetColumnInfo(1, info);
    info.Type = TCellType::CheckBox;
    f.grid.SetColumnInfo(1, info, true);
    f.table.Cell(1, 1).Value = 0;
    f.table.SetText(1, 1, "0");
    EXPECT_TRUE(f.grid.Cells().StoreCell(1, 1, "1"));
    ASSERT_EQ(f.table.stores.size(), 1u);
    EXPECT_EQ(f.table.stores[0].Text, "1");
    // The typed text has to arrive as a number too, because a Value other than -1 overrides the
    // text when the box is drawn.
    EXPECT_EQ(f.table.stores[0].Value, 1);
}

// The same refusal gives true for a single edit and false while a bulk edit runs; a paste relies
// on that false to stop at the refused cell.
TEST(GridStore, TheStopFieldEndsOnlyABulkEdit) {
    GridFixture f(1, 1);
    f.table.refuse = true;
    EXPECT_TRUE(f.grid.Cells().StoreCell(1, 1, "a"));
    f.grid.Cells().SetBulkEditRunning(true);
    EXPECT_FALSE(f.grid.Cells().StoreCell(1, 1, "b"));
}

TEST(GridLook, DisabledCellsAndRowsGreyAndLock) {
    GridFixture f(2, 2);
    f.table.Cell(1, 2).State.Enabled = 0;
    // rowStates counts from 0, so index 1 is row 2. Cell (1, 2) is disabled on its own and row 2
    // as a whole, which leaves only (1, 1) open.
    f.table.rowStates[1].State.Enabled = 0;
    struct Case {
        int row, column;
        bool disabled;
    } cases[] = {{1, 1, false}, {1, 2, true}, {2, 1, true}, {2, 2, true}};
    for (const auto& c : cases) {
        const TCellLook look = f.grid.Cells().CellLook(c.row, c.column);
        EXPECT_EQ(look.Disabled, c.disabled) << c.row << "," << c.column;
        EXPECT_EQ(look.ReadOnly, c.disabled);
        EXPECT_EQ(look.HasTextColour, c.disabled);
        if (c.disabled) {
            EXPECT_EQ(look.TextColour, (TRgb8{192, 192, 192}));
        }
        EXPECT_EQ(f.grid.Selection().CanBecomeCurrent(c.row, c.column), !c.disabled);
        // Every cell is tried, but only the enabled (1, 1) lets the text through, hence the single
        // store counted after the loop.
        f.grid.Cells().StoreCell(c.row, c.column, "new");
    }
    EXPECT_EQ(f.table.stores.size(), 1u);
    // The row header carries the row's state too.
    EXPECT_TRUE(f.grid.Cells().CellLook(2, 0).Disabled);
}

// A cell's own font settings replace the row's rather than add to them: the italic cell is not
// bold although its row is. Colour components have 16 bits and keep their high byte, so 0x1200
// becomes 0x12.
TEST(GridLook, CellFontAndColourOverTheRow) {
    GridFixture f(1, 2);
    f.table.rowStates[0].State.Bold = 1;
    f.table.Cell(1, 2).State.Upright = 0;
    f.table.Cell(1, 2).SetTextColour({0x1200, 0x3400, 0x5600, 0});
    f.table.Cell(1, 2).TipText = "tip";
    const TCellLook rowFont = f.grid.Cells().CellLook(1, 1);
    EXPECT_TRUE(rowFont.Bold);
    EXPECT_FALSE(rowFont.Italic);
    const TCellLook own = f.grid.Cells().CellLook(1, 2);
    EXPECT_FALSE(own.Bold);
    EXPECT_TRUE(own.Italic);
    EXPECT_EQ(own.TextColour, (TRgb8{0x12, 0x34, 0x56}));
    EXPECT_EQ(own.TipText, "tip");
}

TEST(GridLook, HeadersAndReadOnlyColumns) {
    GridFixture f(3, 2);
    TColumnInfo info;
    f.grid.GetColumnInfo(2, info);
    info.SecondLine = "m";
    info.Alignment = 2;
    info.ReadOnly = 1;
    f.grid.SetColumnInfo(2, info, true);
    EXPECT_EQ(f.grid.Cells().CellLook(0, 1).Text, "C1");
    // A header wraps only when it has a second line to show.
    EXPECT_FALSE(f.grid.Cells().CellLook(0, 1).WordWrap);
    EXPECT_EQ(f.grid.Cells().CellLook(0, 2).Text, "C2\nm");
    EXPECT_TRUE(f.grid.Cells().CellLook(0, 2).WordWrap);
    const TCellLook cell = f.grid.Cells().CellLook(1, 2);
    EXPECT_EQ(cell.Type, TCellType::StaticText);
    EXPECT_EQ(cell.Align, TColumnAlign::Right);
    EXPECT_TRUE(cell.ReadOnly);
    // Row numbers are grid positions, also after a sort.
    f.table.SetText(1, 1, "3");
    f.table.SetText(2, 1, "1");
    f.table.SetText(3, 1, "2");
    // Sorting column 1 in ascending order brings table row 2, which holds "1", to grid row 1,
    // while the row headers still read 1, 2, 3.
    f.grid.Data().SortRange(1, true, false);
    EXPECT_EQ(f.grid.GridRowToTable(1), 2);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(f.grid.Cells().CellLook(r, 0).Text, std::to_string(r));
}

TEST(GridTable, TheFirstTableIsKeptAndAGridWithoutOneHasNoRows) {
    TGridCore grid;
    EXPECT_EQ(grid.Cells().GetTableRowCount(), 0);
    grid.RefreshRows(false);
    EXPECT_EQ(grid.GetRowCount(), 0);
    // The row counts differ so that the kept table can be told apart: row 3 exists only in the
    // second one, and GetRowInfo below has to fail for it.
    test::FakeSheetTable first(2, 1), second(5, 1);
    grid.AttachTable(&first, false);
    grid.AttachTable(&second, false);
    EXPECT_EQ(grid.Table(), &first);
    TCellData cell;
    EXPECT_FALSE(grid.Cells().GetTableCell(1, 1, cell));  // no column definitions yet
    TRowInfo info;
    EXPECT_FALSE(grid.Cells().GetRowInfo(3, info));
}

}  // namespace
}  // namespace bw
