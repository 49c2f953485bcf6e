/*
 * Routes each question about checks, grades and results to the checker of the model's current
 * design code, which is looked up anew on every call, so changing the code in the model redirects
 * all later calls. Around that it does the work common to the codes: clearing and resetting the
 * design records, searching the grades, indenting the log and marking which kinds were checked.
 * Section queries read a copy of the entry's design record and do not involve the checker.
 */
#include "design/codes/CodeDispatch.h"

#include <cmath>

#include "core/strings/StringLists.h"
#include "design/DesignCode.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

constexpr int kIndent = 8;
constexpr int kGradesPerStandard = 100;
constexpr double kToleranceWithStandards = 0.0001;
constexpr double kToleranceWithoutStandards = 0.00001;
// The highest kind index; index 0 holds the overall value.
constexpr int kAllKinds = TDesignRecord::kCheckKinds - 1;

std::string OrOther(std::string text) { return text.empty() ? GetStrMenuText(texts::ReportTexts::Other) : text; }

// The tolerance scales with b, the value searched for: 250e6 Pa at 0.0001 accepts a difference
// below 25,000 Pa. The comparison is strict, so b = 0 matches nothing.
bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance * std::fabs(b); }

bool HasSection(SectionRef ref) { return ref.group > 0 && ref.section > 0; }

// Every grade index of the code in order: standard by standard when it has standards.
template <class Visit>
void ForEachGrade(const TCodeChecker& checker, int standard, Visit visit) {
    // The visitor returns false to end the walk early. Without standards the `standard` argument
    // is ignored and plain grade numbers are visited; with them grade 3 of standard 2 is visited
    // as 203.
    const int standards = checker.StandardCount();
    if (standards <= 0) {
        for (int g = 1; g <= checker.GradeCount(0); ++g)
            if (!visit(g)) return;
        return;
    }
    const bool one = standard >= 1 && standard <= standards;
    for (int s = one ? standard : 1; s <= (one ? standard : standards); ++s)
        for (int g = 1; g <= checker.GradeCount(s); ++g)
            if (!visit(kGradesPerStandard * s + g)) return;
}

}  // namespace

int TCodeDispatch::Code() const { return GetDesignCode(model_); }

int TCodeDispatch::ResizeDesignResults(int n) { return Checker().ResizeResults(n); }

int TCodeDispatch::RemoveDesignResult(int k) { return Checker().RemoveResult(k); }

int ClearEntryDesignResults(TFrameModel& model, const TSectionLibrary& sections, int entry, int kind) {
    if (model.DesignDataOn == 0) return 0;
    const int count = model.DesignEntries.Count();
    const int first = entry == 0 ? 1 : entry;
    const int last = entry == 0 ? count : entry;
    const int firstKind = kind == 0 ? 0 : kind;
    const int lastKind = kind == 0 ? kAllKinds : kind;
    // Refused before the loop, as the kind indexes the record's Efficiency array.
    if (firstKind < 0 || lastKind > kAllKinds) return 0;
    int cleared = 0;
    // The clamping makes an entry outside 1..count an empty loop, so the answer is 0.
    for (int k = std::max(first, 1); k <= std::min(last, count); ++k) {
        if (model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(k)) == 0) continue;
        TDesignRecord* record = model.DesignData.EntryRecord(sections, k);
        if (record == nullptr) continue;
        // The overall value goes even when a single kind is cleared: kind 3 zeroes items 0 and 3,
        // while bit 0 of the two flag words is cleared only when the loop starts at kind 0.
        record->Efficiency[0] = 0;
        for (int i = firstKind; i <= lastKind; ++i) {
            record->Efficiency[static_cast<std::size_t>(i)] = 0;
            record->RecordedChecks = SetBit32(record->RecordedChecks, i, false);
            record->DesignFlags = SetBit32(record->DesignFlags, i, false);
        }
        ++cleared;
    }
    return cleared;
}

