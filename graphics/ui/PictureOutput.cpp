#include "graphics/ui/PictureOutput.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "graphics/Picture.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "resources/StringIds.h"

namespace bw::ui {

namespace {

QSize PictureSize(const TgmPicture& picture) {
    const TIntRect& b = picture.Bounds();
    return QSize(std::max(1, b.right - b.left), std::max(1, b.bottom - b.top));
}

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
    dc.End();
    return played;
}

QImage PictureImage(const TgmPicture& picture) {
    if (picture.State() != TgmPicture::kClosed) return {};
    QImage image(PictureSize(picture), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMetre(picture.PixelsPerInchX()));
    image.setDotsPerMeterY(DotsPerMetre(picture.PixelsPerInchY()));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(picture, painter, image.rect());
    return image;
}

QByteArray PicturePng(const TgmPicture& picture) { return PngBytes(PictureImage(picture)); }

QByteArray PictureSvg(const TgmPicture& picture) {
    QByteArray bytes;
    if (picture.State() != TgmPicture::kClosed) return bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSize size = PictureSize(picture);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(picture.PixelsPerInchX());
    svg.setDescription(QString::fromStdString(GetStrMenuText(lists::PictureDescription, 1)));
    QPainter painter(&svg);
    PaintPicture(picture, painter, QRect(QPoint(0, 0), size));
    painter.end();
    return bytes;
}

bool CopyPictureToClipboard(const TgmPicture& picture) {
    if (picture.State() != TgmPicture::kClosed) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    const QImage image = PictureImage(picture);
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), PngBytes(image));
    mime->setData(QStringLiteral("image/svg+xml"), PictureSvg(picture));
    mime->setImageData(image);
    clipboard->setMimeData(mime);
    return true;
}

}  // namespace bw::ui
