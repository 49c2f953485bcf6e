// Rounding, ticks, screen geometry, label placement and trimmed number texts.
#include <gtest/gtest.h>

#include "core/units/DisplayFormat.h"
#include "graphics/ViewExtents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "graphics/FontTable.h"
#include "graphics/PolygonRegion.h"
#include "graphics/RecordingContext.h"
#include "views/DrawHelpers.h"
#include "views/NumericHelpers.h"
#include "views/ScreenGeometry.h"

namespace bw {
namespace {

TEST(NumericHelpers, RoundingSignsAndExtremes) {
    // Halves go away from zero on both sides: 2.5 gives 3 and -0.5 gives -1. Adding 0.5 and
    // cutting would turn -2.5 into -2, which the second pair catches.
    const std::pair<double, int> rounding[] = {{2.5, 3}, {-2.5, -3}, {-0.4, 0}, {0.49, 0}, {-0.5, -1}, {7.0, 7}};
    for (const auto& [x, r] : rounding) EXPECT_EQ(RoundToInt(x), r) << x;
    EXPECT_EQ(SignOf(0.0), 0);
    EXPECT_EQ(SignOf(-3.2), -1);
    // The sign has no tolerance around zero, so even 1e-300 counts as positive.
    EXPECT_EQ(SignOf(1e-300), 1);
    EXPECT_EQ(MaxDouble(1, 2), 2);
    EXPECT_EQ(MinDouble(1, 2), 1);
    EXPECT_EQ(MinFloat(2.0f, 1.0f), 1.0f);
    int a = 1, b = 2;
    SwapInt(a, b);
    EXPECT_EQ(a, 2);
    double x = 1.5, y = -1.5;
    // The same call must take doubles whole: passed through int, -1.5 would arrive in x as -1.
    SwapInt(x, y);
    EXPECT_EQ(x, -1.5);
    const TPoint3D v{1, 2, 3};
    // Components count from 0, so index 2 is z. Index 3 lies past the last one and must give 0
    // instead of reading beyond the point.
    EXPECT_EQ(Component(v, 2), 3);
    EXPECT_EQ(Component(v, 3), 0);
}

TEST(NumericHelpers, TicksCountFromTheStartAndSurviveAWrap) {
    int32_t now = 100;
    // The timer reads its clock through this function, which holds now by reference, so assigning
    // to now moves the time without any waiting.
    TTickTimer timer([&] { return now; });
    timer.StartTickTimer();
    now = 160;
    EXPECT_EQ(timer.ElapsedTicks(), 60);
    now = 40;  // the count wrapped
    // The expected value is 2147483587. The subtraction stands first on purpose: -60 plus the
    // largest int fits, while 40 plus the largest int would overflow before 100 came off.
    EXPECT_EQ(timer.ElapsedTicks(), 40 - 100 + 2147483647);
    int calls = 0;
    // Reading this clock moves it on by one tick, so a pause can end without real time passing.
    // From a first reading of 0, three ticks have gone by at reading 3, which is the fourth call;
    // further readings are allowed.
    TTickTimer counting([&] { return calls++; });
    counting.Pause(3);
    EXPECT_GE(calls, 4);
}

TEST(ScreenGeometry, AnglesAndSectors) {
    // Sixteen sectors of 22.5 degrees, with sector 1 centred on 0. Its upper border is 11.25, so
    // 11 is still in it and 12 is in sector 2; its lower border is 348.75, so 348 belongs to
    // sector 16 and 349 wraps round to 1.
    const std::pair<int, int> sectors[] = {{0, 1}, {11, 1}, {12, 2}, {90, 5}, {180, 9}, {270, 13},
                                           {348, 16}, {349, 1}, {359, 1}};
    for (const auto& [a, s] : sectors) EXPECT_EQ(DirectionSector(a), s) << a;
    // Angles run clockwise from straight up, and screen y grows downwards: going from (0, 10) to
    // (0, 0) is up, hence 0, and going towards larger y is 180.
    EXPECT_EQ(AngleBetweenPoints({0, 10}, {0, 0}), 0);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {10, 0}), 90);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {0, 10}), 180);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {-10, 0}), 270);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {10, -10}), 45);
    EXPECT_EQ(AngleBetweenPoints({0, 0}, {-10, -10}), 315);
    // Coincident points have no direction; 0 is the agreed answer.
    EXPECT_EQ(AngleBetweenPoints({3, 3}, {3, 3}), 0);
    EXPECT_DOUBLE_EQ(PointDistance({0, 0}, {3, 4}), 5.0);
    TIntPoint p{10, 10};
    OffsetPoint(p, 65536 + 5, -3);  // cut to 16 bits
    EXPECT_EQ(p, (TIntPoint{15, 7}));
}

