/*
 * Sizes pixel blocks and works out which part of an image lands on a surface.
 */
#include "graphics/ImageSurface.h"

#include <algorithm>

namespace bw {

void TPixelImage::Resize(int w, int h, uint32_t fill) {
    // One bad side zeroes both, which also keeps a negative value from becoming a huge size_t
    // below.
    if (w <= 0 || h <= 0) w = h = 0;
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
}

uint64_t PixelImageBytes(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return uint64_t(width) * uint64_t(height) * sizeof(uint32_t);
}

TIntRect VisibleImagePart(const TPixelImage& image, const TIntRect& part, const TIntPoint& at,
                          const TIntRect& bounds) {
    // The part within the image first, then what of it lands inside the bounds.
    TIntRect source{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, image.width),
                    std::min(part.bottom, image.height)};
    // The offset comes from the unclipped corner: with part.left -5 and at.x 20, dx is 25, so
    // image column 0 lands at 25 and the picture does not shift.
    const int dx = at.x - part.left, dy = at.y - part.top;
    source.left = std::max(source.left, bounds.left - dx);
    source.top = std::max(source.top, bounds.top - dy);
    source.right = std::min(source.right, bounds.right - dx);
    source.bottom = std::min(source.bottom, bounds.bottom - dy);
    if (source.left >= source.right || source.top >= source.bottom) return {};
    return source;
}

}  // namespace bw
