// The model windows' symbols 26 to 364: numbering, sizes, hot spots, the groups that
// share pictures, and that the turned pictures are turns of one picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "graphics/SymbolList.h"
#include "views/ModelSymbols.h"

namespace bw {
namespace {

using Pixels = std::set<std::pair<int, int>>;

class ModelSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(RegisterModelSymbols(list), 1); }

    const TSymbol& Symbol(int m) const {
        const TSymbol* s = list.GetSymbol(m);
        EXPECT_NE(s, nullptr) << m;
        static const TSymbol none;
        return s ? *s : none;
    }

    Pixels Ink(int m) const {
        Pixels ink;
        const TSymbol& s = Symbol(m);
        for (int y = 0; y < s.Size(); ++y)
            for (int x = 0; x < s.Size(); ++x)
                if (s.IsInk(x, y)) ink.insert({x, y});
        return ink;
    }

    TSymbolList list;
};

// The pixels moved so that the ink's bounding box starts at (0, 0); the point along.
Pixels Normalised(const Pixels& p, std::pair<int, int>* point = nullptr) {
    int left = 1000, top = 1000;
    for (const auto& [x, y] : p) left = std::min(left, x), top = std::min(top, y);
    Pixels out;
    for (const auto& [x, y] : p) out.insert({x - left, y - top});
    if (point) *point = {point->first - left, point->second - top};
    return out;
}

// A quarter turn clockwise on the grid (y grows downwards).
std::pair<int, int> Quarter(std::pair<int, int> p) { return {-p.second, p.first}; }

TEST_F(ModelSymbolsTest, NumbersSizesAndEmptyGroupNumbers) {
    EXPECT_EQ(list.Count(), 364);
    const std::set<int> empty = {25, 42, 59, 76, 93, 110, 127, 144, 161, 178, 195, 212, 314, 331, 348};
    for (int g = 0; g <= 19; ++g) {
        if (g < 12 || g > 16) {
            EXPECT_TRUE(empty.count(25 + 17 * g)) << g;
        }
    }
    for (int m = 1; m <= 364; ++m) {
        const TSymbol& s = Symbol(m);
        EXPECT_EQ(s.HasBits(), !empty.count(m)) << m;
        if (!s.HasBits()) continue;
        const int size = m <= 10 || (m >= 229 && m <= 311) ? 16 : 12;
        EXPECT_EQ(s.Size(), size) << m;
        EXPECT_FALSE(Ink(m).empty()) << m;
    }
}

TEST_F(ModelSymbolsTest, HotSpotsAsListed) {
    const std::vector<std::pair<int, TIntPoint>> hot = {
        {26, {6, 1}}, {43, {6, 1}}, {60, {5, 2}}, {77, {5, 2}}, {94, {5, 0}}, {111, {5, 0}}, {128, {5, 11}},
        {145, {5, 11}}, {162, {5, 11}}, {179, {5, 11}}, {196, {12, 1}}, {200, {12, 1}}, {201, {1, 3}},
        {202, {2, 2}}, {203, {2, 2}}, {204, {12, 1}}, {211, {12, 1}}, {213, {12, 1}}, {218, {1, 3}},
        {219, {2, 2}}, {220, {2, 2}}, {228, {12, 1}}, {229, {0, 0}}, {230, {5, 1}}, {231, {5, 1}},
        {232, {5, 0}}, {233, {1, 6}}, {234, {5, 1}}, {235, {1, 6}}, {236, {5, 5}}, {237, {5, 5}},
        {238, {6, 12}}, {239, {6, 1}}, {240, {1, 6}}, {241, {12, 6}}, {242, {6, 6}}, {243, {5, 6}},
        {244, {1, 5}}, {245, {12, 5}}, {246, {6, 2}}, {247, {6, 12}}, {248, {1, 12}}, {249, {1, 12}},
        {269, {0, 5}}, {270, {5, 1}}, {271, {5, 5}}, {282, {5, 11}}, {283, {5, 5}}, {284, {4, 11}},
        {305, {5, 6}}, {306, {5, 6}}, {307, {5, 4}}, {308, {6, 5}}, {309, {5, 6}}, {310, {5, 6}},
        {311, {5, 6}}, {312, {5, 6}}, {313, {5, 6}}, {349, {5, 5}}, {350, {5, 5}}, {351, {4, 4}},
        {352, {5, 5}}, {353, {5, 5}}, {355, {4, 4}}, {364, {5, 5}}};
    for (const auto& [m, p] : hot) EXPECT_EQ(Symbol(m).GetHotSpot(), p) << m;
    for (const int m : {250, 251, 260, 268, 272, 276, 280, 281, 285, 299, 304}) EXPECT_EQ(Symbol(m).GetHotSpot(), (TIntPoint{0, 0})) << m;

    const TIntPoint pinned[16] = {{5, 1}, {8, 1}, {9, 1}, {9, 1}, {7, 5}, {9, 8}, {9, 9}, {8, 9},
                                  {5, 7}, {1, 9}, {1, 9}, {1, 8}, {1, 5}, {1, 1}, {1, 1}, {1, 1}};
    const TIntPoint fixed[16] = {{5, 1}, {7, 2}, {6, 5}, {4, 6}, {4, 5}, {4, 5}, {5, 6}, {5, 4},
                                 {5, 4}, {5, 4}, {5, 5}, {2, 6}, {1, 6}, {2, 4}, {5, 4}, {4, 2}};
    for (int d = 1; d <= 16; ++d) {
        EXPECT_EQ(Symbol(GroupSymbol(17, d)).GetHotSpot(), pinned[d - 1]) << d;
        EXPECT_EQ(Symbol(GroupSymbol(18, d)).GetHotSpot(), fixed[d - 1]) << d;
    }
}

