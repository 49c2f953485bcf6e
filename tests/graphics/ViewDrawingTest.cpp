// Drawing through a view against hand-worked screen positions. Unless a test says
// otherwise the view is 430 x 230 with the 15-pixel margin, so every plane type shows
// +/-10 at 10 px per metre about the screen point (215, 115); at 96 dpi the axes are
// 27 px long (20 pt), their arrow legs 4 px (3 pt).
#include "graphics/ViewDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "graphics/ClipBox.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "tests/graphics/SixteenBitSystem.h"
#include "tests/graphics/ViewFakes.h"

namespace bw {
namespace {

using Kind = TDrawOp::Kind;

constexpr TIntRect kViewRect{0, 0, 430, 230};

class ViewDrawing : public ::testing::Test {
protected:
    // Every recorded operation in these tests falls between Begin and End, so a derived fixture
    // with its own SetUp has to call this one.
    void SetUp() override { dc.Begin(nullptr, false); }
    void TearDown() override { dc.End(); }

    // The pointers refer into dc.ops. Clearing the list or drawing more can leave them dangling,
    // so tests call this again after either.
    std::vector<const TDrawOp*> Ops(Kind kind) const {
        std::vector<const TDrawOp*> found;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == kind) found.push_back(&op);
        return found;
    }
    // Where each one-pixel dot of the grid starts.
    std::vector<TIntPoint> Dots() const {
        // A dot is recorded as a line to the next pixel, so this picks out grid dots only while
        // nothing else has drawn lines.
        std::vector<TIntPoint> dots;
        for (const TDrawOp* op : Ops(Kind::Line)) dots.push_back(op->points[0]);
        return dots;
    }
    static bool Has(const std::vector<TIntPoint>& points, TIntPoint p) {
        return std::find(points.begin(), points.end(), p) != points.end();
    }

    TRecordingContext dc{{0, 0, 640, 480}, 96};
    TViewState view = CreateViewState(kViewRect, false);
};

// Scale 2 with the model origin at the screen point (100, 100).
void UseScaleTwoAt100(TViewState& view, int type) {
    // Scale and origins are written straight into the view, so the expected positions do not
    // depend on its extents or its rectangle. The projection type is set first, as the mapping
    // filled in is the one of that type.
    view.SetProjection(type);
    view.Mapping(type).scale = 2.0;
    view.Mapping(type).origin = {};
    view.SetScreenOrigin({100, 100});
}

TEST_F(ViewDrawing, LinesBetweenModelPointsFollowEachProjection) {
    struct TCase {
        int type;
        TIntPoint end;
    };
    // (1.25, -1, 7): x 2.5 px rounds to 3, y -2, z 14.
    const TCase cases[] = {{kFrontView, {103, 102}}, {kRearView, {97, 102}},  {kTopView, {103, 114}},
                           {kBottomView, {103, 86}}, {kRightView, {86, 102}}, {kLeftView, {114, 102}}};
    for (const TCase& c : cases) {
        dc.ops.clear();
        UseScaleTwoAt100(view, c.type);
        // Moving records no operation; it only sets where the next line starts, hence the single
        // operation expected below.
        MoveToModel(view, dc, {0, 0, 0});
        LineToModel(view, dc, {1.25, -1, 7});
        ASSERT_EQ(dc.ops.size(), 1u) << c.type;
        EXPECT_EQ(dc.ops[0].points, (std::vector<TIntPoint>{{100, 100}, c.end})) << c.type;
        // The view remembers the model point itself and not the rounded pixel, so rounding does
        // not build up along a chain of lines.
        EXPECT_EQ(view.LastModelPoint(), (TPoint3D{1.25, -1, 7}));
    }
    // 3D without rotation or perspective maps as the front view: 10 px per metre.
    view.SetProjection(k3DView);
    view.SetRotation(0, 0, 0);
    // Applied after the projection and the angles are set, so that the mapping is worked out for
    // them. The point (1, 2, 5) then lies 10 px right and 20 px up; its depth of 5 has no effect.
    ApplyViewExtents(view, kViewRect);
    dc.ops.clear();
    MoveToModel(view, dc, {0, 0, 0});
    LineToModel(view, dc, {1, 2, 5});
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].points, (std::vector<TIntPoint>{{215, 115}, {225, 95}}));
    EXPECT_EQ(view.LastModelPoint(), (TPoint3D{1, 2, 5}));
}

