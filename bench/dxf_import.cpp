// A drawing of a building plan as DXF text: the reader's pass over it, and the frame the
// import builds from its lines (joints shared within the tolerance).
#include <benchmark/benchmark.h>

#include <string>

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

void BM_ParseDxf(benchmark::State& state) {
    const std::string text = GridDrawing(static_cast<int>(state.range(0)));
    bw::TImportOptions options = MillimetreOptions();
    for (auto _ : state) {
        bw::TDXFGeometry geometry;
        benchmark::DoNotOptimize(bw::ParseDXF(text, options, geometry));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseDxf)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_FrameFromDxf(benchmark::State& state) {
    const std::string text = GridDrawing(static_cast<int>(state.range(0)));
    bw::TImportOptions options = MillimetreOptions();
    for (auto _ : state) {
        state.PauseTiming();
        bw::ParseDXF(text, options, bw::DXFGeometry());
        bw::TFrameModel model;
        model.Initialise();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bw::BuildFrameFromDXFGeometry(model));
    }
}
BENCHMARK(BM_FrameFromDxf)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
