// The result cases as numbered menu items: static, time-history and mode-shape groups
// with one separator between two that are not empty, and the current case checked.
#include <gtest/gtest.h>

#include <string>

#include "commands/load/LoadCaseMenu.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "tests/commands/load/CaseFixture.h"

namespace bw {
namespace {

// Checks how the list of result cases turns positions into menu texts, result keys and commands,
// and how choosing an item moves the document's shown key. Static cases, time-history cases and
// modes share one run of positions starting at 1, in which a separator takes a position of its
// own. The tests change the model directly and ask the list again, which follows the model without
// being rebuilt. The last tests add a gate that disables the commands according to the window in
// front.
class LoadCaseMenu : public test::CaseTest {
protected:
    // "-" for a separator, else the menu text of each position.
    std::vector<std::string> Items() const {
        std::vector<std::string> texts;
        // Positions start at 1 and include the separators, for which GetItem also returns 1.
        for (int p = 1; p <= list.Count(); ++p) {
            TItemEntry entry;
            EXPECT_EQ(list.GetItem(p, entry), 1);
            texts.push_back(entry.separator ? "-" : list.MenuText(p, entry.text));
        }
        return texts;
    }
    TLoadCaseMenuList list{document};
    // Needs the list, so it is declared after it; members are initialised in the order of their
    // declaration.
    TCommandMap rows = RowsOf(list);

private:
    static TCommandMap RowsOf(TLoadCaseMenuList& list) {
        TCommandMap rows;
        EXPECT_TRUE(rows.Add(list.Table()));
        return rows;
    }
};

// Three cases, one separator and two modes make 3 + 1 + 2 = 6. The separator uses up number 4, so
// the first mode is shown as 5, and a mode's number is its position less 4.
TEST_F(LoadCaseMenu, ThreeStaticCasesAndTwoModesMakeSixPositions) {
    for (const char* name : {"A", "B", "C"}) AddStatic(CaseType::Ordinary, name);
    Model().DynamicCaseCount = 2;
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(Items(), (std::vector<std::string>{"&1 A", "&2 B", "&3 C", "-", "&5 Mode Shape 1", "&6 Mode Shape 2"}));
    ResultKey key;
    // A separator has no key, and neither has position 7, which lies past the end; both return
    // false.
    EXPECT_FALSE(list.PositionToResultKey(4, key));
    ASSERT_TRUE(list.PositionToResultKey(6, key));
    EXPECT_EQ(key, (ResultKey{1, 2, 2}));
    EXPECT_FALSE(list.PositionToResultKey(7, key));

    // The list gives a mode's key with 2 in the middle, as for position 6 above, but the document
    // shows it with 0. CurrentPosition must still find the item from the shown key.
    list.Choose(5);
    EXPECT_EQ(document.ShownKey(), (ResultKey{1, 0, 1})) << "one sub-kind for a mode, however it is built";
    EXPECT_EQ(list.CurrentPosition(), 5);
    // Command numbers start at position 1, so kFirstCommand + 1 is position 2.
    EXPECT_TRUE(rows.Execute(TLoadCaseMenuList::kFirstCommand + 1));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
    EXPECT_EQ(list.CurrentPosition(), 2);
}

TEST_F(LoadCaseMenu, TheGroupsAreSeparatedOnlyBetweenTwoThatAreNotEmpty) {
    // With one case of each kind the positions are 1, separator 2, 3, separator 4, 5. With no
    // static cases the time-history cases move up to position 1, with no separator before them.
    struct Case {
        int statics, timeHistories, modes;
        std::vector<std::string> items;
    } cases[] = {
        {0, 2, 0, {"&1 T1", "&2 T2"}},
        {1, 1, 1, {"&1 S1", "-", "&3 T1", "-", "&5 Mode Shape 1"}},
        {0, 1, 1, {"&1 T1", "-", "&3 Mode Shape 1"}},
        {2, 0, 0, {"&1 S1", "&2 S2"}},
    };
    for (const Case& c : cases) {
        // The model is kept between rounds, so both case lists are emptied first; the mode count
        // is simply overwritten.
        Cases().RemoveAllCases();
        Model().TimeHistoryCases.Reset();
        for (int i = 1; i <= c.statics; ++i) AddStatic(CaseType::Ordinary, "S" + std::to_string(i));
        for (int i = 1; i <= c.timeHistories; ++i) AddTimeHistory(TimeHistoryKind::Dynamic, "T" + std::to_string(i));
        Model().DynamicCaseCount = c.modes;
        EXPECT_EQ(Items(), c.items) << c.statics << " " << c.timeHistories << " " << c.modes;
    }
    // With time-history cases only, position 1 is time-history case 1.
    Cases().RemoveAllCases();
    AddTimeHistory(TimeHistoryKind::Seismic, "Quake");
    Model().DynamicCaseCount = 0;
    ResultKey key;
    ASSERT_TRUE(list.PositionToResultKey(1, key));
    EXPECT_EQ(key, (ResultKey{2, 3, 1}));
    list.Choose(1);
    EXPECT_EQ(list.CurrentPosition(), 1);
}

TEST_F(LoadCaseMenu, TheMenuShowsFifteenNumberedUpToTenAndACombinedCaseStandsOut) {
    // Nineteen ordinary cases and one combined make 20, more than the 15 the menu shows and the
    // ten that get a number key. The list itself still answers for all 20 positions.
    for (int i = 1; i <= 19; ++i) AddStatic(CaseType::Ordinary, "L" + std::to_string(i));
    AddStatic(CaseType::Factored, "ULS");
    EXPECT_EQ(list.MaxMenuItems(), 15);
    EXPECT_EQ(list.ItemTag(), 1);
    const std::vector<std::string> items = Items();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[8], "&9 L9");
    // The mark stands before the 0, so key 0 picks the tenth item; from the eleventh on there is
    // no key and the name stands alone.
    EXPECT_EQ(items[9], "1&0 L10");
    EXPECT_EQ(items[10], "L11");
    TItemEntry ordinary, combined;
    list.GetItem(1, ordinary);
    list.GetItem(20, combined);
    EXPECT_EQ(ordinary.style.bold, 0);
    EXPECT_EQ(combined.style.bold, 1);
    EXPECT_EQ(list.Title(), "Select Load Case");
    // Every item is in the Load Case... list; choosing the 20th there makes it current.
    Then([](TDialog& d) {
        // The dialog's list is queued for before the command that opens it. Selection counts from
        // 0, so 19 picks the 20th case.
        TListBox box(d, d.GetMainControlId());
        EXPECT_EQ(box.GetCount(), 20);
        d.UserSelect(d.GetMainControlId(), 19);
        d.UserOk();
    });
    EXPECT_TRUE(rows.Execute(cmd::SelectLoadCase));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 20}));
}

