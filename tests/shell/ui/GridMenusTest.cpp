// The grid's pop-up menus as the menu resources give them: each choice's items and
// commands, and the fill items appended after a separator.
#include <gtest/gtest.h>

#include <QMenu>
#include <memory>

#include "resources/CommandIds.h"
#include "shell/ui/GridMenus.h"
#include "shell/ui/MenuManager.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

// The items as "text=command", separators as "-".
std::vector<std::string> MenuItems(const QMenu& menu) {
    // Entries keep the order of the menu, so comparing two lists checks the order and the
    // separators as well as the texts. The ampersand that marks the shortcut letter stays in the
    // text and has to appear in the expected strings.
    std::vector<std::string> items;
    for (const QAction* action : menu.actions())
        items.push_back(action->isSeparator() ? "-"
                                              : action->text().toStdString() + "=" + std::to_string(CommandOf(action)));
    return items;
}

// Loads each menu from a table of choices and compares it whole. The expected ids are written as
// numbers, so renumbering a command constant fails here even though code using its name would
// still build.
TEST(GridMenus, EachChoiceShowsItsItemsAndCommands) {
    test::TestApp();
    // The router has no targets, since the menus are only read and none of their commands is run.
    const TCommandRouter router([] { return std::vector<TCommandTarget*>{}; });
    TMenuManager menus(router);
    using Items = std::vector<std::string>;
    const struct {
        // The flag in the choice asks for the fill items. With kCopyPaste and true, the two
        // resource items are followed by a separator and the two fills, five entries in all.
        TGridContextMenu choice;
        Items expected;
    } cases[] = {
        {{gridmenu::kTableUnsortShowAll, false},
         {"&Copy=57634", "&Paste=57637", "-", "&Unsort Rows=34907", "-", "&Show All Columns=34902", "-",
          "S&ize Columns to text=34908"}},
        {{gridmenu::kColumnsSortHideShow, false},
         {"&Copy=57634", "&Paste=57637", "-", "Sort Rows &ascending=34905", "Sort Rows &descending=34906",
          "&Unsort Rows=34907", "-", "&Hide Column/s=34900", "&Show Column/s=34901", "-",
          "S&ize Column/s to text=34908"}},
        {{gridmenu::kColumnsCopyPasteSize, false}, {"&Copy=57634", "&Paste=57637", "-", "S&ize Column/s to text=34908"}},
        {{gridmenu::kCopyPaste, true}, {"&Copy=57634", "&Paste=57637", "-", "Fill &Down=34910", "Fill &Right=34911"}},
    };
    for (const auto& c : cases) {
        // The menu is loaded without a parent, so no Qt object would delete it; the unique_ptr
        // does so at the end of each round.
        std::unique_ptr<QMenu> menu(LoadGridMenu(menus, c.choice, nullptr));
        // Asserted because the next line dereferences the menu.
        ASSERT_NE(menu, nullptr) << c.choice.Menu;
        EXPECT_EQ(MenuItems(*menu), c.expected) << c.choice.Menu;
    }
    // Every menu of the range exists.
    for (int number = gridmenu::kColumnsCopyPasteSize; number <= gridmenu::kFill; ++number)
        EXPECT_NE(FindMenuResource(number), nullptr) << number;
}

}  // namespace
}  // namespace bw
