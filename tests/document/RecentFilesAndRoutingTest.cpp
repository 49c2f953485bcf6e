/*
 * Covers the recent file list with its menu texts and stored form, the stored value that turns
 * hidden mode on, and the way a command finds the code that runs it. A command goes first to the
 * targets the router's callback returns, in their order, and then to the rows of the tables added
 * to the router. The update answer decides whether it runs at all. Tests that touch settings first
 * point them at a file in a temporary directory.
 */
#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "document/CommandPart.h"
#include "document/CommandRouting.h"
#include "document/HiddenMode.h"
#include "document/RecentFileList.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Positions count from 1. Twelve adds leave 12 down to 3; adding 5 again lifts it out of the
// middle, giving 5, 12, 11, 10, 9, 8, 7, 6, 4, 3, so 4 stays ninth.
TEST(RecentFileList, MostRecentFirstTenAtMost) {
    TRecentFileList list;
    for (int i = 1; i <= 12; ++i) list.Add("/m/" + std::to_string(i) + ".bwd");
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetAt(1), "/m/12.bwd");
    EXPECT_EQ(list.GetAt(10), "/m/3.bwd");
    list.Add("/m/5.bwd");  // moves to the top, no copy
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetAt(1), "/m/5.bwd");
    EXPECT_EQ(list.GetAt(9), "/m/4.bwd");
    list.Add("");
    EXPECT_EQ(list.GetAt(1), "/m/5.bwd");
    // Only the first call removes an entry: 0 and 11 lie outside the positions and are ignored,
    // leaving nine.
    list.Remove(1);
    list.Remove(0);
    list.Remove(11);
    EXPECT_EQ(list.GetCount(), 9);
    EXPECT_EQ(list.GetAt(1), "/m/12.bwd");
}

// The eleventh add pushes out 10.bwd, so 9.bwd is last. An ampersand in a path is doubled, since a
// single one would mark the next letter as the menu key.
TEST(RecentFileList, MenuTexts) {
    TRecentFileList list;
    for (int i = 10; i >= 1; --i) list.Add("/m/" + std::to_string(i) + ".bwd");
    list.Add("/m/R&D.bwd");
    EXPECT_EQ(list.MenuText(1), "&1 /m/R&&D.bwd");
    EXPECT_EQ(list.MenuText(2), "&2 /m/1.bwd");
    EXPECT_EQ(list.MenuText(10), "1&0 /m/9.bwd");
    EXPECT_EQ(list.MenuText(11), "");
}

TEST(RecentFileList, SettingsRoundTripSkipsEmptyAndRepeatedValues) {
    test::TempDir dir;
    ScopedSettingsFile settings(dir.File("settings.conf"));
    TRecentFileList list;
    list.Add("/m/b.bwd");
    list.Add("/m/a.bwd");
    list.Save();
    TRecentFileList back;
    back.Load();
    EXPECT_EQ(back.Entries(), list.Entries());

    // The empty File1 does not end the reading, and File3 repeats File2, so one entry remains. It
    // also shows that Load replaces the two entries read before instead of adding to them.
    WriteProfileText("Recent File List", "File1", "");
    WriteProfileText("Recent File List", "File2", "/m/x.bwd");
    WriteProfileText("Recent File List", "File3", "/m/x.bwd");
    back.Load();
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetAt(1), "/m/x.bwd");
}

// Claims one command and counts its runs; returning false lets the search go on to the next
// target. OnCommand ignores enabled_, so when a disabled command does not run, it is the router
// that held it back.
class Target : public TCommandTarget {
public:
    Target(int command, bool enabled) : command_(command), enabled_(enabled) {}
    bool OnCommand(int command) override {
        if (command != command_) return false;
        ++runs;
        return true;
    }
    bool OnUpdateCommand(int command, TCommandUI& ui) override {
        if (command != command_) return false;
        ui.Enable(enabled_);
        return true;
    }
    int runs = 0;

private:
    int command_;
    bool enabled_;
};

TEST(HiddenMode, OnlyTheOneValueSwitchesItOn) {
    test::TempDir dir;
    ScopedSettingsFile settings(dir.File("settings.conf"));
    EXPECT_FALSE(IsHiddenModeOn()) << "off when nothing is stored";
    // A seven-digit value does not fit the 16-bit integers the program writes: it is
    // stored as a double word by hand.
    for (int value : {0, 1, kHiddenModeValue - 1, kHiddenModeValue + 1, -kHiddenModeValue}) {
        // The negative value is stored as its unsigned wrap-around, which must not pass for the
        // positive one.
        WriteProfileDword("Settings", "Mode", uint32_t(value));
        EXPECT_FALSE(IsHiddenModeOn()) << value;
    }
    WriteProfileDword("Settings", "Mode", kHiddenModeValue);
    EXPECT_TRUE(IsHiddenModeOn());
}

TEST(CommandRouter, FirstTargetWinsAndUnhandledCommandsAreDisabled) {
    Target view(100, true), frame(100, true), other(200, false);
    // The null entry has to be stepped over: command 200 is answered by a target that comes after
    // it.
    TCommandRouter router([&] { return std::vector<TCommandTarget*>{&view, nullptr, &frame, &other}; });
    EXPECT_TRUE(router.Execute(100));
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(frame.runs, 0);

    // An unclaimed command is neither handled nor enabled, whereas 200 below is handled but
    // disabled. Neither runs.
    const TCommandUI none = router.Update(300);
    EXPECT_FALSE(none.handled);
    EXPECT_FALSE(none.enabled);
    EXPECT_FALSE(router.Execute(300));

    // A disabled command does not run, by menu or by key.
    EXPECT_TRUE(router.Update(200).handled);
    EXPECT_FALSE(router.Execute(200));
    EXPECT_EQ(other.runs, 0);
}

