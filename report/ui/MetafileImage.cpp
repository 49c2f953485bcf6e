/*
 * Paints a metafile's list of drawing operations onto a white image. MetafileImage checks the
 * sizes, then visits the operations in order with one TPainting, whose overloads draw shapes,
 * texts and bitmaps, so later operations cover earlier ones. Points go through Pixel, which moves
 * the drawing's left top corner to 0, 0 and scales each axis separately.
 */
#include "report/ui/MetafileImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace bw {

namespace {

using namespace metafile;

QColor ColourOf(TColour c) { return QColor(c.red, c.green, c.blue); }

class TPainting {
public:
    // The drawing's width and height are divisors here, so they must not be zero; MetafileImage
    // turns such drawings away beforehand.
    TPainting(QImage& image, const TDrawing& drawing)
        : painter_(&image),
          sx_(image.width() / drawing.width),
          sy_(image.height() / drawing.height),
          left_(drawing.left),
          top_(drawing.top) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setClipRect(image.rect());
    }

    void operator()(const TShape& shape) {
        QPainterPath path;
        path.setFillRule(shape.winding ? Qt::WindingFill : Qt::OddEvenFill);
        for (std::size_t i = 0; i < shape.path.size(); ++i) {
            const TPathPoint& p = shape.path[i];
            switch (p.step) {
                case TStep::Move: path.moveTo(Pixel(p.at)); break;
                case TStep::Line: path.lineTo(Pixel(p.at)); break;
                case TStep::Close: path.closeSubpath(); break;
                case TStep::Curve:
                    // A curve takes three entries: two control points and the end point. The loop
                    // index skips the two used up here, and a curve cut short at the end of the
                    // path is left out.
                    if (i + 2 < shape.path.size()) {
                        path.cubicTo(Pixel(p.at), Pixel(shape.path[i + 1].at), Pixel(shape.path[i + 2].at));
                        i += 2;
                    }
                    break;
            }
        }
        // The fill comes before the outline, so the inner half of the pen's line stays visible.
        if (shape.fill) {
            if (shape.brush.style == TBrushStyle::Hatched) {
                static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                         Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
                // A hatch brush paints only its lines. The gaps get the background colour when the
                // shape is opaque and otherwise show what was painted before.
                if (shape.opaque) painter_.fillPath(path, ColourOf(shape.background));
                painter_.fillPath(path, QBrush(ColourOf(shape.brush.colour), hatches[shape.brush.hatch % 6]));
            } else {
                painter_.fillPath(path, ColourOf(shape.brush.colour));
            }
        }
        if (shape.stroke) painter_.strokePath(path, PenOf(shape.pen));
    }

    void operator()(const TText& text) {
        QFont font(text.font.face.empty() ? QStringLiteral("Sans Serif") : QString::fromStdString(text.font.face));
        // The height is scaled like the vertical axis: 12 at a scale of 2 gives 24 pixels. The
        // limits keep a tiny text at 1 pixel or more, and a height of 0 or less leaves the font's
        // default size.
        if (text.font.height > 0) font.setPixelSize(std::clamp(static_cast<int>(std::lround(text.font.height * sy_)), 1, 4000));
        font.setWeight(static_cast<QFont::Weight>(text.font.weight <= 0 ? 400 : std::clamp(text.font.weight, 100, 900)));
        font.setItalic(text.font.italic);
        font.setUnderline(text.font.underline);
        font.setStrikeOut(text.font.strikeOut);
        const QString string = QString::fromStdString(text.text);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(string);
        // Offsets are relative to the text's reference point: a text 80 pixels wide starts at 0,
        // -40 or -80. The baseline below is likewise shifted down by the ascent, or up by the
        // descent.
        const double x = text.horizontal == THorizontalAlign::Left     ? 0
                         : text.horizontal == THorizontalAlign::Centre ? -width / 2
                                                                      : -width;
        const double baseline = text.vertical == TVerticalAlign::Top      ? metrics.ascent()
                                : text.vertical == TVerticalAlign::Bottom ? -metrics.descent()
                                                                         : 0;
        painter_.save();
        // Moving the origin to the reference point before rotating makes the text turn about that
        // point. The angle is negated because Qt turns clockwise for positive angles.
        painter_.translate(Pixel(text.at));
        painter_.rotate(-text.font.angle);
        if (text.opaque)
            painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), ColourOf(text.background));
        painter_.setFont(font);
        painter_.setPen(ColourOf(text.colour));
        painter_.drawText(QPointF(x, baseline), string);
        painter_.restore();
    }

    void operator()(const TBitmap& bitmap) {
        // The image only refers to the bitmap's pixels, at four bytes each, so they must outlive
        // the drawing below.
        const QImage source(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                            bitmap.width * 4, QImage::Format_ARGB32);
        const QPointF from = Pixel(bitmap.from), to = Pixel(bitmap.to);
        const QRectF box = QRectF(from, to).normalized();
        // Corners in reverse order mean a mirrored bitmap. With x running from 100 to 40, the box
        // starts at 40, is 60 wide, and the source is flipped horizontally.
        painter_.drawImage(box, source.mirrored(to.x() < from.x(), to.y() < from.y()));
    }

private:
    // A point in the image's pixels, held within what the painter's fixed-point rasteriser
    // takes (a metafile may put points anywhere).
    QPointF Pixel(TPoint p) const {
        constexpr double kFar = 1e6;
        return {std::clamp((p.x - left_) * sx_, -kFar, kFar), std::clamp((p.y - top_) * sy_, -kFar, kFar)};
    }

    QPen PenOf(const TPen& pen) const {
        // Indexed by the pen style's number, so the order here must match the order of that
        // enumeration.
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine, Qt::NoPen};
        QPen out(ColourOf(pen.colour));
        out.setStyle(styles[static_cast<int>(pen.style)]);
        // A pen of no width is one pixel wide at any scale.
        out.setWidthF(std::min(pen.width * std::sqrt(std::abs(sx_ * sy_)), 1e4));
        out.setCapStyle(Qt::RoundCap);
        out.setJoinStyle(Qt::RoundJoin);
        return out;
    }

    QPainter painter_;
    double sx_, sy_, left_, top_;
};

}  // namespace

QImage MetafileImage(const TDrawing& drawing, int width, int height) {
    // Written as a negated comparison so that a size that is not a number is refused as well.
    if (width <= 0 || height <= 0 || !(drawing.width > 0) || !(drawing.height > 0)) return {};
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    {
        // The inner block destroys the painter before the image is returned.
        TPainting painting(image, drawing);
        for (const TOperation& op : drawing.operations) std::visit(painting, op);
    }
    return image;
}

}  // namespace bw
