// The drawing context on images: pens, fills and their patterns, raster operations,
// clipping, off-screen drawing and the device's resolution, pixel by pixel.
#include <gtest/gtest.h>

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/PrintStatus.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/DrawWidget.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/graphics/ui/DrawFixture.h"

#include <memory>
#include <utility>
#include <vector>

namespace bw {
namespace {

using test::Canvas;
using test::Row;

constexpr TColour kRed{0xFF00, 0, 0, 0};
constexpr TColour kBlue{0, 0, 0xFF00, 0};
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;
constexpr QRgb kGreenPixel = 0xFF00FF00;

class DrawContextTest : public test::ImageDrawing {
protected:
    DrawContextTest() : ImageDrawing(24, 12) {}
};

TEST_F(DrawContextTest, LinesLeaveOutTheirEndPointAndThickPensMoveDownAndRight) {
    dc.MoveTo(1, 1);
    dc.LineTo(6, 1);
    dc.LineTo(6, 3);  // joins the first line at (6, 1), drawn once
    dc.MoveTo(9, 1);
    dc.LineTo(9, 1);  // no length: nothing
    EXPECT_EQ(Row(Drawn(), 1, 0xFF000000, 0xFFFFFFFF, 0, 10), ".######...");
    EXPECT_EQ(Row(Drawn(), 2, 0xFF000000, 0xFFFFFFFF, 0, 10), "......#...");
    EXPECT_EQ(Row(Drawn(), 3, 0xFF000000, 0xFFFFFFFF, 0, 10), "..........");

    // A five-pixel pen from (0, 8) to (10, 8) draws along y = 10 from x = 2 and leaves the
    // position at (10, 8).
    dc.SetPen(kPenSolid, 5, 0);
    dc.MoveTo(0, 8);
    dc.LineTo(10, 8);
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{10, 8}));
    const QImage& drawn = Drawn();
    EXPECT_EQ(drawn.pixel(2, 10), 0xFF000000u);
    EXPECT_EQ(drawn.pixel(12, 10), 0xFF000000u);
    EXPECT_EQ(drawn.pixel(7, 8), 0xFF000000u);   // half the width above the line
    EXPECT_EQ(drawn.pixel(7, 7), 0xFFFFFFFFu);
    EXPECT_EQ(drawn.pixel(7, 11), 0xFF000000u);
}

TEST_F(DrawContextTest, ANullPenOutlinesNothing) {
    dc.SetPen(kPenSolid, 1, kPenStyleNull);
    dc.FrameRect({1, 1, 10, 10});
    dc.DrawEllipse({1, 1, 10, 10});
    dc.MoveTo(0, 0);
    dc.LineTo(20, 10);
    EXPECT_EQ(Drawn(), Canvas(24, 12));
    // A polygon is still filled with the brush, without an outline around it.
    const TIntPoint square[] = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    dc.DrawPolygon(square, 4);
    EXPECT_EQ(Row(Drawn(), 2, 0xFF000000, 0xFFFFFFFF, 0, 10), "..######..");
    EXPECT_EQ(Row(Drawn(), 6, 0xFF000000, 0xFFFFFFFF, 0, 10), "..........");
}

