/*
 * Finds, for each design entry of a selection set, the lightest section in the entry's own section
 * group that passes the design check. Run sorts the sections of each group by mass, hands the
 * entries to workers that try sections one by one, and collects each worker's result through
 * TakeEntry. Trials are made by overwriting the section in the entry's design record, so Run ends
 * by putting the entries' own sections back, even after a stop. Between those steps, entries that
 * form a design group are given one common best section. The candidate lists are shared by the
 * workers and stay unchanged while they run.
 */
#include "design/AutoDesign.h"

#include <algorithm>
#include <numeric>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCheck.h"
#include "design/EntryWorkers.h"
#include "platform/MessageBox.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "platform/StatusBar.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

// Added before an entry's log lines and taken off again after them, so both calls in DesignEntry
// must use the same amount.
constexpr int kIndent = 8;
constexpr int kDesignGroupBit = 5;

// The bit only says that an entry belongs to some group; which one is told by an equal
// LimitsEditTime, as ShareGroupSections tests.
bool InDesignGroup(const TDesignRecord& record) { return TestBit32(record.LimitMask, kDesignGroupBit); }

}  // namespace

TAutoDesign::TAutoDesign(TCodeDispatch& dispatch, TCheckContext& ctx, int selectionSet)
    : dispatch_(dispatch), ctx_(ctx), set_(selectionSet) {}

// Returns section numbers, heaviest first. Equal masses keep library order: masses 10, 30, 20, 10
// give 2, 3, 1, 4. Search reads the list backwards, so it tries 4, 1, 3, 2. An invalid group gives
// an empty list, which DesignEntry reports as nothing to try.
std::vector<int> TAutoDesign::SectionsByMass(const TSectionLibrary& sections, int g) {
    std::vector<int> list;
    if (!sections.IsValidGroup(g)) return list;
    const int n = sections.GetGroup(g).SectionCount();
    // One slot more than there are sections, so that a section number is its own index. Reading
    // the masses beforehand spares the sort a library query in each comparison.
    std::vector<double> mass(static_cast<std::size_t>(n) + 1);
    for (int s = 1; s <= n; ++s) mass[static_cast<std::size_t>(s)] = SectionProperty(sections, {g, s}, kPropMass);
    list.resize(static_cast<std::size_t>(n));
    std::iota(list.begin(), list.end(), 1);
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
        return mass[static_cast<std::size_t>(a)] > mass[static_cast<std::size_t>(b)];
    });
    return list;
}

void TAutoDesign::BuildCandidates() {
    const TSectionLibrary& sections = ctx_.Sections;
    candidates_ = {};
    // Group g lies at g - 1. The max keeps a negative count from turning into a huge size.
    candidates_.byGroup.resize(static_cast<std::size_t>(std::max(0, sections.GroupCount())));
    for (int g = 1; g <= sections.GroupCount(); ++g) {
        ctx_.Run.Poll();
        candidates_.byGroup[static_cast<std::size_t>(g - 1)] = SectionsByMass(sections, g);
        candidates_.maxCount = std::max(candidates_.maxCount, sections.GetGroup(g).SectionCount());
    }
}

double TAutoDesign::Mass(SectionRef ref) const { return SectionProperty(ctx_.Sections, ref, kPropMass); }

void TAutoDesign::Say(const std::string& text) {
    plat::CurrentStatusBar().SetText(text);
    lastMessage_ = text;
}

bool TAutoDesign::IsSelected(int p) const { return AnyEntryMemberInSet(ctx_.Model, p, set_); }

int TAutoDesign::StepCount() const { return CountEntriesInSet(ctx_.Model, set_, true); }

