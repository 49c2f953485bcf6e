#include "design/codes/as4100/AS4100Checker.h"

#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Capacities.h"
#include "design/codes/as4100/AS4100EffectiveSection.h"
#include "design/codes/as4100/AS4100Rows.h"
#include "design/codes/as4100/AS4100Section.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr double kDefaultCapacityFactor = 0.9;
// The largest percentage a design record holds.
constexpr int kMaxPercent = 32767;

enum class TAxial { None, Tension, Compression };

// One single-capacity check kind: its passed row (the failed row follows it), its
// capacity and action, and whether the action is a moment and axial.
struct TKindRule {
    int kind;
    int message;
    float TAS4100Capacities::*capacity;
    double TAS4100DesignActions::*action;
    bool moment;
    TAxial axial;
};

constexpr TKindRule kRules[] = {
    {1, as4100row::MajorSectionBending, &TAS4100Capacities::Msx, &TAS4100DesignActions::Mx, true, TAxial::None},
    {3, as4100row::MajorShear, &TAS4100Capacities::Vvx, &TAS4100DesignActions::Vx, false, TAxial::None},
    {4, as4100row::MinorSectionBending, &TAS4100Capacities::Msy, &TAS4100DesignActions::My, true, TAxial::None},
    {5, as4100row::MinorShear, &TAS4100Capacities::Vvy, &TAS4100DesignActions::Vy, false, TAxial::None},
    {6, as4100row::Tension, &TAS4100Capacities::Nt, &TAS4100DesignActions::N, false, TAxial::Tension},
    {7, as4100row::SectionCompression, &TAS4100Capacities::Ns, &TAS4100DesignActions::N, false, TAxial::Compression},
    {8, as4100row::MajorMemberCompression, &TAS4100Capacities::Ncx, &TAS4100DesignActions::N, false,
     TAxial::Compression},
    {9, as4100row::MinorMemberCompression, &TAS4100Capacities::Ncy, &TAS4100DesignActions::N, false,
     TAxial::Compression},
};

