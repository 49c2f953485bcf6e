/*
 * Tests copying, pasting and clearing through the grid's clipboard part, against a headless
 * clipboard and key state owned by the fixture. A copy turns the selection into tab-separated
 * lines; a paste splits such text into a block, checks it against the selection, and only then
 * stores it cell by cell in the fake table. Refusals show up in two places: the recorded warnings
 * name the message, and the table's `stores` list shows whether anything was written. A selection
 * must exist before each copy, paste or clear.
 */
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/Headless.h"
#include "resources/StringIds.h"
#include "tables/grid/GridCore.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// A grid with its own clipboard and key state.
struct ClipboardFixture : GridFixture {
    ClipboardFixture(int rows, int columns) : GridFixture(rows, columns), clipboardScope(clipboard), keysScope(keys) {}
    // Row r, column c holds "r.c".
    void Number() {
        // Numbering goes by the grid's counts but writes to table cells, so call it while nothing
        // is hidden or sorted and the two positions agree.
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            for (int c = 1; c <= grid.GetColCount(); ++c) table.SetText(r, c, std::to_string(r) + "." + std::to_string(c));
    }
    std::string Clipboard() const {
        std::string text;
        clipboard.GetText(text);
        return text;
    }
    // The clipboard and keys must stay declared before the two scopes that refer to them: members
    // are built in this order and destroyed in reverse, so the scopes end first.
    plat::HeadlessClipboard clipboard;
    plat::HeadlessKeyState keys;
    plat::ScopedService<plat::Clipboard> clipboardScope;
    plat::ScopedService<plat::KeyState> keysScope;
};

TEST(GridCopy, TabSeparatedLinesEndingCrLf) {
    ClipboardFixture f(3, 3);
    f.Number();
    EXPECT_FALSE(f.grid.Clipboard().Copy());  // nothing selected
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(2, 2, 3, 3)));
    EXPECT_TRUE(f.grid.Clipboard().Copy());
    EXPECT_EQ(f.Clipboard(), "2.2\t2.3\r\n3.2\t3.3\r\n");
    // Selecting a whole row copies its data cells only, without the row number from the header
    // column.
    ASSERT_TRUE(f.grid.Selection().SelectGridRow(1));
    EXPECT_TRUE(f.grid.Clipboard().Copy());
    EXPECT_EQ(f.Clipboard(), "1.1\t1.2\t1.3\r\n");
}

// Shift is looked at on each copy, so releasing it drops the header lines again with the selection
// unchanged. Each header line becomes a line of its own, and a column without text for it
// contributes an empty field: the third line for T1 and T2 is just a tab.
TEST(GridCopy, WithShiftTheHeaderLinesComeFirst) {
    ClipboardFixture f(2, 3);
    f.Number();
    f.keys.Press(plat::Key::Shift);
    for (int d = 1; d <= 3; ++d) f.grid.Columns().SetColumnTexts(d, "T" + std::to_string(d), "U" + std::to_string(d), "");
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Columns(1, 2)));
    EXPECT_TRUE(f.grid.Clipboard().Copy());
    EXPECT_EQ(f.Clipboard(), "T1\tT2\r\nU1\tU2\r\n1.1\t1.2\r\n2.1\t2.2\r\n");
    // A third line in any column, even one not copied, gives every column three.
    f.grid.Columns().SetColumnTexts(3, "T3", "U3", "V3");
    EXPECT_TRUE(f.grid.Clipboard().Copy());
    EXPECT_EQ(f.Clipboard(), "T1\tT2\r\nU1\tU2\r\n\t\r\n1.1\t1.2\r\n2.1\t2.2\r\n");
    f.keys.Release(plat::Key::Shift);
    EXPECT_TRUE(f.grid.Clipboard().Copy());
    EXPECT_EQ(f.Clipboard(), "1.1\t1.2\r\n2.1\t2.2\r\n");
}

