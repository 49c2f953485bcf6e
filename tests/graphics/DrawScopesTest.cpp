// The rules every drawing context keeps, the current context and its scopes, the
// point-path recorder and the device units, on the recording context.
#include <gtest/gtest.h>

#include "graphics/Cursors.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/PolygonRegion.h"
#include "graphics/RecordingContext.h"

namespace bw {
namespace {

// Begin and End nest. Their result tells whether the call really opened or closed the pass, and an
// inner pair leaves the drawing state as it is.
TEST(DrawTarget, OnlyTheOutermostBeginAndEndAct) {
    TRecordingContext dc;
    EXPECT_TRUE(dc.Begin(nullptr, true));
    dc.SetPen(kPenDotted, 3, 0);
    dc.SetTextColour({0x1000, 0, 0, 0});
    dc.SetClipRect({10, 10, 20, 20});
    EXPECT_FALSE(dc.Begin(nullptr, false));  // neither the pen, the colour nor the clip go back
    EXPECT_EQ(dc.GetPenWidth(), 3);
    EXPECT_EQ(dc.GetTextColour(), (TColour{0x1000, 0, 0, 0}));
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{10, 10, 20, 20}));
    EXPECT_FALSE(dc.End());
    EXPECT_TRUE(dc.IsDrawing());
    EXPECT_TRUE(dc.End());
    EXPECT_FALSE(dc.IsDrawing());
    EXPECT_FALSE(dc.End());  // an End too many does nothing
    // The inner Begin asked for no buffering, but the pass keeps what the outermost one chose: one
    // pass, and that one buffered.
    EXPECT_EQ(dc.passes, 1);
    EXPECT_EQ(dc.bufferedPasses, 1);

    // The next pass starts from a solid pen: the kind the last pass left is not kept.
    dc.Begin(nullptr, false);
    EXPECT_EQ(dc.GetPenKind(), kPenSolid);
    EXPECT_EQ(dc.GetPenWidth(), 1);
    EXPECT_EQ(dc.GetTextColour(), (TColour{0x1000, 0, 0, 0}));  // the context's colours stay
    dc.End();
}

TEST(DrawTarget, RasterOperationsOutsideOneToFifteenChangeNothing) {
    TRecordingContext dc;
    dc.Begin(nullptr, false);
    dc.SetROP2(kRopXorPen);
    // -65536 and 0x7FFF0000 have zero in their low 16 bits, so they count as 0. The low half of -3
    // is 65533, far above 15.
    for (const int code : {0, 16, -3, -65536, 0x7FFF0000}) {
        dc.SetROP2(code);
        EXPECT_EQ(dc.GetROP2(), kRopXorPen) << code;
    }
    // 0x1000A loses its upper half and leaves 10, which is in range.
    dc.SetROP2(0x1000A);  // only the low 16 bits count
    EXPECT_EQ(dc.GetROP2(), kRopNotXorPen);
    dc.ResetPen();
    EXPECT_EQ(dc.GetROP2(), kRopCopyPen);
    dc.End();
}

TEST(DrawTarget, AnEmptyClipRectangleRemovesTheClip) {
    TRecordingContext dc({0, 0, 300, 200});
    dc.Begin(nullptr, false);
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{0, 0, 300, 200}));
    dc.SetClipRect({10, 10, 50, 50});
    // The intersection narrows the clip already set: the left edge comes from the new rectangle,
    // as does the bottom, while top and right stay at 10 and 50.
    dc.IntersectClipRect({30, 0, 100, 40});
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{30, 10, 50, 40}));
    // Left and right are both 5, so the rectangle has no width and counts as empty despite its
    // height.
    dc.SetClipRect({5, 5, 5, 90});
    // Unclipped, the clip rectangle says so: a later intersection is not narrowed by
    // the clip that went.
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{0, 0, 300, 200}));
    // The result is cut only by the 300 x 200 surface. Had the old clip of 30..50 survived,
    // nothing would be left in common.
    dc.IntersectClipRect({100, 100, 400, 400});
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{100, 100, 300, 200}));
    dc.IntersectClipRect({0, 0, 50, 50});  // nothing in common: unclipped
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{0, 0, 300, 200}));
    dc.End();
}

