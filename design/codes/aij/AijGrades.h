#pragma once
// The steel grades of the Japanese allowable-stress code: the standard strength F of each
// grade for plates up to 40 mm and over 40 mm thick.
#include <string>

namespace bw::aij {

constexpr int kGradeCount = 19;

struct TAijStrengths {
    double thin = 0.0;   // Pa, plates up to 40 mm
    double thick = 0.0;  // Pa, plates over 40 mm
};

int AijGradeCount();
bool IsAijGrade(int grade);
// Empty outside 1..19.
std::string AijGradeName(int grade);
// Any number outside the table answers the strengths of the 400 N/mm2 grades.
TAijStrengths AijGradeStrengths(int grade);
// The grade list has no standard of its own; the dispatch shows its "Other" for the empty text.
std::string AijGradeStandardName(int grade);

}  // namespace bw::aij
