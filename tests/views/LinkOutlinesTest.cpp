// Which link group a click in the Frame window picks.
#include "views/LinkOutlines.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/records/FrameModel.h"
#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

TEST(LinkOutlines, AClickPicksTheFirstGroupWhoseAreaHoldsIt) {
    TFrameModel model;
    model.Initialise();
    test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}});
    const std::vector<TIntPoint> at = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {200, 0}, {300, 0}};
    const auto pointOf = [&](int j, TIntPoint& p) {
        p = at[j - 1];
        return true;
    };
    for (const std::vector<int>& joints : {std::vector<int>{5, 6}, {1, 2, 3, 4}, {2, 3, 4}}) {
        TLinkGroup g;
        for (int j : joints) g.JointNumbers.Add(j);
        ASSERT_TRUE(model.LinkGroups.Add(g));
    }
    struct Case {
        int x, y, group;
    } cases[] = {
        {10, 50, 2},   // in the square only
        {90, 50, 2},   // in the square and the triangle: the first in list order
        {250, 0, 0},   // on the band of a two-joint group: a band encloses nothing
        {150, 50, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FindLinkGroupAt(model, pointOf, c.x, c.y), c.group) << c.x << "," << c.y;
}

}  // namespace
}  // namespace bw