TEST_F(DrawContextTest, FramesAndFillsKeepTheirEdgeRules) {
    dc.FrameRect({1, 1, 5, 4});  // columns 1..4, rows 1..3
    EXPECT_EQ(Row(Drawn(), 1, 0xFF000000, 0xFFFFFFFF, 0, 7), ".####..");
    EXPECT_EQ(Row(Drawn(), 2, 0xFF000000, 0xFFFFFFFF, 0, 7), ".#..#..");
    EXPECT_EQ(Row(Drawn(), 3, 0xFF000000, 0xFFFFFFFF, 0, 7), ".####..");
    EXPECT_EQ(Row(Drawn(), 4, 0xFF000000, 0xFFFFFFFF, 0, 7), ".......");

    // Outline type 1 covers the rectangle exactly; types 0 and 2 one pixel more right
    // and below.
    struct Case {
        int outline;
        int right;  // last column covered
    } cases[] = {{kOutlineSolid, 12}, {kOutlinePattern, 13}, {kOutlineNone, 13}};
    for (const Case& c : cases) {
        image.fill(Qt::white);
        dc.FillRect({10, 2, 13, 5}, kSolidPattern, c.outline);
        const QImage& drawn = Drawn();
        EXPECT_EQ(drawn.pixel(c.right, 3), 0xFF000000u) << c.outline;
        EXPECT_EQ(drawn.pixel(c.right + 1, 3), 0xFFFFFFFFu) << c.outline;
        EXPECT_EQ(drawn.pixel(11, c.right - 8), 0xFF000000u) << c.outline;  // the bottom row likewise
        EXPECT_EQ(drawn.pixel(11, c.right - 7), 0xFFFFFFFFu) << c.outline;
        EXPECT_EQ(drawn.pixel(9, 3), 0xFFFFFFFFu) << c.outline;
    }

    // A rectangle one pixel wide or high is all outline, and still covered exactly.
    image.fill(Qt::white);
    dc.FillRect({2, 1, 3, 4}, kSolidPattern, kOutlineSolid);
    dc.FrameRect({5, 2, 9, 3});
    dc.FrameRect({11, 1, 12, 2});
    EXPECT_EQ(Row(Drawn(), 0, 0xFF000000, 0xFFFFFFFF, 0, 13), ".............");
    EXPECT_EQ(Row(Drawn(), 1, 0xFF000000, 0xFFFFFFFF, 0, 13), "..#........#.");
    EXPECT_EQ(Row(Drawn(), 2, 0xFF000000, 0xFFFFFFFF, 0, 13), "..#..####....");
    EXPECT_EQ(Row(Drawn(), 3, 0xFF000000, 0xFFFFFFFF, 0, 13), "..#..........");
    EXPECT_EQ(Row(Drawn(), 4, 0xFF000000, 0xFFFFFFFF, 0, 13), ".............");
}

TEST_F(DrawContextTest, PatternsFillInTheTextAndBackgroundColoursOpaquely) {
    image.fill(kGreenPixel);
    dc.SetTextColour(kRed);
    dc.SetBackColour(kBlue);
    dc.FillRect({0, 0, 7, 7}, kSolidPattern, kOutlineNone);
    dc.FillRect({8, 0, 15, 7}, kEmptyPattern, kOutlineNone);
    dc.FillRect({16, 0, 23, 7}, 3, kOutlineNone);
    const QImage& drawn = Drawn();
    test::Shot(drawn, "patterns");
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(Row(drawn, y, kRedPixel, kBluePixel, 0, 8), "########") << y;
        EXPECT_EQ(Row(drawn, y, kRedPixel, kBluePixel, 8, 16), "........") << y;
        // The checkerboard: ink where the row's bit is set (0xAA, then 0x55), nothing
        // of the green below showing through.
        EXPECT_EQ(Row(drawn, y, kRedPixel, kBluePixel, 16, 24), y % 2 == 0 ? "#.#.#.#." : ".#.#.#.#") << y;
    }
}

TEST_F(DrawContextTest, ANotXorLineDrawnTwiceRestoresThePicture) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 10, y * 20, (x * y) % 256));
    const QImage before = image.copy();
    dc.SetPenKind(kPenDotted);
    dc.SetROP2(kRopNotXorPen);
    for (int pass = 0; pass < 2; ++pass) {
        dc.MoveTo(0, 0);
        dc.LineTo(23, 11);
        dc.LineTo(0, 11);
        dc.LineTo(23, 0);
        dc.FrameRect({3, 2, 20, 10});
        if (pass == 0) {
            EXPECT_NE(Drawn(), before);
        }
    }
    EXPECT_EQ(Drawn(), before);

    // Codes outside 1..15 leave the operation as it was: the XOR still takes itself away.
    dc.SetROP2(kRopXorPen);
    for (const int code : {0, 16, -1}) dc.SetROP2(code);
    for (int pass = 0; pass < 2; ++pass) dc.FillRect({2, 2, 9, 9}, 4, kOutlinePattern);
    EXPECT_EQ(Drawn(), before);
}

