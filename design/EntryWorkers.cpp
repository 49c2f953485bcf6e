#include "design/EntryWorkers.h"

#include <algorithm>
#include <optional>

#include "core/threads/WorkerPool.h"
#include "design/DesignCheck.h"
#include "design/codes/CheckContext.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "report/CalcLog.h"
#include "report/LogRecording.h"

namespace bw {

namespace {

// Entries a thread takes at a time: up to 16, fewer when the entries are few enough that
// larger turns would leave threads idle at the end (auto design's entries are long).
constexpr int kMostPerTurn = 16;
constexpr int kTurnsPerThread = 16;
// Entries in work or waiting per thread: two of the largest turns in hand for every thread
// while the caller takes the entries in order, however small the turns, so that a thread
// held up (another program on its core) does not soon keep the others waiting for its
// turn to be taken; few enough that the kept log rows stay small (about 20 MB on 15
// threads at the Detailed level).
constexpr int kPlacesPerThread = 2 * kMostPerTurn;

}  // namespace

struct TEntryWorkers::TWorker {
    TWorker(TEntryWorkers& run, int worker, std::unique_ptr<TCodeChecker> copy)
        : actions(run.ctx_.Actions.Sibling()),
          dispatch(checkers, run.ctx_.Model, run.ctx_.Sections),
          ctx{run.ctx_.Model, run.ctx_.Sections, run.ctx_.Results, actions, log, run.ctx_.Settings,
              run.ctx_.Figures, run.ctx_.LoadIndexes} {
        own = copy != nullptr;
        if (own) checkers.Replace(dispatch.Code(), std::move(copy));
        log.SetLogLevel(run.ctx_.Log.GetLogLevel());
        log.UseNumbers(run.ctx_.Log.Numbers());
        if (run.ctx_.Log.GetCurrentReportView() != nullptr) log.SetCurrentReportView(&view);
        // The caller's worker asks the run's own poll (it takes the user's Escape); the
        // others hear the stop it passes on.
        std::atomic<bool>& stop = run.stop_;
        if (worker == 0) {
            TDesignRunControl& control = run.ctx_.Run;
            ctx.Run = TDesignRunControl(
                [&control, &stop] {
                    if (control.Poll()) stop.store(true, std::memory_order_relaxed);
                    return stop.load(std::memory_order_relaxed);
                },
                {});
        } else {
            ctx.Run = TDesignRunControl([&stop] { return stop.load(std::memory_order_relaxed); }, {});
        }
    }

    TCodeDispatch& Dispatch(TCodeDispatch& run) { return own ? dispatch : run; }

