#include "graphics/RecordingContext.h"

#include "graphics/Colours.h"
#include "graphics/FontTable.h"
#include "graphics/PolygonRegion.h"

namespace bw {

namespace {

// Characters, not bytes, of UTF-8 text.
int CharacterCount(const std::string& text) {
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TRecordingContext::TRecordingContext(const TIntRect& client, int pixelsPerInch)
    : client_(client), dpiX_(pixelsPerInch), dpiY_(pixelsPerInch), font_(GetTableFont(FontEntry::Small)) {
    SetHeightForDC(font_, this);
}

void TRecordingContext::SetResolution(int pixelsPerInchX, int pixelsPerInchY) {
    dpiX_ = pixelsPerInchX;
    dpiY_ = pixelsPerInchY;
    SetHeightForDC(font_, this);
}

void TRecordingContext::BeginDraw(TDrawDevice*, bool doubleBuffer) {
    drawing_ = true;
    ++passes;
    // No off-screen buffer on a printer.
    if (doubleBuffer && !printing_) ++bufferedPasses;
    StartPenState();
    SetHeightForDC(font_, this);
    ResetClip();
}

bool TRecordingContext::SetTextColour(const TColour& colour) {
    const TColour nearest = NearestDeviceColour(colour);
    const bool changed = !(nearest == colours_.foreground);
    colours_.foreground = nearest;
    return changed;
}

void TRecordingContext::SetBackColour(const TColour& colour) { colours_.background = NearestDeviceColour(colour); }

void TRecordingContext::SetFont(const TFontSpec& font) {
    font_ = font;
    SetHeightForDC(font_, this);
}

TTextMetrics TRecordingContext::GetTextMetrics() const {
    TTextMetrics m;
    const int h = font_.logFont.height < 0 ? -font_.logFont.height : font_.logFont.height;
    m.height = h;
    m.descent = h / 5;
    m.ascent = h - m.descent;
    m.averageWidth = m.maxWidth = h / 2 > 0 ? h / 2 : 1;
    m.italic = font_.logFont.italic != 0;
    return m;
}

int TRecordingContext::GetTextWidth(const std::string& text) const {
    return CharacterCount(text) * GetTextMetrics().averageWidth;
}

void TRecordingContext::DrawLine(const TIntPoint& from, const TIntPoint& to) {
    const TIntPoint ends[2] = {from, to};
    RecordPoints(TDrawOp::Kind::Line, ends, 2);
}

void TRecordingContext::FillRect(const TIntRect& rect, int kind, int outline) {
    TDrawOp& op = Record(TDrawOp::Kind::FillRect, rect);
    op.pattern = kind;
    op.outline = outline;
}

void TRecordingContext::FillRectColour(const TIntRect& rect, const TColour& colour) {
    Record(TDrawOp::Kind::FillRectColour, rect).colour = colour;
}

void TRecordingContext::DrawPolygon(const TIntPoint* points, int count) {
    RecordPoints(TDrawOp::Kind::DrawPolygon, points, count);
}

void TRecordingContext::FillPolygon(const TIntPoint* points, int count, int kind, int outline) {
    TDrawOp& op = RecordPoints(TDrawOp::Kind::FillPolygon, points, count);
    op.pattern = kind;
    op.outline = outline;
}

void TRecordingContext::OutlinePolygon(const TIntPoint* points, int count, const TColour& colour) {
    RecordPoints(TDrawOp::Kind::OutlinePolygon, points, count).colour = colour;
}

void TRecordingContext::PaintRegion(const TRegion& region) { Record(TDrawOp::Kind::Region, region.GetBounds()); }

void TRecordingContext::DrawText(const std::string& text) {
    const TIntPoint at = GetCurrentPosition();
    RecordPoints(TDrawOp::Kind::Text, &at, 1).text = text;
    AdvancePosition(GetTextWidth(text));
}

void TRecordingContext::DrawMultiLineText(const std::string& text) {
    const TIntPoint at = GetCurrentPosition();
    RecordPoints(TDrawOp::Kind::MultiLineText, &at, 1).text = text;
}

void TRecordingContext::DrawTextInBox(const std::string& text, const TIntRect& box, int16_t alignment, bool clip,
                                      bool multiLine) {
    if (IsEmptyRect(box)) return;
    TDrawOp& op = Record(TDrawOp::Kind::TextInBox, box);
    op.text = text;
    op.pattern = alignment;
    op.outline = (clip ? 1 : 0) | (multiLine ? 2 : 0);
}

bool TRecordingContext::SetCursor(const TCursor& c, bool force) {
    cursor = c;
    return force;
}

TDrawOp& TRecordingContext::Record(TDrawOp::Kind kind, const TIntRect& rect) {
    TDrawOp op{kind, {}, rect, {}, 0, 0, {}, GetDrawState(), colours_, GetClipRect()};
    ops.push_back(std::move(op));
    return ops.back();
}

TDrawOp& TRecordingContext::RecordPoints(TDrawOp::Kind kind, const TIntPoint* points, int count) {
    TDrawOp& op = Record(kind);
    if (points && count > 0) op.points.assign(points, points + count);
    return op;
}

}  // namespace bw
