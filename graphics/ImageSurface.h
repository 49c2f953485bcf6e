#pragma once
// Pixels taken from a window's drawing surface and put back: the saved images of the
// animation frames and of a rectangle dragged with the mouse. The window system's half
// of the drawing layer reads and writes its surfaces through this.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

// A block of pixels, rows from the top, each pixel 0xAARRGGBB.
struct TPixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Width x height pixels of `fill`; an empty image for a size without area.
    void Resize(int w, int h, uint32_t fill = 0);
    uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const TPixelImage&, const TPixelImage&) = default;
};

// Bytes an image of the size takes.
uint64_t PixelImageBytes(int width, int height);

class TImageSurface {
public:
    virtual ~TImageSurface() = default;
    // The rectangle of the surface (device pixels) into the image, which takes the
    // rectangle's size; the part outside the surface is black. False for an empty
    // rectangle or when nothing can be read.
    virtual bool ReadImage(const TIntRect& rect, TPixelImage& image) = 0;
    // The part of the image (image coordinates, clipped to it) onto the surface with its
    // top-left corner at `at`, and shown; false when nothing was written.
    virtual bool WriteImage(const TPixelImage& image, const TIntRect& part, const TIntPoint& at) = 0;
};

// The part of the image within it (image coordinates) that falls inside the surface
// rectangle `bounds` when the image's corner is at `at`; empty when none does.
TIntRect VisibleImagePart(const TPixelImage& image, const TIntRect& part, const TIntPoint& at,
                          const TIntRect& bounds);

}  // namespace bw
