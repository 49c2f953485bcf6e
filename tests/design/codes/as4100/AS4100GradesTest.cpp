// The AS4100 steel standards and grades, and the strengths of each plate's thickness.
#include <gtest/gtest.h>

#include "design/codes/as4100/AS4100Grades.h"
#include "design/codes/as4100/AS4100Section.h"

namespace bw::test {
namespace {

TEST(AS4100Grades, NominalStrengthsNamesAndStandards) {
    struct Case {
        int code;
        double fy, fu;  // MPa
        const char* grade;
        const char* standard;
    };
    const Case cases[] = {
        {101, 250, 410, "250", "AS3679"},   {102, 300, 440, "300", "AS3679"},
        {105, 300, 440, "BHP 300+", "AS3679"},  // 102's strengths under another name
        {204, 350, 450, "350", "AS3678"},   {306, 350, 450, "H350", "AS1163"},
        {305, 350, 430, "C350", "AS1163"},  {406, 350, 430, "Hd350", "AS1594"},
        {405, 340, 450, "HW350", "AS1594"}, {303, 250, 320, "C250", "AS1163"},
        {0, 250, 410, "", ""},              {999, 250, 410, "", ""},
        {106, 250, 410, "", "AS3679"},  // a place the standard does not have
    };
    for (const Case& c : cases) {
        double fy = 0, fu = 0;
        AS4100GradeStrengths(c.code, fy, fu, 0);
        EXPECT_DOUBLE_EQ(fy, c.fy * 1e6) << c.code;
        EXPECT_DOUBLE_EQ(fu, c.fu * 1e6) << c.code;
        EXPECT_EQ(AS4100GradeName(c.code), c.grade) << c.code;
        EXPECT_EQ(AS4100StandardName(c.code), c.standard) << c.code;
    }
    EXPECT_EQ(AS4100GradeCount(1), 5);
    EXPECT_EQ(AS4100GradeCount(2), 5);
    EXPECT_EQ(AS4100GradeCount(3), 6);
    EXPECT_EQ(AS4100GradeCount(4), 6);
    EXPECT_EQ(AS4100GradeCount(0), 0);
    EXPECT_EQ(AS4100GradeCount(5), 0);
}

TEST(AS4100Grades, YieldStressFallsWithThePlatesThickness) {
    struct Case {
        int code;
        double mm;
        double fy;  // MPa
    };
    const Case cases[] = {
        {102, 10, 320}, {102, 11, 320}, {102, 11.1, 300}, {102, 17, 300}, {102, 17.3, 280}, {102, 60, 280},
        {105, 17.3, 280},  // 300PLUS sections have grade 300's bands
        {103, 11, 360}, {103, 40, 340}, {103, 41, 330},
        {101, 11, 260}, {101, 40, 250}, {101, 45, 230},
        {203, 8, 320},  {203, 12, 310}, {203, 20, 300}, {203, 50, 280}, {203, 80, 270}, {203, 100, 260},
        {202, 8, 280},  {202, 100, 230}, {204, 12, 360}, {204, 20, 350}, {204, 100, 330},
        {305, 3, 350},  {305, 16, 350},  // hollow sections: one value for all thicknesses
        {999, 20, 250},
    };
    for (const Case& c : cases) {
        double fy = 0, fu = 0;
        AS4100GradeStrengths(c.code, fy, fu, c.mm / 1000);
        EXPECT_DOUBLE_EQ(fy, c.fy * 1e6) << c.code << " " << c.mm << " mm";
    }
}

// A 250UC89.5 in grade 300: its 17.3 mm flange is at 280 MPa and its 10.5 mm web at 320 MPa;
// the section's capacities take 280 MPa.
TEST(AS4100Grades, SectionTakesItsWeakerPlate) {
    TAS4100Section s;
    s.tf = 0.0173;
    s.tw = 0.0105;
    SetGradeStrengths(s, 102);
    EXPECT_DOUBLE_EQ(s.fyf, 280e6);
    EXPECT_DOUBLE_EQ(s.fyw, 320e6);
    EXPECT_DOUBLE_EQ(s.fy, 280e6);
    EXPECT_DOUBLE_EQ(s.fu, 440e6);
}

}  // namespace
}  // namespace bw::test
