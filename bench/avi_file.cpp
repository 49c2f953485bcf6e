// An animation's frames into an AVI file and back, at the size of a model window's
// picture (1024 x 768), for each codec, beside the ffmpeg command-line tool doing the same
// in the same run (counters ffmpeg_s and ratio): writing 100 frames, from a raw BGRA file
// of the pictures made before the timing, into an AVI of the same codec, quantiser, pixel
// form and scaler (with its own default threads, as it is run); and reading the 100
// frames of our file back into BGRA pixels. ffmpeg's time includes its process start-up,
// which the counter ffmpeg_start_s shows on its own: small beside 100 Motion JPEG frames,
// a larger part of 100 raw ones (more would not fit a small temporary folder). Without
// ffmpeg on the PATH the benchmarks are skipped with a message. Counter: bytes_per_frame
// (the file's size over the frames written).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/DrawingLikeImage.h"
#include "bench/support/Yardstick.h"
#include "exchange/animation/AviFile.h"
#include "tests/support/Program.h"

namespace {

using namespace bw;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kFrames = 100;
// The animation shows these pictures in turn; ffmpeg loops over their raw file.
constexpr int kPictures = 10;
constexpr int kRate = 10;
static_assert(kFrames % kPictures == 0);

std::vector<TPixelImage> Pictures() {
    std::vector<TPixelImage> pictures;
    for (int n = 1; n <= kPictures; ++n) pictures.push_back(bench::DrawingLikeImage(kWidth, kHeight, n));
    return pictures;
}

TAviFileHooks Hooks(const std::string& path, TAviCodec codec) {
    TAviFileHooks hooks;
    hooks.askPath = [path](std::string& chosen) {
        chosen = path;
        return true;
    };
    hooks.askCodec = [codec](TAviCodec& chosen) {
        chosen = codec;
        return true;
    };
    hooks.probes.freeSpace = [](const std::string&) { return uint64_t{1} << 50; };
    return hooks;
}

std::string FilePath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("bench-avi-" + name)).string();
}

// The file opened and every frame written; 1 when it was.
int WriteAll(TAviFile& avi, const std::vector<TPixelImage>& pictures) {
    if (avi.Create(kWidth, kHeight, kFrames, kRate) != 1) return 0;
    for (int i = 1; i <= kFrames; ++i)
        if (avi.WriteFrame(pictures[(i - 1) % kPictures], i) != 1) return 0;
    return 1;
}

// What our writer stores: Motion JPEG at quantiser 2 in full-range 4:2:0, or BGR rows
// from the bottom up with a positive height in the header.
std::vector<std::string> FfmpegCodec(TAviCodec codec) {
    if (codec == TAviCodec::Mjpeg) return {"-c:v", "mjpeg", "-q:v", "2", "-pix_fmt", "yuvj420p"};
    return {"-c:v", "rawvideo", "-pix_fmt", "bgr24", "-vf", "vflip", "-flipped_raw_rgb", "1"};
}

// The raw file's pictures, looped over until there are as many frames as ours.
std::vector<std::string> FfmpegWrite(TAviCodec codec, const std::string& raw, const std::string& out) {
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    std::vector<std::string> arguments{"-v", "error", "-y", "-sws_flags", "bicubic+accurate_rnd",
                                       "-f", "rawvideo", "-pix_fmt", "bgra", "-s", size,
                                       "-r", std::to_string(kRate), "-stream_loop", std::to_string(kFrames / kPictures - 1),
                                       "-i", raw};
    for (std::string& a : FfmpegCodec(codec)) arguments.push_back(std::move(a));
    arguments.push_back(out);
    return arguments;
}

std::vector<std::string> FfmpegRead(const std::string& avi) {
    return {"-v", "error", "-sws_flags", "bicubic+accurate_rnd", "-i", avi, "-f", "rawvideo", "-pix_fmt", "bgra", "-"};
}

// ffmpeg run to its end, its output and messages dropped.
bool RunFfmpeg(const std::filesystem::path& ffmpeg, const std::vector<std::string>& arguments) {
    return test::RunProgram(ffmpeg, arguments, test::CurrentEnvironment(), "/dev/null", std::chrono::minutes(1));
}

