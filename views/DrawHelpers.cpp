/*
 * Drawing helpers that work through the target they are given, and number texts for labels. Label
 * placement turns a direction into one of sixteen sectors, and the sector into a box beside the
 * point that is cleared before the text goes on it. The zoom feedback relies on inverting pens, so
 * it needs no saved background. The text helpers cut or zero what FormatReal would otherwise show
 * as noise.
 */
#include "views/DrawHelpers.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "graphics/FontTable.h"
#include "graphics/ViewExtents.h"
#include "views/NumericHelpers.h"
#include "views/ScreenGeometry.h"

namespace bw {

void DrawTextAt(TDrawTarget& dc, const std::string& text, const TIntRect& r, int16_t alignment) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    dc.DrawTextInBox(text, r, alignment, true, false);
}

void DrawTextRecord(TDrawTarget& dc, const TTextRecord& record) {
    DrawTextAt(dc, record.text, record.rect, record.alignment);
}

void DrawTextLines(TDrawTarget& dc, const std::string& text) { dc.DrawMultiLineText(text); }

// The sectors run clockwise on the screen: 1 and 16 lie above the point, 4 to 6 at its right, 8 to
// 10 below and 12 to 14 at its left. The box starts with no area at p, and each test below moves
// just the sides it needs.
void DrawLabelAtPoint(TDrawTarget& dc, const TIntPoint& p, int s, const std::string& text) {
    if (!dc.PointInScreenRange(p)) return;
    const TFontSpec font = dc.GetFont();
    const TColour colour = dc.GetTextColour();
    dc.SetTextColour(LabelColour);
    TIntRect box{p.x, p.y, p.x, p.y};
    const int w = dc.GetTextWidth(text), a = dc.GetTextMetrics().ascent;
    // A text 20 wide at x = 100 gets a box from 89 to 111 when centred, 100 to 122 at the right
    // and 78 to 100 at the left.
    if (s == 1 || s == 2 || s == 8 || s == 9 || s == 10 || s == 16) {
        box.left = p.x - w / 2 - 1;
        box.right = box.left + w + 2;
    } else if (s >= 3 && s <= 7) {
        box.right = p.x + w + 2;
    } else if (s >= 11 && s <= 15) {
        box.left = p.x - w - 2;
    }
    if (s == 1 || s == 2 || s == 3 || s == 15 || s == 16) {
        box.top = p.y - a - 2;
    } else if ((s >= 4 && s <= 6) || (s >= 12 && s <= 14)) {
        box.top = p.y - a / 2 - 1;
        box.bottom = box.top + a + 1;
    } else if (s >= 7 && s <= 11) {
        box.bottom = p.y + a + 2;
    }
    dc.EraseRect(box);
    dc.MoveTo(box.left + 1, box.bottom - 1);
    dc.DrawText(text);
    dc.SetTextColour(colour);
    dc.SetFont(font);
}

// The order of the points matters: the direction runs from p to q and the label sits at q.
void DrawLabelAtLineEnd(TDrawTarget& dc, const TIntPoint& p, const TIntPoint& q, const std::string& text) {
    DrawLabelAtPoint(dc, q, DirectionSector(AngleBetweenPoints(p, q)), text);
}

void ZoomRectFeedback(TDrawTarget& dc, const TIntRect& a, const TIntRect& b, bool forward, const TTickTimer& timer) {
    const TIntRect& from = forward ? a : b;
    const TIntRect& to = forward ? b : a;
    // Dividing by 8.0 after the multiplication keeps the fraction until the rounding. From 0 to 80
    // the steps are 10, 20 and so on to 80: the starting frame is not drawn, the final one is met
    // exactly.
    auto step = [](int s, int e, int i) { return s + RoundToInt((e - s) * i / 8.0); };
    dc.SetPenKind(kPenDotted);
    dc.SetROP2(kRopNotXorPen);
    // The second pass inverts the same frames again and so takes them away.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= 8; ++i) {
            dc.FrameRect({step(from.left, to.left, i), step(from.top, to.top, i), step(from.right, to.right, i),
                          step(from.bottom, to.bottom, i)});
            dc.ShowNow();
            timer.Pause(1);
        }
    }
    dc.ResetPen();
}

void AnimateToViewRect(TDrawTarget& dc, const TViewState& state, const TIntRect& rect, bool reverse,
                       const TTickTimer& timer) {
    ZoomRectFeedback(dc, rect, GetViewDrawRect(state), !reverse, timer);
}

bool IsColourContext(const TDrawTarget& /*dc*/) { return true; }

TIntRect GetClientRectInner(const TDrawTarget& dc) {
    TIntRect r = dc.GetClientRect();
    r.right -= 15;
    r.bottom -= 15;
    return r;
}

TFontSpec GetDrawingFontSpec(const TDrawTarget& dc) { return dc.GetFont(); }

void SetDrawingFontSpec(TDrawTarget& dc, TFontSpec font) { dc.SetFont(font); }

void SetExportTextFont(TDrawTarget& dc) { SetDrawingFontSpec(dc, MakeFontSpec(FontEntry::Default, 12, 0)); }

std::string TrimTrailingZeros(std::string text, const TNumericsFormat& numbers) {
    // Without decimals the zeros belong to the number: "100" must not become "1". With decimals
    // the separator stops the loop, so "10.000" goes to "10." and then to "10".
    if (numbers.fixed != 1 || numbers.decimals <= 0) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && GetDecimalSeparators().Contains(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

std::string FormatNumberTrimmed(double x, const TNumericsFormat& numbers) {
    return TrimTrailingZeros(FormatReal(x, numbers), numbers);
}

std::string FormatRealOrZero(double x, const TNumericsFormat& numbers) {
    // The fixed style shows -1e-16 as a plain 0, without its sign; the other style has a far lower
    // limit, so 1e-20 still shows as itself.
    const double limit = numbers.fixed != 0 ? 1e-15 : 1.1754943508222875e-36;
    return FormatReal(std::fabs(x) < limit ? 0.0 : x, numbers);
}

}  // namespace bw
