#pragma once
// Sizing and freeing the result families of a store for a model, and the memory test
// before an analysis. A narrow view of the store and of the time-history results file,
// so that the rules can be tried on stores that refuse memory.
#include <cstdint>

#include "results/ResultsStore.h"

namespace bw {

class TFrameModel;

class TResultFamilyStore {
public:
    virtual ~TResultFamilyStore() = default;
    // True when the family was sized for the slots.
    virtual bool AllocateFamily(int family, int slots, int joints, int members) = 0;
    virtual void FreeFamily(int family) = 0;
    virtual int IsFamilyPresent(int family) const = 0;
};

// Any store with AllocateFamily (0 on success), FreeFamily and IsFamilyPresent.
template <class Store>
class TResultFamilyStoreOf : public TResultFamilyStore {
public:
    explicit TResultFamilyStoreOf(Store& store) : store_(store) {}
    bool AllocateFamily(int family, int slots, int joints, int members) override {
        return store_.AllocateFamily(family, slots, joints, members) == 0;
    }
    void FreeFamily(int family) override { store_.FreeFamily(family); }
    int IsFamilyPresent(int family) const override { return store_.IsFamilyPresent(family); }

private:
    Store& store_;
};

// The time-history results file beside the model.
class TResultsFileHandle {
public:
    virtual ~TResultsFileHandle() = default;
    // Deletes the file when one is open and resets the object.
    virtual void Discard() = 0;
    // Resets the object; the file on disk stays.
    virtual void Reset() = 0;
};

// Slots of family 0 beyond the static cases: 3 when static envelopes are kept.
int MemberEnvelopeSlotCount(bool envelopes);
// The static family is sized for the model's cases (and the envelopes), the modes for
// `modeCount` shapes; other kinds need nothing.
bool AllocateResultFamily(const TFrameModel& model, TResultFamilyStore& store, int modeCount, int kind,
                          bool envelopes = false);
bool AllocateTimeHistoryResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                                int kind);
void FreeResultsFamily(TResultFamilyStore& store, int kind);
void FreeTimeHistoryResults(TResultFamilyStore& store, TResultsFileHandle& file, int kind);
void FreeResultFamilies(TResultFamilyStore& store, TResultsFileHandle& file, bool statics, bool timeHistory,
                        bool modes);
// The bytes of one slot of results (a case's or a mode's) for the counts.
uint64_t ResultSlotBytes(int joints, int members);
// The bytes the flagged families take for the model's counts, sized as above.
uint64_t ResultBytesNeeded(const TFrameModel& model, int modeCount, bool statics, bool timeHistory, bool modes,
                           bool envelopes = false);
// The memory results can have now: what the system has free, its swap included, within
// the process's address-space limit; 0 when the system does not tell.
uint64_t AvailableResultMemory();
// Whether the flagged families fit in `available` bytes (0: not known, so they may).
bool ResultMemoryFits(const TFrameModel& model, int modeCount, bool statics, bool timeHistory, bool modes,
                      bool envelopes, uint64_t available);
// Memory test: false at once when the families do not fit in `available`, so that a
// model too large for the machine is refused before any work; otherwise allocates the flagged families and frees them again, true only when every
// allocation succeeded. Nothing stays allocated.
bool CanAllocateResults(const TFrameModel& model, TResultFamilyStore& store, TResultsFileHandle& file,
                        int modeCount, bool statics, bool timeHistory, bool modes, bool envelopes = false,
                        uint64_t available = AvailableResultMemory());

}  // namespace bw
