// The primitives of the drawing target as calls on the recording context: arrows and
// their heads, curved arrows, clipped lines, text boxes, radial points of arcs and the
// visibility tests on systems with 16-bit coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/DeviceUnits.h"
#include "graphics/HatchPatterns.h"
#include "graphics/RecordingContext.h"
#include "graphics/TextPlacement.h"
#include "tests/graphics/SixteenBitSystem.h"

namespace bw {
namespace {

using K = TDrawOp::Kind;
using Points = std::vector<TIntPoint>;

// A context drawing at 96 dpi, where 10 points are 13 pixels and 4 points 5.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override { dc.Begin(nullptr, false); }
    void TearDown() override { dc.End(); }
    std::vector<TDrawOp> OpsOf(K kind) const { return dc.OpsOf(kind); }
    TRecordingContext dc{{0, 0, 400, 300}};
};

TEST_F(Drawing, AnArrowStopsItsShaftShortOfAHeadSizedInPoints) {
    struct Case {
        const char* what;
        TIntPoint to;
        Points shaft;
        std::vector<Points> heads;
    };
    // Head length 10 points (13 px), half-width 4 points (5 px), one-pixel pen. The shaft
    // ends dx / n short of the tip, n = max(|dx| / 10 + 1, |dy| / 10 + 1).
    const Case cases[] = {
        {"horizontal", {100, 0}, {{0, 0}, {91, 0}}, {{{100, 0}, {87, 5}, {87, -5}, {100, 0}}}},
        // s = 50, unit (0.6, 0.8): bases at tip - 13 u -/+ 5 (-uy, ux), truncated.
        {"diagonal", {30, 40}, {{0, 0}, {24, 32}}, {{{30, 40}, {18, 32}, {26, 26}, {30, 40}}}},
        {"one pixel long: only the shaft", {1, 0}, {{0, 0}, {0, 0}}, {}},
        {"no length: only the shaft", {0, 0}, {{0, 0}, {0, 0}}, {}},
    };
    for (const Case& c : cases) {
        dc.ops.clear();
        dc.DrawArrow(0, 0, c.to.x, c.to.y, false, 10, 4);
        const std::vector<TDrawOp> lines = OpsOf(K::Line), heads = OpsOf(K::FillPolygon);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].points, c.shaft) << c.what;
        ASSERT_EQ(heads.size(), c.heads.size()) << c.what;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            EXPECT_EQ(heads[i].points, c.heads[i]) << c.what;
            EXPECT_EQ(heads[i].pattern, kSolidPattern);
            EXPECT_EQ(heads[i].outline, kOutlineSolid);
            EXPECT_EQ(heads[i].state.rop, kRopMaskPen) << "the head is masked onto the picture";
        }
    }
    EXPECT_EQ(dc.GetROP2(), kRopMaskPen) << "left for the caller to restore";
}

TEST_F(Drawing, PackedArrowsCarryTheirPenWidthAndSecondHeadInTheWidthWord) {
    const int32_t head = (10 << 16) | 4;
    // Pen width 2 and bit 16: two heads, the shaft and heads moved by half the width.
    dc.DrawArrowPacked(0, 0, 100, 0, head, 0x10002);
    ASSERT_EQ(OpsOf(K::Line).size(), 1u);
    EXPECT_EQ(OpsOf(K::Line)[0].points, (Points{{0, 1}, {91, 1}}));
    EXPECT_EQ(OpsOf(K::Line)[0].state.penWidth, 2);
    const std::vector<TDrawOp> heads = OpsOf(K::FillPolygon);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].points, (Points{{100, 0}, {87, 6}, {87, -6}, {100, 0}}));
    // The second head one head length behind the first.
    EXPECT_EQ(heads[1].points, (Points{{87, 0}, {74, 6}, {74, -6}, {87, 0}}));

    // Bit 17 draws nothing at all.
    dc.ops.clear();
    dc.DrawArrowPacked(0, 0, 100, 0, head, 0x20002);
    EXPECT_TRUE(dc.ops.empty());

    // A head length of 0 counts as 1 point instead of dividing by zero.
    dc.DrawArrowPacked(0, 0, 100, 0, 4, 1);
    ASSERT_EQ(OpsOf(K::FillPolygon).size(), 1u);
    EXPECT_EQ(OpsOf(K::FillPolygon)[0].points, (Points{{100, 0}, {99, 5}, {99, -5}, {100, 0}}));
}

