#pragma once
// A packed device-independent bitmap, as the animation writer stores each frame: a
// 40-byte header, the colour table and the pixel rows, bottom row first, each padded
// to whole 32-bit words, every field little-endian as that format has it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

// Pixels as 0xRRGGBB, rows top first.
struct TRgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct TDibHeader {
    uint32_t size = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = 0;  // uncompressed rows
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};

class TPackedDib {
public:
    static constexpr std::size_t kHeaderBytes = 40;

    // Entries of the colour table: the used-colour count when the header gives one,
    // else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else none.
    static int ColourCount(const TDibHeader& header);

    // Builds the bitmap from the image at `bitsPerPixel` (1, 4, 8, 16, 24 or 32; 0
    // takes 24). Up to 8 bits the colour table is `palette` (0xRRGGBB, at most 2^bits
    // entries, the rest black) and each pixel takes its nearest entry. False, holding
    // nothing, for an empty or inconsistent image, another depth, a missing palette or
    // when memory runs out.
    bool FromPixels(const TRgbImage& image, int bitsPerPixel, const std::vector<uint32_t>& palette = {});
    void Free();

    bool Empty() const { return bytes_.empty(); }
    const TDibHeader& Header() const { return header_; }
    // The whole memory block: header, colour table, bits.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::size_t BitsOffset() const { return kHeaderBytes + static_cast<std::size_t>(ColourCount(header_)) * 4; }
    const uint8_t* ColourTable() const { return Empty() ? nullptr : bytes_.data() + kHeaderBytes; }
    const uint8_t* Bits() const { return Empty() ? nullptr : bytes_.data() + BitsOffset(); }

private:
    TDibHeader header_;
    std::vector<uint8_t> bytes_;
};

}  // namespace bw
