/*
 * Keeps an RGB32 image as a back buffer for a paint device and copies pixel rectangles between
 * images and devices under a chosen raster operation. A surface counts as created while it holds
 * its reference device, a plain pointer it does not own, so that device must outlive every copy
 * made without a target. CopyTo and BlitBitmap both end in CopyDCRect, which opens a painter of
 * its own on the destination.
 */
#include "graphics/ui/OffscreenSurface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "graphics/ui/QtDrawing.h"

namespace bw::ui {

namespace {

QPainter::CompositionMode BlockComposition(uint32_t operation) {
    using C = QPainter::CompositionMode;
    switch (operation) {
        case kInvertSource: return C::RasterOp_SourceXorDestination;
        case kAndSource: return C::RasterOp_SourceAndDestination;
        case kPaintSource: return C::RasterOp_SourceOrDestination;
        case kNotCopySource: return C::RasterOp_NotSource;
        case kInvertDestination: return C::RasterOp_NotDestination;
        // A code not listed above, kCopySource among them, replaces the destination pixels.
        default: return C::CompositionMode_Source;
    }
}

// Puts the corners in order so that widths and heights are never negative: {10, 8, 2, 3} becomes
// {2, 3, 10, 8}. Swapped edges therefore do not mirror the picture.
TIntRect Normalised(const TIntRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

}  // namespace

bool TOffscreenDC::Create(QSize size, QPaintDevice* reference, const TColour& background) {
    if (IsCreated() || !reference || size.isEmpty()) return false;
    QImage image(size, QImage::Format_RGB32);
    // The members are still untouched here, so a failed allocation leaves the surface uncreated.
    if (image.isNull()) return false;
    // Dots per inch to dots per metre in whole numbers, rounded down: 96 gives 960000 / 254 =
    // 3779.
    image.setDotsPerMeterX(reference->logicalDpiX() * 10000 / 254);
    image.setDotsPerMeterY(reference->logicalDpiY() * 10000 / 254);
    image.fill(ToQColor(background));
    image_ = std::move(image);
    reference_ = reference;
    return true;
}

bool TOffscreenDC::Destroy() {
    if (!IsCreated()) return false;
    image_ = QImage();
    reference_ = nullptr;
    return true;
}

bool TOffscreenDC::CopyTo(const TIntRect& destination, QPaintDevice* target) const {
    QPaintDevice* to = target ? target : reference_;
    if (!IsCreated() || !to) return false;
    const TIntRect d = Normalised(destination);
    // The part read is capped at the image: with 200 columns, a destination 300 wide gets all 200
    // stretched, while one 120 wide gets the leftmost 120 unscaled.
    const TIntRect source{0, 0, std::min(d.right - d.left, image_.width()), std::min(d.bottom - d.top, image_.height())};
    return CopyDCRect(*to, image_, d, source, kCopySource);
}

bool TOffscreenDC::CopyFrom(const TIntRect& source, const QImage& from) {
    if (!IsCreated()) return false;
    const TIntRect s = Normalised(source);
    const int w = std::min(s.right - s.left, image_.width()), h = std::min(s.bottom - s.top, image_.height());
    if (w <= 0 || h <= 0) return false;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), from, QRect(s.left, s.top, w, h));
    return true;
}

int TOffscreenDC::GetBitmapByteCount() const { return static_cast<int>(image_.sizeInBytes()); }

int TOffscreenDC::GetBits(int count, uint8_t* buffer) const {
    // A negative count, or a surface not created, comes out as 0 bytes.
    const int n = std::clamp(count, 0, GetBitmapByteCount());
    if (n > 0 && buffer) std::memcpy(buffer, image_.constBits(), static_cast<std::size_t>(n));
    return buffer ? n : 0;
}

int TOffscreenDC::SetBits(int count, const uint8_t* bytes) {
    const int n = std::clamp(count, 0, GetBitmapByteCount());
    // bits() detaches the image first, so copies of it taken earlier keep their pixels.
    if (n > 0 && bytes) std::memcpy(image_.bits(), bytes, static_cast<std::size_t>(n));
    return bytes ? n : 0;
}

bool CopyDCRect(QPaintDevice& destination, const QImage& source, const TIntRect& destinationRect,
                const TIntRect& sourceRect, uint32_t operation) {
    const TIntRect d = Normalised(destinationRect), s = Normalised(sourceRect);
    QPainter painter;
    // Qt lets one painter at a time be active on a device, so this fails while another still draws
    // there.
    if (!painter.begin(&destination)) return false;
    painter.setCompositionMode(BlockComposition(operation));
    const QRect to = ToQRect(d), from = ToQRect(s);
    // Stretched pixels stay pixels.
    if (to.size() != from.size()) painter.drawImage(to, source, from);
    else painter.drawImage(to.topLeft(), source, from);
    return true;
}

bool BlitBitmap(QPaintDevice& destination, const QImage& bitmap, const TIntRect* destinationRect,
                const TIntRect* sourceRect, uint32_t operation) {
    const TIntRect source = sourceRect ? *sourceRect : TIntRect{0, 0, bitmap.width(), bitmap.height()};
    return CopyDCRect(destination, bitmap, destinationRect ? *destinationRect : source, source, operation);
}

}  // namespace bw::ui