// A curve drawn line by line reaches the device as one polyline in a plain copy; under a
// combining operation each line is combined as a line of its own.
TEST_F(DrawContextTest, ACurveDrawnLineByLineShowsTheLinesItIsMadeOf) {
    const std::vector<QPoint> curve{{1, 1}, {5, 9}, {9, 2}, {14, 10}, {22, 3}, {22, 8}};
    const auto drawCurve = [&](int rop) {
        image.fill(Qt::white);
        dc.SetROP2(rop);
        dc.MoveTo(curve[0].x(), curve[0].y());
        for (std::size_t i = 1; i < curve.size(); ++i) dc.LineTo(curve[i].x(), curve[i].y());
        return Drawn().copy();
    };
    const auto byLines = [&](QPainter::CompositionMode mode) {
        QImage reference = Canvas(image.width(), image.height());
        QPainter painter(&reference);
        painter.setCompositionMode(mode);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
        for (std::size_t i = 1; i < curve.size(); ++i) painter.drawLine(curve[i - 1], curve[i]);
        return reference;
    };
    const QImage copied = drawCurve(kRopCopyPen), separate = byLines(QPainter::CompositionMode_SourceOver);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) differing += copied.pixel(x, y) != separate.pixel(x, y);
    // At most the pixels where two lines meet.
    EXPECT_LE(differing, static_cast<int>(curve.size()) - 2);
    EXPECT_GT(test::PixelsOf(copied, 0xFF000000), 30);

    EXPECT_EQ(drawCurve(kRopXorPen), byLines(QPainter::RasterOp_SourceXorDestination));
}

TEST_F(DrawContextTest, AnEmptyClipRectangleRemovesTheClip) {
    dc.SetClipRect({0, 0, 4, 4});
    dc.FillRect({0, 0, 23, 11}, kSolidPattern, kOutlineNone);
    EXPECT_EQ(Row(Drawn(), 1, 0xFF000000, 0xFFFFFFFF, 0, 8), "####....");
    dc.SetClipRect({8, 8, 8, 8});
    EXPECT_EQ(dc.GetClipRect(), (TIntRect{0, 0, 24, 12}));
    dc.FillRect({0, 0, 23, 11}, kSolidPattern, kOutlineNone);
    EXPECT_EQ(Row(Drawn(), 10, 0xFF000000, 0xFFFFFFFF), std::string(24, '#'));
}

TEST_F(DrawContextTest, EraseRectUsesTheDeviceBackgroundThatAColourFillLeaves) {
    image.fill(kGreenPixel);
    dc.EraseRect({0, 0, 2, 2});  // right and bottom edges included
    EXPECT_EQ(Row(Drawn(), 2, 0xFFFFFFFF, kGreenPixel, 0, 4), "###.");
    dc.FillRectColour({5, 0, 7, 1}, kRed);
    EXPECT_EQ(Row(Drawn(), 0, kRedPixel, kGreenPixel, 4, 8), ".##.");
    dc.EraseRect({10, 0, 11, 0});
    EXPECT_EQ(Drawn().pixel(10, 0), kRedPixel);
    EXPECT_EQ(dc.GetBackColour(), NearestDeviceColour(ColourWhite));  // the context's own colour stays
    dc.SetBackColour(ColourWhite);
    dc.EraseRect({10, 0, 11, 0});
    EXPECT_EQ(Drawn().pixel(10, 0), 0xFFFFFFFFu);
}

TEST_F(DrawContextTest, ASecondPassStartsWithASolidPen) {
    dc.SetPenKind(kPenDotted);
    dc.End();
    dc.Begin(&device, false);
    EXPECT_EQ(dc.GetPenKind(), kPenSolid);
    dc.MoveTo(0, 1);
    dc.LineTo(24, 1);
    EXPECT_EQ(Row(Drawn(), 1), std::string(24, '#'));
    // The kind the first pass left is taken again: the pen is dotted once more.
    dc.SetPenKind(kPenDotted);
    dc.MoveTo(0, 3);
    dc.LineTo(24, 3);
    EXPECT_EQ(Row(Drawn(), 3, 0xFF000000, 0xFFFFFFFF, 0, 12), "###...###...");
}

