// The symbol: its hexadecimal and bitmap definitions, hot spot, stored form and the
// scale it is drawn at.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "graphics/DeviceUnits.h"
#include "graphics/RecordingContext.h"
#include "graphics/Symbol.h"
#include "tests/graphics/SymbolFixture.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using Bytes = std::vector<uint8_t>;

// Sixteen rows of four digits, each row a 16-bit value whose highest bit is the leftmost pixel.
// Row 1 is 0080, which sets only bit 7 and so puts ink at x = 8; the tip is in row 7, 2008, with
// ink at x = 2 and x = 12.
const std::string kArrowLeft = "000000800180028004F80808100820081008080804F802800180008000000000";

TEST(Symbol, HexTextLengthGivesTheSize) {
    const struct {
        std::size_t digits;
        // Each digit carries four pixels, and rows are filled up to whole 16-bit units. A 12-pixel
        // row therefore takes 4 digits rather than 3, giving 12 * 4 = 48; 16 * 4 = 64 and 32 * 8 =
        // 256 follow. A length one digit off, or 128, matches no size and is refused.
        int size;
    } cases[] = {{48, 12}, {64, 16}, {256, 32}, {63, 0}, {65, 0}, {47, 0}, {0, 0}, {128, 0}};
    for (const auto& c : cases) {
        TSymbol symbol;
        EXPECT_EQ(symbol.SetFromHex(std::string(c.digits, '0'), 0, 0), c.size ? 1 : 0) << c.digits;
        EXPECT_EQ(symbol.HasBits(), c.size != 0) << c.digits;
        if (c.size) {
            EXPECT_EQ(symbol.Size(), c.size);
            // Two digits make a byte: 48 digits give 2 * 12 = 24 bytes, 64 give 32 and 256 give 4
            // * 32 = 128.
            EXPECT_EQ(symbol.Bits().GetSize(), SymbolRowBytes(c.size) * c.size);
        }
    }
    TSymbol sixteen;
    sixteen.SetFromHex(kArrowLeft, 0, 0);
    EXPECT_EQ(sixteen.Bits().GetSize(), 32);
}

TEST(Symbol, HexDigitsAreStoredInvertedSoThatOneBitsAreInk) {
    TSymbol symbol;
    // Row 0 is 0F00, so bits 11 to 8 are set, which are the pixels x = 4 to 7. The stored bytes
    // are the complement, F0 FF, while IsInk answers in terms of the digits as written.
    ASSERT_EQ(symbol.SetFromHex("0F" + std::string(62, '0'), 0, 0), 1);
    EXPECT_EQ(symbol.Bits()[0], 0xF0);
    EXPECT_EQ(symbol.Bits()[1], 0xFF);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(symbol.IsInk(x, 0), x >= 4 && x < 8) << x;

    // Lower-case digits read alike; the leftmost pixel is the highest bit.
    TSymbol lower;
    // Row 0 is 8000, ink at x = 0 only. Row 1 is a001: the digit a is binary 1010, ink at x = 0
    // and 2, and the final 1 is ink at x = 15.
    ASSERT_EQ(lower.SetFromHex("8000a001" + std::string(56, '0'), 0, 0), 1);
    EXPECT_TRUE(lower.IsInk(0, 0));
    EXPECT_FALSE(lower.IsInk(1, 0));
    EXPECT_TRUE(lower.IsInk(0, 1) && lower.IsInk(2, 1) && lower.IsInk(15, 1));
    EXPECT_FALSE(lower.IsInk(16, 1)) << "outside the picture";
    EXPECT_FALSE(lower.IsInk(-1, 0));
}

TEST(Symbol, AFailedDefinitionLeavesNoPicture) {
    // A text that is not all hexadecimal digits is refused, not read as garbage.
    for (const std::string& bad : {std::string(63, '0') + "G", std::string(63, '0') + " ", "0x" + std::string(62, '0')}) {
        TSymbol symbol;
        // The symbol starts with a valid picture so that the refusal must also remove it. All
        // three bad texts are 64 characters long, a valid length, so only the check of the digits
        // can turn them down.
        ASSERT_EQ(symbol.SetFromHex(kArrowLeft, 0, 0), 1);
        EXPECT_EQ(symbol.SetFromHex(bad, 0, 0), 0) << bad;
        EXPECT_FALSE(symbol.HasBits()) << bad;
    }
}

