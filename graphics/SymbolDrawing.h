#pragma once
// Symbols drawn on a drawing target: ink pixels take the target's text colour and the
// background pixels leave the target as it was. A printer enlarges each pixel to its
// pixels per point (a quarter less from six on); a high-resolution screen enlarges them
// as many times as its resolution holds 96 pixels per inch, so that a symbol keeps its
// size on screen.
#include "graphics/Symbol.h"
#include "graphics/SymbolList.h"

namespace bw {

class TDrawTarget;

// The device pixels one symbol pixel covers on `dc`.
int SymbolPixelScale(const TDrawTarget& dc);

// Draws the symbol with its top-left corner at (x, y), or with its hot spot there when
// `atHotSpot`; nothing without a picture or where the target shows nothing.
void DrawSymbol(TDrawTarget& dc, const TSymbol& symbol, int x, int y, bool atHotSpot);
// The same on the current drawing context; nothing without one.
void DrawSymbolAt(const TSymbol& symbol, int x, int y);
void DrawSymbolAtHotSpot(const TSymbol& symbol, int x, int y);

// Symbol m of the list (or base + offset) on the current drawing context; nothing for a
// number the list does not hold.
void DrawSymbol(const TSymbolList& list, int m, int x, int y);
void DrawSymbolAtHotSpot(const TSymbolList& list, int m, int x, int y);
void DrawSymbol(const TSymbolList& list, int base, int offset, int x, int y);
void DrawSymbolAtHotSpot(const TSymbolList& list, int base, int offset, int x, int y);

}  // namespace bw
