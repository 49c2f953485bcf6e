#pragma once
// A device-independent bitmap: a picture from the program's bitmap resources or from a
// bitmap file, drawn through a drawing context as a plain copy, stretched to the
// destination. Qt draws any depth on any device, so no palette of its own is needed.
#include <QImage>
#include <QSize>
#include <string>

#include "core/settings/IntRect.h"

namespace bw {

class TDrawContext;

class TBitmapDib {
public:
    // The monochrome bitmap resource of that number (the symbols' strips); false, and
    // empty, when there is none or its data does not describe a bitmap.
    bool LoadResource(int number);
    // A bitmap file of any format Qt reads; false, and empty, when it cannot be read.
    bool LoadFile(const std::string& path);
    // Takes the image; false, and empty, for a null one.
    bool Attach(const QImage& image);
    void Clear() { image_ = QImage(); }

    bool IsEmpty() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    // (0, 0) when empty.
    QSize GetSize() const { return image_.size(); }
    // Bytes per row times rows.
    int GetByteCount() const { return static_cast<int>(image_.sizeInBytes()); }

    // The source part (the whole bitmap without one) into the destination (the
    // source's place without one); false when empty or outside a drawing pass.
    bool Draw(TDrawContext& dc, const TIntRect* destination = nullptr, const TIntRect* source = nullptr) const;

    // The bytes of a device bitmap of that size on the current drawing context's device:
    // rows of whole 16-bit words at its bits per pixel; 0 for a size without area.
    static int BytesForSize(int width, int height);

private:
    QImage image_;
};

}  // namespace bw
