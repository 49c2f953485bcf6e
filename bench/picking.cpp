// Picking and rectangle selection on the 10,000-member building frame (4 by 44 bays, 16
// storeys) in a 1600 x 1000 window, from the joint points the window keeps. The pick is
// at a point between members, where every joint and every member is tried; in the front
// view the members under the point compare depths, in the 3D view the first hit wins.
// The rectangle covers the middle third of the picture and replaces the selection.
// Yardsticks in the same run (counters scan_s and ratio): the plain scan of every joint and
// member against the point, and of every member's ends against the rectangle.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BuildingModel.h"
#include "bench/support/PickScan.h"
#include "bench/support/Yardstick.h"
#include "controls/TrackerInput.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "views/Selection.h"
#include "views/ViewStateProjection.h"

namespace {

using namespace bw;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct TScene {
    TFrameModel model;
    TViewState state = CreateViewState({0, 0, kWidth, kHeight}, false);
    TViewPoints points;
    TRecordingContext dc{{0, 0, kWidth, kHeight}, 96};
};

// Built once: the frame, every projection fitted to it and the joints projected in each.
TScene& Scene() {
    static const std::unique_ptr<TScene> scene = [] {
        auto s = std::make_unique<TScene>();
        const TModelBox box = bench::LoadTenThousandMemberBuilding(s->model);
        s->state.SetRotation(35, -35, 0);
        for (int t = kFrontView; t <= k3DView; ++t) {
            SetProjectionType(s->state, t);
            ZoomViewToRect(s->state, {box[3], box[0], box[4], box[1], box[5], box[2]});
        }
        s->points.UpdateAll(s->model, TViewStateProjection(s->state, true));
        return s;
    }();
    return *scene;
}

void PickAt(benchmark::State& bench, int type) {
    TScene& s = Scene();
    SetProjectionType(s.state, type);
    const TViewStateProjection projection(s.state, true);
    const TSelectionView view{s.model, 1, projection, s.points, TClipping{1, &s.points}};
    const TPicker picker(view, &s.dc);
    const TIntRect r = GetViewDrawRect(s.state);
    // Half-way between the first two columns of joints of the middle row.
    const int y = (r.top + r.bottom) / 2;
    bench::TimeAgainst(
        bench, "scan",
        [&] {
            TPickResult result;
            benchmark::DoNotOptimize(
                picker.PickItem(r.left + 3, y, result, kSelectionPickPoints, kDesignSingleMembers));
            benchmark::DoNotOptimize(result);
        },
        [&] { benchmark::DoNotOptimize(bench::ScanForItem(view, r.left + 3, y, kSelectionPickPoints)); });
    bench.counters["members"] = s.model.Members.Count();
}

void PickInFrontView(benchmark::State& bench) { PickAt(bench, kFrontView); }
void PickIn3DView(benchmark::State& bench) { PickAt(bench, k3DView); }

void RectangleSelection(benchmark::State& bench) {
    TScene& s = Scene();
    SetProjectionType(s.state, k3DView);
    const TViewStateProjection projection(s.state, true);
    const TSelectionView view{s.model, 1, projection, s.points, TClipping{1, &s.points}};
    TWindowSelection selection({});
    THeadlessTrackerInput gestures;
    const plat::ScopedService<TTrackerInput> gestureScope(gestures);
    const TDrawScope scope(&s.dc);
    uint32_t time = 0;
    bench::TimeAgainst(
        bench, "scan",
        [&] {
            gestures.Queue(TTrackMessage::Kind::MouseMove, 2 * kWidth / 3, 2 * kHeight / 3, time += 30);
            gestures.Queue(TTrackMessage::Kind::LeftUp, 2 * kWidth / 3, 2 * kHeight / 3, time += 30);
            selection.SelectByMouse(view, s.dc, {kWidth / 3, kHeight / 3}, 0, 1);
        },
        [&] {
            benchmark::DoNotOptimize(
                bench::ScanRectangle(view, {kWidth / 3, kHeight / 3, 2 * kWidth / 3, 2 * kHeight / 3}));
        });
    bench.counters["selected"] = s.model.Members.SetCounts[0];
}

}  // namespace

BENCHMARK(PickInFrontView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PickIn3DView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RectangleSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
