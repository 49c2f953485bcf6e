// The nonlinear static analysis (member P-d and frame P-D, the default settings) of the
// regular 3D building frames of the linear benchmark: its gravity case (12 kN/m on every
// beam) and its wind case (8 kN at each joint of one face), each to the default tolerance,
// with the recovery of its results into the store, on one thread.
//
// Yardstick: the linear static analysis of the same frame and cases in the same run
// (counter linear_s; ratio, ours over it). Counters also dof, members and iterations
// (the Newton iterations of both cases together).
#include <benchmark/benchmark.h>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "bench/support/Yardstick.h"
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
    TAnalysisRequest nonlinear;
    nonlinear.LinearStatic = 0;
    nonlinear.NonlinearStatic = 1;
    nonlinear.NonlinearCases.fill(0);
    nonlinear.NonlinearCase(1) = 1;  // gravity
    nonlinear.NonlinearCase(2) = 1;  // wind
    TResultsStore store;
    KeepFreedBlocksForReuse(kProgramKeptBlockBytes);  // as the program runs
    int iterations = 0;
    const auto analyse = [&](const TAnalysisRequest& request) {
        TAnalysisRun run;
        run.showMessages = false;
        run.threads = 1;
        if (RunAnalysis(model, sections, store, run, request) != AnalysisCode::Ok) state.SkipWithError(run.message.c_str());
        iterations = 0;
        for (const TNonlinearCaseOutcome& c : run.nonlinear.cases) iterations += c.totalIterations;
    };
    int nonlinearIterations = 0;
    bench::TimeAgainst(
        state, "linear",
        [&] {
            analyse(nonlinear);
            nonlinearIterations = iterations;
        },
        [&] { analyse(TAnalysisRequest{}); });
    state.counters["dof"] = bench::BuildingEquations(baysX, baysZ, storeys);
    state.counters["members"] = model.Members.Count();
    state.counters["iterations"] = nonlinearIterations;
}

// 900 / 6,084 / 12,996 / 22,500 equations on six storeys, where the interior columns
// carry about half their weak-axis buckling load: taller frames of this section buckle.
BENCHMARK(NonlinearStaticBuildingFrame)->Args({4, 4, 6})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NonlinearStaticBuildingFrame)->Args({12, 12, 6})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NonlinearStaticBuildingFrame)->Args({18, 18, 6})->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(NonlinearStaticBuildingFrame)->Args({24, 24, 6})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