TEST(ScreenGeometry, ClipSegmentToRect) {
    const TIntRect r{0, 0, 100, 100};
    struct Row {
        TIntPoint p, q;
        bool inside;
        TIntPoint p2, q2;
    };
    const Row rows[] = {
        {{10, 10}, {90, 50}, true, {10, 10}, {90, 50}},     // wholly inside: unchanged
        {{-50, 50}, {0, 50}, false, {-50, 50}, {0, 50}},    // ends on the left edge: outside
        {{-50, 50}, {50, 50}, true, {0, 50}, {50, 50}},
        {{150, 20}, {50, 20}, true, {100, 20}, {50, 20}},   // order given back
        {{-100, -100}, {200, 200}, true, {0, 0}, {100, 100}},
        {{50, -20}, {50, 120}, true, {50, 0}, {50, 100}},
        {{150, 50}, {200, 60}, false, {150, 50}, {200, 60}},
        {{50, 120}, {60, 200}, false, {50, 120}, {60, 200}},
    };
    for (const Row& row : rows) {
        TIntPoint p = row.p, q = row.q;
        EXPECT_EQ(ClipSegmentToRect(p, q, r), row.inside) << row.p.x << "," << row.p.y;
        // For a segment that stays outside, just the return value is tested; the last two points
        // of such a row merely fill the table.
        if (!row.inside) continue;
        EXPECT_EQ(p, row.p2) << row.p.x << "," << row.p.y;
        EXPECT_EQ(q, row.q2) << row.p.x << "," << row.p.y;
    }
    // A slanted segment: the moved end lies on the edge at the first integer
    // midpoint there (the true crossing is at y = 40; halving by truncation stops at 38).
    TIntPoint p{-40, 0}, q{60, 100};
    ASSERT_TRUE(ClipSegmentToRect(p, q, r));
    // Halving by hand between (-40, 0) and (60, 100), fractions cut towards zero, goes through
    // (10, 50), (-15, 25), (-2, 37), (4, 43) and (1, 40) to (0, 38). The cut on each coordinate is
    // what pulls y below the true 40.
    EXPECT_EQ(p, (TIntPoint{0, 38}));
    EXPECT_EQ(q, (TIntPoint{60, 100}));
}

TEST(ScreenGeometry, NearTestsAndTheSegmentOutline) {
    EXPECT_TRUE(PointsNear({5, 5}, {5, 5}, 0));
    EXPECT_FALSE(PointsNear({5, 5}, {5, 6}, 0));
    // The points are 2 apart on each axis but about 2.83 apart in a straight line, so the
    // tolerance applies per axis and includes its limit.
    EXPECT_TRUE(PointsNear({5, 5}, {7, 3}, 2));
    // A falling diagonal from (0, 0) to (100, 100) with e = 3.
    EXPECT_TRUE(PointNearSegment({50, 50}, {0, 0}, {100, 100}, 3));
    EXPECT_TRUE(PointNearSegment({52, 50}, {0, 0}, {100, 100}, 3));
    EXPECT_FALSE(PointNearSegment({60, 50}, {0, 0}, {100, 100}, 3));
    EXPECT_FALSE(PointNearSegment({90, 10}, {0, 0}, {100, 100}, 3));  // inside the box, off the band
    // This point is on the diagonal's extension, so distance to the infinite line would accept it;
    // the segment's box has to rule it out.
    EXPECT_FALSE(PointNearSegment({200, 200}, {0, 0}, {100, 100}, 3));
    // A rising one and a horizontal one.
    EXPECT_TRUE(PointNearSegment({50, 50}, {0, 100}, {100, 0}, 3));
    EXPECT_FALSE(PointNearSegment({50, 60}, {0, 100}, {100, 0}, 3));
    EXPECT_TRUE(PointNearSegment({50, 2}, {0, 0}, {100, 0}, 3));
    EXPECT_FALSE(PointNearSegment({50, 5}, {0, 0}, {100, 0}, 3));

    // The vector starts with a stray point to show that the outline replaces the old contents; the
    // second call below reuses it in the same way.
    std::vector<TIntPoint> points{{1, 1}};
    ASSERT_TRUE(SegmentOutlinePoints({0, 0}, {10, 10}, points, 2));
    // With e = 2 the square about an end runs from -2 to +3, which covers the five pixels -2 to 2
    // when the far edge is left out. The outline joins the outer corners of both squares and
    // repeats its first point to close: six corners, seven points.
    const std::vector<TIntPoint> falling{{3, -2}, {13, 8}, {13, 13}, {8, 13}, {-2, 3}, {-2, -2}, {3, -2}};
    EXPECT_EQ(points, falling);
    ASSERT_TRUE(SegmentOutlinePoints({0, 10}, {10, 0}, points, 2));
    const std::vector<TIntPoint> rising{{-2, 8}, {8, -2}, {13, -2}, {13, 3}, {3, 13}, {-2, 13}, {-2, 8}};
    EXPECT_EQ(points, rising);
}

