// A drawing of a building plan as DXF text: the reader's pass over it, and the frame the
// import builds from its lines (joints shared within the tolerance). Yardsticks in the same
// run (counters direct_s and ratio): for the reader, a pass over the same text that reads
// every group code and value with strtol and strtod; for the frame, the lines' ends shared
// through a std::unordered_map of tolerance-sized cells (the same grid of cells, with no
// look at neighbouring cells) and the members listed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/support/Yardstick.h"
#include "exchange/DxfFrameImport.h"
#include "exchange/cad/DxfGeometry.h"
#include "exchange/cad/DxfReader.h"
#include "exchange/cad/ImportConfigurations.h"
#include "model/records/FrameModel.h"

namespace {

// A grid of n x n bays of 1 m lines in the x-y plane, in millimetres, and an arc per bay.
std::string GridDrawing(int n) {
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    auto line = [&](double x1, double y1, double x2, double y2) {
        text += "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n30\n0.0\n11\n" +
                std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n31\n0.0\n";
    };
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j < n; ++j) {
            line(1000.0 * j, 1000.0 * i, 1000.0 * (j + 1), 1000.0 * i);
            line(1000.0 * i, 1000.0 * j, 1000.0 * i, 1000.0 * (j + 1));
        }
    }
    for (int i = 0; i < n; ++i)
        text += "0\nARC\n10\n" + std::to_string(1000.0 * i + 500) + "\n20\n500\n40\n250\n50\n0\n51\n180\n";
    return text + "0\nENDSEC\n0\nEOF\n";
}

bw::TImportOptions MillimetreOptions() {
    bw::TImportOptions options;
    options.Configuration(1) = {"mm", 0, 0, 1, 1, 1, 2, 0};
    options.Configuration(1).arcRes = 0.05;
    return options;
}

// Every group code and its value read as numbers where they are numbers; their sum.
double ScanGroups(const std::string& text) {
    double sum = 0.0;
    const char* p = text.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const long code = std::strtol(p, &end, 10);
        p = end;
        while (*p == '\n') ++p;
        const char* value = p;
        while (*p != '\0' && *p != '\n') ++p;
        if (code >= 10 && code < 60) sum += std::strtod(value, nullptr);
        while (*p == '\n') ++p;
    }
    return sum;
}

void BM_ParseDxf(benchmark::State& state) {
    const std::string text = GridDrawing(static_cast<int>(state.range(0)));
    bw::TImportOptions options = MillimetreOptions();
    bw::bench::TimeAgainst(
        state, "direct",
        [&] {
            bw::TDXFGeometry geometry;
            benchmark::DoNotOptimize(bw::ParseDXF(text, options, geometry));
        },
        [&] { benchmark::DoNotOptimize(ScanGroups(text)); });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseDxf)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// The drawing's lines' ends shared through a hash map of cells of the tolerance's size:
// the joints and the members a frame of them has.
std::pair<std::size_t, std::size_t> ShareEnds(const bw::TDXFGeometry& geometry, double tolerance) {
    std::unordered_map<int64_t, int> joints;
    std::vector<std::pair<int, int>> members;
    const auto joint = [&](double x, double y) {
        const int64_t key = (std::llround(x / tolerance) << 32) ^ (std::llround(y / tolerance) & 0xffffffff);
        return joints.try_emplace(key, static_cast<int>(joints.size()) + 1).first->second;
    };
    for (const bw::TDXFLine& line : geometry.lines)
        members.emplace_back(joint(line.start.x, line.start.y), joint(line.end.x, line.end.y));
    return {joints.size(), members.size()};
}


void BM_FrameFromDxf(benchmark::State& state) {
    const std::string text = GridDrawing(static_cast<int>(state.range(0)));
    bw::TImportOptions options = MillimetreOptions();
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        bw::ParseDXF(text, options, bw::DXFGeometry());
        bw::TFrameModel model;
        model.Initialise();
        const double t = bw::bench::SecondsOf([&] { benchmark::DoNotOptimize(bw::BuildFrameFromDXFGeometry(model)); });
        state.SetIterationTime(t);
        ours += t;
        bw::ParseDXF(text, options, bw::DXFGeometry());
        theirs += bw::bench::SecondsOf(
            [&] { benchmark::DoNotOptimize(ShareEnds(bw::DXFGeometry(), bw::kJointTolerance)); });
    }
    state.counters["direct_s"] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = ours / theirs;
}
BENCHMARK(BM_FrameFromDxf)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
