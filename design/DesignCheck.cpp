/*
 * Takes one design entry through validation, constraints and then each load case position,
 * serviceability before strength. Results travel mainly through the entry's design record: the
 * checks write utilisations and recorded bits there, a hook in the log sets its failure mark, and
 * the load case step reads that mark back into `failed`. In the record's check and constraint
 * masks and its utilisations, index 0 is the overall result and higher indexes are single kinds or
 * constraints. The overall values are therefore cleared before the load cases and built up again
 * by them.
 */
#include "design/DesignCheck.h"

#include <algorithm>
#include <utility>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "design/codes/CheckKindTexts.h"
#include "design/codes/Utilisation.h"
#include "graphics/Picture.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/element/MemberRecovery.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "report/CalcLog.h"
#include "report/LogRecording.h"
#include "report/SectionPicture.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

constexpr int kIndent = 8;
// Constraints 1 to 4 are maximum depth, minimum depth, maximum width and minimum width; higher
// numbers go to the code's own checker.
constexpr int kSizeConstraints = 4;
// This constraint is passed over even when its limit is enabled, so the constraint loop neither
// logs it nor records a result for it.
constexpr int kUncheckedConstraint = 5;

}  // namespace

// The hook captures this object and replaces the former one, which is not called meanwhile. The
// destructor puts the former hook back, so several checks on one log must be destroyed in the
// reverse order of their making, or a hook to a destroyed check would remain.
TDesignCheck::TDesignCheck(TCodeDispatch& dispatch, TCheckContext& ctx) : dispatch_(dispatch), ctx_(ctx) {
    // A failed row of any checker marks its entry's design record.
    previousMark_ = std::move(ctx_.Log.Hooks().markMemberFailed);
    ctx_.Log.Hooks().markMemberFailed = [this](int entry) {
        if (TDesignRecord* record = ctx_.Record(entry)) record->CheckFailed = 1;
    };
}

TDesignCheck::~TDesignCheck() { ctx_.Log.Hooks().markMemberFailed = std::move(previousMark_); }

// `reason` is written only when the answer is false.
bool TDesignCheck::ValidateDesignEntry(int entry, std::string& reason) const {
    TChainCheck check;
    if (RecheckEntry(ctx_.Model, entry, check, false)) return true;
    reason = check.Message;
    return false;
}

