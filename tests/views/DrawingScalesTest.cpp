// The named drawing scales: the list's operations, its settings (defaults on a first
// start, blanked leftovers, damaged values) and the Customize Scales dialog by control id.
#include "views/DrawingScales.h"

#include <cmath>
#include <limits>

#include "controls/ListControls.h"
#include "core/containers/Allocation.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

namespace ids = dlg::CustomizeScales;

// Gives the names in list order. Ratios and the current index are not part of it, so tests check
// those separately.
std::vector<std::string> Names(const TScaleList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetName(i));
    return names;
}

// A list holding the scales given, the last one current, committed.
TScaleList ListOf(std::initializer_list<std::pair<const char*, float>> scales) {
    TScaleList list;
    // AddOrSet makes the scale it touches current, which is why the last one ends up so. A
    // repeated name would change a ratio and add no entry.
    for (const auto& [name, ratio] : scales) list.AddOrSet(name, ratio);
    list.Commit();
    return list;
}

// Gives each test its own settings file in a temporary directory, so a load finds only what the
// test itself has written.
class DrawingScales : public test::ControlsTest {
protected:
    // dir_ is declared before settings_ and so exists when the path is made. On the way out
    // settings_ goes first, while the directory is still there.
    DrawingScales() : settings_(dir_.File("settings.conf")) {}

    // Asked of a list, so the tests write to the very section that loading and saving use.
    const std::string section = TScaleList().Section();

    // Keys count from 0, like the list's indexes: the ninth scale is stored under Value8 and
    // Name8.
    static std::string Value(int index) { return "Value" + std::to_string(index); }
    static std::string Name(int index) { return "Name" + std::to_string(index); }

private:
    test::TempDir dir_;
    ScopedSettingsFile settings_;
};

// --- the list ---------------------------------------------------------------------

TEST_F(DrawingScales, AFirstStartGivesTheTenDefaultsAndWritesThemAtExit) {
    TScaleList list;
    LoadScales(list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"1:1", "1:2", "1:3", "1:4", "1:5", "1:10", "1:15", "1:25", "1:50",
                                                     "1:100"}));
    const int denominators[] = {1, 2, 3, 4, 5, 10, 15, 25, 50, 100};
    // Exact comparison holds because the expected value is the same float division, even for 1:3,
    // which has no exact float.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list.GetRatio(i), 1.0f / static_cast<float>(denominators[i])) << i;
    EXPECT_EQ(list.GetCurrentIndex(), 9);
    EXPECT_EQ(list.GetCurrentRatio(), 0.01f);
    // Loading also fills the saved copy, so the defaults count as committed before any dialog has
    // run.
    EXPECT_EQ(list.Saved().Count(), 10);

    SaveScales(list);
    // The fallback of -1 could not be a stored count, so it would show a missing entry.
    EXPECT_EQ(GetProfileInteger(section, "NoOfEntries", -1), 10);
    EXPECT_EQ(GetProfileText(section, Name(0)), "1:1");
    TSettingsValue stored;
    ASSERT_TRUE(FetchSettingsValue(section, Value(0), stored));
    EXPECT_EQ(stored.type, TSettingsType::Binary);
    // The length is given because the text starts with zero bytes and would otherwise end at once.
    // 1.0f is 0x3F800000, stored low byte first as 00 00 80 3F.
    EXPECT_EQ(stored.data, std::string("\x00\x00\x80\x3f", 4)) << "1.0 as a little-endian float";
    EXPECT_EQ(GetProfileFloat(section, Value(8), 0), 0.02f);
}

