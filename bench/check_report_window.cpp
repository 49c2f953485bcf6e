// The Check of a generated building at the log's Detailed level into the Report window
// of the program's real main window (on the offscreen platform), as the Check command runs
// it after its dialog: the progress window open, the log's output into the window's text;
// against the same check in the same run with the log into a plain text buffer (counters
// text_s and ratio). The frame is BW_BAYS_Z bays of 4 by 16 storeys (28 when unset:
// 6,416 members), one load case, checked on one thread. blocks is the Report window's
// paragraphs after the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QStringList>
#include <QTextDocument>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/ProgramRun.h"
#include "bench/support/Yardstick.h"
#include "controls/Progress.h"
#include "design/DesignCode.h"
#include "design/EntryWorkers.h"
#include "dialogs/design/CheckDialog.h"
#include "document/ModelDocument.h"
#include "report/CalcLog.h"
#include "report/PlainTextSink.h"
#include "sections/SectionQueries.h"
#include "shell/ui/Application.h"
#include "shell/ui/CalcReportView.h"

namespace {

using namespace bw;
namespace fs = std::filesystem;

constexpr int kDetailed = 2;
constexpr int kCombinedCase = 3;

// The building in the program's document, its members 310UB40.4, analysed; the design
// data on under AS4100, a braced frame, a record for every entry.
bool LoadDesignedBuilding(TModelDocument& document) {
    TFrameModel& model = document.Model();
    bench::LoadAnalysedBuilding(model, 4, bench::SizeFromEnvironment("BW_BAYS_Z", 28), 16);
    int g = 0, s = 0;
    if (!FindSectionByName(document.Sections(), "310UB40.4", s, g)) return false;
    for (int m = 1; m <= model.Members.Count(); ++m) model.Members.At(m).Section = {g, s};
    TAnalysisRun run;
    run.showMessages = false;
    run.threads = 1;
    if (RunAnalysis(model, document.Sections(), document.Results(), run, TAnalysisRequest{}) != AnalysisCode::Ok)
        return false;
    model.EnableDesignData(1);
    model.DesignEntries.Build(model.Members, model.DesignMembers);
    SetDesignCode(model, DesignCode::AS4100);
    model.DesignData.Settings.FrameType = 2;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) model.DesignData.EnsureRecord(document.Sections(), k);
    return true;
}

// Every check kind, strength and serviceability in the combined case.
TDesignCheckSettings CombinedCaseChecks() {
    TDesignCheckSettings settings;
    for (int k = 1; k < 32; ++k) settings.Kinds |= 1u << k;
    settings.Keys.push_back(ResultKey{0, 0, kCombinedCase});
    // The flags are the keys' own, in their order.
    settings.Strength[0] = 1;
    settings.Serviceability[0] = 1;
    return settings;
}

// Every entry checked with the log at Detailed into `view`, as the Check command checks
// them; the seconds until the window has taken all of it.
double CheckInto(TModelDocument& document, TCalcReportView* view) {
    const TDesignCheckSettings settings = CombinedCaseChecks();
    std::vector<int> entries;
    for (int k = 1; k <= document.Model().DesignEntries.Count(); ++k) entries.push_back(k);
    TCalcLog& log = document.CalcLog();
    TCalcReportView* const window = log.GetCurrentReportView();
    log.SetCurrentReportView(view);
    log.SetLogLevel(kDetailed);
    const double seconds = bench::SecondsOf([&] {
        TDocumentCheckContext context(document, settings);
        TProgressWindowScope progress(1, "Check", "Check in progress.", static_cast<int>(entries.size()), true);
        log.LogBeginOutput();
        log.LogBeginSection(0);
        CheckEntries(context.Dispatch(), context.Context(), entries, 1);
        log.LogEndSection(0);
        log.LogEndOutput();
        QApplication::processEvents();
    });
    log.SetCurrentReportView(window);
    return seconds;
}

void CheckIntoReportWindow(benchmark::State& state) {
    const bench::TProgramHome home("bw-bench-check-report");
    bench::RunAsTheProgram(home.folder);
    const bench::TProgramServices services;
    TBWApp app;
    if (!app.InitInstance({QStringLiteral("braceworks")})) return state.SkipWithError("the program did not start");
    TModelDocument& document = app.GetModelDocument().Data();
    OVReportView* report = app.GetReportView();
    if (!report || !LoadDesignedBuilding(document)) return state.SkipWithError("the building was not analysed");
    TTextBufferSink text;
    TCalcReportView textView(text);
    int blocks = 0;
    bench::TimeAgainstYardsticks(
        state,
        [&] {
            report->TextView()->clear();
            const double seconds = CheckInto(document, report);
            blocks = report->TextView()->document()->blockCount();
            return seconds;
        },
        {{"text_s", "ratio", [&] {
              text.Clear();
              return CheckInto(document, &textView);
          }}});
    state.counters["members"] = document.Model().DesignEntries.Count();
    state.counters["blocks"] = blocks;
    state.counters["log_MB"] = static_cast<double>(text.Text().size()) / 1e6;
    if (QMainWindow* main = app.GetMainFrame()) main->close();
    app.ExitInstance();
}

}  // namespace

BENCHMARK(CheckIntoReportWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