TEST_F(DrawContextTest, ColoursBecomeWhatTheDeviceShows) {
    EXPECT_TRUE(dc.SetTextColour({0x12FF, 0x3456, 0x7800, 1}));
    EXPECT_EQ(dc.GetTextColour(), (TColour{0x1200, 0x3400, 0x7800, 0}));
    EXPECT_FALSE(dc.SetTextColour({0x1200, 0x3400, 0x7800, 0}));  // the same device colour
    EXPECT_EQ(dc.GetColourDepth(), 32);
}

TEST(DrawContext, OffscreenDrawingReachesTheDeviceAtTheLastEnd) {
    QImage image = Canvas(16, 8);
    TDrawDevice device(image);
    TDrawContext dc;
    ASSERT_TRUE(dc.Begin(&device, true));
    EXPECT_TRUE(dc.HasOffscreen());
    EXPECT_FALSE(dc.Begin(&device, false));
    dc.SetTextColour(ColourBlack);
    dc.FillRect({0, 0, 15, 7}, kSolidPattern, kOutlineNone);
    EXPECT_FALSE(dc.End());
    EXPECT_EQ(image, Canvas(16, 8));  // still off screen
    EXPECT_TRUE(dc.End());
    EXPECT_FALSE(dc.HasOffscreen());
    EXPECT_EQ(image, Canvas(16, 8, Qt::black));
}

TEST(DrawContext, WhilePrintingThePassDrawsStraightIntoTheDevice) {
    struct Printing : TPrintStatus {
        bool PrintInProgress() const override { return true; }
    } printing;
    plat::ScopedService<TPrintStatus> scope(printing);
    QImage page = Canvas(40, 20, Qt::white, 600);
    TDrawDevice device(page);
    TDrawContext dc;
    dc.Begin(&device, true);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_FALSE(dc.HasOffscreen());
    EXPECT_EQ(dc.GetDrawRect(), (TIntRect{0, 0, 40, 20}));  // the printable page
    dc.SetTextColour(ColourBlack);
    dc.FillRect({0, 0, 3, 3}, kSolidPattern, kOutlineSolid);
    dc.Painter();
    EXPECT_EQ(page.pixel(1, 1), 0xFF000000u);
    // Symbols and markers grow with the printer's resolution (8 pixels per point).
    TDrawScope current(&dc, nullptr, false);
    EXPECT_EQ(ScaleForDevice(10), 40);
    dc.End();
}

TEST(DrawContext, SizesInPointsFollowTheResolutionOfTheDevice) {
    // A screen of four times the usual resolution: a point is 6 pixels, and a pixel
    // size of 10 becomes 30 so that thin marks stay visible.
    QImage image = Canvas(64, 64, Qt::white, 432);
    TDrawDevice device(image);
    TDrawContext dc;
    TDrawScope scope(&dc, &device);
    EXPECT_EQ(dc.PixelsPerInchX(), 432);
    EXPECT_EQ(PointsToPixelsX(&dc, 1), 6);
    EXPECT_EQ(ScaleForDevice(10), 30);
    TFontSpec font = dc.GetFont();
    font.pointSize = 9;
    dc.SetFont(font);
    EXPECT_EQ(dc.GetFont().logFont.height, -54);
    EXPECT_EQ(ui::MakeDrawFont(dc.GetFont(), 432).pixelSize(), 54);

    QImage screen = Canvas(8, 8);
    TDrawDevice normal(screen);
    TDrawContext plain;
    TDrawScope second(&plain, &normal);
    font.logFont.height = 0;
    plain.SetFont(font);
    EXPECT_EQ(plain.GetFont().logFont.height, -12);
    EXPECT_EQ(ScaleForDevice(10), 10);
}

TEST_F(DrawContextTest, TextMovesThePositionByItsWidth) {
    dc.MoveTo(2, 10);
    const int width = dc.GetTextWidth("Brace");
    EXPECT_GT(width, 0);
    dc.DrawText("Brace");
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{2 + width, 10}));
    const TTextMetrics metrics = dc.GetTextMetrics();
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_GE(metrics.height, metrics.ascent + metrics.descent);
    dc.DrawTextInBox("x", {0, 0, 0, 5}, 0, true, false);  // no area: nothing, position kept
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{2 + width, 10}));
}

