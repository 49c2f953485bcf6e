#pragma once
// A symbol: a small square monochrome picture (12, 16 or 32 pixels) with a hot spot,
// the point of the picture that is put on the target position. Its bits are rows top
// first, each padded to whole 16-bit words, the leftmost pixel in the highest bit of
// the row's first byte; a 0 bit is ink, a 1 bit is paper.
#include <cstdint>
#include <string_view>

#include "core/containers/GrowableArray.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "graphics/BitmapData.h"

namespace bw {

class TBinaryDataFile;

// The sizes a symbol may have.
bool IsSymbolSize(int n);
// Bytes of one row of an n-pixel symbol.
constexpr int SymbolRowBytes(int n) { return (n + 15) / 16 * 2; }

// The side of the square cells of a monochrome strip bitmap: its height, when its
// width is a whole number (at least 1 and at least `minimumCells`) of cells, it has
// one plane of one bit per pixel, its rows are exactly as wide as the cells need and
// the height is a symbol size; 0 otherwise.
int SquareSize(const TBitmapData& bitmap, int minimumCells);

// How many device pixels a symbol pixel covers on a target with `pixelsPerPoint`
// device pixels per point (pass 1 for screens, which never enlarge): large factors
// are reduced by a quarter, so that a symbol on a fine printer is not drawn heavier
// than on a coarse one.
int SymbolScale(int pixelsPerPoint);

class TSymbol {
public:
    // Defines the symbol from hexadecimal text, 4 digits per 16 pixels of a row, a 1
    // bit being ink: 48 digits make a 12-pixel symbol, 64 a 16-pixel one, 256 a 32-pixel
    // one. 0 for another length, a character that is not a digit or no memory, with
    // the symbol left without a picture.
    int SetFromHex(std::string_view text, int hotX, int hotY);
    // The whole bitmap as one square cell, its bits taken unchanged.
    int SetFromBitmap(const TBitmapData& bitmap, int hotX, int hotY);
    // Cell `cell` (from 1) of a strip bitmap of square cells.
    int SetFromBitmapCell(const TBitmapData& bitmap, int cell, int hotX, int hotY);

    // Kept only within 0..size on both axes: a hot spot may lie one pixel beyond the
    // last column or row.
    void SetHotSpot(int x, int y);
    TIntPoint GetHotSpot() const { return {hotX_, hotY_}; }

    // The stored form for a symbol of size n: rowBytes(n) x n bytes of bits (zeros for
    // a symbol without a picture of that size), then the hot spot's y and x as 16-bit
    // values. 0 for a size that is not a symbol size, or the file's error.
    int Write(TBinaryDataFile& file, int n) const;
    // 1 when read; on a short or failing file the symbol stays as it was and the
    // file keeps its error. A block of zeros is what a symbol without a picture
    // writes, so it reads back as none.
    int Read(TBinaryDataFile& file, int n);

    bool HasBits() const { return bits_.GetSize() > 0; }
    int Size() const { return size_; }
    // 8 when memory ran out while sizing the bits.
    uint8_t Status() const { return status_; }
    const TGrowableArray<uint8_t>& Bits() const { return bits_; }

    // Whether pixel (x, y) is ink; false outside the picture or without one.
    bool IsInk(int x, int y) const;
    // Where the symbol lands when drawn at (x, y) with each pixel `scale` device pixels
    // wide: moved left and up by the scaled hot spot when `atHotSpot`.
    TIntRect TargetRect(int x, int y, bool atHotSpot, int scale = 1) const;

    // Same size, hot spot and bits.
    friend bool operator==(const TSymbol& a, const TSymbol& b);

private:
    // Bits sized for an n-pixel symbol and filled with `fill`; false (status 8, no
    // picture) when memory ran out.
    bool SizeBits(int n, uint8_t fill);
    int Fail();

    TGrowableArray<uint8_t> bits_;
    uint8_t status_ = 0;
    int size_ = 0;
    int hotX_ = 0;
    int hotY_ = 0;
};

}  // namespace bw