TEST(DrawTarget, WhatLiesOutsideTheClipIsNotVisibleUnlessAPictureRecordsOrAPagePrints) {
    TRecordingContext dc({0, 0, 200, 100});
    dc.Begin(nullptr, false);
    dc.SetClipRect({10, 10, 50, 50});
    // A partial overlap is enough. The next rectangle starts at x 50, the clip's right edge, and
    // shares no pixel with it.
    EXPECT_TRUE(dc.RectVisible({45, 45, 60, 60}));
    EXPECT_FALSE(dc.RectVisible({50, 10, 60, 20}));
    // Left and top edges belong to the clip, right and bottom edges do not: y 49 is the last
    // visible row.
    EXPECT_TRUE(dc.PtVisible({10, 49}));
    EXPECT_FALSE(dc.PtVisible({10, 50}));
    // The clip rectangle is still set; picture mode overrides the test rather than removing the
    // clip.
    dc.SetPictureMode(true);
    EXPECT_TRUE(dc.RectVisible({90000, 90000, 90010, 90010}));
    EXPECT_TRUE(dc.PtVisible({-5000, 3}));
    dc.SetPictureMode(false);
    dc.SetPrinting(true);
    EXPECT_TRUE(dc.PtVisible({-5000, 3}));
    dc.End();
}

TEST(DrawTarget, ThickPensDrawShiftedAndLeaveThePositionAtTheEnd) {
    TRecordingContext dc;
    dc.Begin(nullptr, false);
    dc.SetPen(kPenSolid, 5, 0);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    ASSERT_EQ(dc.ops.size(), 1u);
    // A pen 5 wide shifts the line by 5 / 2 = 2 pixels in both directions.
    EXPECT_EQ(dc.ops[0].points, (std::vector<TIntPoint>{{2, 2}, {12, 2}}));
    // The position keeps the unshifted end. If it took the shift, each joined line would start
    // further off than the last.
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{10, 0}));
    dc.SetPenWidth(2);
    dc.LineRel(0, 10);
    // At width 2 there is no shift, so the line starts exactly at the stored position.
    EXPECT_EQ(dc.ops[1].points, (std::vector<TIntPoint>{{10, 0}, {10, 10}}));
    EXPECT_EQ(dc.ops[1].state.penWidth, 2);
    dc.End();
}

TEST(DrawScopes, ScopesSwitchAndRestoreTheCurrentContext) {
    // The current context is shared by the whole program, so a scope left open elsewhere would
    // show up here.
    ASSERT_EQ(CurrentDrawContext(), nullptr);
    TRecordingContext outer, inner;
    {
        // The scope does two things: it makes the context current and opens a drawing pass on it.
        // Its end undoes both.
        TDrawScope a(&outer);
        EXPECT_EQ(CurrentDrawContext(), &outer);
        EXPECT_TRUE(outer.IsDrawing());
        {
            // A null context leaves the current one in place, so callers need not test for it.
            TDrawScope none(nullptr);
            EXPECT_EQ(CurrentDrawContext(), &outer);
            // With false as the last argument the context becomes current but no pass is begun.
            TDrawScope b(&inner, nullptr, false);
            EXPECT_EQ(CurrentDrawContext(), &inner);
            EXPECT_FALSE(inner.IsDrawing());
        }
        EXPECT_EQ(CurrentDrawContext(), &outer);
    }
    EXPECT_EQ(CurrentDrawContext(), nullptr);
    EXPECT_FALSE(outer.IsDrawing());
}

TEST(DrawScopes, ClipColourPenAndFontScopesPutBackWhatTheyChanged) {
    TRecordingContext dc({0, 0, 100, 100});
    TDrawScope scope(&dc);
    dc.SetClipRect({10, 10, 90, 90});
    {
        // The clip scope is given no context: it works on the current one, which the drawing scope
        // above must have set.
        TDrawClipScope clip;
        clip.Intersect({50, 0, 200, 200});
        EXPECT_EQ(dc.GetClipRect(), (TIntRect{50, 10, 90, 90}));
        clip.Set({0, 0, 5, 5});  // already active: no second narrowing
        EXPECT_EQ(dc.GetClipRect(), (TIntRect{50, 10, 90, 90}));
        clip.Restore();
        EXPECT_EQ(dc.GetClipRect(), (TIntRect{10, 10, 90, 90}));
        dc.SetClipRect({20, 20, 30, 30});
        clip.Restore();  // restores once only
        EXPECT_EQ(dc.GetClipRect(), (TIntRect{20, 20, 30, 30}));
    }
    // The scope's end restores nothing either, since Restore has already been called.
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{20, 20, 30, 30}));

    SetDrawColours({0x1234, 0x5678, 0x9ABC, 2}, ColourWhite);
    // What comes back is what the device shows.
    EXPECT_EQ(GetDrawForeColour(), (TColour{0x1200, 0x5600, 0x9A00, 0}));
    {
        // Both scopes capture on construction, so they must stand before the changes they are to
        // undo.
        TDrawColourScope colours;
        TDrawPenStateScope pen;
        SetDrawColours(ColourWhite, ColourBlack);
        dc.SetPen(7, 4, 0);
        dc.SetROP2(kRopXorPen);
        dc.MoveTo(3, 4);
    }
    // White comes back as the device shows it, 0xFF00 in each channel.
    EXPECT_EQ(GetDrawColours(), (TDrawColours{{0x1200, 0x5600, 0x9A00, 0}, {0xFF00, 0xFF00, 0xFF00, 0}}));
    // Position, pen and raster operation are all back, including the position moved to (3, 4)
    // inside the scope.
    EXPECT_EQ(dc.GetDrawState(), (TDrawState{{0, 0}, 1, 1, kRopCopyPen, kPenSolid, 0}));

    const TFontSpec before = dc.GetFont();
    TFontSpec big = before;
    big.pointSize = 20;
    {
        TSelectedFont font(dc, big);
        EXPECT_EQ(dc.GetFont().pointSize, 20);
        font.Restore();
        EXPECT_EQ(dc.GetFont().pointSize, before.pointSize);
        dc.SetFont(big);
    }  // restored already: the end of the scope leaves the font alone
    EXPECT_EQ(dc.GetFont().pointSize, 20);
}

