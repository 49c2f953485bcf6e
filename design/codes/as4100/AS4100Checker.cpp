/*
 * Checks a member in stages that hand values on through shared state. Setting up the section
 * clears the entry's capacities and stores its form factor, effective moduli and classes;
 * preparing a load case works out the design actions and, if these can be checked, the capacities;
 * checking a kind then compares actions with factored capacities and records the utilisation.
 * Capacities are kept per entry, but the design actions and member segments are held for one case
 * at a time, so the kinds of a case have to be checked before the next case is prepared. The
 * capacity factors belong to the checker as a whole, not to a member.
 */
#include "design/codes/as4100/AS4100Checker.h"

#include <cmath>
#include <initializer_list>

#include "core/strings/StringLists.h"
#include "design/DesignCode.h"
#include "design/codes/CheckContext.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/Utilisation.h"
#include "design/codes/as4100/AS4100BiaxialChecks.h"
#include "design/codes/as4100/AS4100Capacities.h"
#include "design/codes/as4100/AS4100CapacityRun.h"
#include "design/codes/as4100/AS4100CombinedActions.h"
#include "resources/StringIds.h"
#include "design/codes/as4100/AS4100DesignActions.h"
#include "design/codes/as4100/AS4100MemberMoment.h"
#include "design/codes/as4100/AS4100EffectiveSection.h"
#include "design/codes/as4100/AS4100Grades.h"
#include "design/codes/as4100/AS4100Section.h"
#include "design/codes/as4100/NZS3404Checker.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"
#include "report/CalcLog.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

constexpr double kDefaultCapacityFactor = 0.9;

// The sense of axial force a rule is meant for. In a member of the other sense, CheckCapacityKind
// takes the action as zero.
enum class TAxial { None, Tension, Compression };

// One single-capacity check kind: its passed row (the failed row follows it), its
// capacity and action, and whether the action is a moment and axial.
struct TKindRule {
    int kind;
    int message;
    const char* figure;  // the verification tool's name of phi times the capacity
    float TAS4100Capacities::*capacity;
    // Kinds 6 to 9 all read the same N; the axial field is what tells tension from compression.
    double TAS4100DesignActions::*action;
    bool moment;
    TAxial axial;
};

// Kinds 10 to 14 have no axial sense although they concern combined actions: the axial force
// enters through the capacity, which is worked out with the design actions of the case, and only
// the moment is compared.
constexpr TKindRule kRules[] = {
    {1, as4100row::MajorSectionBending, "phi Msx", &TAS4100Capacities::Msx, &TAS4100DesignActions::Mx, true,
     TAxial::None},
    {2, as4100row::MajorMemberBending, "phi Mbx", &TAS4100Capacities::Mbx, &TAS4100DesignActions::Mx, true,
     TAxial::None},
    {3, as4100row::MajorShear, "phi Vvx", &TAS4100Capacities::Vvx, &TAS4100DesignActions::Vx, false, TAxial::None},
    {4, as4100row::MinorSectionBending, "phi Msy", &TAS4100Capacities::Msy, &TAS4100DesignActions::My, true,
     TAxial::None},
    {5, as4100row::MinorShear, "phi Vvy", &TAS4100Capacities::Vvy, &TAS4100DesignActions::Vy, false, TAxial::None},
    {6, as4100row::Tension, "phi Nt", &TAS4100Capacities::Nt, &TAS4100DesignActions::N, false, TAxial::Tension},
    {7, as4100row::SectionCompression, "phi Ns", &TAS4100Capacities::Ns, &TAS4100DesignActions::N, false,
     TAxial::Compression},
    {8, as4100row::MajorMemberCompression, "phi Ncx", &TAS4100Capacities::Ncx, &TAS4100DesignActions::N, false,
     TAxial::Compression},
    {9, as4100row::MinorMemberCompression, "phi Ncy", &TAS4100Capacities::Ncy, &TAS4100DesignActions::N, false,
     TAxial::Compression},
    {10, as4100row::CombinedMajorSection, "phi Mrx", &TAS4100Capacities::Mrx, &TAS4100DesignActions::Mx, true,
     TAxial::None},
    {11, as4100row::CombinedMajorInPlane, "phi Mix", &TAS4100Capacities::Mix, &TAS4100DesignActions::Mx, true,
     TAxial::None},
    {12, as4100row::CombinedOutOfPlane, "phi Mox", &TAS4100Capacities::Mox, &TAS4100DesignActions::Mx, true,
     TAxial::None},
    {13, as4100row::CombinedMinorSection, "phi Mry", &TAS4100Capacities::Mry, &TAS4100DesignActions::My, true,
     TAxial::None},
    {14, as4100row::CombinedMinorInPlane, "phi Miy", &TAS4100Capacities::Miy, &TAS4100DesignActions::My, true,
     TAxial::None},
};

