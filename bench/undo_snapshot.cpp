// Undo snapshots of a 50,000-member building frame: the time of one push (a step opened
// while another is pending: the pending snapshot goes into the history and the model is
// saved again) and of one Undo (the first, which pushes twice and puts a state back),
// and the bytes one snapshot holds against the model's own. With more than 1320 members
// the history keeps two entries, so the memory of Undo stays bounded by a few models.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/BuildingModel.h"
#include "resources/StringIds.h"
#include "tools/undo/UndoStack.h"

namespace {

constexpr int kStepName = 120;

double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

bw::TFrameModel& Building() {
    static bw::TFrameModel model;
    static const bool built = [] {
        bw::bench::LoadBuilding(model, bw::bench::MakeBuildingFrame(9, 44, 39));
        return true;
    }();
    (void)built;
    return model;
}

void ModelBytes(benchmark::State& state, const bw::TFrameModel& model) {
    const double before = HeapBytes();
    bw::TModelState snapshot;
    snapshot.TakeFromModel(model, {0, 0, 1}, bw::lists::General, kStepName);
    const double snapshotBytes = HeapBytes() - before;
    state.counters["members"] = model.Members.Count();
    state.counters["snapshot_MB"] = snapshotBytes / 1e6;
}

void PushStep(benchmark::State& state) {
    bw::TFrameModel& model = Building();
    bw::ResultKey key{0, 0, 1};
    bw::TModelUndoStack undo(model, key);
    undo.BeginStep(bw::lists::General, kStepName);
    for (auto _ : state) benchmark::DoNotOptimize(undo.BeginStep(bw::lists::General, kStepName));
    ModelBytes(state, model);
    state.counters["history"] = undo.Count();
    state.counters["limit"] = undo.Limit();
}

void FirstUndo(benchmark::State& state) {
    bw::TFrameModel& model = Building();
    bw::ResultKey key{0, 0, 1};
    bw::TModelUndoStack undo(model, key);
    for (auto _ : state) {
        state.PauseTiming();
        undo.BeginStep(bw::lists::General, kStepName);
        model.Joints.At(1).Position.x += 1.0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(undo.Undo());
    }
    ModelBytes(state, model);
    state.counters["history"] = undo.Count();
}

}  // namespace

BENCHMARK(PushStep)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstUndo)->Unit(benchmark::kMillisecond)->Iterations(10);
