/*
 * Draws symbols and monochrome bitmaps as filled rectangles, one per run of ink in a row, so that
 * paper needs no drawing. For a symbol the scale and the target rectangle come first, a rectangle
 * that is not visible ends the work, and FillInkRuns then finds the runs through a pixel test and
 * hands them to FillInkRun. The functions without a target argument go through DrawOnCurrent,
 * which also absorbs the null that GetSymbol returns for a missing number.
 */
#include "graphics/SymbolDrawing.h"

#include <algorithm>

#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/HatchPatterns.h"

namespace bw {

namespace {

constexpr int kScreenPixelsPerInch = 96;

void DrawOnCurrent(const TSymbol* symbol, int x, int y, bool atHotSpot) {
    if (TDrawTarget* dc = CurrentDrawContext(); dc && symbol) DrawSymbol(*dc, *symbol, x, y, atHotSpot);
}

}  // namespace

int SymbolPixelScale(const TDrawTarget& dc) {
    if (dc.IsPrinting()) return SymbolScale(PointsToPixelsX(&dc, 1));
    // Rounded to the nearest whole factor and at least 1: 120 pixels per inch give 1, 144 give 2.
    return std::max(1, (dc.PixelsPerInchX() + kScreenPixelsPerInch / 2) / kScreenPixelsPerInch);
}

void DrawSymbol(TDrawTarget& dc, const TSymbol& symbol, int x, int y, bool atHotSpot, int magnify) {
    if (!symbol.HasBits()) return;
    const int k = SymbolPixelScale(dc) * std::max(1, magnify);
    const TIntRect target = symbol.TargetRect(x, y, atHotSpot, k);
    if (!dc.RectVisible(target)) return;
    FillInkRuns(dc, target.left, target.top, symbol.Size(), symbol.Size(), k,
                [&symbol](int x, int y) { return symbol.IsInk(x, y); });
}

void DrawSymbolOnGround(TDrawTarget& dc, const TSymbol& symbol, int x, int y, int magnify) {
    if (!symbol.HasBits()) return;
    const int k = SymbolPixelScale(dc) * std::max(1, magnify);
    // Must be the same scale and rectangle as DrawSymbol works out below, or the cleared ground
    // would not lie under the ink.
    const TIntRect target = symbol.TargetRect(x, y, true, k);
    if (!dc.RectVisible(target)) return;
    const int n = symbol.Size();
    for (int row = 0; row < n; ++row) {
        int first = 0, last = n - 1;
        while (first < n && !symbol.IsInk(first, row)) ++first;
        while (last > first && !symbol.IsInk(last, row)) --last;
        // In a row without ink the first search runs to n, and there is nothing to erase.
        if (first == n) continue;
        const int top = target.top + row * k;
        // The last pixel is passed, not the edge after it: at scale 2, ink from column 3 to 5
        // erases offsets 6 to 11.
        dc.EraseRect({target.left + first * k, top, target.left + (last + 1) * k - 1, top + k - 1});
    }
    DrawSymbol(dc, symbol, x, y, true, magnify);
}

void FillInkRun(TDrawTarget& dc, const TIntRect& run) {
    dc.FillRect({run.left, run.top, run.right - 1, run.bottom - 1}, kSolidPattern, kOutlineNone);
}

void DrawMonochromeBitmap(TDrawTarget& dc, const TBitmapData& bitmap, int x, int y) {
    DrawMonochromeBitmap(dc, bitmap, {x, y, x + bitmap.width, y + bitmap.height});
}

void DrawMonochromeBitmap(TDrawTarget& dc, const TBitmapData& bitmap, const TIntRect& to) {
    if (bitmap.planes != 1 || bitmap.bitsPerPixel != 1) return;
    const auto black = [&bitmap](int px, int py) {
        const std::size_t at = static_cast<std::size_t>(py) * bitmap.rowBytes + px / 8;
        // A position past the end of the bits counts as paper, so a bitmap with too few bytes is
        // drawn as far as it goes.
        return at < bitmap.bits.size() && (bitmap.bits[at] & (0x80 >> (px % 8))) == 0;
    };
    const TDrawColourScope colours;
    dc.SetTextColour(ColourBlack);
    FillInkRuns(dc, to, bitmap.width, bitmap.height, black);
}

void DrawSymbolAt(const TSymbol& symbol, int x, int y) { DrawOnCurrent(&symbol, x, y, false); }
void DrawSymbolAtHotSpot(const TSymbol& symbol, int x, int y) { DrawOnCurrent(&symbol, x, y, true); }

void DrawSymbol(const TSymbolList& list, int m, int x, int y) { DrawOnCurrent(list.GetSymbol(m), x, y, false); }
void DrawSymbolAtHotSpot(const TSymbolList& list, int m, int x, int y) {
    DrawOnCurrent(list.GetSymbol(m), x, y, true);
}
// The sum is the symbol number itself, so offset 0 draws symbol `base`.
void DrawSymbol(const TSymbolList& list, int base, int offset, int x, int y) { DrawSymbol(list, base + offset, x, y); }
void DrawSymbolAtHotSpot(const TSymbolList& list, int base, int offset, int x, int y) {
    DrawSymbolAtHotSpot(list, base + offset, x, y);
}

}  // namespace bw
