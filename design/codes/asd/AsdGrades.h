#pragma once
// The ASTM steel grades of the allowable-stress code: names and strengths by grade number.
#include <string>

namespace bw {

constexpr int kAsdGradeCount = 8;

int ASDGradeCount();
// "A36" for grade 1; empty for a number outside 1 to 8.
std::string ASDGradeName(int grade);
// Yield and tensile strength in pascals; a number outside 1 to 8 gives grade 1's.
void ASDGradeStrengths(int grade, double& fy, double& fu);

}  // namespace bw