// Returns 1 when the run went to its end and 0 when it was stopped. A stop skips the sharing of
// group sections, but best sections already recorded stay in the records.
int TAutoDesign::Run(int threads) {
    TFrameModel& model = ctx_.Model;
    TCalcLog& log = ctx_.Log;
    changed_ = false;
    trials_ = 0;
    warnPending_ = true;
    lastMessage_.clear();
    ctx_.Run.Restart();
    BuildCandidates();
    log.LogBeginOutput();
    log.LogBeginSection(1);
    // The level is kept for two uses: workers receive it to write their own lines, and it is
    // restored at the end. In between, this log is silenced.
    const int logLevel = log.GetLogLevel();
    log.SetLogLevel(0);

    // The records are all made before the workers start: the list moves as it grows.
    std::vector<int> entries;
    for (int p = 1; p <= model.DesignEntries.Count() && model.DesignDataOn != 0; ++p)
        if (IsSelected(p) && model.DesignData.EnsureRecord(ctx_.Sections, p) != 0) entries.push_back(p);
    TEntryWorkers workers(dispatch_, ctx_, threads);
    // There is one result per worker place, not per entry, so a place is used again and its result
    // must be taken before the next entry starts there.
    std::vector<TEntryDesign> designs(static_cast<std::size_t>(workers.Places()));
    workers.Run(
        entries,
        [&](TEntryWork& w, int p) {
            TEntryDesign& d = designs[static_cast<std::size_t>(w.Place)];
            // Clears what the previous entry at this place left behind; old warnings or a refusal
            // would otherwise count for entry p too.
            d = TEntryDesign{};
            d.work = &w;
            DesignEntry(d, p, logLevel);
            // The work object is only lent for this call, so the result must not keep pointing to
            // it.
            d.work = nullptr;
            return !d.refused;
        },
        [&](int, int place) {
            TakeEntry(designs[static_cast<std::size_t>(place)]);
            return true;
        });
    // Read before the steps below, so that the return value tells how the search itself ended.
    const bool aborted = ctx_.Run.Stopped();
    if (!aborted) ShareGroupSections();
    // Needed after a stop as well, because the records still hold whichever section was tried
    // last.
    RestoreSections();
    candidates_ = {};

    log.SetLogLevel(logLevel);
    log.LogEndSection(1);
    log.LogEndOutput();
    return aborted ? 0 : 1;
}

// Adds one finished entry to the totals of the run and shows what the worker could only collect:
// its warnings and its closing message.
void TAutoDesign::TakeEntry(const TEntryDesign& d) {
    trials_ += d.trials;
    changed_ = changed_ || d.changed;
    // The run warns of a load case left out once: the first entry in order that did.
    for (std::size_t i = 0; i < d.warnings.size(); ++i) {
        // Only the first warning of an entry can be the one about a left-out case. If entries 3
        // and 7 both have it, 3's is shown and 7's is passed over, while further warnings of 7
        // still appear.
        const bool skip = i == 0 && d.skipWarned;
        if (skip && !warnPending_) continue;
        if (skip) warnPending_ = false;
        plat::ShowWarning(d.warnings[i]);
    }
    if (!d.message.empty()) Say(d.message);
    // An entry that cannot be designed stops the run.
    if (d.refused) ctx_.Run.Stop();
}

// Works through the context lent to the worker, not ctx_. The log is open for the heading lines,
// silent during the search except for the trial rows, and silent again on return.
void TAutoDesign::DesignEntry(TEntryDesign& d, int p, int logLevel) {
    TCheckContext& ctx = d.work->Context;
    TFrameModel& model = ctx.Model;
    TCalcLog& log = ctx.Log;
    const TDesignEntry& entry = ctx.Entry(p);
    log.SetLogLevel(logLevel);
    log.LogLine(1, 2, FormatLogText(texts::ReportTexts::DesigningMember, entry.Label));
    log.LogLine(1, 2, FormatLogText(texts::DesignCheckMessages::Members, GetEntryMembersText(model, p)));
    log.LogSetMode(kIndent);

    const int g = entry.Section.group;
    // The range test must come first, since an entry without a section may have a group number
    // that would index outside byGroup.
    const bool searchable = g >= 1 && g <= static_cast<int>(candidates_.byGroup.size()) &&
                            !candidates_.byGroup[static_cast<std::size_t>(g - 1)].empty();
    if (!searchable) {
        // Nothing to try: the entry has no section, or its group no sections.
        const std::string text = FormatLogText(texts::AutoDesignWords::NoSectionGroup, entry.Label);
        log.LogLine(1, 2, text);
        d.message = text;
    } else {
        log.SetLogLevel(0);
        SectionRef found;
        if (Search(d, p, g, logLevel, found)) RecordBest(ctx, p, found);
    }
    log.SetLogLevel(logLevel);
    log.LogSetMode(-kIndent);
    log.SetLogLevel(0);
}

