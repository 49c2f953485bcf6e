#include "exchange/animation/FrameCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

using namespace bw;

namespace {

using TBytes = std::vector<uint8_t>;

// The packed form of a frame, with `room` bytes to write it into.
TBytes Packed(const TBytes& frame, int rowLength, int bits, std::size_t room, int* result) {
    TBytes packed(room);
    const int r = TFrameCodec(rowLength, bits, frame, packed).Compress();
    if (result) *result = r;
    return packed;
}

TBytes Repeat(const TBytes& pixel, int count) {
    TBytes out;
    for (int i = 0; i < count; ++i) out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

TBytes Concat(std::initializer_list<TBytes> parts) {
    TBytes out;
    for (const TBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const TBytes kBlue{0x10, 0x20, 0x30, 0x40};

}  // namespace

struct TPackCase {
    const char* what;
    int rowLength;
    int bits;
    TBytes frame;
    TBytes packed;
};

class FrameCodecPacking : public ::testing::TestWithParam<TPackCase> {};

TEST_P(FrameCodecPacking, WritesTheRecordsAndUnpacksToTheFrame) {
    const TPackCase& c = GetParam();
    int result = 0;
    const TBytes packed = Packed(c.frame, c.rowLength, c.bits, c.frame.size() + 8, &result);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(packed, c.packed);
    TBytes back(c.frame.size(), 0xEE);
    EXPECT_EQ(TFrameCodec(c.rowLength, c.bits, packed, back).Decompress(), 1);
    EXPECT_EQ(back, c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameCodecPacking,
    ::testing::Values(
        // 300 = 128 + 128 + 44 pixels of one colour.
        TPackCase{"OneColour300", 1200, 32, Repeat(kBlue, 300),
                  Concat({{0xFF}, kBlue, {0xFF}, kBlue, {0x80 | 43}, kBlue})},
        // The remainder of one or two pixels after a full run is a literal run.
        TPackCase{"OneColour129", 129 * 4, 32, Repeat(kBlue, 129), Concat({{0xFF}, kBlue, {0x03}, kBlue})},
        TPackCase{"OneColour130", 130 * 4, 32, Repeat(kBlue, 130),
                  Concat({{0xFF}, kBlue, {0x07}, kBlue, kBlue})},
        // The run crosses the end of a row without padding.
        TPackCase{"AcrossRows", 8, 32, Repeat(kBlue, 6), Concat({{0x85}, kBlue})},
        TPackCase{"TwoEqualThenOther", 3, 8, {7, 7, 9}, {0x02, 7, 7, 9}},
        TPackCase{"ThreeEqualThenOther", 4, 8, {7, 7, 7, 9}, {0x82, 7, 0x00, 9}},
        TPackCase{"OtherThenThreeEqual", 4, 8, {9, 7, 7, 7}, {0x00, 9, 0x82, 7}},
        // Width 3 at 24 bits: rows of 10 bytes, one padding byte each, kept as it stands;
        // the second row starts with a fresh window, the literal run goes on.
        TPackCase{"OddWidth24", 10, 24, {1, 2, 3, 1, 2, 3, 1, 2, 3, 0xAB, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0xCD},
                  {0x82, 1, 2, 3, 0x00, 0xAB, 0x82, 1, 2, 3, 0x00, 0xCD}},
        TPackCase{"OddWidth24Mixed", 10, 24, {1, 2, 3, 4, 5, 6, 4, 5, 6, 0xAB, 4, 5, 6, 9, 9, 9, 9, 9, 9, 0xCD},
                  {0x13, 1, 2, 3, 4, 5, 6, 4, 5, 6, 0xAB, 4, 5, 6, 9, 9, 9, 9, 9, 9, 0xCD}}),
    [](const auto& info) { return std::string(info.param.what); });

// Distinct pixels flush the literal run as soon as the next pixel would not fit: at 126
// bytes for 3-byte pixels, at 128 for the others.
TEST(FrameCodec, LiteralRunsFlushWhenTheNextPixelWouldNotFit) {
    struct {
        int bits;
        int firstRun;
    } cases[] = {{8, 128}, {16, 128}, {24, 126}, {32, 128}};
    for (const auto& c : cases) {
        const int size = (c.bits + 7) / 8;
        TBytes frame;
        for (int i = 0; frame.size() < 300u * size; ++i) frame.push_back(static_cast<uint8_t>(i % 251));
        TBytes packed(frame.size() + 16);
        ASSERT_EQ(TFrameCodec(static_cast<int>(frame.size()), c.bits, frame, packed).Compress(), 1) << c.bits;
        EXPECT_EQ(packed[0], c.firstRun - 1) << c.bits;
        EXPECT_EQ(packed[c.firstRun + 1], c.firstRun - 1) << c.bits;
        TBytes back(frame.size());
        EXPECT_EQ(TFrameCodec(static_cast<int>(frame.size()), c.bits, packed, back).Decompress(), 1);
        EXPECT_EQ(back, frame) << c.bits;
    }
}

// A frame that packs larger than itself is refused and nothing is written past the room.
TEST(FrameCodec, AFrameThatDoesNotFitIsRefused) {
    TBytes frame;
    for (int i = 0; i < 4 * 200; ++i) frame.push_back(static_cast<uint8_t>(i % 253));
    int result = 1;
    const TBytes packed = Packed(frame, 800, 32, frame.size(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(packed.size(), frame.size());
}

struct TUnpackCase {
    const char* what;
    TBytes stream;
    std::size_t room;
    int result;
    TBytes written;
};

class FrameCodecUnpacking : public ::testing::TestWithParam<TUnpackCase> {};

TEST_P(FrameCodecUnpacking, GivesItsStatusAndStopsAtTheLastByteThatFitted) {
    const TUnpackCase& c = GetParam();
    TBytes out(c.room, 0xEE);
    TFrameCodec codec(4, 16, c.stream, out);
    EXPECT_EQ(codec.Decompress(), c.result);
    EXPECT_EQ(TBytes(out.begin(), out.begin() + codec.OutputCount()), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameCodecUnpacking,
    ::testing::Values(TUnpackCase{"Empty", {}, 8, 1, {}},
                      TUnpackCase{"RunOfOne", {0x80, 5, 6}, 8, 1, {5, 6}},
                      TUnpackCase{"ShortOfTheRoom", {0x01, 1, 2}, 8, 1, {1, 2}},
                      TUnpackCase{"PixelCutShort", {0x81, 5}, 8, 0, {}},
                      TUnpackCase{"LiteralCutShort", {0x03, 1, 2}, 8, 0, {1, 2}},
                      TUnpackCase{"ControlOnly", {0x00}, 8, 0, {}},
                      TUnpackCase{"RunPastTheRoom", {0x83, 5, 6}, 6, 0, {5, 6, 5, 6, 5, 6}},
                      TUnpackCase{"LiteralPastTheRoom", {0x04, 1, 2, 3, 4, 5}, 3, 0, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.what); });

// Frames of few colours (as drawings are) come back as they were at every depth and with
// and without row padding.
TEST(FrameCodec, RandomDrawingsComeBackUnchanged) {
    std::mt19937 random(95);
    for (int trial = 0; trial < 200; ++trial) {
        const int bits = std::array{8, 16, 24, 32}[trial % 4];
        const int size = bits / 8;
        const int width = 1 + static_cast<int>(random() % 40);
        const int rows = 1 + static_cast<int>(random() % 6);
        const int rowLength = ((width * bits + 15) / 16) * 2;
        TBytes frame(static_cast<std::size_t>(rowLength) * rows);
        uint8_t colour = 0;
        for (int r = 0; r < rows; ++r)
            for (int x = 0; x < width; ++x) {
                if (random() % 5 == 0) colour = static_cast<uint8_t>(random() % 3);
                for (int b = 0; b < size; ++b) frame[r * rowLength + x * size + b] = colour;
            }
        TBytes packed(frame.size() + frame.size() / 64 + 8);
        ASSERT_EQ(TFrameCodec(rowLength, bits, frame, packed).Compress(), 1);
        TBytes back(frame.size());
        ASSERT_EQ(TFrameCodec(rowLength, bits, packed, back).Decompress(), 1);
        ASSERT_EQ(back, frame) << "trial " << trial;
    }
}

TEST(FrameCodec, DisplayDepths) {
    for (int bits : {1, 2, 4, 8, 16, 24, 32}) EXPECT_TRUE(DisplayDepthIsByteMultiple(bits)) << bits;
    for (int bits : {0, 3, 15, 12}) EXPECT_FALSE(DisplayDepthIsByteMultiple(bits)) << bits;
}
