/*
 * Rates the plate elements of a section by slenderness and turns the worst one into a section
 * class for bending about one axis. FindSlenderness picks the elements that the shape and axis put
 * in compression and passes each to ElementSlenderness, which asks the checker's virtual
 * ClassifyPlateElement for limits and updates one shared running maximum. The class is read from
 * that maximum once the elements are done, and rows go to the log along the way. Both codes'
 * limits come from one lookup that differs in a single row, while PlateSlendernessLimits is a
 * separate table of yield limits that plays no part in the class.
 */
#include "design/codes/as4100/AS4100Classification.h"

#include <array>
#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Section.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr double kReferenceStress = 2.5e8;  // 250 MPa

// Table 5.2 by category 1..5: plasticity, yield and deformation limits.
constexpr std::array<TPlateLimits, 5> kTube{{{50, 120}, {50, 120}, {50, 120}, {42, 120}, {42, 120}}};
constexpr std::array<TPlateLimits, 5> kOneEdgeUniform{
    {{10, 16, 35}, {9, 16, 35}, {8, 15, 35}, {8, 15, 35}, {8, 14, 35}}};
// Rows with two numbers leave the deformation limit at its default of 1e10, so the caution for
// exceeding it does not arise for these elements.
constexpr std::array<TPlateLimits, 5> kOneEdgeGradient{{{10, 25}, {9, 25}, {8, 22}, {8, 22}, {8, 22}}};
constexpr std::array<TPlateLimits, 5> kBothEdgesUniform{
    {{30, 45, 90}, {30, 45, 90}, {30, 40, 90}, {30, 40, 90}, {30, 35, 90}}};
constexpr TPlateLimits kBothEdgesGradient{82, 115};
// NZS3404 gives a web in bending a higher yield limit; every other row is Table 5.2's.
constexpr TPlateLimits kNZSBothEdgesGradient{82, 130};
// Clause 6.2.4 by category.
constexpr std::array<double, 5> kOneEdgeYield{16, 16, 15, 15, 14};
constexpr std::array<double, 5> kBothEdgesYield{45, 45, 40, 40, 35};
constexpr double kTubeYield = 82;

// Anything outside 1..5 lands on index 4, the last row, so the index stays inside the five-row
// tables.
std::size_t CategoryIndex(int category) { return static_cast<std::size_t>(TableCategory(category) - 1); }

// The flange and web lambdas fill this by position, so the order of the fields matters. The edges
// and stress fields hold PlateEdges and PlateStress values.
struct TElement {
    TTextId name;
    double b, t, fy;
    int edges;
    int stress;
};

// The maximum is both input and output: calls for the same section and axis must share it, or the
// governing element is lost.
void ElementSlenderness(const TPlateClassifier& checker, const TAS4100Log& log, const TAS4100Section& sec,
                        const TElement& e, TSectionSlenderness& max) {
    // The width ratio is scaled to 250 MPa steel: b/t = 10 at 320 MPa gives 10 * sqrt(1.28) =
    // 11.3. An element without thickness gets 0 and so cannot govern.
    const double le = e.t > 0 ? (e.b / e.t) * std::sqrt(e.fy / kReferenceStress) : 0.0;
    log.Row(3, as4100row::PlateElement,
            [&] { return TLogRowTexts{GetStrMenuText(e.name), DeflectionWithUnit(e.b, log.Numbers()), DeflectionWithUnit(e.t, log.Numbers()),
             StressWithUnit(e.fy, log.Numbers())}; });
    log.Indent(8);
    log.Row(3, as4100row::PlateSlenderness, [&] { return TLogRowTexts{NumberText(le, log.Numbers())}; });
    const TPlateLimits lim = checker.ClassifyPlateElement(log, sec.shape, e.stress, e.edges, sec.category);
    // Elements are compared by their share of the yield limit, not by slenderness itself. A flange
    // at 12 against 16 gives 0.75 and governs over a web at 80 against 115, which gives 0.70.
    const double ratio = le / lim.ey;
    log.Row(3, as4100row::SlendernessRatio, [&] { return TLogRowTexts{NumberText(ratio, log.Numbers())}; });
    // On a tie the element measured first stays. The limits are copied with the slenderness,
    // because the class must be judged by the governing element's own limits.
    if (ratio > max.ratio) {
        max.ratio = ratio;
        max.ls = le;
        max.lsp = lim.ep;
        max.lsy = lim.ey;
        max.stress = e.stress;
    }
    if (le > lim.ed) log.Caution(texts::AS4100LogLines::ServiceDeformation);
    log.Indent(-8);
}

