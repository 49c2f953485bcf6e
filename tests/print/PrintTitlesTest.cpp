// The title items' choices and selection, and what of the program-wide titles the
// settings keep between runs.
#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "print/PrintTitles.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Apart from the offered texts the item keeps its starting state: switched on, text 1 selected and
// no text of its own.
TPrintTitleItem Offering(std::initializer_list<const char*> offered) {
    TPrintTitleItem item;
    for (const char* text : offered) item.AddChoice(text);
    return item;
}

TEST(PrintTitleItem, ChoicesFillFromTextOneAndASixthIsDropped) {
    TPrintTitleItem item = Offering({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(item.CountChoices(), 5);
    // Offers fill places 1 to 5, so "e" takes the last one and "f" finds no room.
    EXPECT_EQ(item.texts[5], "e");
    item.texts[0] = "own";
    item.ClearChoices(true);
    EXPECT_EQ(item.CountChoices(), 0);
    EXPECT_EQ(item.texts[0], "own");
    item.ClearChoices(false);
    EXPECT_EQ(item.texts[0], "");
    // A gap ends the offered list, for counting and for finding.
    item.texts[1] = "x";
    item.texts[3] = "z";
    EXPECT_EQ(item.CountChoices(), 1);
    // 0 stands for not found. It is also the place of the own text, so an unmatched text belongs
    // there.
    EXPECT_EQ(item.FindChoice("z"), 0);
}

TEST(PrintTitleItem, TypingAnOfferedTextSelectsItAndAnyOtherBecomesTheOwnText) {
    TPrintTitleItem item = Offering({"Page 3", "Page 3 of 7"});
    item.SetText("Page 3 of 7");
    EXPECT_EQ(item.selected, 2);
    EXPECT_EQ(item.texts[0], "");
    item.SetText("page 3 of 7");  // the comparison minds case
    EXPECT_EQ(item.selected, 0);
    EXPECT_EQ(item.GetText(), "page 3 of 7");
    for (int outside : {-1, 6}) {
        // Values outside 0 to 5 are refused and the earlier selection stays.
        item.SetSelected(outside);
        EXPECT_EQ(item.selected, 0);
    }
    // Set directly, past the check in SetSelected; GetText must still answer with an empty text
    // instead of reading beyond the last place.
    item.selected = 6;
    EXPECT_EQ(item.GetText(), "");
}

TEST(PrintTitleItem, ActiveNeedsBothTheSwitchAndAText) {
    TPrintTitleItem item = Offering({"Frame A"});
    EXPECT_TRUE(item.IsActive());
    item.enabled = 0;
    EXPECT_FALSE(item.IsActive());
    item.enabled = 1;
    item.selected = 2;  // nothing offered there
    EXPECT_FALSE(item.IsActive());
}

TEST(PrintTitleItem, RememberKeepsTheSelectionAndOnlyATypedText) {
    TPrintTitleItem kept = Offering({"old"});
    TPrintTitleItem typed = Offering({"Frame A"});
    typed.SetText("My frame");
    kept.Remember(typed);
    EXPECT_EQ(kept.enabled, 1);
    // Selection 0 travels together with its text: the old offer at place 1 must not become the
    // selected one.
    EXPECT_EQ(kept.selected, 0);
    EXPECT_EQ(kept.texts[0], "My frame");
    EXPECT_EQ(kept.texts[1], "old");  // offered texts are the page's, not remembered

    TPrintTitleItem offered = Offering({"Frame A"});
    offered.enabled = 0;
    kept.Remember(offered);
    EXPECT_EQ(kept.enabled, 0);
    EXPECT_EQ(kept.selected, 1);
    // The remembered "My frame" is cleared, since the item taken over now selects an offer and has
    // no own text.
    EXPECT_EQ(kept.texts[0], "");
    // Enabled but empty is remembered as off.
    TPrintTitleItem empty;
    kept.Remember(empty);
    EXPECT_EQ(kept.enabled, 0);
}

class PrintTitleSettingsTest : public ::testing::Test {
protected:
    // The title settings are shared by the whole program, so they are reset before and after each
    // test; otherwise one test's titles would leak into the next. The directory is declared before
    // the settings file because that file's path is built from it.
    PrintTitleSettingsTest() : settings_(dir_.File("settings.conf")) { Reset(); }
    ~PrintTitleSettingsTest() override { Reset(); }
    static void Reset() {
        for (int n = 0; n < TPrintTitles::kCount; ++n) PrintTitleSettings().ItemAt(n).Init(1);
    }
    static constexpr const char* kSection = "Settings";
    test::TempDir dir_;
    ScopedSettingsFile settings_;
};

TEST_F(PrintTitleSettingsTest, AnEmptyRegistryLeavesTheTitleOffAndTheOthersOnTextOne) {
    LoadPrintTitles(kSection);
    const TPrintTitles& titles = PrintTitleSettings();
    EXPECT_EQ(titles.GetTitleItem().enabled, 0);
    // The loop relies on the date to footer indices following one another, with the title outside
    // them.
    for (int n = TPrintTitles::kDate; n <= TPrintTitles::kFooter; ++n) {
        EXPECT_EQ(titles.ItemAt(n).enabled, 1) << n;
        EXPECT_EQ(titles.ItemAt(n).selected, 1) << n;
    }
}

TEST_F(PrintTitleSettingsTest, TheTitleTextAndSelectionsComeBackAndTypedDatesDoNot) {
    TPrintTitles& titles = PrintTitleSettings();
    titles.ItemAt(TPrintTitles::kTitle).SetText("Portal frame");
    titles.ItemAt(TPrintTitles::kDate).SetText("some day");  // selection 0
    titles.ItemAt(TPrintTitles::kVersion).selected = 2;
    titles.ItemAt(TPrintTitles::kPageNumber).selected = 3;
    titles.ItemAt(TPrintTitles::kFileName).selected = 2;
    titles.ItemAt(TPrintTitles::kFooter).enabled = 0;
    SavePrintTitles(kSection);
    EXPECT_EQ(GetProfileText(kSection, "PrintTitleString"), "Portal frame");
    EXPECT_EQ(GetProfileShort(kSection, "PrintTitleActive", -1), 1);
    // Selection 0 means a typed date, and no selection is written for it, so loading falls back to
    // text 1.
    EXPECT_FALSE(ProfileValueExists(kSection, "PrintTitleDateSel"));

    // Wipes the values in memory, so those checked below can only have come from the settings
    // file.
    Reset();
    LoadPrintTitles(kSection);
    const TPrintTitleItem title = titles.GetTitleItem();
    EXPECT_EQ(title.enabled, 1);
    // Saved as an own text with selection 0, the title comes back as offered text 1.
    EXPECT_EQ(title.selected, 1);
    EXPECT_EQ(title.GetText(), "Portal frame");
    EXPECT_EQ(titles.GetDateItem().selected, 1);
    EXPECT_EQ(titles.GetVersionItem().selected, 2);
    EXPECT_EQ(titles.GetPageNumberItem().selected, 3);
    EXPECT_EQ(titles.GetFileNameItem().selected, 2);
    EXPECT_EQ(titles.GetFooterItem().enabled, 1);  // never stored
}

TEST_F(PrintTitleSettingsTest, AnEnabledButEmptyTitleIsWrittenInactive) {
    PrintTitleSettings().ItemAt(TPrintTitles::kTitle).enabled = 1;
    SavePrintTitles(kSection);
    EXPECT_EQ(GetProfileShort(kSection, "PrintTitleActive", -1), 0);
    // Getting an empty text rather than the default "unset" shows that the value was written.
    EXPECT_EQ(GetProfileText(kSection, "PrintTitleString", "unset"), "");
}

TEST_F(PrintTitleSettingsTest, AStoredSelectionOutsideTheTextsIsIgnored) {
    // Set to 2 and not left at 1, so that keeping the present selection can be told from falling
    // back to the first text. The stored 6 is one past the last place, and -1 lies below the
    // first.
    PrintTitleSettings().ItemAt(TPrintTitles::kPageNumber).selected = 2;
    WriteProfileInteger(kSection, "PrintTitlePageSel", 6);
    WriteProfileInteger(kSection, "PrintTitleDateSel", -1);
    LoadPrintTitles(kSection);
    EXPECT_EQ(PrintTitleSettings().GetPageNumberItem().selected, 2);
    EXPECT_EQ(PrintTitleSettings().GetDateItem().selected, 1);
}

}  // namespace
}  // namespace bw