// A selection that is a whole multiple of the block in both directions is filled with copies: 4 x
// 6 over 2 x 2 gives 2 x 3 tiles. The expected letter repeats every two rows and columns, so row
// 3, column 2 has index 0 * 2 + 1 and holds "b".
TEST(GridPaste, TilesALargerSelection) {
    ClipboardFixture f(4, 6);
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 4, 6)));
    EXPECT_TRUE(f.grid.Clipboard().PasteText("a\tb\r\nc\td\r\n"));
    EXPECT_EQ(f.table.stores.size(), 24u);  // six tiles of four cells
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(f.table.Cell(r, c).Text, std::string(1, "abcd"[(r - 1) % 2 * 2 + (c - 1) % 2])) << r << c;
    // The first tile column is pasted top to bottom before the next.
    EXPECT_EQ(f.table.stores[4].Row, 3);
    // Each tile takes four stores, so index 4 is the start of the second tile. It lies at row 3,
    // column 1, below the first tile, and not at row 1, column 3 beside it.
    EXPECT_EQ(f.table.stores[4].Column, 1);
    EXPECT_TRUE(f.messages.warnings.empty());
}

TEST(GridPaste, RefusalsChangeNothing) {
    using namespace texts::GridPasteMessages;
    // A block must divide the selection evenly: 5 columns or 3 rows are no multiple of 2. A single
    // cell is instead the top left corner of the block, which has to fit: three rows from row 4
    // would reach row 6 of 5, while from row 3 they end exactly on the last row.
    struct Case {
        const char* what;
        int rows, columns;
        TGridRange selection;
        std::string text;
        TTextId message;  // none: pasted
    } cases[] = {
        {"2 x 2 into 4 x 5", 4, 5, TGridRange::CellsRange(1, 1, 4, 5), "a\tb\r\nc\td\r\n", NotSameSize},
        {"2 x 2 into 3 x 4", 4, 5, TGridRange::CellsRange(1, 1, 3, 4), "a\tb\r\nc\td\r\n", NotSameSize},
        {"three rows just above the last row", 5, 2, TGridRange::Cell(4, 1), "a\r\nb\r\nc\r\n", OutOfRange},
        {"three rows two above the last row", 5, 2, TGridRange::Cell(3, 1), "a\r\nb\r\nc\r\n", {}},
        {"beyond the last column", 5, 2, TGridRange::Cell(1, 2), "a\tb\r\n", OutOfRange},
        {"onto a read-only cell below", 5, 2, TGridRange::Cell(1, 1), "a\r\nb\r\nc\r\nd\r\n", ReadOnlyTarget},
        {"a range with a read-only cell", 5, 2, TGridRange::CellsRange(3, 1, 4, 2), "a\r\n", ReadOnlyTarget},
    };
    for (const auto& c : cases) {
        ClipboardFixture f(c.rows, c.columns);
        // Row 4 is locked only for the cases that expect the read-only message, so that the others
        // fail, or succeed, for their size alone.
        f.table.rowStates[3].State.Enabled = c.message == ReadOnlyTarget ? 0 : 1;  // row 4 read-only
        ASSERT_TRUE(f.grid.Selection().SelectRange(c.selection)) << c.what;
        // An empty message has item 0, which marks the one case where the paste must succeed.
        EXPECT_EQ(f.grid.Clipboard().PasteText(c.text), c.message.item == 0) << c.what;
        if (c.message.item == 0) {
            EXPECT_TRUE(f.messages.warnings.empty()) << c.what;
            EXPECT_EQ(f.table.stores.size(), 3u) << c.what;
            EXPECT_EQ(f.table.Cell(5, 1).Text, "c") << c.what;
            // The single cell grew to the block.
            TGridRange range;
            ASSERT_TRUE(f.grid.Selection().GetSelection(range));
            EXPECT_EQ(std::vector<int>({range.Top, range.Left, range.Bottom, range.Right}),
                      std::vector<int>({3, 1, 5, 1}));
        } else {
            ASSERT_EQ(f.messages.warnings.size(), 1u) << c.what;
            EXPECT_EQ(f.messages.warnings[0], std::pair(c.message.list, c.message.item)) << c.what;
            // The whole target is checked before the first store: the block from row 1 meets the
            // locked row only at its fourth line, yet rows 1 to 3 stay untouched.
            EXPECT_TRUE(f.table.stores.empty()) << c.what;
        }
    }
}

