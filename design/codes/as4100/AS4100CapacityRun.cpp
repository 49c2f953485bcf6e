/*
 * Turns a set of check kinds into the set of capacities a run has to work out, and writes two log
 * blocks: the section properties and the factored capacities. Two constant tables drive this: one
 * ties each capacity to the kinds that compare with it and to what it is built on, the other ties
 * each summary row to its kinds, its factor and its field. The need set is asked capacity by
 * capacity during a run, while the summary reads stored results and so belongs at the end. The
 * capacities passed in are read and left unchanged.
 */
#include "design/codes/as4100/AS4100CapacityRun.h"

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/AS4100EffectiveSection.h"
#include "design/codes/as4100/AS4100Section.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr uint32_t Kind(int k) { return 1u << k; }
// Bits 10 to 16, which is 0x1FC00. One of them in a request is enough to bring in each rule marked
// combined.
constexpr uint32_t kCombinedKinds =
    Kind(10) | Kind(11) | Kind(12) | Kind(13) | Kind(14) | Kind(15) | Kind(16);
// This numbering follows the enumerators and is separate from the check kinds: Msx is kind 1 but
// bit 0, and Nt is kind 6 but bit 8. A mask of one sort must not be tested against the other.
constexpr uint32_t Bit(TCapacity c) { return 1u << static_cast<int>(c); }

// A capacity: the kinds that compare with it, whether the combined kinds need it too, and
// the capacities it is worked out from, which come before it in the run.
struct TCapacityRule {
    TCapacity capacity;
    uint32_t kinds;
    bool combined;
    // Holds capacity bits, whereas kinds above holds check kind bits.
    uint32_t builtOn;
};

// A row may name only earlier rows in builtOn, because the constructor of TCapacityNeeds closes
// the set in a single backward pass. The two shear rows are not marked combined, so a request for
// kind 12 alone leaves Vvx and Vvy out.
constexpr TCapacityRule kCapacityRules[] = {
    {TCapacity::Msx, Kind(1), true, 0},
    {TCapacity::Mbx, Kind(2), true, Bit(TCapacity::Msx)},
    {TCapacity::Msy, Kind(4), true, 0},
    {TCapacity::Vvx, Kind(3), false, 0},
    {TCapacity::Vvy, Kind(5), false, 0},
    {TCapacity::Ns, Kind(7), true, 0},
    {TCapacity::Ncx, Kind(8), true, Bit(TCapacity::Ns)},
    {TCapacity::Ncy, Kind(9), true, Bit(TCapacity::Ns)},
    {TCapacity::Nt, Kind(6), true, 0},
};

// One summary row: the kinds it shows for, the kind whose factor multiplies it.
struct TSummaryRow {
    uint32_t kinds;
    // The factor stays that of the capacity's own kind even when a combined kind makes the row
    // show: Msx listed for kind 12 is still multiplied by the factor of kind 1.
    int phiKind;
    float TAS4100Capacities::*capacity;
    int message;
    bool moment;
};

// The last five rows show for their own kind only. A request for kind 16 alone therefore has these
// capacities worked out without listing them here.
constexpr TSummaryRow kSummaryRows[] = {
    {Kind(1) | kCombinedKinds, 1, &TAS4100Capacities::Msx, as4100row::SummaryMsx, true},
    {Kind(4) | kCombinedKinds, 4, &TAS4100Capacities::Msy, as4100row::SummaryMsy, true},
    {Kind(2) | kCombinedKinds, 2, &TAS4100Capacities::Mbx, as4100row::SummaryMbx, true},
    {Kind(3), 3, &TAS4100Capacities::Vvx, as4100row::SummaryVvx, false},
    {Kind(5), 5, &TAS4100Capacities::Vvy, as4100row::SummaryVvy, false},
    {Kind(7) | kCombinedKinds, 7, &TAS4100Capacities::Ns, as4100row::SummaryNs, false},
    {Kind(8) | kCombinedKinds, 8, &TAS4100Capacities::Ncx, as4100row::SummaryNcx, false},
    {Kind(9) | kCombinedKinds, 9, &TAS4100Capacities::Ncy, as4100row::SummaryNcy, false},
    {Kind(6) | kCombinedKinds, 6, &TAS4100Capacities::Nt, as4100row::SummaryNt, false},
    {Kind(10), 10, &TAS4100Capacities::Mrx, as4100row::SummaryMrx, true},
    {Kind(13), 13, &TAS4100Capacities::Mry, as4100row::SummaryMry, true},
    {Kind(12), 12, &TAS4100Capacities::Mox, as4100row::SummaryMox, true},
    {Kind(11), 11, &TAS4100Capacities::Mix, as4100row::SummaryMix, true},
    {Kind(14), 14, &TAS4100Capacities::Miy, as4100row::SummaryMiy, true},
};

std::string ClassText(int sectionClass) {
    switch (sectionClass) {
    case SectionClass::Compact: return GetStrMenuText(texts::AS4100RunLines::Compact);
    case SectionClass::NonCompact: return GetStrMenuText(texts::AS4100RunLines::NonCompact);
    default: return GetStrMenuText(texts::AS4100RunLines::Slender);
    }
}

// I, Z, S and r about an axis; both faces' Z for a section not symmetric about it.
void LogAxisProperties(const TAS4100Log& log, int message, bool symmetric, double I, const std::array<double, 2>& Z,
                       double S, double r) {
    // The number of texts has to fit the message: four with one modulus Z, five with the Z of both
    // faces. The caller must pick the message by the same flag.
    if (symmetric)
        log.Row(2, message,
                [&] { return TLogRowTexts{InertiaWithUnit(I, log.Numbers()), SectionModulusWithUnit(Z[0], log.Numbers()),
                 SectionModulusWithUnit(S, log.Numbers()), DeflectionWithUnit(r, log.Numbers())}; });
    else
        log.Row(2, message,
                [&] { return TLogRowTexts{InertiaWithUnit(I, log.Numbers()), SectionModulusWithUnit(Z[0], log.Numbers()),
                 SectionModulusWithUnit(Z[1], log.Numbers()), SectionModulusWithUnit(S, log.Numbers()),
                 DeflectionWithUnit(r, log.Numbers())}; });
}

