// The whole linear static analysis on regular 3D building frames built in the frame model:
// checks, numbering, assembly from member mechanics, factorisation, three load cases
// (gravity on the beams as member loads, wind as joint loads, a factored combination) and
// the recovery of reactions, end actions and shapes into the results store.
//
// The benchmark's time is the whole run on one thread (the run's threads set to one, so
// OpenBLAS too; OpenMP with no active level); counters: dof, joints, members, all_threads_s
// (the same run on every core, its own loops and the factorisation's) and
// all_threads_ratio (one thread over every core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "core/containers/Allocation.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"

namespace {

using namespace bw;

void LinearStaticBuildingFrame(benchmark::State& state) {
    TSectionLibrary sections;
    bench::LoadUniversalBeam(sections);
    TFrameModel model;
    bench::LoadAnalysedBuilding(model, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                static_cast<int>(state.range(2)));
    TResultsStore store;
    const auto analyse = [&](int threads) {
        TAnalysisRun run;
        run.showMessages = false;
        run.threads = threads;
        if (RunAnalysis(model, sections, store, run, TAnalysisRequest{}) != AnalysisCode::Ok)
            state.SkipWithError(run.message.c_str());
    };
    KeepFreedBlocksForReuse(kProgramKeptBlockBytes);  // as the program runs
    double one = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        analyse(1);
        one += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Every core after the one-thread runs, whose figures its spinning threads would spoil.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto start = std::chrono::steady_clock::now();
    analyse(cores);
    const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    state.counters["all_threads_s"] = all;
    state.counters["all_threads_ratio"] = all > 0.0 ? one / static_cast<double>(state.iterations()) / all : 0.0;
    const int free = 6 * (model.Joints.Count() - (static_cast<int>(state.range(0)) + 1) * (static_cast<int>(state.range(1)) + 1));
    state.counters["dof"] = free;
    state.counters["joints"] = model.Joints.Count();
    state.counters["members"] = model.Members.Count();
}

// 1,056 / 9,984 / 19,926 / 29,700 / 100,224 equations, as the factorisation benchmark's
// tall frames (and one of about 20,000 between them).
BENCHMARK(LinearStaticBuildingFrame)->Args({3, 3, 11})->Unit(benchmark::kMillisecond);
BENCHMARK(LinearStaticBuildingFrame)->Args({7, 7, 26})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LinearStaticBuildingFrame)->Args({8, 8, 41})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LinearStaticBuildingFrame)->Args({10, 9, 45})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LinearStaticBuildingFrame)->Args({15, 11, 87})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
