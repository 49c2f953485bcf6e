/*
 * Appends a record to `ops` for each drawing call instead of drawing. Calls go through Record,
 * which copies the pen state, colours and clip of that moment, or through RecordPoints, which adds
 * points to such a record; the caller then fills in what is special to its kind. The font is held
 * as a shared constant object, so many text records can refer to one font. Starting a pass resets
 * the drawing state but keeps the records already made.
 */
#include "graphics/DrawRecorder.h"

#include "graphics/FontTable.h"
#include "graphics/PolygonRegion.h"

namespace bw {

// The font pointer is set from here on, which GetFont and the comparisons rely on. Its height is
// not fitted yet.
TDrawRecorder::TDrawRecorder() : font_(std::make_shared<const TFontSpec>(GetTableFont(FontEntry::Small))) {}

void TDrawRecorder::FitFontToResolution() {
    TFontSpec font = *font_;
    SetHeightForDC(font, this);
    // A changed font becomes a new object; altering the old one would change the text records that
    // share it. An equal font keeps the object, so records go on sharing.
    if (!(font == *font_)) font_ = std::make_shared<const TFontSpec>(font);
}

// Both arguments are ignored.
void TDrawRecorder::BeginDraw(TDrawDevice*, bool) {
    drawing_ = true;
    StartPenState();
    FitFontToResolution();
    ResetClip();
}

bool TDrawRecorder::SetTextColour(const TColour& colour) {
    // The comparison is between device colours, so a change in a channel's low byte alone reports
    // false.
    const TColour nearest = NearestDeviceColour(colour);
    const bool changed = !(nearest == colours_.foreground);
    colours_.foreground = nearest;
    return changed;
}

void TDrawRecorder::SetBackColour(const TColour& colour) { colours_.background = NearestDeviceColour(colour); }

void TDrawRecorder::SetFont(const TFontSpec& font) {
    TFontSpec fitted = font;
    // Fitting comes before the comparison, because the stored font has a fitted height as well;
    // setting the same font again then makes no new object.
    SetHeightForDC(fitted, this);
    if (!(fitted == *font_)) font_ = std::make_shared<const TFontSpec>(fitted);
}

void TDrawRecorder::DrawLine(const TIntPoint& from, const TIntPoint& to) {
    // A local array is enough, since RecordPoints copies the points.
    const TIntPoint ends[2] = {from, to};
    RecordPoints(TDrawOp::Kind::Line, ends, 2);
}

void TDrawRecorder::FillRect(const TIntRect& rect, int kind, int outline) {
    TDrawOp& op = Record(TDrawOp::Kind::FillRect, rect);
    op.pattern = kind;
    op.outline = outline;
}

void TDrawRecorder::FillRectColour(const TIntRect& rect, const TColour& colour) {
    Record(TDrawOp::Kind::FillRectColour, rect).colour = colour;
}

void TDrawRecorder::DrawPolygon(const TIntPoint* points, int count) {
    RecordPoints(TDrawOp::Kind::DrawPolygon, points, count);
}

void TDrawRecorder::FillPolygon(const TIntPoint* points, int count, int kind, int outline) {
    TDrawOp& op = RecordPoints(TDrawOp::Kind::FillPolygon, points, count);
    op.pattern = kind;
    op.outline = outline;
}

void TDrawRecorder::OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) {
    RecordPoints(TDrawOp::Kind::OutlinePolygon, points, count).colour = colour;
}

void TDrawRecorder::ErasePolygon(const TIntPoint* points, int count) {
    RecordPoints(TDrawOp::Kind::ErasePolygon, points, count);
}

void TDrawRecorder::FillEllipse(const TIntRect& rect, int kind, int outline) {
    TDrawOp& op = Record(TDrawOp::Kind::FillEllipse, rect);
    op.pattern = kind;
    op.outline = outline;
}

// The whole region is a single record, with two corners for each span in band order. A band from 0
// to 10 with span 0..20 above a band from 10 to 20 with span 0..10 gives (0,0), (20,10), (0,10),
// (10,20).
void TDrawRecorder::PaintRegion(const TRegion& region) {
    TDrawOp& op = Record(TDrawOp::Kind::Region, region.GetBounds());
    for (const TRegion::TBand& band : region.Bands())
        for (const TRegion::TSpan& span : band.spans) {
            op.points.push_back({span.left, band.top});
            op.points.push_back({span.right, band.bottom});
        }
}

TDrawOp& TDrawRecorder::RecordArc(TDrawOp::Kind kind, const TIntRect& rect, int start, int sweep) {
    TDrawOp& op = Record(kind, rect);
    op.start = start;
    op.sweep = sweep;
    return op;
}

void TDrawRecorder::DrawArc(const TIntRect& rect, int start, int sweep) {
    RecordArc(TDrawOp::Kind::Arc, rect, start, sweep);
}

void TDrawRecorder::EraseArc(const TIntRect& rect, int start, int sweep) {
    RecordArc(TDrawOp::Kind::EraseArc, rect, start, sweep);
}

void TDrawRecorder::DrawPie(const TIntRect& rect, int start, int sweep) {
    RecordArc(TDrawOp::Kind::Pie, rect, start, sweep);
}

void TDrawRecorder::DrawText(const std::string& text) {
    // The start is read before the position moves on.
    const TIntPoint at = GetCurrentPosition();
    TDrawOp& op = RecordPoints(TDrawOp::Kind::Text, &at, 1);
    op.text = text;
    op.font = font_;
    // The next text continues where this one ends. DrawMultiLineText and the other text calls
    // leave the position alone.
    AdvancePosition(GetTextWidth(text));
}

void TDrawRecorder::DrawMultiLineText(const std::string& text) {
    const TIntPoint at = GetCurrentPosition();
    TDrawOp& op = RecordPoints(TDrawOp::Kind::MultiLineText, &at, 1);
    op.text = text;
    op.font = font_;
}

void TDrawRecorder::DrawTextInBox(const std::string& text, const TIntRect& box, int16_t alignment, bool clip,
                                  bool multiLine) {
    // An empty box leaves no record at all, unlike a polygon without points.
    if (IsRectEmpty(box)) return;
    TDrawOp& op = Record(TDrawOp::Kind::TextInBox, box);
    op.text = text;
    op.pattern = alignment;
    // The two flags combine as bits: clipped text of several lines gives 3.
    op.outline = (clip ? 1 : 0) | (multiLine ? 2 : 0);
    op.font = font_;
}

void TDrawRecorder::DrawVerticalText(int x, int y, const std::string& text) {
    const TIntPoint at{x, y};
    TDrawOp& op = RecordPoints(TDrawOp::Kind::VerticalText, &at, 1);
    op.text = text;
    op.font = font_;
}

// The reference is good only until the next record, since a growing `ops` may move its elements;
// callers finish filling it before they record again.
TDrawOp& TDrawRecorder::Record(TDrawOp::Kind kind, const TIntRect& rect) {
    TDrawOp& op = ops.emplace_back();
    op.kind = kind;
    op.rect = rect;
    // State, colours and clip are copies, so later changes to the target do not reach back into
    // the record.
    op.state = GetDrawState();
    op.colours = colours_;
    op.clip = GetClipRect();
    return op;
}

TDrawOp& TDrawRecorder::RecordPoints(TDrawOp::Kind kind, const TIntPoint* points, int count) {
    TDrawOp& op = Record(kind);
    // With a null pointer or a count of 0 or less the call is still recorded, with an empty point
    // list.
    if (points && count > 0) op.points.assign(points, points + count);
    return op;
}

}  // namespace bw
