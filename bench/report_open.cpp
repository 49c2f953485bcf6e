// A long report (BW_PARAGRAPHS short paragraphs, 400,000 when unset: about six bytes each,
// the tallest the Report window shows) opened by the program as a user opens it from
// the command line: the real main window on the offscreen platform, from the start-up
// until the report is whole in the Report window, against the program's own RTF reader
// reading the same file in the same run (counters read_s and ratio) and, where it is
// installed, LibreOffice converting the file to text (soffice --headless --convert-to,
// counters office_s and office_ratio). peak_MB is the process's peak resident memory
// over the program's open, less what it held before; per_byte is that over the file's
// size.
#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/ProcessMemory.h"
#include "bench/support/ProgramRun.h"
#include "bench/support/Yardstick.h"
#include "report/rtf/RtfReader.h"
#include "shell/ui/Application.h"
#include "shell/ui/CalcReportView.h"
#include "tests/support/LongReport.h"
#include "tests/support/OfficeConverter.h"

namespace {

using namespace bw;
namespace fs = std::filesystem;

// The report file, written once in a folder of its own, which is also the program's home.
struct TReportFile {
    bench::TProgramHome home{"bw-bench-report-open"};
    fs::path folder = home.folder;
    std::string path = (folder / "long.rtf").string();
    std::string rtf = test::LongReportRtf(bench::SizeFromEnvironment("BW_PARAGRAPHS", 400000));

    TReportFile() { std::ofstream(path, std::ios::binary) << rtf; }
};

struct TProgramOpen {
    double seconds = 0.0, peakBytes = 0.0;
    int blocks = 0;
};

TProgramOpen OpenInProgram(const std::string& path) {
    const bench::TProgramServices services;
    TProgramOpen open;
    bench::ResetPeakMemory();
    const double before = bench::ResidentBytes();
    {
        TBWApp app;
        open.seconds = bench::SecondsOf([&] {
            app.InitInstance({QStringLiteral("braceworks"), QString::fromStdString(path)});
        });
        open.peakBytes = bench::PeakMemoryBytes() - before;
        if (OVReportView* report = app.GetReportView()) open.blocks = report->TextView()->document()->blockCount();
        if (QMainWindow* main = app.GetMainFrame()) main->close();
        app.ExitInstance();
    }
    return open;
}

void OpenInReportWindow(benchmark::State& state) {
    const TReportFile file;
    bench::RunAsTheProgram(file.folder);
    double peak = 0.0;
    std::vector<bench::TYardstick> yardsticks{{"read_s", "ratio", [&] {
                                                   return bench::SecondsOf([&] {
                                                       TRichText text;
                                                       benchmark::DoNotOptimize(ReadRtf(file.rtf, text));
                                                   });
                                               }}};
    if (test::OfficeIsInstalled())
        yardsticks.push_back({"office_s", "office_ratio", [&] {
                                  return bench::SecondsOf([&] {
                                      if (!test::ConvertWithOffice(file.path, "txt:Text"))
                                          state.SkipWithError("LibreOffice did not convert the report");
                                  });
                              }});
    bench::TimeAgainstYardsticks(
        state,
        [&] {
            const TProgramOpen open = OpenInProgram(file.path);
            if (open.blocks != bench::SizeFromEnvironment("BW_PARAGRAPHS", 400000)) state.SkipWithError("the report window did not get every paragraph");
            peak = std::max(peak, open.peakBytes);
            return open.seconds;
        },
        yardsticks);
    state.counters["paragraphs"] = bench::SizeFromEnvironment("BW_PARAGRAPHS", 400000);
    state.counters["rtf_MB"] = static_cast<double>(file.rtf.size()) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["per_byte"] = peak / static_cast<double>(file.rtf.size());
}

}  // namespace

BENCHMARK(OpenInReportWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