TEST(GridPaste, CrLfAndLfReadAlikeAndALastLineEndAddsNoRow) {
    for (const std::string text : {"1\t2\r\n3\t4\r\n", "1\t2\n3\t4\n", "1\t2\n3\t4"}) {
        // The grid is exactly as large as the block. If the last line end counted as a third row,
        // the block would run past row 2 and be refused with a warning.
        ClipboardFixture f(2, 2);
        ASSERT_TRUE(f.grid.Selection().SelectCell(1, 1));
        EXPECT_TRUE(f.grid.Clipboard().PasteText(text));
        EXPECT_TRUE(f.messages.warnings.empty());
        EXPECT_EQ(f.table.Cell(1, 2).Text, "2");
        EXPECT_EQ(f.table.Cell(2, 1).Text, "3");
        EXPECT_EQ(f.table.Cell(2, 2).Text, "4");
    }
}

TEST(GridPaste, FromTheClipboardAndWhatDoesNotParse) {
    ClipboardFixture f(3, 2);
    ASSERT_TRUE(f.grid.Selection().SelectCell(2, 1));
    EXPECT_FALSE(f.grid.Clipboard().CanPaste());  // the clipboard holds no text
    EXPECT_FALSE(f.grid.Clipboard().Paste());
    f.clipboard.SetText("");
    // CanPaste asks only whether the clipboard holds text, even an empty one; whether that text
    // makes a block is found out by Paste.
    EXPECT_TRUE(f.grid.Clipboard().CanPaste());
    EXPECT_FALSE(f.grid.Clipboard().Paste());  // an empty text is no block
    f.clipboard.SetText("x\ty\n");
    EXPECT_TRUE(f.grid.Clipboard().Paste());
    EXPECT_EQ(f.table.Cell(2, 2).Text, "y");
    EXPECT_TRUE(f.messages.warnings.empty());
    // A read-only selection cannot be pasted into.
    f.table.rowStates[0].State.Enabled = 0;
    // A locked row can still be selected, and the clipboard still holds text from the paste above,
    // so the false that follows comes from the row's state.
    ASSERT_TRUE(f.grid.Selection().SelectGridRow(1));
    EXPECT_FALSE(f.grid.Clipboard().CanPaste());
}

// The selection has room for four tiles, eight cells in all, but the first refused store ends the
// paste. The refused attempt is itself recorded, hence one store and not none.
TEST(GridPaste, ARefusedStoreStopsThePaste) {
    ClipboardFixture f(2, 4);
    f.table.refuse = true;
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 2, 4)));
    EXPECT_FALSE(f.grid.Clipboard().PasteText("a\tb\r\n"));
    EXPECT_EQ(f.table.stores.size(), 1u);
    // The flag has to be cleared on the failing path as well, or a later single edit that the
    // table refuses would be treated as part of a bulk edit.
    EXPECT_FALSE(f.grid.Cells().BulkEditRunning());
}

TEST(GridClear, OneWritableCellOnlyAndNeverCut) {
    ClipboardFixture f(2, 2);
    f.Number();
    // Two writable cells are already too many: clearing works on exactly one.
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::CellsRange(1, 1, 1, 2)));
    EXPECT_FALSE(f.grid.Clipboard().CanClear());
    EXPECT_FALSE(f.grid.Clipboard().ClearSelectedCell());
    ASSERT_TRUE(f.grid.Selection().SelectCell(1, 2));
    EXPECT_TRUE(f.grid.Clipboard().ClearSelectedCell());
    EXPECT_EQ(f.table.Cell(1, 2).Text, "");
    ASSERT_TRUE(f.grid.Selection().SelectCell(2, 1));
    // The cell is locked after it was selected, so the answers must come from its present state
    // and not from the moment of selection.
    f.table.Cell(2, 1).State.Enabled = 0;
    EXPECT_FALSE(f.grid.Clipboard().CanClear());
    EXPECT_FALSE(f.grid.Clipboard().CanCut());
    // The one store is the clearing of (1, 2); the refused attempt on two cells left no trace in
    // the table.
    EXPECT_EQ(f.table.stores.size(), 1u);
}

}  // namespace
}  // namespace bw
