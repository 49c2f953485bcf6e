#include "exchange/animation/AviFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "controls/Messages.h"
#include "core/files/PathName.h"
#include "core/files/PlatformFile.h"
#include "core/strings/StringLists.h"
#include "exchange/animation/VideoCompressionDialog.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// A chunk of the movie list: its four-letter id and its 32-bit size come before the data.
constexpr int kChunkHeaderBytes = 8;
// Motion JPEG at its finest quantiser: the frames are drawings with sharp lines.
constexpr int kJpegQuantiser = 2;

bool AskPathWithDialog(std::string& path) {
    TPathName name;
    name.SetBaseName(GetStrMenuText(texts::AnimationFileTexts::ProposedName));
    name.SetExtensionByType(FileKind::Video);
    if (!name.ChooseFileToSave(GetStrMenuText(texts::AnimationFileTexts::SaveTitle), FileKind::Video))
        return false;
    path = name.GetPath();
    return true;
}

bool AskCodecWithDialog(TAviCodec& codec) {
    const std::optional<TAviCodec> chosen = RunVideoCompressionDialog();
    if (!chosen) return false;
    codec = *chosen;
    return true;
}

// The scaler takes full-range pictures as their plain form with the range set apart.
AVPixelFormat LimitedRangeForm(int format) {
    switch (format) {
        case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
        case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
        case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
        default: return static_cast<AVPixelFormat>(format);
    }
}

// BGRA rows as the scaler reads and writes them: a column and a row beyond the picture
// (it reads a pair of pixels for each colour sample), rows aligned for its vector code.
struct TScalerImage {
    TScalerImage(int w, int h) : width(w), height(h), stride((4 * (w + 1) + 63) / 64 * 64) {
        bytes.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h + 1), 0);
    }
    // The picture with its last column and row repeated beyond it.
    static TScalerImage Of(const TPixelImage& picture) {
        TScalerImage image(picture.width, picture.height);
        for (int y = 0; y <= picture.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(image.Row(y));
            const int from = std::min(y, picture.height - 1);
            for (int x = 0; x <= picture.width; ++x) row[x] = picture.At(std::min(x, picture.width - 1), from);
        }
        return image;
    }
    void CopyTo(TPixelImage& picture) const {
        picture.Resize(width, height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(Row(y));
            std::copy(row, row + width, &picture.At(0, y));
        }
    }
    uint8_t* Row(int y) { return bytes.data() + static_cast<std::size_t>(stride) * static_cast<std::size_t>(y); }
    const uint8_t* Row(int y) const {
        return bytes.data() + static_cast<std::size_t>(stride) * static_cast<std::size_t>(y);
    }

    int width, height, stride;
    std::vector<uint8_t> bytes;
};

uint64_t RowBytes(int width) { return (24u * static_cast<uint64_t>(width) + 31u) / 32u * 4u; }

}  // namespace

// The open file: the muxer, the encoder of Motion JPEG, and where each frame's bytes lie.
struct TAviFile::TWriter {
    struct TPlace {
        int64_t offset;  // of the frame's data in the file
        int size;
    };

    TAviCodec codec = TAviCodec::Mjpeg;
    int width = 0;
    int height = 0;
    AVRational frameTime{1, 10};
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr;
    AVCodecContext* decoder = nullptr;
    SwsContext* toEncoder = nullptr;
    SwsContext* fromDecoder = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    std::vector<TPlace> places;
    // The frames the file was created for; with the last of them the file is completed.
    int frameCount = 0;
    bool completed = false;
    // Written beside the chosen file and renamed over it once complete, so that a failed
    // or killed save leaves the older file of that name as it was. `writing` is the file
    // the frames are in: the temporary, then the chosen file; `hold` marks the temporary
    // as a live writer's until then.
    std::string target;
    std::string writing;
    int hold = -1;

    ~TWriter() {
        if (hold >= 0) ::close(hold);
        sws_freeContext(toEncoder);
        sws_freeContext(fromDecoder);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&encoder);
        avcodec_free_context(&decoder);
        if (format) {
            avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    bool OpenFile(const std::string& path) {
        if (CreateReplacementOf(path, writing, hold) != 0) return false;
        target = path;
        if (avformat_alloc_output_context2(&format, nullptr, "avi", writing.c_str()) < 0 || !format) return false;
        return avio_open(&format->pb, writing.c_str(), AVIO_FLAG_WRITE) >= 0;
    }

    bool OpenMjpegEncoder(int rate) {
        const AVCodec* jpeg = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
        if (!jpeg || !(encoder = avcodec_alloc_context3(jpeg))) return false;
        encoder->width = width;
        encoder->height = height;
        encoder->time_base = frameTime;
        encoder->framerate = {rate, 1};
        // Full-range 4:2:0, the form every player decodes.
        encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder->color_range = AVCOL_RANGE_JPEG;
        encoder->flags |= AV_CODEC_FLAG_QSCALE;
        encoder->global_quality = FF_QP2LAMBDA * kJpegQuantiser;
        encoder->gop_size = 0;
        if (avcodec_open2(encoder, jpeg, nullptr) < 0) return false;
        toEncoder = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                                   SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        if (!toEncoder) return false;
        const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
        sws_setColorspaceDetails(toEncoder, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
        picture = av_frame_alloc();
        if (!picture) return false;
        picture->format = encoder->pix_fmt;
        picture->width = width;
        picture->height = height;
        picture->color_range = AVCOL_RANGE_JPEG;
        return av_frame_get_buffer(picture, 0) >= 0 && avcodec_parameters_from_context(stream->codecpar, encoder) >= 0;
    }

    bool Start(int w, int h, int rate, TAviCodec c) {
        codec = c;
        width = w;
        height = h;
        frameTime = {1, rate};
        packet = av_packet_alloc();
        if (!packet || !(stream = avformat_new_stream(format, nullptr))) return false;
        stream->time_base = frameTime;
        stream->avg_frame_rate = stream->r_frame_rate = {rate, 1};
        AVDictionary* options = nullptr;
        if (codec == TAviCodec::Raw) {
            AVCodecParameters& par = *stream->codecpar;
            par.codec_type = AVMEDIA_TYPE_VIDEO;
            par.codec_id = AV_CODEC_ID_RAWVIDEO;
            par.format = AV_PIX_FMT_BGR24;
            par.width = w;
            par.height = h;
            par.bits_per_coded_sample = 24;
            // A positive height in the bitmap header: rows from the bottom, as players expect.
            av_dict_set(&options, "flipped_raw_rgb", "1", 0);
        } else if (!OpenMjpegEncoder(rate)) {
            return false;
        }
        const bool written = avformat_write_header(format, &options) >= 0;
        av_dict_free(&options);
        return written;
    }

    // The frame as bottom-up BGR rows padded to 4 bytes.
    std::vector<uint8_t> BottomUpBgr(const TPixelImage& frame) const {
        const uint64_t rowBytes = RowBytes(width);
        std::vector<uint8_t> bytes(rowBytes * static_cast<uint64_t>(height), 0);
        for (int y = 0; y < height; ++y) {
            uint8_t* row = bytes.data() + rowBytes * static_cast<uint64_t>(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const uint32_t argb = frame.At(x, y);
                row[3 * x] = static_cast<uint8_t>(argb);
                row[3 * x + 1] = static_cast<uint8_t>(argb >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(argb >> 16);
            }
        }
        return bytes;
    }

    // The frame's bytes as the stream stores them, in `packet`.
    bool Encode(const TPixelImage& frame, int64_t position) {
        av_packet_unref(packet);
        if (codec == TAviCodec::Raw) {
            // A chunk's size is 32 bits, a packet's an int.
            if (FrameImageBytes(width, height) > static_cast<uint64_t>(INT_MAX)) return false;
            const std::vector<uint8_t> bytes = BottomUpBgr(frame);
            if (av_new_packet(packet, static_cast<int>(bytes.size())) < 0) return false;
            std::copy(bytes.begin(), bytes.end(), packet->data);
        } else {
            if (av_frame_make_writable(picture) < 0) return false;
            const TScalerImage source = TScalerImage::Of(frame);
            const uint8_t* sourceRows[1] = {source.bytes.data()};
            const int sourceStride[1] = {source.stride};
            if (sws_scale(toEncoder, sourceRows, sourceStride, 0, height, picture->data, picture->linesize) != height)
                return false;
            picture->pts = position;
            picture->quality = encoder->global_quality;
            if (avcodec_send_frame(encoder, picture) < 0 || avcodec_receive_packet(encoder, packet) < 0) return false;
        }
        packet->stream_index = stream->index;
        packet->pts = packet->dts = position;
        packet->duration = 1;
        packet->flags |= AV_PKT_FLAG_KEY;
        av_packet_rescale_ts(packet, frameTime, stream->time_base);
        return true;
    }

    bool Write(const TPixelImage& frame) {
        const int64_t position = static_cast<int64_t>(places.size());
        if (!Encode(frame, position)) return false;
        const int size = packet->size;
        if (av_write_frame(format, packet) < 0 || format->pb->error < 0) return false;
        // The chunk's data ends where the file now ends, before its pad byte.
        const int64_t end = avio_tell(format->pb) - (size & 1);
        places.push_back({end - size, size});
        return true;
    }

    bool ReadBytes(const TPlace& place, std::vector<uint8_t>& bytes) {
        avio_flush(format->pb);
        if (format->pb->error < 0) return false;
        std::ifstream in(writing, std::ios::binary);
        std::vector<uint8_t> chunk(static_cast<std::size_t>(place.size) + kChunkHeaderBytes);
        if (!in.seekg(place.offset - kChunkHeaderBytes) ||
            !in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size())))
            return false;
        const uint32_t stored = uint32_t(chunk[4]) | uint32_t(chunk[5]) << 8 | uint32_t(chunk[6]) << 16 |
                                uint32_t(chunk[7]) << 24;
        if (stored != static_cast<uint32_t>(place.size)) return false;
        bytes.assign(chunk.begin() + kChunkHeaderBytes, chunk.end());
        return true;
    }

    bool RawToImage(const std::vector<uint8_t>& bytes, TPixelImage& frame) const {
        const uint64_t rowBytes = RowBytes(width);
        if (bytes.size() != rowBytes * static_cast<uint64_t>(height)) return false;
        frame.Resize(width, height);
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = bytes.data() + rowBytes * static_cast<uint64_t>(height - 1 - y);
            for (int x = 0; x < width; ++x)
                frame.At(x, y) = 0xFF000000u | uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 |
                                 uint32_t(row[3 * x]);
        }
        return true;
    }

