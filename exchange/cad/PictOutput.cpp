// PICT version 2: the 512-byte header of zeros, the picture size and frame, the version
// and header opcodes, then one line opcode per segment, a text opcode per text and a
// framed polygon per face. The frame is moved to the origin: readers refuse negative
// frames, and the receiving program places a picture by its frame anyway.
#include <algorithm>
#include <cstdint>
#include <string>

#include "exchange/cad/ExportOutputs.h"

namespace bw {

namespace {

namespace Op {
constexpr uint16_t Clip = 0x0001, TxSize = 0x000D, Version = 0x0011, DefHilite = 0x001E, Line = 0x0020,
                   LineFrom = 0x0021, LongText = 0x0028, FramePoly = 0x0070, ShortComment = 0x00A0,
                   End = 0x00FF, Header = 0x0C00;
}

constexpr int kHeaderBytes = 512;
constexpr int kMaxTextBytes = 255;
constexpr int32_t kDotsPerInch = 72 << 16;  // fixed point

int16_t Clamped(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

class TPictOutput : public TExportFormatWriter {
public:
    using TExportFormatWriter::TExportFormatWriter;

    void Header() override {
        const TIntRect& frame = out_.PictureFrame();
        origin_ = {frame.left, frame.top};
        size_ = {frame.right - frame.left, frame.bottom - frame.top};
        Word(0);  // the picture size, known at the end
        Frame();
        Word(Op::Version);
        Word(0x02FF);
        Word(Op::Header);
        Word(0xFFFE);  // the extended version 2 header: resolution and source rectangle
        Word(0);
        Long(kDotsPerInch);
        Long(kDotsPerInch);
        Frame();
        Long(0);
        Word(Op::DefHilite);
        Word(Op::Clip);
        Word(10);
        Frame();
        Comment(kDrawingBegin);
    }

    void Segment(const TPoint3D& mappedFrom, const TPoint3D& mappedTo) override {
        const TIntPoint from = Point(mappedFrom), to = Point(mappedTo);
        if (penKnown_ && from.x == pen_.x && from.y == pen_.y) {
            Word(Op::LineFrom);
        } else {
            Word(Op::Line);
            WritePoint(from);
        }
        WritePoint(to);
        pen_ = to;
        penKnown_ = true;
    }

    void Text(const TPoint3D& mapped, const std::string& text, int16_t size) override {
        Word(Op::TxSize);
        Word(static_cast<uint16_t>(size));
        Word(Op::LongText);
        WritePoint(Point(mapped));
        const std::string bytes = PrintableAsciiText(text).substr(0, kMaxTextBytes);
        bytes_ += static_cast<char>(bytes.size());
        bytes_ += bytes;
        if (bytes.size() % 2 == 0) bytes_ += '\0';  // opcodes start on even offsets
        penKnown_ = false;
    }

    // The outline, closed on its first corner.
    void Face(const std::array<TPoint3D, 4>& corners) override {
        std::array<TIntPoint, 5> points;
        for (int k = 0; k < 4; ++k) points[k] = Point(out_.MapPoint(corners[k]));
        points[4] = points[0];
        TIntPoint low = points[0], high = points[0];
        for (const TIntPoint& p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        Word(Op::FramePoly);
        Word(static_cast<uint16_t>(10 + 4 * points.size()));
        for (int32_t v : {low.y, low.x, high.y, high.x}) Word(static_cast<uint16_t>(Clamped(v)));
        for (const TIntPoint& p : points) WritePoint(p);
        penKnown_ = false;
    }

    void GroupBegin() override { Comment(kGroupBegin); }
    void GroupEnd() override { Comment(kGroupEnd); }

    void Trailer() override {
        Comment(kDrawingEnd);
        Word(Op::End);
        const std::size_t size = bytes_.size();  // from the size word to the end
        bytes_[0] = static_cast<char>((size >> 8) & 0xFF);
        bytes_[1] = static_cast<char>(size & 0xFF);
        out_.WriteExportText(std::string(kHeaderBytes, '\0') + bytes_, 0);
    }

private:
    static constexpr uint16_t kDrawingBegin = 130, kDrawingEnd = 131, kGroupBegin = 140, kGroupEnd = 141;

    TIntPoint Point(const TPoint3D& mapped) const {
        const TIntPoint p = out_.ToPicturePoint(mapped.x, mapped.y);
        return {p.x - origin_.x, p.y - origin_.y};
    }
    void Word(uint16_t v) {
        bytes_ += static_cast<char>(v >> 8);
        bytes_ += static_cast<char>(v & 0xFF);
    }
    void Long(int32_t v) {
        Word(static_cast<uint16_t>(static_cast<uint32_t>(v) >> 16));
        Word(static_cast<uint16_t>(v & 0xFFFF));
    }
    // QuickDraw points are vertical first.
    void WritePoint(const TIntPoint& p) {
        Word(static_cast<uint16_t>(Clamped(p.y)));
        Word(static_cast<uint16_t>(Clamped(p.x)));
    }
    void Frame() {
        for (int32_t v : {0, 0, size_.y, size_.x}) Word(static_cast<uint16_t>(Clamped(v)));
    }
    void Comment(uint16_t kind) {
        Word(Op::ShortComment);
        Word(kind);
    }

    std::string bytes_;
    TIntPoint origin_;
    TIntPoint size_;
    TIntPoint pen_;
    bool penKnown_ = false;
};

}  // namespace

std::unique_ptr<TExportFormatWriter> MakePictOutput(TGeometryExport& out) { return std::make_unique<TPictOutput>(out); }

}  // namespace bw
