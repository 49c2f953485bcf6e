/*
 * Finds the width-to-thickness ratio and limit of each plate of a section and judges them.
 * AijPlateRatios picks the plates and their widths by shape, and AijCheckWidthThickness adds one
 * row for each, so a failed plate does not hide the ones after it. The dimensions must share one
 * length unit, and F is in Pa.
 */
#include "design/codes/aij/AijWidthThickness.h"

#include <algorithm>
#include <cmath>


#include "design/DesignHelpers.h"
#include "sections/SectionLibrary.h"

namespace bw::aij {

namespace {

// The limits are written for F in t/cm2: c / sqrt(F) there is c sqrt(1 t/cm2) / sqrt(F) here.
double RootLimit(double c, double F) { return c * std::sqrt(TonnePerCm2ToPa(1.0)) / std::sqrt(F); }

// The coefficient is the c of RootLimit: for F of 2.4 t/cm2 the flange's 24 allows 24 / 1.549 =
// 15.5 and the web's 110 allows 71.0.
struct TPlateRule {
    double coefficient;
    int failedMessage, passedMessage;
};
constexpr TPlateRule kFlange{24.0, aijrow::FlangeRatioFailed, aijrow::FlangeRatioPassed};
constexpr TPlateRule kWeb{110.0, aijrow::WebRatioFailed, aijrow::WebRatioPassed};
constexpr TPlateRule kLeg{20.0, aijrow::LegRatioFailed, aijrow::LegRatioPassed};
constexpr TPlateRule kStem{24.0, aijrow::StemRatioFailed, aijrow::StemRatioPassed};
constexpr TPlateRule kBoxFlange{74.0, aijrow::BoxFlangeRatioFailed, aijrow::BoxFlangeRatioPassed};

// A zero thickness makes the ratio infinite or NaN, which CompareWithAllowable later turns into a
// failure.
TAijPlateRatio Plate(const TPlateRule& rule, double width, double thickness, double F) {
    return {width, thickness, width / thickness, RootLimit(rule.coefficient, F), rule.failedMessage,
            rule.passedMessage};
}

}  // namespace

std::vector<TAijPlateRatio> AijPlateRatios(int shape, double D, double B, double tw, double tf, double F) {
    switch (shape) {
    case kShapeISection:
        return {Plate(kFlange, B / 2.0, tf, F), Plate(kWeb, D - 2.0 * tf, tw, F)};
    case kShapeChannel:
        return {Plate(kFlange, B - tw, tf, F), Plate(kWeb, D - 2.0 * tf, tw, F)};
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
        // One ratio covers both legs by taking the greater width: B 100, D 150 and tf 10 give 140.
        return {Plate(kLeg, std::max(B, D - tf), tw, F)};
    case kShapeTee:
        return {Plate(kFlange, B / 2.0, tf, F), Plate(kStem, D - tf, tw, F)};
    case kShapeRHS:
    case kShapeSHS:
        return {Plate(kBoxFlange, B - 2.0 * tw, tf, F), Plate(kWeb, D - 2.0 * tf, tw, F)};
    case kShapeTube:
        // The tube's limit falls with F itself, not with its root: 240 / 2.4 allows D / tf up to
        // 100.
        return {{D, tf, D / tf, TonnePerCm2ToPa(240.0) / F, aijrow::TubeRatioFailed, aijrow::TubeRatioPassed}};
    default:
        return {};
    }
}

TAijWidthThickness AijCheckWidthThickness(int shape, double D, double B, double tw, double tf, double F,
                                          const TNumericsFormat& numbers, bool keepsTexts) {
    TAijWidthThickness result;
    for (const TAijPlateRatio& p : AijPlateRatios(shape, D, B, tw, tf, F)) {
        const TAijVerdict verdict = CompareWithAllowable(p.ratio, p.limit);
        result.rows.push_back(
            VerdictRow(p.failedMessage, p.passedMessage, keepsTexts,
                       [&] {
                           return TLogRowTexts{DeflectionText(p.width, numbers), DeflectionText(p.thickness, numbers),
                                               StressText(F, numbers)};
                       },
                       verdict, {"width-thickness limit", p.ratio, p.limit}));
        if (verdict.failed) result.passed = false;
    }
    return result;
}

}  // namespace bw::aij