    bool JpegToImage(const std::vector<uint8_t>& bytes, TPixelImage& frame) {
        if (!decoder) {
            const AVCodec* jpeg = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
            if (!jpeg || !(decoder = avcodec_alloc_context3(jpeg)) || avcodec_open2(decoder, jpeg, nullptr) < 0)
                return false;
        }
        AVPacket* encoded = av_packet_alloc();
        AVFrame* decoded = av_frame_alloc();
        bool done = encoded && decoded && av_new_packet(encoded, static_cast<int>(bytes.size())) >= 0;
        if (done) {
            std::copy(bytes.begin(), bytes.end(), encoded->data);
            done = avcodec_send_packet(decoder, encoded) >= 0 && avcodec_receive_frame(decoder, decoded) >= 0 &&
                   decoded->width == width && decoded->height == height;
        }
        if (done) {
            fromDecoder = sws_getCachedContext(fromDecoder, width, height, LimitedRangeForm(decoded->format),
                                               width, height, AV_PIX_FMT_BGRA, SWS_BICUBIC | SWS_ACCURATE_RND,
                                               nullptr, nullptr, nullptr);
            done = fromDecoder != nullptr;
        }
        if (done) {
            const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
            sws_setColorspaceDetails(fromDecoder, coefficients, 1, coefficients, 1, 0, 1 << 16, 1 << 16);
            TScalerImage target(width, height);
            uint8_t* targetRows[1] = {target.bytes.data()};
            const int targetStride[1] = {target.stride};
            done = sws_scale(fromDecoder, decoded->data, decoded->linesize, 0, height, targetRows, targetStride) == height;
            if (done) target.CopyTo(frame);
        }
        av_frame_free(&decoded);
        av_packet_free(&encoded);
        return done;
    }

    // Writes the index and the headers' counts, puts them on disk and the file in the
    // chosen one's place: it plays while the replay still reads its frames.
    bool Complete() {
        if (completed) return true;
        completed = true;
        if (av_write_trailer(format) < 0) return false;
        avio_flush(format->pb);
        if (format->pb->error < 0 || SyncFile(hold) != 0 || ReplaceFile(writing, target) != 0) return false;
        SyncFolderOf(target);
        writing = target;
        ::close(hold);
        hold = -1;
        return true;
    }

