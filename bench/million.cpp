// A building of about a million equations, from its generation to the Frame window: the
// model built, analysed linear static (three cases) on one thread and on every core, saved
// to and opened from a model file, drawn by the Frame window's pass and picked in it.
//
// The size is BW_BUILDING, bays in x, bays in z and storeys ("15x11x870": 1,002,240
// equations, 476,760 members, about 7 GB at its peak); without it 30x30x18 (103,788
// equations), so that running every benchmark stays within a shared machine's memory. Run
// the large one under a limit of the address space, e.g. `prlimit --as=14000000000`.
// ("30x30x185", 1,066,710 equations, needs a factor of 12.7 GB and 12.5·10¹² operations:
// more than such a machine has.)
//
// Every figure comes with its yardstick from the same run:
//   generation     the model's own bytes (model_MB) and the peak memory
//   analysis       peak_GB (the process's peak resident memory during the analysis); on
//                  one thread, the tall building of 100,224 equations (15 by 11 bays, 87
//                  storeys) analysed after it (tall100k_s, ratio); on every core,
//                  one_thread_ratio (its time over the one-thread run's)
//   file           the same bytes written and read by stdio alone (stdio_s, ratio)
//   redraw         QPainter drawing the same member lines in one drawLines call
//                  (qpainter_s, ratio); projection_s projects every joint once, as
//                  the first redraw after opening does
//   pick           the plain scan of every joint and member on screen against the point
//                  (scan_s, ratio); first_pick_s is the first pick after the points
//                  changed, which builds the window's pick index
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "bench/support/DrawingBench.h"
#include "bench/support/PickScan.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/FrameWindowBench.h"
#include "bench/support/Yardstick.h"
#include "core/containers/Allocation.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "model/loads/AnalysisRequest.h"
#include "model/queries/ModelExtents.h"
#include "results/ResultsStore.h"
#include "tests/support/ModelFileIO.h"
#include "views/Picking.h"
#include "views/Selection.h"
#include "views/StructureDrawing.h"
#include "views/ViewStateProjection.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

using bench::PeakMemoryBytes;
using bench::ResetPeakMemory;

struct TBuildingSize {
    int baysX = 30, baysZ = 30, storeys = 18;
};

TBuildingSize SizeFromEnvironment() {
    TBuildingSize size;
    if (const char* text = std::getenv("BW_BUILDING"))
        std::sscanf(text, "%dx%dx%d", &size.baysX, &size.baysZ, &size.storeys);
    return size;
}

struct TBuilding {
    TBuildingSize size = SizeFromEnvironment();
    TFrameModel model;
    TSectionLibrary sections;
    double generation_s = 0.0;
    double model_bytes = 0.0;
    TViewState state = CreateViewState({0, 0, kWidth, kHeight}, false);
    TViewPoints points;
};

TBuilding& Building() {
    static const std::unique_ptr<TBuilding> building = [] {
        auto b = std::make_unique<TBuilding>();
        bench::LoadUniversalBeam(b->sections);
        const double before = PeakMemoryBytes();
        const Clock::time_point start = Clock::now();
        bench::LoadAnalysedBuilding(b->model, b->size.baysX, b->size.baysZ, b->size.storeys);
        b->generation_s = Seconds(start);
        b->model_bytes = PeakMemoryBytes() - before;
        return b;
    }();
    return *building;
}

void Counts(benchmark::State& state, const TBuilding& b) {
    state.counters["dof"] = bench::BuildingEquations(b.size.baysX, b.size.baysZ, b.size.storeys);
    state.counters["joints"] = b.model.Joints.Count();
    state.counters["members"] = b.model.Members.Count();
}

void Generate(benchmark::State& state) {
    ResetPeakMemory();
    TBuilding& b = Building();
    for (auto _ : state) state.SetIterationTime(b.generation_s);
    state.counters["model_MB"] = b.model_bytes / 1e6;
    state.counters["peak_GB"] = PeakMemoryBytes() / 1e9;
    Counts(state, b);
}