TEST(ScreenGeometry, TheSegmentOutlineRegionHoldsThePointsNearTheSegment) {
    const std::pair<TIntPoint, TIntPoint> segments[] = {{{0, 0}, {20, 12}}, {{0, 15}, {18, 0}}, {{2, 5}, {22, 5}}};
    for (const auto& [a, b] : segments) {
        TRegion region;
        ASSERT_TRUE(SegmentOutlinePath(a, b, region, 2));
        // The hit test also keeps to the segment's box grown by 2, right and bottom
        // edges left out; within that box the two agree.
        const int right = std::max(a.x, b.x) + 2, bottom = std::max(a.y, b.y) + 2;
        // Starting at -5 also tries points beyond the left and top edges, where both must say no.
        // The upper limits matter: for the horizontal segment the region still holds column 24,
        // which the hit test leaves out, so looping further would report a false difference.
        for (int y = -5; y < bottom; ++y)
            for (int x = -5; x < right; ++x)
                EXPECT_EQ(region.Contains(x, y), PointNearSegment({x, y}, a, b, 2)) << x << "," << y;
    }
    TRegion band;
    SegmentOutlinePath({2, 5}, {22, 5}, band, 2);
    EXPECT_EQ(band.GetBounds(), (TIntRect{0, 3, 25, 8}));  // the square of side 5 swept along
}

TEST(ScreenGeometry, FittingAndCentringRectangles) {
    TIntRect r{0, 0, 100, 50};
    // The first rectangle gives only its shape. At 2 to 1 in a 400 x 100 area the height is the
    // limit, so the width becomes 200, centred on x = 200. The next case is the same with the axes
    // exchanged.
    FitRectAspect(r, 0, 0, 400, 100);
    EXPECT_EQ(r, (TIntRect{100, 0, 300, 100}));
    r = {0, 0, 50, 100};
    FitRectAspect(r, 0, 0, 100, 400);
    EXPECT_EQ(r, (TIntRect{0, 100, 100, 300}));
    r = {0, 10, 100, 10};  // no height: the height decides with half width 0
    FitRectAspect(r, 0, 0, 400, 100);
    EXPECT_EQ(r, (TIntRect{200, 0, 200, 100}));
    r = {0, 0, 10, 20};
    CenterRectOn(r, 100, 100, 200, 300);
    // The size stays 10 x 20 and the centre moves to (150, 200), the middle of the target area.
    EXPECT_EQ(r, (TIntRect{145, 190, 155, 210}));
}

// A drawing context that records what it is asked to do.
// Keeps what the helpers asked of it, over the recording context's rules.
class RecordingTarget : public TRecordingContext {
public:
    RecordingTarget() : TRecordingContext({0, 0, 640, 480}) {}
    void EraseRect(const TIntRect& r) override { erased.push_back(r); }
    void FrameRect(const TIntRect& r) override { frames.push_back(r); }
    // The base call keeps the recorded pen state right; the count lets a test see that the pen was
    // reset exactly once.
    void ResetPen() override {
        TRecordingContext::ResetPen();
        ++resets;
    }
    TColour GetTextColour() const override { return colour; }
    // Keeps the current colour and also the history, so a test can check both which colour was
    // used first and that the old one came back.
    bool SetTextColour(const TColour& c) override {
        colour = c;
        colours.push_back(c);
        return true;
    }
    // A fixed 6 pixels per character makes label boxes predictable without a real font: "abc" is
    // 18 wide.
    int GetTextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
    TTextMetrics GetTextMetrics() const override {
        TTextMetrics m;
        m.ascent = 10;
        return m;
    }
    TIntPoint MoveTo(int x, int y) override {
        const TIntPoint previous = at;
        at = {x, y};
        return previous;
    }
    // Drawing text does not move the position, so after a label it still shows where its text
    // began.
    void DrawText(const std::string& text) override { texts.push_back(text); }
    void DrawMultiLineText(const std::string& text) override { texts.push_back("multi:" + text); }
    // The alignment is ignored, but text drawn in a box must be clipped and on a single line; a
    // helper asking otherwise fails right here.
    void DrawTextInBox(const std::string& text, const TIntRect& r, int16_t, bool clip, bool multi) override {
        boxes.push_back(r);
        texts.push_back(text);
        EXPECT_TRUE(clip);
        EXPECT_FALSE(multi);
    }
    TFontSpec GetFont() const override { return font; }
    void SetFont(const TFontSpec& f) override { font = f; }
    bool PointInScreenRange(const TIntPoint& p) const override { return std::abs(p.x) < 30000 && std::abs(p.y) < 30000; }