// The ffmpeg program, with its bare start-up (loading and printing its version, the
// mean of a few runs) as the counter ffmpeg_start_s.
std::optional<std::filesystem::path> Ffmpeg(benchmark::State& state) {
    auto ffmpeg = test::FindOnPath("ffmpeg");
    if (!ffmpeg) {
        state.SkipWithError("ffmpeg is not on the PATH: no yardstick");
        return ffmpeg;
    }
    constexpr int kStarts = 3;
    double seconds = 0.0;
    for (int i = 0; i < kStarts; ++i)
        seconds += bench::SecondsOf([&] { RunFfmpeg(*ffmpeg, {"-v", "error", "-version"}); });
    state.counters["ffmpeg_start_s"] = seconds / kStarts;
    return ffmpeg;
}

void WriteFrames(benchmark::State& state, TAviCodec codec, const std::string& name) {
    const auto ffmpeg = Ffmpeg(state);
    if (!ffmpeg) return;
    const std::vector<TPixelImage> pictures = Pictures();
    const std::string path = FilePath(name + ".avi");
    const std::string raw = FilePath(name + "-frames.raw");
    const std::string theirs = FilePath(name + "-ffmpeg.avi");
    {
        std::ofstream out(raw, std::ios::binary);
        for (const TPixelImage& picture : pictures)
            out.write(reinterpret_cast<const char*>(picture.pixels.data()),
                      static_cast<std::streamsize>(picture.pixels.size() * sizeof(uint32_t)));
    }
    const std::vector<std::string> arguments = FfmpegWrite(codec, raw, theirs);
    uint64_t bytes = 0;
    bool written = true, ran = true;
    bench::TimeAgainstYardstick(
        state, "ffmpeg_s",
        [&] {
            TAviFile avi(Hooks(path, codec));
            const double seconds = bench::SecondsOf([&] { written = written && WriteAll(avi, pictures) && avi.Finish(); });
            avi.Close();
            std::error_code error;
            bytes = std::filesystem::file_size(path, error);
            // Only one file of raw frames on the disk at a time.
            std::filesystem::remove(path, error);
            return seconds;
        },
        [&] {
            const double seconds = bench::SecondsOf([&] { ran = ran && RunFfmpeg(*ffmpeg, arguments); });
            std::filesystem::remove(theirs);
            return seconds;
        });
    std::filesystem::remove(raw);
    if (!written) state.SkipWithError("the file was not written");
    if (!ran) state.SkipWithError("ffmpeg failed");
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / kFrames;
}

void ReadFrames(benchmark::State& state, TAviCodec codec, const std::string& name) {
    const auto ffmpeg = Ffmpeg(state);
    if (!ffmpeg) return;
    const std::vector<TPixelImage> pictures = Pictures();
    // Ours reads from the open file as the replay after a capture does; ffmpeg reads the
    // same frames from a completed copy.
    const std::string theirs = FilePath(name + "-complete.avi");
    TAviFile complete(Hooks(theirs, codec));
    if (WriteAll(complete, pictures) != 1 || complete.Finish() != 1) {
        complete.Abandon();
        state.SkipWithError("the file was not made");
        return;
    }
    TAviFile avi(Hooks(FilePath(name + ".avi"), codec));
    if (WriteAll(avi, pictures) != 1) {
        avi.Abandon();
        std::filesystem::remove(theirs);
        state.SkipWithError("the file was not made");
        return;
    }
    const std::vector<std::string> arguments = FfmpegRead(theirs);
    TPixelImage back;
    bool read = true, ran = true;
    bench::TimeAgainst(
        state, "ffmpeg",
        [&] {
            for (int i = 1; i <= kFrames; ++i) read = read && avi.ReadFrame(i, back) == 1;
        },
        [&] { ran = ran && RunFfmpeg(*ffmpeg, arguments); });
    avi.Abandon();
    std::filesystem::remove(theirs);
    if (!read) state.SkipWithError("a frame was not read back");
    if (!ran) state.SkipWithError("ffmpeg failed");
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_WriteMjpeg(benchmark::State& state) { WriteFrames(state, TAviCodec::Mjpeg, "mjpeg"); }
void BM_WriteRaw(benchmark::State& state) { WriteFrames(state, TAviCodec::Raw, "raw"); }
void BM_ReadMjpeg(benchmark::State& state) { ReadFrames(state, TAviCodec::Mjpeg, "read-mjpeg"); }
void BM_ReadRaw(benchmark::State& state) { ReadFrames(state, TAviCodec::Raw, "read-raw"); }

BENCHMARK(BM_WriteMjpeg)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRaw)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMjpeg)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRaw)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace
