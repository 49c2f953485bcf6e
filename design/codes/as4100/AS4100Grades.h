#pragma once
// The four steel standards of the AS4100 checker and their grades. A grade code is the
// standard's number times 100 plus the grade's place in it (101 the first grade of
// standard 1).
#include <string>

namespace bw {

constexpr int kAS4100StandardCount = 4;

// 5, 5, 6, 6 for standards 1 to 4; 0 for any other number.
int AS4100GradeCount(int standard);
// The name of standard code / 100; empty for any other standard.
std::string AS4100StandardName(int code);
// Empty for a code not in the tables.
std::string AS4100GradeName(int code);
// Yield stress and tensile strength (Pa) of the grade for a plate of thickness t (m);
// t = 0 gives the grade's nominal values. A code not in the tables gives 250 and 410 MPa.
void AS4100GradeStrengths(int code, double& fy, double& fu, double thickness);

}  // namespace bw
