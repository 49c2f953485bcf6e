// An animation's frames taken into the frame store and put back, at the size of a model
// window's picture (1024 x 768), each beside a yardstick in the same run (counters
// <yardstick>_s and ratio): one capture and one replay of a frame kept in memory against
// two memcpy of its bytes, the least a capture and a replay cost; in the frame file against
// a pwrite and a pread of its bytes at its place in a file of the same full length; packed
// in memory against zlib's fastest level packing and unpacking it. The packing of one
// frame on its own, and its unpacking, against zlib's compress2 at Z_BEST_SPEED and
// uncompress. Counters: packed_bytes and zlib_bytes (one packed frame).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>

#include "bench/support/DrawingLikeImage.h"
#include "bench/support/Yardstick.h"
#include "exchange/animation/FrameCodec.h"
#include "exchange/animation/Movie.h"

namespace {

using namespace bw;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kFrames = 20;

// A window showing a drawing-like picture.
class TDrawingSurface : public TImageSurface {
public:
    TDrawingSurface() : image(bench::DrawingLikeImage(kWidth, kHeight)) {}
    bool ReadImage(const TIntRect&, TPixelImage& out) override {
        out = image;
        return true;
    }
    bool WriteImage(const TPixelImage& from, const TIntRect&, const TIntPoint&) override {
        benchmark::DoNotOptimize(from.pixels.data());
        return true;
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> bits(image.pixels.size() * sizeof(uint32_t));
        std::memcpy(bits.data(), image.pixels.data(), bits.size());
        return bits;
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

// The frame packed by zlib at its fastest level, into room for the worst case.
std::vector<uint8_t> ZlibPacked(const std::vector<uint8_t>& bits) {
    uLongf size = compressBound(static_cast<uLong>(bits.size()));
    std::vector<uint8_t> packed(size);
    compress2(packed.data(), &size, bits.data(), static_cast<uLong>(bits.size()), Z_BEST_SPEED);
    packed.resize(size);
    return packed;
}

bool ZlibUnpack(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bits) {
    uLongf size = static_cast<uLongf>(bits.size());
    return uncompress(bits.data(), &size, packed.data(), static_cast<uLong>(packed.size())) == Z_OK &&
           size == bits.size();
}

// A capture and a replay of frame n of the store.
template <class Yardstick>
void CaptureAndReplay(benchmark::State& state, bool memory, bool packed, const std::string& name,
                      Yardstick&& yardstick) {
    TDrawingSurface window;
    TMovie movie(window, Where(memory));
    movie.SetCompress(packed);
    int frames = kFrames;
    if (movie.Begin(kStoreMemoryFirst, 0, 0, kWidth, kHeight, frames, false) != 1) {
        state.SkipWithError("no store");
        return;
    }
    int n = 0;
    bool done = true;
    bench::TimeAgainst(
        state, name,
        [&] {
            const int frame = n % kFrames + 1;
            done = done && movie.CaptureFrame(frame) == 1 && movie.ShowFrame(frame) == 1;
        },
        [&] { yardstick(window, n++ % kFrames); });
    if (!done) state.SkipWithError("a frame was not stored or shown");
    state.SetItemsProcessed(state.iterations());
}

void BM_MemoryFrame(benchmark::State& state) {
    std::vector<uint8_t> stored(std::size_t{kWidth} * kHeight * sizeof(uint32_t)), shown(stored.size());
    CaptureAndReplay(state, true, false, "memcpy", [&](const TDrawingSurface& window, int) {
        std::memcpy(stored.data(), window.image.pixels.data(), stored.size());
        std::memcpy(shown.data(), stored.data(), shown.size());
        benchmark::DoNotOptimize(shown.data());
    });
}

void BM_DiskFrame(benchmark::State& state) {
    const std::size_t frameBytes = std::size_t{kWidth} * kHeight * sizeof(uint32_t);
    const std::string path = (std::filesystem::temp_directory_path() / "bench-frame-store.frames").string();
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || ::ftruncate(file, static_cast<off_t>(frameBytes * kFrames)) != 0) {
        state.SkipWithError("no frame file for the yardstick");
        return;
    }
    std::vector<uint8_t> shown(frameBytes);
    bool done = true;
    CaptureAndReplay(state, false, false, "pwrite_pread", [&](const TDrawingSurface& window, int i) {
        const off_t at = static_cast<off_t>(frameBytes) * i;
        done = done && ::pwrite(file, window.image.pixels.data(), frameBytes, at) == static_cast<ssize_t>(frameBytes) &&
               ::pread(file, shown.data(), frameBytes, at) == static_cast<ssize_t>(frameBytes);
    });
    ::close(file);
    std::filesystem::remove(path);
    if (!done) state.SkipWithError("the yardstick's frame file failed");
}

void BM_PackedMemoryFrame(benchmark::State& state) {
    TDrawingSurface surface;
    std::vector<uint8_t> bits = surface.Bytes();
    bool done = true;
    CaptureAndReplay(state, true, true, "zlib", [&](const TDrawingSurface& window, int) {
        std::memcpy(bits.data(), window.image.pixels.data(), bits.size());
        done = done && ZlibUnpack(ZlibPacked(bits), bits);
    });
    if (!done) state.SkipWithError("zlib failed");
}

void BM_PackFrame(benchmark::State& state) {
    const std::vector<uint8_t> bits = TDrawingSurface().Bytes();
    std::vector<uint8_t> packed, zlib;
    bench::TimeAgainst(
        state, "compress2",
        [&] {
            packed.assign(bits.size(), 0);
            benchmark::DoNotOptimize(TFrameCodec(kWidth * 4, 32, bits, packed).Compress());
        },
        [&] { zlib = ZlibPacked(bits); });
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
    state.counters["zlib_bytes"] = static_cast<double>(zlib.size());
}

void BM_UnpackFrame(benchmark::State& state) {
    const std::vector<uint8_t> bits = TDrawingSurface().Bytes();
    std::vector<uint8_t> packed(bits.size());
    TFrameCodec(kWidth * 4, 32, bits, packed).Compress();
    const std::vector<uint8_t> zlib = ZlibPacked(bits);
    std::vector<uint8_t> back(bits.size()), zlibBack(bits.size());
    bool done = true;
    bench::TimeAgainst(
        state, "uncompress",
        [&] { benchmark::DoNotOptimize(TFrameCodec(kWidth * 4, 32, packed, back).Decompress()); },
        [&] { done = done && ZlibUnpack(zlib, zlibBack); });
    if (!done || zlibBack != bits) state.SkipWithError("zlib did not give the frame back");
}

BENCHMARK(BM_MemoryFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiskFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackedMemoryFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