TEST_F(ViewDrawing, SixteenBitSystemsSeeAndDrawOnlyWithinPlusOrMinus32767) {
    view.SetProjection(kFrontView);
    // With scale 1 and both origins at zero, a model unit is a pixel and the cases can be read as
    // screen coordinates, y with its sign turned.
    view.Mapping(kFrontView).scale = 1.0;
    view.Mapping(kFrontView).origin = {};
    view.SetScreenOrigin({0, 0});
    struct TCase {
        TPoint3D p;
        bool visible;
    };
    // The limit itself is already out: 32766 is visible and 32767 is not, on both axes and in both
    // directions.
    const TCase cases[] = {{{32766, 0, 0}, true},  {{32767, 0, 0}, false}, {{-32766, 0, 0}, true},
                           {{-32767, 0, 0}, false}, {{0, 32767, 0}, false}, {{0, -32766, 0}, true}};
    for (const TCase& c : cases) EXPECT_TRUE(ProjectPointVisible(view, dc, c.p)) << "wide coordinates: " << c.p.x;
    // The 16-bit behaviour lasts from here to the end of the test, which is why the wide check has
    // to run before it.
    const test::SixteenBitSystem sixteenBit;
    for (const TCase& c : cases) EXPECT_EQ(ProjectPointVisible(view, dc, c.p), c.visible) << c.p.x << " " << c.p.y;

    MoveToModel(view, dc, {0, 0, 0});
    // Each coordinate is held at the limit separately: x = 40000 becomes 32767, and y = -50000,
    // which is 50000 down the screen, becomes 32767 too. The slope of the line is not kept.
    LineToModel(view, dc, {40000, -50000, 0});
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].points[1], (TIntPoint{32767, 32767}));
}

TEST_F(ViewDrawing, NoAxesWhenTheOriginLiesBeyondTheDrawableCoordinates) {
    const test::SixteenBitSystem sixteenBit;
    // Only x is out of range; y = 100 could be drawn. One coordinate beyond the limit is enough to
    // drop both axes with their labels.
    view.SetScreenOrigin({40000, 100});
    DrawAxes(view, dc);
    EXPECT_TRUE(dc.ops.empty());
}

TEST_F(ViewDrawing, PlaneAxesPointAlongTheScreenAxesTheViewShows) {
    struct TCase {
        int type;
        TIntPoint horizontalTip;
        TIntPoint horizontalLabel;
        std::string horizontalText;
        TIntPoint verticalTip;
        TIntPoint verticalLabel;
        std::string verticalText;
    };
    // Labels: 3 px (2 pt) right of a rightward tip, 9 px (7 pt) left of a leftward one,
    // one leg below; 2 px left of the vertical tip, one leg above it or 13 px (10 pt)
    // below it.
    const TCase cases[] = {
        {kFrontView, {242, 115}, {245, 119}, "x", {215, 88}, {213, 84}, "y"},
        {kRearView, {188, 115}, {179, 119}, "x", {215, 88}, {213, 84}, "y"},
        {kTopView, {242, 115}, {245, 119}, "x", {215, 142}, {213, 155}, "z"},
        {kRightView, {188, 115}, {179, 119}, "z", {215, 88}, {213, 84}, "y"},
        {kBottomView, {242, 115}, {245, 119}, "x", {215, 88}, {213, 84}, "z"},
    };
    for (const TCase& c : cases) {
        dc.ops.clear();
        SetProjectionType(view, c.type);
        DrawAxes(view, dc);
        const std::vector<const TDrawOp*> lines = Ops(Kind::Line), texts = Ops(Kind::Text);
        ASSERT_EQ(lines.size(), 6u) << c.type;  // two shafts and their two legs each
        ASSERT_EQ(texts.size(), 2u) << c.type;
        EXPECT_EQ(lines[0]->points, (std::vector<TIntPoint>{{215, 115}, c.horizontalTip})) << c.type;
        EXPECT_EQ(texts[0]->points[0], c.horizontalLabel) << c.type;
        EXPECT_EQ(texts[0]->text, c.horizontalText) << c.type;
        // Each axis records its shaft followed by two legs, so the second shaft is the fourth
        // line, index 3.
        EXPECT_EQ(lines[3]->points, (std::vector<TIntPoint>{{215, 115}, c.verticalTip})) << c.type;
        EXPECT_EQ(texts[1]->points[0], c.verticalLabel) << c.type;
        EXPECT_EQ(texts[1]->text, c.verticalText) << c.type;
        EXPECT_EQ(lines[0]->state.penWidth, 2);
        EXPECT_EQ(lines[3]->state.penWidth, 2);
    }
    // The rear view's arrowhead legs end one leg behind the tip, to its right.
    SetProjectionType(view, kRearView);
    dc.ops.clear();
    DrawAxes(view, dc);
    // The legs run from the tip back towards the origin: 188 + 4 = 192, and 115 less or plus 4.
    EXPECT_EQ(Ops(Kind::Line)[1]->points, (std::vector<TIntPoint>{{188, 115}, {192, 111}}));
    EXPECT_EQ(Ops(Kind::Line)[2]->points, (std::vector<TIntPoint>{{188, 115}, {192, 119}}));
    EXPECT_EQ(dc.GetPenWidth(), 1) << "the pen is given back";
}