    std::vector<TIntRect> erased, frames, boxes;
    std::vector<std::string> texts;
    std::vector<TColour> colours;
    TIntPoint at;
    TColour colour{100, 100, 100, 0};
    TFontSpec font;
    int resets = 0;
};

TEST(DrawHelpers, LabelsSitOnTheSideTheSectorPointsTo) {
    struct Row {
        int sector;
        TIntRect box;
    };
    // Text "abc": width 18; ascent 10; at (100, 100).
    const Row rows[] = {
        {1, {90, 88, 110, 100}},   // centred above
        {5, {100, 94, 120, 105}},  // right, centred vertically
        {9, {90, 100, 110, 112}},  // centred below
        {13, {80, 94, 100, 105}},  // left, centred vertically
        {3, {100, 88, 120, 100}},  // right, above
        {11, {80, 100, 100, 112}}, // left, below
    };
    for (const Row& r : rows) {
        // A new target for each row, since the checks below expect exactly one erased box and look
        // at the first colour set.
        RecordingTarget dc;
        dc.font.pointSize = 9;
        DrawLabelAtPoint(dc, {100, 100}, r.sector, "abc");
        ASSERT_EQ(dc.erased.size(), 1u) << r.sector;
        EXPECT_EQ(dc.erased[0], r.box) << r.sector;
        // The box leaves one pixel around the text: 18 + 2 is the width of 20. For sector 1 the
        // text therefore starts at (91, 99).
        EXPECT_EQ(dc.at, (TIntPoint{r.box.left + 1, r.box.bottom - 1})) << r.sector;
        EXPECT_EQ(dc.colours.front(), LabelColour);
        EXPECT_EQ(dc.colour, (TColour{100, 100, 100, 0}));  // put back
        EXPECT_EQ(dc.font.pointSize, 9);
    }
    RecordingTarget off;
    // 40000 is beyond the 30000 limit of PointInScreenRange above, so the label is dropped.
    DrawLabelAtPoint(off, {40000, 0}, 1, "abc");
    EXPECT_TRUE(off.texts.empty());

    RecordingTarget up;
    // The label goes at the second point, on the side the line is heading. This line runs up, so
    // it takes sector 1 and the first row's box moved to (0, 0); the one below runs right and
    // takes sector 5.
    DrawLabelAtLineEnd(up, {0, 10}, {0, 0}, "abc");
    EXPECT_EQ(up.erased[0], (TIntRect{-10, -12, 10, 0}));
    RecordingTarget right;
    DrawLabelAtLineEnd(right, {0, 0}, {10, 0}, "abc");
    EXPECT_EQ(right.erased[0], (TIntRect{10, -6, 30, 5}));
}

TEST(DrawHelpers, TextInBoxesAndTheClientRectangle) {
    RecordingTarget dc;
    // A box of no width draws nothing, so "x" must also be missing from the list checked below.
    DrawTextAt(dc, "x", {0, 0, 0, 10}, 0);
    EXPECT_TRUE(dc.texts.empty());
    DrawTextRecord(dc, {"y", {0, 0, 10, 10}, 1});
    DrawTextLines(dc, "a\nb");
    EXPECT_EQ(dc.texts, (std::vector<std::string>{"y", "multi:a\nb"}));
    EXPECT_EQ(GetClientRectInner(dc), (TIntRect{0, 0, 625, 465}));
    EXPECT_TRUE(IsColourContext(dc));
    TFontSpec font;
    font.pointSize = 12;
    SetDrawingFontSpec(dc, font);
    EXPECT_EQ(GetDrawingFontSpec(dc).pointSize, 12);
    SetExportTextFont(dc);
    EXPECT_EQ(dc.font, MakeFontSpec(1, 12, 0));
    EXPECT_EQ(dc.font.logFont.FaceName(), "Arial");
}

