/*
 * Works out the moment a member can still carry while an axial force acts, for the section, for
 * in-plane member bending and for out-of-plane buckling. The functions return their value and
 * leave storing it to the caller. ReducedMomentCapacity has to come first, because the other two
 * read its results from the record as Mrx and Mry. In compression, each gives 0 with a failure
 * line when the axial force exceeds the factored axial capacity it divides by.
 * ReadOutOfPlaneInputs gathers the torsion data for the last step.
 */
#include "design/codes/as4100/AS4100CombinedActions.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/CheckContext.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/AS4100DesignActions.h"
#include "design/codes/as4100/AS4100EffectiveSection.h"
#include "design/codes/as4100/AS4100Section.h"
#include "model/design/DesignData.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

using namespace texts::AS4100CombinedLines;

constexpr double kReferenceStress = 250e6;
// The compact, doubly symmetric sections that clause 8 lets use the more favourable forms
// take beta_m as -1: the uniform-moment case, so these forms hold whatever the moments.
constexpr double kBetaM = -1.0;

bool IsDoublySymmetric(int shape) { return IsSymmetricAboutAxis(shape, 0) && IsSymmetricAboutAxis(shape, 1); }
bool IsHollow(int shape) { return shape == kShapeRHS || shape == kShapeSHS; }
bool IsIOrHollow(int shape) { return shape == kShapeISection || IsHollow(shape); }
bool IsCompact(int sectionClass) { return sectionClass == SectionClass::Compact; }

// A capacity that the formula leaves negative or no number carries nothing.
double NonNegative(double capacity) { return std::isfinite(capacity) && capacity > 0 ? capacity : 0.0; }

// A factored axial capacity that can carry N*; false (with its failure line) when N* is
// above it or there is none to divide by.
bool Carries(const TAS4100Log& log, double N, double phiN, TTextId failedLine) {
    // Equality passes, which makes the axial ratio exactly 1 and the linear forms 0. A value that
    // is not a number fails these comparisons and so counts as not carried.
    if (phiN > 0 && N <= phiN) return true;
    log.Line(1, 3, failedLine);
    return false;
}

}  // namespace