TEST_F(DrawingScales, EntriesWithoutANameAreSkippedAndTheirLeftoversBlankedAtExit) {
    // Three entries are announced but index 1 gets no name, so the load has to step over the gap
    // and still reach index 2.
    WriteProfileInteger(section, "NoOfEntries", 3);
    WriteProfileText(section, Name(0), "1:20");
    WriteProfileFloat(section, Value(0), 0.05f);
    WriteProfileText(section, Name(2), "Detail");
    WriteProfileFloat(section, Value(2), 0.2f);
    TScaleList list;
    LoadScales(list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"1:20", "Detail"}));
    // Scales read from the settings start at the first one, unlike the defaults, which start at
    // the last.
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    EXPECT_EQ(list.GetCurrentRatio(), 0.05f);

    // Saving closes the gap: Detail moves from index 2 to 1 and the count drops to 2. Index 2 then
    // lies past the end, and its old entry is overwritten.
    SaveScales(list);
    EXPECT_EQ(GetProfileInteger(section, "NoOfEntries", -1), 2);
    EXPECT_EQ(GetProfileText(section, Name(1)), "Detail");
    EXPECT_EQ(GetProfileText(section, Name(2), "kept"), "");
    // The fallback of 1.0 would show if the value were gone; it is expected to be present and
    // zero, a ratio that loading refuses anyway.
    EXPECT_EQ(GetProfileFloat(section, Value(2), 1.0f), 0.0f);
    TScaleList again;
    LoadScales(again);
    EXPECT_EQ(Names(again), Names(list));
}

// A damaged count must not mean billions of reads, nor a ratio of 0 a scale of 1:infinity.
TEST_F(DrawingScales, ADamagedSectionLoadsSafely) {
    // 2147483647 entries are announced. Of the five written below, only the last has a finite
    // ratio above 0, so reading must carry on past the four bad ones.
    WriteProfileDword(section, "NoOfEntries", 0x7FFFFFFF);
    WriteProfileText(section, Name(0), "zero");
    WriteProfileFloat(section, Value(0), 0.0f);
    WriteProfileText(section, Name(1), "no value");
    WriteProfileText(section, Name(2), "not a number");
    WriteProfileFloat(section, Value(2), std::numeric_limits<float>::quiet_NaN());
    WriteProfileText(section, Name(3), "negative");
    WriteProfileFloat(section, Value(3), -0.5f);
    WriteProfileText(section, Name(4), "1:8");
    WriteProfileFloat(section, Value(4), 0.125f);
    TScaleList list;
    LoadScales(list);
    // LoadedCount is the stored count after capping, not the number of scales accepted, which is 1
    // here.
    EXPECT_EQ(list.LoadedCount(), kMaxStoredScales);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"1:8"}));
    EXPECT_EQ(list.GetCurrentRatio(), 0.125f);

    // Nothing usable at all: the defaults, as on a first start.
    ASSERT_TRUE(DeleteProfileSection(section));
    // Index 0 has a ratio of 0 and index 1 is absent, so no scale is left and the ten defaults
    // take over.
    WriteProfileInteger(section, "NoOfEntries", 2);
    WriteProfileText(section, Name(0), "zero");
    WriteProfileFloat(section, Value(0), 0.0f);
    TScaleList none;
    LoadScales(none);
    EXPECT_EQ(none.Count(), 10);
    EXPECT_EQ(none.GetName(none.GetCurrentIndex()), "1:100");
}

TEST_F(DrawingScales, QueriesByNameAndTheCustomScale) {
    TScaleList list = ListOf({{"1:1", 1.0f}, {"1:50", 0.02f}, {"Plan", 0.01f}});
    EXPECT_EQ(list.Find("1:50"), 1);
    EXPECT_EQ(list.Find("plan"), -1) << "names are compared case-sensitively";
    EXPECT_EQ(list.RatioOfName("Plan"), 0.01f);
    // An unknown name reads as full size, 1.0, so the result alone can't tell it from a real 1:1;
    // Find can.
    EXPECT_EQ(list.RatioOfName("1:7"), 1.0f);
    EXPECT_FALSE(list.SetRatioOfName("1:7", 0.5f));
    EXPECT_TRUE(list.SetRatioOfName("1:50", 0.025f));
    EXPECT_EQ(list.GetRatio(1), 0.025f);

    // A custom ratio belongs to no entry: the current index becomes -1, and GetName and GetRatio
    // accept that index, giving None and the custom ratio.
    list.SetCustomRatio(1.0f / 75);
    EXPECT_EQ(list.GetCurrentIndex(), -1);
    EXPECT_EQ(list.GetName(-1), "None");
    EXPECT_EQ(list.GetRatio(-1), 1.0f / 75);

    list.AddOrSet("Plan", 0.005f);  // an existing name: its ratio, made current
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    EXPECT_EQ(list.GetRatio(2), 0.005f);
}

