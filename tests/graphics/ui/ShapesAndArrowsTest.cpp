// The drawing primitives on images at 96 dpi: arcs and pie slices at the cardinal
// angles, the edge rules of ellipse fills and erasures, arrows and their refusals,
// vertical text, and drawing through a painter that came with its device.
#include <gtest/gtest.h>

#include <QPainter>

#include "graphics/HatchPatterns.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/graphics/ui/DrawFixture.h"

namespace bw {
namespace {

using test::Canvas;
using test::Row;

constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr TColour kRed{0xFF00, 0, 0, 0};
constexpr QRgb kRedPixel = 0xFFFF0000;

// Ink anywhere in the 3 x 3 pixels around (x, y).
bool InkNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == kInk) return true;
    return false;
}

// The ink's bounding box; empty without ink.
QRect InkBounds(const QImage& image, QRgb paper = kPaper) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper) box |= QRect(x, y, 1, 1);
    return box;
}

class Shapes : public test::ImageDrawing {
protected:
    Shapes() : ImageDrawing(64, 64) {}
    void Clean() {
        dc.Painter();
        image.fill(Qt::white);
    }
};

TEST_F(Shapes, ArcsCoverTheirSweepClockwiseFromTheirStart) {
    // The circle in (10, 10)-(51, 51): centre (30, 30), radius 20.
    const TIntRect circle{10, 10, 51, 51};
    const QPoint up(30, 10), right(50, 30), down(30, 50), left(10, 30);
    struct Case {
        int start, sweep;
        bool up, right, down, left;
    };
    const Case cases[] = {
        {0, 90, true, true, false, false},     // up to right
        {90, 180, false, true, true, true},    // right, down, left
        {270, 180, true, true, false, true},   // left, up, right
        {-90, 90, true, false, false, true},   // left to up
        {45, 360, true, true, true, true},     // a whole turn
    };
    for (const Case& c : cases) {
        Clean();
        dc.DrawArc(circle, c.start, c.sweep);
        const QImage& drawn = Drawn();
        EXPECT_EQ(InkNear(drawn, up.x(), up.y()), c.up) << c.start << "+" << c.sweep;
        EXPECT_EQ(InkNear(drawn, right.x(), right.y()), c.right) << c.start << "+" << c.sweep;
        EXPECT_EQ(InkNear(drawn, down.x(), down.y()), c.down) << c.start << "+" << c.sweep;
        EXPECT_EQ(InkNear(drawn, left.x(), left.y()), c.left) << c.start << "+" << c.sweep;
    }
}

TEST_F(Shapes, APieFillsItsSliceBetweenItsTwoRadials) {
    dc.DrawPie({10, 10, 50, 50}, 90, 90);  // right to down: the lower right quarter
    const QImage& drawn = Drawn();
    test::Shot(drawn, "pie");
    EXPECT_EQ(drawn.pixel(40, 40), kInk);
    EXPECT_EQ(drawn.pixel(20, 20), kPaper);
    EXPECT_EQ(drawn.pixel(20, 40), kPaper);
    EXPECT_EQ(drawn.pixel(40, 20), kPaper);
}

TEST_F(Shapes, EllipseFillsAndErasuresKeepTheFillEdgeRules) {
    // The middle row of an ellipse in (0, 0)-(11, 11): outline type 1 covers columns
    // 0..10, types 0 and 2 one more; an erasure covers one more in the background.
    struct Case {
        int outline;
        int last;
    } cases[] = {{kOutlineSolid, 10}, {kOutlinePattern, 11}, {kOutlineNone, 11}};
    for (const Case& c : cases) {
        Clean();
        dc.FillEllipse({0, 0, 11, 11}, kSolidPattern, c.outline);
        EXPECT_EQ(Row(Drawn(), 5, kInk, kPaper, 0, 14), std::string(c.last + 1, '#') + std::string(13 - c.last, '.'))
            << c.outline;
    }
    image.fill(Qt::black);
    dc.EraseEllipse({0, 0, 11, 11});
    EXPECT_EQ(Row(Drawn(), 5, kInk, kPaper, 0, 14), "............##");
    // The erasing fills copy whatever the raster operation.
    image.fill(Qt::black);
    dc.SetROP2(kRopXorPen);
    const TQuad quad{{{20, 0}, {30, 0}, {30, 10}, {20, 10}}};
    dc.EraseQuad(quad);
    EXPECT_EQ(Row(Drawn(), 5, kInk, kPaper, 19, 32), "#...........#");
    dc.SetROP2(kRopCopyPen);
    Clean();
    dc.FillRectNoOutline({40, 0, 45, 5});  // the current brush, one more pixel right
    EXPECT_EQ(Row(Drawn(), 2, kInk, kPaper, 39, 47), ".######.");
}

