// Undo snapshots of a 50,000-member building frame: the time of one push (a step opened
// while another is pending: the pending snapshot goes into the history and the model is
// saved again) and of one Undo (the first, which pushes twice and puts a state back),
// and the bytes one snapshot holds against the model's own. With more than 1320 members
// the history keeps two entries, so the memory of Undo stays bounded by a few models.
// The yardstick, in the same run, is the model's joint and member records copied by their
// own lists, what any snapshot of the frame has to copy (counters records_s and ratio).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/BuildingModel.h"
#include "bench/support/Yardstick.h"
#include "resources/StringIds.h"
#include "tools/undo/UndoStack.h"

namespace {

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
    snapshot.TakeFromModel(model, {0, 0, 1}, bw::texts::General::FreeJoint);
    const double snapshotBytes = HeapBytes() - before;
    state.counters["members"] = model.Members.Count();
    state.counters["snapshot_MB"] = snapshotBytes / 1e6;
}

void CopyRecords(const bw::TFrameModel& model) {
    const bw::TRecordList<bw::TJoint> joints = model.Joints;
    const bw::TRecordList<bw::TMember> members = model.Members;
    benchmark::DoNotOptimize(joints.Count() + members.Count());
}

void PushStep(benchmark::State& state) {
    bw::TFrameModel& model = Building();
    bw::ResultKey key{0, 0, 1};
    bw::TModelUndoStack undo(model, key);
    undo.BeginStep(bw::texts::General::FreeJoint);
    bw::bench::TimeAgainst(
        state, "records", [&] { benchmark::DoNotOptimize(undo.BeginStep(bw::texts::General::FreeJoint)); },
        [&] { CopyRecords(model); });
    ModelBytes(state, model);
    state.counters["history"] = undo.Count();
    state.counters["limit"] = undo.Limit();
}

void FirstUndo(benchmark::State& state) {
    bw::TFrameModel& model = Building();
    bw::ResultKey key{0, 0, 1};
    bw::TModelUndoStack undo(model, key);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        undo.BeginStep(bw::texts::General::FreeJoint);
        model.Joints.At(1).Position.x += 1.0;
        const double t = bw::bench::SecondsOf([&] { benchmark::DoNotOptimize(undo.Undo()); });
        state.SetIterationTime(t);
        ours += t;
        theirs += bw::bench::SecondsOf([&] { CopyRecords(model); });
    }
    state.counters["records_s"] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = ours / theirs;
    ModelBytes(state, model);
    state.counters["history"] = undo.Count();
}

}  // namespace

BENCHMARK(PushStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
