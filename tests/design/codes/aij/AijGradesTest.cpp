// The AIJ grade table and the thin and thick strength rule.
#include <gtest/gtest.h>

#include "design/DesignHelpers.h"
#include "design/codes/aij/AijAllowables.h"
#include "design/codes/aij/AijGrades.h"

namespace bw::aij {
namespace {

TEST(AijGrades, TableGivesNamesAndBothStrengths) {
    struct Case {
        int grade;
        const char* name;
        double thin, thick;  // t/cm2
    };
    const Case cases[] = {
        {1, "SS400", 2.4, 2.2},   {5, "SS490", 2.8, 2.6},   {6, "SS540", 3.8, 3.8},  {8, "SM490", 3.3, 3.0},
        {9, "SM490Y", 3.3, 3.0},  {12, "SM520", 3.6, 3.4},  {13, "SM570", 4.1, 4.1}, {14, "SN400A", 2.4, 2.2},
        {18, "SN490C", 3.3, 3.0}, {19, "SMA400", 2.4, 2.2},
        // Outside the table: no name, the 400 grades' strengths.
        {0, "", 2.4, 2.2},        {20, "", 2.4, 2.2},       {25, "", 2.4, 2.2},      {-3, "", 2.4, 2.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(AijGradeName(c.grade), c.name);
        const TAijStrengths s = AijGradeStrengths(c.grade);
        EXPECT_DOUBLE_EQ(s.thin, c.thin * 98100000.177561);
        EXPECT_DOUBLE_EQ(s.thick, c.thick * 98100000.177561);
        EXPECT_EQ(AijGradeStandardName(c.grade), "");
    }
    EXPECT_EQ(AijGradeCount(), 19);
    EXPECT_NEAR(AijGradeStrengths(1).thin, 235.44e6, 1.0);
}

TEST(AijGrades, ThickStrengthOnlyWhenFlangeAndWebAreOver40mm) {
    struct Case {
        double tf, tw;
        int grade;
        double expected;
    };
    const double thin = TonnePerCm2ToPa(2.4), thick = TonnePerCm2ToPa(2.2);
    const Case cases[] = {
        {0.045, 0.020, 1, thin},  // a thick flange on a thin web
        {0.045, 0.041, 1, thick},
        {0.040, 0.045, 1, thin},  // exactly 40 mm is thin
        {0.012, 0.008, 1, thin},
        // Grades outside the table take the record's own strengths, unconverted.
        {0.012, 0.008, 0, 300e6},
        {0.050, 0.050, 0, 280e6},
        {0.050, 0.050, 20, 280e6},
    };
    for (const Case& c : cases) {
        TAijMemberInput m;
        m.tf = c.tf;
        m.tw = c.tw;
        m.grade = c.grade;
        m.userThin = 300e6;
        m.userThick = 280e6;
        EXPECT_DOUBLE_EQ(AijStrength(m), c.expected) << c.tf << " " << c.tw << " " << c.grade;
    }
}

}  // namespace
}  // namespace bw::aij
