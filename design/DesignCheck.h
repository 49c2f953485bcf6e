#pragma once
// The check of one design entry against the model's design code: its design constraints
// (section size limits), then load case by load case the serviceability and the strength
// check kinds through the code dispatch. It writes the entry's calculation log, keeps the
// largest utilisation and its governing load case per kind in the entry's design record,
// and tells whether the entry failed. The Check command and auto design both run it.
#include <cstdint>
#include <functional>
#include <string>

#include "design/codes/CheckContext.h"
#include "design/codes/CodeDispatch.h"

namespace bw {

class TLogRecording;

class TDesignCheck {
public:
    // `ctx` carries the run's settings (kinds, keys, flags); its log gets the rows.
    TDesignCheck(TCodeDispatch& dispatch, TCheckContext& ctx);
    ~TDesignCheck();
    TDesignCheck(const TDesignCheck&) = delete;
    TDesignCheck& operator=(const TDesignCheck&) = delete;

    // 1 when the entry was checked (also after an abort, which finishes the current load
    // case), 0 when it could not be (no design data or record, or the entry cannot be
    // designed: the message is shown); the caller stops its run on 0. `design` 1 for auto
    // design. `failed` ends 1 when the entry failed.
    int CheckDesignEntry(int entry, int& failed, int design);
    // Every kind of the strength (1) or serviceability (0) pass for one load case.
    void CheckEntryForLoadCase(int entry, const ResultKey& key, uint32_t kinds, int strength, int design);
    // The enabled constraints of the entry; `failed` 1 when any failed. Auto design calls
    // it to refuse a trial section before its load cases.
    void CheckDesignConstraints(int entry, int& failed);
    // Each true when the constraint fails.
    bool CheckConstraintMaxDepth(int entry);
    bool CheckConstraintMinDepth(int entry);
    bool CheckConstraintMaxWidth(int entry);
    bool CheckConstraintMinWidth(int entry);

    // Auto design warns of a left-out load case once per run: it shares its run's flag,
    // set at the start of the run, which the first warning clears.
    void ShareWarnOnce(bool& pending) { warnOnce_ = &pending; }
    // A worker's check: its warnings go to `warn` rather than to the screen, and its
    // section pictures are drawn when `recording` is played, on the thread that plays it
    // (a picture is drawn through the current drawing context).
    void RunOnWorker(std::function<void(const std::string&)> warn, TLogRecording* recording) {
        warn_ = std::move(warn);
        recording_ = recording;
    }
    // The skip warning's item of the last load case the last check left out; 0 when it
    // left none out.
    int LeftOutReason() const { return leftOutReason_; }

    // The design member rules on the entry again; false with the reason when it breaks one.
    bool ValidateDesignEntry(int entry, std::string& reason) const;

private:
    bool CheckSizeConstraint(int entry, int i);
    void CheckConstraintsOfEntry(int entry, int& failed, int design);
    void CheckLoadCase(int entry, int p, int& failed, int design);
    void LogSectionPicture(const TDesignRecord& record);
    // The entry's check is not complete: its overall value names the case as one that
    // could not be worked out.
    void MarkIncomplete(int entry, const ResultKey& key);

    TCodeDispatch& dispatch_;
    TCheckContext& ctx_;
    void Warn(const std::string& text) const;

    bool* warnOnce_ = nullptr;
    std::function<void(const std::string&)> warn_;
    TLogRecording* recording_ = nullptr;
    int leftOutReason_ = 0;
    ResultKey leftOutKey_;
    std::function<void(int)> previousMark_;
};

}  // namespace bw
