// The ASTM grade table and the store of allowable stresses.
#include <gtest/gtest.h>

#include "design/DesignHelpers.h"
#include "design/codes/asd/AllowableStressStore.h"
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
    const Row rows[] = {{1, "A36", 36, 58},  {2, "A529", 50, 70}, {3, "A441", 50, 70}, {4, "A572", 50, 70},
                        {5, "A242", 50, 70}, {6, "A588", 50, 70}, {7, "A852", 70, 90}, {8, "A514", 100, 110}};
    EXPECT_EQ(ASDGradeCount(), 8);
    for (const Row& r : rows) {
        double fy = 0, fu = 0;
        ASDGradeStrengths(r.grade, fy, fu);
        EXPECT_EQ(ASDGradeName(r.grade), r.name);
        EXPECT_DOUBLE_EQ(fy, r.fy * 6894763.365171283) << r.name;
        EXPECT_DOUBLE_EQ(fu, r.fu * 6894763.365171283) << r.name;
    }
}

TEST(AsdGrades, NumbersOutsideTheTableHaveNoNameAndGradeOnesStrengths) {
    HeadlessPlatform platform;
    for (const int grade : {0, 9, -1}) {
        double fy = 0, fu = 0;
        ASDGradeStrengths(grade, fy, fu);
        EXPECT_EQ(ASDGradeName(grade), "");
        EXPECT_DOUBLE_EQ(fy, KsiToPa(36));
        EXPECT_DOUBLE_EQ(fu, KsiToPa(58));
    }
}

TEST(AllowableStressStore, SizingKeepsRecordsAndZeroesNewOnes) {
    TAllowableStressStore store;
    EXPECT_EQ(store.Find(1), nullptr);
    ASSERT_EQ(store.SetSize(3), 1);
    store.Find(2)->Fa = 5.0f;
    store.Find(3)->Fv = 7.0f;
    ASSERT_EQ(store.SetSize(40), 1);
    EXPECT_EQ(store.Find(2)->Fa, 5.0f);
    EXPECT_EQ(store.Find(40)->Fa, 0.0f);
    EXPECT_EQ(store.Find(41), nullptr);
    EXPECT_EQ(store.Find(0), nullptr);

    ASSERT_EQ(store.RemoveAt(2), 1);
    EXPECT_EQ(store.Count(), 39);
    EXPECT_EQ(store.Find(2)->Fv, 7.0f);
    EXPECT_EQ(store.RemoveAt(40), 0);

    ASSERT_EQ(store.SetSize(0, 15), 1);
    EXPECT_EQ(store.Count(), 0);
    ASSERT_EQ(store.SetSize(5, 15), 1);
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(store.Find(m)->Fv, 0.0f);
    EXPECT_EQ(store.ErrorCode(), 0);
}

}  // namespace
}  // namespace bw::test