TEST(Symbol, HotSpotStaysWithinTheSquareAndMayLieOnItsFarEdge) {
    TSymbol symbol;
    symbol.SetFromHex(kArrowLeft, 3, 4);
    EXPECT_EQ(symbol.GetHotSpot(), (TIntPoint{3, 4}));
    // A coordinate may run from 0 to the size inclusive. One bad coordinate rejects the pair: (17,
    // 0) leaves y at 4 as well. The refused cases come first because the symbol is shared by the
    // loop and they expect the starting (3, 4).
    const struct {
        int x, y;
        TIntPoint kept;
    } cases[] = {{17, 0, {3, 4}}, {0, 17, {3, 4}}, {-1, 0, {3, 4}}, {16, 16, {16, 16}}, {0, 0, {0, 0}}};
    for (const auto& c : cases) {
        symbol.SetHotSpot(c.x, c.y);
        EXPECT_EQ(symbol.GetHotSpot(), c.kept) << c.x << "," << c.y;
    }
    // One pixel right of the last column of a 12-pixel symbol.
    TSymbol twelve;
    twelve.SetFromHex(std::string(48, '0'), 12, 1);
    EXPECT_EQ(twelve.GetHotSpot(), (TIntPoint{12, 1}));
}

TEST(Symbol, SquareSizeOfStripBitmaps) {
    const TBitmapData strip = test::MonoBitmap(test::BarStrip(16, 4));
    // The second argument is the highest cell number the strip must hold: four cells of 16 pixels
    // satisfy 4 but not 5, and 0 asks for no particular cell.
    EXPECT_EQ(SquareSize(strip, 4), 16);
    EXPECT_EQ(SquareSize(strip, 0), 16);
    EXPECT_EQ(SquareSize(strip, 5), 0);
    TBitmapData colours = strip;
    colours.bitsPerPixel = 4;
    // 64 pixels at 4 bits take 32 bytes, so the row length agrees with the depth and the depth
    // alone is the reason for the refusal.
    colours.rowBytes = 32;
    EXPECT_EQ(SquareSize(colours, 1), 0);
    TBitmapData planes = strip;
    planes.planes = 2;
    EXPECT_EQ(SquareSize(planes, 1), 0);
    TBitmapData wideRows = strip;
    wideRows.rowBytes = 10;
    EXPECT_EQ(SquareSize(wideRows, 1), 0);
    EXPECT_EQ(SquareSize(test::MonoBitmap(test::BarStrip(12, 3)), 3), 12);
    EXPECT_EQ(SquareSize(test::MonoBitmap(std::vector<std::string>(12, std::string(30, '.'))), 1), 0)
        << "width not a whole number of cells";
    // Forty pixels are two whole cells of 20, so the width passes and only the cell size fails.
    EXPECT_EQ(SquareSize(test::MonoBitmap(std::vector<std::string>(20, std::string(40, '.'))), 1), 0)
        << "20 pixels is no symbol size";
    EXPECT_EQ(SquareSize(TBitmapData{}, 0), 0) << "no height";
}

TEST(Symbol, BitmapCellIsCutFromTheStrip) {
    const TBitmapData strip = test::MonoBitmap(test::BarStrip(12, 3));
    // Cells count from 1, and cell k starts at pixel 12 * (k - 1). Cell 2 starts at pixel 12, in
    // the middle of a byte, so its bits have to be shifted and not just copied.
    for (int k = 1; k <= 3; ++k) {
        TSymbol symbol;
        ASSERT_EQ(symbol.SetFromBitmapCell(strip, k, 5, 6), 1) << k;
        EXPECT_EQ(symbol.Size(), 12);
        EXPECT_EQ(symbol.GetHotSpot(), (TIntPoint{5, 6}));
        std::vector<std::string> expected(12, std::string(12, '.'));
        // Each cell has a full-height bar in column k - 1 and one extra pixel at the right end of
        // row k - 1, so a wrong cell, a shifted column or a flipped row order would all show.
        for (int y = 0; y < 12; ++y) expected[y][k - 1] = '#';
        expected[k - 1][11] = '#';
        EXPECT_EQ(test::Rows(symbol), expected) << k;
        // The row padding beyond the picture is paper.
        EXPECT_EQ(symbol.Bits()[1] & 0x0F, 0x0F);
    }
    TSymbol symbol;
    EXPECT_EQ(symbol.SetFromBitmapCell(strip, 4, 0, 0), 0);
    // Cell 0 is refused here, although SquareSize accepts 0 as its cell number.
    EXPECT_EQ(symbol.SetFromBitmapCell(strip, 0, 0, 0), 0);
    TBitmapData cut = strip;
    // The missing byte is at the end of a row, away from cell 1, yet the cut is refused: the
    // length is checked for the whole bitmap and not for the wanted cell.
    cut.bits.resize(cut.bits.size() - 1);
    EXPECT_EQ(symbol.SetFromBitmapCell(cut, 1, 0, 0), 0) << "fewer bits than the bitmap says it has";
    EXPECT_FALSE(symbol.HasBits());
}

