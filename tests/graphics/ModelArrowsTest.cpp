// Model arrows held between their minimum and maximum screen lengths, in a front view of
// 10 px per metre about (215, 115); without a device points are pixels.
#include <gtest/gtest.h>

#include "graphics/ModelArrows.h"
#include "graphics/RecordingContext.h"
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

using K = TDrawOp::Kind;

class DrawnArrows : public ::testing::Test {
protected:
    void SetUp() override { dc.Begin(nullptr, false); }
    void TearDown() override { dc.End(); }
    std::vector<TDrawOp> OpsOf(K kind) const { return dc.OpsOf(kind); }
    static TModelArrow Arrow(const TPoint3D& base, const TPoint3D& v) {
        TModelArrow a;
        a.base = base;
        a.vector = v;
        a.minimumPoints = 5;
        a.maximumPoints = 10000;
        a.headSize = (4 << 16) | 2;
        a.widthAndFlag = 1;
        return a;
    }
    const TViewState view = CreateViewState({0, 0, 430, 230}, false);  // 10 px/m about (215, 115)
    TRecordingContext dc{{0, 0, 430, 230}};
};

TEST_F(DrawnArrows, AnArrowIsDrawnToItsTipOrBackToItsBase) {
    TModelArrow a = Arrow({0, 0, 0}, {2, 0, 0});
    DrawModelArrow(dc, view, a);
    ASSERT_EQ(OpsOf(K::FillPolygon).size(), 1u);
    EXPECT_EQ(OpsOf(K::FillPolygon)[0].points.front(), (TIntPoint{235, 115}));
    dc.ops.clear();
    a.towardsBase = true;
    DrawModelArrow(dc, view, a);
    ASSERT_EQ(OpsOf(K::FillPolygon).size(), 1u);
    EXPECT_EQ(OpsOf(K::FillPolygon)[0].points.front(), (TIntPoint{215, 115}));
}

TEST_F(DrawnArrows, NothingIsDrawnForAZeroVectorOrWhenBothEndsAreOffTheView) {
    DrawModelArrow(dc, view, Arrow({0, 0, 0}, {0, 0, 0}));
    DrawModelMomentArrow(dc, view, Arrow({0, 0, 0}, {0, 0, 0}));
    // Both ends outside although the shaft would cross the whole view.
    DrawModelArrow(dc, view, Arrow({-100, 0, 0}, {200, 0, 0}));
    EXPECT_TRUE(dc.ops.empty());
}

TEST_F(DrawnArrows, ALabelRunsAlongItsArrowAndStaysUpright) {
    struct TCase {
        TPoint3D v;
        int escapement;
    };
    const TCase cases[] = {{{2, 0, 0}, 0}, {{0, 2, 0}, 900}, {{-2, 0, 0}, 0}, {{0, -2, 0}, -900}};
    for (const TCase& c : cases) {
        dc.ops.clear();
        TModelArrow a = Arrow({0, 0, 0}, c.v);
        a.label = "12.5 kN";
        a.drawLabel = true;
        DrawModelArrow(dc, view, a);
        const std::vector<TDrawOp> texts = OpsOf(K::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "12.5 kN");
        EXPECT_EQ(texts[0].font->logFont.escapement, c.escapement) << c.v.x << " " << c.v.y;
    }
    // The font of the target is its own again afterwards.
    EXPECT_EQ(dc.GetFont().logFont.escapement, 0);
}

// A label beside an arrow at the window's edge is moved in to be read whole, from either
// edge; one with room keeps its place beyond the tip.
TEST_F(DrawnArrows, ALabelBesideAnArrowAtTheEdgeStaysInsideTheWindow) {
    struct TCase {
        double x, dx;  // base and vector along x, m (10 px/m about screen x 215)
        bool atEdge;
    };
    const TCase cases[] = {{-20.0, -1.0, true}, {20.0, 1.0, true}, {0.0, 1.0, false}, {0.0, -1.0, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.x);
        dc.ops.clear();
        TModelArrow a = Arrow({c.x, 0, 0}, {c.dx, 0, 0});
        a.label = "5.031";
        a.drawLabel = true;
        a.labelBeside = true;
        DrawModelArrow(dc, view, a);
        const std::vector<TDrawOp> texts = OpsOf(K::Text);
        ASSERT_EQ(texts.size(), 1u);
        const int left = texts[0].points.at(0).x, right = left + dc.GetTextWidth("5.031");
        EXPECT_GE(left, 0);
        EXPECT_LE(right, 430);
        const int tip = view.ProjectToScreen({c.x + c.dx, 0, 0}).x;
        if (c.atEdge) EXPECT_TRUE(left == 0 || right == 430);
        else EXPECT_TRUE(c.dx > 0 ? left > tip : right < tip) << "beyond the tip";
    }
}

TEST_F(DrawnArrows, AMomentArrowIsCentredOnItsPointAtEveryLength) {
    struct TCase {
        TPoint3D v;
        bool reverse;
        TIntPoint from, to;
    };
    // 20 px as projected; 2 px stretched to the 5-point minimum (7 px at 96 dpi) about
    // the point; reversed, it runs the other way round the same centre.
    const TCase cases[] = {
        {{2, 0, 0}, false, {205, 115}, {225, 115}},
        {{2, 0, 0}, true, {225, 115}, {205, 115}},
        {{0.2, 0, 0}, false, {212, 115}, {219, 115}},
    };
    for (const TCase& c : cases) {
        dc.ops.clear();
        TModelArrow a = Arrow({0, 0, 0}, c.v);
        a.reverse = c.reverse;
        DrawModelMomentArrow(dc, view, a);
        ASSERT_EQ(OpsOf(K::Pie).size(), 1u) << c.v.x;
        const std::vector<TDrawOp> lines = OpsOf(K::Line);
        ASSERT_EQ(lines.size(), 1u) << c.v.x;
        EXPECT_EQ(lines[0].points, (std::vector<TIntPoint>{c.from, c.to})) << c.v.x << " " << c.reverse;
    }
}

}  // namespace
}  // namespace bw