// Ends in one of three ways: a section passed and is in found; the run was stopped, with no
// message; or the list is used up, and the message says why. Only the first returns true.
bool TAutoDesign::Search(TEntryDesign& d, int p, int g, int logLevel, SectionRef& found) {
    TCheckContext& ctx = d.work->Context;
    const std::vector<int>& list = candidates_.byGroup[static_cast<std::size_t>(g - 1)];
    // From the lightest towards the heaviest: the first that passes is the lightest.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        ctx.Run.Poll();
        const SectionRef trial{g, *it};
        ++d.trials;
        const bool passed = TrySection(d, p, trial, logLevel);
        if (passed) {
            found = trial;
            return true;
        }
        // A stopped trial also returns false. Without this test the loop would go on and finally
        // report that no section fits, though not all were tried.
        if (ctx.Run.Stopped()) return false;
    }
    // The reason is that of the last trial, the heaviest section, because TrySection resets it
    // each time. Zero means that section was really ruled out.
    if (d.leftOutReason == 0) {
        d.message =
            FormatLogText(texts::ReportTexts::NoOptimalSection, std::to_string(p), GroupName(ctx.Sections, g));
        return false;
    }
    // Not even the heaviest section could be checked for every case chosen: a best
    // section of an earlier run is no longer known to pass, and Use Best Sections leaves
    // the entry alone.
    if (TDesignRecord* record = ctx.Record(p)) record->DesignFlags = SetBit32(record->DesignFlags, 0, false);
    const std::string text = FormatLogText(texts::AutoDesignWords::NotChecked, ctx.Entry(p).Label,
                                           GetStrMenuText(lists::DesignSkipWarnings, d.leftOutReason));
    TCalcLog& log = ctx.Log;
    log.SetLogLevel(logLevel);
    log.LogLine(1, 2, text);
    log.SetLogLevel(0);
    d.message = text;
    return false;
}

// Puts the trial section into the record, then goes through the tests in order: constraints, the
// code's sizing criterion, and the full check only if both are met. Sections ruled out early get
// no log row.
bool TAutoDesign::TrySection(TEntryDesign& d, int p, SectionRef trial, int logLevel) {
    TCheckContext& ctx = d.work->Context;
    TCodeDispatch& dispatch = d.work->Dispatch;
    ApplyTrial(d, p, trial);
    TDesignCheck check(dispatch, ctx);
    // The check clears this flag once it has warned of a left-out case. Carrying it over in
    // d.skipWarned limits an entry to one such warning, however many sections are tried.
    bool warnPending = !d.skipWarned;
    check.ShareWarnOnce(warnPending);
    // Warnings are stored with the entry instead of being shown from the worker; TakeEntry shows
    // them later.
    check.RunOnWorker([&d](const std::string& text) { d.warnings.push_back(text); }, &d.work->Recording);
    // Reset before the early return below, so that a reason from a lighter section does not stick
    // to one ruled out by its constraints.
    d.leftOutReason = 0;
    int violated = 0;
    check.CheckDesignConstraints(p, violated);
    if (violated == 0 && dispatch.Checker().FailsSizingCriterion(ctx, p)) violated = 1;
    if (violated != 0) return false;  // ruled out before any check

    // A case left out fails the trial: the section is not known to pass.
    if (check.CheckDesignEntry(p, violated, 1) == 0) {
        d.refused = true;
        ctx.Run.Stop();
    }
    d.skipWarned = !warnPending;
    d.leftOutReason = check.LeftOutReason();
    TCalcLog& log = ctx.Log;
    log.SetLogLevel(logLevel);
    // Spares the text formatting when the log would not keep the row.
    if (log.KeepsRow(1)) {
        const TDesignRecord* record = ctx.Record(p);
        const int overall = record != nullptr ? record->Efficiency[0] : 0;
        log.LogLine(1, 2,
                    FormatLogText(texts::ReportTexts::TryingSection, SectionName(ctx.Sections, trial)) + " " +
                        FormatMassPerLength(Mass(trial), log.Numbers()) + MassPerLengthUnitText() + "  " +
                        std::to_string(overall) + "%");
    }
    log.SetLogLevel(0);
    // A check cut short may have found no violation yet, so a stopped run never counts as a pass.
    return violated == 0 && !ctx.Run.Stopped();
}