int TDesignCheck::CheckDesignEntry(int entry, int& failed, int design) {
    failed = 0;
    leftOutReason_ = 0;
    // The entry is found once: its check and the checker read what was found.
    const TEntryScope scope(ctx_, entry);
    TDesignRecord* record = ctx_.Record(entry);
    if (record == nullptr) return 0;
    TFrameModel& model = ctx_.Model;
    TCalcLog& log = ctx_.Log;
    const std::string& label = ctx_.Entry(entry).Label;
    std::string reason;
    if (!ValidateDesignEntry(entry, reason)) {
        Warn(
            FormatLogText(design ? texts::DesignCheckMessages::CannotDesign : texts::DesignCheckMessages::CannotCheck,
                          label, reason));
        return 0;
    }
    // A plain check looks at the section the members have now. In auto design the record already
    // holds the trial section, and copying the entry's own over it would check the wrong one.
    if (design == 0) record->SetSection(ctx_.Sections, ctx_.Entry(entry).Section);
    if (log.KeepsRow(1)) {
        log.LogLine(1, 7, FormatLogText(texts::ReportTexts::CheckingMember, label));
        log.LogLine(1, 7, FormatLogText(texts::DesignCheckMessages::Members, GetEntryMembersText(model, entry)));
        log.LogLine(1, 2,
                    GetStrMenuText(texts::SectionWords::Group) + ": " +
                        GroupName(ctx_.Sections, record->DesignSection.group));
        log.LogLine(1, 2,
                    GetStrMenuText(texts::SectionWords::Section) + ": " +
                        SectionName(ctx_.Sections, record->DesignSection));
    }
    log.LogSetMode(kIndent);
    if (log.KeepsRow(1)) LogSectionPicture(*record);

    TCodeChecker& checker = dispatch_.Checker();
    const TDesignCheckSettings& settings = ctx_.Settings;
    // The flag arrays are indexed by key position, so positions past their end are dropped here
    // and in every loop below.
    const std::size_t keys = std::min<std::size_t>(settings.Keys.size(), kMaxCheckKeys);
    // Only the positions this run visits count. A run with serviceability flags alone leaves the
    // section set-up for the strength checks out.
    const bool anyStrength = std::any_of(settings.Strength.begin(), settings.Strength.begin() + keys,
                                         [](uint8_t flag) { return flag != 0; });
    if (checker.UsesLimitStates() && anyStrength) checker.SetUpSection(ctx_, entry);
    dispatch_.PrepareEntry(ctx_, entry, settings.Kinds);

    // This has to come before the reset below: its result in `failed` is what CheckFailed restarts
    // from, which also removes a failure left by an earlier check.
    CheckConstraintsOfEntry(entry, failed, design);

    // The kinds to be checked start again, unrecorded until a load case checks them; the
    // others keep their values. A size constraint that failed keeps the record failed, or
    // the entry would show as passing once its load cases pass.
    record = ctx_.Record(entry);
    if (record == nullptr) return 0;
    record->CheckFailed = failed != 0 ? 1 : 0;
    record->RecordedChecks = SetBit32(record->RecordedChecks, 0, false);
    record->Efficiency[0] = 0;
    for (int k = 1; k <= dispatch_.GetCheckKindCount() && k < TDesignRecord::kCheckKinds; ++k) {
        // With kinds 1 and 3 enabled, a plain check clears those two and keeps the rest. Auto
        // design clears all kinds, since older values belong to another section.
        if (design == 0 && !TestBit32(settings.Kinds, k)) continue;
        record->Efficiency[static_cast<std::size_t>(k)] = 0;
        record->RecordedChecks = SetBit32(record->RecordedChecks, k, false);
    }

    // The values along the members read each member's own loads of the case.
    TModelMemberActions& actions = ctx_.Actions;
    // The shared actions object is pointed at another index for each position; the one found here
    // is put back after the loop, also when a stop ends it early.
    const TCaseLoadIndex* previousIndex = actions.LoadIndex();
    for (std::size_t p = 0; p < keys; ++p) {
        if (ctx_.Run.Stopped()) break;
        ctx_.Run.Poll();  // a stop asked here still lets this position be checked
        actions.UseLoadIndex(ctx_.LoadIndexOf(ctx_.StaticCaseOf(settings.Keys[p])));
        CheckLoadCase(entry, static_cast<int>(p), failed, design);
    }
    actions.UseLoadIndex(previousIndex);
    // Cases that were checked do not make one left out a pass. With none checked the entry
    // stays unrecorded: it reads as not checked.
    record = ctx_.Record(entry);
    // Bit 0 tells whether anything was checked. With two cases passing and a third left out, it is
    // set and the entry is marked incomplete under the left-out case. With every case left out and
    // no kind recorded, it is clear and the entry stays unrecorded, although CheckFailed is 1.
    if (leftOutReason_ != 0 && record != nullptr && TestBit32(record->RecordedChecks, 0))
        MarkIncomplete(entry, leftOutKey_);
    log.LogSetMode(-kIndent);
    return 1;
}

// The failure mark and recorded bit 0 are set together, so the entry reads as checked and failed
// rather than as not checked.
void TDesignCheck::MarkIncomplete(int entry, const ResultKey& key) {
    ctx_.RecordUtilisation(entry, 0, kMaxUtilisationPercent, key);
    if (TDesignRecord* record = ctx_.Record(entry)) {
        record->CheckFailed = 1;
        record->RecordedChecks = SetBit32(record->RecordedChecks, 0, true);
    }
}

void TDesignCheck::Warn(const std::string& text) const {
    if (warn_)
        warn_(text);
    else
        plat::ShowWarning(text);
}

void TDesignCheck::LogSectionPicture(const TDesignRecord& record) {
    TOutlineProperties dimensions;
    std::copy(record.SectionProps.begin(), record.SectionProps.end(), dimensions.slot);
    if (recording_ != nullptr) {
        const TSectionLibrary& sections = ctx_.Sections;
        const SectionRef section = record.DesignSection;
        // The picture is drawn later, when the record may hold another trial section, so the
        // section and its dimensions are captured by value. The section library is captured by
        // reference and must outlive the recording.
        recording_->Defer([&sections, section, dimensions](TReportSink& sink) {
            TgmPicture picture;
            if (DrawSectionShape(sections, section, picture, dimensions) != 0) sink.InsertPicture(picture);
        });
        return;
    }
    TgmPicture picture;
    if (DrawSectionShape(ctx_.Sections, record.DesignSection, picture, dimensions) != 0) ctx_.Log.LogText(picture);
}

