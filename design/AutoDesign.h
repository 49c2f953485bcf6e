#pragma once
// Auto design: for each design entry with a member in the selection, the lightest section
// of its own section's group that passes the design constraints, the checker's sizing
// criterion and every enabled check becomes the record's best section; entries of one
// design group (same size-limit edit) then share the heaviest of their best sections. The
// members keep their sections: every designed record's trial section goes back to the
// entry's own when the run ends, an abort included.
#include <string>
#include <vector>

#include "design/codes/CheckContext.h"
#include "design/codes/CodeDispatch.h"
#include "design/EntryWorkers.h"
#include "sections/SectionRef.h"

namespace bw {

class TAutoDesign {
public:
    // The run's kinds and load cases are those of `ctx.Settings`; `selectionSet` names the
    // frame window's selection.
    TAutoDesign(TCodeDispatch& dispatch, TCheckContext& ctx, int selectionSet = 1);

    // The run's steps for the progress window: one per selected entry.
    int StepCount() const;
    // 1 when the run finished, 0 when it was stopped (the context's poll, or an entry that
    // cannot be designed). The entries are designed on `threads` workers (below 1: one per
    // core), each entry on one; the group's shared sections are settled afterwards. The
    // caller owns the progress window; the run writes its own log batch.
    int Run(int threads = 1);
    // Any design record changed, also by a run that was aborted: the model is to be
    // marked modified.
    bool ChangedRecords() const { return changed_; }
    // Sections tried for the entries of the last run (the final record not counted).
    int TrialCount() const { return trials_; }
    // The last message the run put on the status bar (empty when none): the progress
    // window puts the earlier text back when it closes, so the caller shows it again.
    const std::string& LastMessage() const { return lastMessage_; }

    // Section numbers 1..n of group g, heaviest first; the largest group's count.
    static std::vector<int> SectionsByMass(const TSectionLibrary& sections, int g);

private:
    struct Candidates {
        std::vector<std::vector<int>> byGroup;  // index g - 1
        int maxCount = 0;
    };
    // One entry's design on a worker, and what the caller takes of it in entry order.
    struct TEntryDesign {
        TEntryWork* work = nullptr;
        int trials = 0;
        bool changed = false;
        // The reason of the last trial's left-out load case; 0 when none.
        int leftOutReason = 0;
        // The warnings for the screen; the first is the left-out case's when skipWarned.
        std::vector<std::string> warnings;
        bool skipWarned = false;
        bool refused = false;  // the entry cannot be designed: the run stops
        std::string message;   // for the status bar
    };
    void BuildCandidates();
    bool IsSelected(int p) const;
    void DesignEntry(TEntryDesign& d, int p, int logLevel);
    void TakeEntry(const TEntryDesign& d);
    // The entry's search; true with `found` when a section passed.
    bool Search(TEntryDesign& d, int p, int g, int logLevel, SectionRef& found);
    bool TrySection(TEntryDesign& d, int p, SectionRef trial, int logLevel);
    void ApplyTrial(TEntryDesign& d, int p, SectionRef trial);
    static void RecordBest(TCheckContext& ctx, int p, SectionRef best);
    void ShareGroupSections();
    void RestoreSections();
    double Mass(SectionRef ref) const;
    void Say(const std::string& text);

    TCodeDispatch& dispatch_;
    TCheckContext& ctx_;
    int set_;
    Candidates candidates_;
    bool changed_ = false;
    int trials_ = 0;
    // The run warns of a load case left out once.
    bool warnPending_ = false;
    std::string lastMessage_;
};

}  // namespace bw