    // Deletes what was written: the temporary, or the file that took the chosen one's place.
    void Delete() {
        std::error_code error;
        if (!writing.empty()) std::filesystem::remove(writing, error);
        writing.clear();
    }
};

TAviFile::TAviFile(TAviFileHooks hooks) : hooks_(std::move(hooks)) {
    if (!hooks_.askPath) hooks_.askPath = AskPathWithDialog;
    if (!hooks_.askCodec) hooks_.askCodec = AskCodecWithDialog;
    if (!hooks_.probes.freeSpace) hooks_.probes.freeSpace = TStorageProbes::System().freeSpace;
}

TAviFile::~TAviFile() { Close(); }

uint64_t TAviFile::FrameImageBytes(int width, int height) {
    return width <= 0 || height <= 0 ? 0 : RowBytes(width) * static_cast<uint64_t>(height);
}

int TAviFile::Create(int width, int height, int frameCount, int rate) {
    Close();
    if (width <= 0 || height <= 0 || frameCount <= 0 || rate <= 0) return 0;
    std::string path;
    if (!hooks_.askPath(path) || path.empty()) return 0;
    // A size past what 64 bits hold fits no drive.
    const uint64_t frameBytes = FrameImageBytes(width, height);
    const uint64_t needed = frameBytes > UINT64_MAX / static_cast<uint64_t>(frameCount)
                                ? UINT64_MAX
                                : static_cast<uint64_t>(frameCount) * frameBytes;
    if (!HasDiskSpaceFor(hooks_.probes.freeSpace(path), needed)) {
        MessageById(texts::AnimationMessages::NoDiskSpace, MB_OK, MB_ICONEXCLAMATION);
        return 0;
    }
    // Chosen before the file is made, so that a cancel leaves a file the user replaces as it was.
    TAviCodec codec = TAviCodec::Mjpeg;
    if (!hooks_.askCodec(codec)) return 0;
    auto writer = std::make_unique<TWriter>();
    if (!writer->OpenFile(path)) {
        writer->Delete();
        MessageById(texts::AnimationMessages::CannotOpen, MB_OK, MB_ICONEXCLAMATION);
        return 0;
    }
    writer->frameCount = frameCount;
    fileName_ = path;
    writer_ = std::move(writer);
    if (!writer_->Start(width, height, rate, codec)) return FailWrite();
    return 1;
}

bool TAviFile::IsOpen() const { return writer_ != nullptr; }

int TAviFile::FramesWritten() const { return writer_ ? static_cast<int>(writer_->places.size()) : 0; }

int TAviFile::WriteFrame(const TPixelImage& frame, int i) {
    if (!IsOpen() || writer_->completed || i != FramesWritten() + 1 || frame.width != writer_->width || frame.height != writer_->height ||
        frame.pixels.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
        return 0;
    if (!writer_->Write(frame)) return FailWrite();
    if (FramesWritten() == writer_->frameCount && !writer_->Complete()) return FailWrite();
    return 1;
}

int TAviFile::ReadFrame(int i, TPixelImage& frame) {
    if (!IsOpen() || i < 1 || i > FramesWritten()) return 0;
    std::vector<uint8_t> bytes;
    const bool read = writer_->ReadBytes(writer_->places[static_cast<std::size_t>(i - 1)], bytes) &&
                      (writer_->codec == TAviCodec::Raw ? writer_->RawToImage(bytes, frame)
                                                        : writer_->JpegToImage(bytes, frame));
    return read ? 1 : FailWrite();
}

int TAviFile::Finish() {
    if (!IsOpen()) return 1;
    if (!writer_->Complete()) return FailWrite();
    writer_.reset();
    return 1;
}

int TAviFile::Abandon() {
    if (writer_) writer_->Delete();
    writer_.reset();
    fileName_.clear();
    return 1;
}

void TAviFile::Close() { Finish(); }

int TAviFile::FailWrite() {
    MessageById(texts::AviFileErrors::WriteError, MB_OK, MB_ICONHAND);
    Abandon();
    return 0;
}

}  // namespace bw
