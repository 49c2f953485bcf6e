// Reading a long calculation report back from RTF, as the Report window opens a saved
// report: a report of the writer's formats, lines of text, symbols and scripts, at
// three lengths; counters give the input's bytes per second and its paragraphs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

namespace {

std::string Report(int members) {
    bw::TRtfWriter writer;
    writer.Open({"Arial", 9, 0});
    writer.WriteTitle("Steel Design Report", 1);
    for (int m = 1; m <= members; ++m) {
        writer.WriteHeading("Member " + std::to_string(m), 1);
        writer.Indent(4);
        for (int row = 0; row < 8; ++row) {
            writer.WriteText("Section capacity ", 0);
            writer.WriteSymbol("f", 0);
            writer.WriteScript(0, "s", 0, "");
            writer.WriteText(" = 1234.5 kNm \xE2\x89\xA4 ", 0);
            writer.WriteBold("0.87", 1);
        }
        writer.WriteWarning(1, "slender web", 1);
        writer.Indent(-4);
    }
    std::vector<uint8_t> bytes;
    writer.SaveToArray(bytes);
    return std::string(bytes.begin(), bytes.end());
}

void ReadReport(benchmark::State& state) {
    const std::string rtf = Report(static_cast<int>(state.range(0)));
    std::size_t paragraphs = 0;
    for (auto _ : state) {
        bw::TRichText text;
        benchmark::DoNotOptimize(bw::ReadRtf(rtf, text));
        paragraphs = text.paragraphs.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rtf.size()));
    state.counters["paragraphs"] = static_cast<double>(paragraphs);
    state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(ReadReport)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
