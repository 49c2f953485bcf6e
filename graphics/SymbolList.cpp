/*
 * Keeps symbols in a vector addressed by numbers from 1 and defines them in place. A setter first
 * gets its entry, lengthening the list if needed, and then leaves the checking and decoding to
 * that symbol. Lengthening may move the symbols, so a pointer from GetSymbol must not be kept
 * across a definition.
 */
#include "graphics/SymbolList.h"

#include <algorithm>

#include <optional>

#include "core/containers/GatedStorage.h"
#include "graphics/SymbolResources.h"

namespace bw {

const TSymbol* TSymbolList::GetSymbol(int m) const {
    return m >= 1 && m <= Count() ? &symbols_[m - 1] : nullptr;
}

TSymbol* TSymbolList::Entry(int m) {
    if (m < 1) return nullptr;
    if (m > Count()) {
        // A refusal returns before the resize, so the count stays as it was. With 3 symbols, m = 6
        // adds entries 4, 5 and 6.
        if (!GatedReserve(symbols_, static_cast<std::size_t>(m))) {
            status_ = kErrorOutOfMemory;
            return nullptr;
        }
        symbols_.resize(m);
    }
    return &symbols_[m - 1];
}

int TSymbolList::SetSymbolFromHex(int m, std::string_view text, int hotX, int hotY) {
    TSymbol* symbol = Entry(m);
    return symbol ? symbol->SetFromHex(text, hotX, hotY) : 0;
}

int TSymbolList::SetSymbolFromBitmap(int m, int bitmap, int hotX, int hotY) {
    TSymbol* symbol = Entry(m);
    if (!symbol) return 0;
    const std::optional<TBitmapData> data = SymbolBitmapResource(bitmap);
    // A missing resource still goes through the symbol's own checks instead of returning early.
    return symbol->SetFromBitmap(data ? *data : TBitmapData{}, hotX, hotY);
}

int TSymbolList::SetSymbolFromBitmapCell(int m, int bitmap, int cell, int hotX, int hotY) {
    TSymbol* symbol = Entry(m);
    if (!symbol) return 0;
    const std::optional<TBitmapData> data = SymbolBitmapResource(bitmap);
    return symbol->SetFromBitmapCell(data ? *data : TBitmapData{}, cell, hotX, hotY);
}

TIntRect TSymbolList::SymbolRect(int m, int x, int y, bool atHotSpot) const {
    const TSymbol* symbol = GetSymbol(m);
    return symbol ? symbol->TargetRect(x, y, atHotSpot) : TIntRect{x, y, x, y};
}

bool TSymbolList::PointInSymbol(int m, int x, int y, const TIntPoint& point, bool atHotSpot) const {
    return PointInRect(point, SymbolRect(m, x, y, atHotSpot));
}

}  // namespace bw