TEST_F(Drawing, ACurvedArrowCrossesItsLineWithAGapAndEndsInASlice) {
    // 8 points are 11 px, so r = 16 about the midpoint (20, 0); theta = 90 (pointing
    // right): the arc runs from -30 over 210 degrees.
    dc.DrawCurvedArrow(0, 0, 40, 0, 8, true);
    ASSERT_EQ(OpsOf(K::Line).size(), 1u);
    EXPECT_EQ(OpsOf(K::Line)[0].points, (Points{{0, 0}, {40, 0}}));
    ASSERT_EQ(OpsOf(K::EraseArc).size(), 1u);
    const TDrawOp gap = OpsOf(K::EraseArc)[0];
    EXPECT_EQ(gap.rect, (TIntRect{6, -14, 34, 14}));
    EXPECT_EQ(gap.state.penWidth, 5);
    EXPECT_EQ(gap.start, -30);
    EXPECT_EQ(gap.sweep, 210);
    ASSERT_EQ(OpsOf(K::Arc).size(), 1u);
    EXPECT_EQ(OpsOf(K::Arc)[0].rect, (TIntRect{4, -16, 36, 16}));
    EXPECT_EQ(OpsOf(K::Arc)[0].state.penWidth, 1);
    // The head: the circle grown by 3 and moved by (-r, -r), a slice of 40 degrees
    // from theta - 15.
    ASSERT_EQ(OpsOf(K::Pie).size(), 1u);
    EXPECT_EQ(OpsOf(K::Pie)[0].rect, (TIntRect{-15, -35, 23, 3}));
    EXPECT_EQ(OpsOf(K::Pie)[0].start, 75);
    EXPECT_EQ(OpsOf(K::Pie)[0].sweep, 40);

    // The other direction moves it by (-r, r) and starts it at theta - 25; two points
    // at most 3 points (4 px) apart get no line and no gap.
    dc.ops.clear();
    dc.DrawCurvedArrow(18, 0, 22, 0, 8, false);
    EXPECT_TRUE(OpsOf(K::Line).empty());
    EXPECT_TRUE(OpsOf(K::EraseArc).empty());
    ASSERT_EQ(OpsOf(K::Pie).size(), 1u);
    EXPECT_EQ(OpsOf(K::Pie)[0].rect, (TIntRect{-15, -3, 23, 35}));
    EXPECT_EQ(OpsOf(K::Pie)[0].start, 65);

    // The packed form draws only for pen widths below 0x10000.
    dc.ops.clear();
    dc.DrawCurvedArrowPacked(0, 0, 40, 0, 8 << 16, 0x10000, true);
    EXPECT_TRUE(dc.ops.empty());
    dc.DrawCurvedArrowPacked(0, 0, 40, 0, 8 << 16, 2, true);
    EXPECT_EQ(OpsOf(K::Pie).size(), 1u);
}

TEST_F(Drawing, LinesClipToTheDrawingRectangleAndQuadOutlinesStayOpen) {
    TIntPoint a{-10, 5}, b{500, 5};
    EXPECT_TRUE(dc.ClipLine(a, b));
    EXPECT_EQ(a, (TIntPoint{0, 5}));
    EXPECT_EQ(b, (TIntPoint{400, 5}));
    TIntPoint c{-10, -5}, d{-1, -50};
    EXPECT_FALSE(dc.ClipLine(c, d));

    dc.MoveTo(7, 7);
    dc.DrawQuadOutline({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    const std::vector<TDrawOp> lines = OpsOf(K::Line);
    ASSERT_EQ(lines.size(), 3u) << "not closed";
    EXPECT_EQ(lines[2].points, (Points{{10, 10}, {0, 10}}));
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{7, 7}));

    // Text at a point leaves the position where it was.
    dc.DrawTextAt(50, 60, "ab");
    EXPECT_EQ(OpsOf(K::Text)[0].points, (Points{{50, 60}}));
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{7, 7}));
}