int TCodeDispatch::ClearDesignResults(int entry, int kind) {
    const int cleared = ClearEntryDesignResults(model_, sections_, entry, kind);
    // The callback is optional, and calling an empty std::function would throw.
    if (cleared > 0 && markModified_) markModified_();
    return cleared;
}

int TCodeDispatch::ResetDesignData(int code, bool rebuild, std::vector<int>* regraded) {
    // Must come first: Checker() follows the model's code, so the store resized and the grades
    // tested below belong to the new code.
    SetDesignCode(model_, code);
    // The derived state is the entry list; the records keep what the user gave them.
    model_.DesignEntries.Build(model_.Members, model_.DesignMembers);
    int ok = ResizeDesignResults(model_.Members.Count());
    if (rebuild) {
        // A failure here is only remembered in the answer; the remaining steps still run.
        if (model_.DesignDataOn == 0 && model_.EnableDesignData(1) == 0) ok = 0;
        for (int k = 1; k <= model_.DesignEntries.Count(); ++k) {
            if (model_.DesignData.SlotOf(TDesignEntries(model_).RepresentativeMember(k)) == 0) continue;
            TDesignRecord* record = model_.DesignData.EntryRecord(sections_, k);
            if (record == nullptr) continue;
            record->SetLengths(model_, sections_, k);
            // Another code's strengths mean something else here (AIJ reads Fy and Fu as its
            // two F values): a grade this code lacks starts again from its defaults.
            if (!Checker().HasGrade(record->SteelGrade)) {
                Checker().ApplyRecordDefaults(*record);
                if (regraded != nullptr) regraded->push_back(k);
            }
        }
        for (int c = 1; c <= model_.LoadCases.Count(); ++c) model_.LoadCases.Case(c).AllowableStressFactor = 1.0;
    }
    // Runs with or without `rebuild`, after the entry list is rebuilt, because the clearing walks
    // that list.
    ClearDesignResults(0, 0);
    return ok;
}

// With 12 kinds of which 10 are strength kinds, a key flagged for both adds 12 columns, one
// flagged for strength only adds 10, and an unflagged key adds none. Keys beyond kMaxCheckKeys are
// not counted.
int TCodeDispatch::GetDesignColumnCount(const TDesignCheckSettings& settings) const {
    const int strength = GetStrengthKindCount();
    const int serviceability = GetCheckKindCount() - strength;
    int columns = 0;
    const std::size_t n = std::min<std::size_t>(settings.Keys.size(), kMaxCheckKeys);
    for (std::size_t p = 0; p < n; ++p) {
        if (settings.Strength[p] != 0) columns += strength;
        if (settings.Serviceability[p] != 0) columns += serviceability;
    }
    return columns;
}

int TCodeDispatch::GetSteelGradeCount(int standard) const { return Checker().GradeCount(standard); }

std::string TCodeDispatch::GetSteelStandardName(int grade) const { return OrOther(Checker().StandardName(grade)); }

std::string TCodeDispatch::GetSteelGradeName(int grade) const { return OrOther(Checker().GradeName(grade)); }

bool TCodeDispatch::GetSteelGrade(int grade, double& fy, double& fu) const {
    return Checker().GradeStrengths(grade, fy, fu);
}

int TCodeDispatch::FindSteelGrade(double fy, double fu, int& index, int standard) const {
    index = 0;
    const TCodeChecker& checker = Checker();
    const double tolerance = checker.StandardCount() > 0 ? kToleranceWithStandards : kToleranceWithoutStandards;
    ForEachGrade(checker, standard, [&](int g) {
        // Reset for each grade, so a grade cannot match on strengths left from the one before.
        double y = 0.0, u = 0.0;
        if (checker.GradeStrengths(g, y, u) && Near(y, fy, tolerance) && Near(u, fu, tolerance)) {
            index = g;
            // Ends the walk, so the lowest grade index wins when several grades share the same
            // strengths.
            return false;
        }
        return true;
    });
    return index > 0 ? 1 : 0;
}

