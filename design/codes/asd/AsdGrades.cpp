/*
 * Looks up a steel grade by its number, taking the name from the string lists and converting the
 * tabulated ksi strengths to pascals.
 */
#include "design/codes/asd/AsdGrades.h"

#include "core/strings/StringLists.h"
#include "design/DesignHelpers.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

struct TGradeStrengths {
    double fyKsi;
    double fuKsi;
};

// A572 is its grade 50, whose tensile strength is 65 ksi.
constexpr TGradeStrengths kGrades[kAsdGradeCount] = {{36, 58}, {50, 70}, {50, 70}, {50, 65},
                                                     {50, 70}, {50, 70}, {70, 90}, {100, 110}};

bool IsGrade(int grade) { return grade >= 1 && grade <= kAsdGradeCount; }

}  // namespace

int ASDGradeCount() { return kAsdGradeCount; }

std::string ASDGradeName(int grade) {
    return IsGrade(grade) ? GetStrMenuText(lists::AsdGradeNames, grade) : std::string();
}

void ASDGradeStrengths(int grade, double& fy, double& fu) {
    // Grades count from 1 and the table from 0, so grade 4 reads entry 3.
    const TGradeStrengths& g = kGrades[IsGrade(grade) ? grade - 1 : 0];
    fy = KsiToPa(g.fyKsi);
    fu = KsiToPa(g.fuKsi);
}

}  // namespace bw
