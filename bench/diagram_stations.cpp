// The stations of a moment diagram (27 per member) for every member of a beam of n members
// 1 m long, each with a point load, a partial distributed load and a moment in the shown
// case: what one drawing of the structure view asks for.
#include <benchmark/benchmark.h>

#include "model/records/FrameModel.h"
#include "plot/DiagramStations.h"

namespace {

void StationsOfEveryMember(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bw::TFrameModel model;
    model.Initialise();
    for (int j = 0; j <= n; ++j) model.AddJoint({double(j), 0, 0});
    for (int m = 1; m <= n; ++m) model.AddMember(m, m + 1);
    model.ComputeMemberGeometry(false);
    int number = 0;
    model.LoadCases.AddCase(bw::CaseType::Ordinary, number);
    bw::TLoadCase& loads = model.LoadCases.Case(1);
    for (int m = 1; m <= n; ++m) {
        loads.AddMemberLoad(m, -13, 0.3, 0.7, -500.0, 0.0, 0.0, false, 1.0);
        loads.AddMemberLoad(m, -14, 0.1, 0.2, -1000.0, -2000.0, 0.0, false, 1.0);
        loads.AddMemberLoad(m, -25, 0.6, 0.4, 100.0, 0.0, 0.0, false, 1.0);
    }
    bw::TStationList list;
    for (auto _ : state) {
        for (int m = 1; m <= n; ++m) {
            bw::BuildEntryStations(model, nullptr, {0, 0, 1}, -m, 1, 27, list);
            benchmark::DoNotOptimize(list.Count());
        }
    }
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(StationsOfEveryMember)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond)->Complexity();
