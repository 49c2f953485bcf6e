// The stations of a moment diagram (27 per member) for every member of a beam of n members
// 1 m long, each with a point load, a partial distributed load and a moment in the shown
// case: what one drawing of the structure view asks for, the case's loads indexed once. The yardstick, in the same run, is
// the same stations gathered by hand into a std::vector: 27 evenly spaced, the loads' ends
// and a pair around each point load and moment, sorted and made unique (counters
// vector_s and ratio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/support/Yardstick.h"
#include "mechanics/element/MemberRecovery.h"

#include "model/records/FrameModel.h"
#include "plot/DiagramStations.h"

namespace {

// One member's stations of the yardstick, for the loads the benchmark puts on every member.
void GatherStations(std::vector<double>& stations) {
    constexpr double kDelta = 1e-4;
    stations.clear();
    for (int i = 0; i < 27; ++i) stations.push_back(i / 26.0);
    for (double x : {0.3, 0.6}) {
        stations.push_back(x - kDelta);
        stations.push_back(x + kDelta);
    }
    stations.push_back(0.1);
    stations.push_back(0.8);
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
}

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
    std::vector<double> stations;
    bw::bench::TimeAgainst(
        state, "vector",
        [&] {
            // As the Plot window's pass does: the case's loads indexed once for every member.
            const bw::TCaseLoadIndex index(loads, n);
            for (int m = 1; m <= n; ++m) {
                bw::BuildEntryStations(model, false, {0, 0, 1}, -m, 1, 27, list, &index);
                benchmark::DoNotOptimize(list.Count());
            }
        },
        [&] {
            for (int m = 1; m <= n; ++m) {
                GatherStations(stations);
                benchmark::DoNotOptimize(stations.size());
            }
        });
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(StationsOfEveryMember)->RangeMultiplier(4)->Range(16, 1024)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Complexity();
