/*
 * Checks how a text is split into tokens and how number ranges in its unread part are written out
 * as lists. The tests drain a tokenizer with ReadAll, which relies on HasMore turning false.
 * ExpandRanges rewrites what Remaining returns, so it has to run before the tokens it should
 * affect are read, while Text keeps the original string throughout.
 */
#include "core/strings/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

// The cap of 1000 ends the loop if HasMore were to stay true, so such a fault fails a comparison
// instead of hanging the run.
std::vector<std::string> ReadAll(TTokenizer& tokens) {
    std::vector<std::string> read;
    while (tokens.HasMore() && read.size() < 1000) read.push_back(tokens.NextToken());
    return read;
}

using Tokens = std::vector<std::string>;

TEST(Tokenizer, SplitsAtDelimiters) {
    struct Case {
        std::string text, delimiters;
        Tokens tokens;
    };
    // An empty text still holds one empty token. The two bytes of é act as one delimiter: taken
    // singly, they would give an extra empty token between "a" and "b". That literal is split
    // before its "b" because b is a hex digit and would join the escape.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"single", ",", {"single"}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {" 1 , 2", ",", {" 1 ", " 2"}},  // spaces stay
        {"1;2,3", ",;", {"1", "2", "3"}},
        {"1;2,3", ",", {"1;2", "3"}},
        {"a\xC3\xA9"
         "b",
         "\xC3\xA9",
         {"a", "b"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        TTokenizer tokens(c.text);
        tokens.SetDelimiters(c.delimiters);
        EXPECT_EQ(ReadAll(tokens), c.tokens) << c.text << " / " << c.delimiters;
        EXPECT_EQ(tokens.Text(), c.text);
    }
}

TEST(Tokenizer, ReadingPastTheEndRepeatsTheLastTokenThenErrors) {
    TTokenizer pair("x,y");
    EXPECT_EQ(ReadAll(pair), (Tokens{"x", "y"}));
    EXPECT_EQ(pair.NextToken(), "y");
    EXPECT_FALSE(pair.HasMore());
    EXPECT_EQ(pair.NextToken(), "Error");
    EXPECT_EQ(pair.NextToken(), "Error");

    // The empty token counts as a real one, so it is read once, repeated once, and only then
    // followed by "Error".
    TTokenizer empty("");
    EXPECT_EQ(empty.NextToken(), "");
    EXPECT_FALSE(empty.HasMore());
    EXPECT_EQ(empty.NextToken(), "");
    EXPECT_EQ(empty.NextToken(), "Error");
}

TEST(Tokenizer, ExpandsRanges) {
    struct Case {
        std::string text, delimiters, marks, expanded;
        Tokens tokens;
    };
    // A list is joined with the first delimiter, so "1:2" becomes "1;2" under ";,", while
    // separators already in the text stay. Bounds are put in ascending order, and an empty start
    // reads as 0.
    const Case cases[] = {
        {"1-3;5", ",;", "-", "1,2,3;5", {"1", "2", "3", "5"}},
        {"7-5", ",", "-", "5,6,7", {"5", "6", "7"}},
        {"1-3", ",", "-", "1,2,3", {"1", "2", "3"}},  // a single range is not one token
        {"4,2-2,x", ",", "-", "4,2,x", {"4", "2", "x"}},
        {"-3", ",", "-", "0,1,2,3", {"0", "1", "2", "3"}},  // from 0
        {"a-b", ",", "-", "0", {"0"}},                      // non-numeric reads as 0
        {" 2 - 4abc", ",", "-", "2,3,4", {"2", "3", "4"}},
        {"1:2;8-9", ";,", ":-", "1;2;8;9", {"1", "2", "8", "9"}},
        {"5", ",", "-", "5", {"5"}},
        {"", ",", "-", "", {""}},
        // The second token must not be found inside the list written for the first.
        {"1:-2;-1", ",;", ":-", "-2,-1,0,1;0,1", {"-2", "-1", "0", "1", "0", "1"}},
    };
    for (const Case& c : cases) {
        TTokenizer tokens(c.text);
        tokens.SetDelimiters(c.delimiters);
        EXPECT_TRUE(tokens.ExpandRanges(c.marks)) << c.text;
        EXPECT_EQ(tokens.Remaining(), c.expanded) << c.text;
        EXPECT_EQ(ReadAll(tokens), c.tokens) << c.text;
        EXPECT_EQ(tokens.Text(), c.text);
    }
}

TEST(Tokenizer, ExpandsOnlyWhatIsUnread) {
    // No delimiters are set here, so the split relies on the comma being the default.
    TTokenizer tokens("1-2,3-4");
    EXPECT_EQ(tokens.NextToken(), "1-2");
    EXPECT_TRUE(tokens.ExpandRanges("-"));
    EXPECT_EQ(ReadAll(tokens), (Tokens{"3", "4"}));

    TTokenizer finished("9-8");
    EXPECT_EQ(finished.NextToken(), "9-8");
    EXPECT_TRUE(finished.ExpandRanges("-"));
    EXPECT_FALSE(finished.HasMore());  // expanding does not bring back what was read
}

TEST(Tokenizer, RefusesExpansionsBeyondTheLimit) {
    struct Case {
        std::string text;
        int limit;
        bool expands;
    };
    // 2147483647 is the largest int, so a counter stepping past it, or a count of 2147483648 held
    // in an int, would overflow. In "1-3,7,4-6" the ranges give 3 + 3 = 6 numbers; the plain 7 is
    // not counted, so a limit of 6 is enough.
    const Case cases[] = {
        {"1-2000000000", TTokenizer::kDefaultExpansionLimit, false},
        {"2147483647-2147483647", TTokenizer::kDefaultExpansionLimit, true},
        {"0-2147483647", TTokenizer::kDefaultExpansionLimit, false},
        {"1-100000", TTokenizer::kDefaultExpansionLimit, true},
        {"1-5", 5, true},
        {"1-5", 4, false},
        {"1-3,7,4-6", 5, false},  // the limit counts every range together
        {"1-3,7,4-6", 6, true},
    };
    for (const Case& c : cases) {
        TTokenizer tokens(c.text);
        EXPECT_EQ(tokens.ExpandRanges("-", c.limit), c.expands) << c.text << " " << c.limit;
        // A refusal changes nothing, not even ranges that would have fitted: the first token of
        // "1-3,7,4-6" is still "1-3".
        if (!c.expands) {
            EXPECT_EQ(tokens.Remaining(), c.text);
            EXPECT_EQ(tokens.NextToken(), c.text.substr(0, c.text.find(',')));
        }
    }
}

}  // namespace
}  // namespace bw
