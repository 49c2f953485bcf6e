#include <gtest/gtest.h>

#include <cmath>

#include "core/containers/Allocation.h"
#include "sections/OutlineEditing.h"
#include "sections/SectionLibrary.h"

namespace bw {
namespace {

void ExpectBounds(const TSectionOutline& o, double top, double left, double bottom, double right) {
    const TOutlineBounds b = GetOutlineBounds(o);
    EXPECT_NEAR(b.top, top, 1e-7);
    EXPECT_NEAR(b.left, left, 1e-7);
    EXPECT_NEAR(b.bottom, bottom, 1e-7);
    EXPECT_NEAR(b.right, right, 1e-7);
}

TEST(OutlineTest, BoundsOfEmptyAndStandardOutlines) {
    TSectionOutline empty;
    ExpectBounds(empty, 0.0001, -0.0001, -0.0001, 0.0001);

    TSectionOutline i;
    BuildShapeOutline(kShapeISection, 1, 0.15, 0.3, 0.008, 0.012, 0, 0, 0, 0, i);
    EXPECT_EQ(i.RectCount(), 3);
    EXPECT_EQ(i.ElementCount(), 3);
    ExpectBounds(i, 0.15, -0.075, -0.15, 0.075);
    EXPECT_NEAR(i.rects[1].right - i.rects[1].left, 0.008, 1e-7);  // the web

    // Tubes and bars take their diameter from B and ignore D.
    TSectionOutline tube;
    BuildShapeOutline(kShapeTube, 1, 0.1, 7.0, 0.005, 0, 0, 0, 0, 0, tube);
    ASSERT_EQ(tube.EllipseCount(), 1);
    EXPECT_EQ(tube.ellipses[0].kind, kOutlineRing);
    ExpectBounds(tube, 0.05, -0.05, -0.05, 0.05);
    TSectionOutline bar;
    BuildShapeOutline(kShapeRoundBar, 1, 0.04, 9.0, 0, 0, 0, 0, 0, 0, bar);
    ASSERT_EQ(bar.EllipseCount(), 1);
    EXPECT_EQ(bar.ellipses[0].kind, kOutlineSolidEllipse);
    EXPECT_FLOAT_EQ(bar.ellipses[0].ay, 0.02f);

    TSectionOutline z;
    BuildShapeOutline(kShapeZSection, 1, 0, 0.2, 0, 0.002, 0.02, 0, 0.07, 0.06, z);
    ASSERT_EQ(z.RectCount(), 5);
    ExpectBounds(z, 0.1, -0.069, -0.1, 0.059);

    for (int shape : {0, 13, -1}) {
        TSectionOutline none;
        BuildShapeOutline(shape, 1, 0.1, 0.1, 0.01, 0.01, 0, 0, 0, 0, none);
        EXPECT_EQ(none.ElementCount(), 0) << shape;
    }
}

TEST(OutlineTest, PolygonsStopAtOneHundred) {
    TSectionOutline o;
    for (int k = 0; k < 100; ++k) ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 3, 1, 0, o), 1);
    EXPECT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 3, 1, 0, o), 0);
    EXPECT_EQ(o.PolygonCount(), 100);
    EXPECT_EQ(DuplicateOutlinePolygon(o, 1, 0.1, 0.1), 0);
    EXPECT_EQ(o.PolygonCount(), 100);

    TSectionOutline full;
    {
        ScopedAllocationFailure failure(0);
        EXPECT_FALSE(AddOutlineRect(kOutlineSolidRect, 1, 0, 1, 1, 0, 0, 0, full));
    }
    EXPECT_EQ(full.ElementCount(), 0);
}