const TKindRule* RuleOf(int kind) {
    for (const TKindRule& r : kRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

bool Wants(uint32_t kinds, int kind) { return (kinds >> kind) & 1u; }

TEffectiveModuli StoredModuli(const std::array<float, 2>& ze, int sectionClass) {
    TEffectiveModuli m;
    m.Ze = {ze[0], ze[1]};
    m.sectionClass = sectionClass;
    return m;
}

}  // namespace

TAS4100Checker::TAS4100Checker() { ResetCapacityFactors(); }

void TAS4100Checker::ResetChecker() {
    store_.SetSize(0);
    ResetCapacityFactors();
}

int TAS4100Checker::SetMemberCount(int n) {
    const bool done = store_.SetSize(n, kDefaultGrowthStep);
    const bool failed = store_.TakeErrorCode() != 0;
    return done && !failed ? 1 : 0;
}

TAS4100Capacities* TAS4100Checker::Capacities(int k) {
    return k >= 1 && k <= store_.Count() ? &store_.At(k) : nullptr;
}

void TAS4100Checker::ResetCapacityFactors() {
    factors_.fill(0.0);
    for (int k = 1; k <= kStrengthKinds; ++k) factors_[static_cast<std::size_t>(k)] = kDefaultCapacityFactor;
}

double TAS4100Checker::CapacityFactor(int kind) const {
    return kind >= 1 && kind <= kStrengthKinds ? factors_[static_cast<std::size_t>(kind)] : 0.0;
}

void TAS4100Checker::SetCapacityFactor(int kind, double phi) {
    if (kind >= 1 && kind <= kStrengthKinds) factors_[static_cast<std::size_t>(kind)] = phi;
}

std::string TAS4100Checker::CheckKindName(int kind) {
    if (kind < 0 || kind > kCheckKinds) return {};
    return GetStrMenuText(lists::AS4100CheckKinds, kind + 1);
}

bool TAS4100Checker::RunsKind(int kind) { return RuleOf(kind) != nullptr; }

void TAS4100Checker::ComputeSectionProperties(const TAS4100Log& log, const TAS4100Section& section) {
    TAS4100Capacities* c = Capacities(log.Member());
    if (c == nullptr) return;
    const double ae = EffectiveArea(log, section);
    c->Ae = static_cast<float>(ae);
    c->kf = static_cast<float>(FormFactor(log, section, ae));
    const TEffectiveModuli x = SlendernessAndEffectiveModulus(*this, log, section, 0);
    const TEffectiveModuli y = SlendernessAndEffectiveModulus(*this, log, section, 1);
    c->Zex = {static_cast<float>(x.Ze[0]), static_cast<float>(x.Ze[1])};
    c->Zey = {static_cast<float>(y.Ze[0]), static_cast<float>(y.Ze[1])};
    c->classX = static_cast<int16_t>(x.sectionClass);
    c->classY = static_cast<int16_t>(y.sectionClass);
}

void TAS4100Checker::ComputeCapacities(const TAS4100Log& log, const TAS4100Section& section, uint32_t kinds) {
    TAS4100Capacities* c = Capacities(log.Member());
    if (c == nullptr) return;
    if (Wants(kinds, 1))
        c->Msx = static_cast<float>(SectionMomentCapacity(log, section, StoredModuli(c->Zex, c->classX)));
    if (Wants(kinds, 4))
        c->Msy = static_cast<float>(SectionMomentCapacity(log, section, StoredModuli(c->Zey, c->classY)));
    if (Wants(kinds, 3)) c->Vvx = static_cast<float>(ShearCapacity(log, section, 0));
    if (Wants(kinds, 5)) c->Vvy = static_cast<float>(ShearCapacity(log, section, 1));
    if (Wants(kinds, 6)) c->Nt = static_cast<float>(TensionCapacity(log, section));
    // The member capacities start from Ns, so any compression kind works it out.
    if (Wants(kinds, 7) || Wants(kinds, 8) || Wants(kinds, 9))
        c->Ns = static_cast<float>(SectionCompressionCapacity(log, section, c->kf));
    if (Wants(kinds, 8)) c->Ncx = static_cast<float>(MemberCompressionCapacity(log, section, 0, c->kf, c->Ns));
    if (Wants(kinds, 9)) c->Ncy = static_cast<float>(MemberCompressionCapacity(log, section, 1, c->kf, c->Ns));
}

bool TAS4100Checker::CheckCapacityKind(const TAS4100Log& log, int kind, TAS4100KindResult& result) {
    const TKindRule* rule = RuleOf(kind);
    TAS4100Capacities* c = Capacities(log.Member());
    if (rule == nullptr || c == nullptr) return false;
    const double phiC = CapacityFactor(kind) * static_cast<double>(c->*(rule->capacity));
    double action = actions_.*(rule->action);
    std::string remark;
    if (rule->axial == TAxial::Tension && !actions_.inTension) {
        action = 0;
        remark = AS4100LineText(as4100line::MemberInCompression);
    } else if (rule->axial == TAxial::Compression && actions_.inTension) {
        action = 0;
        remark = AS4100LineText(as4100line::MemberInTension);
    }
    const double percent = std::fabs(action) * 100.0 / phiC;
    // A capacity that is not above 0 or a ratio that is no number cannot pass.
    const bool defined = phiC > 0 && std::isfinite(percent);
    result.percent = defined ? static_cast<int>(std::min(std::round(percent), double(kMaxPercent))) : kMaxPercent;
    result.failed = !defined || result.percent > 100;
    auto text = [&](double v) { return rule->moment ? MomentText(v) : ForceText(v); };
    if (!defined) log.Caution(AS4100LineText(as4100line::NoCapacity));
    if (result.failed)
        log.VerdictRow(1, rule->message + 1, {text(action), text(phiC)}, result.percent, -1);
    else if (rule->axial != TAxial::None)
        log.VerdictRow(1, rule->message, {text(action), text(phiC), remark}, result.percent, 1);
    else
        log.VerdictRow(1, rule->message, {text(action), text(phiC)}, result.percent, 1);
    return true;
}

}  // namespace bw
