// An animation's frames into an AVI file and back, at the size of a model window's
// picture (1024 x 768): the time to write one frame and to read one back for the replay,
// for each codec. Counter: bytes_per_frame (the file's size over the frames written).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "exchange/animation/AviFile.h"

namespace {

using namespace bw;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kFrames = 20;

// A drawing-like picture: a plain background crossed by lines of other colours.
TPixelImage Frame(int n) {
    TPixelImage image;
    image.Resize(kWidth, kHeight, 0xFFFFFFFFu);
    for (int y = 0; y < kHeight; ++y) image.At((y * 3 + n * 7) % kWidth, y) = 0xFF2040C0u;
    for (int x = 0; x < kWidth; ++x) image.At(x, (x / 2 + n * 5) % kHeight) = 0xFFC02020u;
    return image;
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

std::string FilePath(const char* name) {
    return (std::filesystem::temp_directory_path() / ("bench-avi-" + std::string(name) + ".avi")).string();
}

void WriteFrames(benchmark::State& state, TAviCodec codec, const char* name) {
    const std::string path = FilePath(name);
    const TPixelImage frame = Frame(1);
    int64_t frames = 0;
    uint64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TAviFile avi(Hooks(path, codec));
        if (avi.Create(kWidth, kHeight, kFrames, 10) != 1) state.SkipWithError("the file was not made");
        state.ResumeTiming();
        for (int i = 1; i <= kFrames; ++i) benchmark::DoNotOptimize(avi.WriteFrame(frame, i));
        state.PauseTiming();
        avi.Finish();
        bytes = std::filesystem::file_size(path);
        frames += kFrames;
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(frames);
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / kFrames;
}

void ReadFrames(benchmark::State& state, TAviCodec codec, const char* name) {
    const std::string path = FilePath(name);
    TAviFile avi(Hooks(path, codec));
    if (avi.Create(kWidth, kHeight, kFrames, 10) != 1) state.SkipWithError("the file was not made");
    for (int i = 1; i <= kFrames; ++i) avi.WriteFrame(Frame(i), i);
    TPixelImage back;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(avi.ReadFrame(i++ % kFrames + 1, back));
    state.SetItemsProcessed(state.iterations());
    avi.Abandon();
}

void BM_WriteMjpeg(benchmark::State& state) { WriteFrames(state, TAviCodec::Mjpeg, "mjpeg"); }
void BM_WriteRaw(benchmark::State& state) { WriteFrames(state, TAviCodec::Raw, "raw"); }
void BM_ReadMjpeg(benchmark::State& state) { ReadFrames(state, TAviCodec::Mjpeg, "read-mjpeg"); }
void BM_ReadRaw(benchmark::State& state) { ReadFrames(state, TAviCodec::Raw, "read-raw"); }

BENCHMARK(BM_WriteMjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);

}  // namespace
