// A model of 1,000,000 joints and 999,000 members (1000 rows of 1000 joints, each row a
// chain of members) opened by the program as a user opens it from the command line: the
// real main window on the offscreen platform, from the start-up until the program has
// settled (half a second in which it used less than a twentieth of a core), against
// the engine's own open of the same file in the same run (counters engine_s and ratio).
// cpu_s is the process's CPU time over the program's open.
//
// The size is BW_ROWS rows of as many joints (1000 when unset).
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <deque>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/ProgramRun.h"
#include "bench/support/Yardstick.h"
#include "shell/ui/Application.h"
#include "tests/support/ModelFileIO.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The rows lie 1 m apart in the plan, their joints 1 m apart along each row.
void MakeJointRows(TFrameModel& model, int rows) {
    model.Initialise();
    model.ReserveAdditional(rows * rows, rows * (rows - 1), 0, 0, 0, 0);
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < rows; ++j) model.AddJoint({static_cast<double>(j), 0.0, static_cast<double>(r)});
    for (int r = 0; r < rows; ++r)
        for (int j = 1; j < rows; ++j) model.AddMember(r * rows + j, r * rows + j + 1);
}

// The model file, written once in a folder of its own, which is also the program's home.
struct TModelFile {
    bench::TProgramHome home{"bw-bench-window-open"};
    fs::path folder = home.folder;
    std::string path = (folder / "rows.bwd").string();
    int members = 0;

    TModelFile() {
        TFrameModel model;
        TSectionLibrary sections;
        MakeJointRows(model, bench::SizeFromEnvironment("BW_ROWS", 1000, 2));
        members = model.Members.Count();
        if (!test::WriteModelFile(model, sections, path)) path.clear();
    }
};

// Runs the event loop until the process has used less than a twentieth of a core over
// `quietMs`; answers when that quiet stretch began.
Clock::time_point RunUntilSettled(int quietMs) {
    struct TSample {
        Clock::time_point at;
        double cpu;
    };
    std::deque<TSample> samples{{Clock::now(), CpuSeconds()}};
    QEventLoop loop;
    QTimer check;
    check.setInterval(20);
    QObject::connect(&check, &QTimer::timeout, [&] {
        samples.push_back({Clock::now(), CpuSeconds()});
        while (samples.size() > 2 && samples.back().at - samples[1].at >= std::chrono::milliseconds(quietMs))
            samples.pop_front();
        const double span = std::chrono::duration<double>(samples.back().at - samples.front().at).count();
        if (span * 1000.0 >= quietMs && samples.back().cpu - samples.front().cpu < 0.05 * span) loop.quit();
    });
    check.start();
    loop.exec();
    return samples.front().at;
}

struct TProgramOpen {
    double seconds = 0.0, cpu = 0.0;
    int members = 0;
};

// The program started on the file as its executable starts, shown at a desktop's size.
TProgramOpen OpenInProgram(const std::string& path) {
    const bench::TProgramServices services;
    TProgramOpen open;
    const double cpu = CpuSeconds();
    const Clock::time_point start = Clock::now();
    {
        TBWApp app;
        if (!app.InitInstance({QStringLiteral("braceworks"), QString::fromStdString(path)})) return open;
        QMainWindow& main = *app.GetMainFrame();
        main.resize(1600, 1000);
        main.show();
        const Clock::time_point settled = RunUntilSettled(500);
        open.seconds = std::chrono::duration<double>(settled - start).count();
        open.cpu = CpuSeconds() - cpu;
        open.members = app.GetModelDocument().Data().Model().Members.Count();
        main.close();
        app.ExitInstance();
    }
    return open;
}

double OpenInEngine(const std::string& path) {
    TFrameModel model;
    model.Initialise();
    TSectionLibrary sections;
    return bench::SecondsOf([&] { test::ReadModelFile(model, sections, path); });
}

void OpenInMainWindow(benchmark::State& state) {
    const TModelFile file;
    if (file.path.empty()) {
        state.SkipWithError("the model file was not written");
        return;
    }
    bench::RunAsTheProgram(file.folder);
    double cpu = 0.0;
    bench::TimeAgainstYardstick(
        state, "engine_s",
        [&] {
            const TProgramOpen open = OpenInProgram(file.path);
            if (open.members != file.members) state.SkipWithError("the program did not open every member");
            cpu += open.cpu;
            return open.seconds;
        },
        [&] { return OpenInEngine(file.path); });
    if (state.iterations() > 0) state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
    state.counters["members"] = file.members;
}

}  // namespace

BENCHMARK(OpenInMainWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
