// Joints added to a model one by one, as an import or a generator adds them: the time
// per joint should not grow with their number. The yardstick is std::vector push_back of
// the same records, made in the same run (counters vector_s and ratio).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Yardstick.h"
#include "model/records/FrameModel.h"

namespace {

void AddJointsOneByOne(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bw::bench::TimeAgainst(
        state, "vector",
        [&] {
            bw::TFrameModel model;
            model.Initialise();
            for (int j = 0; j < n; ++j)
                if (!model.AddJoint({double(j), 0, 0})) state.SkipWithError("out of memory");
            benchmark::DoNotOptimize(model.Joints.Count());
        },
        [&] {
            std::vector<bw::TJoint> joints;
            for (int j = 0; j < n; ++j) {
                joints.emplace_back();
                joints.back().Position = {double(j), 0, 0};
            }
            benchmark::DoNotOptimize(joints.data());
        });
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(AddJointsOneByOne)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Complexity();
