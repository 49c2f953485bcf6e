/*
 * Translates drawing values into Qt's pens, brushes, fonts and composition modes, and reads fonts
 * back into logical fonts and metrics. The functions keep no state of their own; the patterns come
 * from the table behind HatchPatterns(). MakeDrawPen picks between PlainPen and a pen filled by
 * PatternBrush, which in turn wraps the picture PatternImage builds. MakeDrawFont and LogFontOf
 * run in opposite directions and share the rule that a height's size is in pixels.
 */
#include "graphics/ui/QtDrawing.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QVector>
#include <algorithm>
#include <bit>
#include <cmath>

#include "graphics/HatchPatterns.h"
#include "platform/SystemInfo.h"

namespace bw {

bool TDrawDevice::IsPrinter() const { return device_->devType() == QInternal::Printer; }

namespace ui {

namespace {

// The family sits in the high four bits and the pitch below it: 0x22 masked with 0xF0 gives 0x20,
// the Swiss family.
constexpr int kFamilyMask = 0xF0;
constexpr int kFamilyRoman = 0x10;
constexpr int kFamilySwiss = 0x20;
constexpr int kFamilyModern = 0x30;
constexpr int kFamilyScript = 0x40;
constexpr int kFamilyDecorative = 0x50;

// The dash patterns of the plain pen styles 1 to 4, in pixels.
QVector<qreal> DashesOf(int style) {
    // Qt counts dashes in pen widths, so these lengths are pixels only on a one-pixel pen;
    // MakeDrawPen passes a dashed style on at width 1 alone.
    switch (style) {
        case kPenStyleDash: return {18, 6};
        case kPenStyleDot: return {3, 3};
        case kPenStyleDashDot: return {9, 6, 3, 6};
        case kPenStyleDashDotDot: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

QPen PlainPen(const QColor& ink, int width, int style) {
    // Width 0 is Qt's one-pixel pen; a flat end leaves out the end point as lines do.
    QPen pen(ink, width <= 1 ? 0 : width, Qt::SolidLine, width <= 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    const QVector<qreal> dashes = DashesOf(style);
    // Setting a pattern turns the pen into a custom dash line, so a solid pen must not get the
    // empty list.
    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
    return pen;
}

}  // namespace

QPainter::CompositionMode CompositionOf(int rop) {
    using C = QPainter::CompositionMode;
    switch (rop) {
        case kRopBlack: return C::RasterOp_ClearDestination;
        case kRopNotMergePen: return C::RasterOp_NotSourceAndNotDestination;
        case kRopMaskNotPen: return C::RasterOp_NotSourceAndDestination;
        case kRopNotCopyPen: return C::RasterOp_NotSource;
        case kRopMaskPenNot: return C::RasterOp_SourceAndNotDestination;
        case kRopNot: return C::RasterOp_NotDestination;
        case kRopXorPen: return C::RasterOp_SourceXorDestination;
        case kRopNotMaskPen: return C::RasterOp_NotSourceOrNotDestination;
        case kRopMaskPen: return C::RasterOp_SourceAndDestination;
        case kRopNotXorPen: return C::RasterOp_NotSourceXorDestination;
        case kRopNop: return C::CompositionMode_Destination;
        case kRopMergeNotPen: return C::RasterOp_NotSourceOrDestination;
        case kRopMergePenNot: return C::RasterOp_SourceOrNotDestination;
        case kRopMergePen: return C::RasterOp_SourceOrDestination;
        // Source-over replaces the pixel when the source is opaque, which is what copying means;
        // codes without a case also end here.
        default: return C::CompositionMode_SourceOver;  // kRopCopyPen
    }
}

QImage PatternImage(int number, const QColor& ink, const QColor& background) {
    const TPatternRows rows = HatchPatterns().Rows(number);
    QImage image(8, 8, QImage::Format_RGB32);
    const QRgb on = ink.rgb(), off = background.rgb();
    for (int y = 0; y < 8; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The top bit of a row is its leftmost pixel: a row of 0x88 puts ink at x = 0 and x = 4.
        for (int x = 0; x < 8; ++x) line[x] = (rows[static_cast<std::size_t>(y)] & (0x80u >> x)) ? on : off;
    }
    return image;
}

QBrush PatternBrush(int number, const QColor& ink, const QColor& background) {
    // An undefined number falls back to solid ink, and PatternMeanColour makes the same choice by
    // starting at 64 ink pixels.
    if (!HatchPatterns().IsDefined(number) || number == kSolidPattern) return QBrush(ink);
    if (number == kEmptyPattern) return QBrush(background);
    return QBrush(PatternImage(number, ink, background));
}

QColor PatternMeanColour(int number, const QColor& ink, const QColor& background) {
    int on = 64;
    if (HatchPatterns().IsDefined(number)) {
        on = 0;
        for (const uint8_t row : HatchPatterns().Rows(number)) on += std::popcount(static_cast<unsigned>(row));
    }
    // Weights the two colours by their share of the 64 pixels; the 32 rounds to nearest. With 32
    // ink pixels, 255 over 0 gives (8160 + 32) / 64 = 128.
    const auto mix = [on](int a, int b) { return (a * on + b * (64 - on) + 32) / 64; };
    return QColor(mix(ink.red(), background.red()), mix(ink.green(), background.green()),
                  mix(ink.blue(), background.blue()));
}

QPen MakeDrawPen(int kind, int width, int style, const QColor& ink, const QColor& background) {
    // Tested first, since the null style overrides the kind and the width.
    if (style == kPenStyleNull) return QPen(Qt::NoPen);
    const bool oneWide = width <= 1;
    if (style != kPenStyleKind) {
        // Wider pens fall through to the end, where a style of its own loses its dashes: a dashed
        // pen of width 3 comes out solid.
        if (oneWide) return PlainPen(ink, 1, style);
    } else if (kind == kPenSolid) {
        // kPenStyleKind has no case in DashesOf, so the line stays solid at whatever width.
        return PlainPen(ink, width, kPenStyleKind);
    } else if (oneWide && kind == kPenDotted) {
        return PlainPen(ink, 1, kPenStyleDot);
    } else if (oneWide && kind == kPenDashed) {
        return PlainPen(ink, 1, kPenStyleDash);
    }
    // A wide pen: the kind's pattern, or solid for a style of its own.
    const QBrush brush = style == kPenStyleKind ? PatternBrush(kind, ink, background) : QBrush(ink);
    return QPen(brush, std::max(width, 1), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QFont MakeDrawFont(const TFontSpec& fontRecord, int pixelsPerInch) {
    const TLogFont& lf = fontRecord.logFont;
    QFont font;
    const std::string face = lf.FaceName();
    if (!face.empty()) font.setFamily(QString::fromStdString(face));
    switch (lf.pitchAndFamily & kFamilyMask) {
        case kFamilyRoman: font.setStyleHint(QFont::Serif); break;
        case kFamilySwiss: font.setStyleHint(QFont::SansSerif); break;
        case kFamilyModern: font.setStyleHint(QFont::TypeWriter); break;
        case kFamilyScript: font.setStyleHint(QFont::Cursive); break;
        case kFamilyDecorative: font.setStyleHint(QFont::Decorative); break;
        default: break;
    }
    int pixels = lf.height < 0 ? -lf.height : lf.height;
    // A height of zero means none was given, so the point size decides; the sign of a height is
    // dropped, and -16 and 16 both give 16 pixels.
    if (pixels == 0) pixels = plat::PointsToPixels(fontRecord.pointSize, pixelsPerInch);
    // Qt refuses a pixel size below 1.
    font.setPixelSize(std::max(pixels, 1));
    // Weight 0 stands for "not given" and becomes normal, 400; other values are held within Qt's
    // range of 1 to 1000.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight == 0 ? 400 : int(lf.weight), 1, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    return font;
}

TLogFont LogFontOf(const QFont& font, int pixelsPerInch) {
    TLogFont lf;
    lf.SetFaceName(font.family().toStdString());
    // Qt reports -1 pixels for a font set in points, which are then converted: 12 points at 96 per
    // inch give 16 pixels and a height of -16.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                            : static_cast<int>(std::lround(font.pointSizeF() * pixelsPerInch / 72.0));
    lf.height = -pixels;
    lf.weight = font.weight();
    lf.italic = font.italic() ? 1 : 0;
    lf.underline = font.underline() ? 1 : 0;
    lf.strikeOut = font.strikeOut() ? 1 : 0;
    return lf;
}

TTextMetrics TextMetricsOf(const QFont& font, QPaintDevice* device) {
    // Metrics depend on the resolution, so a given device is measured on its own terms; a null
    // device takes Qt's default.
    const QFontMetrics fm = device ? QFontMetrics(font, device) : QFontMetrics(font);
    TTextMetrics m;
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    m.height = fm.height();
    // Some fonts report negative leading, which is kept out of the line spacing as zero.
    m.externalLeading = std::max(0, fm.leading());
    m.averageWidth = fm.averageCharWidth();
    m.maxWidth = fm.maxWidth();
    m.italic = font.italic();
    return m;
}

}  // namespace ui
}  // namespace bw
