#include "tables/grid/SheetCommands.h"

#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "resources/CommandIds.h"
#include "tables/grid/GridCore.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

struct RecordingHost : ISheetViewHost {
    void ChooseFont() override { ++fonts; }
    void PrintWindow() override { ++previews; }
    void PrintSheet() override { ++prints; }
    int fonts = 0, previews = 0, prints = 0;
};

struct SheetFixture : GridFixture {
    SheetFixture() : GridFixture(3, 3), clipboardScope(clipboard), commands(grid, &host) {
        grid.Sorting().SetSortable(true);
        grid.Commands().SetColumnHidingAllowed(true);
        for (int r = 1; r <= 3; ++r) table.SetText(r, 1, std::to_string(4 - r));
    }
    plat::HeadlessClipboard clipboard;
    plat::ScopedService<plat::Clipboard> clipboardScope;
    RecordingHost host;
    TSheetCommands commands;
};

TSheetCommandState Enabled(bool on, bool checked = false) { return {true, on, checked}; }

TEST(SheetCommands, StatesFollowTheGridsTests) {
    SheetFixture f;
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Columns(1, 1)));
    f.grid.Commands().RightPress(0, 1);
    f.grid.Sorting().SortByClickedColumn(true, true);
    f.grid.Commands().RightPress(0, 1);
    struct Case {
        int command;
        TSheetCommandState state;
    } cases[] = {
        {cmd::EditClear, Enabled(false)},  // not a single cell
        {cmd::EditCopy, Enabled(true)},
        {cmd::EditCut, Enabled(false)},
        {cmd::EditPaste, Enabled(false)},  // no text on the clipboard
        {cmd::GridSortAscending, Enabled(true, true)},
        {cmd::GridSortDescending, Enabled(true, false)},
        {cmd::GridUnsortRows, Enabled(true)},
        {cmd::GridHideColumns, Enabled(true)},
        {cmd::GridShowColumns, Enabled(false)},
        {cmd::GridShowAllColumns, Enabled(true)},
        {cmd::GridSizeColumnsToText, Enabled(true)},
        {cmd::GridFillDown, Enabled(true)},
        {cmd::GridFillRight, Enabled(false)},
        {cmd::ViewSizeToFit, Enabled(true)},
        {cmd::ViewZoom, Enabled(true)},
        {cmd::ViewShrink, Enabled(true)},
        {cmd::ViewFont, Enabled(true)},
        {cmd::FilePrintWindow, Enabled(true)},
        {cmd::FilePrint, Enabled(true)},
        {cmd::EditFind, TSheetCommandState()},  // not the sheet's
    };
    for (const auto& c : cases) EXPECT_EQ(f.commands.State(c.command), c.state) << c.command;
}

TEST(SheetCommands, RunForwardsToTheGrid) {
    SheetFixture f;
    EXPECT_FALSE(f.commands.Run(cmd::EditFind));
    // Cut is the sheet's, but never does anything.
    ASSERT_TRUE(f.grid.Selection().SelectCell(1, 1));
    EXPECT_TRUE(f.commands.Run(cmd::EditCut));
    EXPECT_TRUE(f.table.stores.empty());
    EXPECT_EQ(f.table.Cell(1, 1).Text, "3");
    EXPECT_TRUE(f.commands.Run(cmd::EditClear));
    EXPECT_EQ(f.table.Cell(1, 1).Text, "");
    f.clipboard.SetText("7\r\n");
    EXPECT_TRUE(f.commands.Run(cmd::EditPaste));
    EXPECT_EQ(f.table.Cell(1, 1).Text, "7");
    EXPECT_TRUE(f.commands.Run(cmd::ViewFont));
    EXPECT_TRUE(f.commands.Run(cmd::FilePrintWindow));
    EXPECT_TRUE(f.commands.Run(cmd::FilePrint));
    EXPECT_EQ(f.host.fonts, 1);
    EXPECT_EQ(f.host.previews, 1);
    EXPECT_EQ(f.host.prints, 1);
}

TEST(SheetCommands, ZoomShrinkAndSizeToFit) {
    SheetFixture f;
    struct Case {
        int from, command;
        bool enabled;
        int to;
    } cases[] = {
        {199, cmd::ViewZoom, true, 218}, {200, cmd::ViewZoom, false, 200}, {51, cmd::ViewShrink, true, 46},
        {50, cmd::ViewShrink, false, 50}, {212, cmd::ViewSizeToFit, true, 100}, {46, cmd::ViewSizeToFit, true, 100},
    };
    for (const auto& c : cases) {
        f.grid.Columns().SetZoom(c.from);
        EXPECT_EQ(f.commands.State(c.command), Enabled(c.enabled)) << c.from;
        EXPECT_TRUE(f.commands.Run(c.command));
        EXPECT_EQ(f.grid.Columns().Zoom(), c.to) << c.from;
    }
}

TEST(SheetCommands, WithoutAHostFontAndPrintAreNotTheSheets) {
    GridFixture f(1, 1);
    TSheetCommands commands(f.grid);
    EXPECT_FALSE(commands.State(cmd::ViewFont).Handled);
    EXPECT_FALSE(commands.Run(cmd::FilePrintWindow));
    EXPECT_FALSE(commands.Run(cmd::FilePrint));
    EXPECT_TRUE(commands.State(cmd::EditCopy).Handled);
}

}  // namespace
}  // namespace bw
