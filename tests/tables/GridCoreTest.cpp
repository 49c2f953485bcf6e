#include "tables/grid/GridCore.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

TEST(GridColumns, AddColumnWidthRule) {
    struct Case {
        int width;
        std::string title, second;
        int expected;
    } cases[] = {
        {-30, "abcde", "", 50},    // the 50-px title wins
        {-60, "abcde", "", 60},    // the asked width wins
        {-20, "ab", "abcdefg", 70}, // the second line is measured too
        {5, "abcdefghij", "", 10}, // positive widths are not measured, only raised to 10
        {120, "", "", 120},
    };
    for (const auto& c : cases) {
        GridFixture f(1, 0);
        TColumnInfo info;
        info.Width = c.width;
        info.Title = c.title;
        info.SecondLine = c.second;
        EXPECT_EQ(f.grid.AddColumn(info), 1);
        EXPECT_EQ(f.grid.GetColumnWidth(1, false), c.expected) << c.width << " " << c.title;
    }
}

TEST(GridColumns, ColumnsOfAutomaticWidthWidenToTheirTextsAfterTheRowsAreRead) {
    GridFixture f(3, 0);
    TColumnInfo automatic, fixed;
    automatic.Width = -20;
    automatic.Title = "A";
    fixed.Width = 20;
    f.grid.AddColumn(automatic);
    f.grid.AddColumn(fixed);
    f.table = test::FakeSheetTable(3, 2);
    f.table.SetText(2, 1, "abcdefgh");
    f.table.SetText(2, 2, "abcdefgh");
    f.table.SetText(3, 1, "abcdef");
    f.table.Cell(3, 1).State.Bold = 1;  // 72 px bold
    f.grid.RefreshRows(false);
    f.grid.SyncBeforePaint();
    EXPECT_EQ(f.grid.GetColumnWidth(1, false), 80) << "the widest text";
    EXPECT_EQ(f.grid.GetColumnWidth(2, false), 20) << "a fixed width stays";

    f.table.SetText(3, 1, "abcdefghij");  // 120 px in bold
    f.grid.SyncBeforePaint();
    EXPECT_EQ(f.grid.GetColumnWidth(1, false), 80) << "a paint alone measures nothing";
    f.grid.RefreshRows(false);
    f.grid.SyncBeforePaint();
    EXPECT_EQ(f.grid.GetColumnWidth(1, false), 120) << "bold texts are measured bold";

    f.table.SetText(3, 1, "a");
    f.grid.RefreshRows(false);
    f.grid.SyncBeforePaint();
    EXPECT_EQ(f.grid.GetColumnWidth(1, false), 120) << "never narrower";

    // New units write the values anew with the unit lines.
    f.table.SetText(2, 1, "abcdefghijklmn");
    f.grid.SetColumnTexts(1, "A", "mm", "");
    f.grid.SyncBeforePaint();
    EXPECT_EQ(f.grid.GetColumnWidth(1, false), 140);
}

TEST(GridColumns, WidthsBelowTenAreIgnoredAndHiddenColumnsLeaveTheGrid) {
    GridFixture f(2, 3);
    f.grid.SetColumnWidth(2, 9);
    EXPECT_EQ(f.grid.GetColumnWidth(2, false), 80);
    f.grid.SetColumnHidden(2, true);
    EXPECT_EQ(f.grid.GetColCount(), 2);
    EXPECT_EQ(f.grid.GridColumnToTable(2), 3);
    EXPECT_EQ(f.grid.TableColumnToGrid(2), 0);
    EXPECT_EQ(f.grid.GetColumnWidth(2, true), 0);
    // A hidden column's width is kept in its definition; a shown one goes through its grid column.
    f.grid.SetColumnWidthShown(2, 33);
    f.grid.FitColumnToText(3, "abcd");
    EXPECT_EQ(f.grid.GetColumnWidth(2, false), 33);
    EXPECT_EQ(f.grid.GetColumnWidth(3, false), 40);
    f.grid.ShowAllColumns(false);
    EXPECT_EQ(f.grid.GetColCount(), 3);
}

