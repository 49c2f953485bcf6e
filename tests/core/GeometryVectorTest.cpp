#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

TEST(GeometryVector, ParallelMeansSameDirection) {
    struct Case {
        TPoint3D u, v;
        bool parallel;
    };
    const Case cases[] = {
        {{1, 0, 0}, {2, 0, 0}, true},
        {{1, 0, 0}, {-1, 0, 0}, false},  // opposite directions
        {{0, 0, 0}, {3, -4, 5}, true},   // a zero vector is parallel to everything
        {{3, -4, 5}, {0, 0, 0}, true},
        {{1, 0, 0}, {1, 0.0001, 0}, true},  // cosine 0.999999995
        {{1, 0, 0}, {1, 0.001, 0}, false},  // cosine 0.9999995
    };
    for (const Case& c : cases)
        EXPECT_EQ(AreParallel(c.u, c.v), c.parallel)
            << c.u.x << "," << c.u.y << "," << c.u.z << " / " << c.v.x << "," << c.v.y << ","
            << c.v.z;
}

TEST(GeometryVector, ToleranceOfNearlyEqualAndZeroVectors) {
    EXPECT_TRUE(NearlyEqual(0.0, 1e-13));
    EXPECT_FALSE(NearlyEqual(0.0, 1e-11));
    EXPECT_TRUE(IsZeroVector(1e-13, -1e-13, 0.0));
    EXPECT_FALSE(IsZeroVector(0.0, 0.0, 1e-11));
    EXPECT_EQ(UnitVector3({1e-13, 0, 0}), TPoint3D{});
    EXPECT_DOUBLE_EQ(CosineBetween({0, 0, 0}, {1, 2, 3}), 1.0);
    EXPECT_DOUBLE_EQ(CosineBetween({1, 0, 0}, {1, 1, 0}), std::sqrt(0.5));
}

TEST(GeometryVector, ProductsAndParts) {
    EXPECT_EQ(Cross3({1, 0, 0}, {0, 1, 0}), (TPoint3D{0, 0, 1}));
    EXPECT_EQ(Cross3({0, 0, 1}, {1, 0, 0}), (TPoint3D{0, 1, 0}));
    EXPECT_EQ(Cross3({2, 3, 4}, {5, 6, 7}), (TPoint3D{-3, 6, -3}));
    EXPECT_DOUBLE_EQ(Dot3({2, 3, 4}, {5, 6, 7}), 56.0);
    EXPECT_DOUBLE_EQ(Length3({3, 4, 12}), 13.0);
    EXPECT_DOUBLE_EQ(Distance3({1, 1, 1}, {4, 5, 1}), 5.0);
    EXPECT_EQ(PerpendicularPart({3, 4, 0}, {2, 0, 0}), (TPoint3D{0, 4, 0}));
    EXPECT_TRUE(ArePerpendicular({1, 0, 0}, {0, 5, 0}));
    EXPECT_FALSE(ArePerpendicular({1, 0, 0}, {1e-3, 1, 0}));
}

TEST(GeometryVector, AngleFromCosineSnapsToQuarterTurns) {
    EXPECT_DOUBLE_EQ(AngleFromCosine(1e-13), std::numbers::pi / 2);
    EXPECT_EQ(AngleFromCosine(1.0 - 1e-13), 0.0);
    EXPECT_DOUBLE_EQ(AngleFromCosine(-1.0 + 1e-13), std::numbers::pi);
    EXPECT_DOUBLE_EQ(AngleFromCosine(0.5), std::numbers::pi / 3);
}

TEST(GeometryVector, QuadraticRoots) {
    double r1 = -1, r2 = -1;
    QuadraticRoots(1, -3, 2, r1, r2);  // (t - 1)(t - 2)
    EXPECT_DOUBLE_EQ(r1, 2.0);
    EXPECT_DOUBLE_EQ(r2, 1.0);
    QuadraticRoots(1, 0, 1, r1, r2);  // no real roots
    EXPECT_EQ(r1, 0.0);
    EXPECT_EQ(r2, 0.0);
    r1 = r2 = -1;
    QuadraticRoots(0, 2, 1, r1, r2);  // not a quadratic
    EXPECT_EQ(r1, 0.0);
    EXPECT_EQ(r2, 0.0);
}

TEST(GeometryPlane, SetBoxStoresInItsOwnOrder) {
    TBox2D box;
    SetBox(box, 1, 2, 3, 4);
    EXPECT_EQ(box, (TBox2D{2, 1, 4, 3}));
}

TEST(GeometryPlane, BoxUnionAndOverlap) {
    const TBox2D a{0, 0, 2, 2}, b{3, 1, 1, 5};  // b's corners given high x first
    EXPECT_EQ(UnionBox(a, b), (TBox2D{0, 0, 3, 5}));
    TBox2D common{9, 9, 9, 9};
    EXPECT_TRUE(OverlapBoxes(a, b, common));
    EXPECT_EQ(common, (TBox2D{1, 1, 2, 2}));
    EXPECT_FALSE(OverlapBoxes(a, TBox2D{5, 5, 6, 6}, common));
    EXPECT_EQ(common, TBox2D{});
}