TEST_F(Shapes, ArrowsDrawTheirShaftAndAMaskedHeadOrNothing) {
    dc.SetTextColour(kRed);
    dc.DrawArrow(2, 30, 60, 30, false, 10, 4);
    const QImage& drawn = Drawn();
    test::Shot(drawn, "arrow");
    EXPECT_EQ(drawn.pixel(10, 30), kRedPixel);
    EXPECT_EQ(drawn.pixel(59, 30), kRedPixel) << "the head reaches the tip";
    EXPECT_EQ(drawn.pixel(48, 34), kRedPixel) << "the head is 5 px wide on either side";
    EXPECT_EQ(drawn.pixel(48, 37), kPaper);
    EXPECT_EQ(drawn.pixel(10, 31), kPaper) << "a one-pixel shaft";

    Clean();
    dc.DrawArrowPacked(2, 30, 60, 30, (10 << 16) | 4, 0x20002);
    EXPECT_EQ(Drawn(), Canvas(64, 64)) << "bit 17 draws nothing";
    dc.DrawArrowPacked(2, 30, 60, 30, (10 << 16) | 4, 0x10002);
    // Two heads; the second is 13 px behind the first.
    EXPECT_EQ(Drawn().pixel(52, 33), kRedPixel);
    EXPECT_EQ(Drawn().pixel(40, 33), kRedPixel);
    EXPECT_EQ(Drawn().pixel(10, 31), kRedPixel) << "a two-pixel shaft";
}

TEST_F(Shapes, VerticalTextRunsUpwardsFromItsBaselinePoint) {
    dc.MoveTo(3, 3);
    dc.DrawVerticalText(30, 60, "Wide text");
    const QRect ink = InkBounds(Drawn());
    test::Shot(Drawn(), "vertical-text");
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), 2 * ink.width()) << "runs up the page";
    EXPECT_LE(ink.bottom(), 61);
    EXPECT_LE(ink.right(), 30 + dc.GetTextMetrics().descent);
    EXPECT_GE(ink.left(), 30 - dc.GetTextMetrics().ascent);
    EXPECT_EQ(dc.GetCurrentPosition(), (TIntPoint{3, 3}));
}

TEST_F(Shapes, ClippedTextBoxesOutsideTheClipDrawNothing) {
    dc.SetClipRect({0, 0, 20, 20});
    dc.DrawTextInBox("text", {30, 30, 60, 50}, 0, true, false);
    dc.DrawTextBox({{30, 30, 60, 50}, "text", 0, true, true});
    EXPECT_EQ(Drawn(), Canvas(64, 64));
}

TEST(DrawContextOnPainter, APainterThatCameWithItsDeviceKeepsItsClipAndGetsItsStateBack) {
    QImage image = Canvas(40, 20);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 20, 20));
    painter.setPen(QPen(Qt::green, 3));
    {
        TDrawDevice device(painter);
        TDrawContext dc;
        dc.Begin(&device, true);  // no off-screen buffer over a painter's device
        EXPECT_FALSE(dc.HasOffscreen());
        dc.SetTextColour(ColourBlack);
        dc.FillRect({0, 5, 39, 10}, kSolidPattern, kOutlineSolid);
        dc.SetClipRect({10, 0, 40, 20});  // within the painter's clip
        dc.FillRect({0, 12, 39, 15}, kSolidPattern, kOutlineSolid);
        dc.End();
    }
    EXPECT_TRUE(painter.isActive());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
    painter.end();
    EXPECT_EQ(Row(image, 7), std::string(20, '#') + std::string(20, '.'));
    EXPECT_EQ(Row(image, 13), std::string(10, '.') + std::string(10, '#') + std::string(20, '.'));
}

}  // namespace
}  // namespace bw
