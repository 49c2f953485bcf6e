// Reading a long calculation report back from RTF, as the Report window opens a saved
// report: a report of the writer's formats, lines of text, symbols and scripts, at
// three lengths; counters give the input's bytes per second and its paragraphs.
// Into a QTextDocument and out again as RTF, each against Qt's own rich text in the same
// run: QTextDocument::setHtml of the same report as HTML, and toHtml (counters html_s, the
// yardstick's mean time, and ratio, ours over it).
#include <benchmark/benchmark.h>

#include <QTextDocument>
#include <string>
#include <vector>

#include "bench/support/Yardstick.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/DocumentRtf.h"
#include "tests/support/QtTestApplication.h"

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

// The report opened in the window's document, against the same report read from HTML.
void LoadReport(benchmark::State& state) {
    bw::test::TestApp();
    const std::string rtf = Report(static_cast<int>(state.range(0)));
    QTextDocument ours, theirs;
    if (bw::SetRtf(ours, rtf) != bw::rtfread::kOk) return state.SkipWithError("the report was not read");
    const QString html = ours.toHtml();
    bw::bench::TimeAgainst(
        state, "html", [&] { bw::SetRtf(ours, rtf); }, [&] { theirs.setHtml(html); });
    state.counters["blocks"] = ours.blockCount();
    state.counters["html_blocks"] = theirs.blockCount();
}
BENCHMARK(LoadReport)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's document saved as RTF, against Qt writing it as HTML.
void SaveReport(benchmark::State& state) {
    bw::test::TestApp();
    QTextDocument document;
    if (bw::SetRtf(document, Report(static_cast<int>(state.range(0)))) != bw::rtfread::kOk)
        return state.SkipWithError("the report was not read");
    std::size_t bytes = 0;
    bw::bench::TimeAgainst(
        state, "html", [&] { bytes = bw::RtfOfDocument(document).size(); },
        [&] { benchmark::DoNotOptimize(document.toHtml()); });
    state.counters["rtf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveReport)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
