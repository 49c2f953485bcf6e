// The outline of a link group: the hull's vertex lists, worked by hand.
#include "tools/links/LinkOutline.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/records/NamedSet.h"

namespace bw {
namespace {

using Points = std::vector<TIntPoint>;

// The angle is a ratio of the offsets, not a true angle: (30, 10) gives 90 * 10 / (30 + 10) =
// 22.5, where the arc tangent would give about 18.4. The multiples of 45 agree with true degrees.
// y grows downwards, so (0, 10) is at 90, and a point compared with itself gives 0.
TEST(LinkOutline, PseudoAngleGrowsClockwiseOnTheScreen) {
    const TIntPoint o{0, 0};
    struct Case {
        TIntPoint to;
        double angle;
    };
    const Case cases[] = {
        {{0, 0}, 0},  {{10, 0}, 0},    {{10, 10}, 45},  {{0, 10}, 90},  {{-10, 10}, 135},
        {{-10, 0}, 180}, {{-10, -10}, 225}, {{0, -10}, 270}, {{10, -10}, 315}, {{30, 10}, 22.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(PseudoAngle(o, c.to), c.angle) << c.to.x << "," << c.to.y;
}

TEST(LinkOutline, VertexListsFollowTheTieRules) {
    struct Case {
        const char* what;
        Points points;
        Points outline;
    };
    // The lists are compared element by element, so the starting vertex and the direction count as
    // well as the set of points. Seen from the top point (0, 0), (200, 1) lies at 90 * 1 / 201,
    // about 0.45, and the three points shrink to two; (50, 2) lies at 90 * 2 / 52, about 3.46, and
    // the triangle stays.
    const Case cases[] = {
        {"none", {}, {}},
        {"one point", {{4, 5}}, {{4, 5}}},
        {"two points as they are", {{9, 9}, {1, 1}}, {{9, 9}, {1, 1}}},
        {"a triangle in joint order", {{0, 10}, {5, 0}, {10, 10}}, {{0, 10}, {5, 0}, {10, 10}}},
        {"a square and its centre: the corners clockwise from the top point",
         {{5, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"the top point is the leftmost of the highest", {{20, 0}, {0, 5}, {10, 0}, {15, 20}},
         {{10, 0}, {20, 0}, {15, 20}, {0, 5}}},
        {"collinear points: the top and the bottom point", {{2, 2}, {0, 0}, {3, 3}, {1, 1}}, {{0, 0}, {3, 3}}},
        {"within one pseudo-degree is collinear", {{0, 0}, {100, 0}, {200, 1}}, {{0, 0}, {200, 1}}},
        {"two pseudo-degrees apart is an area", {{0, 0}, {100, 0}, {50, 2}}, {{0, 0}, {100, 0}, {50, 2}}},
        {"a point on an edge is passed over for the farthest", {{0, 0}, {10, 10}, {0, 10}, {10, 0}, {10, 5}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"coincident points are one point", {{3, 3}, {3, 3}, {3, 3}}, {{3, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(OutlineOfPoints(c.points), c.outline) << c.what;
}

TEST(LinkOutline, AGroupTakesOnlyTheJointsTheViewShows) {
    TLinkGroup group;
    for (int j : {1, 2, 3, 4}) group.JointNumbers.Add(j);
    const Points at = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Joint numbers start at 1 and the vector at 0, hence joint - 1. A joint answered with false
    // leaves p unset, so its point must not be used.
    const auto shown = [&](int joint, TIntPoint& p) {
        if (joint == 3) return false;
        p = at[joint - 1];
        return true;
    };
    EXPECT_EQ(LinkGroupOutline(group, shown), (Points{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_TRUE(LinkGroupOutline(group, [](int, TIntPoint&) { return false; }).empty());
}

// The corner (0, 0) counts as inside. A one-point outline contains exactly that point, while a
// two-point or an empty outline contains nothing.
TEST(LinkOutline, OnlyAnAreaContainsAPoint) {
    const Points square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(OutlineContains(square, 5, 5));
    EXPECT_TRUE(OutlineContains(square, 0, 0));
    EXPECT_FALSE(OutlineContains(square, 11, 5));
    EXPECT_FALSE(OutlineContains(square, -1, 5));
    EXPECT_FALSE(OutlineContains({{0, 0}, {10, 10}}, 5, 5)) << "a band encloses nothing";
    EXPECT_TRUE(OutlineContains({{4, 4}}, 4, 4));
    EXPECT_FALSE(OutlineContains({{4, 4}}, 4, 5));
    EXPECT_FALSE(OutlineContains({}, 0, 0));
}

TEST(LinkOutline, BandsWidenTheSegmentsBox) {
    using Corners = std::array<TIntPoint, 6>;
    // One point with half-width 3: the square from (x - 3, y - 3) to (x + 4, y + 4).
    EXPECT_EQ(SegmentBandCorners({10, 20}, {10, 20}, 3),
              (Corners{{{7, 17}, {7, 17}, {14, 17}, {14, 24}, {14, 24}, {7, 24}}}));
    // Rising to the right on the screen.
    EXPECT_EQ(SegmentBandCorners({0, 10}, {20, 0}, 2),
              (Corners{{{-2, 8}, {18, -2}, {23, -2}, {23, 3}, {3, 13}, {-2, 13}}}));
    // Falling to the right.
    EXPECT_EQ(SegmentBandCorners({0, 0}, {20, 10}, 2),
              (Corners{{{3, -2}, {23, 8}, {23, 13}, {18, 13}, {-2, 3}, {-2, -2}}}));
}

}  // namespace
}  // namespace bw
