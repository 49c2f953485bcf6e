#include "exchange/animation/Movie.h"

#include <algorithm>
#include <limits>

#include "platform/SystemInfo.h"

namespace bw {

namespace {

uint64_t DefaultMemoryLimit() { return plat::ReadMemoryStatus().availPhysical / 2; }

}  // namespace

TMovie::TMovie(TImageSurface& window, uint64_t memoryLimit)
    : window_(window), memoryLimit_(memoryLimit ? memoryLimit : DefaultMemoryLimit()) {}

int TMovie::Begin(int windowKind, int left, int top, int right, int bottom, int& frameCount, bool plot) {
    Clear();
    rect_ = {left, top, right, bottom};
    windowKind_ = windowKind;
    plot_ = plot;
    const uint64_t frameBytes = PixelImageBytes(right - left, bottom - top);
    const uint64_t fitting = frameBytes ? memoryLimit_ / frameBytes : 0;
    const uint64_t wanted = frameCount > 0 ? uint64_t(frameCount) : 0;
    planned_ = static_cast<int>(std::min({wanted, fitting, uint64_t(std::numeric_limits<int>::max())}));
    frameCount = planned_;
    if (planned_ == 0) rect_ = {};
    return planned_ > 0 ? 1 : 0;
}

int TMovie::BeginFrame(int n) { return ValidFrame(n, planned_) ? 1 : 0; }

int TMovie::EndFrame(int n) {
    if (!ValidFrame(n, planned_) || n > FrameCount() + 1) return 0;
    TPixelImage frame;
    if (!window_.ReadImage(rect_, frame)) return 0;
    if (n == FrameCount() + 1) frames_.push_back(std::move(frame));
    else frames_[static_cast<std::size_t>(n - 1)] = std::move(frame);
    return 1;
}

void TMovie::ShowFrame(int n) {
    if (!ValidFrame(n, FrameCount())) return;
    const TPixelImage& frame = frames_[static_cast<std::size_t>(n - 1)];
    window_.WriteImage(frame, {0, 0, frame.width, frame.height}, {rect_.left, rect_.top});
}

void TMovie::Clear() {
    frames_.clear();
    frames_.shrink_to_fit();
    planned_ = 0;
}

}  // namespace bw