TEST_F(DrawingScales, RemovingKeepsTheCurrentScaleAndNeverEmptiesTheList) {
    // currentBefore is an index, but currentAfter is a name, because removing an earlier entry
    // shifts the indexes. With 1:4 current at 3, removing 1:2 leaves it current at 2.
    struct Case {
        const char* removed;
        int currentBefore;
        const char* currentAfter;
    };
    const Case cases[] = {
        {"1:2", 3, "1:4"},  // before the current one: the same scale stays current
        {"1:4", 3, "1:1"},  // the current one: the first
        {"1:4", 1, "1:2"},  // after it: no change
        {"1:4", -1, "None"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, as Remove changes the list.
        TScaleList list = ListOf({{"1:1", 1.0f}, {"1:2", 0.5f}, {"1:3", 1.0f / 3}, {"1:4", 0.25f}});
        list.SetCurrentIndex(static_cast<int16_t>(c.currentBefore));
        EXPECT_TRUE(list.Remove(c.removed));
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(list.GetName(list.GetCurrentIndex()), c.currentAfter) << c.removed << " " << c.currentBefore;
    }

    TScaleList one = ListOf({{"Plan", 0.01f}});
    EXPECT_FALSE(one.Remove("1:1"));
    EXPECT_EQ(Names(one), (std::vector<std::string>{"Plan"}));
    // Removing the only scale puts 1:1 in its place, so the list always has an entry that index 0
    // can name.
    EXPECT_TRUE(one.Remove("Plan"));
    EXPECT_EQ(Names(one), (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(one.GetRatio(0), 1.0f);
    EXPECT_EQ(one.GetCurrentIndex(), 0);
}

TEST_F(DrawingScales, ACopyThatRunsOutOfMemoryKeepsWhatItCopied) {
    TScaleList list;
    LoadScales(list);
    list.AddOrSet("1:200", 0.005f);
    {
        // The inner block ends the forced failure before the checks, which may need memory
        // themselves.
        ScopedAllocationFailure failure(3);
        list.Commit();
    }
    // Three of the eleven scales, the ten defaults and 1:200, reached the saved copy. The error is
    // kept in its status, and the working list is untouched.
    EXPECT_EQ(list.Saved().Count(), 3);
    EXPECT_EQ(list.Saved().Status(), kErrorOutOfMemory);
    EXPECT_EQ(list.Working().Count(), 11);
}

// --- the dialog -------------------------------------------------------------------

class CustomizeScales : public DrawingScales {
protected:
    // The base class has already set up an empty settings file, so this loads the ten defaults
    // with 1:100 current at index 9.
    CustomizeScales() { LoadScales(scales); }
    // List box rows count from 1, with 0 for no selection, so the result is the current index plus
    // 1; a custom scale's -1 gives 0.
    int Selected(TDialog& d) { return TListBox(d, ids::List).GetCurSel(); }
    TScaleList scales;
};

TEST_F(CustomizeScales, OpeningSelectsTheCurrentScaleAndShowsItsN) {
    TCustomizeScalesDialog d(scales, kNumbers);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(TListBox(d, ids::List).GetCount(), 10);
    EXPECT_EQ(Selected(d), 10);
    EXPECT_EQ(d.Item(ids::Name).GetText(), "1:100");
    // N is 1 divided by the ratio, shown with three decimals: 1 / 0.01 gives 100.000.
    EXPECT_EQ(d.Item(ids::Denominator).GetText(), "100.000");
    // UserSelect takes an index from 0, unlike Selected, so 2 is the third row, 1:3. The choice
    // changes the list at once, without waiting for OK.
    d.UserSelect(ids::List, 2);
    EXPECT_EQ(scales.GetCurrentIndex(), 2);
    EXPECT_EQ(d.Item(ids::Name).GetText(), "1:3");
    EXPECT_EQ(d.Item(ids::Denominator).GetText(), "3.000");
}

TEST_F(CustomizeScales, ACustomScaleShowsItsNWithoutASelection) {
    scales.SetCustomRatio(1.0f / 80);
    TCustomizeScalesDialog d(scales, kNumbers);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(Selected(d), 0);
    EXPECT_EQ(d.Item(ids::Denominator).GetText(), "80.000");
    // With no entry to name it, the scale gets a name made from its N, ready to be added.
    EXPECT_EQ(d.Item(ids::Name).GetText(), "1:80.000");
}

TEST_F(CustomizeScales, AddAppendsANewNameAndChangesOnlyTheRatioOfAnExistingOne) {
    TCustomizeScalesDialog d(scales, kNumbers);
    ASSERT_TRUE(d.Open());
    d.UserSetText(ids::Name, "1:20");
    d.UserSetText(ids::Denominator, "20");
    d.UserClick(ids::Add);
    ASSERT_EQ(scales.Count(), 11);
    EXPECT_EQ(scales.GetName(10), "1:20");
    EXPECT_EQ(scales.GetRatio(10), 0.05f);
    EXPECT_EQ(Selected(d), 11);
    d.UserSelect(ids::List, 10);
    EXPECT_EQ(d.Item(ids::Denominator).GetText(), "20.000");

    // The name decides which entry changes. 1:50 at index 8 gets 1 / 40 = 0.025 and keeps its
    // name, though it no longer matches the ratio.
    d.UserSetText(ids::Name, "1:50");
    d.UserSetText(ids::Denominator, "40");
    d.UserClick(ids::Add);
    EXPECT_EQ(scales.Count(), 11);
    EXPECT_EQ(scales.GetRatio(8), 0.025f);
    EXPECT_EQ(scales.GetName(8), "1:50");
    EXPECT_EQ(Selected(d), 9);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CustomizeScales, AddRefusesAMissingNameOrRatio) {
    // Each row spoils one field. The text 5x shows that N must be a number as a whole, not just
    // begin with one.
    const struct {
        const char* name;
        const char* n;
        const char* message;
    } cases[] = {{"", "20", "Please enter a name for the new scale"},
                 {"1:0", "0", "The scale ratio is invalid"},
                 {"1:x", "abc", "The scale ratio is invalid"},
                 {"1:-2", "-2", "The scale ratio is invalid"},
                 {"1:5x", "5x", "The scale ratio is invalid"}};
    // One dialog serves all the rows, which works because a refused Add leaves it open and the
    // list at ten scales.
    TCustomizeScalesDialog d(scales, kNumbers);
    ASSERT_TRUE(d.Open());
    for (const auto& c : cases) {
        // Clears the boxes of the row before, so that Messages holds this row's alone.
        platform.boxes.Clear();
        d.UserSetText(ids::Name, c.name);
        d.UserSetText(ids::Denominator, c.n);
        d.UserClick(ids::Add);
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.message})) << c.name;
        EXPECT_EQ(platform.boxes.Shown().back().icon, plat::Icon::None);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(scales.Count(), 10);
    }
}

