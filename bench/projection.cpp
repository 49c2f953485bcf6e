// The end points of 100,000 members projected to the screen, once per frame: the 3D
// view at the default angles with perspective, and the front view. The time per frame
// is the benchmark's time; the 3D frame is to stay under 2 ms. The yardstick is the bare
// arithmetic of such a projection on the same points in the same run: a rotation, a scale,
// a perspective divide and the rounding to pixels, written out (counters direct_s, ratio).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/Yardstick.h"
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

// The points turned by 35 degrees about y and -35 about x, scaled by 8 around the middle of
// the screen, with perspective from 300 m away.
void ProjectDirectly(const std::vector<TPoint3D>& ends, std::vector<TIntPoint>& screen) {
    const double a = 35.0 * M_PI / 180.0, b = -35.0 * M_PI / 180.0;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    for (size_t i = 0; i < ends.size(); ++i) {
        const TPoint3D& p = ends[i];
        const double x = ca * p.x + sa * p.z, z1 = -sa * p.x + ca * p.z;
        const double y = cb * p.y - sb * z1, z = sb * p.y + cb * z1;
        const double f = 8.0 * 300.0 / (300.0 - z);
        screen[i] = {static_cast<int>(std::floor(800.5 + f * x)), static_cast<int>(std::floor(500.5 - f * y))};
    }
}

void ProjectFrame(benchmark::State& state, int projection) {
    TViewState view({0, 0, 1600, 1000}, true);
    view.SetProjection(projection);
    view.Transform().SetWindow(-60, -40, 60, 40);
    view.Mapping(projection).scale = 8.0;
    view.SetScreenOrigin({800, 500});
    const std::vector<TPoint3D>& ends = MemberEnds();
    std::vector<TIntPoint> screen(ends.size()), direct(ends.size());
    bench::TimeAgainst(
        state, "direct",
        [&] {
            for (size_t i = 0; i < ends.size(); ++i) screen[i] = view.ProjectToScreen(ends[i]);
            benchmark::DoNotOptimize(screen.data());
            benchmark::ClobberMemory();
        },
        [&] {
            ProjectDirectly(ends, direct);
            benchmark::DoNotOptimize(direct.data());
            benchmark::ClobberMemory();
        });
    state.counters["members"] = kMembers;
    state.counters["points"] = static_cast<double>(ends.size());
}

void Project3DFrame(benchmark::State& state) { ProjectFrame(state, k3DView); }
void ProjectFrontFrame(benchmark::State& state) { ProjectFrame(state, kFrontView); }

}  // namespace

BENCHMARK(Project3DFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectFrontFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