TEST(TextAnchor, TheBaselineStartFollowsAlignmentItalicAndDirection) {
    TTextMetrics m;
    m.ascent = 10;
    m.descent = 3;
    m.externalLeading = 1;
    struct Case {
        int alignment;
        bool italic, vertical;
        TIntPoint at;
    };
    // Box (100, 50)-(200, 80): 100 wide, 30 high; text 40 wide.
    const Case cases[] = {
        {0, false, false, {100, 50 + (30 - 14) / 2 + 10}},
        {1, false, false, {130, 68}},
        {-1, false, false, {160, 68}},
        {-1, true, false, {158, 68}},  // a fifth of the ascent further left
        {0, false, true, {100 + (100 - 13) / 2 + 10, 80}},
        {1, false, true, {153, 80 - (30 - 40) / 2}},
        {-1, false, true, {153, 50}},
    };
    for (const Case& c : cases) {
        m.italic = c.italic;
        EXPECT_EQ(TextAnchor(m, 40, {100, 50, 200, 80}, c.alignment, c.vertical), c.at)
            << c.alignment << c.italic << c.vertical;
    }
}

TEST_F(Drawing, VerticalTextBoxesAnchorTheirTextAndClipOnlyWhereTheyShow) {
    const TIntRect box{100, 50, 130, 250};
    dc.SetClipRect({0, 0, 300, 200});
    dc.DrawTextBox({box, "abc", 1, true, true});
    const std::vector<TDrawOp> texts = OpsOf(K::VerticalText);
    ASSERT_EQ(texts.size(), 1u);
    const TIntPoint at = TextAnchor(dc.GetTextMetrics(), dc.GetTextWidth("abc"), box, 1, true);
    EXPECT_EQ(texts[0].points, (Points{at}));
    EXPECT_EQ(texts[0].clip, (TIntRect{100, 50, 130, 200})) << "the box within the clip";
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{0, 0, 300, 200})) << "the clip comes back";

    // A clipped box wholly outside the clip draws nothing (and not unclipped).
    dc.ops.clear();
    dc.DrawTextBox({{310, 10, 330, 100}, "abc", 0, true, true});
    EXPECT_TRUE(dc.ops.empty());
    // Horizontal boxes are the context's own.
    dc.DrawTextBox({{10, 10, 100, 30}, "abc", -1, false, false});
    ASSERT_EQ(OpsOf(K::TextInBox).size(), 1u);
    EXPECT_EQ(OpsOf(K::TextInBox)[0].pattern, -1);
}

TEST(ArcGeometry, AnglesGiveThePointsWhereTheirRaysLeaveTheRectangle) {
    const TIntRect r{0, 0, 100, 50};  // centre (50, 25)
    struct Case {
        int angle;
        TIntPoint p;
    };
    const Case cases[] = {
        {0, {50, 0}},   {45, {100, 0}},  {90, {100, 25}}, {135, {100, 50}}, {180, {50, 50}},
        {270, {0, 25}}, {315, {0, 0}},   {-90, {0, 25}},  {450, {100, 25}}, {30, {79, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(PointOfAngleInRect(r, c.angle), c.p) << c.angle;
    // A rectangle without width gives points on its centre line.
    EXPECT_EQ(PointOfAngleInRect({10, 10, 10, 30}, 90), (TIntPoint{10, 20}));
}

TEST(Visibility, SixteenBitSystemsClampCoordinatesBeforeTheTest) {
    TRecordingContext dc({0, 0, 40000, 100});
    dc.Begin(nullptr, false);
    {
        test::SixteenBitSystem system;
        // Beyond 32767 nothing of the client shows there.
        EXPECT_FALSE(dc.RectVisible({33000, 0, 34000, 10}));
        EXPECT_TRUE(dc.RectVisible({-90000, 0, 10, 10}));
        dc.SetPictureMode(true);
        EXPECT_TRUE(dc.RectVisible({33000, 0, 34000, 10}));
        dc.SetPictureMode(false);
    }
    EXPECT_TRUE(dc.RectVisible({33000, 0, 34000, 10})) << "32-bit coordinates pass unchanged";
    dc.End();
}

}  // namespace
}  // namespace bw
