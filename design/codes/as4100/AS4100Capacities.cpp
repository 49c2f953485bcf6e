/*
 * Computes nominal tension, compression and shear capacities and logs each step. The form factor
 * kf feeds the section capacity Ns, and both feed MemberCompressionCapacity, so they must be
 * worked out in that order. ShearCapacity starts from the yield capacity, lowers it where a
 * slender web buckles and again where the shear stress is uneven. Stresses are in Pa and lengths
 * in metres, and no capacity factor is applied here, so callers must apply phi themselves.
 */
#include "design/codes/as4100/AS4100Capacities.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/AS4100EffectiveSection.h"
#include "design/codes/as4100/AS4100Section.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

// Slenderness is scaled by the root of fy over this stress, so stronger steel counts as more
// slender.
constexpr double kReferenceStress = 2.5e8;  // 250 MPa
constexpr double kThickFlange = 0.040;      // Table 6.3.3's 40 mm
// An alpha b closer to 0 than this skips the alpha a correction of the slenderness.
constexpr double kNoAlphaB = 1e-6;

bool IsHollow(int shape) { return shape == kShapeRHS || shape == kShapeSHS || shape == kShapeTube; }

double ShearYieldCapacity(const TAS4100Log& log, const TAS4100Section& sec, double Aw, double An) {
    if (sec.shape == kShapeTube) {
        // A net area above 90 percent of the gross counts as the full gross area: of 100, a net 92
        // becomes 100 while 88 stays 88.
        const double ae = An <= 0.9 * sec.Ag ? An : sec.Ag;
        const double vw = 0.36 * sec.fy * ae;
        log.Row(3, as4100row::TubeShearInputs,
                [&] { return TLogRowTexts{StressWithUnit(sec.fy, log.Numbers()), AreaWithUnit(ae, log.Numbers())}; });
        log.Row(2, as4100row::TubeShearYield, [&] { return TLogRowTexts{ForceWithUnit(vw, log.Numbers())}; });
        return vw;
    }
    const double vw = 0.6 * sec.fy * Aw;
    log.Row(3, as4100row::ShearInputs, [&] { return TLogRowTexts{StressWithUnit(sec.fy, log.Numbers()), AreaWithUnit(Aw, log.Numbers())}; });
    log.Row(2, as4100row::ShearYield, [&] { return TLogRowTexts{ForceWithUnit(vw, log.Numbers())}; });
    return vw;
}

// The flanges are taken not to restrain the web panel.
double FlangeRestraintFactor() { return 1.0; }

// Expects dp and tw above 0, which ShearCapacity ensures by calling it only for a web over the
// slenderness limit.
double WebBucklingCapacity(const TAS4100Log& log, const TAS4100Section& sec, double vw, double dp, double tw) {
    const double r = sec.stiffenerSpacing / dp;
    // This is the square of limit over slenderness: at 250 MPa a dp / tw of 100 gives 0.82
    // squared, about 0.67.
    const double av = std::pow(82 / ((dp / tw) * std::sqrt(sec.fy / kReferenceStress)), 2);
    // A spacing ratio near 0 means that no stiffeners are set, and above 3 they are too far apart
    // to count; both cases use the plain web's factor.
    if (std::abs(r) < 0.001 || r > 3) {
        if (std::abs(r) < 0.001)
            log.Row(2, as4100row::NoStiffeners);
        else
            log.Row(2, as4100row::StiffenersTooFar, [&] { return TLogRowTexts{NumberText(r, log.Numbers())}; });
        const double vb = av * vw;
        log.Row(2, as4100row::AlphaV, [&] { return TLogRowTexts{NumberText(av, log.Numbers())}; });
        log.Row(2, as4100row::BucklingCapacity, [&] { return TLogRowTexts{ForceWithUnit(vb, log.Numbers())}; });
        return vb;
    }
    double avs = 0;
    // Closer stiffeners raise the factor. With av 0.5, r = 2 gives 0.5 x 1.1875 = 0.59, while r =
    // 0.8 gives 1.16 and is capped at 1. Both formulas multiply by 1.75 at r = 1, so the capacity
    // does not jump between the branches.
    if (r > 1) {
        avs = std::min(av * (0.75 / (r * r) + 1), 1.0);
        log.Row(2, as4100row::WideStiffeners, [&] { return TLogRowTexts{NumberText(r, log.Numbers())}; });
        log.Row(3, as4100row::AlphaVWideStiffeners, [&] { return TLogRowTexts{NumberText(avs, log.Numbers())}; });
    } else {
        avs = std::min(av * (1 / (r * r) + 0.75), 1.0);
        log.Row(2, as4100row::CloseStiffeners, [&] { return TLogRowTexts{NumberText(r, log.Numbers())}; });
        log.Row(3, as4100row::AlphaVCloseStiffeners, [&] { return TLogRowTexts{NumberText(avs, log.Numbers())}; });
    }
    // The bonus for strength after buckling shrinks to 1 as avs reaches 1. For avs 0.59 and r = 2
    // it is about 1.27, so vb is about 0.75 vw; the cap at vw below keeps buckling from exceeding
    // yield.
    const double ad = 1 + (1 - avs) / (1.15 * avs * std::sqrt(1 + r * r));
    const double af = FlangeRestraintFactor();
    const double vb = std::min(avs * ad * af * vw, vw);
    log.Row(2, as4100row::AlphaD, [&] { return TLogRowTexts{NumberText(ad, log.Numbers())}; });
    log.Row(2, as4100row::AlphaF);
    log.Row(2, as4100row::StiffenedBucklingCapacity, [&] { return TLogRowTexts{ForceWithUnit(vb, log.Numbers())}; });
    return vb;
}

}  // namespace