    TCodeCheckers checkers;
    bool own = false;
    TModelMemberActions actions;
    TRecordingReportView view;
    TCalcLog log;
    TCodeDispatch dispatch;
    TCheckContext ctx;
};

// One place's entry as its worker left it.
struct TEntryWorkers::TOutcome {
    int worker = 0;
    std::optional<TDesignRecord> record;
    bool goesOn = true;
    bool cutShort = false;
    TLogRecording log;
};

TEntryWorkers::TEntryWorkers(TCodeDispatch& dispatch, TCheckContext& ctx, int threads)
    : dispatch_(dispatch), ctx_(ctx) {
    std::unique_ptr<TCodeChecker> first = dispatch.Checker().WorkerCopy();
    // A code that cannot run side by side, or a run that collects its figures, takes one
    // worker: the code's own checker.
    if (!first || ctx.Figures != nullptr) threads = 1;
    pool_ = std::make_unique<TWorkerPool>(threads);
    // Every static case's load index made once here: the workers only read them.
    for (const ResultKey& key : ctx.Settings.Keys) ctx.LoadIndexOf(ctx.StaticCaseOf(key));
    const bool copies = first != nullptr;
    for (int w = 0; w < pool_->Threads(); ++w) {
        std::unique_ptr<TCodeChecker> copy = w == 0 ? std::move(first) : nullptr;
        if (copies && w > 0) copy = dispatch.Checker().WorkerCopy();
        workers_.push_back(std::make_unique<TWorker>(*this, w, std::move(copy)));
    }
}

TEntryWorkers::~TEntryWorkers() = default;

int TEntryWorkers::Threads() const { return pool_->Threads(); }

int TEntryWorkers::Places() const { return kPlacesPerThread * pool_->Threads(); }

bool TEntryWorkers::Run(const std::vector<int>& entries, const std::function<bool(TEntryWork&, int)>& work,
                        const std::function<bool(int, int)>& take) {
    const int count = static_cast<int>(entries.size());
    const int threads = pool_->Threads();
    const int grain = std::clamp(count / (kTurnsPerThread * threads), 1, kMostPerTurn);
    const int places = std::clamp(Places(), 1, std::max(count, 1));
    std::vector<TOutcome> outcomes(static_cast<std::size_t>(places));
    stop_.store(ctx_.Run.Stopped());
    if (ctx_.Run.Stopped()) return count == 0;
    const auto form = [&](int i, int place, int worker) {
        TOutcome& out = outcomes[static_cast<std::size_t>(place)];
        TWorker& w = *workers_[static_cast<std::size_t>(worker)];
        const int entry = entries[static_cast<std::size_t>(i)];
        out.worker = worker;
        out.goesOn = true;
        out.cutShort = false;
        out.log.Clear();
        out.record.reset();
        if (w.ctx.Run.Stopped()) {
            out.cutShort = true;
            return;
        }
        if (const TDesignRecord* stored = w.ctx.Record(entry)) out.record = *stored;
        w.view.Recording().Clear();
        TEntryWork entryWork{w.Dispatch(dispatch_), w.ctx, w.view.Recording(), place};
        {
            const TEntryScope scope(w.ctx, entry, out.record ? &*out.record : nullptr);
            out.goesOn = work(entryWork, entry);
        }
        out.cutShort = out.goesOn && w.ctx.Run.Stopped();
        out.log.Swap(w.view.Recording());
    };
    const auto draw = [&](int i, int place) {
        TOutcome& out = outcomes[static_cast<std::size_t>(place)];
        if (out.cutShort) return false;
        const int entry = entries[static_cast<std::size_t>(i)];
        TWorker& w = *workers_[static_cast<std::size_t>(out.worker)];
        if (out.record) {
            if (TDesignRecord* stored = ctx_.Record(entry)) *stored = std::move(*out.record);
        }
        if (w.own) dispatch_.Checker().TakeEntryResults(w.dispatch.Checker(), entry);
        if (TCalcReportView* view = ctx_.Log.GetCurrentReportView()) out.log.PlayInto(*view);
        ctx_.Run.Stage(1);
        const bool more = take(entry, place) && out.goesOn;
        if (ctx_.Run.Poll()) stop_.store(true, std::memory_order_relaxed);
        return more && !stop_.load(std::memory_order_relaxed);
    };
    return FormInOrder(*pool_, count, places, form, draw, grain);
}

bool CheckEntries(TCodeDispatch& dispatch, TCheckContext& ctx, const std::vector<int>& entries, int threads) {
    TEntryWorkers workers(dispatch, ctx, threads);
    std::vector<std::string> warnings(static_cast<std::size_t>(workers.Places()));
    return workers.Run(
        entries,
        [&warnings](TEntryWork& w, int entry) {
            std::string& warning = warnings[static_cast<std::size_t>(w.Place)];
            warning.clear();
            TDesignCheck check(w.Dispatch, w.Context);
            check.RunOnWorker([&warning](const std::string& text) { warning = text; }, &w.Recording);
            int failed = 0;
            return check.CheckDesignEntry(entry, failed, 0) != 0;
        },
        [&warnings](int, int place) {
            const std::string& warning = warnings[static_cast<std::size_t>(place)];
            if (!warning.empty()) plat::ShowWarning(warning);
            return true;
        });
}

}  // namespace bw
