#pragma once
// The symbol pictures compiled into the program (resources/symbols): strip bitmaps by
// resource number (bmp::Name) and sets of hexadecimal pictures (sym::Name), each
// picture with the hot spot it is registered with.
#include <optional>

#include "graphics/BitmapData.h"

namespace bw {

class TSymbolList;

// The strip bitmap of that resource number; none when there is no such bitmap.
std::optional<TBitmapData> SymbolBitmapResource(int number);
// How many cells the strip bitmap has; 0 when there is no such bitmap.
int SymbolBitmapCells(int number);

// Symbols first to first + count - 1 from the pictures of hexadecimal set `set`, in
// order. 1 when every one was defined; 0 for an unknown set or one that does not hold
// exactly `count` pictures (then none is defined, so that a wrong set never spills
// into the numbers that follow).
int RegisterHexSymbols(TSymbolList& list, int first, int set, int count);
// Symbol m from cell `cell` (from 1) of strip bitmap `bitmap`, with that cell's hot spot.
int RegisterStripSymbol(TSymbolList& list, int m, int bitmap, int cell);

}  // namespace bw
