#include "core/state/SmallHelpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/containers/Allocation.h"
#include "platform/KeyState.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

TEST(KeyDown, AsksThePlatformKeyState) {
    test::HeadlessPlatform platform;
    EXPECT_FALSE(IsKeyDown(plat::Key::Control));
    platform.keys.Press(plat::Key::Control);
    EXPECT_TRUE(IsKeyDown(plat::Key::Control));
    EXPECT_FALSE(IsKeyDown(plat::Key::Shift));
    platform.keys.Release(plat::Key::Control);
    EXPECT_FALSE(IsKeyDown(plat::Key::Control));
}

TEST(BitMask, OnlyBitNMinusOneModThirtyTwo) {
    struct Case {
        int n;
        uint32_t mask;
    };
    const Case cases[] = {{1, 1u}, {2, 2u}, {32, 2147483648u}, {33, 1u}, {64, 0x80000000u},
                          {0, 0x80000000u}, {-30, 2u}};
    for (const Case& c : cases) EXPECT_EQ(BitMask(c.n), c.mask) << c.n;
}

TEST(IntRange, RunsBackAndForth) {
    struct Case {
        int a, b;
        std::vector<int> values;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3, 2, 1, 2, 3, 2}},
        {1, 2, {1, 2, 1, 2, 1}},
        {-2, 0, {-2, -1, 0, -1, -2, -1}},
        {3, 3, {3, 0, 0}},
        {5, 2, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        TIntRange range;
        range.Init(c.a, c.b);
        std::vector<int> values;
        for (size_t k = 0; k < c.values.size(); ++k) values.push_back(range.Next());
        EXPECT_EQ(values, c.values) << c.a << ".." << c.b;
    }

    TIntRange range;
    range.Init(1, 3);
    range.Next();
    range.Next();
    range.Init(7, 8);  // starts over
    EXPECT_EQ(range.Next(), 7);
    EXPECT_EQ(range.Next(), 8);
    EXPECT_EQ(range.Next(), 7);
}

std::vector<std::pair<int, int>> Points(const TGrowableArray<TPoint32>& points) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < points.GetSize(); ++i) out.emplace_back(points[i].x, points[i].y);
    return out;
}

TGrowableArray<TPoint32> Three() {
    TGrowableArray<TPoint32> points;
    for (int32_t k = 1; k <= 3; ++k) points.Add({k, 10 * k});
    return points;
}

TEST(InsertPoints, PlacesCopiesAndMovesTheRest) {
    using P = std::vector<std::pair<int, int>>;
    TGrowableArray<TPoint32> empty;
    EXPECT_TRUE(InsertPoints(empty, 1, {5, -5}, 2));
    EXPECT_EQ(Points(empty), (P{{5, -5}, {5, -5}}));

    TGrowableArray<TPoint32> middle = Three();
    EXPECT_TRUE(InsertPoints(middle, 2, {9, 9}, 2));
    EXPECT_EQ(Points(middle), (P{{1, 10}, {9, 9}, {9, 9}, {2, 20}, {3, 30}}));

    TGrowableArray<TPoint32> front = Three();
    EXPECT_TRUE(InsertPoints(front, 1, {0, 7}, 1));
    EXPECT_EQ(Points(front), (P{{0, 7}, {1, 10}, {2, 20}, {3, 30}}));

    TGrowableArray<TPoint32> end = Three();
    EXPECT_TRUE(InsertPoints(end, 4, {4, 40}, 1));
    EXPECT_EQ(Points(end), (P{{1, 10}, {2, 20}, {3, 30}, {4, 40}}));

    // Beyond the end the gap is filled with zero points.
    TGrowableArray<TPoint32> beyond = Three();
    EXPECT_TRUE(InsertPoints(beyond, 6, {6, 60}, 1));
    EXPECT_EQ(Points(beyond), (P{{1, 10}, {2, 20}, {3, 30}, {0, 0}, {0, 0}, {6, 60}}));

    TGrowableArray<TPoint32> none = Three();
    EXPECT_TRUE(InsertPoints(none, 2, {9, 9}, 0));
    EXPECT_EQ(Points(none), Points(Three()));
}

TEST(InsertPoints, FailsWhenMemoryRunsOut) {
    for (int p : {2, 50}) {
        TGrowableArray<TPoint32> points = Three();
        const int capacity = points.Capacity();
        {
            ScopedAllocationFailure noMemory;
            EXPECT_FALSE(InsertPoints(points, p, {9, 9}, capacity));
        }
        EXPECT_EQ(points.Status(), kErrorOutOfMemory) << p;
        EXPECT_EQ(Points(points), Points(Three())) << p;
    }
}

}  // namespace
}  // namespace bw
