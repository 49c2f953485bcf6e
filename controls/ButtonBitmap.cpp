/*
 * Holds at most one picture, either a bitmap it owns or a pointer to a symbol in a list, and draws
 * it centred in a rectangle. kind_ tells which of the two is valid, and the load functions and
 * Unload change it together with the picture. Drawing goes through IsLoaded and GetPictureRect, so
 * an empty object draws nothing.
 */
#include "controls/ButtonBitmap.h"

#include <algorithm>
#include <cstdint>

#include "controls/ControlHelpers.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "graphics/SymbolResources.h"

namespace bw {

TIntRect GrowRect(const TIntRect& r, int d) { return {r.left - d, r.top - d, r.right + d, r.bottom + d}; }

int TButtonBitmap::Load(int kind, int number, const TSymbolList& symbols) {
    if (number <= 0) return 0;
    if (kind == kSymbol) {
        const TSymbol* symbol = symbols.GetSymbol(number);
        if (!symbol) return 0;
        // The old picture is dropped only once the new one has been found, which is what lets a
        // failed load leave it in place. LoadBitmap keeps the same order.
        Unload();
        // Only the pointer is kept, so the symbol must outlive this object or the next Unload.
        symbol_ = symbol;
    } else if (kind == kBitmap) {
        return LoadBitmap(number);
    } else {
        return 0;
    }
    kind_ = kind;
    return 1;
}

int TButtonBitmap::LoadBitmap(int number) {
    if (number <= 0) return 0;
    std::optional<TBitmapData> bitmap = SymbolBitmapResource(number);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return 0;
    Unload();
    bitmap_ = std::move(bitmap);
    kind_ = kBitmap;
    return 1;
}

int TButtonBitmap::IsLoaded(int kind) const {
    // Each kind answers only for itself. An empty object has kind kNone, which falls through to 0
    // below, so Draw can simply ask IsLoaded(kind_).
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

void TButtonBitmap::DrawFitted(const TIntRect& r, TDrawTarget* dc) const {
    if (kind_ != kBitmap || !IsLoaded(kBitmap)) {
        Draw(r, dc);
        return;
    }
    if (IsSuppressed() || !dc) return;
    // 64-bit sides keep the products below from overflowing an int. Neither side is zero, because
    // LoadBitmap refuses such bitmaps, so the divisions hold.
    const int64_t w = bitmap_->width, h = bitmap_->height;
    // A rectangle with its sides reversed counts as zero wide or high.
    const int64_t across = std::max(0, r.right - r.left), down = std::max(0, r.bottom - r.top);
    // The side that limits the picture fills the rectangle; the other follows in proportion.
    const bool wide = across * h <= down * w;
    // A 32 x 16 bitmap in a 100 x 80 rectangle: 100 * 16 is at most 80 * 32, so the width limits,
    // the picture is 100 x 50, and it starts 15 below the top.
    const int fittedW = static_cast<int>(wide ? across : down * w / h);
    const int fittedH = static_cast<int>(wide ? across * h / w : down);
    const int left = r.left + (static_cast<int>(across) - fittedW) / 2;
    const int top = r.top + (static_cast<int>(down) - fittedH) / 2;
    DrawMonochromeBitmap(*dc, *bitmap_, {left, top, left + fittedW, top + fittedH});
}

}  // namespace bw
