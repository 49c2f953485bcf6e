// The symbol list: numbering, growth, rectangles, and the symbols every list starts with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "graphics/BuiltInSymbols.h"
#include "graphics/SymbolList.h"
#include "graphics/SymbolResources.h"
#include "resources/symbols/SymbolIds.h"
#include "tests/graphics/SymbolFixture.h"

namespace bw {
namespace {

// Checks how a symbol list numbers, grows and measures its symbols, and what the two registration
// functions put into it. Symbols are numbered from 1, and setting a number beyond the end grows
// the list up to it. The setters return 1 on success and 0 on failure, and a failed definition can
// still leave a new, empty entry behind. The blank picture used throughout has 64 hexadecimal
// digits of four bits each, which is 256 bits or 16 by 16 pixels.
const std::string kBlank16(64, '0');

TEST(SymbolList, NumbersOutsideTheListGiveNoSymbolAndNoRectangle) {
    TSymbolList list;
    EXPECT_EQ(list.GetSymbol(1), nullptr);
    ASSERT_EQ(list.SetSymbolFromHex(3, kBlank16, 2, 2), 1);
    EXPECT_EQ(list.Count(), 3);
    for (const int m : {0, -1, 4}) {
        EXPECT_EQ(list.GetSymbol(m), nullptr) << m;
        // An unknown number gives an empty rectangle at the given point, so callers get a usable
        // position but no area, and even that point is not a hit.
        EXPECT_EQ(list.SymbolRect(m, 10, 20, true), (TIntRect{10, 20, 10, 20})) << m;
        EXPECT_FALSE(list.PointInSymbol(m, 10, 20, {10, 20}, false)) << m;
    }
    // The numbers skipped while the list grew are symbols without pictures.
    for (const int m : {1, 2}) {
        ASSERT_NE(list.GetSymbol(m), nullptr);
        EXPECT_FALSE(list.GetSymbol(m)->HasBits());
    }
    // Number 0 is refused before any growth, so the count stays at 3.
    EXPECT_EQ(list.SetSymbolFromHex(0, kBlank16, 0, 0), 0);
    EXPECT_EQ(list.Count(), 3);
}

TEST(SymbolList, RectangleAndHitTestAtTheHotSpot) {
    TSymbolList list;
    list.SetSymbolFromHex(1, kBlank16, 5, 1);
    EXPECT_EQ(list.SymbolRect(1, 100, 50, false), (TIntRect{100, 50, 116, 66}));
    // The hot spot (5, 1) is placed on the given point: 100 - 5 = 95 and 50 - 1 = 49, with 16
    // added for the far edges. Without the flag the point is the top left corner.
    EXPECT_EQ(list.SymbolRect(1, 100, 50, true), (TIntRect{95, 49, 111, 65}));
    // Left and top edges are inside, right and bottom edges outside.
    const std::pair<TIntPoint, bool> points[] = {
        {{95, 49}, true}, {{110, 64}, true}, {{111, 60}, false}, {{100, 65}, false}, {{94, 55}, false}};
    for (const auto& [p, inside] : points) EXPECT_EQ(list.PointInSymbol(1, 100, 50, p, true), inside) << p.x << "," << p.y;
}

TEST(SymbolList, DefinitionsThatFailLeaveTheEntryWithoutAPicture) {
    TSymbolList list;
    EXPECT_EQ(list.SetSymbolFromHex(2, std::string(63, '0'), 0, 0), 0);
    EXPECT_EQ(list.SetSymbolFromBitmapCell(4, 0, 1, 0, 0), 0) << "no bitmap 0";
    EXPECT_EQ(list.SetSymbolFromBitmap(5, 0, 0, 0), 0);
    // One past the last cell of the strip checks the upper limit of the cell number.
    EXPECT_EQ(list.SetSymbolFromBitmapCell(6, bmp::SectionShapes, SymbolBitmapCells(bmp::SectionShapes) + 1, 0, 0), 0);
    // The list grows before the picture is read, so each failed call still leaves its entry, and
    // the numbers skipped between them exist as well.
    EXPECT_EQ(list.Count(), 6);
    for (int m = 1; m <= 6; ++m) EXPECT_FALSE(list.GetSymbol(m)->HasBits()) << m;
    // A strip of several cells is not one whole-bitmap symbol.
    EXPECT_EQ(list.SetSymbolFromBitmap(7, bmp::SectionShapes, 0, 0), 0);
}

TEST(SymbolList, GrowingWithoutMemoryFails) {
    TSymbolList list;
    list.SetSymbolFromHex(1, kBlank16, 0, 0);
    ScopedAllocationFailure noMemory;
    EXPECT_EQ(list.SetSymbolFromHex(100000, kBlank16, 0, 0), 0);
    EXPECT_EQ(list.Status(), kErrorOutOfMemory);
    // Growth fails as a whole: the symbol made before the failure remains and no entry is added.
    EXPECT_EQ(list.Count(), 1);
}

TEST(BuiltInSymbols, TheTenArrowsAreTheirHexadecimalTexts) {
    const char* texts[10] = {
        "000000800180028004F80808100820081008080804F802800180008000000000",
        "000000800180038007F80FF81FF83FF81FF80FF807F803800180008000000000",
        "00000100018001401F20101010081004100810101F2001400180010000000000",
        "00000100018001C01FE01FF01FF81FFC1FF81FF01FE001C00180010000000000",
        "000000000080014002200410080810043C1E04100410041007F0000000000000",
        "00000000008001C003E007F00FF81FFC3FFE07F007F007F007F0000000000000",
        "00000000000007F00410041004103C1E10040808041002200140008000000000",
        "00000000000007F007F007F007F03FFE1FFC0FF807F003E001C0008000000000",
        "010001000380038007C007C00FE00FE000000000000000000000000000000000",
        "000000000000000003000F003F00FF003F000F00030000000000000000000000",
    };
    TSymbolList list;
    ASSERT_EQ(RegisterBuiltInSymbols(list), 1);
    ASSERT_EQ(list.Count(), 10);
    for (int m = 1; m <= 10; ++m) {
        TSymbol expected;
        expected.SetFromHex(texts[m - 1], 0, 0);
        EXPECT_EQ(*list.GetSymbol(m), expected) << m;
        EXPECT_EQ(list.GetSymbol(m)->Size(), 16);
    }
}

TEST(BuiltInSymbols, SectionShapesAreTheCellsInTurnWithTheUnknownShapeFirstAndLast) {
    TSymbolList list;
    ASSERT_EQ(RegisterSectionSymbols(list), 1);
    // The total is ten arrows, the unknown shape at 11, and thirteen cells at 12 to 24.
    ASSERT_EQ(list.Count(), 24);
    const std::optional<TBitmapData> strip = SymbolBitmapResource(bmp::SectionShapes);
    ASSERT_TRUE(strip);
    ASSERT_EQ(SymbolBitmapCells(bmp::SectionShapes), 13);
    EXPECT_EQ(SquareSize(*strip, 13), 12);
    std::set<std::vector<std::string>> pictures;
    for (int k = 1; k <= 13; ++k) {
        TSymbol cell;
        ASSERT_EQ(cell.SetFromBitmapCell(*strip, k, 0, 0), 1);
        // Cell k sits at 11 + k, so the last cell, 13, is number 24. The same picture stands at
        // 11, in front of the first cell.
        EXPECT_EQ(*list.GetSymbol(11 + k), cell) << k;
        pictures.insert(test::Rows(cell));
    }
    // A set drops duplicates, so two cells with equal pictures would make it smaller than 13.
    EXPECT_EQ(pictures.size(), 13u) << "every shape kind has a picture of its own";
    EXPECT_EQ(*list.GetSymbol(11), *list.GetSymbol(24));
    // Registering the sections also registers the arrows. The lambda returns a copy of the symbol
    // because its own list is destroyed on return.
    EXPECT_EQ(*list.GetSymbol(1), [] {
        TSymbolList arrows;
        RegisterBuiltInSymbols(arrows);
        return *arrows.GetSymbol(1);
    }());
}

}  // namespace
}  // namespace bw