TEST_F(CustomizeScales, LeavingTheNFieldMakesACustomScaleOrSaysItMakesNoSense) {
    TCustomizeScalesDialog d(scales, kNumbers);
    ASSERT_TRUE(d.Open());
    d.UserSetText(ids::Denominator, "75");
    // Setting the text alone isn't enough; N is read when the focus leaves the field. 75 then
    // becomes a custom ratio with index -1, and no entry is added.
    d.UserKillFocus(ids::Denominator);
    EXPECT_EQ(scales.GetCurrentIndex(), -1);
    EXPECT_EQ(scales.GetCurrentRatio(), 1.0f / 75);
    EXPECT_TRUE(Messages().empty());

    for (const char* typed : {"0", "abc"}) {
        platform.boxes.Clear();
        d.UserSetText(ids::Denominator, typed);
        d.UserKillFocus(ids::Denominator);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"The scale entered does not make sense"})) << typed;
        EXPECT_EQ(platform.boxes.Shown().back().icon, plat::Icon::Exclamation);
        // A refused N leaves the custom scale made earlier in force.
        EXPECT_EQ(scales.GetCurrentRatio(), 1.0f / 75);
        EXPECT_FALSE(d.IsEnded());
    }
    platform.boxes.Clear();
    d.UserKillFocus(ids::Name);
    EXPECT_TRUE(Messages().empty()) << "only the N field is read on leaving";
}

