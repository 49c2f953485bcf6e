#include "core/strings/StringHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

// "aéb" with é as its two UTF-8 bytes.
const std::string kAccented = "a\xC3\xA9"
                              "b";

TEST(StringPositions, CountCharactersNotBytes) {
    EXPECT_EQ(CharCount(kAccented), 3);
    EXPECT_EQ(CharAt(kAccented, 1), U'a');
    EXPECT_EQ(CharAt(kAccented, 2), U'\u00E9');
    EXPECT_EQ(CharAt(kAccented, 3), U'b');
    EXPECT_EQ(CharAt(kAccented, 0), 0u);
    EXPECT_EQ(CharAt(kAccented, 4), 0u);
    EXPECT_EQ(CharAt("", 1), 0u);

    std::string text = kAccented;
    SetCharAt(text, 3, U'\u00FC');
    EXPECT_EQ(text, "a\xC3\xA9\xC3\xBC");
    SetCharAt(text, 2, U'x');
    EXPECT_EQ(text, "ax\xC3\xBC");
    SetCharAt(text, 0, U'z');
    SetCharAt(text, 4, U'z');
    EXPECT_EQ(text, "ax\xC3\xBC");
}

TEST(StringPositions, StrayBytesAreCharactersOfTheirOwn) {
    // A lone continuation byte, a lead byte cut short, an overlong form and a surrogate.
    struct Case {
        std::string text;
        int count;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         3},
        {"ab\xC3", 3},
        {"\xC0\xAF", 2},
        {"\xED\xA0\x80", 3},
        {"\xF0\x9F\x98\x80", 1},  // a valid four-byte character
    };
    for (const Case& c : cases) EXPECT_EQ(CharCount(c.text), c.count) << c.text;

    std::string text = "a\xFF"
                       "b";
    EXPECT_EQ(CharAt(text, 2), char32_t{0xDCFF});
    ChangeCase(text, true);
    EXPECT_EQ(text, "A\xFF"
                    "B");
    SetCharAt(text, 1, CharAt(text, 2));
    EXPECT_EQ(text, "\xFF\xFF"
                    "B");
}

TEST(StringPositions, MidStringAndDeleteCharsKeepWithinTheText) {
    struct Case {
        std::string text;
        int p, n;
        std::string mid, afterDelete;
    };
    const Case cases[] = {
        {"abcdef", 2, 3, "bcd", "aef"},
        {"abcdef", 5, 10, "ef", "abcd"},
        {"abcdef", 0, 2, "a", "bcdef"},  // positions 0 and 1: only 1 lies in the text
        {"abcdef", -5, 3, "", "abcdef"},
        {"abcdef", 7, 1, "", "abcdef"},
        {"abcdef", 2, 0, "", "abcdef"},
        {"abcdef", 2, -1, "", "abcdef"},
        {"abcdef", 3, 2147483647, "cdef", "ab"},
        {kAccented, 2, 1, "\xC3\xA9", "ab"},
        {"", 1, 1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MidString(c.text, c.p, c.n), c.mid) << c.text << " " << c.p << " " << c.n;
        std::string text = c.text;
        DeleteChars(text, c.p, c.n);
        EXPECT_EQ(text, c.afterDelete) << c.text << " " << c.p << " " << c.n;
    }
}

TEST(StringSearch, FindsFirstOccurrenceByCharacterPosition) {
    EXPECT_EQ(FindText("bay Bay", "Bay"), 5);
    EXPECT_EQ(FindString("bay Bay", "bay"), 1);
    EXPECT_EQ(FindChar("bay Bay", U'x'), 0);
    EXPECT_EQ(FindChar("x\xC3\xA9y", U'\u00E9'), 2);
    EXPECT_EQ(FindString("\xC3\xA9\xC3\xA9z", "z"), 3);
    // Empty and null needles are never found.
    EXPECT_EQ(FindString("abc", ""), 0);
    EXPECT_EQ(FindText("abc", nullptr), 0);
    EXPECT_EQ(FindString("", "a"), 0);
    // A stray byte does not match the tail of a character.
    EXPECT_EQ(FindString("\xC3\xA9", "\xA9"), 0);
    EXPECT_EQ(FindString("\xC3\xA9\xA9", "\xA9"), 2);
}

TEST(StringSearch, FindAnyOfTakesTheFirstMember) {
    EXPECT_EQ(FindAnyOf("a;b,c", ",;"), 2);
    EXPECT_EQ(FindAnyOf("abc", ",;"), 0);
    EXPECT_EQ(FindAnyOf("abc", ""), 0);
    EXPECT_EQ(FindAnyOf("x\xC3\xA9y", "y\xC3\xA9"), 2);
}