double FormFactor(const TAS4100Log& log, const TAS4100Section& sec, double Ae) {
    // A section without gross area gets 0 here, which leads to no compression capacity instead of
    // a division by zero.
    const double kf = sec.Ag > 0 ? Ae / sec.Ag : 0.0;
    log.Row(3, as4100row::FormFactor, [&] { return TLogRowTexts{NumberText(kf, log.Numbers())}; });
    return kf;
}

double TensionCapacity(const TAS4100Log& log, const TAS4100Section& sec) {
    const double an = NetArea(log, sec);
    const double yield = sec.Ag * sec.fy;
    // The lower of yield on the gross area and fracture on the net area governs. With fy 250, fu
    // 410, kt 1 and Ag 100, a net area of 80 gives 25000 against 27880, so yield governs; at 70
    // fracture governs with 24395.
    const double fracture = 0.85 * sec.kt * an * sec.fu;
    // Going through float leaves about seven significant digits, so compare this capacity with a
    // tolerance.
    const double nt = static_cast<float>(std::min(yield, fracture));
    log.Row(3, as4100row::TensionInputs,
            [&] { return TLogRowTexts{NumberText(sec.kt, log.Numbers()), AreaWithUnit(sec.Ag, log.Numbers()), AreaWithUnit(an, log.Numbers()),
             StressWithUnit(sec.fy, log.Numbers()), StressWithUnit(sec.fu, log.Numbers())}; });
    log.Row(2, as4100row::TensionCapacity,
            [&] { return TLogRowTexts{ForceText(yield, log.Numbers()), ForceText(fracture, log.Numbers()), ForceWithUnit(nt, log.Numbers())}; });
    return nt;
}

double SectionCompressionCapacity(const TAS4100Log& log, const TAS4100Section& sec, double kf) {
    const double an = NetArea(log, sec);
    const double ns = static_cast<float>(kf * an * sec.fy);
    log.Row(3, as4100row::CompressionInputs,
            [&] { return TLogRowTexts{NumberText(kf, log.Numbers()), AreaWithUnit(an, log.Numbers()), StressWithUnit(sec.fy, log.Numbers())}; });
    log.Row(2, as4100row::SectionCompressionCapacity, [&] { return TLogRowTexts{ForceWithUnit(ns, log.Numbers())}; });
    return ns;
}

// Picks the column curve: a lower alpha b shortens the effective slenderness in
// MemberCompressionCapacity and so gives more capacity. The result lies between -1 and 1.
double CompressionSectionConstant(const TAS4100Log& log, const TAS4100Section& sec, double kf) {
    // Only a kf within 0.0001 of 1 counts as fully effective; 0.999 already takes the less
    // favourable values.
    const bool full = std::abs(kf - 1) < 0.0001;
    const int c = sec.category;
    const bool thick = sec.tf > kThickFlange;
    double ab = full ? 0.5 : 1.0;
    bool byThickness = false;
    if (sec.shape == kShapeISection) {
        if (c == 2) {
            // For this category the flange thickness alone decides, whatever kf is; exactly 40 mm
            // still counts as thin.
            ab = thick ? 1.0 : 0.0;
            byThickness = true;
        } else if (c == 4 || c == 5) {
            ab = full ? 0.0 : (thick ? 1.0 : 0.5);
            byThickness = !full;
        } else {
            byThickness = !full;
        }
    } else if (IsHollow(sec.shape)) {
        if (c == 1 || c == 2)
            ab = full ? -1.0 : -0.5;
        else if (c == 3)
            ab = -0.5;
        else if (c == 4 || c == 5)
            ab = 0.0;
        else
            ab = 1.0;  // no category: the curve of the least favourable sections
    }
    // This choice affects only which row is logged, as alpha b is already settled; a flange under
    // 1 mm is left out of the text.
    if (byThickness && sec.tf >= 0.001)
        log.Row(3, as4100row::AlphaBTableThickness,
                [&] { return TLogRowTexts{NumberText(kf, log.Numbers()), GetStrMenuText(sec.shapeName), CategoryName(c), DeflectionWithUnit(sec.tf, log.Numbers()),
                 NumberText(ab, log.Numbers())}; });
    else
        log.Row(3, as4100row::AlphaBTable,
                [&] { return TLogRowTexts{NumberText(kf, log.Numbers()), GetStrMenuText(sec.shapeName), CategoryName(c), NumberText(ab, log.Numbers())}; });
    return ab;
}

