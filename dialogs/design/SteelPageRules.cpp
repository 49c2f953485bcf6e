/*
 * Holds the conversions between what the column and steel pages show and what a design record
 * stores, as functions without state of their own. Most take a stored or typed value and map
 * anything out of range to a defined fallback, so the pages can pass on what they read. The grade
 * functions ask the code's tables through TCodeDispatch and split the number by 100.
 */
#include "dialogs/design/SteelPageRules.h"

#include <cmath>
#include <limits>

#include "core/units/UnitConversion.h"
#include "design/codes/CodeDispatch.h"
#include "model/design/DesignData.h"

namespace bw {

namespace {
// Pinned-pinned, fixed-fixed, fixed-pinned, fixed and sliding, fixed and free, pinned and sliding.
constexpr std::array<double, kEndConditionPictures> kEndConditionFactors{1.0, 0.65, 0.8, 1.2, 2.1, 2.0};
// Within 0.001, as typed: 0.999 still reads as 1.
constexpr double kFactorTolerance = 0.001 + 1e-9;
constexpr int kFabricationClasses = 5;
constexpr int kRolled = 2;
constexpr int kLightlyWelded = 4;
constexpr int kGradesPerStandard = 100;
}  // namespace

std::string DesignLengthText(double length, double entryLength, const TNumericsFormat& numbers) {
    constexpr double kSameLength = 0.001;
    // The comparison is made in display units, so the tolerance follows what the user sees.
    if (std::fabs(LengthToUser(length) - LengthToUser(entryLength)) <= kSameLength) return "L";
    return FormatLength(length, numbers);
}

double EndConditionFactor(int picture) {
    if (picture < 1 || picture > kEndConditionPictures) return std::numeric_limits<double>::quiet_NaN();
    return kEndConditionFactors[picture - 1];
}

// The extra 1e-9 in the tolerance is needed because 1.0 - 0.999 comes out slightly above 0.001 in
// binary.
int EndConditionPicture(double k) {
    for (int p = 1; p <= kEndConditionPictures; ++p)
        if (std::fabs(k - kEndConditionFactors[p - 1]) <= kFactorTolerance) return p;
    return 0;
}

double GivenMomentFactor(double typed) { return -std::fabs(typed); }

TGradeChoice OpenedGradeChoice(const TCodeDispatch& codes, int number) {
    const int standards = codes.GetDesignCodeOptionCount();
    TGradeChoice c{number / kGradesPerStandard, number % kGradesPerStandard};
    // With one standard, 203 splits into standard 2, grade 3 and opens as standard 1, grade 1.
    if (number < 0 || c.standard > standards) c = {standards > 0 ? 1 : 0, 1};
    if (standards == 0) c.standard = 0;
    // Checked last, since the number of grades depends on the corrected standard.
    if (c.grade < 0 || c.grade > codes.GetSteelGradeCount(c.standard)) c.grade = 0;
    return c;
}

TGradeChoice MatchingGradeChoice(const TCodeDispatch& codes, double fy, double fu) {
    int number = 0;
    if (!codes.FindSteelGrade(fy, fu, number, 0)) return {};
    return {number / kGradesPerStandard, number % kGradesPerStandard};
}

int ShownFabricationClass(int stored) { return stored >= 1 && stored <= kFabricationClasses ? stored : kRolled; }

int RadioFabricationClass(bool welded) { return welded ? kLightlyWelded : kRolled; }

uint32_t AppliedLimitMask(uint32_t mask, const TLimitBits& bits) {
    // An empty optional leaves its bit alone, whereas one holding false is written.
    for (int k = 1; k <= kSameSectionsBit; ++k)
        if (bits[k - 1]) mask = SetBit32(mask, k, *bits[k - 1]);
    return mask;
}

}  // namespace bw
