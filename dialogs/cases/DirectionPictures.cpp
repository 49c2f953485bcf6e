/*
 * Draws the small pictures on the load direction buttons. A signed code is split into axis and
 * sense by AxisOfCode, FitArrowInButton turns these into two screen points inside the button, and
 * the force or moment painter draws between them. TLoadDirectionButton picks the painter by the
 * size of the code.
 */
#include "dialogs/cases/DirectionPictures.h"

#include <algorithm>
#include <cstdlib>

#include "controls/ButtonBitmap.h"
#include "controls/ControlHelpers.h"
#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "views/ArrowHelpers.h"
#include "views/ScreenGeometry.h"
#include "views/SymbolDirections.h"

namespace bw {

namespace {

TIntRect NormalizedRect(const TIntPoint& a, const TIntPoint& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool IsEmptyRect(const TIntRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The code's axis 1..3 and sense; `first` is 1 for forces, 4 for moments.
bool AxisOfCode(int code, int first, int& axis, int& sense) {
    // Code -5 with `first` 4 gives axis 2 and sense -1. Code 4 with `first` 1 gives axis 4, which
    // is refused, so a moment code draws nothing as a force.
    axis = std::abs(code) - first + 1;
    sense = code < 0 ? -1 : 1;
    return axis >= 1 && axis <= 3;
}

}  // namespace

void FitArrowInButton(const TIntRect& button, int axis, int sense, TIntPoint& first, TIntPoint& second,
                      const TPoint3D& angles, const TSymbolTables& tables, int projection) {
    first = {0, 0};
    second = tables.AxisSymbolOffset(static_cast<int>(SignedValue(axis, sense > 0)), angles, projection);
    TIntRect box = NormalizedRect(first, second);
    // An arrow seen end-on, or lying exactly along a screen direction, has a box without width or
    // height. It is grown so that the mapping below has an extent to scale from.
    if (IsEmptyRect(box)) box = GrowRect(box, 1);
    const TIntRect inner = GrowRect(button, -kButtonPictureMargin);
    TIntRect fitted = box;
    FitRectAspect(fitted, inner.left, inner.top, inner.right, inner.bottom);
    if (IsEmptyRect(fitted)) fitted = GrowRect(fitted, 1);
    // Both ends are mapped from the same box to the same fitted box, so the arrow keeps its
    // direction and which end is the head.
    first = MapPointBetweenRects(first, box, fitted);
    second = MapPointBetweenRects(second, box, fitted);
}

void DrawSymbolInRect(TDrawTarget& dc, const TSymbolList& symbols, const TIntRect& rect, int n) {
    if (n <= 0) return;
    const TSymbol* symbol = symbols.GetSymbol(n);
    if (symbol == nullptr) return;
    // Centred by the symbol's own size; the symbol is not scaled to the rectangle.
    const TIntRect at = CenterRect(rect, symbol->Size(), symbol->Size(), 0);
    DrawSymbol(dc, *symbol, at.left, at.top, false);
}

void PaintForceDirectionButton(TDrawTarget& dc, const TIntRect& rect, int code, const TPoint3D& angles,
                               const TButtonPictures& pictures) {
    int axis = 0, sense = 0;
    if (!AxisOfCode(code, 1, axis, sense)) return;
    TIntPoint a, b;
    FitArrowInButton(rect, axis, sense, a, b, angles, pictures.Tables(), pictures.Projection());
    DrawScreenArrow(dc, a.x, a.y, b.x, b.y);
}

void PaintMomentDirectionButton(TDrawTarget& dc, const TIntRect& rect, int code, const TPoint3D& angles,
                                const TButtonPictures& pictures) {
    int axis = 0, sense = 0;
    if (!AxisOfCode(code, 4, axis, sense)) return;
    // Taken before the back colour is changed, and only once the code is known to be a moment.
    const TDrawSnapshotScope saved(dc);
    dc.SetBackColour(SystemDrawColours().background);
    TIntPoint a, b;
    FitArrowInButton(rect, axis, sense, a, b, angles, pictures.Tables(), pictures.Projection());
    // The fitted points already swap with the sense, so the arc always runs from the first
    // to the second: swapping them again would draw both senses alike.
    if (pictures.momentArcs) DrawCurvedScreenArrow(dc, a.x, a.y, b.x, b.y, true);
    else DrawArrowBetween(dc, a.x, a.y, b.x, b.y, ArrowStyleMomentVector.headLength, ArrowStyleMomentVector.headHalfWidth);
}

// The code 0 and sizes above 6 match neither branch and leave the face without an arrow.
void TLoadDirectionButton::PaintPicture(TDrawTarget& dc, const TIntRect& face) {
    const int magnitude = std::abs(Code());
    if (magnitude >= 1 && magnitude <= 3) PaintForceDirectionButton(dc, face, Code(), Angles(), *Pictures());
    else if (magnitude >= 4 && magnitude <= 6) PaintMomentDirectionButton(dc, face, Code(), Angles(), *Pictures());
}

}  // namespace bw
