// The unit factors of the codes' tables and the allowable stress increase of a case.
#include "design/DesignHelpers.h"

#include <gtest/gtest.h>

#include "model/records/FrameModel.h"

namespace bw {
namespace {

// Each helper returns pascals: 36 ksi comes to about 248.2 MPa and 2.4 tonnes per square
// centimetre to about 235.4 MPa.
TEST(DesignHelpers, CodeTableUnits) {
    EXPECT_DOUBLE_EQ(KsiToPa(1), 6894763.365171283);
    EXPECT_DOUBLE_EQ(KsiToPa(36), 36 * 6894763.365171283);
    EXPECT_DOUBLE_EQ(TonnePerCm2ToPa(2.4), 2.4 * 98100000.177561);
    EXPECT_DOUBLE_EQ(MPaToPa(250), 250e6);
}

// The distance from 1 is what counts, in both directions: 1.0009 is within 0.001 and is ignored,
// while 0.9989, a reduction, is reported just as 1.0011 is.
TEST(DesignHelpers, AnIncreaseIsMoreThanATenthOfAPercent) {
    TFrameModel model;
    model.Initialise();
    struct Case {
        double factor;
        bool increase;
    } cases[] = {{1.0, false}, {1.0009, false}, {1.0011, true}, {0.9989, true}, {1.33, true}};
    int number = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    for (const Case& c : cases) {
        model.LoadCases.Case(1).AllowableStressFactor = c.factor;
        EXPECT_EQ(HasAllowableStressIncrease(model, 1), c.increase) << c.factor;
    }
    // Cases count from 1, so 0 and one past the last both lie outside the list and answer false.
    EXPECT_FALSE(HasAllowableStressIncrease(model, 0));
    EXPECT_FALSE(HasAllowableStressIncrease(model, model.LoadCases.Count() + 1));
}

}  // namespace
}  // namespace bw