// A static case analysed both ways shows either view; the other item is disabled where its
// results are missing, and the commands leave time-history keys alone.
TEST_F(LoadCaseMenu, LinearAndNonlinearResultsSwitchTheViewOfTheStaticCase) {
    AddStatic(CaseType::Ordinary, "A");
    TResultsStore& store = document.Results();
    // Each call starts with a fresh state and returns the enabled flag, then the checked flag.
    auto update = [this](int command) {
        TCommandUI ui;
        EXPECT_TRUE(rows.Update(command, ui));
        return std::pair{ui.enabled, ui.checked};
    };
    // Room for one case on the fixture's frame of three joints and two members. Allocating alone
    // does not make results available; the case must also be marked present, as the next line
    // does.
    ASSERT_EQ(store.AllocateFamily(ResultFamily::Static, 1, 3, 2), 0);
    store.SetFamilyPresent(ResultFamily::Static, 1);
    EXPECT_EQ(update(cmd::LinearResults), std::pair(true, true));
    EXPECT_EQ(update(cmd::NonlinearResults), std::pair(false, false)) << "no nonlinear results yet";

    ASSERT_EQ(store.AllocateFamily(ResultFamily::Nonlinear, 1, 3, 2), 0);
    store.SetFamilyPresent(ResultFamily::Nonlinear, 1);
    EXPECT_TRUE(rows.Execute(cmd::NonlinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 1, 1}));
    EXPECT_EQ(update(cmd::NonlinearResults), std::pair(true, true));
    EXPECT_EQ(update(cmd::LinearResults), std::pair(true, false));
    EXPECT_TRUE(rows.Execute(cmd::LinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));

    // A time-history key has no linear or nonlinear view, so the command fails and the key stays
    // as it was, though both kinds of static results are present.
    AddTimeHistory(1, "T");
    document.SetCurrentResultKey({2, 0, 1}, false);
    EXPECT_FALSE(rows.Execute(cmd::NonlinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
    EXPECT_EQ(update(cmd::LinearResults), std::pair(false, false));
}

TEST_F(LoadCaseMenu, WhileTheWindowInFrontTakesNoCaseItsCommandsAreDisabledAndDoNothing) {
    for (const char* name : {"A", "B"}) AddStatic(CaseType::Ordinary, name);
    bool open = false;
    // The gate holds two conditions: whether the window shows results, and whether it takes a
    // case. An empty one bars nothing. The flag is captured by reference, so setting it later
    // opens the gate without another SetGate.
    list.SetGate({{}, [&open] { return open; }});
    const int second = TLoadCaseMenuList::kFirstCommand + 1;
    for (int command : {second, static_cast<int>(cmd::SelectLoadCase)}) {
        TCommandUI ui;
        ASSERT_TRUE(rows.Update(command, ui));
        EXPECT_FALSE(ui.enabled) << command;
    }
    TCommandUI first;
    ASSERT_TRUE(rows.Update(TLoadCaseMenuList::kFirstCommand, first));
    EXPECT_TRUE(first.checked) << "the current case keeps its mark";
    // Execute asks the gate itself, so a command sent without a prior Update is refused too and
    // the current case does not move.
    EXPECT_FALSE(rows.Execute(second));
    EXPECT_EQ(list.CurrentPosition(), 1);

    open = true;
    TCommandUI ui;
    ASSERT_TRUE(rows.Update(second, ui));
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(rows.Execute(second));
    EXPECT_EQ(list.CurrentPosition(), 2);
}

// The Frame window shows no results: none of the case commands is open while it is in
// front, the linear and nonlinear items included.
TEST_F(LoadCaseMenu, WhileTheWindowInFrontShowsNoResultsNoCaseCommandIsEnabled) {
    for (const char* name : {"A", "B"}) AddStatic(CaseType::Ordinary, name);
    TResultsStore& store = document.Results();
    // Both families are present for case 1, the current one, so the linear and nonlinear items
    // would be open without the gate. That they are disabled below is therefore the gate's doing
    // and not a lack of results.
    for (int family : {ResultFamily::Static, ResultFamily::Nonlinear}) {
        ASSERT_EQ(store.AllocateFamily(family, 2, 3, 2), 0);
        store.SetFamilyPresent(family, 1);
    }
    bool results = false;
    list.SetGate({[&results] { return results; }, {}});
    for (int command : {TLoadCaseMenuList::kFirstCommand + 1, static_cast<int>(cmd::SelectLoadCase),
                        static_cast<int>(cmd::LinearResults), static_cast<int>(cmd::NonlinearResults)}) {
        TCommandUI ui;
        ASSERT_TRUE(rows.Update(command, ui));
        EXPECT_FALSE(ui.enabled) << command;
    }
    EXPECT_FALSE(rows.Execute(cmd::NonlinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
    // The same command that was refused now switches the middle part of the key from 0 to 1, with
    // nothing changed but the flag.
    results = true;
    EXPECT_TRUE(rows.Execute(cmd::NonlinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 1, 1}));
}

}  // namespace
}  // namespace bw