TEST(DrawScopes, WithoutAContextTheHelpersAnswerDefaults) {
    ASSERT_EQ(CurrentDrawContext(), nullptr);
    EXPECT_EQ(CaptureDrawState(), (TDrawState{{0, 0}, 1, 1, 13, 1, 0}));
    EXPECT_EQ(GetDrawColours(), (TDrawColours{ColourBlack, ColourWhite}));
    EXPECT_EQ(GetDrawTextMetrics().ascent, 0);
    EXPECT_FALSE(SetDrawCursor(ArrowCursor(), true));
    EXPECT_EQ(DeviceFactorX(), 1);
    EXPECT_EQ(ScaleForDevice(10), 10);
    // Without a context the clip scope and the line are silently ignored, so the position stays at
    // the origin.
    TDrawClipScope clip;
    clip.Set({0, 0, 1, 1});
    DrawLineTo(5, 5);
    EXPECT_EQ(GetDrawPosition(), (TIntPoint{0, 0}));
}

TEST(PathRecorder, RecordedLinesShareTheirJoints) {
    TRecordingContext dc;
    TDrawScope scope(&dc);
    dc.MoveTo(7, 8);
    TPolygonRegion shape;
    // From here until EndDrawPath the drawing helpers add points to the shape instead of drawing.
    BeginDrawPath(&shape);
    EXPECT_EQ(GetDrawPosition(), (TIntPoint{7, 8}));  // it starts where the context is
    DrawMoveTo(0, 0);
    DrawLineTo(10, 0);
    DrawLineTo(10, 10);
    // Two lines give three points, not four: a line that starts at the last recorded point does
    // not repeat it.
    EXPECT_EQ(shape.Points(), (std::vector<TIntPoint>{{0, 0}, {10, 0}, {10, 10}}));
    DrawMoveRel(-5, 0);
    DrawLineRel(0, -10);
    // The move leads from (10, 10) to (5, 10), away from the last point, so the next line adds
    // both its ends: 3 + 2 = 5.
    EXPECT_EQ(shape.PointCount(), 5);
    EndDrawPath(&shape);
    EXPECT_FALSE(IsRecordingDrawPath());
    EXPECT_TRUE(dc.ops.empty());  // nothing was drawn
    // The context ends up at the last recorded position, (5, 0), although none of the lines
    // reached it.
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{5, 0}));
    EXPECT_TRUE(shape.HasRegion());

    // Not recording, the calls draw.
    DrawMoveTo(1, 1);
    DrawLineRel(4, 0);
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].points, (std::vector<TIntPoint>{{1, 1}, {5, 1}}));

    BeginDrawPath(nullptr);  // no shape: nothing is recorded
    EXPECT_FALSE(IsRecordingDrawPath());
    // A path without points must not give a region, and a shape without one contains nothing, not
    // even the origin.
    TPolygonRegion empty;
    BeginDrawPath(&empty);
    EndDrawPath(&empty);
    EXPECT_FALSE(empty.HasRegion());
    EXPECT_FALSE(empty.Contains(0, 0));
}