TEST(OutlineEditingTest, RotatingMirroringAndScalingRectangles) {
    TSectionOutline o;
    AddOutlineRect(kOutlineSolidRect, 1, -0.1, 0.05, 0.1, -0.05, 0.01, 0.02, o);
    RotateOutlineRect(o, 1, M_PI / 2, 0, 0);
    EXPECT_NEAR(o.rects[0].left, -0.05, 1e-7);
    EXPECT_NEAR(o.rects[0].right, 0.05, 1e-7);
    EXPECT_NEAR(o.rects[0].top, 0.1, 1e-7);
    EXPECT_NEAR(o.rects[0].bottom, -0.1, 1e-7);
    EXPECT_EQ(o.rects[0].sideThickness, 0.01f);

    TSectionOutline e;
    AddOutlineRect(kOutlineSolidRect, 1, -0.1, 0.05, 0.1, -0.05, 0, 0, e);
    RotateOutlineRect(e, 1, M_PI / 4, 0, 0);
    const double half = 0.15 / std::sqrt(2.0);  // (0.1 + 0.05) cos 45
    EXPECT_NEAR(e.rects[0].right, half, 1e-7);
    EXPECT_NEAR(e.rects[0].top, half, 1e-7);

    TSectionOutline m;
    AddOutlineRect(kOutlineSolidRect, 1, 0.1, 0.3, 0.4, 0.2, 0, 0, m);
    MirrorOutlineRect(m, 1, 1, 0.0);
    EXPECT_FLOAT_EQ(m.rects[0].left, -0.4f);
    EXPECT_FLOAT_EQ(m.rects[0].right, -0.1f);
    MirrorOutlineRect(m, 1, 2, 0.0);
    EXPECT_FLOAT_EQ(m.rects[0].top, -0.2f);
    EXPECT_FLOAT_EQ(m.rects[0].bottom, -0.3f);
    ScaleOutlineRect(m, 1, 2.0, -1.0);
    EXPECT_LT(m.rects[0].left, m.rects[0].right);
    EXPECT_GT(m.rects[0].top, m.rects[0].bottom);
    EXPECT_FLOAT_EQ(m.rects[0].top, 0.3f);

    double x = 1, y = 0;
    RotatePoint(x, y, 1, 1, M_PI / 2);
    EXPECT_NEAR(x, 2.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
}

TEST(OutlineEditingTest, DeletingDuplicatingAndMovingElements) {
    TSectionOutline o;
    for (int k = 1; k <= 3; ++k) {
        AddOutlinePolygon(kOutlineSolidPolygon, 2, static_cast<int16_t>(k), 0, o);
        o.polygons[k - 1].points[1] = {float(k), 0.0f};
    }
    DeleteOutlinePolygon(o, 2);
    DeleteOutlinePolygon(o, 9);
    ASSERT_EQ(o.PolygonCount(), 2);
    EXPECT_EQ(o.polygons[1].material, 3);
    EXPECT_EQ(o.ElementCount(), 2);
    ASSERT_EQ(DuplicateOutlinePolygon(o, 1, 0.5, -0.5), 1);
    ASSERT_EQ(o.PolygonCount(), 3);
    EXPECT_FLOAT_EQ(o.polygons[2].points[1].x, 1.5f);
    EXPECT_FLOAT_EQ(o.polygons[2].points[1].y, -0.5f);
    EXPECT_EQ(o.polygons[2].material, 1);

    AddOutlineEllipse(kOutlineRing, 2, 0, 0, 0.1, 0.2, 0.01, o);
    ASSERT_TRUE(DuplicateOutlineEllipse(o, 1, 1, 2));
    MoveOutlineEllipse(o, 2, 1, 1);
    ScaleOutlineEllipse(o, 2, 2, 3);
    EXPECT_FLOAT_EQ(o.ellipses[1].cx, 4.0f);
    EXPECT_FLOAT_EQ(o.ellipses[1].cy, 9.0f);
    EXPECT_FLOAT_EQ(o.ellipses[1].ay, 0.6f);
    EXPECT_FLOAT_EQ(o.ellipses[1].thickness, 0.01f);
    DeleteOutlineEllipse(o, 1);
    EXPECT_EQ(o.EllipseCount(), 1);
    EXPECT_EQ(o.ElementCount(), 4);
}

TEST(OutlineEditingTest, PointTestsFollowTheTrueShapes) {
    TOutlineEllipse flat{kOutlineSolidEllipse, 1, 0, 0, 0.2f, 0.05f, 0};
    EXPECT_TRUE(PointInOutlineEllipse(0.19, 0.0, flat));
    EXPECT_TRUE(PointInOutlineEllipse(0.0, 0.049, flat));
    EXPECT_FALSE(PointInOutlineEllipse(0.15, 0.04, flat));  // inside a circle of radius a only

    TOutlineEllipse ring{kOutlineRing, 1, 0, 0, 0.1f, 0.1f, 0.01f};
    EXPECT_TRUE(PointInOutlineEllipse(0.095, 0, ring));
    EXPECT_FALSE(PointInOutlineEllipse(0.05, 0, ring));

    TOutlineRect box{kOutlineHollowBox, 1, -0.1f, 0.1f, 0.1f, -0.1f, 0.01f, 0.02f};
    EXPECT_TRUE(PointInOutlineRect(-0.095, 0.0, box));   // side wall, away from the corners
    EXPECT_TRUE(PointInOutlineRect(0.0, 0.09, box));     // top wall
    EXPECT_TRUE(PointInOutlineRect(0.095, -0.095, box)); // corner
    EXPECT_FALSE(PointInOutlineRect(0.0, 0.0, box));     // the hole
    EXPECT_FALSE(PointInOutlineRect(0.2, 0.0, box));
}

TEST(OutlineEditingTest, EnclosingElements) {
    TSectionOutline o;
    AddOutlineRect(kOutlineHollowBox, 1, -0.1, 0.1, 0.1, -0.1, 0.01, 0.01, o);
    AddOutlineRect(kOutlineSolidRect, 2, -0.098, 0.02, -0.092, -0.02, 0, 0, o);  // in the side wall
    AddOutlineRect(kOutlineSolidRect, 3, -0.099, 0.099, -0.095, 0.095, 0, 0, o);  // in a corner
    AddOutlineRect(kOutlineSolidRect, 4, -0.05, 0.05, 0.05, -0.05, 0, 0, o);      // in the hole
    int cls = 0, index = 0, material = -1;
    ASSERT_TRUE(FindEnclosingElement(o, kClassRect, 2, cls, index));
    EXPECT_EQ(cls, kClassRect);
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(GetEnclosingMaterial(o, kClassRect, 3, material));
    EXPECT_EQ(material, 1);
    EXPECT_FALSE(GetEnclosingMaterial(o, kClassRect, 4, material));
    EXPECT_EQ(material, 0);
    EXPECT_FALSE(FindEnclosingElement(o, kClassRect, 1, cls, index));  // not by itself

    TSectionOutline rings;
    AddOutlineEllipse(kOutlineRing, 1, 0, 0, 0.1, 0.1, 0.01, rings);
    AddOutlineEllipse(kOutlineSolidEllipse, 2, 0, 0, 0.01, 0.01, 0, rings);
    EXPECT_FALSE(FindEnclosingElement(rings, kClassEllipse, 2, cls, index));
    AddOutlineEllipse(kOutlineSolidEllipse, 3, 0, 0, 0.1, 0.1, 0, rings);
    ASSERT_TRUE(FindEnclosingElement(rings, kClassEllipse, 2, cls, index));
    EXPECT_EQ(index, 3);

    // A polygon encloses by its points and its box; a thin line never encloses.
    TSectionOutline poly;
    AddOutlinePolygon(kOutlineSolidPolygon, 3, 5, 0, poly);
    poly.polygons[0].points[0] = {0, 0};
    poly.polygons[0].points[1] = {1, 0};
    poly.polygons[0].points[2] = {0, 1};
    AddOutlineRect(kOutlineSolidRect, 6, 0.1, 0.3, 0.3, 0.1, 0, 0, poly);
    AddOutlineRect(kOutlineSolidRect, 7, 0.5, 0.9, 0.9, 0.5, 0, 0, poly);
    EXPECT_TRUE(GetEnclosingMaterial(poly, kClassRect, 1, material));
    EXPECT_EQ(material, 5);
    EXPECT_FALSE(FindEnclosingElement(poly, kClassRect, 2, cls, index));
    poly.polygons[0].kind = kOutlineThinLine;
    EXPECT_FALSE(FindEnclosingElement(poly, kClassRect, 1, cls, index));
    EXPECT_TRUE(OutlineUsesMaterial(poly, 7));
    EXPECT_FALSE(OutlineUsesMaterial(poly, 8));
}

TEST(OutlineEditingTest, RecognisingStandardShapes) {
    struct Case {
        int built;
        double B, D, tw, tf;
        int expected;
        double t1, t2;
    } cases[] = {
        {kShapeISection, 0.15, 0.3, 0.008, 0.012, kShapeISection, 0.008, 0.012},
        {kShapeChannel, 0.075, 0.15, 0.006, 0.0095, kShapeChannel, 0.006, 0.0095},
        {kShapeEqualAngle, 0.1, 0.1, 0.008, 0.008, kShapeEqualAngle, 0.008, 0.008},
        {kShapeUnequalAngle, 0.075, 0.125, 0.008, 0.008, kShapeUnequalAngle, 0.008, 0.008},
        {kShapeTee, 0.2, 0.2, 0.02, 0.02, kShapeTee, 0.02, 0.02},
        {kShapeRHS, 0.1, 0.2, 0.005, 0.006, kShapeRHS, 0.005, 0.006},
        {kShapeSHS, 0.1, 0.1, 0.005, 0.005, kShapeSHS, 0.005, 0.005},
        {kShapeTube, 0.1, 0.1, 0.004, 0, kShapeTube, 0.004, 0.004},
        {kShapeRoundBar, 0.03, 0.03, 0, 0, kShapeRoundBar, 0, 0},
        {kShapeFlatBar, 0.1, 0.01, 0, 0, kShapeFlatBar, 0, 0},
    };
    for (const Case& c : cases) {
        TSectionOutline o;
        BuildShapeOutline(c.built, 1, c.B, c.D, c.tw, c.tf, 0, 0, 0, 0, o);
        const TRecognizedShape r = RecognizeOutlineShape(o);
        EXPECT_EQ(r.shape, c.expected) << c.built;
        EXPECT_NEAR(r.B, c.B, 1e-6) << c.built;
        EXPECT_NEAR(r.t1, c.t1, 1e-6) << c.built;
        EXPECT_NEAR(r.t2, c.t2, 1e-6) << c.built;
    }
    TSectionOutline lipped;
    BuildShapeOutline(kShapeCSection, 1, 0.075, 0.2, 0, 0.002, 0.02, 0, 0, 0, lipped);
    EXPECT_EQ(RecognizeOutlineShape(lipped).shape, 0);
}

TEST(OutlineEditingTest, InterpolatingBetweenOutlinesOfOneStructure) {
    TSectionOutline a, b, other;
    BuildShapeOutline(kShapeISection, 1, 0.1, 0.2, 0.006, 0.01, 0, 0, 0, 0, a);
    BuildShapeOutline(kShapeISection, 2, 0.2, 0.4, 0.01, 0.02, 0, 0, 0, 0, b);
    b.rects[1].kind = kOutlineSolidRect;
    BuildShapeOutline(kShapeTee, 1, 0.1, 0.1, 0.01, 0.01, 0, 0, 0, 0, other);
    ASSERT_TRUE(SameOutlineStructure(a, b));
    EXPECT_FALSE(SameOutlineStructure(a, other));

    TSectionOutline at0, at1, half, none;
    InterpolateOutline(a, b, at0, 0.0);
    InterpolateOutline(a, b, at1, 1.0);
    InterpolateOutline(a, b, half, 0.5);
    InterpolateOutline(a, other, none, 0.5);
    EXPECT_EQ(none.ElementCount(), 0);
    ASSERT_EQ(at1.RectCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(at0.rects[i].left, a.rects[i].left);
        EXPECT_FLOAT_EQ(at1.rects[i].top, b.rects[i].top);
        EXPECT_FLOAT_EQ(at1.rects[i].flangeThickness, b.rects[i].flangeThickness);
        EXPECT_EQ(at1.rects[i].material, 1);  // a's materials
    }
    EXPECT_NEAR(half.rects[0].top, 0.15, 1e-7);
}

}  // namespace
}  // namespace bw
