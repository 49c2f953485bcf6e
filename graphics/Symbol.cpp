/*
 * Turns hexadecimal text, bitmaps or file blocks into one packed picture and answers pixel and
 * placement questions from it. The setters check their input first, then size and fill the bits,
 * and set the size before the hot spot, because the hot spot is checked against the size. A
 * picture counts as present when the bit array is not empty, so emptying that array is how one is
 * dropped; size and hot spot then keep their earlier values.
 */
#include "graphics/Symbol.h"

#include <algorithm>
#include <array>

#include "core/files/BinaryDataFile.h"

namespace bw {

namespace {

constexpr int kLargestSymbol = 32;
// 4 bytes a row times 32 rows, 128 bytes: enough for the stack blocks in Write and Read at each
// size they accept.
constexpr int kLargestSymbolBytes = SymbolRowBytes(kLargestSymbol) * kLargestSymbol;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int SizeOfHexText(std::size_t length) {
    for (const int n : {12, 16, 32})
        if (length == static_cast<std::size_t>(SymbolRowBytes(n) * n * 2)) return n;
    return 0;
}

bool PixelBit(const uint8_t* row, int x) { return (row[x / 8] & (0x80 >> (x % 8))) != 0; }

}  // namespace

bool IsSymbolSize(int n) { return n == 12 || n == 16 || n == 32; }

int SquareSize(const TBitmapData& bitmap, int minimumCells) {
    const int size = bitmap.height;
    if (!IsSymbolSize(size) || bitmap.width <= 0 || bitmap.width % size != 0) return 0;
    if (bitmap.planes != 1 || bitmap.bitsPerPixel != 1) return 0;
    const int cells = bitmap.width / size;
    // Rows must be padded for the strip as a whole, not cell by cell: three 12-pixel cells are 36
    // pixels and need 6 bytes.
    if (bitmap.rowBytes != SymbolRowBytes(cells * size) || cells < std::max(minimumCells, 1)) return 0;
    return size;
}

int SymbolScale(int pixelsPerPoint) {
    if (pixelsPerPoint <= 1) return 1;
    // Integer division rounds down: 5 stays 5, 6 becomes 4 and 8 becomes 6.
    return pixelsPerPoint > 5 ? pixelsPerPoint * 3 / 4 : pixelsPerPoint;
}

int TSymbol::SetFromHex(std::string_view text, int hotX, int hotY) {
    const int n = SizeOfHexText(text.size());
    // Each character is checked before decoding, so HexDigit's -1 never reaches the shift below.
    if (n == 0 || !std::all_of(text.begin(), text.end(), [](char c) { return HexDigit(c) >= 0; })) return Fail();
    if (!SizeBits(n, 0)) return 0;
    // The text marks ink with 1 and the stored bits with 0, hence the inversion: "F0" is stored as
    // 0x0F.
    for (int i = 0; i < bits_.GetSize(); ++i)
        bits_[i] = static_cast<uint8_t>(~(HexDigit(text[2 * i]) << 4 | HexDigit(text[2 * i + 1])));
    size_ = n;
    SetHotSpot(hotX, hotY);
    return 1;
}

int TSymbol::SetFromBitmap(const TBitmapData& bitmap, int hotX, int hotY) {
    const int n = SquareSize(bitmap, 0);
    // SquareSize also accepts strips of several cells; the exact byte count turns them away, as a
    // 32 x 16 strip has 64 bytes and not 32.
    if (n == 0 || bitmap.bits.size() != static_cast<std::size_t>(SymbolRowBytes(n) * n)) return Fail();
    if (!SizeBits(n, 0)) return 0;
    std::copy(bitmap.bits.begin(), bitmap.bits.end(), bits_.Data());
    size_ = n;
    SetHotSpot(hotX, hotY);
    return 1;
}

int TSymbol::SetFromBitmapCell(const TBitmapData& bitmap, int cell, int hotX, int hotY) {
    // Passing the cell number as the least cell count refuses a cell beyond the end of the strip.
    const int n = cell >= 1 ? SquareSize(bitmap, cell) : 0;
    if (n == 0 || bitmap.bits.size() < static_cast<std::size_t>(bitmap.rowBytes) * n) return Fail();
    // Starting from all paper, the loop only has to clear ink bits, and the padding right of a
    // 12-pixel row stays paper. Pixels are copied singly because a cell may start inside a byte:
    // cell 2 of a 12-pixel strip starts at pixel 12.
    if (!SizeBits(n, 0xFF)) return 0;
    const int rowBytes = SymbolRowBytes(n);
    for (int y = 0; y < n; ++y) {
        const uint8_t* from = bitmap.bits.data() + static_cast<std::size_t>(y) * bitmap.rowBytes;
        uint8_t* to = bits_.Data() + y * rowBytes;
        for (int x = 0; x < n; ++x)
            if (!PixelBit(from, (cell - 1) * n + x)) to[x / 8] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
    }
    size_ = n;
    SetHotSpot(hotX, hotY);
    return 1;
}

void TSymbol::SetHotSpot(int x, int y) {
    // A point outside the range on either axis changes neither coordinate.
    if (x < 0 || x > size_ || y < 0 || y > size_) return;
    hotX_ = x;
    hotY_ = y;
}

int TSymbol::Write(TBinaryDataFile& file, int n) const {
    if (!IsSymbolSize(n)) return 0;
    const int bytes = SymbolRowBytes(n) * n;
    std::array<uint8_t, kLargestSymbolBytes> block{};
    if (HasBits() && size_ == n) std::copy(bits_.Data(), bits_.Data() + bytes, block.begin());
    file.Write(static_cast<uint32_t>(bytes), block.data());
    file.WriteShort(static_cast<int16_t>(hotY_));
    file.WriteShort(static_cast<int16_t>(hotX_));
    return file.GetLastError() == 0 ? 1 : 0;
}

int TSymbol::Read(TBinaryDataFile& file, int n) {
    if (!IsSymbolSize(n)) return 0;
    const int bytes = SymbolRowBytes(n) * n;
    // The 4 extra bytes are the two 16-bit hot spot values.
    if (!file.CanRead(static_cast<uint64_t>(bytes) + 4)) {
        file.SetError(FileError::EndOfFile);
        return 0;
    }
    std::array<uint8_t, kLargestSymbolBytes> block{};
    uint32_t delivered = static_cast<uint32_t>(bytes);
    int16_t y = 0, x = 0;
    file.Read(delivered, block.data());
    file.ReadShort(y);
    file.ReadShort(x);
    // No member has changed up to here, which is what keeps the symbol intact after a failed read.
    if (file.GetLastError() != 0 || delivered != static_cast<uint32_t>(bytes)) return 0;
    const bool blank = std::all_of(block.begin(), block.begin() + bytes, [](uint8_t b) { return b == 0; });
    if (blank) {
        bits_.SetSize(0);
    } else {
        if (!SizeBits(n, 0)) return 0;
        std::copy(block.begin(), block.begin() + bytes, bits_.Data());
    }
    // Set for a blank block too, so that the hot spot is checked against the size just read.
    size_ = n;
    SetHotSpot(x, y);
    return 1;
}

bool TSymbol::IsInk(int x, int y) const {
    // The limit on x also keeps out the padding: a 12-pixel row holds 16 bits.
    if (!HasBits() || x < 0 || y < 0 || x >= size_ || y >= size_) return false;
    return !PixelBit(bits_.Data() + y * SymbolRowBytes(size_), x);
}

TIntRect TSymbol::TargetRect(int x, int y, bool atHotSpot, int scale) const {
    if (atHotSpot) {
        x -= hotX_ * scale;
        y -= hotY_ * scale;
    }
    // Right and bottom are exclusive: a 16-pixel symbol with hot spot (8, 8) at (100, 50) and
    // scale 2 gives 84, 34, 116, 66.
    return {x, y, x + size_ * scale, y + size_ * scale};
}

bool operator==(const TSymbol& a, const TSymbol& b) {
    // The array lengths must agree before std::equal, which reads as many bytes from b as a has.
    if (a.size_ != b.size_ || a.hotX_ != b.hotX_ || a.hotY_ != b.hotY_ || a.bits_.GetSize() != b.bits_.GetSize())
        return false;
    return std::equal(a.bits_.Data(), a.bits_.Data() + a.bits_.GetSize(), b.bits_.Data());
}

// Leaves size_ to the caller, which sets it only once the bits are in place.
bool TSymbol::SizeBits(int n, uint8_t fill) {
    if (!bits_.SetSize(SymbolRowBytes(n) * n)) {
        status_ = kErrorOutOfMemory;
        bits_.SetSize(0);
        return false;
    }
    std::fill(bits_.Data(), bits_.Data() + bits_.GetSize(), fill);
    return true;
}

int TSymbol::Fail() {
    bits_.SetSize(0);
    return 0;
}

}  // namespace bw