TEST(GridColumns, ACopyOfItselfCausesNoRedraw) {
    GridFixture f(2, 2);
    TColumnInfo info;
    ASSERT_TRUE(f.grid.GetColumnInfo(1, info));
    f.repaint = {};
    info.Choices.Add("ignored by the comparison");
    EXPECT_TRUE(f.grid.SetColumnInfo(1, info, true));
    EXPECT_EQ(f.repaint.Count(), 0);
    info.Title = "c1";  // case counts
    EXPECT_TRUE(f.grid.SetColumnInfo(1, info, true));
    EXPECT_GT(f.repaint.Count(), 0);
    EXPECT_FALSE(f.grid.SetColumnInfo(3, info, true));
}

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
        const TCellLook look = f.grid.CellLook(1, 1);
        EXPECT_EQ(look.Type, TCellType::CheckBox);
        EXPECT_EQ(look.CheckState, c.checked) << c.value << " '" << c.text << "'";
        EXPECT_EQ(look.Text, c.checked ? "1" : "0");
    }
}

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

TEST(GridLook, ChoiceListValue) {
    struct Case {
        int value;
        std::string text, shown;
    } cases[] = {{3, "x", ""}, {0, "Fixed", ""}, {-1, "typed", "typed"}, {2, "x", "Fixed"}, {1, "", "Pinned"}};
    for (const auto& c : cases) {
        ChoiceFixture f;
        f.table.Cell(1, 1).Value = c.value;
        f.table.SetText(1, 1, c.text);
        EXPECT_EQ(f.grid.CellLook(1, 1).Text, c.shown) << c.value;
    }
}

TEST(GridLook, TheColumnsOwnChoicesApplyWhenTheTableHasNone) {
    ChoiceFixture f;
    f.table.choiceColumn = 0;
    TColumnInfo info;
    f.grid.GetColumnInfo(1, info);
    info.HasOwnChoices = 1;
    info.Choices.Add("Own");
    f.grid.SetColumnInfo(1, info, true);
    f.table.Cell(1, 1).Value = 1;
    EXPECT_EQ(f.grid.CellLook(1, 1).Text, "Own");
    TChoiceList list;
    EXPECT_TRUE(f.grid.GetChoiceList(1, 1, list));
    EXPECT_EQ(list.Join(), "Own\n");
}

TEST(GridStore, ChoiceTextByPrefixOrAsTyped) {
    struct Case {
        std::string typed, stored;
        int value;
    } cases[] = {{"fi", "Fixed", 2}, {"FIXED", "Fixed", 2}, {"p", "Pinned", 1}, {"Roller", "Roller", -1}};
    for (const auto& c : cases) {
        ChoiceFixture f;
        f.table.Cell(1, 1).Value = 1;
        EXPECT_TRUE(f.grid.StoreCell(1, 1, c.typed));
        ASSERT_EQ(f.table.stores.size(), 1u) << c.typed;
        EXPECT_EQ(f.table.stores[0].Text, c.stored);
        EXPECT_EQ(f.table.stores[0].Value, c.value);
    }
}

TEST(GridStore, OnlyChangesReachTheTable) {
    GridFixture f(2, 2);
    f.table.SetText(1, 1, "1.5");
    f.table.Cell(1, 1).SetBackColour({65535, 0, 0, 0});
    EXPECT_TRUE(f.grid.StoreCell(1, 1, "1.5"));
    EXPECT_TRUE(f.table.stores.empty());
    EXPECT_TRUE(f.grid.StoreCell(1, 1, "1.50"));
    ASSERT_EQ(f.table.stores.size(), 1u);
    EXPECT_EQ(f.table.stores[0].Text, "1.50");
    // Outside the data cells nothing is stored.
    EXPECT_TRUE(f.grid.StoreCell(0, 1, "x"));
    EXPECT_TRUE(f.grid.StoreCell(3, 1, "x"));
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
    EXPECT_TRUE(f.grid.StoreCell(1, 1, "1"));
    ASSERT_EQ(f.table.stores.size(), 1u);
    EXPECT_EQ(f.table.stores[0].Text, "1");
    EXPECT_EQ(f.table.stores[0].Value, 1);
}

TEST(GridStore, TheStopFieldEndsOnlyABulkEdit) {
    GridFixture f(1, 1);
    f.table.refuse = true;
    EXPECT_TRUE(f.grid.StoreCell(1, 1, "a"));
    f.grid.SetBulkEditRunning(true);
    EXPECT_FALSE(f.grid.StoreCell(1, 1, "b"));
}

