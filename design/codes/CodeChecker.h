#pragma once
// The checker of one design code as the code dispatch and the check driver reach it. Each
// code with a checker (AS4100 and NZS3404, AIJ, ASD, the user code) derives from it in its
// own folder and is made by its factory (CodeCheckers.h); a code without a checker answers
// through the neutral checker, which checks nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/results/ResultKey.h"

namespace bw {

struct TCheckContext;
struct TDesignRecord;

class TCodeChecker {
public:
    virtual ~TCodeChecker() = default;

    // ---- the per-member result store (design entry positions from 1)
    // n records, new ones zeroed; 0 when memory ran out (the store keeps what it had and
    // records error code 8).
    virtual int ResizeResults(int n) = 0;
    // Removes record k; later records move down. 0 when memory ran out.
    virtual int RemoveResult(int k) = 0;
    // The design settings' reset: the store emptied and the code's settings to defaults.
    virtual void Reset() = 0;
    // The code's program-wide settings that its dialogs edit outside the model (AS4100's
    // capacity factors), for an undo step to keep and put back; none for most codes.
    virtual std::vector<double> ProgramWideValues() const { return {}; }
    // Values ProgramWideValues gave; a list of another length is ignored.
    virtual void SetProgramWideValues(const std::vector<double>& /*values*/) {}

    // ---- runs on several threads
    // A checker for one worker of a check or design run: the same settings and store, and
    // working state of its own. nullptr when the code's checks cannot run side by side
    // (the run then takes one worker, with this checker).
    virtual std::unique_ptr<TCodeChecker> WorkerCopy() const { return nullptr; }
    // What a worker copy kept in its store for entry position k, into this checker's store.
    virtual void TakeEntryResults(const TCodeChecker& /*worker*/, int /*k*/) {}

    // ---- check kinds and constraints
    // Kinds 1..CheckKindCount; kinds above StrengthKindCount are the serviceability kinds.
    virtual int CheckKindCount() const { return 12; }
    virtual int StrengthKindCount() const { return 12; }
    virtual int ConstraintCount() const = 0;
    // Kind 0 the overall value, -1 the design constraints where the code names them.
    virtual std::string CheckKindText(int kind) const = 0;
    // AS4100 and NZS3404: the limit-state layout of the log, a serviceability pass, the
    // section set-up per entry and the design actions per load case.
    virtual bool UsesLimitStates() const { return false; }

    // ---- steel standards and grades: grade g of standard s has index 100 s + g when the
    // code has standards, else g.
    virtual int StandardCount() const { return 0; }
    virtual int GradeCount(int /*standard*/) const { return 0; }
    // Texts as the code keeps them; the dispatch turns an empty one into "Other".
    virtual std::string StandardName(int /*grade*/) const { return {}; }
    virtual std::string GradeName(int /*grade*/) const { return {}; }
    // Yield and tensile strength in pascals; false for a grade the code does not have.
    virtual bool GradeStrengths(int /*grade*/, double& /*fy*/, double& /*fu*/) const { return false; }
    // Whether `grade` is one of the code's grades (grade 1 for a code without a table).
    bool HasGrade(int grade) const;
    // The code's first grade (101 with standards, else 1) with its strengths, in every
    // plate of the record.
    int DefaultGrade() const { return StandardCount() > 0 ? 101 : 1; }
    void ApplyRecordDefaults(TDesignRecord& record) const;

    // ---- one check run, in the order the driver calls them
    // Once per entry when a load case is flagged for strength (limit-state codes only).
    virtual void SetUpSection(TCheckContext& /*ctx*/, int /*entry*/) {}
    // Once per entry, with the run's kinds.
    virtual void PrepareEntry(TCheckContext& /*ctx*/, int /*entry*/, uint32_t /*kinds*/) {}
    // Once per strength load case before its kinds. 0 goes on; a limit-state code may
    // answer the item of the skip warnings (list DesignSkipWarnings) to leave the case out,
    // or kCaseNotWorkedOut when the case cannot be worked out and so fails the entry.
    static constexpr int kCaseNotWorkedOut = -1;
    virtual int PrepareLoadCase(TCheckContext& /*ctx*/, int /*entry*/, const ResultKey& /*key*/) { return 0; }
    // One check kind of one load case: writes its log rows (LogCapacityRow or LogCheckRow
    // with the entry as member; a failed row marks the entry failed) and records the
    // utilisation (TCheckContext::RecordUtilisation). Kinds the code does not have do nothing.
    virtual void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) = 0;
    // Whether kind k would check anything now; a kind that would not is not marked as
    // checked in the design record.
    virtual bool HasChecks(int /*kind*/) const { return true; }
    // Constraint i above the section size limits (AIJ's 6); true when it fails. The
    // checker sets the record's constraint bits itself (SetCheckResult).
    virtual bool CheckConstraint(TCheckContext& /*ctx*/, int /*entry*/, int /*i*/) { return false; }
    // Auto design asks before it checks a trial section (the record's DesignSection)
    // whether a sizing rule of the code rules it out; true refuses the section unchecked.
    virtual bool FailsSizingCriterion(const TCheckContext& /*ctx*/, int /*entry*/) const { return false; }
};

}  // namespace bw