TEST_F(ViewDrawing, TheTriadOfAFrontFacing3DViewDrawsItsDepthAxisThin) {
    SetProjectionType(view, k3DView);
    view.SetRotation(0, 0, 0);
    ApplyViewExtents(view, kViewRect);
    DrawAxes(view, dc);
    const std::vector<const TDrawOp*> lines = Ops(Kind::Line), texts = Ops(Kind::Text);
    // The triad has bare shafts without arrow legs, so three axes give three lines where two plane
    // axes give six.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->points[1], (TIntPoint{242, 115}));
    EXPECT_EQ(lines[1]->points[1], (TIntPoint{215, 88}));
    // Seen end on, the z axis has no length: its end falls on the origin. It is still recorded,
    // with its label, and only its pen is thinner.
    EXPECT_EQ(lines[2]->points[1], (TIntPoint{215, 115})) << "z points at the viewer";
    EXPECT_EQ(lines[0]->state.penWidth, 2);
    EXPECT_EQ(lines[1]->state.penWidth, 2);
    EXPECT_EQ(lines[2]->state.penWidth, 1);
    ASSERT_EQ(texts.size(), 3u);
    // The gap before a triad label comes from the leading space, as the text is placed on the tip
    // itself and not 3 px beside it.
    EXPECT_EQ(texts[0]->text, " x");
    EXPECT_EQ(texts[0]->points[0], (TIntPoint{242, 115}));
    EXPECT_EQ(texts[2]->text, " z");
}

// A view 400 x 300 px showing 100 x 75 m: 4 px per metre about (200, 150).
class GridDrawing : public ViewDrawing {
protected:
    void SetUp() override {
        // The base SetUp is hidden by this override and has to be called for the recording to
        // begin.
        ViewDrawing::SetUp();
        view = CreateViewState({0, 0, 400, 300}, false);
        // The margins leave 370 x 270 px, and 370 / 92.5 = 270 / 67.5 = 4, so both axes agree on 4
        // px per metre. The values are maximum then minimum for x, y and z, and take effect
        // through the call below.
        view.Extents(kFrontView) = {46.25, -46.25, 33.75, -33.75, 10, -10};
        ApplyViewExtents(view, view.ViewRect());
        view.SetGridVisible(true);
        // Without the axes, whatever DrawViewDecorations records in these tests comes from the
        // grid, so operations can be counted as dots.
        view.SetAxesShownFlag(false);
    }
    void UseSpacing(double metres) {
        view.SetGridSpacing({metres, metres, metres});
        // The view holds its grid lines, as Grid() shows. Invalidating them makes the next drawing
        // work them out from the new spacing instead of using the old ones.
        view.InvalidateGrids();
    }
};