TEST(GridLook, DisabledCellsAndRowsGreyAndLock) {
    GridFixture f(2, 2);
    f.table.Cell(1, 2).State.Enabled = 0;
    f.table.rowStates[1].State.Enabled = 0;
    struct Case {
        int row, column;
        bool disabled;
    } cases[] = {{1, 1, false}, {1, 2, true}, {2, 1, true}, {2, 2, true}};
    for (const auto& c : cases) {
        const TCellLook look = f.grid.CellLook(c.row, c.column);
        EXPECT_EQ(look.Disabled, c.disabled) << c.row << "," << c.column;
        EXPECT_EQ(look.ReadOnly, c.disabled);
        EXPECT_EQ(look.HasTextColour, c.disabled);
        if (c.disabled) {
            EXPECT_EQ(look.TextColour, (TRgb8{192, 192, 192}));
        }
        EXPECT_EQ(f.grid.CanBecomeCurrent(c.row, c.column), !c.disabled);
        f.grid.StoreCell(c.row, c.column, "new");
    }
    EXPECT_EQ(f.table.stores.size(), 1u);
    // The row header carries the row's state too.
    EXPECT_TRUE(f.grid.CellLook(2, 0).Disabled);
}

TEST(GridLook, CellFontAndColourOverTheRow) {
    GridFixture f(1, 2);
    f.table.rowStates[0].State.Bold = 1;
    f.table.Cell(1, 2).State.Upright = 0;
    f.table.Cell(1, 2).SetTextColour({0x1200, 0x3400, 0x5600, 0});
    f.table.Cell(1, 2).TipText = "tip";
    const TCellLook rowFont = f.grid.CellLook(1, 1);
    EXPECT_TRUE(rowFont.Bold);
    EXPECT_FALSE(rowFont.Italic);
    const TCellLook own = f.grid.CellLook(1, 2);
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
    EXPECT_EQ(f.grid.CellLook(0, 1).Text, "C1");
    EXPECT_FALSE(f.grid.CellLook(0, 1).WordWrap);
    EXPECT_EQ(f.grid.CellLook(0, 2).Text, "C2\nm");
    EXPECT_TRUE(f.grid.CellLook(0, 2).WordWrap);
    const TCellLook cell = f.grid.CellLook(1, 2);
    EXPECT_EQ(cell.Type, TCellType::StaticText);
    EXPECT_EQ(cell.Align, TColumnAlign::Right);
    EXPECT_TRUE(cell.ReadOnly);
    // Row numbers are grid positions, also after a sort.
    f.table.SetText(1, 1, "3");
    f.table.SetText(2, 1, "1");
    f.table.SetText(3, 1, "2");
    f.grid.Data().SortRange(1, true, false);
    EXPECT_EQ(f.grid.GridRowToTable(1), 2);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(f.grid.CellLook(r, 0).Text, std::to_string(r));
}

TEST(GridTable, TheFirstTableIsKeptAndAGridWithoutOneHasNoRows) {
    TGridCore grid;
    EXPECT_EQ(grid.GetTableRowCount(), 0);
    grid.RefreshRows(false);
    EXPECT_EQ(grid.GetRowCount(), 0);
    test::FakeSheetTable first(2, 1), second(5, 1);
    grid.AttachTable(&first, false);
    grid.AttachTable(&second, false);
    EXPECT_EQ(grid.Table(), &first);
    TCellData cell;
    EXPECT_FALSE(grid.GetTableCell(1, 1, cell));  // no column definitions yet
    TRowInfo info;
    EXPECT_FALSE(grid.GetRowInfo(3, info));
}

TEST(GridCaption, HeightTextChangeAndMeasure) {
    GridFixture f(1, 1);
    EXPECT_TRUE(f.grid.AttachTable(&f.table, true));
    EXPECT_EQ(f.grid.CaptionHeight(), 14 + 2 + 6);
    f.grid.SetCaption("Case 1");
    f.grid.SetCaption("Case 1");
    f.grid.SetCaption("case 1");
    EXPECT_EQ(f.repaint.caption, 2);
    TGridCore bare;
    bare.SetZoom(50);
    EXPECT_EQ(bare.TextWidth("abc"), 3 * 1000 / 20);
}

