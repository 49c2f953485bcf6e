/*
 * Checks which grid commands the sheet's command table offers, when each is enabled or checked,
 * and what running one does. A fixture adds that table to a command map, and the tests then go
 * through the map alone: Update fills in a command's state and Execute runs it. Edit, sort and
 * zoom commands act on the grid, while the font and print commands go to a host that counts calls.
 * A command that ran is followed by the layout callback given to Table; a disabled one returns
 * false and changes nothing.
 */
#include "tables/grid/SheetCommands.h"

#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "resources/CommandIds.h"
#include "tables/grid/GridCore.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

// Stands in for the window around the grid. Each call only raises its own counter, so a test can
// tell a command that reached the wrong method from one that ran twice.
struct RecordingHost : ISheetViewHost {
    void ChooseFont() override { ++fonts; }
    void PrintWindow() override { ++previews; }
    void PrintSheet() override { ++prints; }
    int fonts = 0, previews = 0, prints = 0;
};

// How a command's item looks: whether the sheet has a row for it, enabled, checked.
struct TItemState {
    bool handled = false, enabled = false, checked = false;
    bool operator==(const TItemState&) const = default;
};

// A command the map does not know gives the all-false default, which differs from a known but
// disabled one in handled alone. Enabled(false) and TItemState() are therefore different
// expectations.
TItemState StateOf(const TCommandMap& map, int command) {
    TCommandUI ui;
    if (!map.Update(command, ui)) return {};
    return {true, ui.enabled, ui.checked};
}

// Members are built in declaration order, whatever the initializer list says: the clipboard comes
// before the scope that installs it, and the host before the commands that take its address. Keep
// that order when adding members.
struct SheetFixture : GridFixture {
    SheetFixture() : GridFixture(3, 3), clipboardScope(clipboard), commands(grid, &host) {
        grid.Sorting().SetSortable(true);
        grid.Commands().SetColumnHidingAllowed(true);
        // Column 1 gets 3, 2, 1 from top to bottom, so an ascending sort really has to move rows.
        for (int r = 1; r <= 3; ++r) table.SetText(r, 1, std::to_string(4 - r));
        map.Add(commands.Table([this] { ++layouts; }));
    }
    TItemState State(int command) const { return StateOf(map, command); }
    bool Run(int command) { return map.Execute(command); }
    plat::HeadlessClipboard clipboard;
    plat::ScopedService<plat::Clipboard> clipboardScope;
    RecordingHost host;
    TSheetCommands commands;
    TCommandMap map;
    int layouts = 0;
};

TItemState Enabled(bool on, bool checked = false) { return {true, on, checked}; }

TEST(SheetCommands, StatesFollowTheGridsTests) {
    SheetFixture f;
    // A whole column is selected, which is why clearing is off while copying and filling down are
    // on. Selecting one cell instead would change several expected rows of the table below.
    ASSERT_TRUE(f.grid.Selection().SelectRange(TGridRange::Columns(1, 1)));
    f.grid.Commands().RightPress(0, 1);
    f.grid.Sorting().SortByClickedColumn(true, true);
    f.grid.Commands().RightPress(0, 1);
    struct Case {
        int command;
        TItemState state;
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
        {cmd::EditFind, TItemState()},  // not the sheet's
    };
    for (const auto& c : cases) EXPECT_EQ(f.State(c.command), c.state) << c.command;
}

TEST(SheetCommands, RunForwardsToTheGrid) {
    SheetFixture f;
    EXPECT_FALSE(f.Run(cmd::EditFind));
    // Cut is the sheet's, but never offered: it does nothing.
    ASSERT_TRUE(f.grid.Selection().SelectCell(1, 1));
    EXPECT_EQ(f.State(cmd::EditCut), Enabled(false));
    EXPECT_FALSE(f.Run(cmd::EditCut));
    EXPECT_TRUE(f.table.stores.empty());
    EXPECT_EQ(f.table.Cell(1, 1).Text, "3");
    EXPECT_EQ(f.layouts, 0);
    EXPECT_TRUE(f.Run(cmd::EditClear));
    EXPECT_EQ(f.table.Cell(1, 1).Text, "");
    EXPECT_EQ(f.layouts, 1) << "the widget's layout follows a command that ran";
    // The text ends in a line break, as copied rows do. The break must not become part of the
    // value or a second row: the cell ends up holding just 7.
    f.clipboard.SetText("7\r\n");
    EXPECT_TRUE(f.Run(cmd::EditPaste));
    EXPECT_EQ(f.table.Cell(1, 1).Text, "7");
    EXPECT_TRUE(f.Run(cmd::ViewFont));
    EXPECT_TRUE(f.Run(cmd::FilePrintWindow));
    EXPECT_TRUE(f.Run(cmd::FilePrint));
    EXPECT_EQ(f.host.fonts, 1);
    EXPECT_EQ(f.host.previews, 1);
    EXPECT_EQ(f.host.prints, 1);
}

// The limit is tested on the zoom before the step, not on the result. 199 is below 200, so it may
// still zoom and lands on 218, while 200 itself is refused; likewise 51 shrinks to 46 and 50
// stays. Size to fit gives 100 from either side.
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
        EXPECT_EQ(f.State(c.command), Enabled(c.enabled)) << c.from;
        EXPECT_EQ(f.Run(c.command), c.enabled) << "a command at its limit does not run";
        EXPECT_EQ(f.grid.Columns().Zoom(), c.to) << c.from;
    }
}

// Without a host the three commands are missing from the map altogether, not merely disabled, so
// another handler could take them. Copy needs no host and stays.
TEST(SheetCommands, WithoutAHostFontAndPrintAreNotTheSheets) {
    GridFixture f(1, 1);
    TSheetCommands commands(f.grid);
    TCommandMap map;
    map.Add(commands.Table());
    for (const int command : {cmd::ViewFont, cmd::FilePrintWindow, cmd::FilePrint})
        EXPECT_FALSE(map.Has(command)) << command;
    EXPECT_TRUE(map.Has(cmd::EditCopy));
}

}  // namespace
}  // namespace bw
