/*
 * Builds one contiguous bitmap block from an array of RGB pixels held top row first. FromPixels
 * checks its arguments, works out the row and table sizes, allocates the block zeroed, and then
 * fills it through PutHeader and PutPixel, which write the header fields and the single pixels.
 * Indexed depths look up each pixel in the palette through NearestEntry. The header and the bytes
 * are set together on success and dropped together by Free, so the accessors that combine the two
 * agree.
 */
#include "graphics/PackedDib.h"

#include <limits>

#include "core/containers/GatedStorage.h"
#include "core/settings/LittleEndian.h"

namespace bw {

namespace {

int Red(uint32_t c) { return (c >> 16) & 0xFF; }
int Green(uint32_t c) { return (c >> 8) & 0xFF; }
int Blue(uint32_t c) { return c & 0xFF; }

// Compares squared distances over the three channels. The strict comparison keeps the lowest index
// when two entries tie. Against black and white, 0x808080 is 49152 from black and 48387 from
// white, so it takes entry 1.
int NearestEntry(uint32_t colour, const std::vector<uint32_t>& palette) {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = Red(colour) - Red(palette[i]), dg = Green(colour) - Green(palette[i]),
                   db = Blue(colour) - Blue(palette[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void PutHeader(uint8_t* at, const TDibHeader& h) {
    le::Put32(at, h.size);
    le::Put32(at + 4, static_cast<uint32_t>(h.width));
    le::Put32(at + 8, static_cast<uint32_t>(h.height));
    le::Put16(at + 12, h.planes);
    le::Put16(at + 14, h.bitCount);
    le::Put32(at + 16, h.compression);
    le::Put32(at + 20, h.sizeImage);
    le::Put32(at + 24, static_cast<uint32_t>(h.xPelsPerMeter));
    le::Put32(at + 28, static_cast<uint32_t>(h.yPelsPerMeter));
    le::Put32(at + 32, h.clrUsed);
    le::Put32(at + 36, h.clrImportant);
}

// Pixel x of a row at `bits` per pixel; indexed depths pack the leftmost pixel highest.
void PutPixel(uint8_t* row, int x, int bits, uint32_t colour, const std::vector<uint32_t>& palette) {
    switch (bits) {
        case 32:  // the fourth byte stays 0
        case 24: {
            uint8_t* at = row + x * (bits / 8);
            at[0] = static_cast<uint8_t>(Blue(colour));
            at[1] = static_cast<uint8_t>(Green(colour));
            at[2] = static_cast<uint8_t>(Red(colour));
            break;
        }
        // Five bits a channel with the top bit clear: 0xFF8000 becomes 31, 16 and 0, packed as
        // 0x7E00.
        case 16:
            le::Put16(row + 2 * x,
                      static_cast<uint16_t>((Red(colour) >> 3) << 10 | (Green(colour) >> 3) << 5 | Blue(colour) >> 3));
            break;
        default: {
            // At 4 bits a byte holds two pixels: x = 2 goes to byte 1 with shift 4, x = 3 to the
            // same byte with shift 0. The value is ORed in, so the row must start zeroed and each
            // pixel be written once.
            const int perByte = 8 / bits;
            const int shift = (perByte - 1 - x % perByte) * bits;
            row[x / perByte] |= static_cast<uint8_t>(NearestEntry(colour, palette) << shift);
        }
    }
}

}  // namespace

int TPackedDib::ColourCount(const TDibHeader& header) {
    if (header.clrUsed != 0) return static_cast<int>(header.clrUsed);
    switch (header.bitCount) {
        case 1: return 2;
        case 4: return 16;
        case 8: return 256;
        default: return 0;
    }
}

bool TPackedDib::FromPixels(const TRgbImage& image, int bitsPerPixel, const std::vector<uint32_t>& palette) {
    // Freed before any check, so a rejected argument does not leave the previous bitmap behind.
    Free();
    const int bits = bitsPerPixel == 0 ? 24 : bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return false;
    const bool indexed = bits <= 8;
    if (indexed && (palette.empty() || palette.size() > (std::size_t{1} << bits))) return false;

    // Rounds the bits of a row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, giving
    // 16 bytes. The 64-bit arithmetic keeps wide images from overflowing before the limit is
    // tested.
    const uint64_t rowBytes = (static_cast<uint64_t>(image.width) * bits + 31) / 32 * 4;
    const uint64_t imageBytes = rowBytes * static_cast<uint64_t>(image.height);
    if (imageBytes > std::numeric_limits<int32_t>::max()) return false;
    TDibHeader header;
    header.width = image.width;
    header.height = image.height;
    header.bitCount = static_cast<uint16_t>(bits);
    header.sizeImage = static_cast<uint32_t>(imageBytes);
    // An indexed bitmap gets a full table even for a shorter palette, so three colours at 4 bits
    // still reserve 16 entries.
    header.clrUsed = indexed ? 1u << bits : 0;
    const std::size_t offset = kHeaderBytes + static_cast<std::size_t>(ColourCount(header)) * 4;
    // The zero fill is relied on later: it supplies the row padding, the unused black entries, the
    // fourth byte of each 32-bit pixel and the clear bits that PutPixel ORs into.
    if (!GatedAssign(bytes_, offset + imageBytes, uint8_t{0})) return false;
    header_ = header;

    PutHeader(bytes_.data(), header_);
    for (std::size_t i = 0; indexed && i < palette.size(); ++i) {
        uint8_t* entry = bytes_.data() + kHeaderBytes + 4 * i;
        entry[0] = static_cast<uint8_t>(Blue(palette[i]));
        entry[1] = static_cast<uint8_t>(Green(palette[i]));
        entry[2] = static_cast<uint8_t>(Red(palette[i]));
    }
    for (int y = 0; y < image.height; ++y) {
        // Turns the row order over: in an image 3 rows high, row 0 is written as the last of the
        // three.
        uint8_t* row = bytes_.data() + offset + rowBytes * static_cast<uint64_t>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x)
            PutPixel(row, x, bits, image.pixels[static_cast<std::size_t>(y) * image.width + x], palette);
    }
    return true;
}

void TPackedDib::Free() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    header_ = TDibHeader{};
}

}  // namespace bw
