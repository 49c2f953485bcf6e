// Polygon shapes, regions and the hatch patterns.
#include <gtest/gtest.h>

#include "core/files/BinaryDataFile.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/PolygonRegion.h"
#include "graphics/RecordingContext.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The region's pixels in the rectangle, one text row per pixel row ('#' inside).
std::vector<std::string> Pixels(const TRegion& region, const TIntRect& r) {
    // Right and bottom are exclusive, as in the rectangles themselves: {0, 0, 7, 6} gives six rows
    // of seven characters.
    std::vector<std::string> rows;
    for (int y = r.top; y < r.bottom; ++y) {
        std::string row;
        for (int x = r.left; x < r.right; ++x) row += region.Contains(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(PolygonRegion, PolygonsCoverThePixelsWhoseCentresLieInside) {
    TPolygonRegion square;
    square.MoveTo(1, 1);
    square.LineTo(5, 1);
    square.LineTo(5, 4);
    square.LineTo(1, 4);
    // The last point is not joined to the first by hand; building the region closes the figure.
    // Pixel centres from 1.5 to 4.5 across and 1.5 to 3.5 down lie inside, hence four by three
    // pixels.
    square.BuildRegion();
    // Like a fill, the right and bottom edges are left out.
    EXPECT_EQ(Pixels(square.Region(), {0, 0, 7, 6}),
              (std::vector<std::string>{".......", ".####..", ".####..", ".####..", ".......", "......."}));
    EXPECT_EQ(square.GetBounds(), (TIntRect{1, 1, 5, 4}));

    TPolygonRegion triangle;
    triangle.MoveTo(0, 0);
    triangle.LineTo(10, 0);
    triangle.LineTo(0, 10);
    triangle.BuildRegion();
    EXPECT_EQ(triangle.PointCount(), 3);
    EXPECT_TRUE(triangle.Contains(1, 1));
    EXPECT_FALSE(triangle.Contains(9, 9));    // in the bounding box, outside the triangle
    EXPECT_FALSE(triangle.Contains(20, 1));

    // Once a region exists, an offset moves region and points together, so the outline stays on
    // the filled area.
    triangle.Offset(100, 0);
    EXPECT_TRUE(triangle.Contains(101, 1));
    EXPECT_EQ(triangle.Points().front(), (TIntPoint{100, 0}));
    triangle.Clear();
    EXPECT_FALSE(triangle.HasRegion());
    EXPECT_EQ(triangle.PointCount(), 0);

    TPolygonRegion loose;  // no region: an offset leaves the points alone
    loose.AddPoint({1, 2});
    loose.Offset(5, 5);
    EXPECT_EQ(loose.Points().front(), (TIntPoint{1, 2}));
}

TEST(PolygonRegion, ShapesFillAndOutlineThroughTheContext) {
    TRecordingContext dc;
    // The scope makes dc the current context, which is how StartFromContext, called without
    // arguments, finds the position (3, 3) as its first point.
    TDrawScope scope(&dc);
    dc.MoveTo(3, 3);
    TPolygonRegion shape;
    shape.StartFromContext();
    shape.LineTo(8, 3);
    shape.LineTo(8, 9);
    shape.BuildRegion();
    FillShape(dc, shape, 5, kOutlineSolid);
    OutlineShape(dc, shape, ColourWhite);
    shape.DrawOutline(dc);
    ASSERT_EQ(dc.ops.size(), 4u);
    EXPECT_EQ(dc.ops[0].kind, TDrawOp::Kind::FillPolygon);
    EXPECT_EQ(dc.ops[0].points, (std::vector<TIntPoint>{{3, 3}, {8, 3}, {8, 9}}));
    EXPECT_EQ(dc.ops[0].pattern, 5);
    EXPECT_EQ(dc.ops[1].colour, ColourWhite);
    // DrawOutline leaves the figure open: three points give two segments, with none from (8, 9)
    // back to (3, 3). With the fill and the closed outline that makes four operations.
    EXPECT_EQ(dc.ops[2].points, (std::vector<TIntPoint>{{3, 3}, {8, 3}}));
    EXPECT_EQ(dc.ops[3].points, (std::vector<TIntPoint>{{8, 3}, {8, 9}}));
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{8, 9}));  // where it was before the outline
}

TEST(Region, CombinationsWorkOnPixels) {
    TRegion a, b, r;
    EXPECT_FALSE(r.CombineOr(a, b));  // no regions yet
    a.CreateRect({0, 0, 4, 4});
    b.CreateRect({2, 2, 6, 6});
    ASSERT_TRUE(r.CombineAnd(a, b));
    EXPECT_EQ(r.GetBounds(), (TIntRect{2, 2, 4, 4}));
    ASSERT_TRUE(r.CombineOr(a, b));
    // The bounds of a union may hold pixels that belong to neither part, such as (5, 0), so they
    // cannot replace a test with Contains.
    EXPECT_EQ(r.GetBounds(), (TIntRect{0, 0, 6, 6}));
    EXPECT_FALSE(r.Contains(5, 0));
    ASSERT_TRUE(r.CombineXor(a, b));
    EXPECT_FALSE(r.Contains(3, 3));
    EXPECT_TRUE(r.Contains(1, 3));
    ASSERT_TRUE(r.CombineDiff(a, b));
    EXPECT_EQ(Pixels(r, {0, 0, 4, 4}), (std::vector<std::string>{"####", "####", "##..", "##.."}));
    // One shared pixel is enough for ContainsRect: (3, 0) is in the region while (4, 0) is not.
    // The second rectangle is exactly the part cut away, so nothing is shared.
    EXPECT_TRUE(r.ContainsRect({3, 0, 5, 1}));
    EXPECT_FALSE(r.ContainsRect({2, 2, 4, 4}));

    // A region combined with itself, and two equal regions made differently.
    TRegion twice;
    twice.CopyFrom(a);
    // The destination is also a source here, so the combination must not overwrite it before
    // reading it.
    ASSERT_TRUE(twice.CombineOr(twice, b));
    TRegion union1;
    union1.CombineOr(b, a);
    EXPECT_TRUE(twice.Equals(union1));
    twice.Offset(1, 0);
    EXPECT_FALSE(twice.Equals(union1));
    TRegion none;
    // Equality needs two existing regions; without one, even an object compared with itself is
    // unequal.
    EXPECT_FALSE(none.Equals(none));
}

TEST(Region, MadeFromAPathDrawnOnTheCurrentContext) {
    TRecordingContext dc;
    TDrawScope scope(&dc);
    TRegion region;
    EXPECT_FALSE(region.EndPathToRegion());  // no path open
    BeginPath();
    dc.MoveTo(0, 0);
    dc.LineTo(8, 0);
    dc.LineTo(8, 2);
    dc.LineTo(0, 2);
    dc.MoveTo(20, 20);  // a figure of one point adds nothing
    ASSERT_TRUE(region.EndPathToRegion());
    // While the path is open, lines are collected for the region and none is recorded as drawn.
    EXPECT_TRUE(dc.ops.empty());
    EXPECT_EQ(region.GetBounds(), (TIntRect{0, 0, 8, 2}));
    dc.LineTo(21, 21);
    EXPECT_EQ(dc.ops.size(), 1u);  // the path is closed: lines draw again
}

TEST(HatchPatterns, TheTableDefinesItsPatternsAndFallsBackToSolid) {
    const THatchPatternTable table;
    EXPECT_EQ(table.SlotCount(), 148);
    EXPECT_EQ(table.Rows(1), (TPatternRows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(table.Rows(2), TPatternRows{});
    EXPECT_EQ(table.Rows(3), (TPatternRows{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
    EXPECT_EQ(table.Rows(14), (TPatternRows{0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0xFF, 0x40}));
    for (int n = 25; n <= 32; ++n) EXPECT_EQ(table.Rows(n), table.Rows(n - 8)) << n;
    // Numbers without a pattern, from settings or files, draw solid.
    for (const int n : {16, 37, 148, 149, 0, -4, 2001, 999999}) {
        // 16, 37 and 148 lie within the 148 slots but hold no pattern, while the other numbers lie
        // outside. Both kinds must be caught before the rows are looked up.
        EXPECT_FALSE(table.IsDefined(n)) << n;
        EXPECT_EQ(table.Rows(n), table.Rows(1)) << n;
    }
}

TEST(HatchPatterns, AddingReplacingAndTheTemporaryRing) {
    THatchPatternTable table;
    // Replacing works only on existing slots and does not grow the table; the later AddPattern
    // therefore still receives 149, the number after the last slot.
    EXPECT_FALSE(table.ReplacePattern(149, "FF00FF00FF00FF00"));
    EXPECT_FALSE(table.ReplacePattern(16, "FF00FF00FF00FG00"));  // not hexadecimal
    EXPECT_FALSE(table.ReplacePattern(16, "FF00"));
    EXPECT_TRUE(table.ReplacePattern(16, "ff00ff00ff00ff00"));
    EXPECT_EQ(table.Rows(16)[1], 0x00);
    EXPECT_EQ(table.AddPattern("0102040810204080"), 149);
    // Zero reports failure, which is unambiguous because pattern numbers start at 1.
    EXPECT_EQ(table.AddPattern("zz"), 0);
    ASSERT_TRUE(table.EnsurePatternSlots(kMaxPatternSlots));
    EXPECT_EQ(table.AddPattern("0102040810204080"), 0);  // full
    EXPECT_FALSE(table.EnsurePatternSlots(kMaxPatternSlots + 1));
    // Asking for fewer slots than exist succeeds and takes nothing away, as the rows of pattern 1
    // show.
    ASSERT_TRUE(table.EnsurePatternSlots(0));
    EXPECT_EQ(table.Rows(1), (TPatternRows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The least significant bit of a temporary pattern's byte is its leftmost pixel.
    const int first = table.MakeTempPattern({0x01, 0x80, 0x0F, 0, 0, 0, 0, 0xFF});
    EXPECT_EQ(first, kFirstTempPattern);
    // Each byte is mirrored on the way in: 0x01 becomes 0x80 and 0x0F becomes 0xF0, while 0xFF
    // stays as it is. The rows keep their order.
    EXPECT_EQ(table.Rows(first), (TPatternRows{0x80, 0x01, 0xF0, 0, 0, 0, 0, 0xFF}));
    // The ring hands out consecutive numbers, and a number is valid only until the ring comes
    // round to it again; the next call then overwrites the first pattern.
    for (int i = 2; i <= kTempPatternCount; ++i) EXPECT_EQ(table.MakeTempPattern({}), kFirstTempPattern + i - 1);
    EXPECT_EQ(table.MakeTempPattern({0x02}), kFirstTempPattern);  // the 21st reuses the first
    EXPECT_EQ(table.Rows(kFirstTempPattern)[0], 0x40);

    std::array<uint8_t, 64> cells{};
    // Cells run row by row, eight to a row, with the leftmost in the highest bit. Cell 9 is row 1,
    // column 1, giving 0x40; cell 63 is row 7, column 7, giving 0x01.
    cells[0] = cells[9] = cells[63] = 1;
    EXPECT_EQ(PatternFromCells(cells), (TPatternRows{0x80, 0x40, 0, 0, 0, 0, 0, 0x01}));
}

TEST(HatchPatterns, PatternBytesGoThroughADataFile) {
    test::TempDir dir;
    const std::string path = dir.File("pattern.bin");
    const TPatternRows rows{1, 2, 3, 4, 250, 251, 252, 253};
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        EXPECT_EQ(WritePatternBytes(rows, file), 0);
        // The file is closed and its object gone before the path is opened again, so the read sees
        // what reached the file and not a writer's buffer.
        ASSERT_EQ(file.Close(0), 0);
    }
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReading()));
    TPatternRows read{};
    EXPECT_EQ(ReadPatternBytes(read, file), 0);
    EXPECT_EQ(read, rows);
    // The first read used up all eight bytes, so this one starts at the end of the file.
    TPatternRows past{};
    EXPECT_NE(ReadPatternBytes(past, file), 0);  // the file ends: its error, nothing more read
}

}  // namespace
}  // namespace bw