TEST_F(ModelSymbolsTest, SymbolDrawnAtAPointPutsItsHotSpotThere) {
    // The roller support's tip, pixel (6, 1), is the top of the picture.
    const TSymbol& roller = Symbol(26);
    const TIntRect at = roller.TargetRect(200, 100, true);
    EXPECT_EQ(at.left + 6, 200);
    EXPECT_EQ(at.top + 1, 100);
    EXPECT_TRUE(roller.IsInk(6, 1));
    for (const auto& [x, y] : Ink(26)) EXPECT_TRUE(y > 1 || (x == 6 && y == 1)) << x << "," << y;
    // The hot spot beyond the last column lies outside the drawn square.
    const TIntRect rotation = Symbol(196).TargetRect(200, 100, true);
    EXPECT_EQ(rotation, (TIntRect{188, 99, 200, 111}));
}

TEST_F(ModelSymbolsTest, HotSpotsSitOnThePartOfThePictureTheyName) {
    // Tips of the roller supports, ends of the springs and tails of the displacement
    // arrows are ink in every turn; the pin of a pinned support is the hole of its ring.
    for (const int group : {0, 4, 6}) {
        for (int d = 1; d <= 16; ++d) {
            const TSymbol& s = Symbol(GroupSymbol(group, d));
            EXPECT_TRUE(s.IsInk(s.GetHotSpot().x, s.GetHotSpot().y)) << group << " " << d;
        }
    }
    for (int d = 1; d <= 16; ++d) {
        const TSymbol& pin = Symbol(GroupSymbol(17, d));
        const TIntPoint p = pin.GetHotSpot();
        EXPECT_FALSE(pin.IsInk(p.x, p.y)) << d;
        EXPECT_TRUE(pin.IsInk(p.x - 1, p.y) && pin.IsInk(p.x + 1, p.y) && pin.IsInk(p.x, p.y - 1) &&
                    pin.IsInk(p.x, p.y + 1))
            << d;
    }
    // The thick arrows end at their hot spots: nothing lies beyond the tip.
    const struct {
        int m, dx, dy;
    } arrows[] = {{238, 0, 1}, {239, 0, -1}, {240, -1, 0}, {241, 1, 0}};
    for (const auto& a : arrows) {
        const TIntPoint tip = Symbol(a.m).GetHotSpot();
        EXPECT_TRUE(Symbol(a.m).IsInk(tip.x, tip.y)) << a.m;
        for (const auto& [x, y] : Ink(a.m)) EXPECT_LE((x - tip.x) * a.dx + (y - tip.y) * a.dy, 0) << a.m;
    }
}

TEST_F(ModelSymbolsTest, GroupCopiesAndSharedPicturesAreIdentical) {
    const std::pair<int, int> copies[] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {6, 8}, {6, 9}};
    for (const auto& [from, to] : copies)
        for (int d = 1; d <= 16; ++d) EXPECT_EQ(Symbol(GroupSymbol(from, d)), Symbol(GroupSymbol(to, d))) << to << " " << d;
    for (int d = 1; d <= 4; ++d)
        for (const int turn : {4, 8, 12}) EXPECT_EQ(Symbol(GroupSymbol(19, d)), Symbol(GroupSymbol(19, d + turn))) << d;
    EXPECT_EQ(Symbol(349), Symbol(361));
    // One picture for all of a rotation group, placed by different points.
    for (const int group : {10, 11})
        for (int d = 2; d <= 16; ++d) EXPECT_EQ(Ink(GroupSymbol(group, d)), Ink(GroupSymbol(group, 1))) << d;
    EXPECT_NE(Ink(196), Ink(213)) << "the two senses differ";
    EXPECT_NE(Symbol(196).GetHotSpot(), Symbol(201).GetHotSpot());
    EXPECT_EQ(Ink(283), Ink(284));
    // Otherwise the groups and the singles are pictures of their own.
    EXPECT_NE(Ink(26), Ink(60));
    EXPECT_NE(Ink(94), Ink(128));
    std::set<Pixels> singles;
    for (int m = 229; m <= 311; ++m)
        if (m != 284) singles.insert(Ink(m));
    EXPECT_EQ(singles.size(), 82u);
}

TEST_F(ModelSymbolsTest, TurnedPicturesAreTurnsOfOnePicture) {
    // Four steps of 22.5 degrees are a quarter turn, exact on the pixel grid: the ink and
    // the hot spot of turn d + 4 are those of turn d turned clockwise.
    for (const int group : {0, 2, 4, 6, 17, 18}) {
        for (int d = 1; d <= 12; ++d) {
            const TIntPoint h = Symbol(GroupSymbol(group, d)).GetHotSpot();
            std::pair<int, int> hot = Quarter({h.x, h.y});
            Pixels turned;
            for (const auto& p : Ink(GroupSymbol(group, d))) turned.insert(Quarter(p));
            turned = Normalised(turned, &hot);
            const TIntPoint h4 = Symbol(GroupSymbol(group, d + 4)).GetHotSpot();
            std::pair<int, int> next = {h4.x, h4.y};
            EXPECT_EQ(Normalised(Ink(GroupSymbol(group, d + 4)), &next), turned) << group << " " << d;
            EXPECT_EQ(next, hot) << group << " " << d;
        }
    }
    // The rotation restraints look alike after a quarter turn.
    for (int d = 1; d <= 4; ++d) {
        Pixels turned;
        for (const auto& p : Ink(GroupSymbol(19, d))) turned.insert(Quarter(p));
        EXPECT_EQ(Normalised(turned), Normalised(Ink(GroupSymbol(19, d)))) << d;
    }
}

}  // namespace
}  // namespace bw
