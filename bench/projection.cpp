// The end points of 100,000 members projected to the screen, once per frame: the 3D
// view at the default angles with perspective, and the front view. The time per frame
// is the benchmark's time; the 3D frame is to stay under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "graphics/ViewState.h"

namespace {

using namespace bw;

constexpr int kMembers = 100000;

// The same frame every run: members up to 5 m long spread over a 100 m block.
const std::vector<TPoint3D>& MemberEnds() {
    static const std::vector<TPoint3D> ends = [] {
        std::vector<TPoint3D> points;
        points.reserve(2 * kMembers);
        uint32_t seed = 12345;
        const auto next = [&](double range) {
            seed = seed * 1664525u + 1013904223u;
            return range * static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
        };
        for (int i = 0; i < kMembers; ++i) {
            const TPoint3D a{next(100) - 50, next(100) - 50, next(100) - 50};
            points.push_back(a);
            points.push_back({a.x + next(5), a.y + next(5), a.z + next(5)});
        }
        return points;
    }();
    return ends;
}

void ProjectFrame(benchmark::State& state, int projection) {
    TViewState view({0, 0, 1600, 1000}, true);
    view.SetProjection(projection);
    view.Transform().SetWindow(-60, -40, 60, 40);
    view.Mapping(projection).scale = 8.0;
    view.SetScreenOrigin({800, 500});
    const std::vector<TPoint3D>& ends = MemberEnds();
    std::vector<TIntPoint> screen(ends.size());
    for (auto _ : state) {
        for (size_t i = 0; i < ends.size(); ++i) screen[i] = view.ProjectToScreen(ends[i]);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    state.counters["members"] = kMembers;
    state.counters["points"] = static_cast<double>(ends.size());
}

void Project3DFrame(benchmark::State& state) { ProjectFrame(state, k3DView); }
void ProjectFrontFrame(benchmark::State& state) { ProjectFrame(state, kFrontView); }

}  // namespace

BENCHMARK(Project3DFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectFrontFrame)->Unit(benchmark::kMillisecond);
