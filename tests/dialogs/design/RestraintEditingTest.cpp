// The edits of a design entry's lateral restraint points made by the Bending page's
// buttons and count field and by the Generate Lateral Restraints dialog.
#include "dialogs/design/RestraintEditing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bw::test {
namespace {

using RestraintType::Continuous;
using RestraintType::Full;
using RestraintType::FullRotational;
using RestraintType::Lateral;
using RestraintType::Partial;

// The points' positions, to the micrometre, so that spans worked out in floating point
// compare with their values.
std::vector<double> Positions(const TRestraintPointList& points) {
    // Points count from 1 and are returned in list order, so a comparison also checks the order. A
    // third such as 3.3333333 becomes 3.333333.
    std::vector<double> out;
    for (int i = 1; i <= points.GetCount(); ++i) out.push_back(std::round(points.GetPosition(i) * 1e6) / 1e6);
    return out;
}

// Reset leaves the two end points, at 0 and at the given length, so each test starts from a bare
// member.
TRestraintPointList Member(double length) {
    TRestraintPointList points;
    points.Reset(length);
    return points;
}

TEST(RestraintEditing, InsertAfterTheFirstRowOfTwoPointsAddsOneAtHalfLength) {
    TRestraintPointList points = Member(6.0);
    // Changes the top flange alone. The inserted point must then come out as Partial above and
    // Full below, which shows that each flange is copied by itself.
    points.SetType(1, Partial, RestraintFlange::Top);
    ASSERT_TRUE(InsertRestraintAfterRows(points, 1, 1));
    EXPECT_EQ(Positions(points), (std::vector<double>{0.0, 3.0, 6.0}));
    EXPECT_EQ(points.GetType(2, RestraintFlange::Top), Partial);
    EXPECT_EQ(points.GetType(2, RestraintFlange::Bottom), Full);
}

TEST(RestraintEditing, InsertTakesTheFirstSelectedRowsTypesAfterTheLastSelectedRow) {
    TRestraintPointList points = Member(8.0);
    ASSERT_TRUE(points.InsertPoint(2, Lateral, Partial, 4.0));
    // The points are at 0, 4 and 8. The new one goes halfway between row 2 and the next, at (4 +
    // 8) / 2 = 6, and takes row 2's types.
    ASSERT_TRUE(InsertRestraintAfterRows(points, 2, 2));
    EXPECT_EQ(Positions(points), (std::vector<double>{0.0, 4.0, 6.0, 8.0}));
    EXPECT_EQ(points.GetType(3, RestraintFlange::Top), Lateral);
    EXPECT_EQ(points.GetType(3, RestraintFlange::Bottom), Partial);
    // A selection ending on the last point has no next point to share a span with.
    EXPECT_FALSE(InsertRestraintAfterRows(points, 1, 4));
    // Rows 0 to 0 stand for no selection, which is refused like a selection on the last point.
    EXPECT_FALSE(InsertRestraintAfterRows(points, 0, 0));
    EXPECT_EQ(points.GetCount(), 4);
}

TEST(RestraintEditing, DeleteTakesInnerRowsOnlyAndNeverAnEnd) {
    TRestraintPointList points = Member(6.0);
    // With two points both rows are ends, so deleting either one or the pair is refused.
    EXPECT_FALSE(DeleteRestraintRows(points, 1, 1));
    EXPECT_FALSE(DeleteRestraintRows(points, 2, 2));
    EXPECT_FALSE(DeleteRestraintRows(points, 1, 2));
    EXPECT_EQ(points.GetCount(), 2);
    // Inserting at the current count puts each point just before the end point, giving 0, 1, 2, 3,
    // 6.
    for (double x : {1.0, 2.0, 3.0}) points.InsertPoint(points.GetCount(), Full, Full, x);
    // The whole request is refused. Rows 3 and 4 are not deleted on their own.
    EXPECT_FALSE(DeleteRestraintRows(points, 3, 5)) << "the last point is in the rows";
    // Rows 2 and 3 are the points at 1 and 2 m.
    ASSERT_TRUE(DeleteRestraintRows(points, 2, 3));
    EXPECT_EQ(Positions(points), (std::vector<double>{0.0, 3.0, 6.0}));
}

TEST(RestraintEditing, ALargerCountSpreadsFullyRestrainedPointsOverTheLastSpan) {
    TRestraintPointList points = Member(6.0);
    points.InsertPoint(2, Partial, Partial, 2.0);
    // Two points are missing and the last span runs from 2 to 6, so it is cut in three parts of 4
    // / 3 m: 2 + 1.333 and 2 + 2.667.
    ASSERT_TRUE(ResizeRestraints(points, 5));
    EXPECT_EQ(Positions(points), (std::vector<double>{0.0, 2.0, 3.333333, 4.666667, 6.0}));
    // The new points are Full although the point before them is Partial. Unlike an insert, a
    // resize copies no types.
    for (int i : {3, 4}) {
        EXPECT_EQ(points.GetType(i, RestraintFlange::Top), Full);
        EXPECT_EQ(points.GetType(i, RestraintFlange::Bottom), Full);
    }
    // Shrinking drops the points just before the end and keeps the end itself: 3.33 and 4.67 go, 2
    // and 6 stay.
    ASSERT_TRUE(ResizeRestraints(points, 3));
    EXPECT_EQ(Positions(points), (std::vector<double>{0.0, 2.0, 6.0}));
    // A member needs its two ends, so a count of 1 is refused and the list stays at 3.
    EXPECT_FALSE(ResizeRestraints(points, 1));
    EXPECT_EQ(points.GetCount(), 3);
}

TEST(RestraintEditing, KeepingTheEndsDropsEveryInnerPoint) {
    TRestraintPointList points = Member(6.0);
    for (double x : {1.0, 2.0, 3.0}) points.InsertPoint(points.GetCount(), Full, Full, x);
    KeepRestraintEnds(points);
    EXPECT_EQ(Positions(points), (std::vector<double>{0.0, 6.0}));
}

TEST(RestraintEditing, GenerationPlacesPointsStrictlyInsideTheMember) {
    struct Case {
        int spaces;
        double spacing, offset;
        std::vector<double> positions;
    };
    // Candidates lie at the offset plus 0 up to spaces times the spacing, and those strictly
    // between 0 and 6 become points. With 3 x 1.5 from 0 they are 0, 1.5, 3 and 4.5, the first
    // falling on the start point. The row with two billion spaces requires generation to stop at
    // the member's end: 0.5, 3 and 5.5 fit, 8 does not.
    const Case cases[] = {
        {3, 1.5, 0.0, {0.0, 1.5, 3.0, 4.5, 6.0}},
        {0, 0.0, 0.0, {0.0, 6.0}},
        {0, 2.0, 1.0, {0.0, 1.0, 6.0}},
        {4, 2.0, 1.0, {0.0, 1.0, 3.0, 5.0, 6.0}},  // 7 and 9 lie beyond the end
        {2, 3.0, 0.0, {0.0, 3.0, 6.0}},            // the candidate at the end is skipped
        {2000000000, 2.5, 0.5, {0.0, 0.5, 3.0, 5.5, 6.0}},
    };
    for (const Case& c : cases) {
        TRestraintPointList points = Member(6.0);
        TRestraintGeneration g;
        g.spaces = c.spaces;
        g.spacing = c.spacing;
        g.offset = c.offset;
        // Generation is given input that passed the check, the order a caller has to keep as well.
        ASSERT_EQ(CheckGeneration(g), TGenerationFault::None);
        GenerateRestraints(points, g);
        EXPECT_EQ(Positions(points), c.positions) << c.spaces << " x " << c.spacing << " from " << c.offset;
    }
}

TEST(RestraintEditing, GenerationSetsTheTypesAnEndMayTake) {
    TRestraintPointList points = Member(6.0);
    TRestraintGeneration g;
    // A type that an end does not take, set beside one that it does, so the two flanges of an end
    // are seen to be handled apart.
    g.endTop = Lateral;
    g.endBottom = FullRotational;
    g.innerTop = Continuous;
    g.innerBottom = Lateral;
    // One space of 3 m gives candidates at 0 and 3. The first is the start itself, so one inner
    // point is added.
    g.spaces = 1;
    g.spacing = 3.0;
    GenerateRestraints(points, g);
    ASSERT_EQ(points.GetCount(), 3);
    for (int end : {1, 3}) {
        EXPECT_EQ(points.GetType(end, RestraintFlange::Top), Full) << "Lateral is refused at an end";
        EXPECT_EQ(points.GetType(end, RestraintFlange::Bottom), FullRotational);
    }
    EXPECT_EQ(points.GetType(2, RestraintFlange::Top), Continuous);
    EXPECT_EQ(points.GetType(2, RestraintFlange::Bottom), Lateral);
}

TEST(RestraintEditing, GenerationRefusesNegativeFieldsAndSpacesWithoutASpacing) {
    struct Case {
        int spaces;
        double spacing, offset;
        TGenerationFault fault;
    };
    // A spacing of 0 is a fault when there are spaces to lay out, as in {2, 0.0}, but not with
    // none, as in {0, 0.0}. A negative spacing is refused as well.
    for (const Case& c : {Case{-1, 1.0, 0.0, TGenerationFault::Spaces}, Case{1, -1.0, 0.0, TGenerationFault::Spacing},
                          Case{2, 0.0, 0.0, TGenerationFault::Spacing}, Case{0, 0.0, 0.0, TGenerationFault::None},
                          Case{1, 1.0, -0.5, TGenerationFault::Offset}}) {
        TRestraintGeneration g;
        g.spaces = c.spaces;
        g.spacing = c.spacing;
        g.offset = c.offset;
        EXPECT_EQ(CheckGeneration(g), c.fault) << c.spaces << " x " << c.spacing << " from " << c.offset;
    }
}

}  // namespace
}  // namespace bw::test