// The device factor is the whole number of pixels per point, the resolution divided by 72: 96
// gives 1 and 432 gives 6. Where sizes do scale here, they grow by half the factor: 6 turns 10
// into 30, and 4 turns it into 20.
TEST(DeviceUnits, PixelSizesGrowFromFourPixelsPerPoint) {
    struct Case {
        int dpi;
        bool printing;
        int factor, scaled10, unscaled30;
    } cases[] = {
        {96, false, 1, 10, 30},    // the screen
        {216, true, 3, 10, 30},    // 3 pixels per point: below the factor that scales
        {432, true, 6, 30, 10},    // 6 pixels per point
        {288, false, 4, 20, 15},   // a screen of very high resolution scales as a printer does
    };
    for (const Case& c : cases) {
        TRecordingContext dc({0, 0, 100, 100}, c.dpi);
        dc.SetPrinting(c.printing);
        TDrawScope scope(&dc);
        EXPECT_EQ(DeviceFactorX(), c.factor) << c.dpi;
        EXPECT_EQ(DeviceFactorY(), c.factor) << c.dpi;
        EXPECT_EQ(ScaleForDevice(10), c.scaled10) << c.dpi;
        EXPECT_EQ(UnscaleForDevice(30), c.unscaled30) << c.dpi;
        // 72 points are one inch, so the answer is the resolution itself.
        EXPECT_EQ(PointsToPixelsX(&dc, 72), c.dpi);
        // With the last argument true, points are converted only when printing. A screen gives
        // them back unchanged, even at 288 pixels per inch.
        EXPECT_EQ(PointsToPixelsX(&dc, 72, true), c.printing ? c.dpi : 72);
        EXPECT_EQ(PixelsToPointsY(&dc, c.dpi), 72);
    }
    // Without a context a point counts as one pixel.
    EXPECT_EQ(PointsToPixelsY(nullptr, 15), 15);
    EXPECT_EQ(PixelsToPoints(nullptr, 15), 15);
}

TEST(DeviceUnits, PointsMoveBetweenRectanglesAndAnglesRunClockwiseFromUp) {
    // The point lies halfway across the source, so it lands halfway across the target: 100 + 20 /
    // 2 and 200 + 40 / 2.
    EXPECT_EQ(MapPointBetweenRects({5, 5}, {0, 0, 10, 10}, {100, 200, 120, 240}), (TIntPoint{110, 220}));
    EXPECT_EQ(MapPointBetweenRects({1, 1}, {0, 0, 4, 4}, {0, 0, 10, 10}), (TIntPoint{3, 3}));  // 2.5 rounds up
    EXPECT_EQ(MapPointBetweenRects({3, 3}, {3, 3, 3, 3}, {7, 8, 9, 9}), (TIntPoint{7, 8}));    // no size: no division

    // Angles are measured as if the rectangle were square. (150, 25) is half the way out in both
    // directions and so gives 45, though the plain angle in this wide shape would be about 63.
    const TIntRect wide{0, 0, 200, 100};
    struct Case {
        TIntPoint p;
        int angle;
    } cases[] = {{{100, 0}, 0},    {{200, 50}, 90},  {{100, 100}, 180}, {{0, 50}, 270},
                 {{150, 25}, 45},  {{150, 75}, 135}, {{50, 75}, 225},   {{50, 25}, 315}};
    for (const Case& c : cases) EXPECT_EQ(AngleOfPointInRect(wide, c.p), c.angle) << c.p.x << "," << c.p.y;
    // A rectangle without width has no proportions to measure by, and the answer is 0.
    EXPECT_EQ(AngleOfPointInRect({0, 0, 0, 10}, {5, 5}), 0);
    TIntRect r;
    // The corners arrive right before left and bottom before top, and each pair is swapped into
    // order.
    SetNormalizedRect(10, 20, 0, 5, r);
    EXPECT_EQ(r, (TIntRect{0, 5, 10, 20}));
}

TEST(Cursors, NumbersNameSystemCursorsAndTheStartUpMakesTheWaitCursorCurrent) {
    using S = TCursorShape;
    // Several numbers may name one shape: 0 and 1081 both give the arrow, 3203 and 3213 both the
    // wait cursor.
    const std::pair<int, S> table[] = {{0, S::Arrow},     {1081, S::Arrow},  {1, S::IBeam},   {3, S::Cross},
                                       {3203, S::Wait},   {3213, S::Wait},   {3208, S::NoEntry}, {5, S::SizeNS},
                                       {256, S::SizeWE},  {1008, S::SizeAll}, {1013, S::SizeNWSE}, {1015, S::SizeNESW}};
    for (const auto& [number, shape] : table) EXPECT_EQ(LoadDrawCursor(number).shape, shape) << number;
    EXPECT_EQ(SharedCursors()[kSharedWaitCursor].shape, S::Wait);
    EXPECT_EQ(SharedCursors()[0].shape, S::IBeam);

    TRecordingContext dc;
    TDrawScope scope(&dc);
    // The wait cursor is set on the current context, so the scope above has to be open first.
    LoadSharedCursors();
    EXPECT_EQ(dc.cursor.shape, S::Wait);
}

}  // namespace
}  // namespace bw
