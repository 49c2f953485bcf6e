/*
 * Sizes, frees and measures the result families of a store from the model's counts. The estimate
 * multiplies the slots of the flagged families by the bytes of one slot. CanAllocateResults
 * compares that with the available memory first and then tries the allocation for real, releasing
 * everything again. Time-history results also involve a file, which is discarded or merely reset
 * depending on the path.
 */
#include "results/ResultFamilies.h"

#include <sys/resource.h>

#include <algorithm>

#include "model/records/FrameModel.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {

constexpr int kEnvelopeSlots = 3;

}  // namespace

int MemberEnvelopeSlotCount(bool envelopes) { return envelopes ? kEnvelopeSlots : 0; }

bool AllocateResultFamily(const TFrameModel& model, TResultFamilyStore& store, int modeCount, int kind,
                          bool envelopes) {
    const int joints = model.Joints.Count(), members = model.Members.Count();
    switch (kind) {
        case ResultFamily::Static:
            // Envelope slots follow the cases: 4 load cases with envelopes take 7 slots.
            return store.AllocateFamily(ResultFamily::Static, model.LoadCases.Count() + MemberEnvelopeSlotCount(envelopes),
                                        joints, members);
        case ResultFamily::Modes:
            return store.AllocateFamily(ResultFamily::Modes, modeCount, joints, members);
        default: return true;
    }
}

bool AllocateTimeHistoryResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                                int kind) {
    if (kind != ResultFamily::TimeHistory) return true;
    // The old file goes before the allocation, so it is gone even when the store then refuses the
    // memory.
    file.Discard();
    return store.AllocateFamily(ResultFamily::TimeHistory, model.TimeHistoryCases.Count(), model.Joints.Count(),
                                model.Members.Count());
}

// Nonlinear results go with the static ones. Even for All the time-history family stays;
// FreeTimeHistoryResults has to be called for it.
void FreeResultsFamily(TResultFamilyStore& store, int kind) {
    if (kind == ResultFamily::Static || kind == ResultFamily::All) {
        store.FreeFamily(ResultFamily::Static);
        store.FreeFamily(ResultFamily::Nonlinear);
    }
    if (kind == ResultFamily::Modes || kind == ResultFamily::All) store.FreeFamily(ResultFamily::Modes);
}

void FreeTimeHistoryResults(TResultFamilyStore& store, TResultsFileHandle& file, int kind) {
    if (kind != ResultFamily::TimeHistory && kind != ResultFamily::All) return;
    store.FreeFamily(ResultFamily::TimeHistory);
    file.Reset();
}

void FreeResultFamilies(TResultFamilyStore& store, TResultsFileHandle& file, bool statics, bool timeHistory,
                        bool modes) {
    if (statics) FreeResultsFamily(store, ResultFamily::Static);
    if (timeHistory) FreeTimeHistoryResults(store, file, ResultFamily::TimeHistory);
    if (modes) FreeResultsFamily(store, ResultFamily::Modes);
}

uint64_t ResultSlotBytes(int joints, int members) {
    // Displacements and reactions (6 each) per joint, actions (12) and shapes (16) per
    // member, as the store sizes a slot.
    const uint64_t floats = 12 * uint64_t(std::max(joints, 0)) + 28 * uint64_t(std::max(members, 0));
    // 10 joints and 9 members give 120 + 252 = 372 floats, 1488 bytes at 4 bytes each, plus the
    // slot record. A negative count is taken as 0 above, as it would otherwise wrap to a huge
    // unsigned number.
    return floats * sizeof(float) + sizeof(TResultSlot);
}

uint64_t ResultBytesNeeded(const TFrameModel& model, int modeCount, bool statics, bool timeHistory, bool modes,
                           bool envelopes) {
    uint64_t slots = 0;
    if (statics) slots += uint64_t(std::max(model.LoadCases.Count() + MemberEnvelopeSlotCount(envelopes), 0));
    if (timeHistory) slots += uint64_t(std::max(model.TimeHistoryCases.Count(), 0));
    if (modes) slots += uint64_t(std::max(modeCount, 0));
    return slots * ResultSlotBytes(model.Joints.Count(), model.Members.Count());
}

uint64_t AvailableResultMemory() {
    uint64_t available = plat::ReadMemoryStatus().availVirtual;
    rlimit limit{};
    // When the system gave 0, the limit is used alone, since a minimum with 0 would read as not
    // known. The limit covers the whole address space, with what is already in use not subtracted,
    // so the result is an upper estimate.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        available = available == 0 ? limit.rlim_cur : std::min<uint64_t>(available, limit.rlim_cur);
    return available;
}

bool ResultMemoryFits(const TFrameModel& model, int modeCount, bool statics, bool timeHistory, bool modes,
                      bool envelopes, uint64_t available) {
    return available == 0 || ResultBytesNeeded(model, modeCount, statics, timeHistory, modes, envelopes) <= available;
}

bool CanAllocateResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                        int modeCount, bool statics, bool timeHistory, bool modes, bool envelopes, uint64_t available) {
    // Comes before the freeing, so a refusal on size leaves the existing results in place.
    if (!ResultMemoryFits(model, modeCount, statics, timeHistory, modes, envelopes, available)) return false;
    // From here on the flagged families' earlier results are lost, whatever the outcome.
    FreeResultFamilies(store, file, statics, timeHistory, modes);
    bool ok = true;
    if (statics) ok = AllocateResultFamily(model, store, modeCount, ResultFamily::Static, envelopes);
    // Asks the store directly, because AllocateTimeHistoryResults would also discard the results
    // file on disk.
    if (ok && timeHistory)
        ok = store.AllocateFamily(ResultFamily::TimeHistory, model.TimeHistoryCases.Count(), model.Joints.Count(),
                                  model.Members.Count());
    if (ok && modes) ok = AllocateResultFamily(model, store, modeCount, ResultFamily::Modes);
    // Runs after a failure too, releasing the families allocated before the one that was refused.
    FreeResultFamilies(store, file, statics, timeHistory, modes);
    return ok;
}

}  // namespace bw
