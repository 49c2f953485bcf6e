// The rules the design sheet and pages share for typed values: moment coefficients, hole
// heights and areas, the correction factor kt and the user-given length flags.
#include "design/DesignValueRules.h"

#include <gtest/gtest.h>

#include "model/design/DesignData.h"

namespace bw::test {
namespace {

TEST(DesignValueRules, TypedMomentCoefficientIsTheUsersOwnAndZeroIsAutomatic) {
    EXPECT_FLOAT_EQ(StoredMomentCoefficient(1.75), -1.75f);
    EXPECT_FLOAT_EQ(StoredMomentCoefficient(0.0), 1.0f);
    EXPECT_FLOAT_EQ(StoredMomentCoefficient(0.0009), 1.0f);
    EXPECT_FLOAT_EQ(StoredMomentCoefficient(0.001), -0.001f);
}

TEST(DesignValueRules, HolesByNumberAndDiameterAreMinusTheirHeight) {
    EXPECT_FLOAT_EQ(HoleHeightOf(2, 0.022), -0.044f);
    EXPECT_FLOAT_EQ(HoleHeightOf(0, 0.022), 0.0f);
    // 44 mm of holes through a 10 mm flange take 440 mm2, whichever way the height is kept.
    EXPECT_NEAR(HoleArea(-0.044, 0.010), 0.00044, 1e-12);
    EXPECT_NEAR(HoleArea(0.044, 0.010), 0.00044, 1e-12);
}

TEST(DesignValueRules, StoredCorrectionFactorReadsAsTheOfferedOneNearIt) {
    struct Case {
        double kt;
        int item;
        double shown;
    };
    for (const Case& c : {Case{1.0, 0, 1.0}, Case{0.9, 1, 0.9}, Case{0.86, 2, 0.85}, Case{0.86f, 2, 0.85}, Case{0.749, 3, 0.75},
                          Case{0.95, 0, 0.95}, Case{0.991, 0, 1.0}, Case{0.87, 0, 0.87}, Case{0.5, 0, 0.5}}) {
        EXPECT_EQ(CorrectionFactorItem(c.kt), c.item) << c.kt;
        EXPECT_DOUBLE_EQ(CorrectionFactorShown(c.kt), c.shown) << c.kt;
    }
}

TEST(DesignValueRules, LengthFlagIsSetOnlyWhenTheLengthMovedByATenthOfAMillimetre) {
    struct Case {
        float old;
        double typed;
        bool flagged;
    };
    for (const Case& c : {Case{3.0f, 3.0, false}, Case{3.0f, 3.00005, false}, Case{3.0f, 3.0002, true},
                          Case{3.0f, 1.5, true}}) {
        float field = c.old;
        uint8_t flags = DesignLength::Lcx;
        StoreDesignLength(field, flags, DesignLength::Lbx, c.typed);
        EXPECT_FLOAT_EQ(field, static_cast<float>(c.typed));
        EXPECT_EQ((flags & DesignLength::Lbx) != 0, c.flagged) << c.typed;
        EXPECT_TRUE(flags & DesignLength::Lcx) << "other bits stay";
    }
}

}  // namespace
}  // namespace bw::test
