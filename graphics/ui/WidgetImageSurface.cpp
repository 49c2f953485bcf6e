/*
 * Copies pixels between a window's drawing surface and a plain 32-bit image. Reading goes straight
 * to the surface's picture once pending lines are drawn, while writing passes through the window's
 * drawing context.
 */
#include "graphics/ui/WidgetImageSurface.h"

#include <QImage>
#include <algorithm>
#include <cstring>

#include "core/geometry/PlaneGeometry.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/DrawWidget.h"
#include "graphics/ui/QtDrawing.h"

namespace bw::ui {

bool TWidgetImageSurface::ReadImage(const TIntRect& rect, TPixelImage& image) {
    TDrawContext& context = window_.DrawContext();
    // Lines the context keeps back belong to the picture.
    if (context.IsDrawing()) context.Painter();
    const QImage& surface = window_.Surface();
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // Qt's copy() takes a null rectangle as the whole picture, so empty ones must stop here.
    if (surface.isNull() || width <= 0 || height <= 0) return false;
    const QImage block = surface.copy(ToQRect(rect)).convertToFormat(QImage::Format_RGB32);
    if (block.width() != width || block.height() != height) return false;
    image.Resize(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.At(0, y), block.constScanLine(y), static_cast<std::size_t>(width) * sizeof(uint32_t));
    return true;
}

bool TWidgetImageSurface::WriteImage(const TPixelImage& image, const TIntRect& part, const TIntPoint& at) {
    // Clips the part to the image; the destination moves with it. A part starting at -5 and placed
    // at 10 is drawn from source column 0 at 15.
    const TIntRect source{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, image.width),
                          std::min(part.bottom, image.height)};
    if (IsRectEmpty(source)) return false;
    // Shares the image's memory without copying, so the pixels must stay in place until DrawImage
    // returns.
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                      image.width * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
    const TIntRect destination{at.x + source.left - part.left, at.y + source.top - part.top,
                               at.x + source.right - part.left, at.y + source.bottom - part.top};
    TDrawContext& context = window_.DrawContext();
    const TDrawScope scope(&context);
    if (!context.IsDrawing()) return false;
    context.DrawImage(view, &destination, &source);
    return true;
}

}  // namespace bw::ui