TEST(DrawHelpers, ZoomFeedbackDrawsEightFramesTwiceAndResetsThePen) {
    RecordingTarget dc;
    int32_t now = 0;
    TTickTimer timer([&] { return now++; });
    ZoomRectFeedback(dc, {0, 0, 80, 80}, {80, 80, 160, 160}, true, timer);
    ASSERT_EQ(dc.frames.size(), 16u);
    // Eight steps cover 80 pixels, 10 at a time. The first frame is already one step on from the
    // start, and the eighth lies on the target.
    EXPECT_EQ(dc.frames[0], (TIntRect{10, 10, 90, 90}));
    EXPECT_EQ(dc.frames[7], (TIntRect{80, 80, 160, 160}));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dc.frames[i], dc.frames[i + 8]);
    EXPECT_EQ(dc.resets, 1);
    RecordingTarget back;
    ZoomRectFeedback(back, {0, 0, 80, 80}, {80, 80, 160, 160}, false, timer);
    // With false the frames run the other way and end on the first rectangle.
    EXPECT_EQ(back.frames[7], (TIntRect{0, 0, 80, 80}));
}

TEST(DrawHelpers, ShrinkingRunsTheFrameFromWhereThePictureWillLieOutToTheDrawing) {
    TViewState state = CreateViewState({0, 0, 430, 230}, false);
    // A third: the picture will take the middle third of each side.
    const TIntRect inner = ShrinkAnimationRect(state, 1.0 / 3.0);
    // The exact edges are 143.33, 76.67, 286.67 and 153.33; they round outwards, so the frame does
    // not cut into the picture.
    EXPECT_EQ(inner, (TIntRect{143, 76, 287, 154}));
    RecordingTarget dc;
    int32_t now = 0;
    TTickTimer timer([&] { return now++; });
    AnimateToViewRect(dc, state, inner, false, timer);
    ASSERT_EQ(dc.frames.size(), 16u);
    EXPECT_EQ(dc.frames[7], GetViewDrawRect(state));
    RecordingTarget zoomIn;
    AnimateToViewRect(zoomIn, state, inner, true, timer);
    EXPECT_EQ(zoomIn.frames[7], inner);
}

TEST(NumberText, TrimmingFollowsTheFormat) {
    const TNumericsFormat twoFixed{1, 0, 2}, twoFree{0, 0, 2}, noDecimals{1, 0, 0}, threeFixed{1, 0, 3};
    EXPECT_EQ(TrimTrailingZeros("12.50", twoFixed), "12.5");
    // When nothing is left after the decimal point, the point goes too.
    EXPECT_EQ(TrimTrailingZeros("3.000", twoFixed), "3");
    EXPECT_EQ(TrimTrailingZeros("000", twoFixed), "");
    EXPECT_EQ(TrimTrailingZeros("120", twoFixed), "12");  // zeros go whatever they stand for
    // Trimming needs both a first field of 1 and a number of decimals above 0; this line and the
    // next take away one of the two, and the text stays as it was.
    EXPECT_EQ(TrimTrailingZeros("12.50", twoFree), "12.50");
    EXPECT_EQ(TrimTrailingZeros("120", noDecimals), "120");
    EXPECT_EQ(FormatNumberTrimmed(12.5, threeFixed), "12.5");
}

TEST(NumberText, TinyValuesShowAsZero) {
    const TNumericsFormat fixed{1, 0, 3}, free{0, 0, 3};
    // The limit depends on the format: 1e-16 counts as zero with the fixed one but is still
    // written out by the free one, where 1e-37 is small enough. Comparing with the text of 0.0
    // also rules out a minus sign left over from -1e-16.
    EXPECT_EQ(FormatRealOrZero(1e-16, fixed), FormatReal(0.0, fixed));
    EXPECT_EQ(FormatRealOrZero(-1e-16, fixed), FormatReal(0.0, fixed));
    EXPECT_EQ(FormatRealOrZero(1e-16, free), FormatReal(1e-16, free));
    EXPECT_EQ(FormatRealOrZero(1e-37, free), FormatReal(0.0, free));
}

}  // namespace
}  // namespace bw