// The kinds that compare more than one action with more than one capacity.
constexpr int kBiaxialSection = 15, kBiaxialMember = 16, kPrimaryDeflection = 17, kSecondaryDeflection = 18;
// The factor of this kind is also the phi handed to the combined capacity calculations, so
// changing it reaches further than the tension check.
constexpr int kTensionKind = 6;

// Null for the kinds that compare several actions as well as for unknown numbers; CheckKind
// branches on this.
const TKindRule* RuleOf(int kind) {
    for (const TKindRule& r : kRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

bool Wants(uint32_t kinds, int kind) { return (kinds >> kind) & 1u; }

bool WantsAny(uint32_t kinds, std::initializer_list<int> wanted) {
    for (int k : wanted)
        if (Wants(kinds, k)) return true;
    return false;
}

// Rebuilds the moduli from the values kept when the section was set up, so a capacity run need not
// repeat the slenderness work for each load case.
TEffectiveModuli StoredModuli(const std::array<float, 2>& ze, int sectionClass) {
    TEffectiveModuli m;
    m.Ze = {ze[0], ze[1]};
    m.sectionClass = sectionClass;
    return m;
}

}  // namespace

TAS4100Checker::TAS4100Checker() { ResetCapacityFactors(); }

// Factors set by SetCapacityFactor or SetProgramWideValues are lost as well, so they have to be
// applied after a reset and not before it.
void TAS4100Checker::Reset() {
    store_.Clear();
    ResetCapacityFactors();
}

TAS4100Capacities* TAS4100Checker::Capacities(int k) { return store_.At(k); }

int TAS4100Checker::StandardCount() const { return kAS4100StandardCount; }
int TAS4100Checker::GradeCount(int standard) const { return AS4100GradeCount(standard); }
std::string TAS4100Checker::StandardName(int grade) const { return AS4100StandardName(grade); }
std::string TAS4100Checker::GradeName(int grade) const { return AS4100GradeName(grade); }

// A grade counts as known when it has a name. The strengths are looked up before that is tested,
// so a caller must look at the result before using fy and fu.
bool TAS4100Checker::GradeStrengths(int grade, double& fy, double& fu) const {
    AS4100GradeStrengths(grade, fy, fu, 0);
    return !AS4100GradeName(grade).empty();
}

// Callers take null to mean that the entry has no place to work in, and then stop before touching
// any capacity.
TAS4100Capacities* TAS4100Checker::CapacitiesToWork(const TCheckContext& ctx, int entry) {
    return store_.Reach(entry, ctx.Model.DesignEntries.Count());
}

// Has to run before the load cases of the member: the capacity run reads kf, the effective moduli
// and the classes from the stored capacities and does not work them out again.
void TAS4100Checker::SetUpSection(TCheckContext& ctx, int entry) {
    TDesignRecord* record = ctx.Record(entry);
    TAS4100Capacities* c = CapacitiesToWork(ctx, entry);
    if (record == nullptr || c == nullptr) return;
    // Nothing of an earlier member or run is left for a capacity this run does not work out.
    *c = TAS4100Capacities{};
    segments_.Clear();
    const TAS4100Section section = ReadAS4100Section(ctx.Sections, *record);
    record->FlangeHoles = static_cast<float>(section.flangeHoleArea);
    record->WebHoles = static_cast<float>(section.webHoleArea);
    ComputeSectionProperties(TAS4100Log(ctx.Log, entry), section);
}

// Returns Checkable only after the capacities of this case are stored. Any other result means that
// no capacities were worked out for the case, so its kinds should not be checked.
int TAS4100Checker::PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key) {
    TAS4100Capacities* c = CapacitiesToWork(ctx, entry);
    // Without a record to work in nothing could be checked: no pass.
    if (c == nullptr || ctx.Record(entry) == nullptr) return kCaseNotWorkedOut;
    const TAS4100Log log(ctx.Log, entry);
    const int status = ComputeDesignActions(log, ReadDesignActionInputs(ctx, entry, key), *c, actions_);
    // This status is translated for the caller, so it is tested before the general line below,
    // which passes other statuses on unchanged.
    if (status == ActionStatus::BeyondBuckling) return kCaseNotWorkedOut;
    if (status != ActionStatus::Checkable) return status;
    // The member and combined-action capacities depend on the design actions of the case.
    ComputeCapacities(ctx, entry, key, ctx.Settings.Kinds);
    return ActionStatus::Checkable;
}

