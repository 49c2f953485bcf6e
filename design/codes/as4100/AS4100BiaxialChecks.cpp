/*
 * Reduces biaxial bending and deflection checks to one utilisation each. The biaxial checks add up
 * action-to-capacity ratios and hold the sum against 1; a deflection is first read from the
 * results by ReadDeflectionCheck and then judged by CheckDeflection. Each check logs its working,
 * fills the caller's result and closes with a verdict row. Moments are expected as magnitudes,
 * since a negative ratio raised to a fractional power gives NaN.
 */
#include "design/codes/as4100/AS4100BiaxialChecks.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/CheckContext.h"
#include "design/codes/Utilisation.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/as4100/AS4100Section.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

// Fixed for the member check, unlike the section check's gamma, which grows with the axial force.
constexpr double kBiaxialExponent = 1.4;

// A NaN capacity also counts as not positive, because c > 0 is false for it.
bool AllPositive(std::initializer_list<double> capacities) {
    return std::all_of(capacities.begin(), capacities.end(), [](double c) { return c > 0; });
}

// The interaction sum as a utilisation: one that divides by a capacity not above 0 fails.
void TakeInteraction(const TAS4100Log& log, double sum, bool capacitiesPositive, TAS4100KindResult& result) {
    // A limit of 0 makes the utilisation undefined on purpose: a negative capacity could otherwise
    // lower the sum and look like a pass. With sound capacities a sum of 0.85 is held against 1
    // and gives 85 percent.
    const TUtilisation u = UtilisationOf(sum, capacitiesPositive ? 1.0 : 0.0);
    if (!u.Defined) log.Caution(texts::AS4100LogLines::NoCapacity);
    result.percent = u.Percent;
    result.failed = u.Failed;
    result.capacity = 1;
    result.action = sum;
}

// Relies on each failed message being numbered directly after its passed one.
template <class Texts>
void WriteVerdict(const TAS4100Log& log, int passedMessage, const Texts& texts, const TAS4100KindResult& result) {
    log.VerdictRow(1, passedMessage + (result.failed ? 1 : 0), texts, result.percent, result.failed ? -1 : 1);
}

}  // namespace

void CheckBiaxialSection(const TAS4100Log& log, int shape, const TAS4100Capacities& c,
                         const TAS4100DesignActions& actions, double phi, TAS4100KindResult& result) {
    const double N = actions.N, Mx = actions.Mx, My = actions.My;
    const double phiN = phi * (actions.inTension ? c.Nt : c.Ns);
    // An RHS, or a section that is not compact about both axes, falls through to the linear sum
    // below.
    const bool exponentForm = (shape == kShapeISection || shape == kShapeSHS) && c.classX == SectionClass::Compact &&
                              c.classY == SectionClass::Compact;
    if (exponentForm) {
        const double phiMrx = phi * c.Mrx, phiMry = phi * c.Mry;
        // Gamma is 1.4 without axial force and reaches its cap of 2 at N / phiN = 0.6. At 0.3 it
        // is 1.7, and two moment ratios of 0.6 then add up to 2 x 0.42 = 0.84.
        const double gamma = std::min(1.4 + N / phiN, 2.0);
        log.Row(2, as4100row::BiaxialGamma, [&] { return TLogRowTexts{NumberText(gamma, log.Numbers())}; });
        // The axial force has no term of its own in this sum; it enters through gamma.
        const double sum = std::pow(Mx / phiMrx, gamma) + std::pow(My / phiMry, gamma);
        TakeInteraction(log, sum, AllPositive({phiN, phiMrx, phiMry}), result);
        WriteVerdict(
            log, as4100row::BiaxialSectionExponent,
            [&] { return TLogRowTexts{MomentText(Mx, log.Numbers()), MomentText(phiMrx, log.Numbers()), NumberText(gamma, log.Numbers()),
             MomentText(My, log.Numbers()), MomentText(phiMry, log.Numbers()), NumberText(sum, log.Numbers())}; },
            result);
        return;
    }
    const double phiMsx = phi * c.Msx, phiMsy = phi * c.Msy;
    // Here the axial share is added directly: ratios of 0.2, 0.3 and 0.4 use 90 percent.
    const double sum = N / phiN + Mx / phiMsx + My / phiMsy;
    TakeInteraction(log, sum, AllPositive({phiN, phiMsx, phiMsy}), result);
    WriteVerdict(log, as4100row::BiaxialSectionLinear,
                 [&] { return TLogRowTexts{ForceText(N, log.Numbers()), ForceText(phiN, log.Numbers()), MomentText(Mx, log.Numbers()),
                  MomentText(phiMsx, log.Numbers()), MomentText(My, log.Numbers()), MomentText(phiMsy, log.Numbers()),
                  NumberText(sum, log.Numbers())}; },
                 result);
}

