// The structure pass of a model window on a 10,000-member building frame (4 by 44 bays,
// 16 storeys) in the parallel 3D view, into a 1600 x 1000 surface through the
// drawing context, against QPainter drawing the same 10,000 projected lines in one
// drawLines call, in the same run. The joints are projected once, as a window keeps
// them; the benchmark's time is the pass. Counters: qpainter_s (QPainter's time) and
// ratio (pass / QPainter). The second benchmark draws the joint markers as well.
//
// The Frame window's whole pass (marks, symbols, texts and glyphs over the structure)
// runs on the same building as an engineer would have it: fixed and pinned supports at
// the base, every beam pinned at its end 2, sections on the members and a load case, the
// display switches at their defaults; its second run turns the joint and member numbers
// on, so that the cost of the texts shows, against the plain pass in the same run
// (counters plain_s and ratio). The window keeps its texts prepared between redraws, as
// the Frame window does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/BuildingModel.h"
#include "bench/support/DrawingBench.h"
#include "bench/support/FrameWindowBench.h"
#include "graphics/DrawScopes.h"
#include "graphics/SymbolList.h"
#include "graphics/ViewExtents.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "views/FramePass.h"
#include "views/ModelScene.h"
#include "views/ModelSymbols.h"
#include "views/StructureDrawing.h"
#include "views/TextRuns.h"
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
    TModelTextRuns texts;
};

std::unique_ptr<TScene> NewBuilding(const bench::TBuildingFrame& frame) {
    auto s = std::make_unique<TScene>();
    bench::LoadBuilding(s->model, frame);
    return s;
}

// The 3D view fitted to the frame and the joints projected, as a window keeps them.
void FitAndProject(TScene& s) {
    TModelBox box = kEmptyModelBox;
    ComputeModelExtents(s.model, box);
    SetProjectionType(s.state, k3DView);
    s.state.SetRotation(35, -35, 0);
    ZoomViewToRect(s.state, {box[3], box[0], box[4], box[1], box[5], box[2]});
    s.points.UpdateAll(s.model, TViewStateProjection(s.state, true));
}

// One group of I-sections: a column and a beam, each in its own colour, D and B in metres.
void AddBuildingSections(TSectionLibrary& sections) {
    sections.SetGroupCount(1);
    TSectionGroup& group = sections.GetGroup(1);
    group.shape = kShapeISection;
    group.propertyMap.SetSize(kPropB);
    for (int p = 1; p <= kPropB; ++p) {
        group.AddField("");
        group.propertyMap[p - 1] = static_cast<int16_t>(p);
    }
    struct TSize {
        const char* name;
        double d, b;
        TColour colour;
    };
    const TSize sizes[] = {{"C1", 0.32, 0.31, {0xFFFF, 0, 0, 0}}, {"B1", 0.46, 0.19, {0, 0, 0xFFFF, 0}}};
    group.sections.SetSize(2);
    for (int i = 1; i <= 2; ++i) {
        TSection& section = group.Section(i);
        section.name = sizes[i - 1].name;
        section.colour = sizes[i - 1].colour;
        section.SetFieldCount(group.FieldCount());
        section.SetField(kPropD, sizes[i - 1].d);
        section.SetField(kPropB, sizes[i - 1].b);
    }
}

// The bare frame: joints and members only.
TScene& BareBuilding() {
    static const std::unique_ptr<TScene> scene = [] {
        std::unique_ptr<TScene> s = NewBuilding(bench::MakeBuildingFrame(4, 44, 16));
        FitAndProject(*s);
        return s;
    }();
    return *scene;
}