void TDesignCheck::CheckConstraintsOfEntry(int entry, int& failed, int design) {
    TDesignRecord* record = ctx_.Record(entry);
    if (record == nullptr) return;
    const int count = dispatch_.GetConstraintCount();
    // Each trial section starts without constraint results. A plain check keeps the bits it finds,
    // and the constraints checked now overwrite their own.
    if (design != 0) {
        for (int i = 1; i <= count; ++i) {
            record->PassedConstraints = SetBit32(record->PassedConstraints, i, false);
            record->CheckedConstraints = SetBit32(record->CheckedConstraints, i, false);
        }
    }
    bool anyEnabled = false;
    for (int i = 1; i <= count; ++i) anyEnabled = anyEnabled || record->IsLimitSet(i);
    if (anyEnabled) ctx_.Log.LogLine(1, 1, texts::ReportTexts::DesignConstraints);
    CheckDesignConstraints(entry, failed);
    // The record is looked up again after the checks have run, and the overall bits are worked out
    // from the bits they stored, not from `failed`.
    record = ctx_.Record(entry);
    if (record == nullptr) return;
    bool allPassed = true, anyChecked = false;
    for (int i = 1; i <= count; ++i) {
        if (!TestBit32(record->CheckedConstraints, i)) continue;
        anyChecked = true;
        allPassed = allPassed && TestBit32(record->PassedConstraints, i);
    }
    // With no constraint checked, `allPassed` is still true, so the passed bit 0 is set while the
    // checked bit 0 is not set here. The passed bit alone therefore does not prove that a
    // constraint was looked at.
    record->PassedConstraints = SetBit32(record->PassedConstraints, 0, allPassed);
    if (anyChecked) record->CheckedConstraints = SetBit32(record->CheckedConstraints, 0, true);
    if (anyEnabled && allPassed) ctx_.Log.LogLine(1, 2, texts::ReportTexts::AllConstraintsPassed);
}

// `failed` is added to, not reset: a non-zero value coming in ends as 1 even when each constraint
// passes, so the caller sets it to 0 first. The loop goes on after a failure, so that the later
// constraints get their rows and results too.
void TDesignCheck::CheckDesignConstraints(int entry, int& failed) {
    const TDesignRecord* record = ctx_.Record(entry);
    if (record == nullptr) return;
    const uint32_t enabled = record->LimitMask;
    const int count = dispatch_.GetConstraintCount();
    for (int i = 1; i <= count; ++i) {
        if (!TestBit32(enabled, i) || i == kUncheckedConstraint) continue;
        const bool fails = i <= kSizeConstraints ? CheckSizeConstraint(entry, i)
                                                 : dispatch_.Checker().CheckConstraint(ctx_, entry, i);
        if (fails) failed = 1;
    }
    failed = failed != 0 ? 1 : 0;
}

bool TDesignCheck::CheckConstraintMaxDepth(int entry) { return CheckSizeConstraint(entry, 1); }
bool TDesignCheck::CheckConstraintMinDepth(int entry) { return CheckSizeConstraint(entry, 2); }
bool TDesignCheck::CheckConstraintMaxWidth(int entry) { return CheckSizeConstraint(entry, 3); }
bool TDesignCheck::CheckConstraintMinWidth(int entry) { return CheckSizeConstraint(entry, 4); }