// A single-capacity kind goes through the rule table, the others through CheckSeveralActions.
// Either way the actions and capacities must be those of the load case named by the key, since
// they are read from shared state.
void TAS4100Checker::CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) {
    // A serviceability pass alone has set up no record yet.
    if (CapacitiesToWork(ctx, entry) == nullptr) return;
    const TAS4100Log log(ctx.Log, entry);
    if (!RunsKind(kind)) {
        // A kind this checker has no rule for says so rather than look checked.
        if (kind >= 1 && kind <= kCheckKinds) log.Caution(texts::AS4100LogLines::KindNotBuilt);
        return;
    }
    TAS4100KindResult r;
    const char* figure = nullptr;
    if (const TKindRule* rule = RuleOf(kind)) {
        if (!CheckCapacityKind(log, kind, r)) return;
        figure = rule->figure;
    } else {
        figure = CheckSeveralActions(ctx, log, key, kind, r);
        // No figure means that nothing was compared, so neither a utilisation nor a figure is
        // recorded for the kind.
        if (figure == nullptr) return;
    }
    ctx.RecordUtilisation(entry, kind, r.percent, key);
    ctx.ReportFigure(entry, key, kind, figure, r.capacity, r.action);
}

// Fills the result and returns the name under which the figure is reported, or null when the kind
// could not be checked.
const char* TAS4100Checker::CheckSeveralActions(TCheckContext& ctx, const TAS4100Log& log, const ResultKey& key,
                                                int kind, TAS4100KindResult& r) {
    const int entry = log.Member();
    const TAS4100Capacities* c = Capacities(entry);
    const TDesignRecord* record = ctx.Record(entry);
    if (c == nullptr || record == nullptr) return nullptr;
    switch (kind) {
        case kBiaxialSection:
            CheckBiaxialSection(log, GetSectionShape(ctx.Sections, record->DesignSection), *c, actions_,
                                CapacityFactor(kind), r);
            return "interaction";
        case kBiaxialMember:
            CheckBiaxialMember(log, *c, actions_, CapacityFactor(kind), r);
            return "interaction";
        case kPrimaryDeflection:
        case kSecondaryDeflection: {
            TDeflectionCheck check;
            // Kind 17 asks for deflection 1 and kind 18 for deflection 2. If there is nothing to
            // read, the kind is left without a result.
            if (!ReadDeflectionCheck(ctx, entry, key, kind == kPrimaryDeflection ? 1 : 2, deflectionLimits_, check)) return nullptr;
            CheckDeflection(log, check, r);
            return "allowed deflection";
        }
        default: return nullptr;
    }
}

// Slots are indexed by kind. Slot 0 belongs to no kind and stays 0, while kinds 1 to
// kStrengthKinds start at 0.9.
void TAS4100Checker::ResetCapacityFactors() {
    factors_.fill(0.0);
    for (int k = 1; k <= kStrengthKinds; ++k) factors_[static_cast<std::size_t>(k)] = kDefaultCapacityFactor;
}

// A kind outside the strength range gives 0 and not 1, so a capacity multiplied by it vanishes.
// The range is tested before the array is indexed.
double TAS4100Checker::CapacityFactor(int kind) const {
    return kind >= 1 && kind <= kStrengthKinds ? factors_[static_cast<std::size_t>(kind)] : 0.0;
}

void TAS4100Checker::SetCapacityFactor(int kind, double phi) {
    if (kind >= 1 && kind <= kStrengthKinds) factors_[static_cast<std::size_t>(kind)] = phi;
}

// The list includes the unused slot 0, so its positions match the kind numbers and it can be
// handed back to SetProgramWideValues as it is.
std::vector<double> TAS4100Checker::ProgramWideValues() const { return {factors_.begin(), factors_.end()}; }

