#pragma once
// The numbered symbols of the program (counted from 1), defined once at start-up and
// then only read: picture buttons, previews and the model windows refer to them by
// number. The application owns the list and hands it to those who draw symbols.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "graphics/Symbol.h"

namespace bw {

class TSymbolList {
public:
    int Count() const { return static_cast<int>(symbols_.size()); }
    // Symbol m; none for m <= 0 or beyond the count. A number that was skipped when the
    // list grew is a symbol without a picture.
    const TSymbol* GetSymbol(int m) const;

    // Each defines symbol m (m >= 1), first lengthening the list to m entries when it is
    // shorter (the entries between stay without pictures). 0 when the definition fails
    // (symbol m is then without a picture) or memory ran out (status 8). `bitmap` is the
    // resource number of a compiled-in strip bitmap (bmp::Name).
    int SetSymbolFromHex(int m, std::string_view text, int hotX, int hotY);
    int SetSymbolFromBitmap(int m, int bitmap, int hotX, int hotY);
    int SetSymbolFromBitmapCell(int m, int bitmap, int cell, int hotX, int hotY);

    // (x, y, x + n, y + n) of symbol m of size n, moved left and up by its hot spot
    // when `atHotSpot`; an empty rectangle at (x, y) for a missing symbol.
    TIntRect SymbolRect(int m, int x, int y, bool atHotSpot) const;
    bool PointInSymbol(int m, int x, int y, const TIntPoint& point, bool atHotSpot) const;

    // 8 when memory ran out while lengthening the list.
    uint8_t Status() const { return status_; }

private:
    TSymbol* Entry(int m);

    std::vector<TSymbol> symbols_;
    uint8_t status_ = 0;
};

}  // namespace bw
