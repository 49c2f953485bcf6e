#pragma once
// The picture the animation benchmarks store: a plain background crossed by lines of
// other colours, as a model window's drawing is; `n` moves the lines, one picture of a
// film from the next.
#include "graphics/ImageSurface.h"

namespace bw::bench {

inline TPixelImage DrawingLikeImage(int width, int height, int n = 0) {
    TPixelImage image;
    image.Resize(width, height, 0xFFFFFFFFu);
    for (int y = 0; y < height; ++y) image.At((y * 3 + n * 7) % width, y) = 0xFF2040C0u;
    for (int x = 0; x < width; ++x) image.At(x, (x / 2 + n * 5) % height) = 0xFFC02020u;
    return image;
}

}  // namespace bw::bench
