#pragma once
// A window's drawing surface held in memory, for the frame store to take frames from and
// put them back on.
#include <cstdint>
#include <vector>

#include "graphics/ImageSurface.h"

namespace bw::test {

// A window's surface in memory; its pixels are their own coordinates unless painted.
class MemorySurface : public TImageSurface {
public:
    MemorySurface(int width, int height) {
        image.Resize(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.At(x, y) = Original(x, y);
    }
    static uint32_t Original(int x, int y) { return 0xFF000000u | uint32_t(y) << 8 | uint32_t(x); }

    bool ReadImage(const TIntRect& rect, TPixelImage& out) override {
        if (!readable || IsRectEmpty(rect)) return false;
        out.Resize(rect.right - rect.left, rect.bottom - rect.top, 0xFF000000u);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height)
                    out.At(x - rect.left, y - rect.top) = image.At(x, y);
        return true;
    }
    bool WriteImage(const TPixelImage& from, const TIntRect& part, const TIntPoint& at) override {
        const TIntRect source = VisibleImagePart(from, part, at, {0, 0, image.width, image.height});
        if (IsRectEmpty(source)) return false;
        shown.push_back(from.At(source.left, source.top));
        for (int y = source.top; y < source.bottom; ++y)
            for (int x = source.left; x < source.right; ++x)
                image.At(at.x + x - part.left, at.y + y - part.top) = from.At(x, y);
        return true;
    }

    TPixelImage image;
    bool readable = true;
    // The first pixel of every write.
    std::vector<uint32_t> shown;
};

}  // namespace bw::test
