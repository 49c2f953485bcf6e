/*
 * Holds one picture, taken from a symbol resource or an image file, and draws it while a drawing
 * pass is open; both loaders end in Attach, which settles whether the bitmap is empty.
 */
#include "graphics/ui/BitmapDib.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "graphics/DrawScopes.h"
#include "graphics/SymbolResources.h"
#include "graphics/ui/DrawContext.h"

namespace bw {

namespace {

// A monochrome bitmap whose 0 bits are ink (black) and 1 bits paper (white); null for
// data that does not hold its rows.
QImage MonochromeImage(const TBitmapData& data) {
    if (data.width <= 0 || data.height <= 0 || data.planes != 1 || data.bitsPerPixel != 1) return {};
    const int needed = (data.width + 7) / 8;
    // Source rows may be padded beyond the pixels: 17 pixels need 3 bytes, yet a row may take 4.
    // The data must cover the full padded rows.
    if (data.rowBytes < needed || data.bits.size() < static_cast<std::size_t>(data.rowBytes) * data.height)
        return {};
    QImage image(data.width, data.height, QImage::Format_Mono);
    if (image.isNull()) return {};
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Copied row by row, since the image's own row padding can differ from the source's.
    for (int y = 0; y < data.height; ++y)
        std::memcpy(image.scanLine(y), data.bits.data() + static_cast<std::size_t>(y) * data.rowBytes, needed);
    return image;
}

}  // namespace

bool TBitmapDib::LoadResource(int number) {
    const std::optional<TBitmapData> data = SymbolBitmapResource(number);
    return Attach(data ? MonochromeImage(*data) : QImage());
}

bool TBitmapDib::LoadFile(const std::string& path) { return Attach(QImage(QString::fromStdString(path))); }

bool TBitmapDib::Attach(const QImage& image) {
    // Stored even when null, so a failed load also drops the previous picture.
    image_ = image;
    return !image_.isNull();
}

bool TBitmapDib::Draw(TDrawContext& dc, const TIntRect* destination, const TIntRect* source) const {
    if (image_.isNull() || !dc.IsDrawing()) return false;
    dc.DrawImage(image_, destination, source);
    return true;
}

int TBitmapDib::BytesForSize(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const TDrawTarget* target = CurrentDrawContext();
    // Without a current context, 4 bits per pixel are assumed. A row of 17 pixels is then 68 bits,
    // rounded up to 5 words or 10 bytes.
    const int64_t bits = target ? target->GetColourDepth() : 4;
    const int64_t bytes = (width * bits + 15) / 16 * 2 * height;
    // A size beyond the range of int is reported as the largest int.
    return static_cast<int>(std::min<int64_t>(bytes, std::numeric_limits<int>::max()));
}

}  // namespace bw
