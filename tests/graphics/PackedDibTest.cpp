// Packed device-independent bitmaps against bytes written out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/PackedDib.h"

namespace bw {
namespace {

using Bytes = std::vector<uint8_t>;

// Red, green / blue, white: the top row first.
TRgbImage TwoByTwo() { return {2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}}; }

Bytes HeaderBytes(int bitCount, int imageBytes, int coloursUsed) {
    return {40, 0, 0, 0,                      // header size
            2, 0, 0, 0,                       // width
            2, 0, 0, 0,                       // height: positive, so the rows go bottom up
            1, 0,                             // planes
            uint8_t(bitCount), 0,             // bits per pixel
            0, 0, 0, 0,                       // no compression
            uint8_t(imageBytes), 0, 0, 0,     // image size
            0, 0, 0, 0, 0, 0, 0, 0,           // pixels per metre
            uint8_t(coloursUsed), 0, 0, 0,    // colours used
            0, 0, 0, 0};                      // colours important
}

TEST(PackedDib, TrueColourRowsGoBottomUpInBlueGreenRedPaddedToFourBytes) {
    TPackedDib dib;
    ASSERT_TRUE(dib.FromPixels(TwoByTwo(), 24));
    Bytes expected = HeaderBytes(24, 16, 0);
    const Bytes rows = {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0,   // bottom row: blue, white
                        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0};  // top row: red, green
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(dib.Bytes(), expected);
    EXPECT_EQ(dib.BitsOffset(), 40u);
    EXPECT_EQ(dib.Bits(), dib.Bytes().data() + 40);

    // Bits per pixel 0 takes the image's own depth.
    TPackedDib same;
    ASSERT_TRUE(same.FromPixels(TwoByTwo(), 0));
    EXPECT_EQ(same.Bytes(), expected);
}

TEST(PackedDib, IndexedPixelsTakeTheNearestColourOfTheTable) {
    TPackedDib dib;
    ASSERT_TRUE(dib.FromPixels(TwoByTwo(), 1, {0x000000, 0xFFFFFF}));
    Bytes expected = HeaderBytes(1, 8, 2);
    const Bytes rest = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  // the colour table: black, white
                        0x40, 0, 0, 0,                    // bottom row: blue is black, white is white
                        0x00, 0, 0, 0};                   // top row: red and green are black
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(dib.Bytes(), expected);
    EXPECT_EQ(dib.BitsOffset(), 48u);

    TPackedDib four;
    ASSERT_TRUE(four.FromPixels(TwoByTwo(), 4, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
    EXPECT_EQ(four.Header().clrUsed, 16u);
    EXPECT_EQ(four.Bytes().size(), 40u + 16 * 4 + 8);
    EXPECT_EQ(four.Bits()[0], 0x23);
    EXPECT_EQ(four.Bits()[4], 0x01);
}

TEST(PackedDib, ColourCountFromTheHeader) {
    const struct {
        uint16_t bits;
        uint32_t used;
        int count;
    } cases[] = {{24, 0, 0}, {32, 0, 0}, {16, 0, 0}, {1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 5, 5}};
    for (const auto& c : cases) {
        TDibHeader header;
        header.bitCount = c.bits;
        header.clrUsed = c.used;
        EXPECT_EQ(TPackedDib::ColourCount(header), c.count) << c.bits << " " << c.used;
    }
}

TEST(PackedDib, RefusesWhatItCannotDescribe) {
    TPackedDib dib;
    ASSERT_TRUE(dib.FromPixels(TwoByTwo(), 24));
    const std::vector<uint32_t> none;
    const struct {
        TRgbImage image;
        int bits;
        std::vector<uint32_t> palette;
    } cases[] = {
        {{0, 2, {}}, 24, none},
        {{2, 2, {1, 2, 3}}, 24, none},
        {TwoByTwo(), 3, none},
        {TwoByTwo(), 8, none},
        {TwoByTwo(), 1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(dib.FromPixels(c.image, c.bits, c.palette)) << c.bits;
        EXPECT_TRUE(dib.Empty());
    }
}

}  // namespace
}  // namespace bw