bool TCodeDispatch::FindSteelGradeByName(const std::string& name, int& index) const {
    index = 0;
    const TCodeChecker& checker = Checker();
    ForEachGrade(checker, 0, [&](int g) {
        // Compares the checker's own text, not the "Other" shown for an empty one. The walk goes
        // on after a match, so a later grade of the same name replaces an earlier one.
        if (checker.GradeName(g) == name) index = g;
        return true;
    });
    return index > 0;
}

void TCodeDispatch::CheckDesignKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) {
    ctx.Run.Poll();
    ctx.Log.LogSetMode(kIndent);
    TCodeChecker& checker = Checker();
    checker.CheckKind(ctx, entry, key, kind);
    // Takes back the indent set above; the two calls must stay paired or later log rows would be
    // shifted.
    ctx.Log.LogSetMode(-kIndent);
    // The kind is marked as recorded only after its check ran, and not when the checker says it
    // has nothing to check.
    if (!checker.HasChecks(kind)) return;
    if (TDesignRecord* record = ctx.Record(entry)) record->RecordedChecks = SetBit32(record->RecordedChecks, kind, true);
}

void TCodeDispatch::PrepareEntry(TCheckContext& ctx, int entry, uint32_t kinds) {
    Checker().PrepareEntry(ctx, entry, kinds);
}

int TCodeDispatch::PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key) {
    ctx.Run.Poll();
    ctx.Log.LogSetMode(kIndent);
    // Held in a variable so that the indent is undone before the checker's answer goes back to the
    // caller, whether or not the case is to be skipped.
    const int skip = Checker().PrepareLoadCase(ctx, entry, key);
    ctx.Log.LogSetMode(-kIndent);
    return skip;
}

SectionRef TCodeDispatch::DesignSectionOf(int entry) const {
    return TDesignEntries(model_).CopyRecord(sections_, entry).DesignSection;
}

std::string TCodeDispatch::GetMemberSectionName(int entry) const {
    const SectionRef ref = DesignSectionOf(entry);
    return HasSection(ref) ? SectionName(sections_, ref) : std::string();
}

std::string TCodeDispatch::GetMemberDesignedSectionName(int entry) const {
    const TDesignRecord record = TDesignEntries(model_).CopyRecord(sections_, entry);
    // Needs both the designed bit and a stored section. ClearEntryDesignResults for kind 0 clears
    // that bit, so the name then reverts to the "not designed" text even if BestSection is still
    // filled.
    if (!TestBit32(record.DesignFlags, 0) || !HasSection(record.BestSection))
        return GetStrMenuText(texts::DesignCheckWords::NotDesigned);
    return SectionName(sections_, record.BestSection);
}

int TCodeDispatch::GetMemberSectionShape(int entry) const {
    const SectionRef ref = DesignSectionOf(entry);
    return HasSection(ref) ? GetSectionShape(sections_, ref) : 0;
}

std::string TCodeDispatch::GetMemberSectionShapeName(int entry) const {
    return SectionShapeName(sections_, DesignSectionOf(entry));
}

double TCodeDispatch::SectionDepth(SectionRef ref) const {
    // The reference is tested first, so the library is not asked for a property of a section that
    // is not there.
    return HasSection(ref) ? SectionProperty(sections_, ref, kPropD) : 0.0;
}

double TCodeDispatch::SectionWidth(SectionRef ref) const {
    return HasSection(ref) ? SectionProperty(sections_, ref, kPropB) : 0.0;
}

double TCodeDispatch::GetMemberSectionDepth(int entry) const { return SectionDepth(DesignSectionOf(entry)); }

double TCodeDispatch::GetMemberSectionWidth(int entry) const { return SectionWidth(DesignSectionOf(entry)); }

}  // namespace bw
