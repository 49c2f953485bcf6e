#pragma once
// Off-screen surfaces: an image compatible with a reference device, which a drawing
// context draws a whole view into and copies to the device in one block at the end,
// and from which animation frames are taken; and the block transfers between images.
#include <QImage>
#include <QPaintDevice>
#include <QSize>
#include <cstdint>

#include "core/files/Colour.h"
#include "core/settings/IntRect.h"

namespace bw::ui {

// Block-transfer operations (the three-operand codes of the copies).
constexpr uint32_t kCopySource = 0x00CC0020;
constexpr uint32_t kInvertSource = 0x00660046;   // source xor destination
constexpr uint32_t kAndSource = 0x008800C6;
constexpr uint32_t kPaintSource = 0x00EE0086;    // source or destination
constexpr uint32_t kNotCopySource = 0x00330008;
constexpr uint32_t kInvertDestination = 0x00550009;

class TOffscreenDC {
public:
    TOffscreenDC() = default;
    TOffscreenDC(const TOffscreenDC&) = delete;
    TOffscreenDC& operator=(const TOffscreenDC&) = delete;

    // Fails when already created or without a reference; the image is filled with the
    // background colour.
    bool Create(QSize size, QPaintDevice* reference, const TColour& background);
    bool Destroy();
    bool IsCreated() const { return reference_ != nullptr; }
    QPaintDevice* GetReferenceDC() const { return reference_; }
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // The image from its origin into the destination rectangle of the target (the
    // reference without one): stretched when the sizes differ, else a plain copy.
    bool CopyTo(const TIntRect& destination, QPaintDevice* target = nullptr) const;
    // The source rectangle of an image into the image at its origin, clipped to it.
    bool CopyFrom(const TIntRect& source, const QImage& from);

    // Bytes per row times rows; the bits as they lie in the image.
    int GetBitmapByteCount() const;
    int GetBits(int count, uint8_t* buffer) const;
    int SetBits(int count, const uint8_t* bytes);

private:
    QPaintDevice* reference_ = nullptr;
    QImage image_;
};

// Copies the source rectangle of an image into the destination rectangle of a device
// (both normalised): stretched when their sizes differ, else from the source's corner.
bool CopyDCRect(QPaintDevice& destination, const QImage& source, const TIntRect& destinationRect,
                const TIntRect& sourceRect, uint32_t operation);
// The whole bitmap, or its source part, to the destination (the source's place).
bool BlitBitmap(QPaintDevice& destination, const QImage& bitmap, const TIntRect* destinationRect,
                const TIntRect* sourceRect, uint32_t operation);

}  // namespace bw::ui