// Turns the effective length into a modified slenderness, shifts it by the section constant and
// reads the reduction factor from the column curve. Axis 0 is major; any other value takes the
// minor radius, length and factor.
double MemberCompressionCapacity(const TAS4100Log& log, const TAS4100Section& sec, int axis, double kf, double Ns) {
    const bool major = axis == 0;
    log.Line(2, 4, major ? texts::AS4100LogLines::MajorAxisMember : texts::AS4100LogLines::MinorAxisMember);
    const std::size_t a = major ? 0 : 1;
    const double r = major ? sec.rx : sec.ry;
    const double ke = sec.ke[a], L = sec.Lc[a];
    const double le = ke * L;
    log.Indent(8);
    const double ab = CompressionSectionConstant(log, sec, kf);
    // Without a radius of gyration or area the slenderness is unknown: no capacity.
    const bool known = r > 0 && kf > 0 && sec.fy > 0;
    const double ln = known ? (le / r) * std::sqrt(kf) * std::sqrt(sec.fy / kReferenceStress) : 0.0;
    log.Row(3, as4100row::MemberInputs,
            [&] { return TLogRowTexts{NumberText(ke, log.Numbers()), LengthWithUnit(L, log.Numbers()), DeflectionWithUnit(r, log.Numbers()),
             StressWithUnit(sec.fy, log.Numbers())}; });
    log.Row(2, as4100row::EffectiveLength,
            [&] { return TLogRowTexts{NumberText(ke, log.Numbers()), LengthText(L, log.Numbers()), LengthWithUnit(le, log.Numbers())}; });
    log.Row(3, as4100row::AlphaB, [&] { return TLogRowTexts{NumberText(ab, log.Numbers())}; });
    log.Row(3, as4100row::LambdaN, [&] { return TLogRowTexts{NumberText(ln, log.Numbers())}; });
    double lambda = ln;
    if (std::abs(ab) >= kNoAlphaB) {
        // At ln = 80 alpha a is 19.3, so an alpha b of 0.5 raises the slenderness to 89.7 and one
        // of -0.5 lowers it to 70.3.
        const double aa = 2100 * (ln - 13.5) / (ln * ln - 15.3 * ln + 2050);
        log.Row(3, as4100row::AlphaA, [&] { return TLogRowTexts{NumberText(aa, log.Numbers())}; });
        lambda = ln + aa * ab;
    }
    log.Row(3, as4100row::Lambda, [&] { return TLogRowTexts{NumberText(lambda, log.Numbers())}; });
    // The imperfection term is 0 up to a slenderness of 13.5 and never negative.
    const double eta = std::max(0.00326 * (lambda - 13.5), 0.0);
    log.Row(3, as4100row::Eta, [&] { return TLogRowTexts{NumberText(eta, log.Numbers())}; });
    // A member too short to buckle (no length, or a slenderness of 0 or below) keeps Ns.
    double xi = 1, ac = 1;
    if (lambda > 0) {
        const double q = lambda / 90;
        xi = (q * q + 1 + eta) / (2 * q * q);
        // For lambda = 80, eta is 0.217, xi is 1.27 and the factor is 0.68. The inner max guards
        // the root against a slightly negative value from rounding.
        ac = xi * (1 - std::sqrt(std::max(0.0, 1 - std::pow(90 / (xi * lambda), 2))));
    }
    log.Row(3, as4100row::Xi, [&] { return TLogRowTexts{NumberText(xi, log.Numbers())}; });
    log.Row(3, as4100row::AlphaC, [&] { return TLogRowTexts{NumberText(ac, log.Numbers())}; });
    log.Row(-2, as4100row::ColumnCurveSummary,
            [&] { return TLogRowTexts{NumberText(ab, log.Numbers()), NumberText(ac, log.Numbers()), NumberText(ln, log.Numbers())}; });
    // The known test is needed again here: the ln of 0 set for missing data would otherwise pass
    // for a very short member with nearly full Ns.
    const double nc = known ? std::min(ac * Ns, Ns) : 0.0;
    log.Row(2, as4100row::MemberCompressionCapacity, [&] { return TLogRowTexts{ForceWithUnit(nc, log.Numbers())}; });
    // Undoes the indent set above; a return added between the two would leave later rows shifted.
    log.Indent(-8);
    return nc;
}

