// A member given a section of the shipped library analyses with that section's tabulated values.
#include <gtest/gtest.h>

#include "AnalysisFixture.h"
#include "tests/support/TestSections.h"

namespace bw {
namespace {

using test::Near;

class ShippedSection : public test::AnalysisTest {
protected:
    void SetUp() override {
        test::AnalysisTest::SetUp();
        ClearSectionsLibrary(sections);
        test::ReadShippedSections(sections);
        ASSERT_TRUE(platform.boxes.Shown().empty()) << "the build puts the library beside the tests";
    }
};

TEST_F(ShippedSection, A310UB404CantileverDeflectsAsItsTabulatedIxSays) {
    int g = 0, s = 0;
    ASSERT_TRUE(FindSectionByName(sections, "310UB40.4", s, g));
    const double L = 3.0, P = 10e3;
    const int root = Joint(0, 0, 0), tip = Joint(L, 0, 0);
    const int m = Member(root, tip);
    model.Members.At(m).Section = {g, s};
    Fix(root);
    const int c = AddCase();
    JointLoad(c, tip, 2, -P);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;

    // 5210 mm2, Ix 86.4e6 mm4, E 200 GPa: the table's figures, not the library's answers.
    const double EI = 200e9 * 86.4e-6;
    EXPECT_TRUE(Near(Displacement(c, tip, 2), -P * L * L * L / (3 * EI), 1e-5));
    EXPECT_TRUE(Near(Reaction(c, root, 6), P * L));
    // Pulled along its axis the member stretches by PL/EA.
    const int pulled = AddCase();
    JointLoad(pulled, tip, 1, P);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    EXPECT_TRUE(Near(Displacement(pulled, tip, 1), P * L / (200e9 * 5.21e-3), 1e-5));
}

}  // namespace
}  // namespace bw
