#pragma once
// Symbols drawn on a drawing target: ink pixels take the target's text colour and the
// background pixels leave the target as it was. A printer enlarges each pixel to its
// pixels per point (a quarter less from six on); a high-resolution screen enlarges them
// as many times as its resolution holds 96 pixels per inch, so that a symbol keeps its
// size on screen.
#include <cstdint>

#include "graphics/BitmapData.h"
#include "graphics/DrawTarget.h"
#include "graphics/Symbol.h"
#include "graphics/SymbolList.h"

namespace bw {

// Fills the ink of a width x height picture stretched over `to` in the text colour: one
// rectangle per run of ink in a row, each picture pixel covering its share of `to` with
// its edges rounded to whole device pixels. `ink(x, y)` says whether pixel (x, y) is ink.
template <class Ink>
void FillInkRuns(TDrawTarget& dc, const TIntRect& to, int width, int height, Ink ink);
// The same with the top-left corner at (left, top), each pixel `scale` device pixels wide.
template <class Ink>
void FillInkRuns(TDrawTarget& dc, int left, int top, int width, int height, int scale, Ink ink) {
    FillInkRuns(dc, {left, top, left + width * scale, top + height * scale}, width, height, ink);
}

// The device pixels one symbol pixel covers on `dc`.
int SymbolPixelScale(const TDrawTarget& dc);

// Draws the symbol with its top-left corner at (x, y), or with its hot spot there when
// `atHotSpot`; nothing without a picture or where the target shows nothing. Each symbol
// pixel is drawn `magnify` times as wide, the hot spot with it.
void DrawSymbol(TDrawTarget& dc, const TSymbol& symbol, int x, int y, bool atHotSpot, int magnify = 1);
// The same with its hot spot at (x, y) on a cleared ground: each row of the picture from
// its first to its last ink pixel is first erased in the background colour, so that lines
// drawn there before (the axes, a joint's marker) do not run through the symbol.
void DrawSymbolOnGround(TDrawTarget& dc, const TSymbol& symbol, int x, int y, int magnify = 1);
// The black pixels of a monochrome bitmap with its top-left corner at (x, y), in black,
// over what lies there (as an AND of the bitmap would); nothing for another kind of bitmap.
void DrawMonochromeBitmap(TDrawTarget& dc, const TBitmapData& bitmap, int x, int y);
// The same stretched over `to`: each bitmap pixel covers its share of the rectangle,
// its edges rounded to whole device pixels.
void DrawMonochromeBitmap(TDrawTarget& dc, const TBitmapData& bitmap, const TIntRect& to);

// The same on the current drawing context; nothing without one.
void DrawSymbolAt(const TSymbol& symbol, int x, int y);
void DrawSymbolAtHotSpot(const TSymbol& symbol, int x, int y);

// Symbol m of the list (or base + offset) on the current drawing context; nothing for a
// number the list does not hold.
void DrawSymbol(const TSymbolList& list, int m, int x, int y);
void DrawSymbolAtHotSpot(const TSymbolList& list, int m, int x, int y);
void DrawSymbol(const TSymbolList& list, int base, int offset, int x, int y);
void DrawSymbolAtHotSpot(const TSymbolList& list, int base, int offset, int x, int y);

// Without an outline a fill covers one more pixel right and below.
void FillInkRun(TDrawTarget& dc, const TIntRect& run);

// Where edge k of n parts lands between `from` and `to`, rounded to the nearer pixel.
inline int InkRunEdge(int from, int to, int k, int n) {
    return from + static_cast<int>((int64_t(to - from) * k * 2 + n) / (int64_t(n) * 2));
}

template <class Ink>
void FillInkRuns(TDrawTarget& dc, const TIntRect& to, int width, int height, Ink ink) {
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        const int top = InkRunEdge(to.top, to.bottom, row, height);
        const int bottom = InkRunEdge(to.top, to.bottom, row + 1, height);
        if (bottom <= top) continue;
        for (int column = 0; column < width;) {
            if (!ink(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < width && ink(column, row)) ++column;
            const int left = InkRunEdge(to.left, to.right, start, width);
            const int right = InkRunEdge(to.left, to.right, column, width);
            if (right > left) FillInkRun(dc, {left, top, right, bottom});
        }
    }
}

}  // namespace bw
