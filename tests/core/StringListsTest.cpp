#include "core/strings/StringLists.h"

#include <gtest/gtest.h>

#include "core/strings/ErrorMessages.h"
#include "resources/StringIds.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

TEST(StringLists, FetchesUnescapedItems) {
    EXPECT_EQ(GetStrMenuText(texts::FileMessages::SaveChanges), "Save changes to '^0' before ^1?");
    EXPECT_EQ(GetStrMenuText(texts::SettingsNames::CalcWindowSection), "Settings\\Calc Window");
    EXPECT_EQ(StrMenuResourceName(lists::FileMessages), "IDR_STR_1600");
}

TEST(StringLists, OutOfRangeGivesEmptyTextWithoutLoading) {
    struct Case {
        int list, item;
    };
    const Case cases[] = {{lists::FileMessages, 0},  {lists::FileMessages, 400}, {0, 1}, {-1, 1}, {32768, 1},
                          {lists::FileMessages, -5}};
    for (const Case& c : cases) {
        const long before = StringListModule()->LoadCount();
        EXPECT_EQ(GetStrMenuText(c.list, c.item), "") << c.list << "/" << c.item;
        EXPECT_EQ(StringListModule()->LoadCount(), before) << c.list << "/" << c.item;
    }
    // In range but absent: loaded, and still empty.
    int count = 0;
    ASSERT_TRUE(GetStrMenuCount(lists::FileMessages, count));
    EXPECT_EQ(GetStrMenuText(lists::FileMessages, count + 1), "");
    EXPECT_EQ(GetStrMenuText(32767, 1), "");
}

TEST(StringLists, UnescapeRemovesOnlyQuoteAndBackslashEscapes) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {R"(The file \'^0\' could not be found)", "The file '^0' could not be found"},
        {R"(Settings\Calc Window)", R"(Settings\Calc Window)"},
        {R"(say \"hi\")", R"(say "hi")"},
        {R"(two \\ become one)", R"(two \ become one)"},
        {R"(ends in \)", R"(ends in \)"},
        {R"(\\\')", R"(\')"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UnescapeMenuText(c.stored), c.shown) << c.stored;
}

TEST(StringLists, CountTellsWhetherAListExists) {
    int count = -7;
    EXPECT_TRUE(GetStrMenuCount(lists::FileMessages, count));
    EXPECT_GE(count, 11);
    count = -7;
    EXPECT_FALSE(GetStrMenuCount(32767, count));
    EXPECT_FALSE(GetStrMenuCount(0, count));
    EXPECT_EQ(count, -7);
}

TEST(StringLists, ChoiceFallsBackToFirstItem) {
    int count = 0;
    ASSERT_TRUE(GetStrMenuCount(lists::SettingsNames, count));
    const std::string first = GetStrMenuText(texts::SettingsNames::Settings);
    EXPECT_EQ(GetStrMenuTextOrFirst(lists::SettingsNames, 1), GetStrMenuText(texts::SettingsNames::CalcWindowSection));
    EXPECT_EQ(GetStrMenuTextOrFirst(lists::SettingsNames, count + 4), first);
    EXPECT_EQ(GetStrMenuTextOrFirst(lists::SettingsNames, -1), first);
    EXPECT_EQ(GetStrMenuTextOrFirst(lists::SettingsNames, 100000), first);
}

TEST(StringLists, StringTableRanges) {
    EXPECT_EQ(LoadResourceString(programinfo::Title), "Braceworks");
    EXPECT_EQ(LoadResourceString(0), "");
    EXPECT_EQ(LoadResourceString(32768), "");
    EXPECT_EQ(GetResourceString(0), "");
    EXPECT_EQ(GetResourceString(32767 - 10000 + 1), "");  // k + 10000 beyond 32767
}

TEST(Placeholders, ReplaceOnlyTheFirstOfEach) {
    struct Case {
        const char* text;
        const char* a0;
        const char* a1;
        const char* result;
    };
    const Case cases[] = {
        {"^0 and ^0", "x", "", "x and ^0"},
        {"a ^1 b ^0", "0", "1", "a 1 b 0"},
        // An argument 0 holding "^1" takes argument 1; the text's own ^1 stays.
        {"^0 then ^1", "<^1>", "one", "<one> then ^1"},
        {"no marks", "x", "y", "no marks"},
        {"^", "x", "", "^"},
        {"^0", "", "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        SubstitutePlaceholders(text, c.a0, c.a1);
        EXPECT_EQ(text, c.result) << c.text;
    }
    std::string all = "^3^2^1^0";
    SubstitutePlaceholders(all, "a", "b", "c", "d");
    EXPECT_EQ(all, "dcba");
}

TEST(ErrorBox, ShowsTextWithErrorIdUnlessZero) {
    test::HeadlessPlatform platform;
    ShowErrorText(0, "Plain");
    ShowErrorText(-3, "Bad");
    ShowErrorMessage(38, 4300, 2);
    ShowErrorMessage(0, 1600 + 65536, 11);  // list taken as a 16-bit value
    const auto& shown = platform.boxes.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "Plain");
    EXPECT_EQ(shown[1].text, "Bad Error ID: -3");
    EXPECT_EQ(shown[2].text, "Settings\\Calc Window Error ID: 38");
    EXPECT_EQ(shown[3].text, "Save changes to '^0' before ^1?");
    for (const auto& box : shown) {
        EXPECT_EQ(box.buttons, plat::Buttons::Ok);
        EXPECT_EQ(box.icon, plat::Icon::Exclamation);
    }
}

}  // namespace
}  // namespace bw
