// The ASTM grade table.
#include <gtest/gtest.h>

#include "design/DesignHelpers.h"
#include "design/codes/asd/AsdGrades.h"
#include "tests/support/TestSupport.h"

namespace bw::test {
namespace {

TEST(AsdGrades, NamesAndStrengthsInKsi) {
    HeadlessPlatform platform;
    struct Row {
        int grade;
        const char* name;
        double fy, fu;
    };
    const Row rows[] = {{1, "A36", 36, 58},  {2, "A529", 50, 70}, {3, "A441", 50, 70}, {4, "A572", 50, 65},
                        {5, "A242", 50, 70}, {6, "A588", 50, 70}, {7, "A852", 70, 90}, {8, "A514", 100, 110}};
    EXPECT_EQ(ASDGradeCount(), 8);
    for (const Row& r : rows) {
        double fy = 0, fu = 0;
        ASDGradeStrengths(r.grade, fy, fu);
        EXPECT_EQ(ASDGradeName(r.grade), r.name);
        // The factor is written out here instead of calling KsiToPa, so a wrong conversion can't
        // cancel itself out. For A36, 36 ksi comes to about 248.211 MPa.
        EXPECT_DOUBLE_EQ(fy, r.fy * 6894763.365171283) << r.name;
        EXPECT_DOUBLE_EQ(fu, r.fu * 6894763.365171283) << r.name;
    }
}

TEST(AsdGrades, NumbersOutsideTheTableHaveNoNameAndGradeOnesStrengths) {
    HeadlessPlatform platform;
    // 0 and 9 lie just outside the eight rows and -1 covers negatives. The strengths start at
    // zero, so the fallback to 36 and 58 ksi has to be written by the call.
    for (const int grade : {0, 9, -1}) {
        double fy = 0, fu = 0;
        ASDGradeStrengths(grade, fy, fu);
        EXPECT_EQ(ASDGradeName(grade), "");
        EXPECT_DOUBLE_EQ(fy, KsiToPa(36));
        EXPECT_DOUBLE_EQ(fu, KsiToPa(58));
    }
}

}  // namespace
}  // namespace bw::test
