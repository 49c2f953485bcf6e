// The arrow helpers of the model windows: the load arrow ends for each direction code
// and the straight arrows between screen points.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "tests/support/TestSupport.h"
#include "views/ArrowHelpers.h"

namespace bw {
namespace {

// Axis k (signed) moves by (10 k, 100 k): every offset tells its axis and sign.
class AxisOffsets : public TLoadArrowOffsets {
public:
    TIntPoint Offset(int signedAxis) const override { return {10 * signedAxis, 100 * signedAxis}; }
};

TIntPoint Moved(int signedAxis) { return {1000 + 10 * signedAxis, 2000 + 100 * signedAxis}; }

TEST(ArrowHelpers, LoadArrowEndsForEachCodeAndSign) {
    const TIntPoint p0{1000, 2000}, untouched{-1, -1};
    struct TCase {
        int code;
        double value;
        bool centred, reversed, arcs;
        TIntPoint point, end;
    };
    const TCase cases[] = {
        // Other codes leave both points alone.
        {0, 1, false, false, true, p0, untouched},
        {7, 1, false, false, true, p0, untouched},
        // Forces: along the axis from the point, against it when reversed; a negative
        // reversed value swaps the two ends.
        {2, 5, false, false, true, p0, Moved(2)},
        {2, -5, false, false, true, p0, Moved(2)},
        {2, 5, false, true, true, p0, Moved(-2)},
        {2, -5, false, true, true, Moved(-2), p0},
        // Centred: against the axis for 0 or more, along it for a negative value.
        {3, 0, true, false, true, p0, Moved(-3)},
        {3, -1, true, false, true, p0, Moved(3)},
        // Moments with arcs: the two ends on opposite sides of the point, whatever the sign.
        {4, 1, false, false, true, Moved(1), Moved(-1)},
        {6, -1, true, true, true, Moved(3), Moved(-3)},
        // Without arcs a negative moment gives the opposite offset of a positive one.
        {5, 2, false, false, false, p0, Moved(-2)},
        {5, -2, false, false, false, p0, Moved(2)},
    };
    const AxisOffsets offsets;
    for (const TCase& c : cases) {
        TIntPoint point = p0, end = untouched;
        LoadArrowEnds(offsets, c.code, point, end, c.value, c.centred, c.reversed, c.arcs);
        EXPECT_EQ(point, c.point) << "code " << c.code << " value " << c.value;
        EXPECT_EQ(end, c.end) << "code " << c.code << " value " << c.value;
    }
}

TEST(ArrowHelpers, StylesPackAsTheArrowPrimitivesTakeThem) {
    EXPECT_EQ(ArrowStyleSmall.PackedHead(), (5 << 16) | 2);
    EXPECT_EQ(ArrowStyleForce.PackedPen(), 2u);
    EXPECT_EQ(ArrowStyleMomentVector.PackedPen(), 0x10002u);
    EXPECT_EQ(ArrowStyleSmall.maximumLength, 50);
    EXPECT_EQ(ArrowStyleForce.minimumLength, 10);
    EXPECT_EQ(ArrowStyleForce.maximumLength, 75);
}

class ScreenArrows : public ::testing::Test {
protected:
    ScreenArrows() { dc.Begin(nullptr, false); }
    ~ScreenArrows() override { dc.End(); }

    // The filled heads' corners.
    std::vector<std::vector<TIntPoint>> Heads() const {
        std::vector<std::vector<TIntPoint>> heads;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == TDrawOp::Kind::FillPolygon || op.kind == TDrawOp::Kind::DrawPolygon)
                heads.push_back(op.points);
        return heads;
    }

    test::HeadlessPlatform platform;
    TRecordingContext dc{{0, 0, 200, 100}};
};

TEST_F(ScreenArrows, BothEndsOutsideTheVisibleAreaDrawNothingEvenAcrossIt) {
    DrawScreenArrow(dc, -50, 50, 250, 50);
    EXPECT_TRUE(dc.ops.empty());
    DrawScreenArrow(dc, 20, 50, 250, 50);
    EXPECT_FALSE(dc.ops.empty());
    EXPECT_EQ(dc.GetPenWidth(), 2);
}

// Head length 5 points is 7 pixels at 96 dots per inch: the inner tip lies 7 pixels
// before the outer one, moved in x only on a horizontal arrow.
TEST_F(ScreenArrows, DoubleHeadOneBehindTheOtherUnlessShiftIsHeld) {
    dc.SetPenWidth(1);
    DrawArrowBetween(dc, 20, 50, 120, 50, 5.9, 2.0);
    EXPECT_EQ(dc.GetPenWidth(), 1);
    const std::vector<std::vector<TIntPoint>> heads = Heads();
    ASSERT_EQ(heads.size(), 2u);
    const auto hasPoint = [](const std::vector<TIntPoint>& corners, const TIntPoint& p) {
        for (const TIntPoint& c : corners)
            if (c == p) return true;
        return false;
    };
    EXPECT_TRUE(hasPoint(heads[0], {113, 50}));
    EXPECT_TRUE(hasPoint(heads[1], {120, 50}));

    dc.ops.clear();
    platform.keys.Press(plat::Key::Shift);
    DrawArrowBetween(dc, 20, 50, 120, 50, 5, 2);
    EXPECT_TRUE(dc.ops.empty());
}

// A moment about z in the front view: a curved arrow with moment arcs, else a straight
// arrow with two heads.
TEST_F(ScreenArrows, MomentArrowsCurvedWithMomentArcsElseDoubleHeaded) {
    const TViewState state = CreateViewState({0, 0, 200, 100}, false);
    TModelArrow moment;
    moment.vector = {1, 0, 0};
    const auto arcs = [&] {
        int n = 0;
        for (const TDrawOp& op : dc.ops) n += op.kind == TDrawOp::Kind::Arc;
        return n;
    };
    DrawMomentArrow(dc, state, moment, false, true);
    EXPECT_GT(arcs(), 0);
    dc.ops.clear();
    DrawMomentArrow(dc, state, moment, false, false);
    EXPECT_EQ(arcs(), 0);
    EXPECT_EQ(Heads().size(), 2u);
    dc.ops.clear();
    DrawForceArrow(dc, state, moment);
    EXPECT_EQ(Heads().size(), 1u);
}

}  // namespace
}  // namespace bw
