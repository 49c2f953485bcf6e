// The Plot window's redraw of the 10,000-member building frame (4 by 44 bays, 16 storeys,
// bases fixed, floor loads on every beam) in the parallel 3D view, into a 1600 x 1000
// surface through the drawing context: the moment diagram and the deflected shape, and
// the moment plot with its members rendered as solids along the deflected shape (every
// redraw builds the scene of 7 rings per member afresh and shades it). The first redraw
// of a case records each diagram's picture; every later one (a repaint, a zoom, a pan)
// replays it. The first redraws run with the diagrams worked out on one thread and on one
// per core (the argument: threads, 0 for one per core). Counters: target_ms (the 50 ms a
// redraw may take), plain_s (the Plot window's plain redraw: the same structure drawn
// without a diagram, timed after each redraw in the same run) and ratio (redraw / plain
// redraw); for the diagrams also qpainter_s (QPainter drawing what a replay draws, where it
// draws it: its lines, fills and texts caught once at the window's pixels, timed after each
// redraw), qpainter_ratio (redraw / that) and, should a replay draw records of other kinds,
// qpainter_skipped (how many the yardstick leaves out); for the rendered plot faces (of the scene)
// and paths_s (the rings' places alone, read from the results for every member).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "analysis/RunAnalysis.h"
#include "core/threads/WorkerPool.h"
#include "bench/support/BeamSection.h"
#include "bench/support/BuildingModel.h"
#include "bench/support/DrawingBench.h"
#include "bench/support/QPainterRecords.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "plot/PlotWindowDrawing.h"
#include "plot/RenderedSolids.h"
#include "views/ColourSettings.h"
#include "views/RenderedMembers.h"
#include "results/MemberResultsSource.h"
#include "sections/SectionLibrary.h"
#include "views/StructureDrawing.h"
#include "views/TextRuns.h"
#include "views/ViewStateProjection.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr double kTargetMs = 50.0;

struct TAnalysedBuilding {
    TFrameModel model;
    TSectionLibrary sections;
    TResultsStore store;
    TModelBox box{};
    TViewState view = CreateViewState({0, 0, kWidth, kHeight}, false);
    TPlotState plot;
    TDisplayFlags flags;
    TNumericsFormat numbers;
    std::unique_ptr<TStoreResultsSource> source;
    std::unique_ptr<TModelMemberActions> actions;
    TViewPoints points;
    TTextRuns reactionTexts;
    TColourSettings colours;
    TRenderSettings render;
    TSceneRenderer renderer{ViewKind::Plot};
};

TAnalysedBuilding& Building() {
    static const std::unique_ptr<TAnalysedBuilding> building = [] {
        auto b = std::make_unique<TAnalysedBuilding>();
        TFrameModel& model = b->model;
        b->box = bench::LoadTenThousandMemberBuilding(model);
        bench::LoadUniversalBeam(b->sections);
        // Rendered as the I section it is, 530 deep and 210 wide.
        b->sections.GetGroup(1).shape = kShapeISection;
        b->sections.GetGroup(1).Section(1).SetField(kPropD, 0.53);
        b->sections.GetGroup(1).Section(1).SetField(kPropB, 0.21);
        model.ComputeMemberGeometry(true);
        int number = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        for (int m = 1; m <= model.Members.Count(); ++m) {
            TMember& r = model.Members.At(m);
            r.Section = {1, 1};
            const TPoint3D a = model.Joints.At(r.EndJoint(1)).Position, e = model.Joints.At(r.EndJoint(2)).Position;
            if (a.y == e.y) model.LoadCases.Case(number).AddMemberLoad(m, 14, 0, 0, -12e3, -12e3, 0, false, r.Length);
        }
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (model.Joints.At(j).Position.y == b->box[1]) model.SetJointRestraint(j, {1, 1, 1, 1, 1, 1});
        TAnalysisRun run;
        run.showMessages = false;
        RunAnalysis(model, b->sections, b->store, run, TAnalysisRequest{});
        b->source = std::make_unique<TStoreResultsSource>(model, b->store);
        b->actions = std::make_unique<TModelMemberActions>(model, b->sections, *b->source);
        SetProjectionType(b->view, k3DView);
        b->view.SetRotation(35, -35, 0);
        ZoomViewToRect(b->view, {b->box[3], b->box[0], b->box[4], b->box[1], b->box[5], b->box[2]});
        InitPlotDefinitions(b->plot);
        b->points.UpdateAll(model, TViewStateProjection(b->view, true));
        return b;
    }();
    return *building;
}

