// The picture and 3DMF exports of a building plan's lines (a grid of n x n bays of 1 m,
// 2n(n + 1) lines at 1:100) into a file, each beside a yardstick in the same run: the
// same number of lines written with fprintf as PostScript moves and lines (counters
// fprintf_s and ratio).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/Yardstick.h"
#include "exchange/cad/GeometryExport.h"

namespace {

std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void Grid(bw::TGeometryExport& out, int n) {
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j < n; ++j) {
            out.ExportMoveTo({double(j), double(i), 0});
            out.ExportPolyline({double(j + 1), double(i), 0});
            out.ExportMoveTo({double(i), double(j), 0});
            out.ExportPolyline({double(i), double(j + 1), 0});
        }
}

void FprintfLines(const std::string& path, int n) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j < n; ++j) {
            std::fprintf(file, "%d %d M\n%d %d L\nS\n", 113 * j, -113 * i, 113 * (j + 1), -113 * i);
            std::fprintf(file, "%d %d M\n%d %d L\nS\n", 113 * i, -113 * j, 113 * i, -113 * (j + 1));
        }
    std::fclose(file);
}

void BM_PictureExport(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const std::string path = TempPath("bw_bench_picture.out");
    const std::string yardstickPath = TempPath("bw_bench_picture_fprintf.out");
    bw::TGeometryExport out;
    int written = 0;
    bw::bench::TimeAgainst(
        state, "fprintf",
        [&] {
            out.SetExportFormat(format, 0, 0.01);
            out.SetExportFile(path);
            if (out.ExportGeometry(n, 0, 0, n, bw::ExportView::Front)) Grid(out, n);
            written = out.EndExportGeometry();
        },
        [&] { FprintfLines(yardstickPath, n); });
    if (written != 1) state.SkipWithError("the export was not written");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.SetItemsProcessed(state.iterations() * 2 * n * (n + 1));
    std::filesystem::remove(path);
    std::filesystem::remove(yardstickPath);
}
BENCHMARK(BM_PictureExport)
    ->ArgNames({"format", "n"})
    ->Args({bw::ExportFormat::Pict, 100})
    ->Args({bw::ExportFormat::PostScript, 100})
    ->Args({bw::ExportFormat::Metafile3D, 100})
    ->Args({bw::ExportFormat::Dxf2D, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
