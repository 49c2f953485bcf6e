// The band under a member of a design member: the segment widened on every side,
// hatched in the colour given, and the context's pen and colours as they were.
#include "views/DesignMemberBands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/DeviceUnits.h"
#include "graphics/RecordingContext.h"

namespace bw {
namespace {

TEST(DesignMemberBands, AHatchedBandAroundTheSegmentInTheColour) {
    TRecordingContext dc{{0, 0, 400, 300}};
    const TColour blue{0x0000, 0x0000, 0xFFFF, 0};
    const TColour before = dc.GetTextColour();
    const int penBefore = dc.GetPenKind();
    TDesignMemberBandPainter painter;
    painter.DrawBand(dc, {100, 50}, {100, 250}, 1, blue);
    ASSERT_EQ(dc.ops.size(), 1u);
    const TDrawOp& op = dc.ops.front();
    EXPECT_EQ(op.kind, TDrawOp::Kind::FillPolygon);
    EXPECT_EQ(op.pattern, 3);
    EXPECT_EQ(op.state.penKind, 2);
    EXPECT_EQ(op.colours.foreground.red, 0);
    EXPECT_EQ(op.colours.foreground.green, 0);
    EXPECT_NE(op.colours.foreground.blue, 0);
    const int e = ScaleForDevice(3, &dc);
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
    for (const TIntPoint& p : op.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    EXPECT_EQ(left, 100 - e);
    EXPECT_EQ(top, 50 - e);
    // The fill covers one more pixel right and below.
    EXPECT_EQ(right, 100 + e + 1);
    EXPECT_EQ(bottom, 250 + e + 1);
    EXPECT_EQ(dc.GetTextColour(), before);
    EXPECT_EQ(dc.GetPenKind(), penBefore);
}

}  // namespace
}  // namespace bw