TEST_F(GridDrawing, LinesCloserThan16PixelsAreThinnedOutByDoublingTheSpacing) {
    UseSpacing(1.0);
    DrawGrid(view, dc);
    // At most 25 columns and 18 rows: 1 m doubles to 8 m (32 px) both ways, giving
    // lines from -48 m to 56 m across and from -32 m to 40 m up.
    const TGridLines& grid = view.Grid(kFrontView);
    // From -48 to 56 in steps of 8 there are 104 / 8 + 1 = 14 lines, and from -32 to 40 there are
    // 72 / 8 + 1 = 10.
    ASSERT_EQ(grid.vertical.size(), 14u);
    ASSERT_EQ(grid.horizontal.size(), 10u);
    // The first column is at 200 - 48 * 4 = 8 px and the first row at 150 + 32 * 4 = 278 px. Rows
    // are listed from the bottom upwards, hence the step of -32.
    EXPECT_EQ(grid.vertical.front(), 8);
    EXPECT_EQ(grid.vertical[1] - grid.vertical[0], 32);
    EXPECT_EQ(grid.horizontal.front(), 278);
    EXPECT_EQ(grid.horizontal[1] - grid.horizontal[0], -32);
    // 14 * 10 crossings. The count includes lines past the edge: the last column, 56 m, is at 200
    // + 224 = 424 px in a view 400 px wide.
    EXPECT_EQ(dc.ops.size(), 140u) << "one dot per crossing, none between at 32 px";
    EXPECT_EQ(dc.ops[0].points, (std::vector<TIntPoint>{{8, 278}, {9, 278}}));
    EXPECT_EQ(dc.ops[0].state.rop, kRopNotXorPen);
    EXPECT_EQ(dc.ops[0].colours.foreground, ColourGrid);
    EXPECT_EQ(dc.GetROP2(), kRopCopyPen) << "the raster operation is given back";
}

TEST_F(GridDrawing, CrossingsAHundredPixelsApartGetThreeDotsBetweenThem) {
    UseSpacing(25.0);
    DrawGrid(view, dc);
    // 25 m is 100 px: 100 -> 50 -> 25, four parts each way.
    const std::vector<TIntPoint> dots = Dots();
    // There are 6 columns and 4 rows, 24 crossings. Each has its own dot, three more along the row
    // and three along the column, 7 in all and 168 together.
    EXPECT_EQ(dots.size(), 6u * 4u * 7u);
    for (const TIntPoint p : {TIntPoint{100, 150}, TIntPoint{125, 150}, TIntPoint{150, 150}, TIntPoint{175, 150},
                              TIntPoint{100, 175}, TIntPoint{100, 200}, TIntPoint{100, 225}})
        EXPECT_TRUE(Has(dots, p)) << p.x << "," << p.y;
    EXPECT_FALSE(Has(dots, {125, 175})) << "dots run along the lines only";
}

TEST_F(GridDrawing, ASpacingThatIsNoPositiveNumberOrAViewTooSmallDrawsNoGrid) {
    const double inf = std::numeric_limits<double>::infinity();
    // NaN fails every comparison and infinity passes a plain test for being above zero, so the two
    // need a check beyond the sign.
    for (const double spacing : {0.0, -1.0, std::nan(""), inf}) {
        dc.ops.clear();
        UseSpacing(spacing);
        DrawGrid(view, dc);
        EXPECT_TRUE(dc.ops.empty()) << spacing;
    }
    // Getting from 1e-300 m to a spacing of a few metres would take about 1000 doublings, so the
    // doubling has to end at some bound, and then no grid is drawn.
    UseSpacing(1e-300);  // more doublings than any view needs
    DrawGrid(view, dc);
    EXPECT_TRUE(dc.ops.empty());
    // Narrower than two 16-pixel gaps: no room for a grid.
    view = CreateViewState({0, 0, 31, 300}, false);
    UseSpacing(1.0);
    DrawGrid(view, dc);
    EXPECT_TRUE(dc.ops.empty());
}

