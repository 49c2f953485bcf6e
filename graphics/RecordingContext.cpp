/*
 * Gives the recorder a pretend device whose client area, resolution and font metrics are plain
 * arithmetic, so that text measures the same on any machine.
 */
#include "graphics/RecordingContext.h"

namespace bw {

namespace {

// Characters, not bytes, of UTF-8 text.
int CharacterCount(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted: a two-byte "é" counts as
    // one.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TRecordingContext::TRecordingContext(const TIntRect& client, int pixelsPerInch)
    : client_(client), dpiX_(pixelsPerInch), dpiY_(pixelsPerInch) {
    FitFontToResolution();
}

void TRecordingContext::SetResolution(int pixelsPerInchX, int pixelsPerInchY) {
    dpiX_ = pixelsPerInchX;
    dpiY_ = pixelsPerInchY;
    FitFontToResolution();
}

void TRecordingContext::BeginDraw(TDrawDevice* device, bool doubleBuffer) {
    ++passes;
    // No off-screen buffer on a printer.
    if (doubleBuffer && !printing_) ++bufferedPasses;
    TDrawRecorder::BeginDraw(device, doubleBuffer);
}

TTextMetrics TRecordingContext::GetTextMetrics() const {
    TTextMetrics m;
    const TFontSpec font = GetFont();
    // Height may be negative. For -13, h is 13, descent 2, ascent 11 and width 6; ascent takes the
    // remainder so that both add up to h.
    const int h = font.logFont.height < 0 ? -font.logFont.height : font.logFont.height;
    m.height = h;
    m.descent = h / 5;
    m.ascent = h - m.descent;
    m.averageWidth = m.maxWidth = h / 2 > 0 ? h / 2 : 1;
    m.italic = font.logFont.italic != 0;
    return m;
}

int TRecordingContext::GetTextWidth(const std::string& text) const {
    return CharacterCount(text) * GetTextMetrics().averageWidth;
}

bool TRecordingContext::SetCursor(const TCursor& c, bool force) {
    cursor = c;
    return force;
}

}  // namespace bw
