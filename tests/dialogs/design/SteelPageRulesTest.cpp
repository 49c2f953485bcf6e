// The value rules of the column and steel pages: end-condition pictures, given moment
// factors, grade numbers under the codes' grade tables, fabrication classes and the size
// limit bits.
#include "dialogs/design/SteelPageRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/DesignCode.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/CodeDispatch.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"

namespace bw::test {
namespace {

// Pictures are numbered from 1, and 0 means that no picture fits. The order is not by size: 2.1 is
// picture 5 and 2.0 is picture 6. A difference of 0.001 still matches, as 0.999 does for 1.0,
// while 1.0015 is already too far away. NAN matches nothing.
TEST(SteelPageRules, EachFactorChecksTheFirstPictureWithinATolerance) {
    struct Case {
        double k;
        int picture;
    } cases[] = {{1.0, 1}, {1.0005, 1}, {0.999, 1}, {0.65, 2}, {0.651, 2}, {0.8, 3}, {1.2, 4},
                 {2.1, 5}, {2.0, 6},    {0.7, 0},   {1.0015, 0}, {-1.0, 0}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(EndConditionPicture(c.k), c.picture) << c.k;
    // The two functions must be inverse over all picture numbers, or a picked picture would come
    // back as another one.
    for (int p = 1; p <= kEndConditionPictures; ++p) EXPECT_EQ(EndConditionPicture(EndConditionFactor(p)), p);
    EXPECT_DOUBLE_EQ(EndConditionFactor(5), 2.1);
    // Numbers just outside the range on either side give NaN, which cannot be mistaken for a
    // factor.
    EXPECT_TRUE(std::isnan(EndConditionFactor(0)));
    EXPECT_TRUE(std::isnan(EndConditionFactor(7)));
}

// The sign marks the factor as given. A value that is already negative stays as it is, so applying
// the rule twice does no harm, and zero has no sign to carry the mark.
TEST(SteelPageRules, AGivenMomentFactorIsStoredNegative) {
    EXPECT_DOUBLE_EQ(GivenMomentFactor(0.85), -0.85);
    EXPECT_DOUBLE_EQ(GivenMomentFactor(-0.85), -0.85);
    EXPECT_DOUBLE_EQ(GivenMomentFactor(0.0), 0.0);
}

TEST(SteelPageRules, FabricationClasses) {
    EXPECT_EQ(ShownFabricationClass(5), 5);
    EXPECT_EQ(ShownFabricationClass(1), 1);
    // Stored numbers outside 1 to 5 show as class 2, the same class that the unwelded radio button
    // stores.
    EXPECT_EQ(ShownFabricationClass(0), 2);
    EXPECT_EQ(ShownFabricationClass(6), 2);
    EXPECT_EQ(RadioFabricationClass(true), 4);
    EXPECT_EQ(RadioFabricationClass(false), 2);
}

TEST(SteelPageRules, OnlyTheBitsGivenChangeTheLimitMask) {
    // Bit 6 is another code's constraint; bit 5 groups the entries.
    const uint32_t mask = SetBit32(SetBit32(SetBit32(0, 1, true), 5, true), 6, true);
    // The five entries stand for bits 1 to 5 in order: true sets the bit, false clears it and
    // nullopt leaves it. Bits 1, 5 and 6 are set beforehand, so bit 1 shows a clearing, bits 2 and
    // 4 a setting, and 3 and 5 the untouched cases on a clear and a set bit.
    const uint32_t kept = AppliedLimitMask(mask, {false, true, std::nullopt, true, std::nullopt});
    EXPECT_FALSE(TestBit32(kept, 1));
    EXPECT_TRUE(TestBit32(kept, 2));
    EXPECT_FALSE(TestBit32(kept, 3)) << "an untouched box keeps its bit";
    EXPECT_TRUE(TestBit32(kept, 4));
    EXPECT_TRUE(TestBit32(kept, 5)) << "an untouched box keeps the group";
    EXPECT_TRUE(TestBit32(kept, 6));
    // Bit 1 is already set, so true changes nothing there and only bit 5 goes. Comparing the whole
    // mask shows that no other bit moved.
    EXPECT_EQ(AppliedLimitMask(mask, {true, std::nullopt, std::nullopt, std::nullopt, false}),
              SetBit32(mask, 5, false));
}

// Supplies the grade tables of a design code without any dialog; each test picks the code on the
// model first.
class GradeChoices : public ::testing::Test {
protected:
    TFrameModel model;
    TSectionLibrary sections;
    TCodeCheckers checkers;
    // Must stay the last member: it is built from the three above, and members are constructed in
    // the order they are declared.
    TCodeDispatch codes{checkers, model, sections};
};

TEST_F(GradeChoices, AStoredGradeOpensOnItsStandardAndGrade) {
    SetDesignCode(model, DesignCode::AS4100);
    // Here standard and grade count from 1, and grade 0 is Other: 203 splits into 2 and 3. A
    // standard that does not exist, as in 501 or -99, gives the first grade of the first standard.
    // In 199 the standard exists but the grade does not, so the standard is kept and the grade
    // becomes 0.
    struct Case {
        int number, standard, grade;
    } cases[] = {
        {203, 2, 3}, {100, 1, 0}, {0, 0, 0}, {501, 1, 1}, {-99, 1, 1}, {199, 1, 0},
    };
    for (const Case& c : cases) {
        const TGradeChoice choice = OpenedGradeChoice(codes, c.number);
        EXPECT_EQ(choice.standard, c.standard) << c.number;
        EXPECT_EQ(choice.grade, c.grade) << c.number;
    }
    // This code has one plain list under standard 0, so its grade numbers carry no hundreds and 2
    // is simply the second grade.
    SetDesignCode(model, DesignCode::ASD);
    const int count = codes.GetSteelGradeCount(0);
    ASSERT_GT(count, 1);
    EXPECT_EQ(OpenedGradeChoice(codes, 2).Number(), 2);
    EXPECT_EQ(OpenedGradeChoice(codes, 203).Number(), 1) << "another code's standard: the first grade";
    // One past the end of the list turns to Other, unlike 203, which goes to the first grade.
    EXPECT_EQ(OpenedGradeChoice(codes, count + 1).Number(), 0);
}

TEST_F(GradeChoices, StrengthsOfATableGradeFindIt) {
    SetDesignCode(model, DesignCode::AS4100);
    double fy = 0, fu = 0;
    ASSERT_TRUE(codes.GetSteelGrade(204, fy, fu));
    EXPECT_EQ(MatchingGradeChoice(codes, fy, fu).Number(), 204);
    // One percent off the yield strength is already no match, and the choice is Other.
    EXPECT_EQ(MatchingGradeChoice(codes, fy * 1.01, fu).Number(), 0);
    SetDesignCode(model, DesignCode::ASD);
    ASSERT_TRUE(codes.GetSteelGrade(3, fy, fu));
    // The search may stop at a lower grade than 3 with equal strengths, so the test compares the
    // strengths and bounds the grade instead of expecting 3.
    const TGradeChoice first = MatchingGradeChoice(codes, fy, fu);
    double y = 0, u = 0;
    ASSERT_TRUE(codes.GetSteelGrade(first.Number(), y, u)) << "grades may share strengths: the first is taken";
    EXPECT_EQ(first.standard, 0);
    EXPECT_LE(first.grade, 3);
    EXPECT_DOUBLE_EQ(y, fy);
    EXPECT_DOUBLE_EQ(u, fu);
}

}  // namespace
}  // namespace bw::test
