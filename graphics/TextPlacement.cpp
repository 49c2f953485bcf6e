/*
 * Computes where a text's baseline starts in its box from the font's metrics and the alignment.
 */
#include "graphics/TextPlacement.h"

namespace bw {

TIntPoint TextAnchor(const TTextMetrics& m, int textWidth, const TIntRect& box, int alignment, bool vertical) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (vertical) {
        const int y = alignment == 0 ? box.bottom : alignment == 1 ? box.bottom - (height - textWidth) / 2 : box.top;
        return {box.left + (width - m.ascent - m.descent) / 2 + m.ascent, y};
    }
    int x = alignment == 0 ? box.left : alignment == 1 ? box.left + (width - textWidth) / 2 : box.right - textWidth;
    if (m.italic) x -= m.ascent * 20 / 100;
    // With ascent 12, descent 4, no leading and a box 30 high, the baseline is 7 + 12 = 19 below
    // the top.
    return {x, box.top + (height - (m.ascent + m.descent + m.externalLeading)) / 2 + m.ascent};
}

}  // namespace bw
