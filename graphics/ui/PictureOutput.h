#pragma once
// Recorded pictures on Qt's devices: replayed through a painter on any device (a
// report, a printed page), made into an image, and put on the clipboard as SVG (the
// program's own writing, graphics/PictureSvg.h) and PNG, which other programs paste.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace bw {

class TgmPicture;

namespace ui {

// The whole picture stretched to the rectangle, through a drawing context on the
// painter, which gets its state back; false without a closed picture.
bool PaintPicture(const TgmPicture& picture, QPainter& painter, const QRect& rect);
// The picture at the size of its bounds and the resolution it was recorded at, on
// white; a null image without a closed picture.
QImage PictureImage(const TgmPicture& picture);
// The same as PNG bytes, and the SVG drawing; empty without a picture.
QByteArray PicturePng(const TgmPicture& picture);
QByteArray PictureSvg(const TgmPicture& picture);
// Puts the picture on the clipboard as "image/png", "image/svg+xml" and an image;
// false without a closed picture.
bool CopyPictureToClipboard(const TgmPicture& picture);

}  // namespace ui
}  // namespace bw
