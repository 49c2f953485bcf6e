#include "graphics/SymbolDrawing.h"

#include <algorithm>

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
    return std::max(1, (dc.PixelsPerInchX() + kScreenPixelsPerInch / 2) / kScreenPixelsPerInch);
}

void DrawSymbol(TDrawTarget& dc, const TSymbol& symbol, int x, int y, bool atHotSpot) {
    if (!symbol.HasBits()) return;
    const int k = SymbolPixelScale(dc);
    const TIntRect target = symbol.TargetRect(x, y, atHotSpot, k);
    if (!dc.RectVisible(target)) return;
    // Each row's runs of ink as one solid rectangle in the text colour.
    const int n = symbol.Size();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n;) {
            if (!symbol.IsInk(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < n && symbol.IsInk(column, row)) ++column;
            // Without an outline a fill covers one more pixel right and below.
            const TIntRect run{target.left + start * k, target.top + row * k, target.left + column * k - 1,
                               target.top + (row + 1) * k - 1};
            dc.FillRect(run, kSolidPattern, kOutlineNone);
        }
    }
}

void DrawSymbolAt(const TSymbol& symbol, int x, int y) { DrawOnCurrent(&symbol, x, y, false); }
void DrawSymbolAtHotSpot(const TSymbol& symbol, int x, int y) { DrawOnCurrent(&symbol, x, y, true); }

void DrawSymbol(const TSymbolList& list, int m, int x, int y) { DrawOnCurrent(list.GetSymbol(m), x, y, false); }
void DrawSymbolAtHotSpot(const TSymbolList& list, int m, int x, int y) {
    DrawOnCurrent(list.GetSymbol(m), x, y, true);
}
void DrawSymbol(const TSymbolList& list, int base, int offset, int x, int y) { DrawSymbol(list, base + offset, x, y); }
void DrawSymbolAtHotSpot(const TSymbolList& list, int base, int offset, int x, int y) {
    DrawSymbolAtHotSpot(list, base + offset, x, y);
}

}  // namespace bw