// Results of the previous section are cleared along with the change, so that efficiencies and
// failures belong to this trial alone. The entry counts as changed even if no section passes in
// the end.
void TAutoDesign::ApplyTrial(TEntryDesign& d, int p, SectionRef trial) {
    TCheckContext& ctx = d.work->Context;
    TDesignRecord* record = ctx.Record(p);
    if (record == nullptr) return;
    d.changed = true;
    record->SetSection(ctx.Sections, trial);
    record->Efficiency.fill(0);
    record->RecordedChecks = 0;
    record->CheckFailed = 0;
}

void TAutoDesign::RecordBest(TCheckContext& ctx, int p, SectionRef best) {
    TDesignRecord* record = ctx.Record(p);
    if (record == nullptr) return;
    record->BestSection = best;
    // Bit 0 says that BestSection is valid; the other bits are copied from the kinds in the
    // settings, and earlier flags are lost. Kinds 6 gives 7, and so does Kinds 7.
    record->DesignFlags = (ctx.Settings.Kinds & ~1u) | 1u;
}

// Entries in a design group end up with the same section, the heaviest of their best ones. With
// best masses 20, 35 and 35, all three take the section of the second entry.
void TAutoDesign::ShareGroupSections() {
    const int count = ctx_.Model.DesignEntries.Count();
    std::vector<bool> processed(static_cast<std::size_t>(count) + 1, false);
    auto member = [&](int k, int32_t editTime) {
        if (processed[static_cast<std::size_t>(k)] || !IsSelected(k)) return false;
        const TDesignRecord* record = ctx_.Record(k);
        return record != nullptr && InDesignGroup(*record) && record->LimitsEditTime == editTime;
    };
    for (int j = 1; j <= count; ++j) {
        const TDesignRecord* first = ctx_.Record(j);
        if (first == nullptr || !TestBit32(first->DesignFlags, 0)) continue;
        const int32_t editTime = first->LimitsEditTime;
        if (!member(j, editTime)) continue;
        // The heaviest best section; the first of equal masses stays.
        SectionRef best = first->BestSection;
        double bestMass = Mass(best);
        for (int k = j + 1; k <= count; ++k) {
            if (!member(k, editTime)) continue;
            const SectionRef other = ctx_.Record(k)->BestSection;
            const double mass = Mass(other);
            if (mass > bestMass) {
                best = other;
                bestMass = mass;
            }
        }
        // Starts at 1 rather than j, so a group member that the outer loop passed over because bit
        // 0 was clear takes the shared section too.
        for (int l = 1; l <= count; ++l) {
            if (!member(l, editTime)) continue;
            // Keeps the outer loop from treating the same group again when it reaches its later
            // members.
            processed[static_cast<std::size_t>(l)] = true;
            RecordBest(ctx_, l, best);
            changed_ = true;
        }
    }
}

// Sets each selected entry's record back to the section the entry itself has. The result of the
// search remains in BestSection, which is not touched here.
void TAutoDesign::RestoreSections() {
    for (int p = 1; p <= ctx_.Model.DesignEntries.Count(); ++p) {
        if (!IsSelected(p)) continue;
        ctx_.Run.Poll();
        if (TDesignRecord* record = ctx_.Record(p))
            record->SetSection(ctx_.Sections, TDesignEntries(ctx_.Model).Section(p));
    }
}

}  // namespace bw