TEST_F(DrawContextTest, ATextAdvancesByItsOwnWidthInTheFontOfTheMoment) {
    const int narrow = dc.GetTextWidth("ii");
    const int small = dc.GetTextWidth("Brace");
    dc.MoveTo(0, 10);
    dc.DrawText("ii");  // measured last as another text
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{narrow, 10}));
    TFontSpec font = dc.GetFont();
    font.pointSize *= 3;
    dc.SetFont(font);
    const int large = dc.GetTextWidth("Brace");
    EXPECT_GT(large, small);
    dc.SetFont(font);
    dc.MoveTo(0, 10);
    dc.DrawText("Brace");
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{large, 10}));
}

TEST_F(DrawContextTest, TextMetricsFollowTheFontAndTheDevice) {
    const TTextMetrics small = dc.GetTextMetrics();
    TFontSpec font = dc.GetFont();
    const TFontSpec smallFont = font;
    font.pointSize *= 3;
    dc.SetFont(font);
    const TTextMetrics large = dc.GetTextMetrics();
    EXPECT_GT(large.ascent, 2 * small.ascent);
    EXPECT_GT(large.height, 2 * small.height);
    dc.SetFont(smallFont);
    EXPECT_EQ(dc.GetTextMetrics().ascent, small.ascent);
    EXPECT_EQ(dc.GetTextMetrics().height, small.height);
    dc.SetFont(font);

    // The same font on a device of twice the resolution is twice as many pixels high.
    QImage fine = Canvas(48, 24);
    fine.setDotsPerMeterX(2 * image.dotsPerMeterX());
    fine.setDotsPerMeterY(2 * image.dotsPerMeterY());
    TDrawDevice device(fine);
    TDrawContext other;
    other.Begin(&device, false);
    other.SetFont(font);
    const TTextMetrics onFine = other.GetTextMetrics();
    other.End();
    EXPECT_NEAR(onFine.height, 2 * large.height, 2);
}

TEST_F(DrawContextTest, APolylineDrawsThePixelsOfItsLinesDrawnOneByOne) {
    const std::vector<TIntPoint> curve{{1, 1}, {5, 9}, {5, 9}, {9, 2}, {14, 10}, {22, 3}, {22, 8}};
    for (int width : {1, 2, 3, 5}) {
        SCOPED_TRACE(width);
        dc.SetPenWidth(width);
        image.fill(Qt::white);
        dc.MoveTo(curve[0].x, curve[0].y);
        for (std::size_t i = 1; i < curve.size(); ++i) dc.LineTo(curve[i].x, curve[i].y);
        const QImage byLines = Drawn().copy();
        const TIntPoint endByLines = dc.GetCurrentPosition();
        image.fill(Qt::white);
        dc.MoveTo(0, 0);
        dc.DrawPolyline(curve.data(), static_cast<int>(curve.size()));
        EXPECT_EQ(Drawn(), byLines);
        EXPECT_EQ(dc.GetCurrentPosition(), endByLines);
        EXPECT_GT(test::PixelsOf(byLines, 0xFF000000), 30);
    }
}

