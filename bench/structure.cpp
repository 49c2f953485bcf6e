// The structure pass of a model window on a 10,000-member building frame (4 by 44 bays,
// 16 storeys) in the parallel 3D view, into a 1600 x 1000 surface through the
// drawing context, against QPainter drawing the same 10,000 projected lines in one
// drawLines call, in the same run. The joints are projected once, as a window keeps
// them; the benchmark's time is the pass. Counters: qpainter_s (QPainter's time) and
// ratio (pass / QPainter). The second benchmark draws the joint markers as well.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLine>
#include <QPainter>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/BuildingModel.h"
#include "bench/support/DrawingBench.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "views/StructureDrawing.h"
#include "views/ViewStateProjection.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

struct TScene {
    TFrameModel model;
    TSectionLibrary sections;
    TViewState state = CreateViewState({0, 0, kWidth, kHeight}, false);
    TViewPoints points;
};

// Built once: the frame, the 3D view fitted to it and the projected joints.
TScene& Scene() {
    static const std::unique_ptr<TScene> scene = [] {
        auto s = std::make_unique<TScene>();
        const TModelBox box = bench::LoadTenThousandMemberBuilding(s->model);
        SetProjectionType(s->state, k3DView);
        s->state.SetRotation(35, -35, 0);
        ZoomViewToRect(s->state, {box[3], box[0], box[4], box[1], box[5], box[2]});
        s->points.UpdateAll(s->model, TViewStateProjection(s->state, true));
        return s;
    }();
    return *scene;
}

double DrawStructure(QImage& image, const TStructureSwitches& switches) {
    TScene& s = Scene();
    TStructureScene scene{s.model, s.sections, {ViewKind::Frame, s.state, s.points}, {1, &s.points}};
    scene.switches = switches;
    const Clock::time_point start = Clock::now();
    {
        TDrawDevice device(image);
        TDrawContext dc;
        TDrawScope scope(&dc, &device);
        DrawFrameStructure(dc, scene);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double DrawLinesDirectly(QImage& image) {
    TScene& s = Scene();
    TStructureScene scene{s.model, s.sections, {ViewKind::Frame, s.state, s.points}, {1, &s.points}};
    std::vector<QLine> lines;
    lines.reserve(static_cast<std::size_t>(s.model.Members.Count()));
    for (int m = 1; m <= s.model.Members.Count(); ++m) {
        const TScreenSegment seg = MemberScreenSegment(scene, m, 0);
        lines.emplace_back(seg.a.x, seg.a.y, seg.b.x, seg.b.y);
    }
    const Clock::time_point start = Clock::now();
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void StartQt() {
    static char name[] = "bench_structure";
    bench::StartOffscreenQt(name);
}

void Counts(benchmark::State& state) {
    state.counters["members"] = Scene().model.Members.Count();
    state.counters["joints"] = Scene().model.Joints.Count();
}

void StructureMembers(benchmark::State& state) {
    StartQt();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    TStructureSwitches switches;
    switches.joints = false;
    bench::TimeAgainstQPainter(
        state, [&] { return DrawStructure(image, switches); }, [&] { return DrawLinesDirectly(image); });
    Counts(state);
}

void StructureMembersAndJoints(benchmark::State& state) {
    StartQt();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    for (auto _ : state) DrawStructure(image, TStructureSwitches{});
    Counts(state);
}

}  // namespace

BENCHMARK(StructureMembers)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(StructureMembersAndJoints)->Unit(benchmark::kMillisecond)->Iterations(20);
