// The view state's defaults and the seven projections, against hand-worked screen points.
#include <gtest/gtest.h>

#include "core/units/UnitConversion.h"
#include "graphics/ViewState.h"
#include "graphics/ViewTransform.h"
#include "SixteenBitSystem.h"

namespace bw {
namespace {

// An orthographic view: scale 2 pixels per metre, the model origin at the screen point
// (100, 100).
TViewState OrthographicView(int type, const TPoint3D& origin = {}) {
    TViewState view({0, 0, 400, 200}, false);
    view.SetProjection(type);
    view.Mapping(type).scale = 2.0;
    view.Mapping(type).origin = origin;
    view.SetScreenOrigin({100, 100});
    return view;
}

TEST(ViewState, ANewStateHasTheDefaultsOfAView) {
    for (const bool perspective : {false, true}) {
        TViewState view({0, 0, 400, 200}, perspective);
        EXPECT_EQ(view.Projection(), kFrontView);
        EXPECT_EQ(view.Angles(), (TViewAngles{35, -35, 0, perspective ? 15 : 0}));
        EXPECT_EQ(view.Transform().IsParallel(), !perspective);
        for (int type = 1; type <= kProjectionCount; ++type)
            EXPECT_EQ(view.Extents(type), (TViewExtents{10, -10, 10, -10, 10, -10})) << type;
        EXPECT_EQ(view.MouseMode(), kMouseNormal);
        EXPECT_FALSE(view.GridSnap());
        const double unit = LengthFromUser(1.0);
        EXPECT_EQ(view.GridSpacing(), (TPoint3D{unit, unit, unit}));
    }
}

TEST(ViewState, TwoSwapsOfTheSavedViewGiveBackTheViewBeforeThem) {
    TViewState view({0, 0, 400, 200}, false);
    view.SaveViewExtents();
    view.Extents(kTopView).xMax = 3.0;
    view.SetRotation(10, 20, 30);
    view.SwapSavedView();
    EXPECT_EQ(view.Extents(kTopView).xMax, 10.0);
    EXPECT_EQ(view.Angles(), (TViewAngles{35, -35, 0, 0}));
    view.SwapSavedView();
    EXPECT_EQ(view.Extents(kTopView).xMax, 3.0);
    EXPECT_EQ(view.Angles(), (TViewAngles{10, 20, 30, 0}));
}

struct TOrthoCase {
    int type;
    TPoint3D origin;
    TPoint3D model;
    TIntPoint screen;
};

TEST(OrthographicProjection, EachTypeMapsItsTwoAxesWithSymmetricRounding) {
    // Scaled offsets at scale 2: x 1.25 -> 2.5 (rounds to 3), x -1.25 -> -3, y -1 -> -2,
    // z 7 -> 14. Screen y is always 100 minus the y offset.
    const TOrthoCase cases[] = {
        {kFrontView, {}, {1.25, -1, 7}, {103, 102}},    // 100 + 3, 100 - (-2); z ignored
        {kFrontView, {}, {-1.25, 1, 0}, {97, 98}},      // -2.5 rounds away from zero to -3
        {kFrontView, {1, 2, 3}, {1.25, -1, 7}, {101, 106}},  // offsets 0.5 -> 1, -6
        {kRearView, {}, {1.25, -1, 7}, {97, 102}},      // x mirrored: 100 - 3
        {kTopView, {}, {1.25, -1, 7}, {103, 114}},      // z downwards: 100 + 14
        {kBottomView, {}, {1.25, -1, 7}, {103, 86}},    // z upwards: 100 - 14
        {kRightView, {}, {1.25, -1, 7}, {86, 102}},     // z to the left: 100 - 14
        {kLeftView, {}, {1.25, -1, 7}, {114, 102}},     // z to the right: 100 + 14
    };
    for (const TOrthoCase& c : cases) {
        const TViewState view = OrthographicView(c.type, c.origin);
        const TIntPoint p = view.ProjectToScreen(c.model);
        EXPECT_EQ(p.x, c.screen.x) << "type " << c.type;
        EXPECT_EQ(p.y, c.screen.y) << "type " << c.type;
    }
}

TEST(OrthographicProjection, HugeOffsetsStopAtTheWideLimit) {
    TViewState view = OrthographicView(kFrontView);
    view.Mapping(kFrontView).scale = 1e300;
    const TIntPoint p = view.ProjectToScreen({1e10, -1e10, 0});  // offsets overflow to infinity
    EXPECT_EQ(p.x, kWideCoordinateLimit);
    EXPECT_EQ(p.y, kWideCoordinateLimit);
    EXPECT_EQ(view.ProjectToScreen({-1e10, 1e10, 0}).x, -kWideCoordinateLimit);
}

TEST(OrthographicProjection, ScreenPointsGoBackToTheAxesTheViewShows) {
    struct TCase {
        int type;
        TIntPoint screen;
        TPoint3D model;  // 99 where the view leaves the caller's value
    };
    // Inverses of the table above: x = (px - 100) / 2 etc.
    const TCase cases[] = {
        {kFrontView, {103, 102}, {1.5, -1, 99}},
        {kRearView, {97, 102}, {1.5, -1, 99}},
        {kTopView, {103, 114}, {1.5, 99, 7}},
        {kBottomView, {103, 86}, {1.5, 99, 7}},
        {kRightView, {86, 102}, {99, -1, 7}},
        {kLeftView, {114, 102}, {99, -1, 7}},
    };
    for (const TCase& c : cases) {
        TViewState view = OrthographicView(c.type);
        TPoint3D model{99, 99, 99};
        view.ScreenToModel(c.screen, model);
        EXPECT_EQ(model, c.model) << "type " << c.type;
    }
}

TEST(OrthographicProjection, GridSnapRoundsToTheSpacingAndLengthsAreNeverSnapped) {
    TViewState view = OrthographicView(kFrontView);
    view.Mapping(kFrontView).scale = 100.0;
    view.SetScreenOrigin({0, 0});
    view.SetGridSpacing({0.5, 0.5, 0.5});
    EXPECT_DOUBLE_EQ(view.ScreenToModelX(126), 1.26);  // 126 / 100
    view.SetGridSnap(true);
    EXPECT_DOUBLE_EQ(view.ScreenToModelX(126), 1.5);   // 0.5 * round(2.52)
    EXPECT_DOUBLE_EQ(view.ScreenToModelLength(126), 1.26);
    EXPECT_TRUE(view.GridSnap());
    view.SetGridSpacing({0, 0, 0});  // no grid to snap to
    EXPECT_DOUBLE_EQ(view.ScreenToModelX(126), 1.26);

    TViewState side = OrthographicView(kRightView);
    EXPECT_DOUBLE_EQ(side.ScreenToModelLength(10), 5.0);  // 10 px along z at scale 2
}

// A 3D view 400 x 200 at zero angles; parallel: window = viewport, 1 pixel per unit.
TViewState Flat3DView(int perspective) {
    TViewState view({0, 0, 400, 200}, false);
    view.SetProjection(k3DView);
    view.SetRotation(0, 0, 0);
    view.SetPerspective(perspective);
    return view;
}

TEST(Projection3D, ParallelPointsAndTheCoordinateLimits) {
    const TViewState view = Flat3DView(0);
    // Viewport and window centre (200, 100): x = 200 + (10 - 200), y = 100 - (20 - 100).
    EXPECT_EQ(view.ProjectToScreen({10, 20, 0}), (TIntPoint{10, 180}));
    EXPECT_EQ(view.ProjectToScreen({1e12, 0, 0}).x, kWideCoordinateLimit);
    const TViewTransform& t = view.Transform();
    EXPECT_EQ(t.ProjectPoint({1e12, -1e12, 0}, ScreenCoordinateLimit(true)),
              (TIntPoint{kWideCoordinateLimit, kWideCoordinateLimit}));  // 32-bit drawing
    test::SixteenBitSystem sixteenBit;
    EXPECT_EQ(t.ProjectPoint({1e12, -1e12, 0}, ScreenCoordinateLimit(true)), (TIntPoint{32000, 32000}));
    EXPECT_EQ(t.ProjectPoint({-1e12, 0, 0}, ScreenCoordinateLimit(false)).x, -kWideCoordinateLimit);
}

TEST(Projection3D, PerspectiveDividesByTheTransformedDepthInDrawingAndFitting) {
    // 90 degrees: factor 1/tan(45) = 1; window x -2..2 gives eye distance 1 * 4 / 2 = 2 and
    // scale 1 * 400 / 2 = 200 pixels per window unit; window centre 0, viewport (200, 100).
    TViewState view = Flat3DView(90);
    view.Transform().SetWindow(-2, -1, 2, 1);
    const TViewTransform& t = view.Transform();
    // The points keep clear of whole pixels, since the screen point is truncated.
    EXPECT_NEAR(t.EyeDistance(), 2.0, 1e-12);
    EXPECT_EQ(view.ProjectToScreen({0.995, 0, 0}), (TIntPoint{299, 100}));   // 200 + 200 * 0.995 / 2
    EXPECT_EQ(view.ProjectToScreen({0.9975, 0, 1}), (TIntPoint{399, 100}));  // 200 + 200 * 0.9975 / (2 - 1)
    EXPECT_EQ(view.ProjectToScreen({0, 0.5025, 0}), (TIntPoint{200, 49}));   // 100 - 200 * 0.5025 / 2
    // At or behind the eye: no division by zero and no mirror image, the point goes to
    // the limit on its own side.
    EXPECT_EQ(view.ProjectToScreen({1, -1, 5}), (TIntPoint{kWideCoordinateLimit, kWideCoordinateLimit}));
    EXPECT_EQ(view.ProjectToScreen({-1, 0, 2}).x, -kWideCoordinateLimit);

    // Yaw 90 turns (1, 0, 1) into (1, 0, -1): depth 2 + 1 = 3, u = 1 / 3 * 2, and the
    // screen x 200 + 200 * 1 / 3 = 266.7 is the same point (200 + u * 100).
    view.SetRotation(0, 90, 0);
    const TWindowPoint w = t.PerspectiveProject({1, 0, 1});
    EXPECT_NEAR(w.u, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(w.v, 0.0, 1e-12);
    EXPECT_EQ(view.ProjectToScreen({1, 0, 1}).x, 266);
}

TEST(Projection3D, ParallelWindowPointsAreTheTransformedOnes) {
    TViewState view = Flat3DView(0);
    view.SetRotation(0, 90, 0);  // x' = z, y' = y
    const TWindowPoint w = view.Transform().PerspectiveProject({1, 2, 3});
    EXPECT_NEAR(w.u, 3.0, 1e-12);
    EXPECT_NEAR(w.v, 2.0, 1e-12);
}

TEST(Projection3D, TheSubKindIsTheOrthographicViewItResemblesMost) {
    struct TCase {
        int pitch, yaw, roll, kind;
    };
    // Zero angles look along -z: front. Yaw 90 brings the x axis to the viewer and the
    // rotated (1, 1, 1) has x' = z = 1 > 0: right. Yaw 180 turns z away: rear.
    const TCase cases[] = {{0, 0, 0, kFrontView}, {0, 90, 0, kRightView}, {0, 180, 0, kRearView},
                           {0, -90, 0, kLeftView}, {35, -35, 0, kFrontView}};
    for (const TCase& c : cases) {
        TViewState view = Flat3DView(0);
        view.SetRotation(c.pitch, c.yaw, c.roll);
        EXPECT_EQ(view.ViewProjectionKind(), c.kind) << c.pitch << " " << c.yaw;
    }
    TViewState view = Flat3DView(0);
    view.SetRotation(0, 90, 0);
    EXPECT_EQ(view.ViewProjectionKind(), kRightView);
    view.SetRotation(0, 0, 0);  // a new rotation computes the kind again
    EXPECT_EQ(view.ViewProjectionKind(), kFrontView);
}

TEST(Projection3D, TheInverseRotationTurnsARotatedPointBack) {
    TViewState view = Flat3DView(0);
    view.SetRotation(35, -35, 20);
    const TPoint3D p{1.5, -2, 4};
    const TPoint3D back = view.InverseRotate(view.Transform().TransformPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-12);
    EXPECT_NEAR(back.y, p.y, 1e-12);
    EXPECT_NEAR(back.z, p.z, 1e-12);
}

}  // namespace
}  // namespace bw
