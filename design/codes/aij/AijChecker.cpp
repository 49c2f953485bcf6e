/*
 * Connects the AIJ calculations to the design run: it offers the grades, prepares entries and load
 * cases, runs the check kinds and the width-thickness constraint, and passes their rows on through
 * WriteRows. PrepareLoadCase fills the entry's slot in store_ with the allowables CheckKind reads,
 * so it must come first for each load case. CheckConstraint puts the plate result on the design
 * record, whose constraint bits CheckKind consults for its extra note.
 */
#include "design/codes/aij/AijChecker.h"

#include "core/strings/StringLists.h"
#include "design/codes/CheckContext.h"
#include "design/codes/CheckKindTexts.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/aij/AijCheckKinds.h"
#include "design/codes/aij/AijGrades.h"
#include "design/codes/aij/AijModelCase.h"
#include "design/codes/aij/AijWidthThickness.h"
#include "model/design/DesignData.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"

namespace bw {

std::unique_ptr<TCodeChecker> MakeAijChecker() { return std::make_unique<aij::TAijChecker>(); }

namespace aij {

namespace {

// Writes the rows (a failed row marks the entry failed through the log); each verdict of
// a check kind offers its percentage for the kind (`key` null for the constraint's rows).
void WriteRows(TCheckContext& ctx, int entry, const ResultKey* key, int kind, const TAijRows& rows) {
    for (const TAijRow& row : rows) {
        ctx.Log.LogCheckRow(row.message, row.count, row.args, entry, row.percent, row.outcome);
        // Logging comes first because rows without a verdict or a key stop here, yet still belong
        // in the log.
        if (row.outcome == 0 || key == nullptr) continue;
        ctx.RecordUtilisation(entry, kind, row.percent, *key);
        ctx.ReportFigure(entry, *key, kind, row.figure.name, row.figure.allowable, row.figure.action);
    }
}

}  // namespace

std::string TAijChecker::CheckKindText(int kind) const {
    return CodeListKindText(texts::AijCheckKinds::Efficiency, kind);
}

int TAijChecker::GradeCount(int) const { return AijGradeCount(); }

std::string TAijChecker::StandardName(int grade) const { return AijGradeStandardName(grade); }

std::string TAijChecker::GradeName(int grade) const { return AijGradeName(grade); }

bool TAijChecker::GradeStrengths(int grade, double& fy, double& fu) const {
    const TAijStrengths s = AijGradeStrengths(grade);
    // fy and fu carry the thin-plate and thick-plate strengths here, not yield and ultimate. Both
    // are written even when the grade is unknown and the result is false.
    fy = s.thin;
    fu = s.thick;
    return IsAijGrade(grade);
}

TAijMemberValues* TAijChecker::ValuesOf(int entry) {
    // The store grows on demand to hold the entry. Numbers below 1 never resize it, and callers
    // test the returned pointer for null.
    if (entry >= 1 && entry > store_.Count()) store_.Resize(entry);
    return store_.At(entry);
}

void TAijChecker::PrepareEntry(TCheckContext& ctx, int entry, uint32_t kinds) {
    TDesignRecord* record = ctx.Record(entry);
    if (record == nullptr) return;
    // The plate limits matter to bending, compression and their combination. SetLimit is also
    // called with false, so a narrower choice of kinds reaches the record.
    const bool select = TestBit32(kinds, AijKind::MajorBending) || TestBit32(kinds, AijKind::Compression) ||
                        TestBit32(kinds, AijKind::BendingCompression);
    record->SetLimit(kWidthThicknessConstraint, select);
}

int TAijChecker::PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key) {
    const TDesignRecord* record = ctx.Record(entry);
    TAijMemberValues* values = ValuesOf(entry);
    if (record == nullptr || values == nullptr) return 0;
    const TAijMemberInput member = AijMemberInputOf(ctx, *record);
    const TAijAllowables a =
        AijAllowables(member, ctx.AllowableStressFactor(key), AijMajorMomentsOf(ctx, entry, key));
    *values = StoredValues(a);
    // The values are stored whether or not the log is on; only the rows depend on it. Without a
    // key they add no utilisation.
    if (ctx.Log.IsLogOn()) WriteRows(ctx, entry, nullptr, 0, AllowableRows(member, a, ctx.Log.Numbers()));
    return 0;
}

void TAijChecker::CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) {
    if (kind < 1 || kind > AijKind::Count) return;
    const TDesignRecord* record = ctx.Record(entry);
    TAijMemberValues* values = ValuesOf(entry);
    if (record == nullptr || values == nullptr) return;
    const TAijMemberInput member = AijMemberInputOf(ctx, *record);
    WriteRows(ctx, entry, &key, kind, AijKindRows(kind, member, *values, AijCaseInputOf(ctx, entry, key)));
    // The shear and compression allowables assume plates that meet the width-thickness limits.
    const bool platesFailed = TestBit32(record->CheckedConstraints, kWidthThicknessConstraint) &&
                              !TestBit32(record->PassedConstraints, kWidthThicknessConstraint);
    if (ReportsPlateSlenderness(kind) && platesFailed && ctx.Log.IsLogOn())
        ctx.Log.LogBoldText(GetStrMenuText(texts::AijTexts::ClausesFailed));
}

bool TAijChecker::CheckConstraint(TCheckContext& ctx, int entry, int i) {
    if (i != kWidthThicknessConstraint) return false;
    TDesignRecord* record = ctx.Record(entry);
    TAijMemberValues* values = ValuesOf(entry);
    if (record == nullptr || values == nullptr) return false;
    const TAijMemberInput m = AijMemberInputOf(ctx, *record);
    const double F = AijStrength(m);
    // F does not depend on the load case, so it can be stored here whether or not PrepareLoadCase
    // has run.
    values->F = static_cast<float>(F);
    const TAijWidthThickness result = AijCheckWidthThickness(m.shape, m.D, m.B, m.tw, m.tf, F, ctx.Log.Numbers(),
                                                               ctx.Log.KeepsCheckRow());
    WriteRows(ctx, entry, nullptr, 0, result.rows);
    record->SetCheckResult(kWidthThicknessConstraint, result.passed);
    // True means the constraint failed, the reverse of the flag just recorded. The early exits
    // also return false, so false alone does not prove that the plates were checked.
    return !result.passed;
}

}  // namespace aij
}  // namespace bw
