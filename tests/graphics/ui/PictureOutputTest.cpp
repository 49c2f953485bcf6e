// Recorded pictures on Qt's devices: a picture replays pixel for pixel what drawing
// straight into an image gives, stretches into any rectangle, goes to the clipboard as
// PNG and SVG.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/Picture.h"
#include "graphics/PolygonRegion.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/PictureOutput.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/graphics/ui/DrawFixture.h"

namespace bw {
namespace {

using test::Canvas;
using test::Row;

// The SVG check at the end of the clipboard test spells this size out as "0 0 240 160", so
// changing either constant means changing that text too.
constexpr int kWidth = 240;
constexpr int kHeight = 160;

// Arcs, arrows, hatched polygons, texts and erasures: a little of everything.
void DrawScene(TDrawTarget& dc) {
    dc.SetTextColour({0, 0, 0x8000, 0});
    dc.SetBackColour(ColourWhite);
    // The point count is passed separately to the fill and has to match this array's six entries.
    const TIntPoint hexagon[] = {{20, 20}, {60, 10}, {100, 20}, {100, 60}, {60, 70}, {20, 60}};
    dc.FillPolygon(hexagon, 6, 19, kOutlineSolid);
    dc.FillEllipse({120, 10, 170, 60}, 15, kOutlinePattern);
    // Erases a 20-pixel hole in the middle of the 50-pixel ellipse just filled, so a replay that
    // changed the order of the two would give different pixels.
    dc.EraseEllipse({135, 25, 155, 45});
    dc.SetPen(kPenSolid, 3, 0);
    dc.DrawArc({180, 10, 230, 60}, 300, 240);
    dc.SetPen(kPenDashed, 1, 0);
    dc.DrawQuadOutline({{{20, 80}, {60, 80}, {60, 100}, {100, 100}}});
    dc.ResetPen();
    dc.SetTextColour({0xC000, 0, 0, 0});
    dc.DrawArrow(20, 140, 110, 140, true, 8, 3);
    dc.DrawArrow(120, 150, 160, 90, false, 8, 3);
    dc.ResetPen();
    dc.SetTextColour({0, 0x6000, 0, 0});
    dc.DrawCurvedArrow(170, 120, 230, 120, 12, true);
    dc.SetTextColour(ColourBlack);
    dc.DrawTextAt(20, 125, "Members 1-12");
    dc.DrawTextBox({{200, 70, 230, 150}, "Up", 1, true, true});
    dc.DrawPie({110, 70, 150, 110}, 200, 60);
}

TEST(PictureOutput, APictureReplaysWhatDrawingStraightIntoAnImageGives) {
    QImage direct = Canvas(kWidth, kHeight);
    {
        // The scope is declared last and so destroyed first, while the context and device still
        // exist. The drawing is finished by the end of this block, before the image is compared.
        TDrawDevice device(direct);
        TDrawContext dc;
        TDrawScope scope(&dc, &device);
        DrawScene(dc);
    }
    QImage reference = Canvas(kWidth, kHeight);
    TDrawDevice device(reference);
    TDrawContext window;
    TgmPicture picture;
    {
        TDrawScope scope(&window, &device);
        ASSERT_TRUE(picture.BeginRecording({0, 0, kWidth, kHeight}, true));
        // After BeginRecording the current context is the one that records, not `window`. Drawing
        // on `window` here would mark `reference` and fail the blank check below.
        DrawScene(*CurrentDrawContext());
        picture.Close();
    }
    EXPECT_EQ(reference, Canvas(kWidth, kHeight)) << "recording draws nothing";
    const QImage replayed = ui::PictureImage(picture);
    test::Shot(direct, "picture-direct");
    test::Shot(replayed, "picture-replayed");
    // Comparing the sizes first makes a wrong picture extent show up as such, not just as two
    // unequal images.
    EXPECT_EQ(replayed.size(), direct.size());
    EXPECT_EQ(replayed, direct);

    // Three times as large for a person to look at, drawn through a painter of its own.
    QImage large = Canvas(3 * kWidth, 3 * kHeight);
    // The painter is ended before the image is read. The last check asks only that something was
    // drawn, not for exact pixels.
    QPainter painter(&large);
    EXPECT_TRUE(ui::PaintPicture(picture, painter, large.rect()));
    painter.end();
    test::Shot(large, "picture-large");
    EXPECT_NE(large, Canvas(3 * kWidth, 3 * kHeight));
}

TEST(PictureOutput, PlayIntoStretchesThePictureOverTheRectangle) {
    QImage window = Canvas(100, 100);
    TDrawDevice device(window);
    TDrawContext dc;
    TDrawScope scope(&dc, &device);
    dc.SetTextColour(ColourBlack);
    TgmPicture picture;
    ASSERT_TRUE(picture.BeginRecording({0, 0, 40, 40}, true));
    CurrentDrawContext()->FillRect({10, 10, 20, 20}, kSolidPattern, kOutlineSolid);
    picture.Close();
    // The recorded frame is 40 pixels wide and the target 80, so coordinates double: the square
    // from 10 to 20 covers pixels 20 to 39 both ways.
    ASSERT_TRUE(picture.PlayInto({0, 0, 80, 80}));
    // The scope is still open, so anything waiting in the context has to reach the image before
    // its pixels are read.
    dc.Painter();
    // Columns 18 to 41 are read: two of paper, the twenty of ink from 20 to 39, then two of paper.
    EXPECT_EQ(Row(window, 30, 0xFF000000, 0xFFFFFFFF, 18, 42), "..####################..");
    EXPECT_EQ(window.pixel(30, 19), 0xFFFFFFFFu);
    EXPECT_EQ(window.pixel(30, 20), 0xFF000000u);
    EXPECT_EQ(window.pixel(30, 39), 0xFF000000u);
    EXPECT_EQ(window.pixel(30, 40), 0xFFFFFFFFu);
}

TEST(PictureOutput, TheClipboardHoldsThePictureAsPngAndSvg) {
    test::TestApp();
    QImage reference = Canvas(kWidth, kHeight);
    TDrawDevice device(reference);
    TDrawContext window;
    TDrawScope scope(&window, &device);
    TgmPicture picture;
    EXPECT_FALSE(ui::CopyPictureToClipboard(picture)) << "nothing to copy yet";
    ASSERT_TRUE(picture.BeginRecording({0, 0, kWidth, kHeight}, true));
    DrawScene(*CurrentDrawContext());
    EXPECT_FALSE(ui::CopyPictureToClipboard(picture)) << "not while it records";
    picture.Close();
    ASSERT_TRUE(ui::CopyPictureToClipboard(picture));

    // The clipboard owns this object, so the test only reads from it.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("image/png")));
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("image/svg+xml")));
    QImage pasted;
    ASSERT_TRUE(pasted.loadFromData(mime->data(QStringLiteral("image/png")), "PNG"));
    // PNG is lossless, so the pixels can be compared exactly. The decoder may pick another pixel
    // format, and images of different formats can compare unequal, hence the conversion.
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_RGB32), ui::PictureImage(picture));
    const QByteArray svg = mime->data(QStringLiteral("image/svg+xml"));
    test::ShotFile(svg, "picture.svg");
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Corvantis"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 240 160\""));
    // A drawing embedded as one bitmap would have hardly any path elements; the limit is a loose
    // lower bound, not the scene's exact number of shapes.
    EXPECT_GT(svg.count("<path"), 5) << "drawn as shapes, not as one image";
}

}  // namespace
}  // namespace bw
