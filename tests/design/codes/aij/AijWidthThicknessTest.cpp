// The width-thickness constraint: the limits of SS400, the rows of each shape and the
// verdict of the whole section.
#include <gtest/gtest.h>

#include <cmath>

#include "design/DesignHelpers.h"
#include "design/codes/aij/AijWidthThickness.h"
#include "sections/SectionLibrary.h"

namespace bw::aij {
namespace {

const double kSS400 = TonnePerCm2ToPa(2.4);

TEST(AijWidthThickness, LimitsOfSS400ByPlate) {
    struct Case {
        int shape;
        // In the order the plates are returned, flange before web where a shape has both; an empty
        // list means the shape has no rule.
        std::vector<double> limits;
    };
    const Case cases[] = {
        {kShapeISection, {15.49, 71.00}}, {kShapeChannel, {15.49, 71.00}}, {kShapeEqualAngle, {12.91}},
        {kShapeUnequalAngle, {12.91}},    {kShapeTee, {15.49, 15.49}},     {kShapeRHS, {47.77, 71.00}},
        {kShapeSHS, {47.77, 71.00}},      {kShapeTube, {100.0}},           {kShapeRoundBar, {}},
        {kShapeFlatBar, {}},              {kShapeCSection, {}},            {kShapeZSection, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto plates = AijPlateRatios(c.shape, 0.4, 0.2, 0.008, 0.012, kSS400);
        // Stops the test on a size mismatch, because the loop below indexes both lists by the
        // plate count.
        ASSERT_EQ(plates.size(), c.limits.size());
        for (std::size_t i = 0; i < plates.size(); ++i) EXPECT_NEAR(plates[i].limit, c.limits[i], 0.005);
    }
}

TEST(AijWidthThickness, RatiosOfEachShape) {
    // D 400, B 200, tw 8, tf 12 mm.
    struct Case {
        int shape;
        std::vector<double> ratios;
    };
    const Case cases[] = {
        {kShapeISection, {100.0 / 12.0, 376.0 / 8.0}},
        {kShapeChannel, {192.0 / 12.0, 376.0 / 8.0}},
        {kShapeEqualAngle, {388.0 / 8.0}},
        {kShapeTee, {100.0 / 12.0, 388.0 / 8.0}},
        {kShapeRHS, {184.0 / 12.0, 376.0 / 8.0}},
        {kShapeTube, {400.0 / 12.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto plates = AijPlateRatios(c.shape, 0.4, 0.2, 0.008, 0.012, kSS400);
        ASSERT_EQ(plates.size(), c.ratios.size());
        for (std::size_t i = 0; i < plates.size(); ++i) EXPECT_NEAR(plates[i].ratio, c.ratios[i], 1e-9);
    }
}

// The web comes last and passes, so a verdict taken from the last row alone would wrongly pass the
// section. Both rows must still be written after the flange has failed.
TEST(AijWidthThickness, AFailingFlangeFailsTheSectionWhateverItsWeb) {
    // Flange (B/2)/tf = 0.1/0.005 = 20 > 15.49 fails; web 0.39/0.008 = 48.75 passes.
    const TAijWidthThickness r =
        AijCheckWidthThickness(kShapeISection, 0.4, 0.2, 0.008, 0.005, kSS400, TNumericsFormat{});
    EXPECT_FALSE(r.passed);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].message, 28);
    EXPECT_EQ(r.rows[0].outcome, -1);
    // The percentage is ratio over limit, rounded to a whole number: 20/15.49 gives 129.
    EXPECT_EQ(r.rows[0].percent, std::lround(20.0 / (24.0 / std::sqrt(2.4)) * 100.0));
    EXPECT_EQ(r.rows[1].message, 31);
    EXPECT_EQ(r.rows[1].outcome, 1);
    EXPECT_EQ(r.rows[1].count, 3);

    const TAijWidthThickness ok =
        AijCheckWidthThickness(kShapeISection, 0.4, 0.2, 0.008, 0.012, kSS400, TNumericsFormat{});
    EXPECT_TRUE(ok.passed);
    // A shape without a rule writes nothing and passes.
    const TAijWidthThickness none =
        AijCheckWidthThickness(kShapeRoundBar, 0.05, 0.05, 0.0, 0.0, kSS400, TNumericsFormat{});
    EXPECT_TRUE(none.passed);
    EXPECT_TRUE(none.rows.empty());
}

// The plate sizes are the same in both calls, so only the strength passed in moves the limit, from
// 15.49 to 24/√2.2 = 16.18. Choosing the thick strength is left to the caller.
TEST(AijWidthThickness, ThickPlatesTakeTheLowerStrengthAndLargerLimits) {
    const double thick = TonnePerCm2ToPa(2.2);
    const auto thin = AijPlateRatios(kShapeISection, 0.4, 0.2, 0.05, 0.05, kSS400);
    const auto lower = AijPlateRatios(kShapeISection, 0.4, 0.2, 0.05, 0.05, thick);
    EXPECT_GT(lower[0].limit, thin[0].limit);
    EXPECT_NEAR(lower[0].limit, 24.0 / std::sqrt(2.2), 1e-9);
}

// A zero strength would make 24/√F infinite and let any ratio pass, so it has to fail explicitly.
// A tube of zero thickness has no finite ratio and fails too, unlike the round bar above, which
// has no plates to check.
TEST(AijWidthThickness, NoStrengthOrNoThicknessFails) {
    EXPECT_FALSE(AijCheckWidthThickness(kShapeISection, 0.4, 0.2, 0.008, 0.012, 0.0, TNumericsFormat{}).passed);
    EXPECT_FALSE(AijCheckWidthThickness(kShapeTube, 0.4, 0.4, 0.0, 0.0, kSS400, TNumericsFormat{}).passed);
}

}  // namespace
}  // namespace bw::aij