void TAS4100Checker::SetProgramWideValues(const std::vector<double>& values) {
    // A list of another length is ignored as a whole and the present factors stay, so a partial
    // set never shifts factors to other kinds.
    if (values.size() == factors_.size()) std::copy(values.begin(), values.end(), factors_.begin());
}

std::string TAS4100Checker::CodeName() const { return GetDesignCodeName(DesignCode::AS4100); }

// The list counts from 1 and starts with an entry for kind 0, hence the shift: kind 7 is item 8. A
// kind out of range gives an empty name.
std::string TAS4100Checker::CheckKindName(int kind) {
    if (kind < 0 || kind > kCheckKinds) return {};
    return GetStrMenuText(lists::AS4100CheckKinds, kind + 1);
}

// Kinds 1 to 14 come from the table and 15 to 18 from the range. A kind added here without a rule
// also needs a case in CheckSeveralActions, or it ends there without a result.
bool TAS4100Checker::RunsKind(int kind) {
    return RuleOf(kind) != nullptr || (kind >= kBiaxialSection && kind <= kSecondaryDeflection);
}

// Works from the effective area to the form factor, then through the slenderness of each axis, and
// stores the results for the later capacity runs.
void TAS4100Checker::ComputeSectionProperties(const TAS4100Log& log, const TAS4100Section& section) {
    using namespace texts::AS4100RunLines;
    TAS4100Capacities* c = Capacities(log.Member());
    if (c == nullptr) return;
    log.Line(3, 1, texts::AS4100RunLines::ComputeSectionProperties);
    log.Line(3, 4, EffectiveAreaAndFormFactor);
    // Each indent is undone by an equal negative one; a missing pair would shift all the log lines
    // that follow.
    log.Indent(8);
    const double ae = EffectiveArea(log, section);
    c->Ae = static_cast<float>(ae);
    c->kf = static_cast<float>(FormFactor(log, section, ae));
    log.Indent(-8);
    log.Line(3, 4, std::string());
    TEffectiveModuli moduli[2];
    for (int axis : {0, 1}) {
        if (axis == 1) log.Line(3, 4, std::string());
        log.Line(3, 4, axis == 0 ? MajorSlenderness : MinorSlenderness);
        log.Indent(8);
        moduli[axis] = SlendernessAndEffectiveModulus(*this, log, section, axis);
        log.Indent(-8);
    }
    c->Zex = {static_cast<float>(moduli[0].Ze[0]), static_cast<float>(moduli[0].Ze[1])};
    c->Zey = {static_cast<float>(moduli[1].Ze[0]), static_cast<float>(moduli[1].Ze[1])};
    c->classX = static_cast<int16_t>(moduli[0].sectionClass);
    c->classY = static_cast<int16_t>(moduli[1].sectionClass);
    // Comes last because the block prints the moduli, classes and form factor from the stored
    // capacities.
    LogSectionProperties(log, section, *c);
}

// The entry and load case of a capacity run that the member capacities read.
struct TAS4100Checker::TMemberScope {
    const TCheckContext& ctx;
    int entry;
    const ResultKey& key;
};

// The design actions of this case must already be in place, because the segments are found with
// them. The segments in turn come before the run, which reads them for both Mbx and Mox.
void TAS4100Checker::ComputeCapacities(const TCheckContext& ctx, int entry, const ResultKey& key, uint32_t kinds) {
    const TDesignRecord* record = ctx.Record(entry);
    if (record == nullptr || Capacities(entry) == nullptr) return;
    const TAS4100Section section = ReadAS4100Section(ctx.Sections, *record);
    FindMemberSegments(ctx, entry, key, section, actions_, segments_);
    const TMemberScope member{ctx, entry, key};
    RunCapacities(TAS4100Log(ctx.Log, entry), section, kinds, &member);
}

// Without a load case, Mbx and the combined capacities are skipped and keep the values they had.
// The section properties must already be stored for the log's member.
void TAS4100Checker::ComputeCapacities(const TAS4100Log& log, const TAS4100Section& section, uint32_t kinds) {
    RunCapacities(log, section, kinds, nullptr);
}