// One redraw of the shown kind; `fresh` frees the case's pictures first, as a new
// analysis does; `rendered` draws the members as solids along the deflected shape in
// place of the diagram, with the reactions over them; `workers` work out the diagrams
// (null: the plot's own); `caught` (when given) records what the diagrams draw, at the
// window's pixels, in place of drawing it.
double Redraw(QImage& image, int kind, bool fresh, bool rendered = false, const TWorkerPool* workers = nullptr,
              TgmPicture* caught = nullptr) {
    TAnalysedBuilding& b = Building();
    b.plot.ShownDiagramKind = kind;
    const ResultKey key{0, 0, 1};
    if (fresh) b.plot.DiagramTables.ClearAll();
    const Clock::time_point start = Clock::now();
    {
        TPlotDrawing drawing{b.model, b.store, *b.actions, b.plot, b.flags, b.numbers, key, TClipping{}};
        drawing.table = ShownDiagramTable(b.plot, b.model, b.store, key);
        drawing.reactionTexts = &b.reactionTexts;
        drawing.solids = drawing.solidsShowOverlay = rendered;
        drawing.workers = workers;
        TDrawDevice device(image);
        TDrawContext dc;
        TDrawScope scope(&dc, &device);
        b.view.SetDrawContext(&dc);
        b.plot.DiagramHeight = ComputeStandardDiagramHeight(b.plot, b.view, b.box);
        if (rendered) {
            const TStructureScene structure{b.model, b.sections, {ViewKind::Plot, b.view, b.points}, {1, &b.points}};
            const TModelScene scene{structure, b.flags, b.colours, b.view, b.numbers, true};
            TDeflectedSolids shape(drawing, b.view);
            TRenderPass pass{dc, b.view, b.renderer, b.render, nullptr, {}, &shape};
            BuildRenderScene(ViewKind::Plot, scene, pass);
        }
        if (caught && caught->BeginRecording({0, 0, kWidth, kHeight}, true, &dc)) {
            DrawPlotDiagrams(drawing, *CurrentDrawContext(), b.view, b.box);
            caught->Close();
        } else {
            DrawPlotDiagrams(drawing, dc, b.view, b.box);
        }
        b.view.SetDrawContext(nullptr);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The deflected shape's rings of every member alone: what the scene reads of the results.
double SolidPaths() {
    TAnalysedBuilding& b = Building();
    TPlotDrawing drawing{b.model, b.store, *b.actions, b.plot, b.flags, b.numbers, ResultKey{0, 0, 1}, TClipping{}};
    drawing.table = ShownDiagramTable(b.plot, b.model, b.store, drawing.key);
    return bench::SecondsOf([&] {
        TDeflectedSolids shape(drawing, b.view);
        TSolidPath path;
        for (int m = 1; m <= b.model.Members.Count(); ++m) shape.Path(m, 0.0, true, path);
    });
}

// The Plot window's redraw without a diagram: its structure, in its own colours.
double PlainRedraw(QImage& image) {
    TAnalysedBuilding& b = Building();
    const TStructureScene scene{b.model, b.sections, {ViewKind::Plot, b.view, b.points}, {1, &b.points}};
    return bench::SecondsOf([&] {
        TDrawDevice device(image);
        TDrawContext dc;
        TDrawScope scope(&dc, &device);
        DrawFrameStructure(dc, scene);
    });
}

void RunRedraws(benchmark::State& state, int kind, bool fresh, const TWorkerPool* workers = nullptr) {
    static char name[] = "bench_plot_diagrams";
    bench::StartOffscreenQt(name);
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    Redraw(image, kind, false);  // the building, its analysis and the first pictures
    TgmPicture caught;
    Redraw(image, kind, false, false, nullptr, &caught);
    const bench::TQPainterRecords qpainter(caught, image.logicalDpiY());
    bench::TimeAgainstYardsticks(state, [&] { return Redraw(image, kind, fresh, false, workers); },
                                 {{"plain_s", "ratio", [&] { return PlainRedraw(image); }},
                                  {"qpainter_s", "qpainter_ratio", [&] { return qpainter.Draw(image); }}});
    if (qpainter.Skipped() > 0) state.counters["qpainter_skipped"] = qpainter.Skipped();
    state.counters["target_ms"] = kTargetMs;
    if (workers) state.counters["threads"] = workers->Threads();
    QImage shot = bench::WhiteSurface(kWidth, kHeight);
    Redraw(shot, kind, fresh, false, workers);
    bench::Shot(shot, kind == kDeflectionDiagram ? "bench-plot-deflected-shape" : "bench-plot-moments");
}

void RenderedMomentRedraw(benchmark::State& state) {
    static char name[] = "bench_plot_diagrams";
    bench::StartOffscreenQt(name);
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    Building().render.RenderMembers = 1;
    Redraw(image, 1, false, true);
    bench::TimeAgainstYardstick(
        state, "plain_s", [&] { return Redraw(image, 1, false, true); }, [&] { return PlainRedraw(image); });
    state.counters["target_ms"] = kTargetMs;
    state.counters["faces"] = Building().renderer.FaceCount();
    state.counters["paths_s"] = SolidPaths();
    QImage shot = bench::WhiteSurface(kWidth, kHeight);
    Redraw(shot, 1, false, true);
    bench::Shot(shot, "bench-plot-rendered-moments");
}

// The argument: 1 with the support reactions drawn over the diagram (as the window starts),
// 0 with them turned off (the diagram's picture alone).
void Replays(benchmark::State& state, int kind) {
    TDisplayFlags& flags = Building().flags;
    const int32_t saved = flags.forceReactions;
    flags.forceReactions = static_cast<int32_t>(state.range(0));
    RunRedraws(state, kind, false);
    flags.forceReactions = saved;
}
void MomentDiagramRedraw(benchmark::State& state) { Replays(state, 1); }
void DeflectedShapeRedraw(benchmark::State& state) { Replays(state, kDeflectionDiagram); }
void FirstRedraws(benchmark::State& state, int kind) {
    const TWorkerPool workers(static_cast<int>(state.range(0)));
    RunRedraws(state, kind, true, &workers);
}
void MomentDiagramFirstRedraw(benchmark::State& state) { FirstRedraws(state, 1); }
void DeflectedShapeFirstRedraw(benchmark::State& state) { FirstRedraws(state, kDeflectionDiagram); }

}  // namespace

BENCHMARK(MomentDiagramRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);
BENCHMARK(DeflectedShapeRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);
BENCHMARK(RenderedMomentRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MomentDiagramFirstRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(1)->Arg(0);
BENCHMARK(DeflectedShapeFirstRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Arg(1)->Arg(0);
