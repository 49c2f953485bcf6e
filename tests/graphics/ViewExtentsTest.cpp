// Fitting a view's extents to its rectangle, and zoom, pan and shrink, against
// hand-worked scales and extents.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/ViewExtents.h"

namespace bw {
namespace {

// Without a drawing context the 15-point margin is 15 pixels: the drawing rectangle is
// (15, 15, 415, 215), 400 x 200 pixels, centred on (215, 115).
constexpr TIntRect kViewRect{0, 0, 430, 230};

TViewState ViewOf(int type, const TViewExtents& extents) {
    TViewState view = CreateViewState(kViewRect, false);
    SetProjectionType(view, type);
    ZoomViewToRect(view, extents);
    return view;
}

TEST(ViewExtents, TheExtentsFillTheDrawingRectangleOnTheTighterAxis) {
    TViewState view = ViewOf(kFrontView, {10, -10, 5, -5, 10, -10});
    EXPECT_EQ(view.DrawingRect(), (TIntRect{15, 15, 415, 215}));
    EXPECT_EQ(view.Mapping(kFrontView).scale, 20.0);  // min(400 / 20, 200 / 10)
    EXPECT_EQ(view.Mapping(kFrontView).origin, (TPoint3D{0, 0, 0}));
    EXPECT_EQ(view.ScreenOrigin(), (TIntPoint{215, 115}));
    EXPECT_EQ(view.ProjectToScreen({10, 5, 0}), (TIntPoint{415, 15}));  // the box's corner, the rectangle's
    EXPECT_EQ(view.MouseMode(), kMouseNormal);

    // Right view: z across 400 px, y across 200 px.
    TViewState side = ViewOf(kRightView, {0, 0, 50, -50, 100, -100});
    EXPECT_EQ(side.Mapping(kRightView).scale, 2.0);  // min(200 / 100, 400 / 200)
}

TEST(ViewExtents, EachTypeKeepsItsOwnExtentsAndAppliesThemWhenPending) {
    TViewState view = ViewOf(kFrontView, {1, -1, 1, -1, 1, -1});
    SetProjectionType(view, kTopView);
    EXPECT_EQ(view.Mapping(kTopView).scale, 10.0);  // the defaults: min(400 / 20, 200 / 20)
    view.Extents(kTopView) = {5, -5, 5, -5, 5, -5};
    view.SetExtentsPending(kTopView, true);
    SetProjectionType(view, kFrontView);
    EXPECT_EQ(view.Mapping(kFrontView).scale, 100.0);  // min(400 / 2, 200 / 2)
    SetProjectionType(view, kTopView);
    EXPECT_EQ(view.Mapping(kTopView).scale, 20.0);  // min(400 / 10, 200 / 10)
}

TEST(ViewExtents, AWindowSmallerThanItsMarginsOrAnEmptyRangeStillHasAFiniteScale) {
    TViewState view = CreateViewState({0, 0, 20, 20}, false);  // 20 px less two margins of 15
    EXPECT_GT(view.Mapping(kFrontView).scale, 0.0);
    EXPECT_TRUE(std::isfinite(view.Mapping(kFrontView).scale));
    TViewState empty = ViewOf(kFrontView, {3, 3, 1, -1, 1, -1});  // no width in x
    EXPECT_TRUE(std::isfinite(empty.Mapping(kFrontView).scale));
    EXPECT_TRUE(std::isfinite(empty.ScreenToModelX(300)));
}

TEST(ViewExtents, SizeToFitIn3DFitsTheProjectedBox) {
    TViewState view = CreateViewState(kViewRect, false);
    SetProjectionType(view, k3DView);
    view.SetRotation(0, 0, 0);
    ZoomViewToRect(view, {10, -10, 5, -5, 3, -3});
    // At zero angles the box projects onto itself; its z range collapses to the middle.
    EXPECT_EQ(view.Extents(k3DView), (TViewExtents{10, -10, 5, -5, 0, 0}));
    EXPECT_EQ(view.Mapping(k3DView).scale, 20.0);
    // Viewport 400 px either side of (215, 115), window 400 / 20 = 20 units either side.
    EXPECT_EQ(view.Transform().Viewport(), (TIntRect{-185, -285, 615, 515}));
    EXPECT_EQ(view.ProjectToScreen({10, 5, 0}), (TIntPoint{415, 15}));
    EXPECT_EQ(view.ProjectToScreen({-10, -5, 0}), (TIntPoint{15, 215}));

    // 40 window units over 800 px: 0.05 per pixel from the window centre (0, 0) at (215, 115).
    ZoomViewToScreenRect(view, {215, 15, 415, 115});
    EXPECT_EQ(view.Extents(k3DView), (TViewExtents{10, 0, 5, 0, 0, 0}));
}

TEST(ViewExtents, ADraggedRectangleBecomesTheExtentsOfTheShownAxes) {
    struct TCase {
        int type;
        TViewExtents expected;
    };
    // Default extents +/-10 at scale 10 around (215, 115); the rectangle (215, 95)-(255, 115)
    // spans 0..40 px right of and 0..20 px above the origin: 0..4 and 0..2 model units,
    // mirrored where the type's axis runs left or down. The third axis keeps +/-10.
    const TCase cases[] = {
        {kFrontView, {4, 0, 2, 0, 10, -10}},
        {kRearView, {0, -4, 2, 0, 10, -10}},
        {kTopView, {4, 0, 10, -10, 0, -2}},
        {kBottomView, {4, 0, 10, -10, 2, 0}},
        {kRightView, {10, -10, 2, 0, 0, -4}},
        {kLeftView, {10, -10, 2, 0, 4, 0}},
    };
    for (const TCase& c : cases) {
        TViewState view = CreateViewState(kViewRect, false);
        SetProjectionType(view, c.type);
        ZoomViewToScreenRect(view, {215, 95, 255, 115});
        EXPECT_EQ(view.Extents(c.type), c.expected) << "type " << c.type;
    }
}

TEST(ViewExtents, ARectangleTooSmallOrWithoutRangeLeavesTheView) {
    TViewState view = CreateViewState(kViewRect, false);
    ZoomViewToScreenRect(view, {100, 100, 200, 103});  // 3 px high
    EXPECT_EQ(view.Extents(kFrontView), TViewExtents{});
    // Snapped to a 100 m grid both edges of each axis land on 0: back to the view before.
    view.SetGridSpacing({100, 100, 100});
    view.SetGridSnap(true);
    ZoomViewToScreenRect(view, {200, 100, 240, 130});
    EXPECT_EQ(view.Extents(kFrontView), TViewExtents{});
    EXPECT_EQ(view.Mapping(kFrontView).scale, 10.0);
}

TEST(ViewExtents, PanningMovesBothBoundsOfAnAxis) {
    TViewState view = ViewOf(kRightView, {0, 0, 50, -50, 100, -100});  // scale 2
    PanView(view, 10, 0);  // 10 px at 2 px per metre: z bounds up by 5
    EXPECT_EQ(view.Extents(kRightView), (TViewExtents{0, 0, 50, -50, 105, -95}));
    PanView(view, 0, 4);  // y up by 2
    EXPECT_EQ(view.Extents(kRightView), (TViewExtents{0, 0, 52, -48, 105, -95}));

    TViewState front = ViewOf(kFrontView, {10, -10, 5, -5, 10, -10});  // scale 20
    PanView(front, 20, -10);  // x down by 1, y down by 0.5
    EXPECT_EQ(front.Extents(kFrontView), (TViewExtents{9, -11, 4.5, -5.5, 10, -10}));
    RestorePreviousView(front);
    EXPECT_EQ(front.Extents(kFrontView), (TViewExtents{10, -10, 5, -5, 10, -10}));
}

TEST(ViewExtents, ShrinkByAThirdDoublesEveryRange) {
    TViewState view = CreateViewState(kViewRect, false);
    ShrinkView(view, 1.0 / 3.0);  // b = (3 - 1) / 2 = 1 half extent more on each side
    EXPECT_EQ(view.Extents(kFrontView), (TViewExtents{20, -20, 20, -20, 20, -20}));
    ShrinkView(view, 0.0);  // no factor: nothing
    EXPECT_EQ(view.Extents(kFrontView), (TViewExtents{20, -20, 20, -20, 20, -20}));
}

TEST(ViewExtents, ZoomAndShrinkStopAtTheirLimits) {
    struct TCase {
        double half;
        bool zoom, shrink;
    };
    const TCase cases[] = {{10, true, true}, {1e-7, false, true}, {1e9, true, false}};
    for (const TCase& c : cases) {
        const TViewState view = ViewOf(kTopView, {c.half, -c.half, 1, -1, c.half, -c.half});
        EXPECT_EQ(CanZoomView(view), c.zoom) << c.half;
        EXPECT_EQ(CanShrinkView(view), c.shrink) << c.half;
    }
}

}  // namespace
}  // namespace bw
