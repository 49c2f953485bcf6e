#pragma once
// The frame store's own packing of one frame's bitmap bits (rows of pixels, each row
// padded to its row length): a stream of records, each a control byte and then either
// 1..128 bytes copied as they stand (control 0x00..0x7F, count control + 1) or one pixel
// that stands for 1..128 equal pixels (control 0x80..0xFF, count control - 127). The
// stream has no header and ends where its buffer ends. Runs are found with a window of
// three pixels; the padding of a row goes into a literal run as it stands.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

class TFrameCodec {
public:
    // Bytes per row (padding included) and bits per pixel of the frame's bitmap; the
    // codec reads `source` and writes `destination`, neither of which it owns.
    TFrameCodec(int rowLength, int bitsPerPixel, const std::vector<uint8_t>& source,
                std::vector<uint8_t>& destination);

    // Packs the whole source into the destination, never past its size, and sets the size
    // to what was written: 1. When the packed frame does not fit, 0: the destination holds
    // no usable stream and the caller keeps the frame unpacked.
    int Compress();
    // Unpacks the whole source into the destination's room: 1 when every record was
    // complete and fitted (also for an empty source, or one filling less than the room),
    // 0 when the source ends inside a record or the room runs out; writing stops there.
    int Decompress();
    // Bytes written to the destination by the last operation.
    std::size_t OutputCount() const { return outPos_; }

    static constexpr int kMaxRun = 128;

private:
    enum class TRead { Pixel, RowEnd, DataEnd };
    enum class TRunEnd { Closed, Differs, DataEnd };

    void Reset();
    TRead ReadPixel(uint32_t& pixel);
    void FlushLiteral();
    void AppendLiteralByte(uint8_t byte);
    void AppendLiteralPixel(uint32_t pixel);
    void WriteByte(uint8_t byte);
    void WritePixel(uint32_t pixel);
    void WriteRun(uint32_t pixel, int count);
    TRunEnd EncodeRun();
    uint32_t PixelAt(std::size_t end) const;

    std::size_t rowLength_;
    std::size_t pixelSize_;
    const std::vector<uint8_t>& source_;
    std::vector<uint8_t>& destination_;
    std::size_t row_ = 1;
    std::size_t inPos_ = 0;
    std::size_t outPos_ = 0;
    bool overflow_ = false;
    uint8_t literal_[kMaxRun] = {};
    int literalLength_ = 0;
    uint32_t window_[3] = {};
    int windowCount_ = 0;
};

// Whether a display of the depth has whole bytes per pixel or whole pixels per byte.
bool DisplayDepthIsByteMultiple(int bitsPerPixel);

}  // namespace bw
