#pragma once
// Text and label placement, the zoom feedback frame, the fonts of the drawing and the
// trimmed number texts. Drawing goes through the drawing context given.
#include <cstdint>
#include <string>

#include "core/files/Colour.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"

namespace bw {

class TTickTimer;
struct TNumericsFormat;

// The colour labels are written in: black.
inline constexpr TColour LabelColour{0, 0, 0, 0};

struct TTextRecord {
    std::string text;
    TIntRect rect;
    int16_t alignment = 0;
};

// One line clipped to the rectangle; nothing for a rectangle without area.
void DrawTextAt(TDrawTarget& dc, const std::string& text, const TIntRect& r, int16_t alignment);
void DrawTextRecord(TDrawTarget& dc, const TTextRecord& record);
void DrawTextLines(TDrawTarget& dc, const std::string& text);
// The text beside p on the side sector s (1..16) points to, on a cleared box.
void DrawLabelAtPoint(TDrawTarget& dc, const TIntPoint& p, int sector, const std::string& text);
// The label continues the line from p through q beyond q.
void DrawLabelAtLineEnd(TDrawTarget& dc, const TIntPoint& p, const TIntPoint& q, const std::string& text);
// A frame moving from a to b (from b to a when `forward` is clear) in eight
// steps, drawn and then undrawn by inverting.
void ZoomRectFeedback(TDrawTarget& dc, const TIntRect& a, const TIntRect& b, bool forward, const TTickTimer& timer);
// The same between a rectangle and the view's drawing rectangle; towards the rectangle
// with `reverse`.
void AnimateToViewRect(TDrawTarget& dc, const TViewState& state, const TIntRect& rect, bool reverse,
                       const TTickTimer& timer);
bool IsColourContext(const TDrawTarget& dc);
// The client rectangle less 15 pixels at the right and the bottom.
TIntRect GetClientRectInner(const TDrawTarget& dc);
TFontSpec GetDrawingFontSpec(const TDrawTarget& dc);
void SetDrawingFontSpec(TDrawTarget& dc, TFontSpec font);
// The font of the texts an export writes: face 1 of the font table, 12 points, plain.
void SetExportTextFont(TDrawTarget& dc);

// With the fixed style and decimals: trailing zeros, then a trailing decimal
// separator, removed ("12.500" -> "12.5", "3.000" -> "3"); otherwise unchanged.
std::string TrimTrailingZeros(std::string text, const TNumericsFormat& numbers);
std::string FormatNumberTrimmed(double x, const TNumericsFormat& numbers);
// FormatReal of x, or of 0 for a value too small to show.
std::string FormatRealOrZero(double x, const TNumericsFormat& numbers);

}  // namespace bw
