// Symbols drawn on images: ink in the text colour over what was there, placed by the
// hot spot, and enlarged on printers and on high-resolution screens.
#include <gtest/gtest.h>

#include <string>

#include "graphics/DrawScopes.h"
#include "graphics/PrintStatus.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/graphics/ui/DrawFixture.h"

namespace bw {
namespace {

using test::Canvas;
using test::Row;

constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// A 12-pixel symbol: an L of ink in its top-left corner (rows 0-2, column 0; row 2,
// columns 0-3) with the hot spot at the corner of the L, (0, 2).
TSymbol Corner() {
    std::string hex = "8000" "8000" "F000";
    hex.append(9 * 4, '0');
    TSymbol s;
    EXPECT_EQ(s.SetFromHex(hex, 0, 2), 1);
    return s;
}

TSymbol Solid16() {
    TSymbol s;
    EXPECT_EQ(s.SetFromHex(std::string(64, 'F'), 0, 0), 1);
    return s;
}

struct DrawnOn {
    explicit DrawnOn(QImage& image) : device(image) {
        dc.Begin(&device, false);
        dc.SetTextColour(ColourBlack);
    }
    ~DrawnOn() { dc.End(); }
    TDrawDevice device;
    TDrawContext dc;
};

TEST(SymbolDrawing, InkTakesTheTextColourAndTheBackgroundStays) {
    QImage image = Canvas(16, 8, Qt::red);
    {
        DrawnOn on(image);
        DrawSymbol(on.dc, Corner(), 2, 1, false);
    }
    EXPECT_EQ(Row(image, 0, kInk, kRed, 0, 8), "........");
    EXPECT_EQ(Row(image, 1, kInk, kRed, 0, 8), "..#.....");
    EXPECT_EQ(Row(image, 2, kInk, kRed, 0, 8), "..#.....");
    EXPECT_EQ(Row(image, 3, kInk, kRed, 0, 8), "..####..");
    EXPECT_EQ(Row(image, 4, kInk, kRed, 0, 8), "........");
}

// A 4 x 2 monochrome bitmap (a clear bit is black): row 0 "#..#", row 1 ".##.".
TBitmapData FourByTwo() {
    TBitmapData b;
    b.width = 4;
    b.height = 2;
    b.rowBytes = 2;
    b.bits = {0x6F, 0xFF, 0x9F, 0xFF};
    return b;
}

TEST(SymbolDrawing, AMonochromeBitmapStretchesOverItsRectangleToTheNearerPixel) {
    // Over 10 pixels from x = 1 each of the 4 columns is 2.5 wide: edges at 0, 2.5, 5, 7.5
    // and 10 rounded half up to 0, 3, 5, 8, 10, so the first column takes pixels 1-3 and
    // the last 9-10; the 2 rows over 3 pixels from y = 1 meet at 1.5, rounded to 2.
    QImage image = Canvas(12, 5, Qt::red);
    {
        DrawnOn on(image);
        DrawMonochromeBitmap(on.dc, FourByTwo(), TIntRect{1, 1, 11, 4});
    }
    EXPECT_EQ(Row(image, 0, kInk, kRed), "............");
    EXPECT_EQ(Row(image, 1, kInk, kRed), ".###.....##.");
    EXPECT_EQ(Row(image, 2, kInk, kRed), ".###.....##.");
    EXPECT_EQ(Row(image, 3, kInk, kRed), "....#####...");
    EXPECT_EQ(Row(image, 4, kInk, kRed), "............");
    // At its own size, from its corner.
    QImage own = Canvas(6, 3, Qt::red);
    {
        DrawnOn on(own);
        DrawMonochromeBitmap(on.dc, FourByTwo(), 1, 0);
    }
    EXPECT_EQ(Row(own, 0, kInk, kRed), ".#..#.");
    EXPECT_EQ(Row(own, 1, kInk, kRed), "..##..");
    EXPECT_EQ(Row(own, 2, kInk, kRed), "......");
}

TEST(SymbolDrawing, OnItsGroundWhatLayBetweenItsInkIsErased) {
    // A ring with its hot spot at its centre, over lines that cross it.
    std::string hex = "7000" "8800" "8800" "8800" "7000";
    hex.append(7 * 4, '0');
    TSymbol ring;
    ASSERT_EQ(ring.SetFromHex(hex, 2, 2), 1);
    QImage image = Canvas(10, 7, Qt::red);
    {
        DrawnOn on(image);
        on.dc.SetBackColour(ColourWhite);
        DrawSymbolOnGround(on.dc, ring, 4, 3);
    }
    EXPECT_EQ(Row(image, 0, kInk, kRed), "..........");
    EXPECT_EQ(Row(image, 1, kInk, kRed), "...###....");
    EXPECT_EQ(Row(image, 2, kInk, kRed), "..#???#...") << "the inside is the background";
    EXPECT_EQ(Row(image, 3, kInk, kRed), "..#???#...");
    EXPECT_EQ(Row(image, 5, kInk, kRed), "...###....") << "outside the ink what was there stays";
    EXPECT_EQ(image.pixel(4, 3), 0xFFFFFFFF);
}

TEST(SymbolDrawing, TheHotSpotLandsOnThePointAndTheCurrentContextIsUsed) {
    QImage image = Canvas(16, 8);
    {
        DrawnOn on(image);
        TDrawScope current(&on.dc, nullptr, false);
        DrawSymbolAtHotSpot(Corner(), 5, 4);
    }
    EXPECT_EQ(image.pixel(5, 4), kInk) << "the corner of the L";
    EXPECT_EQ(Row(image, 2, kInk, 0xFFFFFFFF, 0, 10), ".....#....");
    EXPECT_EQ(Row(image, 4, kInk, 0xFFFFFFFF, 0, 10), ".....####.");
    // Without a current context, or with a number the list does not hold, nothing.
    DrawSymbolAt(Corner(), 0, 0);
    TSymbolList list;
    QImage before = image;
    {
        DrawnOn on(image);
        TDrawScope current(&on.dc, nullptr, false);
        DrawSymbol(list, 3, 0, 0);
        DrawSymbolAtHotSpot(list, 0, 5, 4);
    }
    EXPECT_EQ(image, before);
}

TEST(SymbolDrawing, PixelsGrowOnPrintersAndHighResolutionScreens) {
    struct Case {
        int dotsPerInch;
        bool printing;
        int width;  // of a 16-pixel symbol, in device pixels
    };
    // 600 dpi prints 8 pixels per point, reduced by a quarter to 6; a 192 dpi screen
    // shows each pixel twice as wide as a 96 dpi one.
    const Case cases[] = {{96, false, 16}, {192, false, 32}, {600, true, 96}, {216, true, 48}};
    for (const Case& c : cases) {
        struct Printing : TPrintStatus {
            bool on = false;
            bool PrintInProgress() const override { return on; }
        } printing;
        printing.on = c.printing;
        plat::ScopedService<TPrintStatus> scope(printing);
        QImage image = Canvas(120, 4, Qt::white, c.dotsPerInch);
        {
            DrawnOn on(image);
            DrawSymbol(on.dc, Solid16(), 0, 0, false);
        }
        const std::string row = Row(image, 1);
        EXPECT_EQ(row.find('.'), static_cast<std::size_t>(c.width)) << c.dotsPerInch << " dpi: " << row;
    }
}

TEST(SymbolDrawing, NothingIsDrawnWhereTheTargetShowsNothing) {
    QImage image = Canvas(16, 8);
    const QImage blank = image;
    {
        DrawnOn on(image);
        on.dc.SetClipRect({8, 0, 16, 8});
        DrawSymbol(on.dc, Corner(), 0, 0, false);  // wholly outside the clip
        DrawSymbol(on.dc, TSymbol{}, 10, 2, false);  // no picture
    }
    EXPECT_EQ(image, blank);
}

}  // namespace
}  // namespace bw
