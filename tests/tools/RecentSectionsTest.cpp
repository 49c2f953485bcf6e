// The recently used sections: newest first, no pair twice, at most ten.
#include <gtest/gtest.h>

#include <vector>

#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "tools/sections/RecentSections.h"

namespace bw {
namespace {

// Positions run from 1, the newest, to Count(), so the vector can be compared with a list written
// newest first.
std::vector<std::pair<int, int>> Pairs(const TRecentSections& recent) {
    std::vector<std::pair<int, int>> pairs;
    for (int k = 1; k <= recent.Count(); ++k) pairs.emplace_back(recent.At(k).group, recent.At(k).section);
    return pairs;
}

TEST(RecentSections, PushMovesThePairToTheFront) {
    TRecentSections recent;
    // Push reports whether the list changed. After these four calls it reads 4, 3, 2, 1; pushing 4
    // again changes nothing, and pushing 1 moves it to the front without adding an entry. A group
    // or section number below 1 is refused.
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(recent.Push({1, s}));
    EXPECT_FALSE(recent.Push({1, 4}));  // already first
    EXPECT_TRUE(recent.Push({1, 1}));   // fourth
    EXPECT_EQ(Pairs(recent), (std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {1, 3}, {1, 2}}));
    for (SectionRef none : {SectionRef{0, 1}, SectionRef{1, 0}, SectionRef{-1, 2}}) EXPECT_FALSE(recent.Push(none));
    EXPECT_EQ(recent.Count(), 4);
}

TEST(RecentSections, TheEleventhPushDropsTheOldest) {
    TRecentSections recent;
    // Section 1 is the oldest entry and falls out on the eleventh push, so the last place holds
    // section 2.
    for (int s = 1; s <= 11; ++s) recent.Push({2, s});
    ASSERT_EQ(recent.Count(), 10);
    EXPECT_EQ(recent.At(1).section, 11);
    EXPECT_EQ(recent.At(10).section, 2);
}

TEST(RecentSections, RebuildPutsTheLastMembersSectionFirst) {
    TFrameModel model;
    model.Initialise();
    for (int j = 0; j < 5; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m <= 4; ++m) model.AddMember(m, m + 1);
    model.Members.At(1).Section = {1, 1};  // A
    model.Members.At(2).Section = {1, 2};  // B
    model.Members.At(3).Section = {1, 2};  // B
    // member 4 has no section
    TRecentSections recent;
    // This entry belongs to no member and must be gone after Rebuild, which starts the list afresh
    // instead of adding to it. Taking members 1 to 4 in order pushes A, B and B again, which gives
    // B, A.
    recent.Push({3, 3});
    recent.Rebuild(model);
    EXPECT_EQ(Pairs(recent), (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}}));
}

TEST(RecentSections, OnePurgeRemovesAdjacentMissingSections) {
    TSectionLibrary library;
    library.SetGroupCount(1);
    AddSectionToGroup(library, 1);
    AddSectionToGroup(library, 1);
    TRecentSections recent;
    // Newest first, the list is {1, 2}, {1, 9}, {1, 5}, {2, 1}, {1, 1}. The library has one group
    // with two sections, so the three middle entries go. A loop that removed an entry and then
    // stepped on would pass over its neighbour.
    for (SectionRef ref : {SectionRef{1, 1}, SectionRef{2, 1}, SectionRef{1, 5}, SectionRef{1, 9}, SectionRef{1, 2}})
        recent.Push(ref);
    recent.Purge(library);
    EXPECT_EQ(Pairs(recent), (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}}));
}

}  // namespace
}  // namespace bw
