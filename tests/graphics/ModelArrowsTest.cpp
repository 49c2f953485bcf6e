// Model arrows held between their minimum and maximum screen lengths, in a front view of
// 10 px per metre about (215, 115); without a device points are pixels.
#include <gtest/gtest.h>

#include "graphics/ModelArrows.h"
#include "graphics/ViewExtents.h"

namespace bw {
namespace {

TEST(ModelArrows, TheScreenLengthIsHeldBetweenTheMinimumAndTheMaximum) {
    const TViewState view = CreateViewState({0, 0, 430, 230}, false);
    struct TCase {
        TPoint3D v;
        bool reverse;
        TIntPoint end;
    };
    const TCase cases[] = {
        {{1, 0, 0}, false, {225, 115}},    // 10 px, between 5 and 50: as projected
        {{0.2, 0, 0}, false, {220, 115}},  // 2 px: stretched to 5 px, 0.5 m
        {{0, 0.3, 0}, false, {215, 110}},  // 3 px upwards: 5 px up
        {{10, 0, 0}, false, {265, 115}},   // 100 px: halved to 50 px
        {{1, 0, 0}, true, {205, 115}},     // the other way from the same start
        {{0, 0, 0}, false, {215, 115}},    // no vector, no length
    };
    for (const TCase& c : cases) {
        const TScreenArrow a = ProjectModelArrow(view, {0, 0, 0}, c.v, 5, 50, c.reverse, nullptr);
        EXPECT_EQ(a.start, (TIntPoint{215, 115}));
        EXPECT_EQ(a.end, c.end) << c.v.x << " " << c.v.y << " " << c.reverse;
    }
}

}  // namespace
}  // namespace bw
