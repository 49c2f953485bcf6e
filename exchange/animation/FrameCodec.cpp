#include "exchange/animation/FrameCodec.h"

#include <algorithm>
#include <cstring>

namespace bw {

TFrameCodec::TFrameCodec(int rowLength, int bitsPerPixel, const std::vector<uint8_t>& source,
                         std::vector<uint8_t>& destination)
    : rowLength_(static_cast<std::size_t>(std::max(rowLength, 1))),
      pixelSize_(static_cast<std::size_t>(std::clamp((bitsPerPixel + 7) / 8, 1, 4))),
      source_(source),
      destination_(destination) {}

void TFrameCodec::Reset() {
    windowCount_ = 0;
    literalLength_ = 0;
    inPos_ = 0;
    outPos_ = 0;
    row_ = 1;
    overflow_ = false;
}

uint32_t TFrameCodec::PixelAt(std::size_t end) const {
    uint32_t pixel = 0;
    std::memcpy(&pixel, source_.data() + end - pixelSize_, pixelSize_);
    return pixel;
}

TFrameCodec::TRead TFrameCodec::ReadPixel(uint32_t& pixel) {
    const std::size_t size = source_.size();
    const std::size_t rowEnd = std::min(rowLength_ * row_, size);
    const std::size_t previous = inPos_;
    inPos_ += pixelSize_;
    if (inPos_ <= rowEnd) {
        pixel = PixelAt(inPos_);
        return TRead::Pixel;
    }
    ++row_;
    // A row without padding runs on into the next one.
    if (previous == rowEnd && rowEnd < size && inPos_ <= std::min(rowLength_ * row_, size)) {
        pixel = PixelAt(inPos_);
        return TRead::Pixel;
    }
    for (int i = 0; i < windowCount_; ++i) AppendLiteralPixel(window_[i]);
    windowCount_ = 0;
    for (std::size_t at = previous; at < rowEnd; ++at) AppendLiteralByte(source_[at]);
    inPos_ = rowEnd;
    return rowEnd >= size ? TRead::DataEnd : TRead::RowEnd;
}

void TFrameCodec::WriteByte(uint8_t byte) {
    ++outPos_;
    if (outPos_ <= destination_.size()) destination_[outPos_ - 1] = byte;
    else overflow_ = true;
}

void TFrameCodec::WritePixel(uint32_t pixel) {
    uint8_t bytes[4];
    std::memcpy(bytes, &pixel, sizeof bytes);
    for (std::size_t i = 0; i < pixelSize_; ++i) WriteByte(bytes[i]);
}

void TFrameCodec::WriteRun(uint32_t pixel, int count) {
    WriteByte(static_cast<uint8_t>(0x80 | (count - 1)));
    WritePixel(pixel);
}

void TFrameCodec::FlushLiteral() {
    if (literalLength_ <= 0) return;
    WriteByte(static_cast<uint8_t>(literalLength_ - 1));
    for (int i = 0; i < literalLength_; ++i) WriteByte(literal_[i]);
    literalLength_ = 0;
}

void TFrameCodec::AppendLiteralByte(uint8_t byte) {
    literal_[literalLength_++] = byte;
    if (literalLength_ >= kMaxRun) FlushLiteral();
}

void TFrameCodec::AppendLiteralPixel(uint32_t pixel) {
    std::memcpy(literal_ + literalLength_, &pixel, pixelSize_);
    literalLength_ += static_cast<int>(pixelSize_);
    // Flushed as soon as the next pixel would not fit.
    if (literalLength_ + static_cast<int>(pixelSize_) - 1 >= kMaxRun) FlushLiteral();
}

TFrameCodec::TRunEnd TFrameCodec::EncodeRun() {
    FlushLiteral();
    const uint32_t pixel = window_[0];
    int length = 3;
    windowCount_ = 0;
    for (;;) {
        uint32_t next = 0;
        const TRead read = ReadPixel(next);
        if (read == TRead::Pixel && next == pixel) {
            if (++length == kMaxRun) {
                WriteRun(pixel, length);
                return TRunEnd::Closed;
            }
            continue;
        }
        WriteRun(pixel, length);
        if (read == TRead::Pixel) {
            window_[0] = next;
            windowCount_ = 1;
            return TRunEnd::Differs;
        }
        return read == TRead::DataEnd ? TRunEnd::DataEnd : TRunEnd::Closed;
    }
}

int TFrameCodec::Compress() {
    Reset();
    for (bool more = true; more && !overflow_;) {
        uint32_t pixel = 0;
        const TRead read = ReadPixel(pixel);
        if (read == TRead::DataEnd) break;
        if (read == TRead::RowEnd) continue;
        window_[windowCount_++] = pixel;
        if (windowCount_ < 3) continue;
        if (window_[0] == window_[1] && window_[1] == window_[2]) {
            more = EncodeRun() != TRunEnd::DataEnd;
            continue;
        }
        AppendLiteralPixel(window_[0]);
        if (window_[2] == window_[1]) {
            window_[0] = window_[2];
            window_[1] = window_[2];
            windowCount_ = 2;
        } else {
            AppendLiteralPixel(window_[1]);
            window_[0] = window_[2];
            windowCount_ = 1;
        }
    }
    FlushLiteral();
    if (overflow_) return 0;
    destination_.resize(outPos_);
    return 1;
}

int TFrameCodec::Decompress() {
    Reset();
    const std::size_t size = source_.size();
    const std::size_t room = destination_.size();
    while (inPos_ < size) {
        const uint8_t control = source_[inPos_++];
        if (control >= 0x80) {
            const int count = control - 127;
            if (size - inPos_ < pixelSize_) return 0;
            const uint8_t* pixel = source_.data() + inPos_;
            inPos_ += pixelSize_;
            for (int i = 0; i < count; ++i) {
                if (room - outPos_ < pixelSize_) return 0;
                std::memcpy(destination_.data() + outPos_, pixel, pixelSize_);
                outPos_ += pixelSize_;
            }
        } else {
            const int count = control + 1;
            for (int i = 0; i < count; ++i) {
                if (inPos_ >= size || outPos_ >= room) return 0;
                destination_[outPos_++] = source_[inPos_++];
            }
        }
    }
    return 1;
}

bool DisplayDepthIsByteMultiple(int bitsPerPixel) {
    return bitsPerPixel > 0 && (bitsPerPixel % 8 == 0 || 8 % bitsPerPixel == 0);
}

}  // namespace bw
