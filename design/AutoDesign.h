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
#include "sections/SectionRef.h"

namespace bw {

class TAutoDesign {
public:
    // The run's kinds and load cases are those of `ctx.Settings`; `selectionSet` names the
    // frame window's selection.
    TAutoDesign(TCodeDispatch& dispatch, TCheckContext& ctx, int selectionSet = 1);

    // The run's steps for the progress window: per selected entry its load cases and, for
    // every section the largest group could try, the design columns.
    int StepCount() const;
    // 1 when the run finished, 0 when it was stopped (the context's poll, or an entry that
    // cannot be designed). The caller owns the progress window; the run writes its own log
    // batch.
    int Run();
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
    void BuildCandidates();
    bool IsSelected(int p) const;
    void DesignEntry(int p, int logLevel, int columns);
    // The entry's search; true with `found` when a section passed.
    bool Search(int p, int g, int logLevel, SectionRef& found, int& trials);
    bool TrySection(int p, SectionRef trial, int logLevel);
    void ApplyTrial(int p, SectionRef trial);
    void RecordBest(int p, SectionRef best);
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
    // The run warns of a load case left out once; the last trial's left-out reason.
    bool warnPending_ = false;
    int leftOutReason_ = 0;
    std::string lastMessage_;
};

}  // namespace bw