TEST(StringEdits, InsertTextBeforeAPosition) {
    struct Case {
        std::string text;
        int p;
        std::string result;
    };
    const Case cases[] = {
        {"abc", 1, "Xabc"}, {"abc", 4, "abcX"}, {"abc", 10, "abcX"}, {"abc", 0, "Xabc"},
        {"abc", 2, "aXbc"}, {"\xC3\xA9"
                             "a",
                             2, "\xC3\xA9Xa"},
        {"", 1, "X"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        InsertText(text, "X", c.p);
        EXPECT_EQ(text, c.result) << c.text << " " << c.p;
    }
}

TEST(StringEdits, ReplaceFirstReplacesOnlyTheFirst) {
    std::string text = "a-b-c";
    EXPECT_TRUE(ReplaceFirst(text, "-", "+="));
    EXPECT_EQ(text, "a+=b-c");
    EXPECT_FALSE(ReplaceFirst(text, "x", "y"));
    EXPECT_FALSE(ReplaceFirst(text, "", "y"));
    EXPECT_EQ(text, "a+=b-c");

    std::string accented = "\xC3\xA9\xC3\xA9";
    EXPECT_TRUE(ReplaceFirst(accented, "\xC3\xA9", "e"));
    EXPECT_EQ(accented, "e\xC3\xA9");
}

TEST(StringCase, ChangesAsciiAndLatin1Letters) {
    // É é, × ÷ (not letters), ß and ÿ (no single-character partner here).
    const std::string mixed = "aZ \xC3\x89\xC3\xA9 \xC3\x97\xC3\xB7 \xC3\x9F\xC3\xBF";
    std::string upper = mixed;
    ChangeCase(upper, true);
    EXPECT_EQ(upper, "AZ \xC3\x89\xC3\x89 \xC3\x97\xC3\xB7 \xC3\x9F\xC3\xBF");
    std::string lower = mixed;
    ChangeCase(lower, false);
    EXPECT_EQ(lower, "az \xC3\xA9\xC3\xA9 \xC3\x97\xC3\xB7 \xC3\x9F\xC3\xBF");
}

TEST(StringCase, CompareTextAndEqualNoCase) {
    struct Case {
        std::string a, b;
        int respecting, ignoring;  // signs
    };
    const Case cases[] = {
        {"abc", "ABC", 1, 0},
        {"abc", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"", "", 0, 0},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", 1, 0},
        {"_", "a", -1, 1},  // ignoring case compares upper-cased: '_' follows 'A'
        {"z", "\xC3\xA9", -1, -1},  // character order, not byte sign
    };
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(CompareText(c.a, c.b, true)), c.respecting) << c.a << " " << c.b;
        EXPECT_EQ(sign(CompareText(c.a, c.b, false)), c.ignoring) << c.a << " " << c.b;
        EXPECT_EQ(sign(CompareText(c.b, c.a, false)), -c.ignoring) << c.a << " " << c.b;
        EXPECT_EQ(EqualNoCase(c.a, c.b), c.ignoring == 0) << c.a << " " << c.b;
    }
}

TEST(StringTests, IsAllDigits) {
    struct Case {
        std::string text;
        bool digits;
    };
    const Case cases[] = {
        {"0123456789", true}, {"7", true}, {"", false}, {"12a", false}, {" 12", false},
        {"-1", false}, {"1.5", false}, {"\xD9\xA1", false},  // an Arabic-Indic one
    };
    for (const Case& c : cases) EXPECT_EQ(IsAllDigits(c.text), c.digits) << c.text;
}

TEST(TempStrings, ThreeSlotsTakenInTurn) {
    const char* first = TempString("one");
    const char* second = TempString("two");
    const char* third = TempString("three");
    EXPECT_STREQ(first, "one");
    EXPECT_STREQ(second, "two");
    EXPECT_STREQ(third, "three");
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    const char* fourth = TempString("four");
    EXPECT_EQ(fourth, first);
    EXPECT_STREQ(first, "four");
    EXPECT_STREQ(second, "two");
}

TEST(Wildcards, MatchIgnoringCase) {
    struct Case {
        std::string text, pattern;
        bool matches;
    };
    const Case cases[] = {
        {"Beam12", "be*2", true},
        {"Beam12", "B?am1", false},  // the lengths differ
        {"Beam12", "beam12", true},
        {"Beam12", "beam1", false},
        {"Beam12", "B?am*", true},
        {"bx", "B*", true},
        {"B", "B*", true},
        {"A1", "B*", false},
        {"Col 21", "*1", true},
        {"Col 12", "*1", false},
        {"c72", "C?2", true},
        {"c722", "C?2", false},
        {"c2", "C?2", false},
        // The star stands for what lies between: prefix and suffix may not overlap.
        {"abba", "ab*ba", true},
        {"aba", "ab*ba", false},
        // Several stars, and a "?" ahead of a star.
        {"Col-Beam-12", "*beam*", true},
        {"Col-Girder-12", "*beam*", false},
        {"Beam1x", "B*m?x", true},
        {"Bx", "?*", true},
        {"", "?*", false},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"\xC3\x89lan", "\xC3\xA9*", true},
        {"\xC3\x89lan", "?lan", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
    }
}

TEST(Concatenation, JoinsAndAppends) {
    EXPECT_EQ(Concat2("a", "b"), "ab");
    EXPECT_EQ(Concat3("a", std::string("b"), "c"), "abc");
    EXPECT_EQ(Concat8("1", "2", "3", "4", "5", "6", "7", "8"), "12345678");
    EXPECT_EQ(Concat5("", "x", "", "y", ""), "xy");

    std::string text = "a";
    AppendString(text, "b");
    AppendText(text, "c");
    AppendText(text, nullptr);
    AppendChar(text, U'\u00E9');
    AppendChar(text, char32_t{0xDCFF});  // a stray byte goes back as it was read
    AppendChar(text, char32_t{0xD800});  // no character: the replacement character
    EXPECT_EQ(text, "abc\xC3\xA9\xFF\xEF\xBF\xBD");
}

}  // namespace
}  // namespace bw