// Maximum and minimum limits are turned into one ratio that passes up to 1. A depth of 400 against
// a maximum of 350 gives 400 / 350 = 1.14 and fails; against a minimum of 300 it gives 300 / 400 =
// 0.75 and passes. A number outside 1 to 4 counts as not failing.
bool TDesignCheck::CheckSizeConstraint(int entry, int i) {
    TDesignRecord* record = ctx_.Record(entry);
    if (record == nullptr || i < 1 || i > kSizeConstraints) return false;
    const bool depth = i <= 2;
    const SectionRef section = record->DesignSection;
    const double size = depth ? dispatch_.SectionDepth(section) : dispatch_.SectionWidth(section);
    const double limit = depth ? (i == 1 ? record->GetMaxDepth() : record->GetMinDepth())
                               : (i == 3 ? record->GetMaxWidth() : record->GetMinWidth());
    const bool maximum = i == 1 || i == 3;
    const double ratio = maximum ? size / limit : limit / size;
    // A ratio that cannot be worked out (a zero limit or section size) fails.
    const TUtilisation u = UtilisationOf(maximum ? size : limit, maximum ? limit : size);
    // Written as a negation so that a ratio that is not a number, as from 0 / 0, fails; `ratio >
    // 1.0` would let it pass.
    const bool fails = u.Failed || !(ratio <= 1.0);
    // The size constraints' rows: failed, then passed, per constraint.
    const int message = designrow::MaxDepthFailed + 2 * (i - 1) + (fails ? 0 : 1);
    // The message numbers run in pairs from MaxDepthFailed: a failed minimum width (i = 4) is at
    // offset 6, a passed one at 7. Failures use level 1, the passes a higher level.
    const int level = fails ? 1 : (i == 3 ? 3 : 2);
    TLogArgs args;
    // The texts are formatted only for a row the log keeps, but the row is passed on either way,
    // with the entry and its pass or fail state.
    if (ctx_.Log.KeepsRow(level)) {
        args[0] = FormatReal(size, ctx_.Log.Numbers());
        args[1] = FormatReal(limit, ctx_.Log.Numbers());
    }
    ctx_.Log.LogCapacityRow(level, message, 2, args, entry, u.Percent, fails ? -1 : 1);
    record = ctx_.Record(entry);
    // The record stores whether the constraint passed, the opposite of this method's answer.
    if (record != nullptr) record->SetCheckResult(i, !fails);
    return fails;
}

// Checks position p in up to two independent passes, each under its own flag. Both add to `failed`
// and never clear it, so a failure in an earlier case stands through the later ones.
void TDesignCheck::CheckLoadCase(int entry, int p, int& failed, int design) {
    const TDesignCheckSettings& settings = ctx_.Settings;
    const ResultKey key = settings.Keys[static_cast<std::size_t>(p)];
    TCalcLog& log = ctx_.Log;
    TCodeChecker& checker = dispatch_.Checker();
    const bool limitStates = checker.UsesLimitStates();
    const std::string caseTitle =
        log.KeepsRow(1) ? GetStrMenuText(texts::General::LoadCase) + ": " + GetResultKeyName(ctx_.Model, key, false)
                        : std::string();
    // The checks report a failure through the record's mark, not by a return value, so it is
    // fetched after each pass. It can raise `failed` from 0 to 1 but not lower it.
    auto takeRecordFailure = [&] {
        const TDesignRecord* record = ctx_.Record(entry);
        if (failed == 0) failed = record != nullptr && record->CheckFailed != 0 ? 1 : 0;
    };

    // A code without limit states has no serviceability pass here; for it the strength flag alone
    // decides whether the case is checked.
    if (limitStates && settings.Serviceability[static_cast<std::size_t>(p)] != 0) {
        if (log.KeepsRow(1))
            log.LogLine(1, 1, caseTitle + GetStrMenuText(texts::DesignCheckWords::ServiceabilityLimitState));
        log.LogLine(1, 1, texts::ReportTexts::DeflectionChecks);
        log.LogSetMode(kIndent);
        CheckEntryForLoadCase(entry, key, settings.Kinds, 0, design);
        takeRecordFailure();
        log.LogSetMode(-kIndent);
    }
    if (settings.Strength[static_cast<std::size_t>(p)] == 0) return;
    if (log.KeepsRow(1))
        log.LogLine(1, 1,
                    limitStates ? caseTitle + " (" + GetStrMenuText(texts::ReportTexts::StrengthLimitState) + ")"
                                : caseTitle);
    log.LogSetMode(kIndent);
    if (limitStates) {
        // The indent just opened is taken back, so that rows written while the case is prepared
        // stand level with the case title; it is opened again under the design checks heading.
        log.LogSetMode(-kIndent);
        // 0 means go on with the checks. Other values end the strength pass: kCaseNotWorkedOut, or
        // the item number of the warning that tells why the case is left out.
        const int skip = checker.PrepareLoadCase(ctx_, entry, key);
        if (skip != 0) {
            // A case left out or not worked out is no pass, in a check as in a trial of
            // auto design: the record shows the entry failed too.
            failed = 1;
            if (TDesignRecord* record = ctx_.Record(entry)) record->CheckFailed = 1;
            // A case not worked out makes the entry incomplete at once. A case left out is only
            // remembered, because its effect depends on whether anything else gets checked, which
            // is known after the last position.
            if (skip == TCodeChecker::kCaseNotWorkedOut) {
                MarkIncomplete(entry, key);
            } else {
                // The key stays that of the first case left out, while the reason is overwritten
                // by each later one. If positions 2 and 5 are left out, the record names the case
                // of position 2 and LeftOutReason answers for position 5.
                if (leftOutReason_ == 0) leftOutKey_ = key;
                leftOutReason_ = skip;
                // A plain check gives no warning here, nor does a run that has not shared its
                // flag; the reason is kept in both cases.
                if (design != 0 && warnOnce_ != nullptr && *warnOnce_) {
                    Warn(GetStrMenuText(lists::DesignSkipWarnings, skip));
                    *warnOnce_ = false;
                }
            }
            log.LogSetMode(kIndent);
            log.LogSetMode(-kIndent);
            return;
        }
        log.LogLine(1, 1, texts::ReportTexts::DesignChecks);
        log.LogSetMode(kIndent);
    } else {
        // Codes without limit states are prepared through the dispatch, which gives no skip value
        // here, so their checks follow in any case.
        dispatch_.PrepareLoadCase(ctx_, entry, key);
    }
    CheckEntryForLoadCase(entry, key, settings.Kinds, 1, design);
    takeRecordFailure();
    log.LogSetMode(-kIndent);
}

