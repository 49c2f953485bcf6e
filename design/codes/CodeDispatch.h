#pragma once
// The code dispatch: how the check driver, the design tables and dialogs, auto design and
// the model's member edits reach the checker of the model's current design code without
// knowing which it is. A code without a checker gets the neutral answers (12 check kinds,
// no constraints, no grades, nothing checked). Design entries are named by their position
// (from 1) in the model's design entry list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/codes/CheckContext.h"
#include "design/codes/CodeCheckers.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

// The check results of entry position `entry` (0 every entry) for kind `kind` (0 every
// kind): the overall value and the kinds' values to 0, their recorded and designed bits
// cleared; entries without a record are skipped. Answers how many entries were cleared.
int ClearEntryDesignResults(TFrameModel& model, const TSectionLibrary& sections, int entry, int kind);

class TCodeDispatch {
public:
    // `markModified` marks the model modified in its document when the dispatch changes
    // stored design results.
    TCodeDispatch(TCodeCheckers& checkers, TFrameModel& model, const TSectionLibrary& sections,
                  std::function<void()> markModified = {})
        : checkers_(checkers), model_(model), sections_(sections), markModified_(std::move(markModified)) {}

    int Code() const;
    TCodeChecker& Checker() { return checkers_.For(Code()); }
    const TCodeChecker& Checker() const { return checkers_.For(Code()); }

    // ---- result stores
    // Sizes the current code's store; 0 when memory ran out.
    int ResizeDesignResults(int n);
    int RemoveDesignResult(int k);
    // ClearEntryDesignResults; the model marked modified when any entry was cleared.
    int ClearDesignResults(int entry, int kind);
    // The code made current, the design entry list rebuilt and the code's store sized to
    // the members (entries never outnumber them); with `rebuild` the design data switched on, every record's design lengths
    // recomputed, a record whose grade the code lacks given the code's grade and strengths
    // (its entry added to `regraded` when given) and every static case's allowable stress
    // factor back to 1; then every result cleared. 0 when memory ran out.
    int ResetDesignData(int code, bool rebuild, std::vector<int>* regraded = nullptr);

    // ---- check kinds
    int GetCheckKindCount() const { return Checker().CheckKindCount(); }
    int GetStrengthKindCount() const { return Checker().StrengthKindCount(); }
    int GetConstraintCount() const { return Checker().ConstraintCount(); }
    std::string GetCheckKindText(int kind) const { return Checker().CheckKindText(kind); }
    // Per position of the run's keys: the strength kinds when it is flagged for strength,
    // the serviceability kinds when it is flagged for serviceability.
    int GetDesignColumnCount(const TDesignCheckSettings& settings) const;

    // ---- steel standards and grades
    int GetDesignCodeOptionCount() const { return Checker().StandardCount(); }
    int GetSteelGradeCount(int standard) const;
    // "Other" for a text the code leaves empty.
    std::string GetSteelStandardName(int grade) const;
    std::string GetSteelGradeName(int grade) const;
    bool GetSteelGrade(int grade, double& fy, double& fu) const;
    // The first grade whose strengths match within a relative tolerance (1e-5, or 1e-4 for
    // a code with standards); `standard` 1..count searches that standard only, any other
    // value every standard from 1. 1 with the index, else 0 (index 0).
    int FindSteelGrade(double fy, double fu, int& index, int standard) const;
    // The last grade of that name; true when one was found.
    bool FindSteelGradeByName(const std::string& name, int& index) const;

    // ---- the run (the driver calls these; each asks the run's poll and indents the log)
    void CheckDesignKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind);
    void PrepareEntry(TCheckContext& ctx, int entry, uint32_t kinds);
    int PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key);

    // ---- the section of an entry's design record
    // Empty when the record names no section.
    std::string GetMemberSectionName(int entry) const;
    // The section auto design chose, "-" when it chose none.
    std::string GetMemberDesignedSectionName(int entry) const;
    // Shape kind 1..13, 0 without a section.
    int GetMemberSectionShape(int entry) const;
    std::string GetMemberSectionShapeName(int entry) const;
    // Depth D and width B (properties 8 and 9) in metres, 0 without a section.
    double GetMemberSectionDepth(int entry) const;
    double GetMemberSectionWidth(int entry) const;
    double SectionDepth(SectionRef ref) const;
    double SectionWidth(SectionRef ref) const;

    TFrameModel& Model() { return model_; }
    const TSectionLibrary& Sections() const { return sections_; }

private:
    SectionRef DesignSectionOf(int entry) const;

    TCodeCheckers& checkers_;
    TFrameModel& model_;
    const TSectionLibrary& sections_;
    std::function<void()> markModified_;
};

}  // namespace bw