TEST_F(GridDrawing, TheGridShowsOnlyOnTheScreen) {
    UseSpacing(1.0);
    struct TCase {
        bool printing, picture, exporting;
    };
    // Each case turns on just one condition, which shows that any of the three suppresses the grid
    // alone. Printing and picture mode belong to the context and are set anew each time, while
    // exporting is passed as an argument.
    for (const TCase c : {TCase{true, false, false}, TCase{false, true, false}, TCase{false, false, true}}) {
        dc.ops.clear();
        dc.SetPrinting(c.printing);
        dc.SetPictureMode(c.picture);
        DrawViewDecorations(view, dc, c.exporting);
        EXPECT_TRUE(dc.ops.empty()) << c.printing << c.picture << c.exporting;
    }
    dc.SetPrinting(false);
    dc.SetPictureMode(false);
    DrawViewDecorations(view, dc, false);
    // The same 140 dots as for a direct DrawGrid call, so the empty results above were due to the
    // flags and not to the view.
    EXPECT_EQ(dc.ops.size(), 140u);
    EXPECT_EQ(dc.ops[0].clip, (TIntRect{0, 0, 400, 300})) << "clipped to the view";
    EXPECT_EQ(dc.GetClipRect(), dc.GetDrawRect()) << "and unclipped again";

    view.SetEnabled(false);
    dc.ops.clear();
    DrawViewDecorations(view, dc, false);
    EXPECT_TRUE(dc.ops.empty());
}