TEST(GridCore, BulkEditsCanBeUndoneOnlyOverTheWholeUnsortedTable) {
    GridFixture f(3, 1);
    EXPECT_TRUE(f.grid.CanUndoBulkEdit());
    f.table.Hide(2);
    f.grid.RefreshRows(false);
    EXPECT_FALSE(f.grid.CanUndoBulkEdit());
    f.table.Hide(2, false);
    f.grid.RefreshRows(false);
    f.grid.Data().SortRange(1, false, false);
    EXPECT_FALSE(f.grid.CanUndoBulkEdit());
    f.grid.Data().Unsort();
    f.grid.SetUndoOfBulkEditsAllowed(false);
    EXPECT_FALSE(f.grid.CanUndoBulkEdit());
}

TEST(GridSelection, RangesAsCellsAndTheirTests) {
    GridFixture f(4, 3);
    TGridRange range;
    EXPECT_FALSE(f.grid.GetSelection(range));
    int top, left, bottom, right;
    f.grid.GetSelectionBounds(top, left, bottom, right);
    EXPECT_EQ((std::vector<int>{top, left, bottom, right}), (std::vector<int>{1, 1, 4, 3}));

    ASSERT_TRUE(f.grid.SelectRange(TGridRange::Rows(2, 3)));
    ASSERT_TRUE(f.grid.GetSelection(range));
    EXPECT_EQ(range.Kind, TRangeKind::Rows);
    EXPECT_EQ((std::vector<int>{range.Top, range.Left, range.Bottom, range.Right}), (std::vector<int>{2, 1, 3, 3}));
    EXPECT_TRUE(f.grid.AreRowsSelected());
    EXPECT_FALSE(f.grid.IsOneRowSelected());
    EXPECT_TRUE(f.grid.IsRowInRowSelection(3));
    EXPECT_FALSE(f.grid.IsRowInRowSelection(4));
    EXPECT_TRUE(f.grid.IsCellInSelection(2, 3));
    EXPECT_EQ(f.grid.CurrentRow(), 2);
    EXPECT_EQ(f.grid.CurrentColumn(), 1);

    ASSERT_TRUE(f.grid.SelectGridColumn(2));
    EXPECT_TRUE(f.grid.IsOneColumnSelected());
    EXPECT_TRUE(f.grid.IsColumnInColumnSelection(2));
    EXPECT_FALSE(f.grid.AreRowsSelected());
    ASSERT_TRUE(f.grid.SelectCell(4, 3));
    EXPECT_TRUE(f.grid.IsSingleCellSelected());
    ASSERT_TRUE(f.grid.SelectTable());
    EXPECT_TRUE(f.grid.IsTableSelected());
    f.grid.GetSelection(range);
    EXPECT_EQ((std::vector<int>{range.Top, range.Left, range.Bottom, range.Right}), (std::vector<int>{1, 1, 4, 3}));
}

TEST(GridSelection, RangesOutsideTheDataCellsSelectNothing) {
    GridFixture f(4, 3);
    f.grid.SelectCell(1, 1);
    const TGridRange outside[] = {TGridRange::CellsRange(1, 1, 5, 3), TGridRange::CellsRange(1, 1, 4, 4),
                                  TGridRange::Cell(0, 1), TGridRange::Rows(4, 5), TGridRange::Columns(0, 1),
                                  TGridRange::CellsRange(3, 1, 2, 1)};
    for (const auto& range : outside) {
        EXPECT_FALSE(f.grid.SelectRange(range));
        EXPECT_TRUE(f.grid.IsSingleCellSelected());
    }
    // Table coordinates of hidden rows select nothing.
    f.table.Hide(2);
    f.grid.RefreshRows(false);
    EXPECT_FALSE(f.grid.SelectTableRow(2));
    EXPECT_TRUE(f.grid.SelectTableRow(3));
    EXPECT_TRUE(f.grid.IsRowInRowSelection(2));
}

