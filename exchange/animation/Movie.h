#pragma once
// The animation frame store: the frames an animation of a model window is recorded into,
// each the picture of the capture rectangle taken from the window's drawing surface
// after the frame was drawn, and put back on the surface when the animation is replayed.
// The frames are held in memory; a capture asks for no more frames than fit in the
// memory the store may use.
#include <cstdint>
#include <vector>

#include "core/settings/IntRect.h"
#include "graphics/ImageSurface.h"

namespace bw {

class TMovie {
public:
    // Frames are taken from and shown on `window`, within `memoryLimit` bytes (half of
    // the machine's available memory without a limit).
    explicit TMovie(TImageSurface& window, uint64_t memoryLimit = 0);
    TMovie(const TMovie&) = delete;
    TMovie& operator=(const TMovie&) = delete;

    // Starts a capture of the rectangle (window device pixels) of up to `frameCount`
    // frames, which is lowered to what fits in memory; 1 when the capture can start,
    // 0 (and a frame count of 0) for an empty rectangle, no frames or no memory for one.
    // Frames held from before are let go.
    int Begin(int windowKind, int left, int top, int right, int bottom, int& frameCount, bool plot);
    // 1 when frame n (1 .. the planned count) can be drawn and taken.
    int BeginFrame(int n);
    // Takes frame n from the window; 1 when it was stored. Frames are taken in order,
    // each again or the next one.
    int EndFrame(int n);
    // Puts frame n (1 .. FrameCount) back into the capture rectangle.
    void ShowFrame(int n);
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // Frees every frame; a new capture must begin.
    void Clear();

    const TIntRect& CaptureRect() const { return rect_; }
    int WindowKind() const { return windowKind_; }
    bool Plot() const { return plot_; }

private:
    bool ValidFrame(int n, int count) const { return n >= 1 && n <= count; }

    TImageSurface& window_;
    uint64_t memoryLimit_;
    TIntRect rect_;
    int planned_ = 0;
    int windowKind_ = 0;
    bool plot_ = false;
    std::vector<TPixelImage> frames_;
};

}  // namespace bw
