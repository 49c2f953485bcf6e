// The NZS3404 checker against the AS4100 one: its name, its store of its own and its plate
// element limits, which differ only for a web in bending.
#include <gtest/gtest.h>

#include "design/DesignCode.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/NZS3404Checker.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"

namespace bw::test {
namespace {

using NZS3404CheckerTest = AS4100LogTest;

TEST_F(NZS3404CheckerTest, NameAndStoreOfItsOwn) {
    TCodeCheckers checkers;
    auto* as = dynamic_cast<TAS4100Checker*>(&checkers.For(DesignCode::AS4100));
    auto* nzs = dynamic_cast<TNZS3404Checker*>(&checkers.For(DesignCode::NZS3404));
    ASSERT_NE(as, nullptr);
    ASSERT_NE(nzs, nullptr);
    EXPECT_EQ(dynamic_cast<TNZS3404Checker*>(as), nullptr);
    EXPECT_EQ(as->CodeName(), "AS4100");
    EXPECT_EQ(nzs->CodeName(), "NZS3404");
    EXPECT_EQ(nzs->CheckKindCount(), 18);
    EXPECT_EQ(nzs->StrengthKindCount(), 16);
    EXPECT_EQ(nzs->StandardCount(), 4);

    ASSERT_EQ(nzs->ResizeResults(3), 1);
    nzs->Capacities(2)->Msx = 7;
    nzs->SetCapacityFactor(1, 0.8);
    EXPECT_EQ(as->MemberCount(), 0);
    EXPECT_EQ(as->CapacityFactor(1), 0.9);
    checkers.ResetAll();
    EXPECT_EQ(nzs->MemberCount(), 0);
    EXPECT_EQ(nzs->CapacityFactor(1), 0.9);
}

// Every row of the table, by element, edges, stress and residual-stress category: NZS3404
// gives a web in bending (both edges, compression and tension) the yield limit 130 where
// AS4100 has 115; the rest is the same.
TEST_F(NZS3404CheckerTest, PlateLimitsDifferOnlyForAWebInBending) {
    const TNZS3404Checker nzs;
    const TAS4100Checker as;
    using namespace PlateStress;
    using namespace PlateEdges;
    constexpr double none = kNoSlendernessLimit;
    struct Case {
        int shape, stress, edges;
        std::vector<int> categories;
        double ep, ey, ed;
    };
    const int plate = kShapeISection;
    const Case cases[] = {
        {kShapeTube, Gradient, Both, {1, 2, 3}, 50, 120, none},
        {kShapeTube, Uniform, One, {4, 5}, 42, 120, none},
        {plate, Uniform, One, {1}, 10, 16, 35},
        {plate, Uniform, One, {2}, 9, 16, 35},
        {plate, Uniform, One, {3, 4}, 8, 15, 35},
        {plate, Uniform, One, {5}, 8, 14, 35},
        {plate, Gradient, One, {1}, 10, 25, none},
        {plate, Gradient, One, {2}, 9, 25, none},
        {plate, Gradient, One, {3, 4, 5}, 8, 22, none},
        {plate, Uniform, Both, {1, 2}, 30, 45, 90},
        {plate, Uniform, Both, {3, 4}, 30, 40, 90},
        {plate, Uniform, Both, {5}, 30, 35, 90},
        {plate, Gradient, Both, {1, 2, 3, 4, 5}, 82, 130, none},
    };
    for (const Case& c : cases) {
        for (int category : c.categories) {
            const TPlateLimits n = nzs.ClassifyPlateElement(out, c.shape, c.stress, c.edges, category);
            const TPlateLimits a = as.ClassifyPlateElement(out, c.shape, c.stress, c.edges, category);
            const bool web = c.shape != kShapeTube && c.stress == Gradient && c.edges == Both;
            EXPECT_EQ(n.ep, c.ep) << c.shape << c.stress << c.edges << category;
            EXPECT_EQ(n.ey, c.ey) << c.shape << c.stress << c.edges << category;
            EXPECT_EQ(n.ed, c.ed) << c.shape << c.stress << c.edges << category;
            EXPECT_EQ(a.ep, n.ep);
            EXPECT_EQ(a.ey, web ? 115 : n.ey);
            EXPECT_EQ(a.ed, n.ed);
        }
    }
}

// The rows name the element: a tube's " CHS, " then the category after a second comma; a
// flat plate its stress. With the uniform-compression flag the tube's row shows the stored
// "none" of its deformation limit.
TEST_F(NZS3404CheckerTest, DescriptionRows) {
    const TNZS3404Checker nzs;
    nzs.ClassifyPlateElement(out, kShapeTube, PlateStress::Uniform, PlateEdges::Both, 3);
    EXPECT_EQ(TakeText(), "Table 5.2:  CHS, , Cold Formed, → λep=50, λey=120, λed=10000000000\n");
    nzs.ClassifyPlateElement(out, kShapeTube, PlateStress::Gradient, PlateEdges::Both, 3);
    EXPECT_EQ(TakeText(), "Table 5.2:  CHS, , Cold Formed, → λep=50, λey=120\n");
    nzs.ClassifyPlateElement(out, kShapeISection, PlateStress::Gradient, PlateEdges::Both, 2);
    EXPECT_EQ(TakeText(), "Table 5.2:  Flat plate, Compression/Tension, Hot Rolled, → λep=82, λey=130\n");
    nzs.ClassifyPlateElement(out, kShapeISection, PlateStress::Uniform, PlateEdges::One, 5);
    EXPECT_EQ(TakeText(),
              "Table 5.2:  Flat plate, Uniform compression, Heavily Welded, → λep=8, λey=14, λed=35\n");
}

// A hot-rolled I section at 250 MPa whose 600 mm web of 5 mm (lambda-e 120) governs over its
// flanges (lambda-e 5): non-compact under NZS3404 (82 < 120 <= 130), slender under AS4100
// (120 > 115).
TEST_F(NZS3404CheckerTest, WebOfSlenderness120IsNonCompactUnderNZS3404) {
    TAS4100Section s = Plates(kShapeISection, 0.105, 0.010, 0.620, 0.005);
    s.category = 2;
    s.fy = s.fyf = s.fyw = 250e6;
    const TSectionSlenderness nzs = FindSlenderness(TNZS3404Checker(), out, s, 0, false);
    EXPECT_TRUE(Shows(TakeText(), "λsp<λs≤λsy, 82<120≤130 ∴ Section is Non-compact"));
    const TSectionSlenderness as = FindSlenderness(TAS4100Checker(), out, s, 0, false);
    EXPECT_TRUE(Shows(TakeText(), "λs>λsy, 120>115 ∴ Section is Slender"));
    EXPECT_EQ(nzs.sectionClass, SectionClass::NonCompact);
    EXPECT_EQ(as.sectionClass, SectionClass::Slender);
    EXPECT_NEAR(nzs.ls, 120, 1e-9);
    EXPECT_EQ(nzs.lsy, 130);
    EXPECT_EQ(as.lsy, 115);
}

}  // namespace
}  // namespace bw::test
