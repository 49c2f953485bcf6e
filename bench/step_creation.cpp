// Construction steps created for a model file's header and step chunks: n steps on a
// frame of 20 joints and 19 members. The time per step should not grow with n. The
// yardstick is a std::vector of n copies of one step fitted to the model, made in the
// same run (counters vector_s and ratio).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Yardstick.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"

namespace {

void CreateSteps(benchmark::State& state) {
    bw::TFrameModel model;
    model.Initialise();
    for (int j = 0; j < 20; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m < 20; ++m) model.AddMember(m, m + 1);
    int number = 0;
    model.LoadCases.AddCase(bw::CaseType::Ordinary, number);
    const int n = static_cast<int>(state.range(0));
    bw::TStep fitted;
    fitted.Fit(model);
    bw::bench::TimeAgainst(
        state, "vector",
        [&] {
            bw::TStepManager steps;
            if (!steps.CreateSteps(model, n)) state.SkipWithError("out of memory");
            benchmark::DoNotOptimize(steps.Count());
        },
        [&] {
            const std::vector<bw::TStep> steps(static_cast<std::size_t>(n), fitted);
            benchmark::DoNotOptimize(steps.data());
        });
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(CreateSteps)->RangeMultiplier(10)->Range(100, 100000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Complexity();
