// Fixed-width fields: right-aligned numbers that never lose digits, left-aligned texts.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "exchange/FixedFields.h"

namespace bw {
namespace {

TEST(FixedFields, IntegersAreRightAlignedAndNeverWrapOrTouch) {
    EXPECT_EQ(FixedIntegerField(5, 42), "   42");
    EXPECT_EQ(FixedIntegerField(5, -7), "   -7");
    EXPECT_EQ(FixedIntegerField(5, 1234), " 1234");
    // A full field keeps a blank before it, so two such fields never run together.
    EXPECT_EQ(FixedIntegerField(5, 12345), " 12345");
    EXPECT_EQ(FixedIntegerField(5, 40000), " 40000");  // no 16-bit wrap to -25536
    EXPECT_EQ(FixedIntegerField(5, -32769), " -32769");
}

TEST(FixedFields, RealsKeepTheirMagnitudeWhenTheyDoNotFit) {
    struct Case {
        int width, decimals;
        double value;
        const char* text;
    } cases[] = {
        {12, 4, 1.5, "      1.5000"},
        {12, 4, -2.25, "     -2.2500"},
        {10, 4, 304.0, "  304.0000"},
        {12, 4, 1234567.0, " 1234567.000"},   // one decimal less leaves the blank
        {12, 4, 123456789.0, " 123456789.0"}, // not cut to "123456789.00" at the next field
        {12, 4, 1e13, " 1.0000e+013"},        // too wide even without decimals: exponent form
        {12, 4, -1e20, " -1.000e+020"},
        {12, 4, 1e-20, "      0.0000"},
        {10, 4, 1e-20, "    0.0000"},
        {12, 4, -1e-16, "      0.0000"},       // a tiny negative value has no minus sign
        {12, 4, -0.00001, "      0.0000"},     // nor one that rounds to zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FixedRealField(c.width, c.decimals, c.value, true), c.text);
    }
}

TEST(FixedFields, EveryRealReadsBackToItsWrittenPrecision) {
    for (double value : {0.0, 3.14159265, -271.828, 99999.99994, 1234567.891, -98765432.1, 4.2e12, -7.7e15, 1e300}) {
        SCOPED_TRACE(value);
        const std::string text = FixedRealField(12, 4, value, true);
        ASSERT_EQ(text[0], ' ');
        double back = 0.0;
        std::size_t used = 0;
        ASSERT_TRUE(ParseRealLocaleFree(text, back, &used));
        EXPECT_EQ(used, text.size());
        // Four decimals, or at least seven significant digits when the value is large.
        EXPECT_LE(std::fabs(back - value), std::max(0.00005, 5e-7 * std::fabs(value)));
    }
}

TEST(FixedFields, ScientificNotationIsWrittenWhenAsked) {
    EXPECT_EQ(FixedRealField(12, 4, 1500.0, false), " 1.5000e+003");
    EXPECT_EQ(FixedRealField(12, 4, -1500.0, false), " -1.500e+003");
    EXPECT_EQ(FixedRealField(12, 4, 1e-37, false), " 0.0000e+000");
}

TEST(FixedFields, TextsArePaddedOnTheRightAndNeverCut) {
    EXPECT_EQ(FixedTextField(15, "UB"), "UB             ");
    const std::string thirty(30, 'x');
    EXPECT_EQ(FixedTextField(25, thirty), thirty);
    EXPECT_EQ(FixedTextField(15, ""), std::string(15, ' '));
}

}  // namespace
}  // namespace bw