// The frame as it would be modelled: the base joints fixed and pinned in turn, sections
// on the members, every beam pinned at end 2, and one case of floor loads on the beams
// and wind at the joints.
TScene& DressedBuilding() {
    static const std::unique_ptr<TScene> scene = [] {
        const bench::TBuildingFrame frame = bench::MakeBuildingFrame(4, 44, 16);
        std::unique_ptr<TScene> s = NewBuilding(frame);
        TFrameModel& model = s->model;
        model.ComputeMemberGeometry(true);
        AddBuildingSections(s->sections);
        int base = 0;
        for (int j = 1; j <= model.Joints.Count(); ++j) {
            if (frame.equations[j - 1][0] > 0) continue;
            TSixFlags restrained;
            FillSixFlags(restrained, 1);
            if (base++ % 2 == 1) restrained[3] = restrained[4] = restrained[5] = 0;
            model.SetJointRestraint(j, restrained);
        }
        int caseNumber = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, caseNumber);
        TLoadCase& loads = model.LoadCases.Case(caseNumber);
        constexpr int16_t kGlobalYDistributed = 14;
        constexpr int16_t kGlobalX = 1;
        for (int m = 1; m <= model.Members.Count(); ++m) {
            const bool column = frame.members[m - 1].isColumn;
            model.SetMemberSection(s->sections, m, {1, column ? 1 : 2}, true);
            if (column) continue;
            TMember& beam = model.Members.At(m);
            beam.EndFixity.SetFixed(2, 5, false);
            beam.EndFixity.SetFixed(2, 6, false);
            loads.AddMemberLoad(m, kGlobalYDistributed, 0, 0, -12e3, -12e3, 0, false, beam.Length);
        }
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (frame.equations[j - 1][0] > 0) loads.AddJointLoad(j, 5e3, kGlobalX);
        FitAndProject(*s);
        return s;
    }();
    return *scene;
}

double DrawStructure(QImage& image, const TStructureSwitches& switches) {
    TScene& s = BareBuilding();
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

// The Frame window's redraw of the dressed building.
void DrawWholeFramePass(QImage& image, const TDisplayFlags& flags) {
    TScene& s = DressedBuilding();
    bench::DrawWholeFramePass(image, {s.model, s.sections, {ViewKind::Frame, s.state, s.points}, {1, &s.points}},
                              flags, &s.texts);
}

double DrawLinesDirectly(QImage& image) {
    TScene& s = BareBuilding();
    const TStructureScene scene{s.model, s.sections, {ViewKind::Frame, s.state, s.points}, {1, &s.points}};
    return bench::DrawMemberLinesWithQPainter(image, scene);
}

void StartQt() {
    static char name[] = "bench_structure";
    bench::StartOffscreenQt(name);
}

void Counts(benchmark::State& state, const TScene& scene) {
    state.counters["members"] = scene.model.Members.Count();
    state.counters["joints"] = scene.model.Joints.Count();
}

void StructureMembers(benchmark::State& state) {
    StartQt();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    TStructureSwitches switches;
    switches.joints = false;
    bench::TimeAgainstQPainter(
        state, [&] { return DrawStructure(image, switches); }, [&] { return DrawLinesDirectly(image); });
    Counts(state, BareBuilding());
}

void StructureMembersAndJoints(benchmark::State& state) {
    StartQt();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    for (auto _ : state) DrawStructure(image, TStructureSwitches{});
    Counts(state, BareBuilding());
}

// The building, the symbols and the window's first redraw (which prepares the texts)
// before the timing.
void PrepareFramePass(QImage& image, const TDisplayFlags& flags) {
    StartQt();
    DressedBuilding();
    bench::ModelSymbols();
    DrawWholeFramePass(image, flags);
}

// Labels off, restraints and releases on: the window's defaults.
void FramePass(benchmark::State& state) {
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    PrepareFramePass(image, TDisplayFlags{});
    for (auto _ : state) DrawWholeFramePass(image, TDisplayFlags{});
    Counts(state, DressedBuilding());
    state.counters["supports"] = DressedBuilding().model.Supports.Count();
}

void FramePassWithNumbers(benchmark::State& state) {
    TDisplayFlags flags;
    flags.jointNumbers = flags.memberNumbers = 1;
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    PrepareFramePass(image, flags);
    bench::TimeAgainstYardstick(
        state, "plain_s", [&] { return bench::SecondsOf([&] { DrawWholeFramePass(image, flags); }); },
        [&] { return bench::SecondsOf([&] { DrawWholeFramePass(image, TDisplayFlags{}); }); });
    QImage shot = bench::WhiteSurface(kWidth, kHeight);
    DrawWholeFramePass(shot, flags);
    bench::Shot(shot, "bench-frame-pass-with-numbers");
    Counts(state, DressedBuilding());
}

}  // namespace

BENCHMARK(StructureMembers)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(StructureMembersAndJoints)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(FramePass)->Unit(benchmark::kMillisecond);
BENCHMARK(FramePassWithNumbers)->Unit(benchmark::kMillisecond)->UseManualTime();