// Shape is tested first, so a tube ignores stress and edges. For flat plates, only the row for
// both edges supported under a stress gradient comes from the caller and does not vary with the
// category.
TPlateLimits PlateLimits(const TAS4100Log& log, int shape, int stress, int edges, int category,
                         const TPlateLimits& bothEdgesGradient) {
    const std::size_t c = CategoryIndex(category);
    const bool uniform = stress == PlateStress::Uniform;
    TPlateLimits lim;
    if (shape == kShapeTube)
        lim = kTube[c];
    else if (edges == PlateEdges::One)
        lim = uniform ? kOneEdgeUniform[c] : kOneEdgeGradient[c];
    else
        lim = uniform ? kBothEdgesUniform[c] : bothEdgesGradient;
    // The row names the element's stress, which is what its limits depend on.
    const auto text = [&] {
        const std::string element =
            shape == kShapeTube
                ? GetStrMenuText(texts::AS4100LogLines::TubeElement)
                : GetStrMenuText(texts::AS4100LogLines::FlatPlate) +
                      GetStrMenuText(uniform ? texts::AS4100LogLines::UniformCompression
                                             : texts::AS4100LogLines::StressGradient);
        return element + GetStrMenuText(texts::AS4100LogLines::Separator) + CategoryName(category);
    };
    if (stress == PlateStress::Uniform)
        log.Row(3, as4100row::PlateLimitsWithDeformation,
                [&] { return TLogRowTexts{text(), NumberText(lim.ep, log.Numbers()), NumberText(lim.ey, log.Numbers()),
                 NumberText(lim.ed, log.Numbers())}; });
    else
        log.Row(3, as4100row::PlateLimits,
                [&] { return TLogRowTexts{text(), NumberText(lim.ep, log.Numbers()), NumberText(lim.ey, log.Numbers())}; });
    return lim;
}

}  // namespace

int TableCategory(int category) { return category >= 1 && category <= 5 ? category : 5; }

std::string CategoryName(int category) { return GetStrMenuText(lists::FabricationNames, category); }

TPlateLimits AS4100PlateLimits(const TAS4100Log& log, int shape, int stress, int edges, int category) {
    return PlateLimits(log, shape, stress, edges, category, kBothEdgesGradient);
}

TPlateLimits NZS3404PlateLimits(const TAS4100Log& log, int shape, int stress, int edges, int category) {
    return PlateLimits(log, shape, stress, edges, category, kNZSBothEdgesGradient);
}

// Stress plays no part in this limit. With both edges supported, category 4 gives 40, and an
// unknown category such as 9 falls to the last row and gives 35.
double PlateSlendernessLimits(const TAS4100Log& log, int shape, int edges, int category) {
    const std::size_t c = CategoryIndex(category);
    const bool one = edges == PlateEdges::One;
    const double ey = shape == kShapeTube ? kTubeYield : one ? kOneEdgeYield[c] : kBothEdgesYield[c];
    const auto text = [&] {
        if (shape == kShapeTube) return GetStrMenuText(texts::AS4100LogLines::TubeLimit);
        return GetStrMenuText(one ? texts::AS4100LogLines::OneEdgeLimit : texts::AS4100LogLines::BothEdgesLimit) +
               GetStrMenuText(texts::AS4100LogLines::Separator) + CategoryName(category);
    };
    log.Row(3, as4100row::YieldLimit, [&] { return TLogRowTexts{text(), NumberText(ey, log.Numbers())}; });
    return ey;
}