void CheckBiaxialMember(const TAS4100Log& log, const TAS4100Capacities& c, const TAS4100DesignActions& actions,
                        double phi, TAS4100KindResult& result) {
    const bool tension = actions.inTension;
    // In tension the major axis takes the lower of Mr and Mox, in compression of Mi and Mox.
    const double inPlaneX = tension ? c.Mrx : c.Mix;
    const double Mx = std::min<double>(inPlaneX, c.Mox);
    log.Row(1, tension ? as4100row::MomentTx : as4100row::MomentCx,
            [&] { return TLogRowTexts{MomentText(inPlaneX, log.Numbers()), MomentText(c.Mox, log.Numbers()), MomentWithUnit(Mx, log.Numbers())}; });
    // The minor axis has no second capacity to compare, so it takes Mry or Miy as it stands.
    const double phiMx = phi * Mx, phiMy = phi * (tension ? c.Mry : c.Miy);
    // Two ratios of 0.5 give 2 x 0.38 = 0.76, less than the 1.0 of a linear sum.
    const double sum = std::pow(actions.Mx / phiMx, kBiaxialExponent) + std::pow(actions.My / phiMy, kBiaxialExponent);
    TakeInteraction(log, sum, AllPositive({phiMx, phiMy}), result);
    WriteVerdict(
        log, tension ? as4100row::BiaxialMemberTension : as4100row::BiaxialMemberCompression,
        [&] { return TLogRowTexts{MomentText(actions.Mx, log.Numbers()), MomentText(phiMx, log.Numbers()), MomentText(actions.My, log.Numbers()),
         MomentText(phiMy, log.Numbers()), NumberText(sum, log.Numbers())}; },
        result);
}

double TDeflectionLimitMemo::Allowed(int limit, const TDeflectionLimit& text, double length) {
    TKept& kept = kept_[limit == 2 ? 1 : 0];
    // The valid flag keeps a fresh slot, with length 0 and an empty text, from matching such a
    // request by accident. A NaN result is kept too, so a text that does not evaluate is tried
    // once per length and not for each load case.
    if (!kept.valid || kept.length != length || kept.expression != text.Expression) {
        kept.allowed = EvaluateDeflectionLimit(text, length);
        kept.expression = text.Expression;
        kept.length = length;
        kept.valid = true;
    }
    return kept.allowed;
}

bool ReadDeflectionCheck(const TCheckContext& ctx, int entry, const ResultKey& key, int limit,
                         TDeflectionLimitMemo& limits, TDeflectionCheck& check) {
    const TDesignRecord* record = ctx.Record(entry);
    if (record == nullptr) return false;
    // A record without the limit (a file may hold fewer) allows nothing: the check fails.
    const bool has = limit >= 1 && limit <= record->DeflectionLimits.Count();
    const TDeflectionLimit l = has ? record->DeflectionLimits.At(limit) : TDeflectionLimit{};
    // Any axis number other than 1 is treated as the major axis.
    check.axis = l.Axis == 1 ? 1 : 0;
    check.limitText = has ? l.Expression : std::string();
    const int kind = check.axis == 0 ? ResultKind::DisplacementY : ResultKind::DisplacementZ;
    const TResultExtremes e = ctx.ActionExtremes(entry, key, kind);
    // Measured from the entry's start, so that a member moving with its supports does not count.
    const double reference = e.first;
    // With extremes 12 and -3 and a start value of 2 the deflection is max(10, 5) = 10, not 12.
    check.deflection = std::max(std::fabs(e.max - reference), std::fabs(e.min - reference));
    // NaN stands for a missing limit and makes the utilisation in CheckDeflection undefined.
    check.allowed = has ? limits.Allowed(limit, l, ctx.Entry(entry).Length) : std::nan("");
    return true;
}

void CheckDeflection(const TAS4100Log& log, const TDeflectionCheck& check, TAS4100KindResult& result) {
    using namespace texts::AS4100CombinedLines;
    const TUtilisation u = UtilisationOf(check.deflection, check.allowed);
    if (!u.Defined)
        log.Caution(FormatStrMenuText(NoAllowedDeflection, check.limitText));
    result.percent = u.Percent;
    result.failed = u.Failed;
    // Stored unchanged, so the recorded capacity is NaN when the limit is missing or does not
    // evaluate.
    result.capacity = check.allowed;
    result.action = check.deflection;
    // The row is written even without a usable limit, with a question mark in place of a value
    // that is not finite.
    log.VerdictRow(1, as4100row::Deflection + (u.Failed ? 1 : 0),
                   [&] { return TLogRowTexts{GetStrMenuText(check.axis == 0 ? MajorDeflection : MinorDeflection), MarkupLiteral(check.limitText),
                    DeflectionText(check.deflection, log.Numbers()),
                    std::isfinite(check.allowed) ? DeflectionWithUnit(check.allowed, log.Numbers()) : std::string("?")}; },
                   u.Percent, u.Failed ? -1 : 1);
}

std::string DeflectionLimitText(const TDesignRecord& record, int limit) {
    if (limit < 1 || limit > record.DeflectionLimits.Count()) return {};
    return record.DeflectionLimits.At(limit).Expression;
}

}  // namespace bw
