/*
 * Checks TCharSet, a set of byte values, first as built from a text of quoted characters, ranges
 * and names, then through its word layout and operators. The helpers turn sets and ranges into
 * ascending lists, so a table of texts can be compared with plain expected values.
 */
#include "core/strings/CharSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// Tries all 256 byte values in ascending order. The counter is an int because an unsigned char
// would wrap from 255 to 0 and the loop would not end.
std::vector<int> Members(const TCharSet& set) {
    std::vector<int> members;
    for (int c = 0; c < 256; ++c) {
        if (CharSetContains(set, static_cast<unsigned char>(c))) members.push_back(c);
    }
    return members;
}

// Includes both ends, and gives an empty list when from is above to.
std::vector<int> Span(int from, int to) {
    std::vector<int> values;
    for (int c = from; c <= to; ++c) values.push_back(c);
    return values;
}

TEST(CharSetSpecification, BuildsTheItems) {
    struct Case {
        const char* items;
        std::vector<int> members;  // ascending
    };
    std::vector<int> digitsAndPoint = Span('0', '9');
    // '.' is 46 and '0' is 48, so the point goes in front to keep the list ascending.
    digitsAndPoint.insert(digitsAndPoint.begin(), '.');
    const Case cases[] = {
        {"'a'..'z'", Span('a', 'z')},
        {"'z'..'a'", {}},
        {"','", {','}},
        {"'.',','", {',', '.'}},
        {"'0'..'9','.'", digitsAndPoint},
        {"space,tab", {9, 32}},
        {"SPACE", {32}},
        {" Tab , sPaCe ", {9, 32}},
        {"'''", {'\''}},
        {"''',','", {'\'', ','}},
        {"'=','^','(',')','[',']',' '", {' ', '(', ')', '=', '[', ']', '^'}},
        {"enter,bs,linefeed,cr,leftkey,rightkey,upkey,downkey,fullstop,ellipsis,comma",
         {8, 10, 13, 37, 38, 39, 40, 44, 46, 201}},
        {"'0' .. '2'", Span('0', '2')},
        {"fullstop..'0'", Span('.', '0')},  // a name as the start of a range
        {"'\x7F'..'\x80'", {}},               // signed bytes: 0x80 is below 0x7F
        {"'\x80'..'\xFF'", Span(0x80, 0xFF)},
        {"'-','+'", {'+', '-'}},
        {"'a',", {'a'}},
        {"'a", {'a'}},  // never closed
        {"'", {}},
        {"", {}},
        {",,", {}},
        {"bogus", {}},
        {"'x'space", {32}},  // a known name replaces the quoted character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Members(TCharSet(c.items)), c.members) << c.items;
    }
}

TEST(CharSetSpecification, BuildAddsToWhatIsThere) {
    TCharSet set("'a'");
    set.BuildCharSet("'b'");
    // A null text adds nothing and leaves 'a' and 'b' in place; given to the constructor, it
    // yields an empty set.
    set.BuildCharSet(nullptr);
    EXPECT_EQ(Members(set), (std::vector<int>{'a', 'b'}));
    EXPECT_EQ(Members(TCharSet(nullptr)), std::vector<int>{});
}

TEST(CharSet, WordLayoutAndSetOperations) {
    TCharSet set;
    set.Set(33, true);
    set.Set(255, true);
    set.Set(0, true);
    // Value c sits in word c / 32 at bit c % 32, so 33 gives word 1 the value 2, and 255 is the
    // top bit of word 7. The pointer is kept across the later Set(0, false) and must show that
    // change.
    const uint32_t* words = set.Words();
    EXPECT_EQ(words[0], 1u);
    EXPECT_EQ(words[1], 2u);
    EXPECT_EQ(words[7], 0x80000000u);
    set.Set(0, false);
    EXPECT_EQ(words[0], 0u);

    const TCharSet digits("'0'..'9'");
    const TCharSet signs("'-','+'");
    TCharSet both = digits | signs;
    EXPECT_EQ(Members(both).size(), 12u);
    EXPECT_EQ(both - signs, digits);
    both -= TCharSet::Of('5');
    EXPECT_FALSE(both.Contains('5'));
    EXPECT_TRUE(both.Contains('4'));
    both |= TCharSet::Of('5');
    EXPECT_EQ(both, digits | signs);
    // Zero is an ordinary member, so a set holding only 0 differs from the empty set.
    EXPECT_FALSE(TCharSet() == TCharSet::Of(0));
}

}  // namespace
}  // namespace bw