TSectionSlenderness FindSlenderness(const TPlateClassifier& checker, const TAS4100Log& log,
                                    const TAS4100Section& sec, int axis, bool otherSide) {
    TSectionSlenderness max;
    const bool major = axis == 0;
    // In major bending the flange lies at the extreme fibre and is compressed evenly, while the
    // web runs from compression to tension. In minor bending the two swap roles.
    const int flangeStress = major ? PlateStress::Uniform : PlateStress::Gradient;
    const int webStress = major ? PlateStress::Gradient : PlateStress::Uniform;
    auto flange = [&](double b, int edges) {
        ElementSlenderness(checker, log, sec, {texts::AS4100LogLines::Flange, b, sec.tf, sec.fyf, edges, flangeStress},
                           max);
    };
    auto web = [&](double b, int edges) {
        ElementSlenderness(checker, log, sec, {texts::AS4100LogLines::Web, b, sec.tw, sec.fyw, edges, webStress}, max);
    };
    const int shape = sec.shape;
    if (shape >= kShapeISection && shape <= kShapeSHS)
        log.Line(3, 2, major ? texts::AS4100LogLines::MajorBendingCase : texts::AS4100LogLines::MinorBendingCase);
    switch (shape) {
    case kShapeISection:
        // Each outstand is half the flange beyond the web: B = 200 and tw = 10 give 95. In minor
        // bending the web lies along the neutral axis, so it is left out.
        flange((sec.B - sec.tw) / 2, PlateEdges::One);
        if (major) web(sec.D - 2 * sec.tf, PlateEdges::Both);
        break;
    case kShapeChannel:
        // The flange is one outstand on one side of the web, so the width is not halved. In minor
        // bending the web counts only in the first pass, since the second has the left side in
        // tension.
        flange(sec.B - sec.tw, PlateEdges::One);
        if (major || !otherSide) web(sec.D - 2 * sec.tf, PlateEdges::Both);
        break;
    case kShapeTee:
        // The second major pass puts the top in tension, which leaves the flange out. The stem has
        // a free end, so it is supported along one edge only.
        if (!major || !otherSide) flange((sec.B - sec.tw) / 2, PlateEdges::One);
        if (major) web(sec.D - sec.tf, PlateEdges::One);
        break;
    case kShapeRHS:
    case kShapeSHS:
        // Both elements are measured for either axis; only their stress types swap. The clear
        // widths leave out the two walls at the ends.
        flange(sec.B - 2 * sec.tw, PlateEdges::Both);
        web(sec.D - 2 * sec.tf, PlateEdges::Both);
        break;
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
        if (!major || otherSide) flange(sec.B - sec.tw, PlateEdges::One);
        if (major || !otherSide) web(sec.D - sec.tf, PlateEdges::Both);
        break;
    case kShapeTube: {
        log.Row(3, as4100row::TubeInputs,
                [&] { return TLogRowTexts{DeflectionWithUnit(sec.D, log.Numbers()), DeflectionWithUnit(sec.tf, log.Numbers()),
                 StressWithUnit(sec.fy, log.Numbers())}; });
        // A tube scales with fy/250 directly, without the square root: D/t = 40 at 350 MPa gives
        // 56, above the plasticity limit of 50 for category 1. As the only element, it is written
        // straight into the result.
        max.ls = sec.tf > 0 ? (sec.D / sec.tf) * (sec.fy / kReferenceStress) : 0.0;
        log.Row(3, as4100row::TubeSectionSlenderness, [&] { return TLogRowTexts{NumberText(max.ls, log.Numbers())}; });
        const TPlateLimits lim =
            checker.ClassifyPlateElement(log, shape, PlateStress::Gradient, PlateEdges::Both, sec.category);
        max.lsp = lim.ep;
        max.lsy = lim.ey;
        max.led = lim.ed;
        break;
    }
    default:
        // Bars and the other shapes have no plate elements: they count as compact.
        log.TextLine(texts::AS4100LogLines::NoSlenderness);
        log.TextLine(texts::AS4100LogLines::NoSlendernessWhere);
        break;
    }
    log.Row(3, as4100row::GoverningElement,
            [&] { return TLogRowTexts{NumberText(max.ratio, log.Numbers()), NumberText(max.ls, log.Numbers()),
             NumberText(max.lsp, log.Numbers()), NumberText(max.lsy, log.Numbers())}; });
    // Both limits are inclusive. With limits 10 and 16, a slenderness of 10 is compact, 16 is
    // non-compact and 17 is slender. When no element was measured, slenderness and limit are both
    // 0, and this test makes the section compact.
    if (max.ls <= max.lsp) {
        max.sectionClass = SectionClass::Compact;
        log.Row(3, as4100row::Compact, [&] { return TLogRowTexts{NumberText(max.ls, log.Numbers()), NumberText(max.lsp, log.Numbers())}; });
    } else if (max.ls <= max.lsy) {
        max.sectionClass = SectionClass::NonCompact;
        log.Row(3, as4100row::NonCompact,
                [&] { return TLogRowTexts{NumberText(max.lsp, log.Numbers()), NumberText(max.ls, log.Numbers()),
                 NumberText(max.lsy, log.Numbers())}; });
    } else {
        max.sectionClass = SectionClass::Slender;
        log.Row(3, as4100row::Slender, [&] { return TLogRowTexts{NumberText(max.ls, log.Numbers()), NumberText(max.lsy, log.Numbers())}; });
    }
    return max;
}

}  // namespace bw