// The factor phi enters only through the axial ratio; the moment returned is not reduced by it, so
// a comparison with a design moment still has to apply its own factor.
double ReducedMomentCapacity(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c,
                             const TAS4100DesignActions& actions, double phi, int axis) {
    const double phiN = phi * (actions.inTension ? c.Nt : c.Ns);
    if (!Carries(log, actions.N, phiN, ReducedFailed)) return 0;
    const double n = actions.N / phiN;
    const int shape = section.shape;
    if (axis == 0) {
        const double Ms = c.Msx;
        // Sections outside the favourable group lose moment capacity in a straight line: at 40% of
        // the axial capacity, 60% of Ms is left.
        if (!(IsCompact(c.classX) && IsDoublySymmetric(shape) && IsIOrHollow(shape))) {
            const double mr = NonNegative(Ms * (1 - n));
            log.Row(3, as4100row::ReducedMajor, [&] { return TLogRowTexts{MomentWithUnit(mr, log.Numbers())}; });
            return mr;
        }
        log.Line(3, 2, CompactDoublySymmetric);
        // The form factor is compared exactly, so a value just below 1 takes the web slenderness
        // form in compression. Here the cap at Ms holds up to an axial ratio of about 0.15; at 0.5
        // the result is 0.59 Ms.
        if (actions.inTension || c.kf == 1.0f) {
            log.Line(3, 2, TensionOrKfOne);
            const double mr = NonNegative(std::min(1.18 * Ms * (1 - n), Ms));
            log.Row(3, as4100row::ReducedMajorCompact, [&] { return TLogRowTexts{MomentWithUnit(mr, log.Numbers())}; });
            return mr;
        }
        const double lw = (section.D - 2 * section.tf) / section.tw * std::sqrt(section.fy / kReferenceStress);
        const double lwy = PlateSlendernessLimits(log, shape, PlateEdges::Both, section.category);
        const double mr = NonNegative(std::min(Ms * (1 - n) * (1 + 0.18 * (82 - lw) / (82 - lwy)), Ms));
        log.Line(3, 2, CompressionKfBelowOne);
        log.Row(3, as4100row::WebSlenderness, [&] { return TLogRowTexts{NumberText(lw, log.Numbers()), NumberText(lwy, log.Numbers())}; });
        log.Row(2, as4100row::ReducedMajorCompactKf, [&] { return TLogRowTexts{MomentWithUnit(mr, log.Numbers())}; });
        return mr;
    }
    const double Ms = c.Msy;
    const bool compact = IsCompact(c.classY);
    if (shape == kShapeISection && compact && IsDoublySymmetric(shape)) {
        log.Line(3, 2, CompactISectionMinor);
        // The axial ratio is squared, so a small force costs little: n = 0.5 leaves 1.19 * 0.75 =
        // 0.89 Ms, where the linear form would leave half.
        const double mr = NonNegative(std::min(1.19 * Ms * (1 - n * n), Ms));
        log.Row(2, as4100row::ReducedMinorCompactI, [&] { return TLogRowTexts{MomentWithUnit(mr, log.Numbers())}; });
        return mr;
    }
    if (IsHollow(shape) && compact) {
        log.Line(3, 2, CompactHollowMinor);
        const double mr = NonNegative(std::min(1.18 * Ms * (1 - n), Ms));
        log.Row(2, as4100row::ReducedMinorCompactHollow, [&] { return TLogRowTexts{MomentWithUnit(mr, log.Numbers())}; });
        return mr;
    }
    const double mr = NonNegative(Ms * (1 - n));
    log.Row(2, as4100row::ReducedMinor, [&] { return TLogRowTexts{MomentWithUnit(mr, log.Numbers())}; });
    return mr;
}

// In tension there is no column buckling to allow for, so the reduced section capacity is returned
// unchanged. In compression the member capacity about the same axis takes the place of the section
// capacity.
double InPlaneMemberCapacity(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c,
                             const TAS4100DesignActions& actions, double phi, int axis) {
    log.Line(2, 4, axis == 0 ? MajorInPlane : MinorInPlane);
    log.Indent(8);
    const double Mr = axis == 0 ? c.Mrx : c.Mry;
    double mi = Mr;
    if (!actions.inTension) {
        const double phiNc = phi * (axis == 0 ? c.Ncx : c.Ncy);
        if (!Carries(log, actions.N, phiNc, InPlaneFailed)) {
            mi = 0;
        } else {
            const double Ms = axis == 0 ? c.Msx : c.Msy;
            const double g = 1 - actions.N / phiNc;
            const int shape = section.shape;
            if (IsIOrHollow(shape) && c.kf == 1.0f && IsCompact(axis == 0 ? c.classX : c.classY) &&
                IsDoublySymmetric(shape)) {
                log.Line(3, 4, InPlaneCompactKfOne);
                // With beta_m at -1 this factor is 0, so the expression below comes down to Ms *
                // g, capped at Mr. The 1.18 term would count only with another beta_m.
                const double f = std::pow((1 + kBetaM) / 2, 3);
                mi = NonNegative(std::min(Ms * ((1 - f) * g + 1.18 * f * std::sqrt(g)), Mr));
                log.Row(2, as4100row::InPlaneCompact, [&] { return TLogRowTexts{MomentWithUnit(mi, log.Numbers())}; });
            } else {
                mi = NonNegative(Ms * g);
                log.Row(2, as4100row::InPlane, [&] { return TLogRowTexts{MomentWithUnit(mi, log.Numbers())}; });
            }
        }
    }
    log.Indent(-8);
    return mi;
}