TEST(Symbol, WholeBitmapIsTakenUnchangedWhenItIsOneCell) {
    TBitmapData one = test::MonoBitmap(test::BarStrip(16, 1));
    one.bits[1] = 0x5A;  // any bits, taken as they are
    TSymbol symbol;
    ASSERT_EQ(symbol.SetFromBitmap(one, 2, 2), 1);
    ASSERT_EQ(symbol.Bits().GetSize(), 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(symbol.Bits()[i], one.bits[i]) << i;
    // The symbol still holds the picture from above, so this also shows that a refused bitmap
    // clears it.
    EXPECT_EQ(symbol.SetFromBitmap(test::MonoBitmap(test::BarStrip(16, 2)), 0, 0), 0) << "two cells";
    EXPECT_FALSE(symbol.HasBits());
}

TEST(Symbol, SizingTheBitsWithoutMemoryFails) {
    TSymbol symbol;
    // Allocations fail until this object goes out of scope. The text itself is valid, so the
    // status has to name the lack of memory.
    ScopedAllocationFailure noMemory;
    EXPECT_EQ(symbol.SetFromHex(kArrowLeft, 0, 0), 0);
    EXPECT_EQ(symbol.Status(), kErrorOutOfMemory);
    EXPECT_FALSE(symbol.HasBits());
}

TEST(Symbol, ScaleOnFinePrintersIsReducedByAQuarter) {
    // Up to 5 the scale equals the pixels per point, with 1 as the least. From 6 on it is three
    // quarters rounded down: 6 gives 4.5, so 4; 9 gives 6.75, so 6; 17 gives 12.75, so 12.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 4}, {8, 6}, {9, 6}, {17, 12}};
    for (const auto& [pixelsPerPoint, k] : cases) EXPECT_EQ(SymbolScale(pixelsPerPoint), k) << pixelsPerPoint;

    // A printer of 600 dots per inch has 600/72 = 8.33, so 8, pixels per point: 16
    // pixels at 6 each. Screens never enlarge.
    TRecordingContext printer({0, 0, 5000, 7000}, 600);
    printer.SetPrinting(true);
    const TRecordingContext screen({0, 0, 640, 480}, 192);
    EXPECT_EQ(SymbolScale(PointsToPixelsX(&screen, 1, true)), 1);
    TSymbol symbol;
    symbol.SetFromHex(kArrowLeft, 3, 2);
    const int k = SymbolScale(PointsToPixelsX(&printer, 1, true));
    const TIntRect rect = symbol.TargetRect(1000, 500, false, k);
    EXPECT_EQ(rect.right - rect.left, 96);
    EXPECT_EQ(rect.bottom - rect.top, 96);
    // With the third argument true the hot spot lands on the given point. It is scaled like the
    // picture: (3, 2) at 6 pixels each moves the corner by 18 and 12. Without a scale argument, as
    // below, the factor is 1.
    EXPECT_EQ(symbol.TargetRect(1000, 500, true, k), (TIntRect{1000 - 18, 500 - 12, 1000 - 18 + 96, 500 - 12 + 96}));
    EXPECT_EQ(symbol.TargetRect(10, 20, true), (TIntRect{7, 18, 23, 34}));
}

class SymbolFileTest : public ::testing::Test {
protected:
    void WriteBytes(const Bytes& bytes) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Bytes ReadBytes() {
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static TFileOpenRequest Quiet(TFileOpenRequest request) {
        request.showErrors = 0;
        return request;
    }
    // Writes the symbol in its stored form for size n; the file's bytes.
    Bytes Written(const TSymbol& symbol, int n) {
        TBinaryDataFile file(path);
        EXPECT_TRUE(file.Open(Quiet(TFileOpenRequest::ForReplacing())));
        EXPECT_EQ(symbol.Write(file, n), 1);
        EXPECT_EQ(file.Close(0), 0);
        return ReadBytes();
    }
    int ReadInto(TSymbol& symbol, int n, int* error = nullptr) {
        TBinaryDataFile file(path);
        EXPECT_TRUE(file.Open(Quiet(TFileOpenRequest::ForReading())));
        const int result = symbol.Read(file, n);
        // The error is taken before the file is closed, so it tells of the read and not of the
        // close.
        if (error) *error = file.GetFirstError();
        file.Close(0);
        return result;
    }

    test::HeadlessPlatform platform;
    // Members are initialised in the order they are declared, and path is built from dir, so dir
    // has to stay above it.
    test::TempDir dir;
    std::string path = dir.File("symbol.bin");
};

TEST_F(SymbolFileTest, StoredFormIsTheBitsThenHotYThenHotX) {
    TSymbol symbol;
    // A y of 258 lies outside the 12-pixel square, so the hot spot is set again below. The last 1
    // of 8001 is pixel 15, in the row padding; it is stored and compared like the others, giving
    // 7F FE.
    ASSERT_EQ(symbol.SetFromHex("8001" + std::string(44, '0'), 5, 258), 1);
    symbol.SetHotSpot(5, 11);
    Bytes expected = {0x7F, 0xFE};
    expected.insert(expected.end(), 22, 0xFF);
    // Two bytes each, high byte first: y = 11 is 00 0B, then x = 5 is 00 05.
    expected.insert(expected.end(), {0x00, 0x0B, 0x00, 0x05});
    EXPECT_EQ(Written(symbol, 12), expected);

    TSymbol back;
    ASSERT_EQ(ReadInto(back, 12), 1);
    EXPECT_EQ(back, symbol);
}

TEST_F(SymbolFileTest, SymbolWithoutAPictureOfThatSizeWritesZerosAndReadsBackAsNone) {
    TSymbol none;
    none.SetHotSpot(0, 0);
    Bytes zeros(32, 0);
    zeros.insert(zeros.end(), {0, 0, 0, 0});
    EXPECT_EQ(Written(none, 16), zeros);

    // A 16-pixel picture does not fit the 12-pixel stored form: it goes as none rather
    // than as 24 of its 32 bytes.
    TSymbol sixteen;
    sixteen.SetFromHex(kArrowLeft, 1, 2);
    Bytes blank12(24, 0);
    // The hot spot is written even though the picture is not: y = 2, then x = 1.
    blank12.insert(blank12.end(), {0, 2, 0, 1});
    EXPECT_EQ(Written(sixteen, 12), blank12);

    // Zero bits would be a square of solid ink; they are what a symbol without a picture
    // writes, so they read back as none.
    TSymbol back;
    ASSERT_EQ(ReadInto(back, 12), 1);
    EXPECT_FALSE(back.HasBits());
    EXPECT_EQ(back.Size(), 12);
    EXPECT_EQ(back.GetHotSpot(), (TIntPoint{1, 2}));
}

TEST_F(SymbolFileTest, ReadChecksTheFileBeforeTouchingTheSymbol) {
    TSymbol symbol;
    symbol.SetFromHex(kArrowLeft, 3, 4);
    const TSymbol before = symbol;

    // All 24 picture bytes are there and only the last hot spot byte is missing. Read must
    // therefore fetch everything before it changes the symbol, or the new picture would remain
    // after the failure.
    Bytes shortFile(24 + 3, 0xFF);
    WriteBytes(shortFile);
    int error = 0;
    EXPECT_EQ(ReadInto(symbol, 12, &error), 0);
    EXPECT_EQ(error, FileError::EndOfFile);
    EXPECT_EQ(symbol, before);

    EXPECT_EQ(ReadInto(symbol, 13), 0) << "13 pixels is no symbol size";
    EXPECT_EQ(symbol, before);
    TBinaryDataFile unopened;
    EXPECT_EQ(symbol.Write(unopened, 20), 0);
}

TEST_F(SymbolFileTest, HotSpotReadOutsideTheSquareKeepsThePreviousOne) {
    // The hot spot is read as signed 16-bit values: 0xFFFF is -1, and 13 is beyond 12.
    for (const Bytes& tail : {Bytes{0xFF, 0xFF, 0x00, 0x02}, Bytes{0x00, 0x02, 0x00, 0x0D}}) {
        Bytes bytes = {0x7F};
        bytes.resize(24, 0xFF);
        for (const uint8_t b : tail) bytes.push_back(b);
        WriteBytes(bytes);
        TSymbol symbol;
        symbol.SetFromHex(std::string(48, '0'), 4, 4);
        ASSERT_EQ(ReadInto(symbol, 12), 1);
        EXPECT_TRUE(symbol.IsInk(0, 0));
        EXPECT_EQ(symbol.GetHotSpot(), (TIntPoint{4, 4}));
    }
}

}  // namespace
}  // namespace bw
