/*
 * Checks the tables keyed by an integer result code: its name, unit, conversion to and from user
 * units, formatted text, display sign, and its class as force, moment or stress. Codes 1 to 37 are
 * the named quantities, and the loops run past both ends so that codes outside the range are
 * pinned down too. Display signs read preferences shared by the whole program, which tests change
 * through the returned reference. The last test also covers how a result key maps to its family.
 */
#include "mechanics/results/ResultQuantities.h"

#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "mechanics/results/ResultKey.h"

namespace bw {
namespace {

// Restores the program-wide preferences after each test.
class ResultQuantitiesTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early. The empty braces bring back the defaults, which
    // are not the same as zeros: code 5 keeps its sign under {} but is negated under {0, 0}.
    void TearDown() override { ResultDisplayPreferences() = {}; }
};

TEST_F(ResultQuantitiesTest, Names) {
    // Code -1 has no name here although it carries the length unit and conversion below.
    const std::pair<int, const char*> names[] = {
        {1, "Px'"},          {2, "Vy'"},         {3, "Vz'"},
        {4, "Tx'"},          {5, "My'"},         {6, "Mz'"},
        {7, "Sx'"},          {10, "Stx'"},       {11, "Sby' left"},
        {14, "Sbz' bot"},    {15, "Sx'+Sby' left"}, {18, "Sx'+Sbz' bot"},
        {19, "dx'"},         {21, "dz'"},        {22, "\u00D8x'"},
        {24, "\u00D8z'"},    {25, "Tension"},    {26, "Compression"},
        {27, "Tensile Sx'"}, {34, "Compressive Sbz'+Sby'"},
        {35, "Mx"},          {37, "Mz"},
        {0, ""},             {-1, ""},           {-5, ""},
        {38, ""},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(ResultQuantityName(code), name) << code;
}

TEST_F(ResultQuantitiesTest, UnitsAndConversion) {
    EXPECT_EQ(ResultUnitText(-1), LengthUnitText());
    EXPECT_EQ(ResultUnitText(1), ForceUnitText());
    EXPECT_EQ(ResultUnitText(36), MomentUnitText());
    EXPECT_EQ(ResultUnitText(28), StressUnitText());
    EXPECT_EQ(ResultUnitText(20), DeflectionUnitText());
    EXPECT_EQ(ResultUnitText(23), RotationUnitText());
    for (int code : {0, -2, 38}) EXPECT_EQ(ResultUnitText(code), "") << code;

    // A code without a unit hands the value back unchanged instead of failing.
    EXPECT_EQ(ResultValueFromUser(0, 2.5), 2.5);
    EXPECT_EQ(ResultValueFromUser(40, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(ResultValueFromUser(5, 2.5), MomentFromUser(2.5));
    EXPECT_DOUBLE_EQ(ResultValueFromUser(-1, 2.5), LengthFromUser(2.5));

    // And back: each code in its own kind's unit, stresses snapped as they are shown; in a
    // set whose units are not the SI ones.
    InitUnits();
    SetUnitSet(2);
    // If user and base units were equal, the round trip below would pass even with a conversion
    // missing.
    ASSERT_NE(MomentToUser(1.0), 1.0);
    ASSERT_NE(StressToUser(1.0), 1.0);
    for (int code : {-1, 1, 6, 7, 20, 23})
        EXPECT_NEAR(ResultValueToUser(code, ResultValueFromUser(code, 2.5)), 2.5, 1e-12) << code;
    EXPECT_EQ(ResultValueToUser(0, 2.5), 2.5);
    EXPECT_EQ(ResultValueToUser(40, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(ResultValueToUser(6, 2.5), MomentToUser(2.5));
    EXPECT_DOUBLE_EQ(ResultValueToUser(13, 2.5e6), StressToUser(2.5e6));
    // TearDown resets only the display preferences, so the unit set is put back here.
    InitUnits();
}

TEST_F(ResultQuantitiesTest, Formatting) {
    TNumericsFormat numbers{1, 0, 3};
    EXPECT_EQ(FormatResultValue(38, 1.5, numbers), "1.500");  // no unit conversion
    EXPECT_EQ(FormatResultValue(0, 1.5, numbers), "1.500");
    EXPECT_EQ(FormatResultValue(-1, 1.5, numbers), FormatLength(1.5, numbers));
    EXPECT_EQ(FormatResultValue(22, 0.01, numbers), FormatRotation(0.01, numbers));
    // Twelve characters stay; thirteen switch to scientific with 3 decimals.
    EXPECT_EQ(FormatResultValue(0, 12345678.125, numbers), "12345678.125");
    EXPECT_EQ(FormatResultValue(0, 123456789.125, numbers), FormatReal(123456789.125, 3, 0));
    numbers.decimals = 7;
    // Seven decimals would need fourteen characters, "-12345.5000000", so the sign counts towards
    // the limit; the fallback uses 3 decimals, not the 7 requested.
    EXPECT_EQ(FormatResultValue(0, -12345.5, numbers), FormatReal(-12345.5, 3, 0));
    // At 7 units per character, 84 is the width of twelve characters, the longest plain text.
    EXPECT_EQ(ResultValueWidth([](const std::string& t) { return 7 * static_cast<int>(t.size()); }),
              84);
}

TEST_F(ResultQuantitiesTest, DisplaySigns) {
    // Takes the value by copy because ApplyDisplaySign changes its argument in place.
    const auto shown = [](int code, double v) {
        ApplyDisplaySign(v, code);
        return v;
    };
    // Defaults: only the z' shear, the z' shear stress and the z' deflection change.
    for (int code = -2; code <= 40; ++code) {
        const bool negated = code == 3 || code == 9 || code == 21;
        EXPECT_EQ(shown(code, 2.0), negated ? -2.0 : 2.0) << code;
    }
    ResultDisplayPreferences().tensionPositive = 1;
    EXPECT_EQ(shown(1, -5.0), 5.0);  // a member in tension shows +5
    // The preference reaches axial, bending and combined stresses as well as the axial force.
    for (int code : {7, 11, 18, 25, 28}) EXPECT_EQ(shown(code, 1.0), -1.0) << code;
    for (int code : {29, 5, 2}) EXPECT_EQ(shown(code, 1.0), 1.0) << code;
    ResultDisplayPreferences() = {0, 0};
    for (int code : {5, 6, 35, 37}) EXPECT_EQ(shown(code, 1.0), -1.0) << code;
    EXPECT_EQ(shown(4, 1.0), 1.0);

    ResultDisplayPreferences() = {};
    std::vector<double> values{5e-9, -5e-9, 1e-8, 4.0};
    // Values of 5e-9 in size become zero while 1e-8 survives and is negated for code 3. A negative
    // zero would also pass, since it compares equal to 0.0.
    ApplyDisplaySigns(3, values);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.0, -1e-8, -4.0}));
}

TEST_F(ResultQuantitiesTest, ClassesAndFamilies) {
    for (int code = -2; code <= 40; ++code) {
        const bool force = (code >= 1 && code <= 3) || code == 25 || code == 26;
        const bool moment = (code >= 4 && code <= 6) || (code >= 35 && code <= 37);
        const bool stress = (code >= 7 && code <= 18) || (code >= 27 && code <= 34);
        EXPECT_EQ(IsForceKind(code), force) << code;
        EXPECT_EQ(IsMomentKind(code), moment) << code;
        EXPECT_EQ(IsResultKindGroup(code), stress) << code;
        // Combined stresses, 15 to 18 and 33 to 34, are excluded because they add up more than one
        // action.
        EXPECT_EQ(IsActionStressKind(code), stress && !(code >= 15 && code <= 18) && code < 33)
            << code;
    }
    // Both faces of a bending stress lead to one moment, so 11 and 12 give 5. Combined stresses
    // and codes that are not stresses come back as they are, as 15 and 3 do.
    const std::pair<int, int> actions[] = {{7, 1},   {8, 2},   {9, 3},   {10, 4},  {11, 5},
                                           {12, 5},  {29, 5},  {30, 5},  {13, 6},  {14, 6},
                                           {31, 6},  {32, 6},  {27, 25}, {28, 26}, {15, 15},
                                           {33, 33}, {3, 3},   {0, 0}};
    for (const auto& [stress, action] : actions) EXPECT_EQ(ActionKindOfStress(stress), action);

    // With a first field of 0 the second field decides: 1 gives family 3, 0 gives family 0. A
    // first field of 3 falls back to 0.
    EXPECT_EQ(ResultFamilyOf({0, 1, 4}), 3);
    EXPECT_EQ(ResultFamilyOf({0, 0, 4}), 0);
    EXPECT_EQ(ResultFamilyOf({1, 0, 4}), 1);
    EXPECT_EQ(ResultFamilyOf({2, 0, 4}), 2);
    EXPECT_EQ(ResultFamilyOf({3, 0, 4}), 0);
}

}  // namespace
}  // namespace bw