// Kinds are numbered with the strength kinds first. With 6 strength kinds out of 8, the strength
// pass takes 1 to 6 and the serviceability pass 7 and 8. The upper end is also held below
// kCheckKinds, the bound for indexing the record's utilisations.
void TDesignCheck::CheckEntryForLoadCase(int entry, const ResultKey& key, uint32_t kinds, int strength,
                                         int design) {
    const int strengthKinds = dispatch_.GetStrengthKindCount();
    const int first = strength != 0 ? 1 : strengthKinds + 1;
    const int last = std::min(strength != 0 ? strengthKinds : dispatch_.GetCheckKindCount(),
                              TDesignRecord::kCheckKinds - 1);
    const bool limitStates = dispatch_.Checker().UsesLimitStates();
    const int staticCases = ctx_.Model.LoadCases.Count();
    for (int k = first; k <= last; ++k) {
        ctx_.Run.Stage(1);
        const bool checked = TestBit32(kinds, k);
        if (checked) {
            if (ctx_.Log.KeepsRow(limitStates ? 3 : 1)) {
                const std::string heading =
                    FormatLogText(texts::DesignCheckMessages::MemberCaseKind, ctx_.Entry(entry).Label,
                                  GetResultKeyName(ctx_.Model, key, false), CheckKindHeading(dispatch_.Code(), k));
                if (limitStates)
                    ctx_.Log.LogLine(3, 1, heading);
                else
                    ctx_.Log.LogStrongLine(heading);
            }
            dispatch_.CheckDesignKind(ctx_, entry, key, k);
        }
        // In a plain check a kind not enabled still goes on from here: its kept value has to enter
        // the overall result, which was cleared at the start. If kind 1 holds 90 % from before and
        // only kind 2 is checked now, at 40 %, both are offered. In auto design such a kind was
        // cleared and has nothing to add.
        if (design != 0 && !checked) continue;
        TDesignRecord* record = ctx_.Record(entry);
        if (record == nullptr) continue;
        int subKind = 0, index = 0;
        // The kind's utilisation is offered to slot 0 with its own governing case, so the overall
        // value can name the case it came from. A kind without a governing case is not offered.
        if (record->GetGoverningCase(k, staticCases, subKind, index))
            record->UpdateGoverning(0, record->Efficiency[static_cast<std::size_t>(k)], subKind, index, staticCases);
        // One recorded kind is enough to make the entry recorded, and a later unrecorded kind does
        // not undo it.
        if (TestBit32(record->RecordedChecks, 0) || TestBit32(record->RecordedChecks, k))
            record->RecordedChecks = SetBit32(record->RecordedChecks, 0, true);
    }
}

}  // namespace bw