// Without a record the inputs stay as constructed. Mbxo is not set here; it must be filled in
// before OutOfPlaneMemberCapacity if the torsional form is to apply.
TOutOfPlaneInputs ReadOutOfPlaneInputs(const TCheckContext& ctx, int entry, const ResultKey& key,
                                       const TAS4100Section& section) {
    TOutOfPlaneInputs in;
    if (ctx.Record(entry) == nullptr) return in;
    in.k = TorsionStiffnessOf(section);
    in.Lz = ctx.Entry(entry).StoredLength;
    in.transverse = HasTransverseLoads(ctx, entry, key, 0);
    return in;
}

double OutOfPlaneMemberCapacity(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c,
                                const TAS4100DesignActions& actions, double phi, const TOutOfPlaneInputs& in) {
    const double N = actions.N;
    const double Mbx = c.Mbx, Mrx = c.Mrx;
    if (actions.inTension) {
        const double phiNt = phi * c.Nt;
        // Tension steadies the member against lateral buckling, so it raises Mbx: a ratio of 0.3
        // gives 1.3 Mbx, capped at Mrx. Tension above capacity has no test here, but
        // ReducedMomentCapacity gives an Mrx of 0 for it, and the cap carries that through.
        const double mo = phiNt > 0 ? NonNegative(std::min(Mbx * (1 + N / phiNt), Mrx)) : 0.0;
        log.Row(2, as4100row::OutOfPlaneTension, [&] { return TLogRowTexts{MomentWithUnit(mo, log.Numbers())}; });
        return mo;
    }
    // Out-of-plane buckling is sideways, so the minor axis member capacity is used although the
    // moment is about the major axis.
    const double phiNcy = phi * c.Ncy;
    if (!Carries(log, N, phiNcy, OutOfPlaneFailed)) return 0;
    const TTorsionStiffness& k = in.k;
    const double polar = section.Ix + section.Iy;
    // The torsional form needs Mb with alpha_m = 1 and Noz; without them the general form.
    const bool torsional = section.shape == kShapeISection && c.kf == 1.0f && IsCompact(c.classX) &&
                           !in.transverse && in.Mbxo > 0 && in.Lz > 0 && polar > 0;
    if (!torsional) {
        const double mo = NonNegative(Mbx * (1 - N / phiNcy));
        log.Row(2, as4100row::OutOfPlane, [&] { return TLogRowTexts{MomentWithUnit(mo, log.Numbers())}; });
        return mo;
    }
    log.TextLine(AssumedDoubleSymmetry);
    // With beta_m at -1 the first term is 1 and the second 0, so this factor is 1 whatever the
    // axial force.
    const double alphaBc =
        1 / ((1 - kBetaM) / 2 + std::pow((1 + kBetaM) / 2, 3) * (0.4 - 0.23 * N / phiNcy));
    // The elastic torsional buckling load adds the uniform torsion and warping stiffnesses. Its
    // divisors, the length and the polar second moment, were tested above 0 by the torsional
    // condition.
    const double Noz = (k.G * k.J + kPiSquared * k.E * k.Iw / (in.Lz * in.Lz)) * section.Ag / polar;
    log.Row(2, as4100row::TorsionLength, [&] { return TLogRowTexts{LengthWithUnit(in.Lz, log.Numbers())}; });
    log.Row(2, as4100row::TorsionBucklingLoad, [&] { return TLogRowTexts{ForceWithUnit(Noz, log.Numbers())}; });
    // Torsional buckling can come at a lower load than minor axis buckling, so it needs its own
    // test. It also keeps the first factor under the square root from going negative.
    if (!Carries(log, N, phi * Noz, OutOfPlaneFailed)) return 0;
    // Both axial ratios act together: 0.2 and 0.55 give sqrt(0.8 * 0.45) = 0.6 of Mbxo, still
    // limited by Mrx.
    const double mo =
        NonNegative(std::min(alphaBc * in.Mbxo * std::sqrt((1 - N / (phi * Noz)) * (1 - N / phiNcy)), Mrx));
    log.Row(2, as4100row::OutOfPlaneCompact, [&] { return TLogRowTexts{MomentWithUnit(mo, log.Numbers())}; });
    return mo;
}

}  // namespace bw
