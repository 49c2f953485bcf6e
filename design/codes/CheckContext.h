#pragma once
// What a code's checker works on while the check driver runs it: the model with its design
// records, the section library, the results and the member actions of the analysed load
// cases, the calculation log and the settings of the run, the entry being checked as it
// was found once for its check, and how the run hears of a stop. The driver makes one for
// a run and hands it to every call of the checker.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/AbortPoll.h"
#include "mechanics/results/ResultKey.h"
#include "model/design/DesignEntries.h"

namespace bw {

class TCalcLog;
class TCaseLoadIndex;
class TEntryCaseActions;
class TFrameModel;
class TModelMemberActions;
class TResultsStore;
class TSectionLibrary;
struct TDesignRecord;
struct TResultExtremes;

// The most load cases a check run takes, and so the size of its per-case flags.
constexpr int kMaxCheckKeys = 100;

// What the Check dialog or auto design chose: the check kinds (bit k for kind k), the load
// cases in order, and per position p (from 0) whether the case is checked for strength and
// for serviceability.
struct TDesignCheckSettings {
    uint32_t Kinds = 0;
    std::vector<ResultKey> Keys;
    std::array<uint8_t, kMaxCheckKeys> Strength{};
    std::array<uint8_t, kMaxCheckKeys> Serviceability{};
};

// What a check worked out for one kind of one load case, in SI units: the verification
// tool collects them to compare checks with hand-worked examples; a check run of the
// program collects none.
struct TCheckFigure {
    int Entry = 0;
    ResultKey Key;
    int Kind = 0;
    // What the capacity is, as the code names it ("phi Msx", "fb").
    std::string Name;
    double Capacity = 0.0;
    double Action = 0.0;
    double Ratio = 0.0;
};

class TCheckFigures {
public:
    virtual ~TCheckFigures() = default;
    virtual void Add(const TCheckFigure& figure) = 0;
};

// How a check or design run hears that the user stopped it and tells how far it got: the
// command that starts the run owns the progress window and the busy state behind the poll
// and the stage callback. Without them the run goes to its end and tells nobody.
class TDesignRunControl {
public:
    TDesignRunControl() = default;
    // `stage` hears the steps done since it was last called (the progress window's units).
    TDesignRunControl(TAbortPoll abort, std::function<void(int)> stage)
        : abort_(std::move(abort)), stage_(std::move(stage)) {}

    // Asks the poll; once it said stop, the run stays stopped.
    bool Poll() {
        if (!stopped_ && abort_) stopped_ = abort_();
        return stopped_;
    }
    // What the polls said so far, without asking again.
    bool Stopped() const { return stopped_; }
    // The run stops as if the user had asked (an entry that cannot be designed).
    void Stop() { stopped_ = true; }
    // A new run of the same control starts unstopped.
    void Restart() { stopped_ = false; }
    void Stage(int steps) const {
        if (stage_) stage_(steps);
    }

private:
    TAbortPoll abort_;
    std::function<void(int)> stage_;
    bool stopped_ = false;
};

struct TCheckContext {
    TFrameModel& Model;
    const TSectionLibrary& Sections;
    const TResultsStore& Results;
    TModelMemberActions& Actions;
    TCalcLog& Log;
    const TDesignCheckSettings& Settings;
    // The verification tool's collection; nullptr in the program.
    TCheckFigures* Figures = nullptr;
    // The member loads of each static case by member, made when a check first reads the
    // case: a run over every entry then reads each member's own loads only. The loads
    // stay as they are during a run; a case whose load counts changed is indexed again.
    struct TLoadIndexOfCase {
        int memberLoads = -1, thermalLoads = -1;
        std::shared_ptr<const TCaseLoadIndex> index;
    };
    mutable std::map<int, TLoadIndexOfCase> LoadIndexes{};
    TDesignRunControl Run{};
    // The entry a TEntryScope found, with its design record; none outside a scope.
    const TDesignEntry* ScopedEntry = nullptr;
    TDesignRecord* ScopedRecord = nullptr;
    // What Entry(k) found outside a scope, found again on every such call.
    mutable std::optional<TDesignEntry> UnscopedEntry{};
    // The actions CaseActions set up for the scoped entry, one per key (auto design's trials
    // read them again); a new entry scope lets them go.
    mutable std::vector<std::shared_ptr<TEntryCaseActions>> KeptCaseActions{};

    // Entry position k: the scope's when it found k, else found now from the model.
    const TDesignEntry& Entry(int k) const;
    // The design record of entry position k; nullptr when it has none.
    TDesignRecord* Record(int k) const;
    // Stores the utilisation of check kind `kind` for the load case of `key` when it is the
    // largest so far (UpdateGoverning), clamped to what the record holds.
    void RecordUtilisation(int k, int kind, int percent, const ResultKey& key) const;
    // The static load case a key stands for (linear or nonlinear static); 0 for a mode
    // shape, a time-history item or a case the model does not have.
    int StaticCaseOf(const ResultKey& key) const;
    // The load index of static case c; nullptr for a case the model does not have.
    const TCaseLoadIndex* LoadIndexOf(int c) const;
    // The actions along entry position k for the key as the checks read them, its members
    // with the design section of its record; set up once for each key of the scoped entry,
    // and again at every call outside its scope.
    TEntryCaseActions& CaseActions(int k, const ResultKey& key) const;
    // The extremes of a result kind along entry position k at the check stations, the
    // entry's members read with the design section of its record.
    TResultExtremes ActionExtremes(int k, const ResultKey& key, int kind) const;
    // The key's allowable stress factor: its static case's, 1 for any other key.
    double AllowableStressFactor(const ResultKey& key) const;
    // Hands the figures of a check to the collection, when there is one; the ratio is
    // action over capacity.
    void ReportFigure(int k, const ResultKey& key, int kind, const std::string& name, double capacity,
                      double action) const;
};

// Entry position k found once, with its design record, for as long as the scope lives:
// every read of the entry through the context takes what was found. The records must not
// be added to or removed meanwhile. A scope for the entry already found leaves it as it is.
class TEntryScope {
public:
    TEntryScope(TCheckContext& ctx, int k);
    // The same with `record` as the entry's design record (a worker's copy of it).
    TEntryScope(TCheckContext& ctx, int k, TDesignRecord* record);
    ~TEntryScope();
    TEntryScope(const TEntryScope&) = delete;
    TEntryScope& operator=(const TEntryScope&) = delete;

private:
    TCheckContext& ctx_;
    std::optional<TDesignEntry> entry_;
    const TDesignEntry* previousEntry_;
    TDesignRecord* previousRecord_;
};

}  // namespace bw