TEST_F(CustomizeScales, DeleteShowsTheNewCurrentScale) {
    TCustomizeScalesDialog d(scales, kNumbers);
    ASSERT_TRUE(d.Open());
    d.UserSetText(ids::Name, "1:7");
    d.UserClick(ids::Delete);
    EXPECT_EQ(scales.Count(), 10) << "a name not in the list deletes nothing";
    EXPECT_EQ(d.Item(ids::Name).GetText(), "1:7");

    // Delete goes by the Name field, not by the selected row. Here 1:50 is selected and 1:2 is
    // deleted, so 1:50 moves from index 8 to 7, which is row 8, and the fields return to it.
    d.UserSelect(ids::List, 8);  // 1:50 current
    d.UserSetText(ids::Name, "1:2");
    d.UserClick(ids::Delete);
    EXPECT_EQ(scales.Count(), 9);
    EXPECT_EQ(scales.GetName(scales.GetCurrentIndex()), "1:50");
    EXPECT_EQ(d.Item(ids::Name).GetText(), "1:50");
    EXPECT_EQ(d.Item(ids::Denominator).GetText(), "50.000");
    EXPECT_EQ(TListBox(d, ids::List).GetCount(), 9);
    EXPECT_EQ(Selected(d), 8);
}

TEST_F(CustomizeScales, CancelRestoresTheListAndOkCommitsIt) {
    const std::vector<std::string> before = Names(scales);
    // Queued before the dialog is run, since the script plays the user's part while
    // RunCustomizeScalesDialog is waiting for an answer.
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(ids::Name, "Site");
        d.UserSetText(ids::Denominator, "500");
        d.UserClick(ids::Add);
        d.UserSetText(ids::Name, "1:1");
        d.UserClick(ids::Delete);
        d.UserCancel();
    });
    EXPECT_FALSE(RunCustomizeScalesDialog(scales, kNumbers));
    EXPECT_EQ(Names(scales), before);
    // Site became current at index 10, then 9 once 1:1 had gone. The restored list has ten
    // entries, so a current index kept from the edits must not point past its end.
    EXPECT_LT(scales.GetCurrentIndex(), scales.Count());

    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(ids::Name, "Site");
        d.UserSetText(ids::Denominator, "500");
        d.UserClick(ids::Add);
        d.UserOk();
    });
    EXPECT_TRUE(RunCustomizeScalesDialog(scales, kNumbers));
    // OK copies the working list to the saved one. Cancel had restored all ten defaults, so Site
    // is now the eleventh, at index 10.
    ASSERT_EQ(scales.Saved().Count(), 11);
    EXPECT_EQ(scales.Saved()[10].name, "Site");
    EXPECT_EQ(scales.Saved()[10].ratio, 1.0f / 500);
}

}  // namespace
}  // namespace bw