// One analysis of the model's three cases on `threads`; its time.
double Analyse(benchmark::State& state, TFrameModel& model, TSectionLibrary& sections, int threads) {
    KeepFreedBlocksForReuse(kProgramKeptBlockBytes);  // as the program runs
    TResultsStore store;
    TAnalysisRun run;
    run.showMessages = false;
    run.threads = threads;  // its own loops and the factorisation's BLAS alike
    const Clock::time_point start = Clock::now();
    if (RunAnalysis(model, sections, store, run, TAnalysisRequest{}) != AnalysisCode::Ok)
        state.SkipWithError(run.message.c_str());
    return Seconds(start);
}

// The yardstick of the one-thread analysis: the tall building of 100,224 equations
// (15 by 11 bays, 87 storeys) analysed the same way in the same run.
double TallBuildingSeconds(benchmark::State& state, TSectionLibrary& sections) {
    TFrameModel tall;
    bench::LoadAnalysedBuilding(tall, 15, 11, 87);
    return Analyse(state, tall, sections, 1);
}

double& OneThreadSeconds() {
    static double seconds = 0.0;
    return seconds;
}

void TimeAnalysis(benchmark::State& state, int threads) {
    Building();
    ResetPeakMemory();
    TBuilding& b = Building();
    double total = 0.0;
    for (auto _ : state) {
        const double t = Analyse(state, b.model, b.sections, threads);
        state.SetIterationTime(t);
        total += t;
    }
    state.counters["peak_GB"] = PeakMemoryBytes() / 1e9;
    state.counters["threads"] = threads;
    const double mean = total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (threads == 1) {
        OneThreadSeconds() = mean;
        const double tall = TallBuildingSeconds(state, b.sections);
        state.counters["tall100k_s"] = tall;
        state.counters["ratio"] = mean / tall;
    } else if (OneThreadSeconds() > 0.0) {
        state.counters["one_thread_ratio"] = mean / OneThreadSeconds();
    }
    Counts(state, b);
}

void AnalyseOneThread(benchmark::State& state) { TimeAnalysis(state, 1); }

