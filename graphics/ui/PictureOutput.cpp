/*
 * Replays a closed recorded picture through a short-lived drawing context on a painter, and builds
 * the raster forms on that: PictureImage paints into a new image, which PngBytes encodes in
 * memory. The SVG text comes from the picture directly, without a painter.
 */
#include "graphics/ui/PictureOutput.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "graphics/Picture.h"
#include "graphics/PictureSvg.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "platform/qt/QtPlatform.h"

namespace bw::ui {

namespace {

QSize PictureSize(const TgmPicture& picture) {
    const TIntRect& b = picture.Bounds();
    // At least one pixel each way, since a QImage of zero width or height would be null.
    return QSize(std::max(1, b.right - b.left), std::max(1, b.bottom - b.top));
}

// Rounded to the nearest: 96 / 0.0254 = 3779.5 gives 3780.
int DotsPerMetre(int dotsPerInch) { return static_cast<int>(std::lround(dotsPerInch / 0.0254)); }

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    if (image.isNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

bool PaintPicture(const TgmPicture& picture, QPainter& painter, const QRect& rect) {
    if (picture.State() != TgmPicture::kClosed || !painter.isActive()) return false;
    TDrawDevice device(painter);
    TDrawContext dc;
    dc.Begin(&device, false);
    const bool played = picture.DrawInto(dc, FromQRect(rect));
    // The pass ends whether or not the replay succeeded, before the context and device go out of
    // scope.
    dc.End();
    return played;
}

QImage PictureImage(const TgmPicture& picture) {
    if (picture.State() != TgmPicture::kClosed) return {};
    QImage image(PictureSize(picture), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMetre(picture.PixelsPerInchX()));
    image.setDotsPerMeterY(DotsPerMetre(picture.PixelsPerInchY()));
    // A new QImage holds uninitialised pixels, which would show wherever the picture draws
    // nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(picture, painter, image.rect());
    return image;
}

QByteArray PicturePng(const TgmPicture& picture) { return PngBytes(PictureImage(picture)); }

QByteArray PictureSvg(const TgmPicture& picture) { return QByteArray::fromStdString(PictureSvgText(picture)); }

bool CopyPictureToClipboard(const TgmPicture& picture) {
    if (picture.State() != TgmPicture::kClosed) return false;
    return plat::qt::QtClipboard().SetPicture(PictureSvgText(picture), PicturePng(picture).toStdString());
}

}  // namespace bw::ui