// The order of the blocks matters: Msx is read by Mbx, Ns by Ncx and Ncy, and the combined
// capacities take the whole set. The need set makes sure that a value read later was also worked
// out.
void TAS4100Checker::RunCapacities(const TAS4100Log& log, const TAS4100Section& section, uint32_t kinds,
                                   const TMemberScope* member) {
    TAS4100Capacities* c = Capacities(log.Member());
    if (c == nullptr) return;
    const TCapacityNeeds need(kinds);
    // A capacity with a heading of its own, its working indented under it.
    auto block = [&](TTextId heading, float& into, auto&& compute) {
        log.Line(2, 4, heading);
        log.Indent(8);
        // Stored in single precision, so later steps and the checks all read the same rounded
        // value and not the double just computed.
        into = static_cast<float>(compute());
        log.Indent(-8);
    };
    if (need.Has(TCapacity::Msx) || need.Has(TCapacity::Mbx) || need.Has(TCapacity::Msy))
        log.Line(2, 1, texts::AS4100RunLines::MomentCapacity);
    if (need.Has(TCapacity::Msx))
        block(texts::AS4100RunLines::MajorSectionCapacity, c->Msx,
              [&] { return SectionMomentCapacity(log, section, StoredModuli(c->Zex, c->classX)); });
    // Needs the load case and its segments, and starts from the Msx stored just above.
    if (need.Has(TCapacity::Mbx) && member != nullptr)
        block(texts::AS4100RunLines::MajorMemberCapacity, c->Mbx, [&] {
            return MajorMemberMomentCapacity(member->ctx, member->entry, member->key, section, segments_, c->Msx,
                                             c->alphaM);
        });
    if (need.Has(TCapacity::Msy))
        block(texts::AS4100RunLines::MinorSectionCapacity, c->Msy,
              [&] { return SectionMomentCapacity(log, section, StoredModuli(c->Zey, c->classY)); });
    if (need.Has(TCapacity::Vvx) || need.Has(TCapacity::Vvy))
        log.Line(2, 1, texts::AS4100RunLines::ShearCapacity);
    if (need.Has(TCapacity::Vvx))
        block(texts::AS4100LogLines::MajorAxisMember, c->Vvx,
              [&] { return bw::ShearCapacity(log, section, 0); });
    if (need.Has(TCapacity::Vvy))
        block(texts::AS4100LogLines::MinorAxisMember, c->Vvy,
              [&] { return bw::ShearCapacity(log, section, 1); });
    if (need.Has(TCapacity::Ns)) {
        log.Line(2, 1, texts::AS4100RunLines::CompressiveCapacity);
        c->Ns = static_cast<float>(SectionCompressionCapacity(log, section, c->kf));
    }
    // Both axes share the Ns and kf already stored; a member capacity is never above that Ns.
    if (need.Has(TCapacity::Ncx)) c->Ncx = static_cast<float>(MemberCompressionCapacity(log, section, 0, c->kf, c->Ns));
    if (need.Has(TCapacity::Ncy)) c->Ncy = static_cast<float>(MemberCompressionCapacity(log, section, 1, c->kf, c->Ns));
    if (need.Has(TCapacity::Nt)) {
        log.Line(2, 1, texts::AS4100RunLines::TensileCapacity);
        c->Nt = static_cast<float>(TensionCapacity(log, section));
    }
    if (AnyCombinedKind(kinds) && member != nullptr) {
        log.Line(2, 1, texts::AS4100RunLines::CombinedActions);
        ComputeCombinedCapacities(log, section, ReadOutOfPlaneInputs(member->ctx, member->entry, member->key, section),
                                  kinds);
    }
    // Written after the combined capacities, as their rows are part of the summary.
    LogCapacitySummary(log, *this, *c, kinds);
}