TEST(GeometryPlane, LineMeetingParameters) {
    double t = 0, u = 0;
    ASSERT_TRUE(LineMeetingParameters({0, 0}, {2, 0}, {1, -1}, {1, 3}, t, u));
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(u, 0.25);
    EXPECT_TRUE(MeetsOnBothSegments(t, u));
    EXPECT_TRUE(MeetsOnBothSegments(1.000005, -0.000005));
    EXPECT_FALSE(MeetsOnBothSegments(1.0001, 0.5));
    EXPECT_FALSE(LineMeetingParameters({0, 0}, {1, 1}, {0, 1}, {1, 2}, t, u));  // parallel
}

TEST(GeometryPlane, IntegerRectangles) {
    TIntRect r;
    SetRect4(r, 10, 20, 30, 40);
    EXPECT_EQ(r, (TIntRect{10, 20, 30, 40}));
    EXPECT_FALSE(IsRectEmpty(r));
    EXPECT_TRUE(IsRectEmpty({10, 20, 10, 40}));
    DeflateRect(r, 2, 3);
    EXPECT_EQ(r, (TIntRect{12, 23, 28, 37}));
    OffsetRect(r, -12, 1);
    EXPECT_EQ(r, (TIntRect{0, 24, 16, 38}));

    EXPECT_EQ(UnionRect({0, 0, 5, 5}, {3, -2, 8, 4}), (TIntRect{0, -2, 8, 5}));
    EXPECT_EQ(UnionRect({0, 0, 5, 5}, {7, 7, 7, 9}), (TIntRect{0, 0, 5, 5}));  // empty adds nothing
    TIntRect common{1, 1, 1, 1};
    EXPECT_TRUE(OverlapRects({0, 0, 5, 5}, {3, -2, 8, 4}, common));
    EXPECT_EQ(common, (TIntRect{3, 0, 5, 4}));
    EXPECT_FALSE(OverlapRects({0, 0, 5, 5}, {5, 0, 8, 5}, common));  // edges only touch
    EXPECT_EQ(common, TIntRect{});

    EXPECT_TRUE(PointStrictlyInRect({1, 1}, {0, 0, 5, 5}));
    EXPECT_FALSE(PointStrictlyInRect({0, 3}, {0, 0, 5, 5}));
    EXPECT_EQ(MaxInt(-3, 2), 2);
    EXPECT_EQ(MinInt(-3, 2), -3);
}

TEST(GeometryPlane, SegmentIntersection) {
    struct Case {
        TIntPoint a1, a2, b1, b2;
        bool crosses;
        TIntPoint meet;
    };
    const Case cases[] = {
        {{0, 0}, {100, 100}, {0, 100}, {100, 0}, true, {50, 50}},
        // horizontal against vertical: empty bounding rectangles skip the box test
        {{0, 50}, {100, 50}, {30, 0}, {30, 100}, true, {30, 50}},
        {{0, 0}, {1000, 10}, {500, -300}, {500, 700}, true, {500, 5}},
        {{0, 0}, {100, 100}, {200, 0}, {300, -100}, false, {}},   // apart
        {{0, 0}, {100, 0}, {100, 0}, {100, 100}, false, {}},      // touching ends only
        {{0, 0}, {100, 100}, {10, 0}, {110, 100}, false, {}},     // parallel
        {{0, 0}, {100, 100}, {200, 300}, {300, 200}, false, {}},  // lines cross beyond the ends
    };
    for (const Case& c : cases) {
        TIntPoint meet{-1, -1};
        const bool crosses = SegmentsIntersect(c.a1, c.a2, c.b1, c.b2, meet);
        EXPECT_EQ(crosses, c.crosses) << c.b1.x << "," << c.b1.y;
        if (crosses && c.crosses) {
            EXPECT_LE(std::abs(meet.x - c.meet.x), 2) << meet.x;
            EXPECT_LE(std::abs(meet.y - c.meet.y), 2) << meet.y;
        }
    }
}

TEST(GeometryPlane, IntegerPointsOnFileAreTwoBigEndianLongs) {
    test::HeadlessPlatform platform;
    test::TempDir dir;
    const std::string path = dir.File("points.bin");
    {
        TBinaryDataFile file(path);
        TFileOpenRequest request = TFileOpenRequest::ForReplacing();
        request.showErrors = 0;
        ASSERT_TRUE(file.Open(request));
        EXPECT_EQ(WriteIntPoint(file, {1, -2}), 0);
        EXPECT_EQ(WriteIntPoint(file, {0x12345678, 7}), 0);
        ASSERT_EQ(file.Close(0), 0);
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    const std::vector<unsigned char> expected = {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE,
                                                 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 7};
    EXPECT_EQ(bytes, expected);

    // Read back; a point cut short by the end of the file reports the file's error.
    std::ofstream(path, std::ios::binary | std::ios::app).write("\0\0\0\5\0", 5);
    TBinaryDataFile file(path);
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    ASSERT_TRUE(file.Open(request));
    TIntPoint p;
    EXPECT_EQ(ReadIntPoint(file, p), 0);
    EXPECT_EQ(p, (TIntPoint{1, -2}));
    EXPECT_EQ(ReadIntPoint(file, p), 0);
    EXPECT_EQ(p, (TIntPoint{0x12345678, 7}));
    EXPECT_NE(ReadIntPoint(file, p), 0);
    EXPECT_EQ(p.x, 5);
}

}  // namespace
}  // namespace bw
