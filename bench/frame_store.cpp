// An animation's frames taken into the frame store and put back, at the size of a model
// window's picture (1024 x 768): one capture and one replay of a frame kept in memory, in
// the frame file and packed in memory; and the packing of one frame on its own. Counter:
// packed_bytes (one packed frame).
#include <benchmark/benchmark.h>

#include <cstring>

#include "exchange/animation/FrameCodec.h"
#include "exchange/animation/Movie.h"

namespace {

using namespace bw;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kFrames = 20;

// A drawing-like picture: a plain background crossed by lines of other colours.
class TDrawingSurface : public TImageSurface {
public:
    TDrawingSurface() {
        image.Resize(kWidth, kHeight, 0xFFFFFFFFu);
        for (int y = 0; y < kHeight; ++y) image.At((y * 3) % kWidth, y) = 0xFF2040C0u;
        for (int x = 0; x < kWidth; ++x) image.At(x, (x / 2) % kHeight) = 0xFFC02020u;
    }
    bool ReadImage(const TIntRect&, TPixelImage& out) override {
        out = image;
        return true;
    }
    bool WriteImage(const TPixelImage& from, const TIntRect&, const TIntPoint&) override {
        benchmark::DoNotOptimize(from.pixels.data());
        return true;
    }
    TPixelImage image;
};

TMovieHooks Where(bool memory) {
    TMovieHooks hooks;
    hooks.probes.memory = [memory] {
        plat::MemoryStatus status;
        status.totalPhysical = memory ? uint64_t{1} << 40 : 1;
        status.availPhysical = status.totalPhysical;
        return status;
    };
    hooks.probes.freeSpace = [](const std::string&) { return uint64_t{1} << 50; };
    return hooks;
}

void CaptureAndReplay(benchmark::State& state, bool memory, bool packed) {
    TDrawingSurface window;
    TMovie movie(window, Where(memory));
    movie.SetCompress(packed);
    int frames = kFrames;
    if (movie.Begin(kStoreMemoryFirst, 0, 0, kWidth, kHeight, frames, false) != 1) state.SkipWithError("no store");
    int n = 0;
    for (auto _ : state) {
        const int frame = n++ % kFrames + 1;
        benchmark::DoNotOptimize(movie.CaptureFrame(frame));
        benchmark::DoNotOptimize(movie.ShowFrame(frame));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MemoryFrame(benchmark::State& state) { CaptureAndReplay(state, true, false); }
void BM_DiskFrame(benchmark::State& state) { CaptureAndReplay(state, false, false); }
void BM_PackedMemoryFrame(benchmark::State& state) { CaptureAndReplay(state, true, true); }

void BM_PackFrame(benchmark::State& state) {
    const TDrawingSurface window;
    std::vector<uint8_t> bits(window.image.pixels.size() * 4);
    std::memcpy(bits.data(), window.image.pixels.data(), bits.size());
    std::vector<uint8_t> packed;
    for (auto _ : state) {
        packed.assign(bits.size(), 0);
        benchmark::DoNotOptimize(TFrameCodec(kWidth * 4, 32, bits, packed).Compress());
    }
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
}

void BM_UnpackFrame(benchmark::State& state) {
    const TDrawingSurface window;
    std::vector<uint8_t> bits(window.image.pixels.size() * 4);
    std::memcpy(bits.data(), window.image.pixels.data(), bits.size());
    std::vector<uint8_t> packed(bits.size());
    TFrameCodec(kWidth * 4, 32, bits, packed).Compress();
    std::vector<uint8_t> back(bits.size());
    for (auto _ : state) benchmark::DoNotOptimize(TFrameCodec(kWidth * 4, 32, packed, back).Decompress());
}

BENCHMARK(BM_MemoryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiskFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackedMemoryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackFrame)->Unit(benchmark::kMillisecond);

}  // namespace