// A table's row answers after the window's route, which still wins for its own commands;
// an id claimed twice refuses the whole second table.
TEST(CommandRouter, TablesAnswerAfterTheRouteAndEachIdHasOneRow) {
    Target view(100, true);
    TCommandRouter router([&] { return std::vector<TCommandTarget*>{&view}; });
    int runs100 = 0, runs400 = 0, runs500 = 0;
    bool enabled500 = false;
    // Each row holds an id, an action and an optional update. Row 500 reads enabled500 by
    // reference at every update, so its state changes later without adding the table again. Id 100
    // is also claimed by view, to set the route against the table.
    ASSERT_TRUE(router.AddTable({{100, [&] { ++runs100; }, {}},
                                 {400, [&] { ++runs400; }, {}},
                                 {500, [&] { ++runs500; }, [&](TCommandUI& ui) {
                                      ui.Enable(enabled500);
                                      ui.SetCheck(true);
                                  }}}));
    EXPECT_TRUE(router.Execute(100));
    EXPECT_EQ(view.runs, 1) << "the window first";
    EXPECT_EQ(runs100, 0);

    EXPECT_TRUE(router.Update(400).enabled) << "a row without an update is enabled";
    EXPECT_TRUE(router.Execute(400));
    EXPECT_EQ(runs400, 1);

    const TCommandUI off = router.Update(500);
    EXPECT_TRUE(off.handled);
    EXPECT_FALSE(off.enabled);
    EXPECT_TRUE(off.checked);
    EXPECT_FALSE(router.Execute(500)) << "disabled: not run";
    enabled500 = true;
    EXPECT_TRUE(router.Execute(500));
    EXPECT_EQ(runs500, 1);

    int clash = 0;
    // The free id 600 comes before the taken 400, so a table added row by row would leave 600
    // behind. The next table clashes with itself, not with an earlier one.
    EXPECT_FALSE(router.AddTable({{600, {}, {}}, {400, {}, {}}}, &clash));
    EXPECT_EQ(clash, 400);
    EXPECT_FALSE(router.Tables().Has(600)) << "the refused table adds nothing";
    EXPECT_FALSE(router.AddTable({{700, {}, {}}, {700, {}, {}}}, &clash));
    EXPECT_EQ(clash, 700);
    EXPECT_EQ(router.Tables().Ids(), (std::vector<int>{100, 400, 500}));
}

// A window part's own map: a derived part replaces its base's row only explicitly; a
// second row for an id, or the replacement of an id without one, is refused whole and kept
// as the part's clash. A disabled row does not run.
TEST(CommandRouter, APartReplacesItsBasesRowsOnlyExplicitly) {
    // One constructor plays both roles: AddCommands as the base part, ReplaceCommands as the
    // derived one. The using lines make both callable from the test, and the rows capture this, so
    // they count on this very object.
    struct Part : TCommandPart {
        int base = 0, own = 0;
        bool enabled = true;
        Part() {
            AddCommands({{100, [this] { ++base; }, {}},
                         {200, [this] { ++base; }, [this](TCommandUI& ui) { ui.Enable(enabled); }}});
            ReplaceCommands({{100, [this] { ++own; }, {}}});
        }
        using TCommandPart::AddCommands;
        using TCommandPart::ReplaceCommands;
    } part;
    EXPECT_TRUE(part.OnCommand(100));
    EXPECT_EQ(part.own, 1);
    EXPECT_EQ(part.base, 0) << "the base's row was replaced";
    // The row reads enabled when asked. Once disabled, OnCommand returns false as if the id were
    // unknown; only OnUpdateCommand still tells that the part owns it.
    part.enabled = false;
    EXPECT_FALSE(part.OnCommand(200));
    EXPECT_EQ(part.base, 0);
    TCommandUI ui;
    EXPECT_TRUE(part.OnUpdateCommand(200, ui));
    EXPECT_FALSE(ui.enabled);
    EXPECT_FALSE(part.OnUpdateCommand(300, ui)) << "not the part's";
    EXPECT_EQ(part.CommandClash(), 0);

    // Id 100 has a row to replace but 300 has none. Had the first row been taken anyway, its empty
    // action would leave own at 1 instead of raising it to 2.
    part.ReplaceCommands({{100, {}, {}}, {300, {}, {}}});
    EXPECT_EQ(part.CommandClash(), 300) << "nothing to replace";
    EXPECT_TRUE(part.OnCommand(100));
    EXPECT_EQ(part.own, 2) << "the refused table replaced nothing";
    // Refused as well, since 200 already has a row, yet the clash stays 300 and does not become
    // 200.
    part.AddCommands({{200, {}, {}}});
    EXPECT_EQ(part.CommandClash(), 300) << "the first refusal is kept";
    EXPECT_EQ(part.Commands().Ids(), (std::vector<int>{100, 200}));
}

}  // namespace
}  // namespace bw
