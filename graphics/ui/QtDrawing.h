#pragma once
// The drawing layer's values in Qt's terms: devices, colours, rectangles, raster
// operations, hatch pattern brushes, pens and fonts.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

#include "core/files/Colour.h"
#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"

namespace bw {

// A paint device as the drawing layer is handed it: on its own, or with a painter that
// is already drawing on it.
class TDrawDevice {
public:
    explicit TDrawDevice(QPaintDevice& device) : device_(&device) {}
    explicit TDrawDevice(QPainter& painter) : device_(painter.device()), painter_(&painter) {}
    QPaintDevice& Device() const { return *device_; }
    QPainter* Painter() const { return painter_; }
    bool IsPrinter() const;

private:
    QPaintDevice* device_;
    QPainter* painter_ = nullptr;
};

namespace ui {

inline QColor ToQColor(const TColour& c) { return QColor(c.red >> 8, c.green >> 8, c.blue >> 8); }
inline TColour FromQColor(const QColor& c) {
    return {static_cast<uint16_t>(c.red() << 8), static_cast<uint16_t>(c.green() << 8),
            static_cast<uint16_t>(c.blue() << 8), 0};
}
// The pixels left..right-1, top..bottom-1.
inline QRect ToQRect(const TIntRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
inline TIntRect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
inline TIntPoint FromQPoint(const QPoint& p) { return {p.x(), p.y()}; }

// The composition mode that does what raster operation 1..15 does to each pixel.
QPainter::CompositionMode CompositionOf(int rop);

// The 8 x 8 picture of hatch pattern `number` in the two colours, opaque.
QImage PatternImage(int number, const QColor& ink, const QColor& background);
// The pattern's brush, anchored at the device's origin; pattern 1 is a plain brush.
QBrush PatternBrush(int number, const QColor& ink, const QColor& background);
// The colour the pattern looks from afar: ink and background mixed by their pixels.
QColor PatternMeanColour(int number, const QColor& ink, const QColor& background);

// The pen a drawing context makes of its kind, width and style in the two colours:
// width 1 and solid kinds are plain pens (width 1 leaving out a line's end point),
// kinds 3 and 12 at width 1 dotted and dashed, every other kind a pen of the kind's
// pattern with square ends and mitred joins; style 5 draws nothing.
QPen MakeDrawPen(int kind, int width, int style, const QColor& ink, const QColor& background);

// The font a font record describes, on a device of `pixelsPerInch`: the face (by its family
// and pitch where the face is missing), the height in pixels, weight and style.
QFont MakeDrawFont(const TFontSpec& fontRecord, int pixelsPerInch);
// The logical font of a font on a device of `pixelsPerInch`: its face, weight, style and
// height (minus its pixels, from its point size when it has one).
TLogFont LogFontOf(const QFont& font, int pixelsPerInch);
TTextMetrics TextMetricsOf(const QFont& font, QPaintDevice* device);

}  // namespace ui
}  // namespace bw
