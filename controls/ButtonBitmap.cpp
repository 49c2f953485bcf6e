#include "controls/ButtonBitmap.h"

#include "controls/ControlHelpers.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "graphics/SymbolResources.h"

namespace bw {

namespace {

bool IsBlack(const TBitmapData& bitmap, int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * bitmap.rowBytes + x / 8;
    return at < bitmap.bits.size() && (bitmap.bits[at] & (0x80 >> (x % 8))) == 0;
}

// A monochrome bitmap with its top-left corner at (x, y): its black pixels are drawn,
// its white ones leave the target as it was, as an AND of the bitmap would.
void DrawMonochromeBitmap(TDrawTarget& dc, const TBitmapData& bitmap, int x, int y) {
    if (bitmap.planes != 1 || bitmap.bitsPerPixel != 1) return;
    const TDrawColourScope colours;
    dc.SetTextColour(ColourBlack);
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width;) {
            if (!IsBlack(bitmap, column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < bitmap.width && IsBlack(bitmap, column, row)) ++column;
            // Without an outline a fill covers one more pixel right and below.
            dc.FillRect({x + start, y + row, x + column - 1, y + row}, kSolidPattern, kOutlineNone);
        }
    }
}

}  // namespace

TIntRect GrowRect(const TIntRect& r, int d) { return {r.left - d, r.top - d, r.right + d, r.bottom + d}; }

int TButtonBitmap::Load(int kind, int number, const TSymbolList& symbols) {
    if (number <= 0) return 0;
    if (kind == kSymbol) {
        const TSymbol* symbol = symbols.GetSymbol(number);
        if (!symbol) return 0;
        Unload();
        symbol_ = symbol;
    } else if (kind == kBitmap) {
        std::optional<TBitmapData> bitmap = SymbolBitmapResource(number);
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return 0;
        Unload();
        bitmap_ = std::move(bitmap);
    } else {
        return 0;
    }
    kind_ = kind;
    return 1;
}

int TButtonBitmap::IsLoaded(int kind) const {
    if (kind != kind_) return 0;
    if (kind == kSymbol) return symbol_ != nullptr;
    if (kind == kBitmap) return bitmap_.has_value();
    return 0;
}

void TButtonBitmap::Unload() {
    symbol_ = nullptr;
    bitmap_.reset();
    kind_ = kNone;
}

TIntRect TButtonBitmap::GetPictureRect(const TIntRect& r, int grow) const {
    int w = 0, h = 0;
    if (IsLoaded(kSymbol)) {
        w = h = symbol_->Size();
    } else if (IsLoaded(kBitmap)) {
        w = bitmap_->width;
        h = bitmap_->height;
    }
    return CenterRect(r, w, h, grow);
}

void TButtonBitmap::Draw(const TIntRect& r, TDrawTarget* dc) const {
    if (IsSuppressed() || !dc || !IsLoaded(kind_)) return;
    const TIntRect at = GetPictureRect(r, 0);
    // The picture fills its rectangle: its hot spot is for placing it on a point, and
    // would move it out of the frame drawn around it.
    if (kind_ == kSymbol) DrawSymbol(*dc, *symbol_, at.left, at.top, false);
    else DrawMonochromeBitmap(*dc, *bitmap_, at.left, at.top);
}

}  // namespace bw