// The result tells whether a comparison was made, not whether it passed: a failed check also
// returns true, and CheckKind then records its utilisation.
bool TAS4100Checker::CheckCapacityKind(const TAS4100Log& log, int kind, TAS4100KindResult& result) {
    const TKindRule* rule = RuleOf(kind);
    TAS4100Capacities* c = Capacities(log.Member());
    if (rule == nullptr || c == nullptr) return false;
    // The factored value is what gets compared and reported: a capacity of 200 with a factor of
    // 0.9 gives 180.
    const double phiC = CapacityFactor(kind) * static_cast<double>(c->*(rule->capacity));
    // A copy, so that setting it to zero below leaves the shared design actions intact for the
    // other kinds.
    double action = actions_.*(rule->action);
    // The row's remark when the action is of the other sense.
    TTextId remark{};
    if (rule->axial == TAxial::Tension && !actions_.inTension) {
        action = 0;
        remark = texts::AS4100LogLines::MemberInCompression;
    } else if (rule->axial == TAxial::Compression && actions_.inTension) {
        action = 0;
        remark = texts::AS4100LogLines::MemberInTension;
    }
    const TUtilisation u = UtilisationOf(action, phiC);
    const bool defined = u.Defined;
    result.percent = u.Percent;
    result.failed = u.Failed;
    result.capacity = phiC;
    result.action = action;
    auto text = [&](double v) { return rule->moment ? MomentText(v, log.Numbers()) : ForceText(v, log.Numbers()); };
    // The caution is added to the verdict row and does not replace it.
    if (!defined) log.Caution(texts::AS4100LogLines::NoCapacity);
    // The failed row takes two texts. A passed axial row takes three, the last one empty when the
    // force has the sense of the rule, and a passed row of another kind takes two again.
    if (result.failed)
        log.VerdictRow(1, rule->message + 1, [&] { return TLogRowTexts{text(action), text(phiC)}; }, result.percent, -1);
    else if (rule->axial != TAxial::None)
        log.VerdictRow(1, rule->message, [&] {
            return TLogRowTexts{text(action), text(phiC), remark == TTextId{} ? std::string() : GetStrMenuText(remark)};
        }, result.percent, 1);
    else
        log.VerdictRow(1, rule->message, [&] { return TLogRowTexts{text(action), text(phiC)}; }, result.percent, 1);
    return true;
}

// The bw:: prefix is needed: inside the class the plain name finds this method and not the free
// function of the same name.
double TAS4100Checker::ReducedMomentCapacity(const TAS4100Log& log, const TAS4100Section& section, int axis) {
    const TAS4100Capacities* c = Capacities(log.Member());
    return c == nullptr ? 0.0
                        : bw::ReducedMomentCapacity(log, section, *c, actions_, CapacityFactor(kTensionKind), axis);
}

// Kind 11 alone works out Mrx and then Mix, kind 15 works out Mrx and Mry, and kind 16 works out
// all five. The lists of kinds must keep naming each kind that reads a value, directly or through
// another capacity.
void TAS4100Checker::ComputeCombinedCapacities(const TAS4100Log& log, const TAS4100Section& section,
                                               const TOutOfPlaneInputs& in, uint32_t kinds) {
    TAS4100Capacities* c = Capacities(log.Member());
    if (c == nullptr) return;
    const double phi = CapacityFactor(kTensionKind);
    // Each capacity before those limited by it, so that one kind asked alone gives the
    // values all kinds together give.
    if (WantsAny(kinds, {10, 11, 12, 15, 16})) c->Mrx = static_cast<float>(ReducedMomentCapacity(log, section, 0));
    if (WantsAny(kinds, {13, 14, 15, 16})) c->Mry = static_cast<float>(ReducedMomentCapacity(log, section, 1));
    if (WantsAny(kinds, {11, 16}))
        c->Mix = static_cast<float>(InPlaneMemberCapacity(log, section, *c, actions_, phi, 0));
    if (WantsAny(kinds, {14, 16}))
        c->Miy = static_cast<float>(InPlaneMemberCapacity(log, section, *c, actions_, phi, 1));
    if (WantsAny(kinds, {12, 16})) {
        // Mb with alpha_m = 1 over this case's segments: the alpha_m kept with Mbx is only
        // the last segment's, which need not be the one that governs.
        TOutOfPlaneInputs withMbxo = in;
        // The inputs arrive as constant, so the moment is put into a copy. It uses Msx and the
        // segments of the current case, both of which must be in place by now.
        withMbxo.Mbxo = UniformMomentMemberCapacity(section, in.k, segments_, c->Msx);
        c->Mox = static_cast<float>(OutOfPlaneMemberCapacity(log, section, *c, actions_, phi, withMbxo));
    }
}

// The caller owns the checker. Any code other than NZS3404 gets the AS4100 one, so an unknown code
// does not give null.
std::unique_ptr<TCodeChecker> MakeAS4100Checker(int code) {
    if (code == DesignCode::NZS3404) return std::make_unique<TNZS3404Checker>();
    return std::make_unique<TAS4100Checker>();
}

}  // namespace bw