void AnalyseAllCores(benchmark::State& state) {
    TimeAnalysis(state, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the BLAS threads settle
}

std::string ModelFilePath() {
    return (fs::temp_directory_path() / ("bw-bench-million-" + std::to_string(::getpid()) + ".bwd")).string();
}

// The file's bytes written to `copy` and read back by stdio in blocks; the two times.
std::pair<double, double> StdioCopy(const std::string& path, const std::string& copy) {
    std::vector<char> bytes(fs::file_size(path));
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    const Clock::time_point write = Clock::now();
    if (FILE* out = std::fopen(copy.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    const double written = Seconds(write);
    std::vector<char> back(bytes.size());
    const Clock::time_point read = Clock::now();
    if (FILE* in = std::fopen(copy.c_str(), "rb")) {
        constexpr std::size_t kBlock = 1 << 16;
        for (std::size_t at = 0; at < back.size(); at += kBlock)
            benchmark::DoNotOptimize(std::fread(back.data() + at, 1, std::min(kBlock, back.size() - at), in));
        std::fclose(in);
    }
    return {written, Seconds(read)};
}

// Saving (`save`) or opening the model file, against stdio on the same bytes.
void TimeModelFile(benchmark::State& state, bool save) {
    TBuilding& b = Building();
    const std::string path = ModelFilePath(), copy = path + ".copy";
    if (!test::WriteModelFile(b.model, b.sections, path)) state.SkipWithError("the model file was not written");
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        double t = 0.0;
        if (save) {
            const Clock::time_point start = Clock::now();
            if (!test::WriteModelFile(b.model, b.sections, path)) state.SkipWithError("the model file was not written");
            t = Seconds(start);
        } else {
            TFrameModel read;
            read.Initialise();
            TSectionLibrary sections;
            bench::LoadUniversalBeam(sections);
            const Clock::time_point start = Clock::now();
            if (!test::ReadModelFile(read, sections, path)) state.SkipWithError("the model file was not read");
            t = Seconds(start);
            if (read.Members.Count() != b.model.Members.Count()) state.SkipWithError("the members differ");
        }
        state.SetIterationTime(t);
        ours += t;
        const auto [written, read] = StdioCopy(path, copy);
        theirs += save ? written : read;
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    state.counters["stdio_s"] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = ours / theirs;
    fs::remove(path);
    fs::remove(copy);
    Counts(state, b);
}

void SaveModelFile(benchmark::State& state) { TimeModelFile(state, true); }
void OpenModelFile(benchmark::State& state) { TimeModelFile(state, false); }

// The view of projection `type` fitted to the building and its joints projected, as the
// Frame window keeps them; the time of the projection.
double FitAndProject(TBuilding& b, int type) {
    TModelBox box = kEmptyModelBox;
    ComputeModelExtents(b.model, box);
    SetProjectionType(b.state, type);
    b.state.SetRotation(35, -35, 0);
    ZoomViewToRect(b.state, {box[3], box[0], box[4], box[1], box[5], box[2]});
    const Clock::time_point start = Clock::now();
    b.points.UpdateAll(b.model, TViewStateProjection(b.state, true));
    return Seconds(start);
}

TStructureScene StructureOf(TBuilding& b) {
    return {b.model, b.sections, {ViewKind::Frame, b.state, b.points}, {1, &b.points}};
}

// The Frame window's redraw at its default display switches.
double DrawFrameWindow(TBuilding& b, QImage& image) {
    return bench::SecondsOf([&] { bench::DrawWholeFramePass(image, StructureOf(b), TDisplayFlags{}); });
}

void RedrawFrameWindow(benchmark::State& state) {
    static char name[] = "bench_million";
    bench::StartOffscreenQt(name);
    TBuilding& b = Building();
    state.counters["projection_s"] = FitAndProject(b, k3DView);
    bench::ModelSymbols();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    bench::TimeAgainstQPainter(
        state, [&] { return DrawFrameWindow(b, image); },
        [&] { return bench::DrawMemberLinesWithQPainter(image, StructureOf(b)); });
    Counts(state, b);
}

// A pick half-way between the first two columns of joints of the middle row, where every
// joint and member is tried; in the front view the members under the point compare depths.
void PickAt(benchmark::State& state, int type) {
    TBuilding& b = Building();
    FitAndProject(b, type);
    const TViewStateProjection projection(b.state, true);
    const TSelectionView view{b.model, 1, projection, b.points, TClipping{1, &b.points}};
    const TRecordingContext dc{{0, 0, kWidth, kHeight}, 96};
    const TPicker picker(view, &dc);
    const TIntRect r = GetViewDrawRect(b.state);
    const int x = r.left + 3, y = (r.top + r.bottom) / 2;
    // The first pick after the points changed builds the window's pick index: the best of
    // five, each after the points were marked stale.
    double first = 1e9;
    for (int i = 0; i < 5; ++i) {
        b.points.SetViewChanged(0);
        first = std::min(first, bench::SecondsOf([&] {
            TPickResult result;
            benchmark::DoNotOptimize(picker.PickItem(x, y, result, kSelectionPickPoints, kDesignSingleMembers));
        }));
    }
    state.counters["first_pick_s"] = first;
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        TPickResult result;
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(picker.PickItem(x, y, result, kSelectionPickPoints, kDesignSingleMembers));
        const double t = Seconds(start);
        state.SetIterationTime(t);
        ours += t;
        start = Clock::now();
        benchmark::DoNotOptimize(bench::ScanForItem(view, x, y, kSelectionPickPoints));
        theirs += Seconds(start);
    }
    state.counters["scan_s"] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = ours / theirs;
    Counts(state, b);
}

void PickInFrontView(benchmark::State& state) { PickAt(state, kFrontView); }
void PickIn3DView(benchmark::State& state) { PickAt(state, k3DView); }

}  // namespace

BENCHMARK(Generate)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyseOneThread)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyseAllCores)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveModelFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenModelFile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawFrameWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PickInFrontView)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(PickIn3DView)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
