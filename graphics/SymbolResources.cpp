/*
 * Finds compiled-in pictures and registers them in a symbol list. Strip bitmaps are searched by
 * number, hexadecimal sets are taken by index, and the list's setters do the actual decoding.
 */
#include "graphics/SymbolResources.h"

#include <algorithm>

#include "graphics/SymbolList.h"
#include "resources/symbols/SymbolData.h"

namespace bw {

namespace {

const res::StripBitmapData* FindStrip(int number) {
    const res::StripBitmapData* end = res::kStripBitmaps + res::kStripBitmapCount;
    const auto* found = std::find_if(res::kStripBitmaps, end, [number](const auto& s) { return s.number == number; });
    return found == end ? nullptr : found;
}

}  // namespace

std::optional<TBitmapData> SymbolBitmapResource(int number) {
    const res::StripBitmapData* strip = FindStrip(number);
    if (!strip) return std::nullopt;
    TBitmapData bitmap;
    bitmap.width = strip->size * strip->cellCount;
    bitmap.height = strip->size;
    bitmap.rowBytes = strip->rowBytes;
    // The bytes are copied, so the result does not depend on the table. Planes and bits per pixel
    // keep their defaults, which SquareSize needs to be 1.
    bitmap.bits.assign(strip->bits, strip->bits + static_cast<std::size_t>(strip->rowBytes) * strip->size);
    return bitmap;
}

int SymbolBitmapCells(int number) {
    const res::StripBitmapData* strip = FindStrip(number);
    return strip ? strip->cellCount : 0;
}

int RegisterHexSymbols(TSymbolList& list, int first, int set, int count) {
    // The range is tested before `set` is used as an index.
    if (set < 0 || set >= res::kHexSymbolSetCount || res::kHexSymbolSets[set].count != count) return 0;
    const res::HexSymbolSet& pictures = res::kHexSymbolSets[set];
    int all = 1;
    for (int i = 0; i < count; ++i) {
        const res::HexSymbolData& p = pictures.pictures[i];
        // A failed picture clears the result but does not stop the loop, so the later ones are
        // still defined.
        all &= list.SetSymbolFromHex(first + i, p.hex, p.hot.x, p.hot.y);
    }
    return all;
}

int RegisterStripSymbol(TSymbolList& list, int m, int bitmap, int cell) {
    const res::StripBitmapData* strip = FindStrip(bitmap);
    const bool known = strip && cell >= 1 && cell <= strip->cellCount;
    // Cells count from 1 and hot spots from 0. An unknown strip or cell gets (0, 0) and is left
    // for the list to refuse.
    const res::SymbolHotSpot hot = known ? strip->hotSpots[cell - 1] : res::SymbolHotSpot{0, 0};
    return list.SetSymbolFromBitmapCell(m, bitmap, cell, hot.x, hot.y);
}

}  // namespace bw