TEST(GridSelection, ReadOnlyCellsInARange) {
    GridFixture f(3, 3);
    f.table.Cell(2, 2).State.Enabled = 0;
    TColumnInfo info;
    f.grid.GetColumnInfo(3, info);
    info.ReadOnly = 1;
    f.grid.SetColumnInfo(3, info, true);
    struct Case {
        TGridRange range;
        bool readOnly;
    } cases[] = {
        {TGridRange::CellsRange(1, 1, 3, 1), false}, {TGridRange::CellsRange(1, 1, 2, 2), true},
        {TGridRange::Columns(3, 3), true},           {TGridRange::Rows(1, 1), true},
        {TGridRange::Cell(0, 1), true},              {TGridRange::CellsRange(1, 1, 4, 1), true},
        {TGridRange{}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(f.grid.RangeHasReadOnlyCells(c.range), c.readOnly);
}

TEST(GridSelection, CurrentCellAndTheCorner) {
    GridFixture f(3, 2);
    f.table.Cell(1, 1).State.Enabled = 0;
    EXPECT_FALSE(f.grid.MoveCurrentCell(0, 0));  // header moves to (1, 1), which is disabled
    EXPECT_TRUE(f.grid.MoveCurrentCell(0, 2));
    EXPECT_EQ(f.grid.CurrentRow(), 1);
    EXPECT_TRUE(f.grid.MoveCurrentCell(9, 9));
    EXPECT_EQ(f.grid.CurrentRow(), 3);
    EXPECT_EQ(f.grid.CurrentColumn(), 2);
    f.grid.SelectTable();
    EXPECT_FALSE(f.grid.BeginSelectionAt(0, 0));
    f.grid.SelectCell(2, 2);
    EXPECT_TRUE(f.grid.BeginSelectionAt(0, 0));
    TGridRange range;
    EXPECT_FALSE(f.grid.GetSelection(range));
}

TEST(GridRedraw, DeferredRequestsGiveOneRepaintAtTheEnd) {
    GridFixture f(3, 2);
    f.repaint = {};
    f.grid.RedrawTableRow(2);
    ASSERT_EQ(f.repaint.cells.size(), 1u);
    EXPECT_EQ(f.repaint.cells[0].Left, 0);
    EXPECT_EQ(f.repaint.cells[0].Right, 2);
    f.grid.BeginDeferredRepaint();
    f.grid.RedrawCell(1, 1);
    f.grid.RedrawAll();
    EXPECT_EQ(f.repaint.Count(), 1);
    f.grid.EndDeferredRepaint();
    EXPECT_EQ(f.repaint.all, 1);
    f.grid.BeginDeferredRepaint();
    f.grid.EndDeferredRepaint();
    EXPECT_EQ(f.repaint.all, 1);
}

TEST(GridCellData, RedrawRowReachesTheOwner) {
    GridFixture f(3, 2);
    f.repaint = {};
    TCellData cell(2, 1, TCellType::Edit, &f.grid);
    cell.RedrawRow();
    ASSERT_EQ(f.repaint.cells.size(), 1u);
    EXPECT_EQ(f.repaint.cells[0].Top, 2);
    TCellData orphan(2, 1, TCellType::Edit);
    orphan.RedrawRow();
    EXPECT_EQ(f.repaint.cells.size(), 1u);
}

TEST(GridCellData, EqualityIgnoresPositionTipAndUnflaggedColours) {
    TCellData a(1, 1, TCellType::Edit), b(5, 7, TCellType::Edit);
    a.TipText = "x";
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
    for (int other : {52530, 52533, 53804, 53805, 0})
        EXPECT_EQ(CellTypeFromControlId(other), TCellType::Edit) << other;
    for (auto type : {TCellType::Edit, TCellType::StaticText, TCellType::ChoiceList, TCellType::CheckBox})
        EXPECT_EQ(CellTypeFromControlId(ControlIdOf(type)), type);
}

TEST(GridChoiceList, FindText) {
    TChoiceList list;
    for (const char* item : {"Beam", "Brace", "Br"}) list.Add(item);
    EXPECT_EQ(list.FindText("br", false), 3);  // the whole item before any prefix
    EXPECT_EQ(list.FindText("bra", true), 2);
    EXPECT_EQ(list.FindText("bra", false), 0);
    EXPECT_EQ(list.FindText("Column", true), 0);
    TChoiceList same;
    for (const char* item : {"Beam", "Brace", "Br"}) same.Add(item);
    EXPECT_TRUE(list.Equals(same));
    same.RemoveAll();
    EXPECT_FALSE(list.Equals(same));
    EXPECT_EQ(list.Item(4), "");
}

}  // namespace
}  // namespace bw
