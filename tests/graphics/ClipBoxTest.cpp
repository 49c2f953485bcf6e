// The clipping box and its frame against hand-worked screen positions. The view is
// 430 x 230 with the 15-pixel margin: every 2D type shows +/-10 at 10 px per metre
// about the screen point (215, 115).
#include <gtest/gtest.h>

#include "graphics/ClipBox.h"
#include "graphics/ViewExtents.h"

namespace bw {
namespace {

constexpr TIntRect kViewRect{0, 0, 430, 230};

void ExpectBox(const TViewExtents& actual, const TViewExtents& expected) {
    EXPECT_NEAR(actual.xMax, expected.xMax, 1e-9);
    EXPECT_NEAR(actual.xMin, expected.xMin, 1e-9);
    EXPECT_NEAR(actual.yMax, expected.yMax, 1e-9);
    EXPECT_NEAR(actual.yMin, expected.yMin, 1e-9);
    EXPECT_NEAR(actual.zMax, expected.zMax, 1e-9);
    EXPECT_NEAR(actual.zMin, expected.zMin, 1e-9);
}

TEST(ClipBox, APointOnAFaceIsOutside) {
    const TViewState view = CreateViewState(kViewRect, false);
    struct TCase {
        TPoint3D p;
        bool inside;
    };
    const TCase cases[] = {{{0, 0, 0}, true},          {{9.99, -9.99, 9.99}, true}, {{10, 0, 0}, false},
                           {{0, -10, 0}, false},       {{0, 0, 10}, false},         {{0, 0, -10.5}, false}};
    for (const TCase& c : cases) EXPECT_EQ(PointInViewBox(view, c.p), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;
}

TEST(ClipBox, TheModelBoxIsPaddedByThreePixelsAndKeepsTheDepthPointInside) {
    TViewState view = CreateViewState(kViewRect, false);
    SetViewModelBox(view, {6, 2, 4, -4, 3, -3}, false);
    ExpectBox(view.ClipBox(), {6, 2, 4, -4, 3, -3});
    EXPECT_EQ(view.DepthPoint(), (TPoint3D{4, 0, 0}));  // x 0 was left of 2..6: the middle

    SetViewModelBox(view, {6, 2, 4, -4, 3, -3}, true);  // 3 px at 10 px per metre: 0.3
    ExpectBox(view.ClipBox(), {6.3, 1.7, 4.3, -4.3, 3.3, -3.3});
    EXPECT_EQ(view.DepthPoint(), (TPoint3D{4, 0, 0}));  // inside: stays
    EXPECT_EQ(view.Projection(), kFrontView);
    TViewExtents box;
    ASSERT_TRUE(GetViewModelBox(view, box));
    EXPECT_NEAR(box.xMin, 1.7, 1e-9);
}

TEST(ClipBox, EachTypeFramesTheBoxAroundTheDepthMarkers) {
    TViewState view = CreateViewState(kViewRect, false);
    SetViewModelBox(view, {5, -5, 4, -4, 3, -3}, false);
    // Front: x -5..5 -> 165..265, y 4..-4 -> 75..155. Top: z -3..3 downwards -> 85..145.
    // Right: z 3..-3 leftwards -> 185..245. Depth point (0, 0, 0) at (215, 115).
    EXPECT_EQ(view.ClipFrame(kFrontView), (TClipFrame{75, 155, 165, 265, 115, 215}));
    EXPECT_EQ(view.ClipFrame(kTopView), (TClipFrame{85, 145, 165, 265, 115, 215}));
    EXPECT_EQ(view.ClipFrame(kRightView), (TClipFrame{75, 155, 185, 245, 115, 215}));

    // A box 2 px wide in x: each edge is pushed 4 px beyond the marker at 215, and the
    // box takes the edges back: (211 - 215) / 10 and (219 - 215) / 10.
    SetViewModelBox(view, {0.2, 0, 4, -4, 3, -3}, false);
    EXPECT_EQ(view.ClipFrame(kFrontView).left, 211);
    EXPECT_EQ(view.ClipFrame(kFrontView).right, 219);
    EXPECT_NEAR(view.ClipBox().xMin, -0.4, 1e-9);
    EXPECT_NEAR(view.ClipBox().xMax, 0.4, 1e-9);
}

TEST(ClipBox, HitCodesOfEdgesAndCorners) {
    TViewState view = CreateViewState(kViewRect, false);
    SetViewModelBox(view, {5, -5, 4, -4, 3, -3}, false);  // front frame (165, 75)-(265, 155)
    EXPECT_EQ(HitTestClipFrame(view, {263, 77}), kClipHitNone);  // the frame is off
    view.SetClipFrameStyle(kClipFrameGray);
    struct TCase {
        TIntPoint p;
        int code;
    };
    const TCase cases[] = {{{263, 77}, kClipHitTopRight}, {{165, 115}, kClipHitLeft}, {{200, 157}, kClipHitBottom},
                           {{167, 153}, kClipHitBottomLeft}, {{166, 74}, kClipHitTopLeft},
                           {{268, 153}, kClipHitBottom}, {{200, 100}, kClipHitNone}};
    for (const TCase& c : cases) EXPECT_EQ(HitTestClipFrame(view, c.p), c.code) << c.p.x << " " << c.p.y;
}

TEST(ClipBox, AScreenRectangleSetsTheShownAxesWithoutSnapping) {
    struct TCase {
        int type;
        TViewExtents expected;
    };
    // The rectangle (225, 75)-(275, 155): 10..60 px right of the origin, 40 px above and
    // below. The depth point, left outside, moves to the middle and its marker keeps clear
    // of the edges, which therefore stay where the rectangle put them.
    const TCase cases[] = {
        {kFrontView, {6, 1, 4, -4, 10, -10}},
        {kRearView, {-1, -6, 4, -4, 10, -10}},  // x runs to the left
        {kTopView, {6, 1, 10, -10, 4, -4}},
        {kRightView, {10, -10, 4, -4, -1, -6}},  // z runs to the left
        {kLeftView, {10, -10, 4, -4, 6, 1}},
    };
    for (const TCase& c : cases) {
        TViewState view = CreateViewState(kViewRect, false);
        SetProjectionType(view, c.type);
        view.SetGridSpacing({100, 100, 100});
        view.SetGridSnap(true);
        SetClipBoxFromScreenRect(view, {225, 75, 275, 155});
        ExpectBox(view.ClipBox(), c.expected);
        EXPECT_TRUE(view.GridSnap());
        EXPECT_EQ(view.Projection(), c.type);
    }
}

TEST(ClipBox, ADraggedFrameGoesBackIntoTheBox) {
    TViewState view = CreateViewState(kViewRect, false);
    SetViewModelBox(view, {5, -5, 4, -4, 3, -3}, false);
    TClipFrame& frame = view.ClipFrame(kFrontView);
    frame.left = 175;     // x -4
    frame.markerY = 105;  // depth y 1
    UpdateClipBoxFromFrame(view);
    ExpectBox(view.ClipBox(), {5, -4, 4, -4, 3, -3});
    EXPECT_NEAR(view.DepthPoint().y, 1.0, 1e-9);
}

TEST(ClipBox, DraggedEdgesKeepTheirGapToTheMarkersAndToEachOther) {
    const TClipFrame frame{75, 155, 165, 265, 115, 215};
    struct TCase {
        int hit;
        TIntPoint offset;
        TClipFrame expected;
    };
    const TCase cases[] = {
        {kClipHitRight, {20, 9}, {75, 155, 165, 285, 115, 215}},      // only sideways
        {kClipHitTopLeft, {10, 10}, {85, 155, 175, 265, 115, 215}},   // both edges of the corner
        {kClipHitLeft, {60, 0}, {75, 155, 225, 265, 115, 229}},       // the marker moves along
        {kClipHitLeft, {200, 0}, {75, 155, 257, 265, 115, 261}},      // stops 8 px short
        {kClipHitBottom, {0, -100}, {75, 83, 165, 265, 79, 215}},
        {kClipHitNone, {30, 30}, frame},
    };
    for (const TCase& c : cases) EXPECT_EQ(DragClipFrame(frame, c.hit, c.offset), c.expected) << c.hit;
}

}  // namespace
}  // namespace bw
