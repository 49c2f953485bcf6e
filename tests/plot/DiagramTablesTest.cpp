// The cache of drawn diagrams: a new table, the clearing rules of a kind and the table of
// each result key.
#include <gtest/gtest.h>

#include "plot/DiagramTables.h"

namespace bw {
namespace {

// Kinds and projections are numbered from 1, so both loops start there and include the count
// itself.
TEST(DiagramTable, ANewTableHasScaleOneNoPicturesAndBlack) {
    TDiagramTable table;
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) {
        EXPECT_EQ(table.ScaleFactor(kind), 1.0);
        for (int p = 1; p <= kProjectionTypeCount; ++p) EXPECT_EQ(table.Picture(kind, p), nullptr);
        EXPECT_TRUE(table.Labels(kind).empty());
    }
    EXPECT_EQ(table.colour, TColour{});
}

TEST(DiagramTable, LabelsStayWhileAnotherProjectionHoldsAPicture) {
    TDiagramTable table;
    ASSERT_NE(table.NewPicture(4, 1), nullptr);
    ASSERT_NE(table.NewPicture(4, 7), nullptr);
    // Item 2 is set on an empty list, so the list grows to two and item 1 is filled with the
    // values of a new item. Items count from 1, which puts item 2 at index 1 of Labels.
    table.SetLabel(4, 2, 1, 12, 3.25);
    table.SetPoints(4, 1, 1, {1, 2, 3, 4});
    table.SetPoints(4, 7, 1, {5, 6, 7, 8});
    ASSERT_EQ(table.Labels(4).size(), 2u);
    EXPECT_EQ(table.Labels(4)[0].elementKind, 1);  // a new item: member 0, value 0
    EXPECT_EQ(table.Labels(4)[0].number, 0);
    EXPECT_EQ(table.Labels(4)[1].number, 12);
    EXPECT_FLOAT_EQ(table.Labels(4)[1].value, 3.25f);

    // Points belong to one projection and go with its picture. Labels belong to the kind and are
    // shared by its projections, so they must outlast this call while projection 7 still holds a
    // picture.
    table.ClearKind(4, 1, false);
    EXPECT_EQ(table.Picture(4, 1), nullptr);
    EXPECT_TRUE(table.Points(4, 1).empty());
    EXPECT_NE(table.Picture(4, 7), nullptr);
    EXPECT_EQ(table.Points(4, 7).size(), 1u);
    EXPECT_EQ(table.Labels(4).size(), 2u);

    table.ClearKind(4, 7, false);
    EXPECT_EQ(table.Picture(4, 7), nullptr);
    EXPECT_TRUE(table.Labels(4).empty());
}

TEST(DiagramTable, ClearingAllOfAKindEmptiesItsListsAndLeavesOtherKinds) {
    TDiagramTable table;
    table.NewPicture(2, 3);
    table.NewPicture(5, 3);
    // Projection 6 never gets a picture, so clearing the kind cannot go by the pictures alone.
    table.SetPoints(2, 6, 1, {1, 1, 2, 2});  // a list without a picture
    table.SetLabel(2, 1, 2, 3, 1.0);
    table.SetScaleFactor(2, 2.5);
    table.ClearKind(2, 0, true);
    EXPECT_EQ(table.Picture(2, 3), nullptr);
    EXPECT_TRUE(table.Points(2, 6).empty());
    EXPECT_TRUE(table.Labels(2).empty());
    // The scale factor is a setting of the kind, not something drawn, and outlives the clearing.
    EXPECT_EQ(table.ScaleFactor(2), 2.5);
    EXPECT_NE(table.Picture(5, 3), nullptr);
    table.Clear();
    EXPECT_EQ(table.Picture(5, 3), nullptr);
}

// A recording the user stopped is not made again until its slot is cleared (F7, a
// settings change, new results); in 3D only for the turn it was stopped under.
TEST(DiagramTable, AStoppedSlotHoldsUntilClearedAndIn3DForItsTurnOnly) {
    TDiagramTable table;
    // The two turns differ in their second angle only, which is enough to make them different
    // turns.
    const TViewAngles turned{10, 20, 0, 0}, other{10, 25, 0, 0};
    table.MarkStopped(2, kFrontView, turned);
    table.MarkStopped(2, k3DView, turned);
    EXPECT_TRUE(table.Stopped(2, kFrontView, other)) << "a plane view has no turn";
    EXPECT_TRUE(table.Stopped(2, k3DView, turned));
    EXPECT_FALSE(table.Stopped(2, k3DView, other));
    EXPECT_FALSE(table.Stopped(1, kFrontView, turned));
    EXPECT_FALSE(table.Stopped(2, kTopView, turned));
    // The stop mark is held per kind and projection: clearing the front view leaves the mark of
    // the 3D view in place.
    table.ClearKind(2, kFrontView, false);
    EXPECT_FALSE(table.Stopped(2, kFrontView, turned));
    EXPECT_TRUE(table.Stopped(2, k3DView, turned));
    table.Clear();
    EXPECT_FALSE(table.Stopped(2, k3DView, turned));
}

TEST(DiagramTable, KindsAndProjectionsOutsideTheirRangesAreIgnored) {
    TDiagramTable table;
    EXPECT_EQ(table.NewPicture(0, 1), nullptr);
    EXPECT_EQ(table.NewPicture(26, 1), nullptr);
    EXPECT_EQ(table.NewPicture(1, 8), nullptr);
    table.SetLabel(26, 1, 1, 1, 1.0);
    table.SetPoints(1, 0, 1, {});
    // The kind is valid here but item 0 is not, as items count from 1; the list must not grow.
    table.SetLabel(1, 0, 1, 1, 1.0);
    // Reading outside the ranges gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(table.Labels(26).empty());
    EXPECT_TRUE(table.Labels(1).empty());
    EXPECT_TRUE(table.Points(1, 0).empty());
}

TEST(DiagramTableIndex, StaticNonlinearTimeHistoryThenModes) {
    // 4 static load cases, 2 time-history cases, 3 modes.
    const TDiagramTableCounts counts{4, 2, 3};
    struct Case {
        ResultKey key;
        int table;
    };
    // Static cases take 1 to 4, their nonlinear results 5 to 8, time histories 9 and 10, and modes
    // 11 to 13. Mode 3 is 2 * 4 + 2 + 3 = 13. An index past its count, index 0 or an unknown kind
    // gives 0, which is no table.
    const Case cases[] = {
        {{0, 0, 1}, 1},  {{0, 0, 4}, 4},  {{0, 1, 1}, 5},  {{0, 1, 4}, 8}, {{2, 0, 1}, 9},
        {{2, 0, 2}, 10}, {{1, 0, 1}, 11}, {{1, 0, 3}, 13}, {{0, 0, 5}, 0}, {{2, 0, 3}, 0},
        {{1, 0, 0}, 0},  {{3, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key.kind << "," << c.key.subKind << "," << c.key.index);
        EXPECT_EQ(DiagramTableIndex(c.key, counts), c.table);
    }
    EXPECT_EQ(counts.TableCount(), 13);
}

TEST(DiagramTables, ResizingClearsAndKeepsTheCount) {
    TDiagramTables tables;
    ASSERT_EQ(tables.Resize(3), 0);
    tables.Table(2)->NewPicture(1, 1);
    tables.Table(3)->SetScaleFactor(1, 4.0);
    // Table 2 is within both sizes, yet its picture must go: resizing empties the tables that stay
    // too.
    ASSERT_EQ(tables.Resize(2), 0);
    EXPECT_EQ(tables.Count(), 2);
    EXPECT_EQ(tables.Table(2)->Picture(1, 1), nullptr);
    EXPECT_EQ(tables.Table(3), nullptr);
    ASSERT_EQ(tables.Resize(4), 0);
    EXPECT_EQ(tables.Table(4)->ScaleFactor(1), 1.0);
    EXPECT_EQ(tables.Table(0), nullptr);
}

}  // namespace
}  // namespace bw