// Returns true when the shear stress counts as uniform, and then leaves ratio untouched; false
// means that ratio was set.
bool ShearStressRatio(const TAS4100Section& sec, int axis, double& ratio) {
    const double B = sec.B, D = sec.D, tf = sec.tf, tw = sec.tw;
    switch (sec.shape) {
        case kShapeEqualAngle:
        case kShapeUnequalAngle:
        case kShapeTee: {
            // The centroid's height above the foot of the stem, with the flange on top: B and D
            // 100 with both thicknesses 10 give 135500 / 1900 = 71.3.
            const double y = (B * tf * (D - tf / 2) + tw * (D - tf) * (D - tf) / 2) / (B * tf + tw * (D - tf));
            const double I = axis == 0 ? sec.Ix : sec.Iy;
            ratio = D * B * tf * (D - tf / 2 - y) / I;
            return false;
        }
        case kShapeRHS:
        case kShapeSHS:
            // The axes swap the roles of B and D. A square gives 1.125 both ways; D 200 with B 100
            // gives 1.2 for the major axis and 1.07 for the minor.
            ratio = axis == 0 ? 1.5 * (2 * B + D) / (D + 3 * B) : 1.5 * (2 * D + B) / (B + 3 * D);
            return false;
        case kShapeRoundBar:
            ratio = 1.33333;
            return false;
        case kShapeFlatBar:
            ratio = 1.5;
            return false;
        default:
            return true;
    }
}

double ShearCapacity(const TAS4100Log& log, const TAS4100Section& sec, int axis) {
    const TWebShear web = WebShearProperties(log, sec, axis);
    const double an = NetArea(log, sec);
    const double vw = ShearYieldCapacity(log, sec, web.Aw, an);
    // A tube ends here: neither web buckling nor the uneven stress reduction applies to it.
    if (sec.shape == kShapeTube) {
        log.Row(2, as4100row::TubeShear, [&] { return TLogRowTexts{ForceWithUnit(vw, log.Numbers())}; });
        return vw;
    }
    const double dp = web.dw, tw = web.tw;
    // The limit is 82 at 250 MPa and drops to 69.3 at 350 MPa.
    const double limit = 82 / std::sqrt(sec.fy / kReferenceStress);
    log.Row(3, as4100row::WebInputs,
            [&] { return TLogRowTexts{DeflectionWithUnit(dp, log.Numbers()), DeflectionWithUnit(tw, log.Numbers()),
             StressWithUnit(sec.fy, log.Numbers())}; });
    // Without a web there is no slenderness to test; the yield capacity (0) stands.
    const double slenderness = dp > 0 && tw > 0 ? dp / tw : 0.0;
    double vu = vw;
    if (slenderness > limit) {
        vu = WebBucklingCapacity(log, sec, vw, dp, tw);
        log.Row(2, as4100row::SlenderWeb,
                [&] { return TLogRowTexts{NumberText(slenderness, log.Numbers()), NumberText(limit, log.Numbers()),
                 ForceWithUnit(vu, log.Numbers())}; });
    } else {
        log.Row(2, as4100row::StockyWeb,
                [&] { return TLogRowTexts{NumberText(slenderness, log.Numbers()), NumberText(limit, log.Numbers()),
                 ForceWithUnit(vu, log.Numbers())}; });
    }
    double q = 0;
    if (ShearStressRatio(sec, axis, q)) {
        log.Row(2, as4100row::UniformShear, [&] { return TLogRowTexts{GetStrMenuText(sec.shapeName), ForceWithUnit(vu, log.Numbers())}; });
        return vu;
    }
    // A ratio of 1.1 gives 2 / 2.0 = 1 and so no reduction, while a flat bar's 1.5 leaves 2 / 2.4
    // = 0.83 of vu. Below 1.1 the formula would raise the capacity, which the min prevents.
    const double reduced = 2 * vu / (0.9 + q);
    const double vv = std::min(reduced, vu);
    log.Row(2, as4100row::NonUniformShear, [&] { return TLogRowTexts{GetStrMenuText(sec.shapeName), ForceWithUnit(vv, log.Numbers())}; });
    log.Row(3, as4100row::ShearStressRatio, [&] { return TLogRowTexts{NumberText(q, log.Numbers())}; });
    log.Row(2, as4100row::NonUniformReduction,
            [&] { return TLogRowTexts{ForceText(reduced, log.Numbers()), ForceText(vu, log.Numbers()), ForceWithUnit(vv, log.Numbers())}; });
    return vv;
}

}  // namespace bw
