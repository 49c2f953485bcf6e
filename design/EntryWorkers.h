#pragma once
// Design entries checked or designed on the worker pool. Every worker has a checker of its
// own (a copy of the code's; the code's own, on one worker, for a code whose checks cannot
// run side by side), its own member actions, calculation log and check context. An entry
// is worked on one worker, in a copy of its design record, its log rows kept; the caller
// takes the entries in order: the record, the checker's store record of the entry and the
// log rows played into the run's report view, so that the model and the report read
// exactly as one thread writing them would leave them. The run's poll is asked by the
// caller, between the entries it takes and while it works an entry itself; a stop reaches
// every worker at its next poll, and an entry that it cut short is left as it was, with
// every entry after it.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "design/codes/CheckContext.h"
#include "design/codes/CodeDispatch.h"

namespace bw {

class TLogRecording;
class TWorkerPool;

// What the work on an entry uses: the worker's dispatch and context (its checker, log and
// entry scope), the recording its log writes into, and the place of the entry's output
// (0..Places()-1).
struct TEntryWork {
    TCodeDispatch& Dispatch;
    TCheckContext& Context;
    TLogRecording& Recording;
    int Place = 0;
};

class TEntryWorkers {
public:
    // `threads` < 1: one per core. `dispatch` and `ctx` are the run's: its checker's store,
    // its log's report view and its poll.
    TEntryWorkers(TCodeDispatch& dispatch, TCheckContext& ctx, int threads);
    ~TEntryWorkers();
    TEntryWorkers(const TEntryWorkers&) = delete;
    TEntryWorkers& operator=(const TEntryWorkers&) = delete;

    int Threads() const;
    // Entries being worked or waiting to be taken at once; the callers' outputs per place.
    int Places() const;

    // The entries in order: work(w, entry) on a worker answers false when the run is to
    // stop after that entry (it is still taken); take(entry, place) on the caller, after the
    // entry's record, store and log are in, answers false to stop. Every entry taken steps
    // the run's progress once. Answers whether every entry was taken.
    bool Run(const std::vector<int>& entries, const std::function<bool(TEntryWork&, int entry)>& work,
             const std::function<bool(int entry, int place)>& take);

private:
    struct TWorker;
    struct TOutcome;

    TCodeDispatch& dispatch_;
    TCheckContext& ctx_;
    std::unique_ptr<TWorkerPool> pool_;
    std::vector<std::unique_ptr<TWorker>> workers_;
    std::atomic<bool> stop_{false};
};

// The check of the entries in order on `threads` workers, each entry as
// TDesignCheck::CheckDesignEntry checks it; an entry that cannot be checked stops the run
// after its warning, shown on the caller. Answers whether every entry was checked.
bool CheckEntries(TCodeDispatch& dispatch, TCheckContext& ctx, const std::vector<int>& entries, int threads);

}  // namespace bw