TEST_F(ViewDrawing, TheCrosshairCrossesTheViewDotted) {
    DrawCrossHair(view, dc, {100, 50});
    const std::vector<const TDrawOp*> lines = Ops(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The view's right and bottom edges are exclusive, so the lines end on the last pixels inside
    // it, 229 and 429.
    EXPECT_EQ(lines[0]->points, (std::vector<TIntPoint>{{100, 0}, {100, 229}}));
    EXPECT_EQ(lines[1]->points, (std::vector<TIntPoint>{{0, 50}, {429, 50}}));
    EXPECT_EQ(lines[0]->state.penKind, kPenDotted);
    EXPECT_EQ(lines[0]->state.rop, kRopNotXorPen);
    EXPECT_EQ(lines[0]->colours.foreground, ColourGrid);
    EXPECT_EQ(dc.GetTextColour(), ColourBlack) << "the colours are given back";
}

TEST_F(ViewDrawing, TheClipFrameShowsOnlyInPlaneViewsWhileItIsOn) {
    // At 10 px per metre x = +/-5 is 215 -/+ 50 on the screen and y = +/-4 is 115 -/+ 40, which
    // gives the frame in the note.
    SetViewModelBox(view, {5, -5, 4, -4, 3, -3}, false);  // front frame (165, 75)-(265, 155)
    DrawClipFrame(view, dc, kViewRect);
    EXPECT_TRUE(dc.ops.empty()) << "style 1: off";
    view.SetClipFrameStyle(kClipFrameGray);
    // The frame style is already on here, so it is the 3D projection alone that keeps the frame
    // away.
    SetProjectionType(view, k3DView);
    DrawClipFrame(view, dc, kViewRect);
    EXPECT_TRUE(dc.ops.empty()) << "3D";

    SetProjectionType(view, kFrontView);
    DrawClipFrame(view, dc, kViewRect);
    const std::vector<const TDrawOp*> lines = Ops(Kind::Line), triangles = Ops(Kind::FillPolygon);
    ASSERT_EQ(lines.size(), 4u);
    // The four edges are not drawn as a closed box: each runs across the whole rectangle passed
    // in, to its far bound of 430 or 230.
    EXPECT_EQ(lines[0]->points, (std::vector<TIntPoint>{{0, 75}, {430, 75}}));
    EXPECT_EQ(lines[1]->points, (std::vector<TIntPoint>{{0, 155}, {430, 155}}));
    EXPECT_EQ(lines[2]->points, (std::vector<TIntPoint>{{165, 0}, {165, 230}}));
    EXPECT_EQ(lines[3]->points, (std::vector<TIntPoint>{{265, 0}, {265, 230}}));
    EXPECT_EQ(lines[0]->state.penKind, kPenDashed);
    EXPECT_EQ(lines[0]->state.rop, kRopNotXorPen);
    ASSERT_EQ(triangles.size(), 4u);
    // The depth point (0, 0, 0) at (215, 115): triangles 6 px deep from each border.
    EXPECT_EQ(triangles[0]->points, (std::vector<TIntPoint>{{0, 109}, {6, 115}, {0, 121}}));
    // The base lies on the last pixel column, 429, and the tip points inwards at 429 - 6 = 423;
    // the base reaches 6 px to either side of the depth point, 109 to 121.
    EXPECT_EQ(triangles[1]->points, (std::vector<TIntPoint>{{429, 109}, {423, 115}, {429, 121}}));
    EXPECT_EQ(triangles[2]->points, (std::vector<TIntPoint>{{209, 0}, {215, 6}, {221, 0}}));
    EXPECT_EQ(triangles[3]->points, (std::vector<TIntPoint>{{209, 229}, {215, 223}, {221, 229}}));

    // Edges and markers outside the rectangle are left out.
    dc.ops.clear();
    // Of the edges, x = 165 and y = 75 lie inside 200 x 100, while 265 and 155 do not. The markers
    // belong at x = 215 and y = 115, both outside, so none is left.
    DrawClipFrame(view, dc, {0, 0, 200, 100});
    EXPECT_EQ(Ops(Kind::Line).size(), 2u);  // the top and left edges
    EXPECT_TRUE(Ops(Kind::FillPolygon).empty());
}

TEST_F(ViewDrawing, DecorationsDrawTheAxesThenTheGridThenTheFrameOfAnActiveView) {
    view.SetGridVisible(true);
    view.SetGridSpacing({10, 10, 10});
    view.SetClipFrameStyle(kClipFrameGray);
    SetViewModelBox(view, {5, -5, 4, -4, 3, -3}, false);
    DrawViewDecorations(view, dc, false);
    EXPECT_TRUE(Ops(Kind::FillPolygon).empty()) << "no frame while the view is not active";

    // The axes and the grid do not wait for this flag, but the clip frame does, although its style
    // and box were set before the first drawing.
    view.SetDecorationsShown(true);
    dc.ops.clear();
    DrawViewDecorations(view, dc, false);
    ASSERT_FALSE(dc.ops.empty());
    EXPECT_EQ(dc.ops.front().points, (std::vector<TIntPoint>{{215, 115}, {242, 115}})) << "the x axis first";
    // The axes are drawn with the plain copy pen, unlike the grid and the frame, which use the
    // not-xor pen.
    EXPECT_EQ(dc.ops.front().state.rop, kRopCopyPen);
    EXPECT_EQ(dc.ops.back().kind, Kind::FillPolygon) << "the frame's markers last";
    EXPECT_EQ(Ops(Kind::FillPolygon).size(), 4u);
}

TEST_F(ViewDrawing, RefreshingShowsTheSlidersOfAnActiveViewOnTheScreen) {
    test::FakeSliders sliders;
    view.SetSliders(&sliders);
    view.SetSlidersWanted(true);
    // Pending extents are applied by a refresh even if the view is not active; only the sliders
    // depend on that.
    view.SetExtentsPending(kFrontView, true);
    RefreshViewState(view, dc, false);
    EXPECT_FALSE(view.ExtentsPending(kFrontView));
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{false, false, false})) << "the view is not active";

    view.SetDecorationsShown(true);
    dc.SetPrinting(true);
    // While printing, the sliders stay hidden whichever value the last argument has.
    RefreshViewState(view, dc, false);
    RefreshViewState(view, dc, true);
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{false, false, false}));
    dc.SetPrinting(false);
    RefreshViewState(view, dc, false);
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{false, false, false})) << "a plane view does not turn";
    // Active, not printing and in 3D: only with all of these, besides the sliders being wanted, do
    // the three appear.
    view.SetProjection(k3DView);
    RefreshViewState(view, dc, false);
    EXPECT_EQ(sliders.visible, (std::array<bool, 3>{true, true, true}));
    // The projection goes back to the front view so that the extents marked pending below are
    // those of the type shown. They then stay pending only because the view is disabled.
    view.SetProjection(kFrontView);

    view.SetEnabled(false);
    view.SetExtentsPending(kFrontView, true);
    RefreshViewState(view, dc, false);
    EXPECT_TRUE(view.ExtentsPending(kFrontView)) << "a disabled view is left alone";
}

}  // namespace
}  // namespace bw
