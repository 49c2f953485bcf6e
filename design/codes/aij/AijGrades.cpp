/*
 * Finds a grade's two strengths in a constant table and converts them from t/cm2 to Pa on the way
 * out, so callers do not meet the table's unit.
 */
#include "design/codes/aij/AijGrades.h"

#include <array>

#include "core/strings/StringLists.h"
#include "design/DesignHelpers.h"
#include "resources/StringIds.h"

namespace bw::aij {

namespace {

// t/cm2, as the standard tabulates them.
struct TGradeRow {
    double thin;
    double thick;
};

constexpr std::array<TGradeRow, kGradeCount> kGrades{{
    {2.4, 2.2}, {2.4, 2.2}, {2.4, 2.2}, {2.4, 2.2}, {2.8, 2.6}, {3.8, 3.8}, {2.4, 2.2},
    {3.3, 3.0}, {3.3, 3.0}, {3.3, 3.0}, {3.3, 3.0}, {3.6, 3.4}, {4.1, 4.1}, {2.4, 2.2},
    {2.4, 2.2}, {2.4, 2.2}, {3.3, 3.0}, {3.3, 3.0}, {2.4, 2.2},
}};

constexpr TGradeRow kOutsideTable{2.4, 2.2};

}  // namespace

int AijGradeCount() { return kGradeCount; }

bool IsAijGrade(int grade) { return grade >= 1 && grade <= kGradeCount; }

std::string AijGradeName(int grade) {
    return IsAijGrade(grade) ? GetStrMenuText(lists::AijGradeNames, grade) : std::string();
}

TAijStrengths AijGradeStrengths(int grade) {
    // Grades count from 1, so grade 6 reads index 5 and gives 3.8 for both thicknesses; 0 or 20
    // takes the fallback row instead of indexing outside the array.
    const TGradeRow row = IsAijGrade(grade) ? kGrades[static_cast<std::size_t>(grade - 1)] : kOutsideTable;
    return {TonnePerCm2ToPa(row.thin), TonnePerCm2ToPa(row.thick)};
}

std::string AijGradeStandardName(int) { return {}; }

}  // namespace bw::aij
