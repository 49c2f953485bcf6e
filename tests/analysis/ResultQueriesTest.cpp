// Readers of the results: design entries' end actions, joint translations and vectors in
// joint axes.
#include <gtest/gtest.h>

#include <cmath>

#include "AnalysisFixture.h"
#include "results/ResultQueries.h"

namespace bw {
namespace {

class ResultQueries : public test::AnalysisTest {};

TEST_F(ResultQueries, DesignEntryEndsComeFromItsFirstAndLastMembers) {
    // Members 1 and 2 form one design member along a propped beam; member 3 stands alone.
    const int a = Joint(0, 0, 0), b = Joint(3, 0, 0), c = Joint(6, 0, 0), d = Joint(6, 3, 0);
    Member(a, b);
    Member(b, c);
    Member(c, d);
    Fix(a);
    Fix(d);
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    model.DesignMembers.At(1).MemberNumbers.Add(1);
    model.DesignMembers.At(1).MemberNumbers.Add(2);
    model.RebuildDesignMemberLinks();
    const int lc = AddCase();
    MemberLoad(lc, 1, -14, 0, 0, -2e3, -2e3);
    JointLoad(lc, b, 2, -5e3);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;

    int chain = 0, alone = 0;
    for (int e = 1; e <= model.DesignEntries.Count(); ++e) {
        (model.DesignEntries.Entries.At(e) > 0 ? chain : alone) = e;
    }
    ASSERT_GT(chain, 0);
    ASSERT_GT(alone, 0);
    const ResultKey key{0, 0, lc};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(MemberEndValue(model, store, key, k, chain), Action(lc, k <= 6 ? 1 : 2, k)) << k;
        EXPECT_EQ(MemberEndValue(model, store, key, k, alone), Action(lc, 3, k)) << k;
    }
    EXPECT_NE(MemberEndValue(model, store, key, 2, chain), 0.0);
}

TEST_F(ResultQueries, JointTranslationIsTheTipDeflectionOfACantilever) {
    const double L = 4.0, P = 10e3;
    const int base = Joint(0, 0, 0), tip = Joint(L, 0, 0);
    Member(base, tip);
    Fix(base);
    const int lc = AddCase();
    JointLoad(lc, tip, 2, -P);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const std::array<double, 3> d = JointTranslation(store, ResultKey{0, 0, lc}, tip);
    EXPECT_NEAR(d[0], 0.0, 1e-12);
    EXPECT_NEAR(d[1], -P * L * L * L / (3 * EI()), 1e-6 * P * L * L * L / (3 * EI()));
    EXPECT_NEAR(d[2], 0.0, 1e-12);
    // A joint or a case the results do not hold reads as no translation.
    for (const auto& none : {JointTranslation(store, ResultKey{0, 0, lc}, 3),
                             JointTranslation(store, ResultKey{0, 0, lc}, 0),
                             JointTranslation(store, ResultKey{0, 0, lc + 5}, tip)})
        EXPECT_EQ(none, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(ResultQueries, VectorDirectionTurnsIntoTheJointAxes) {
    // Axes turned a quarter about Z: the joint's x is global Y, its y global -X.
    double v[6] = {1, 0, 0, 0, 2, 0};
    VectorDirection({0, 0, M_PI / 2}, v);
    const double expected[6] = {0, -1, 0, 2, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(v[k], expected[k], 1e-12) << k;
    double unchanged[6] = {1, 2, 3, 4, 5, 6};
    VectorDirection({0, 0, 0}, unchanged);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(unchanged[k], k + 1.0);
}

}  // namespace
}  // namespace bw