// One row per face of a section not symmetric about the axis, else one.
void LogEffectiveModulus(const TAS4100Log& log, int message, const std::array<float, 2>& ze, bool symmetric,
                         int sectionClass) {
    log.Row(2, message,
            [&] { return TLogRowTexts{SectionModulusWithUnit(ze[0], log.Numbers()), ClassText(sectionClass)}; });
    // Both faces share the one class; only the modulus differs between the two rows.
    if (!symmetric)
        log.Row(2, message,
                [&] { return TLogRowTexts{SectionModulusWithUnit(ze[1], log.Numbers()), ClassText(sectionClass)}; });
}

}  // namespace

bool AnyCombinedKind(uint32_t kinds) { return (kinds & kCombinedKinds) != 0; }

// For kind 8 alone the first loop sets Ncx, bit 6, and the backward pass adds Ns, bit 5, so bits_
// ends as 96. An empty set of kinds gives no needs.
TCapacityNeeds::TCapacityNeeds(uint32_t kinds) {
    const bool combined = AnyCombinedKind(kinds);
    for (const TCapacityRule& r : kCapacityRules)
        if ((combined && r.combined) || (kinds & r.kinds) != 0) bits_ |= Bit(r.capacity);
    // What a capacity is built on comes earlier: one pass from the last rule closes the set.
    for (auto r = std::rbegin(kCapacityRules); r != std::rend(kCapacityRules); ++r)
        if (Has(r->capacity)) bits_ |= r->builtOn;
}

// The effective moduli, the classes and kf are read from the capacities, so they must be stored
// there before this is called.
void LogSectionProperties(const TAS4100Log& log, const TAS4100Section& s, const TAS4100Capacities& c) {
    using namespace as4100row;
    log.Line(2, 1, texts::AS4100RunLines::SectionProperties);
    log.Row(2, SectionDimensions,
            [&] { return TLogRowTexts{DeflectionWithUnit(s.D, log.Numbers()), DeflectionWithUnit(s.B, log.Numbers()),
             DeflectionWithUnit(s.tf, log.Numbers()), DeflectionWithUnit(s.tw, log.Numbers()),
             AreaWithUnit(s.Ag, log.Numbers())}; });
    const bool aboutX = IsSymmetricAboutAxis(s.shape, 0), aboutY = IsSymmetricAboutAxis(s.shape, 1);
    LogAxisProperties(log, aboutX ? MajorProperties : MajorPropertiesUnsymmetric, aboutX, s.Ix, s.Zx, s.Sx, s.rx);
    LogAxisProperties(log, aboutY ? MinorProperties : MinorPropertiesUnsymmetric, aboutY, s.Iy, s.Zy, s.Sy, s.ry);
    log.Row(2, TorsionProperties,
            [&] { return TLogRowTexts{InertiaWithUnit(s.J, log.Numbers()), WarpingConstantWithUnit(s.Iw, log.Numbers()),
             StressWithUnit(s.E, log.Numbers()), StressWithUnit(s.G, log.Numbers())}; });
    LogEffectiveModulus(log, MajorEffectiveModulus, c.Zex, aboutX, c.classX);
    LogEffectiveModulus(log, MinorEffectiveModulus, c.Zey, aboutY, c.classY);
    // A form factor a rounding short of 1 is the full section.
    const TTextId formClass = c.kf > 0.999999f ? texts::AS4100RunLines::Compact : texts::AS4100RunLines::Slender;
    // The flange and the web each with the yield stress its slenderness was worked with.
    log.Row(2, YieldStresses,
            [&] { return TLogRowTexts{StressWithUnit(s.fyf, log.Numbers()), StressWithUnit(s.fyw, log.Numbers()),
             NumberText(c.kf, log.Numbers()), GetStrMenuText(formClass)}; });
}

// A row is chosen by the requested kinds and not by whether its value was worked out, so a field
// is shown as it stands. With a factor of 0.9 and a capacity of 200, the row gives 0.9, 200 and
// 180.
void LogCapacitySummary(const TAS4100Log& log, const TAS4100Checker& checker, const TAS4100Capacities& c,
                        uint32_t kinds) {
    log.Line(2, 1, texts::AS4100RunLines::CapacitySummary);
    // The two buckling loads are written whatever kinds are asked for, as they belong to no row of
    // the table.
    log.Row(2, as4100row::SummaryNombx, [&] { return TLogRowTexts{ForceWithUnit(c.Nomx, log.Numbers())}; });
    log.Row(2, as4100row::SummaryNomby, [&] { return TLogRowTexts{ForceWithUnit(c.Nomy, log.Numbers())}; });
    for (const TSummaryRow& r : kSummaryRows) {
        if ((kinds & r.kinds) == 0) continue;
        const double phi = checker.CapacityFactor(r.phiKind);
        const double capacity = c.*(r.capacity);
        const double factored = phi * capacity;
        log.Row(2, r.message,
                [&] { return TLogRowTexts{NumberText(phi, log.Numbers()),
                 r.moment ? MomentText(capacity, log.Numbers()) : ForceText(capacity, log.Numbers()),
                 r.moment ? MomentWithUnit(factored, log.Numbers()) : ForceWithUnit(factored, log.Numbers())}; });
    }
}

}  // namespace bw
