// The nonlinear static analysis (member P-d and frame P-D, the default settings) of the
// regular 3D building frames of the linear benchmark: its gravity case (12 kN/m on every
// beam) and its wind case (8 kN at each joint of one face), each to the default tolerance,
// with the recovery of its results into the store.
//
// The benchmark's time is the whole run on one thread; counters: dof, members and
// iterations (Newton iterations of both cases together).
#include <benchmark/benchmark.h>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "core/containers/Allocation.h"
#include "model/loads/AnalysisRequest.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"

namespace {

using namespace bw;

void NonlinearStaticBuildingFrame(benchmark::State& state) {
    TSectionLibrary sections;
    bench::LoadUniversalBeam(sections);
    TFrameModel model;
    const int baysX = static_cast<int>(state.range(0)), baysZ = static_cast<int>(state.range(1)),
              storeys = static_cast<int>(state.range(2));
    bench::LoadAnalysedBuilding(model, baysX, baysZ, storeys);
    TAnalysisRequest request;
    request.LinearStatic = 0;
    request.NonlinearStatic = 1;
    request.NonlinearCases.fill(0);
    request.NonlinearCase(1) = 1;  // gravity
    request.NonlinearCase(2) = 1;  // wind
    TResultsStore store;
    KeepFreedBlocksForReuse(kProgramKeptBlockBytes);  // as the program runs
    int iterations = 0;
    for (auto _ : state) {
        TAnalysisRun run;
        run.showMessages = false;
        run.threads = 1;
        if (RunAnalysis(model, sections, store, run, request) != AnalysisCode::Ok) {
            state.SkipWithError(run.message.c_str());
            break;
        }
        iterations = 0;
        for (const TNonlinearCaseOutcome& c : run.nonlinear.cases) iterations += c.totalIterations;
    }
    state.counters["dof"] = bench::BuildingEquations(baysX, baysZ, storeys);
    state.counters["members"] = model.Members.Count();
    state.counters["iterations"] = iterations;
}

// 900 / 6,084 / 12,996 / 22,500 equations on six storeys, where the interior columns
// carry about half their weak-axis buckling load: taller frames of this section buckle.
BENCHMARK(NonlinearStaticBuildingFrame)->Args({4, 4, 6})->Unit(benchmark::kMillisecond);
BENCHMARK(NonlinearStaticBuildingFrame)->Args({12, 12, 6})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NonlinearStaticBuildingFrame)->Args({18, 18, 6})->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(NonlinearStaticBuildingFrame)->Args({24, 24, 6})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