// A label on its erased box drawn from a prepared text, on a striped image of each format,
// against the box erased and the text drawn as it comes; every text twice, the second
// time from the box's kept pixels where it has them, and again in other colours.
TEST(PreparedText, DrawsTheSamePixelsAsTheTextShapedAsItIsDrawn) {
    struct TCase {
        const char* text;
        TIntRect box;  // the box a model window gives the label
        int escapement;
    };
    const TCase cases[] = {
        {"12", {10, 10, 24, 24}, 0},
        {"J317 (base)", {30, 40, 96, 54}, 0},
        {"4.25 m", {5, 70, 45, 84}, 0},
        {"Übergang Ω", {60, 80, 130, 94}, 0},
        {"2 (\u05d0)", {130, 20, 158, 34}, 0},  // right to left in part: drawn as text
        {"Wgy", {60, 10, 64, 14}, 0},        // far narrower than its ink: drawn over what is there
        {"1200", {100, 60, 130, 74}, 900},  // a turned font draws as text
    };
    const auto striped = [](QImage::Format format) {
        QImage image = Canvas(160, 100);
        image = image.convertToFormat(format);
        for (int x = 0; x < image.width(); x += 3)
            for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, 0xFF3080C0);
        return image;
    };
    const auto draw = [&](QImage& image, bool prepared, const TColour& ink, const TColour& back) {
        TDrawDevice device(image);
        TDrawContext dc;
        dc.Begin(&device, false);
        std::vector<std::unique_ptr<TPreparedText>> texts;
        for (const TCase& c : cases) {
            TFontSpec font = dc.GetFont();
            font.logFont.escapement = static_cast<int16_t>(c.escapement);
            dc.SetFont(font);
            texts.push_back(dc.PrepareText(c.text));
        }
        // The colours swap after the first two rounds; the erase takes the colour fill's.
        for (const std::pair<TColour, TColour>& colours : {std::pair{ink, back}, std::pair{back, ink}}) {
            dc.SetTextColour(colours.first);
            dc.FillRectColour({0, 0, 0, 0}, colours.second);
            for (int pass = 0; pass < 2; ++pass)
                for (std::size_t i = 0; i < std::size(cases); ++i) {
                    const TCase& c = cases[i];
                    TFontSpec font = dc.GetFont();
                    font.logFont.escapement = static_cast<int16_t>(c.escapement);
                    dc.SetFont(font);
                    const int baseline = c.box.top + dc.GetTextMetrics().ascent;
                    if (prepared) {
                        dc.DrawPreparedTextOnBox(*texts[i], c.box, baseline);
                    } else {
                        dc.EraseRect(c.box);
                        dc.MoveTo(c.box.left, baseline);
                        dc.DrawText(c.text);
                    }
                    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{c.box.left + texts[i]->Width(), baseline})) << c.text;
                }
        }
        dc.End();
    };
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage shaped = striped(format), kept = striped(format);
        draw(shaped, false, kRed, {0xFFFF, 0xFFFF, 0xC000, 0});
        draw(kept, true, kRed, {0xFFFF, 0xFFFF, 0xC000, 0});
        test::Shot(kept, "prepared-texts");
        EXPECT_EQ(shaped, kept) << format;
    }
}

TEST_F(DrawContextTest, AnEraseBetweenTwoNotXorLinesLeavesTheSecondItsOperation) {
    image.fill(kGreenPixel);
    dc.SetROP2(kRopNotXorPen);
    dc.MoveTo(0, 1);
    dc.LineTo(24, 1);
    dc.EraseRect({0, 5, 23, 6});  // opaque whatever the operation
    EXPECT_EQ(Row(Drawn(), 5, 0xFFFFFFFF), std::string(24, '#'));
    dc.MoveTo(0, 1);
    dc.LineTo(24, 1);
    EXPECT_EQ(Row(Drawn(), 1, kGreenPixel), std::string(24, '#'));
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST(DrawContextOnDC, ATemporaryContextOnAnotherDeviceTakesOverTheStateAndGivesItBack) {
    test::AppFirst app;
    TDrawWidget window;
    window.resize(50, 40);
    QImage picture = test::Canvas(30, 20);
    TDrawDevice device(picture);
    TDrawContextOnDC onDC;
    EXPECT_FALSE(onDC.Begin(&device, true));  // no current context: no window to draw for

    TDrawContext& own = window.DrawContext();
    TDrawScope scope(&own, nullptr, false);
    own.SetTextColour(kRed);
    own.SetPen(kPenDotted, 1, 0);
    ASSERT_TRUE(onDC.Begin(&device, true));
    TDrawContext* temporary = onDC.Context();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(CurrentDrawContext(), temporary);
    EXPECT_EQ(temporary->Owner(), &window);
    EXPECT_EQ(temporary->GetTextColour(), kRed);
    EXPECT_EQ(temporary->GetPenKind(), kPenDotted);
    temporary->FillRect({0, 0, 4, 4}, kSolidPattern, kOutlineSolid);
    onDC.End();
    EXPECT_EQ(CurrentDrawContext(), &own);
    EXPECT_EQ(onDC.Context(), nullptr);
    EXPECT_EQ(picture.pixel(1, 1), kRedPixel);
}

}  // namespace
}  // namespace bw
