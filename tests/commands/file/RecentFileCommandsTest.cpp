// File > the recent files: each entry's item opens its file; a file that has gone leaves
// the list, one that exists but did not open stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "commands/file/RecentFileCommands.h"
#include "document/RecentFileList.h"
#include "resources/CommandIds.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Drives the recent file commands through a command map, with a lambda as the opener that records
// each path it is given and answers with `opens`. Update gives the item's text and enabling,
// Execute asks the opener, and both work on the one list the test holds. The blocks build on each
// other: entries and opened paths carry over to the next.
TEST(RecentFileCommands, EntriesOpenAndOnlyAFileThatHasGoneLeavesTheList) {
    test::TempDir dir;
    TRecentFileList list;
    std::vector<std::string> opened;
    // Captured by reference, so setting it later changes what the opener answers.
    bool opens = false;
    TRecentFileCommands commands(list, [&](const std::string& path) {
        opened.push_back(path);
        return opens;
    }, "Recent File");
    TCommandMap rows;
    ASSERT_TRUE(rows.Add(commands.Table()));
    EXPECT_TRUE(rows.Has(cmd::RecentFileLast));

    TCommandUI first, second;
    ASSERT_TRUE(rows.Update(cmd::RecentFileFirst, first));
    EXPECT_FALSE(first.enabled);
    EXPECT_EQ(first.text, "Recent File") << "the empty list keeps the menu's own item";
    ASSERT_TRUE(rows.Update(cmd::RecentFileFirst + 1, second));
    EXPECT_FALSE(second.enabled || second.hasText);

    // The last file added comes first: adding gone and then kept makes kept item 1 and gone item
    // 2.
    const std::string kept = dir.File("kept.bwd"), gone = dir.File("gone.bwd");
    std::ofstream(kept) << "x";
    list.Add(gone);
    list.Add(kept);
    first = {};
    ASSERT_TRUE(rows.Update(cmd::RecentFileFirst, first));
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.text, "&1 " + kept);

    // Both opens fail. Item 1 must keep its entry, or gone would no longer be the second item on
    // the next line.
    EXPECT_TRUE(rows.Execute(cmd::RecentFileFirst));
    EXPECT_TRUE(rows.Execute(cmd::RecentFileFirst + 1));
    EXPECT_EQ(opened, (std::vector<std::string>{kept, gone}));
    EXPECT_EQ(list.Entries(), std::vector<std::string>{kept}) << "a file that exists stays though it did not open";

    opens = true;
    std::filesystem::remove(kept);
    EXPECT_TRUE(rows.Execute(cmd::RecentFileFirst));
    EXPECT_EQ(list.GetCount(), 1) << "opened: kept, whatever the disk says now";
    EXPECT_FALSE(rows.Execute(cmd::RecentFileFirst + 1)) << "beyond the list: disabled";
    // Two failed opens and one that worked; the item beyond the list never reached the opener.
    EXPECT_EQ(opened.size(), 3u);
}

}  // namespace
}  // namespace bw
