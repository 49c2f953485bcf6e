// The columns of a listing across its text area.
#include <gtest/gtest.h>

#include "print/ListingColumns.h"

namespace bw {
namespace {

// The area is 1000 wide and starts away from zero, so a column that forgets the left or top offset
// shows up in the results.
const TIntRect kText{100, 50, 1100, 900};

TEST(ListingColumns, EqualColumnsTakeOneToThirty) {
    const struct {
        int asked, made;
    } cases[] = {{0, 1}, {1, 1}, {-5, 1}, {31, 30}, {30, 30}, {3, 3}};
    for (const auto& c : cases) {
        TListingColumns columns;
        columns.SetEqual(c.asked, kText, 20);
        EXPECT_EQ(columns.Count(), c.made) << c.asked;
        if (c.made == 1) {
            // The last argument of SetEqual is a height: a column ends at 50 + 20 = 70, not at the
            // area's bottom.
            EXPECT_EQ(columns.Column(1), (TIntRect{100, 50, 1100, 70}));
        }
    }
    TListingColumns three;
    three.SetEqual(3, kText, 20);
    // 1000 / 3 = 333: the remainder stays at the right.
    EXPECT_EQ(three.Column(2), (TIntRect{433, 50, 766, 70}));
    // 100 + 3 x 333 = 1099, one short of the area's edge at 1100.
    EXPECT_EQ(three.Column(3).right, 1099);
    EXPECT_EQ(three.Column(4), TIntRect{});
    EXPECT_EQ(three.Column(0), TIntRect{});
}

TEST(ListingColumns, WeightedColumnsShareTheWidthByWeight) {
    TListingColumns columns;
    // The weights add up to 4, so the edges fall at 1/4, 2/4 and 4/4 of 1000.
    columns.SetWeighted(3, {1, 1, 2}, kText, 20);
    ASSERT_EQ(columns.Count(), 3);
    const int expected[][2] = {{0, 250}, {250, 500}, {500, 1000}};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(columns.Column(k).left - kText.left, expected[k - 1][0]) << k;
        EXPECT_EQ(columns.Column(k).right - kText.left, expected[k - 1][1]) << k;
    }
    // Each edge is truncated: thirds of 1000 end at 333, 666 and 999.
    columns.SetWeighted(3, {1, 1, 1, 7}, kText, 20);
    // Only the first three weights count. With the 7 included, the first column would end at 200.
    EXPECT_EQ(columns.Column(1).right, 433);
    EXPECT_EQ(columns.Column(2).right, 766);
    EXPECT_EQ(columns.Column(3).right, 1099);
}

}  // namespace
}  // namespace bw
