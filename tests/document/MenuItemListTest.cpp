/*
 * Exercises a list that gives each command id of a range a menu position, counted from 1, and
 * offers the same items in a dialog. Both tests drive test::ListOfItems, where current is the
 * position shown checked and chosen records the positions picked. Command rows and the dialog end
 * in that same record.
 */
#include <gtest/gtest.h>

#include "controls/Dialog.h"
#include "resources/dialogs/DialogIds.h"
#include "document/MenuItemList.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

TEST(MenuItemList, NumbersItemsAndRoutesItsRange) {
    test::ListOfItems list(500, 520, true, {"Dead", "", "Live", "Wind"});
    list.current = 3;
    // A command is the first id plus the position less 1, so 500 to 520 serve positions 1 to 21.
    // Zero means "none" in both directions.
    EXPECT_EQ(list.CommandOf(1), 500);
    EXPECT_EQ(list.CommandOf(21), 520);
    EXPECT_EQ(list.CommandOf(22), 0) << "beyond the range";
    EXPECT_EQ(list.PositionOf(503), 4);
    EXPECT_EQ(list.PositionOf(504), 0) << "in the range, beyond the items";
    EXPECT_EQ(list.PositionOf(499), 0);

    // Only the first ten positions get a number; the tenth underlines its 0, and from the eleventh
    // on the text stands alone.
    struct Case {
        int position;
        const char* text;
    } texts[] = {{1, "&1 Dead"}, {9, "&9 Dead"}, {10, "1&0 Dead"}, {11, "Dead"}};
    for (const Case& c : texts) EXPECT_EQ(list.MenuText(c.position, "Dead"), c.text) << c.position;
    EXPECT_EQ(test::ListOfItems(1, 2, false, {}).MenuText(1, "Dead"), "Dead");

    // A row for each command of the range: those of items that exist choose them, the
    // others are disabled yet stay the list's.
    TCommandMap rows;
    ASSERT_TRUE(rows.Add(list.Table()));
    EXPECT_EQ(rows.Ids().size(), 21u);
    EXPECT_TRUE(rows.Execute(502));
    EXPECT_FALSE(rows.Has(521));
    EXPECT_FALSE(rows.Execute(510));
    // 502 - 500 + 1 = 3. Command 510 would be position 11 of four items, so it adds nothing.
    EXPECT_EQ(list.chosen, std::vector<int>{3});

    TCommandUI live, beyond;
    ASSERT_TRUE(rows.Update(502, live));
    EXPECT_TRUE(live.enabled && live.checked);
    ASSERT_TRUE(rows.Update(510, beyond));
    EXPECT_FALSE(beyond.enabled || beyond.checked);
    EXPECT_EQ(list.Title(), "More...");
}

TEST(MenuItemList, ListDialogChoosesThePickedItem) {
    test::HeadlessPlatform platform;
    THeadlessDialogHosts hosts;
    plat::ScopedService<TDialogHosts> hostsScope(hosts);
    test::ListOfItems list(500, 520, true, {"Dead", "", "Live"});

    // The script has to be queued before RunListDialog, which runs it in place of a user. Dialog
    // rows count from 0, so row 2 is position 3.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Caption(), "More...");
        d.UserSelect(dlg::GeneralSelection::Single, 2);  // "Live", after the separator
        d.UserOk();
    });
    EXPECT_TRUE(list.RunListDialog());
    EXPECT_EQ(list.chosen, std::vector<int>{3});

    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_FALSE(list.RunListDialog());
    EXPECT_EQ(list.chosen.size(), 1u);
}

}  // namespace
}  // namespace bw
