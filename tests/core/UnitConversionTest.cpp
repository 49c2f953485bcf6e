/*
 * Checks conversions between internal SI values and what the user sees, from the unit set in
 * force, from units fixed by number or code, and for page dimensions in points. The set is shared
 * state: SetUnitSet decides what the ToUser, FromUser and UnitText functions do until it is called
 * again, so tests of those choose a set first. Functions that take a unit number or an exchange
 * code do not depend on it. Expected values are worked from unit definitions, with tolerances that
 * allow for rounded stored factors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/numbers/NumberFormat.h"
#include "core/units/DisplayFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "tests/core/NumberFormatFixture.h"

namespace bw {
namespace {

// Built tables, the set given by each test, fixed notation with 3 decimals and
// display-number mode.
class UnitConversionTest : public test::NumberFormatFixture {
protected:
    void SetUp() override {
        NumberFormatFixture::SetUp();
        // Runs after the base fixture's own set-up and discards any set or table change left by an
        // earlier test.
        InitUnits();
    }
    void TearDown() override {
        NumberFormatFixture::TearDown();
        // Rebuilds the tables so that the set chosen here does not reach tests of other fixtures.
        InitUnits();
    }
};

TEST_F(UnitConversionTest, ValuesFollowTheCurrentSet) {
    SetUnitSet(1);
    // Exact equality holds because 1.0 times the stored factor is the factor itself.
    EXPECT_EQ(LengthToUser(1.0), 3.28084);
    EXPECT_EQ(LengthUnitText(), "ft");
    EXPECT_EQ(FormatLength(1.0, numbers), "3.281");
    EXPECT_DOUBLE_EQ(LengthFromUser(3.28084), 1.0);
    EXPECT_DOUBLE_EQ(ForceToUser(1000.0), 0.224809);  // kip
    EXPECT_EQ(MomentUnitText(), "kip-ft");
    EXPECT_NEAR(AngleToUser(std::numbers::pi), 180.0, 1e-11);  // the stored factor's digits
    SetUnitSet(2);
    EXPECT_EQ(LengthToUser(1.0), 1.0);
    EXPECT_EQ(LengthUnitText(), "m");
    EXPECT_EQ(FormatDeflection(0.0125, numbers), "12.500");  // mm
    // 100 units of 10^6 mm^4 are 1e8 mm^4, and at 1e-12 m^4 per mm^4 that makes 1e-4 m^4.
    EXPECT_DOUBLE_EQ(InertiaFromUser(100.0), 1e-4);  // 10^6mm^4
    EXPECT_EQ(RotationUnitText(), "radE-3");
    SetUnitSet(6);
    EXPECT_NEAR(MomentToUser(9810.0), 1.0, 1e-8);

    // The generic forms and kind 0.
    SetUnitSet(3);
    EXPECT_EQ(ToUserUnits(2.0, kAreaUnits), 20000.0);  // cm^2
    EXPECT_EQ(FromUserUnits(20000.0, kAreaUnits), 2.0);
    EXPECT_EQ(FormatInUserUnits(2.0, kAreaUnits, numbers), "20000.000");
    EXPECT_EQ(UnitTextOf(kAreaUnits), "cm^2");
    // A kind of 0 or below means no unit: the value passes through unchanged and the text is
    // empty. Kind 23, one past the last, has an empty text too.
    EXPECT_EQ(ToUserUnits(5.0, 0), 5.0);
    EXPECT_EQ(FromUserUnits(5.0, -3), 5.0);
    EXPECT_EQ(UnitTextOf(0), "");
    EXPECT_EQ(UnitText(23), "");
    EXPECT_EQ(FrequencyUnitText(), "Hz");
    EXPECT_EQ(TimeUnitText(), "seconds");
}

// Everyday values worked by hand (1 kip = 4448.2216 N, 1 ft = 0.3048 m, 1 kgf =
// 9.81 N as the tables take it) come out as the engineer expects in each set.
TEST_F(UnitConversionTest, HandWorkedValuesInSeveralSets) {
    struct Case {
        int set, kind;
        double internal, display;
        const char* unit;
    };
    // Internal values are in N, m, kg and rad. For example, 9.81 N-m/rad is 1 kgf-m/rad, hence 100
    // kg-cm/rad in set 6, and 12500 N/m is 12.5 kN/m in set 2.
    const Case cases[] = {
        {1, kForceUnits, 4448.2216, 1.0, "kip"},
        {1, kMomentUnits, 4448.2216 * 0.3048, 1.0, "kip-ft"},
        {1, kDistForceUnits, 4448.2216 / 0.3048, 1.0, "kip/ft"},
        {1, kStressUnits, 4448.2216 / (0.0254 * 0.0254), 1.0, "ksi"},
        {1, kSpringConstantUnits, 4448.2216 / 0.0254, 1.0, "kip/in"},
        {1, kMassUnits, 0.45359237, 1.0, "lb"},
        {1, kDensityUnits, 7850.0, 490.06, "lb/ft^3"},  // steel: 490 lb/ft^3
        {1, kInertiaUnits, std::pow(0.0254, 4) * 100, 100.0, "in^4"},
        {2, kDistForceUnits, 12500.0, 12.5, "kN/m"},
        {2, kInertiaUnits, 1.5e-4, 150.0, "10^6mm^4"},
        {2, kSectionModulusUnits, 2e-3, 2000.0, "10^3mm^3"},
        {2, kSpringConstantUnits, 5e6, 5.0, "kN/mm"},
        {6, kForceUnits, 9810.0, 1.0, "tonne"},
        {6, kMomentUnits, 2.5 * 9810.0, 2.5, "t-m"},
        {6, kDistForceUnits, 9810.0, 1.0, "t/m"},
        {6, kStressUnits, 2.4 * 9810.0 * 1e4, 2.4, "t/cm^2"},
        {6, kSpringConstantUnits, 981.0, 1.0, "kg/cm"},
        {6, kTorsionSpringUnits, 9.81, 100.0, "kg-cm/rad"},
    };
    for (const Case& c : cases) {
        SetUnitSet(c.set);
        EXPECT_EQ(UnitText(c.kind), c.unit) << "set " << c.set << " kind " << c.kind;
        // Stress has its own function because it snaps to whole display values; the other kinds go
        // through the generic conversion.
        const double shown = c.kind == kStressUnits ? StressToUser(c.internal)
                                                    : ToUserUnits(c.internal, c.kind);
        // Comparing the ratio with 1 lets one tolerance serve values from about 1e-4 to 1e8. It is
        // 2e-5 because the stored factors are rounded.
        EXPECT_NEAR(shown / c.display, 1.0, 2e-5) << c.unit;
        EXPECT_NEAR(FromUserUnits(c.display, c.kind) / c.internal, 1.0, 2e-5) << c.unit;
    }
    // A 50 ksi steel comes back as 50 exactly, thanks to the stress snapping.
    SetUnitSet(1);
    EXPECT_EQ(StressToUser(50.0 * 4448.2216 / (0.0254 * 0.0254)), 50.0);
}

TEST_F(UnitConversionTest, DisplayedValuesTypedBackReturnTheirValue) {
    for (int s = 1; s <= kUnitSetCount; ++s) {
        SetUnitSet(s);
        for (int k = 1; k <= kUnitKindCount; ++k) {
            const double internal = 123.456;
            // Both directions must use the same factor, so only the rounding of two operations may
            // remain, far below the tolerance used against hand-worked values.
            EXPECT_NEAR(FromUserUnits(ToUserUnits(internal, k), k), internal, 1e-12 * internal)
                << "set " << s << " kind " << k;
        }
    }
}

TEST_F(UnitConversionTest, StressSnapsNearWholeDisplayValues) {
    SetUnitSet(2);  // MPa
    struct Case {
        double display;   // value in MPa before snapping
        double shown;
        bool exact;       // shown exactly, or only within rounding
    };
    // Snapping needs a display value above 0.5 and below 10^9 in size that lies close to a whole
    // number: 0.0005 away still snaps, 0.0015 does not. The sign plays no part, as -3.0004 shows.
    const Case cases[] = {
        {249.9996, 250.0, true},
        {-3.0004, -3.0, true},
        {0.9995, 1.0, true},
        {0.4996, 0.4996, false},   // not above 0.5
        {2.0015, 2.0015, false},   // 0.0015 away
        {1e9 + 0.0002, 1e9 + 0.0002, false},  // 10^9 and more never snap
    };
    for (const Case& c : cases) {
        // The table is in MPa and the function takes pascals, hence the 1e6.
        const double shown = StressToUser(c.display * 1e6);
        if (c.exact)
            EXPECT_EQ(shown, c.shown) << c.display;
        else
            EXPECT_NE(shown, std::round(c.display)) << c.display;
        // For the 10^9 case this tolerance is about 1000, far too wide to notice a snap; the
        // inequality above is what proves that none took place.
        EXPECT_NEAR(shown, c.shown, 1e-6 * std::fabs(c.shown)) << c.display;
    }
    EXPECT_EQ(FormatStress(249.9996e6, numbers), "250.000");
    EXPECT_EQ(StressFromUser(250.0), 2.5e8);
    // Other kinds do not snap.
    EXPECT_NEAR(ForceToUser(2999.6), 2.9996, 1e-12);
}

TEST_F(UnitConversionTest, TemperaturesConvertByTheFactorAlone) {
    SetUnitSet(1);
    // 20 * 1.8 = 36 with no offset of 32 added, so the result is a temperature difference rather
    // than a thermometer reading.
    EXPECT_EQ(FormatTemperature(20.0, numbers), "36.000");
    EXPECT_DOUBLE_EQ(TemperatureFromUser(36.0), 20.0);
    // The literal is split because F is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(TemperatureChangeUnitText(), "\xC2\xB0" "F");
    EXPECT_DOUBLE_EQ(TemperatureChangeToUser(10.0), 18.0);
    SetUnitSet(2);
    EXPECT_EQ(FormatTemperature(20.0, numbers), "20.000");
    EXPECT_EQ(ThermalCoeffUnitText(), "\xC2\xB5" "E-6/\xC2\xB0" "C");
}

TEST_F(UnitConversionTest, ExchangeCodes) {
    struct Case {
        double (*convert)(double, int);
        double value;
        int code;
        double internal;
        const char* what;
    };
    // The exchange codes take this value for the kilogram-force, not the 9.81 of the unit tables,
    // so the two must not be merged.
    const double kgf = 9.806658848;
    // A code has a meaning only within its quantity: 2 is kg for mass and mm for length, but is
    // not listed for force. Unlisted codes give 0. Unlike the display functions, the temperature
    // code for Fahrenheit does take off the offset: (212 - 32) / 1.8 = 100.
    const Case cases[] = {
        {MassFromCode, 10, 6, 0, "mass code 6 is not listed"},
        {MassFromCode, 10, 2, 10, "kg"},
        {MassFromCode, 1, 4, 1 / 2.2046, "lb"},
        {MassFromCode, 1, 8, 39.3701 / 0.000224809, "kip-s^2/in"},
        {TemperatureFromCode, 212, 1, 100, "Fahrenheit"},
        {TemperatureFromCode, 25, 0, 25, "Celsius"},
        {TemperatureFromCode, 25, 2, 0, "temperature code 2"},
        {LengthFromCode, 3.28084, 3, 1, "ft"},
        {LengthFromCode, 250, 2, 0.25, "mm"},
        {LengthFromCode, 1, 5, 0, "length code 5"},
        {ForceFromCode, 1, 1, 1 / 0.000224809, "kip"},
        {ForceFromCode, 5, 7, 5000, "kN"},
        {ForceFromCode, 5, 2, 0, "force code 2"},
        {MomentFromCode, 100, 4, kgf, "kgf-cm"},
        {MomentFromCode, 1, 9, kgf * 1000, "tonne-force-m"},
        {MomentFromCode, 1, 2, 1 / (0.224809 * 3.28084), "lbf-ft"},
        {MomentFromCode, 1, 7, 0, "moment code 7"},
        {AreaFromCode, 1, 0, 1 / (39.3701 * 39.3701), "in^2"},
        {AreaFromCode, 1e4, 3, 1, "cm^2"},
        {InertiaFromCode, 1, 1, 1 / std::pow(3.28084, 4), "ft^4"},
        {InertiaFromCode, 5, 3, 5e-6, "10^6mm^4"},
        {AngleFromCode, 180, 0, std::numbers::pi, "deg"},
        {RotationFromCode, 2, 2, 0.002, "radE-3"},
        {VelocityFromCode, 100, 3, 1, "cm/s"},
        {AccelerationFromCode, 39.3701, 0, 1, "in/s^2"},
    };
    // The absolute part of the tolerance, 1e-15, keeps it above zero for rows that expect 0.
    for (const Case& c : cases)
        EXPECT_NEAR(c.convert(c.value, c.code), c.internal, 1e-12 * std::fabs(c.internal) + 1e-15)
            << c.what;
}

TEST_F(UnitConversionTest, UnitsByNumberIgnoreTheCurrentSet) {
    // An imperial set is in force on purpose, yet the metric units below still convert by their
    // own factors.
    SetUnitSet(1);
    EXPECT_DOUBLE_EQ(SpringConstantFromUnit(1.0, 16), 1000.0);  // kN/m
    EXPECT_DOUBLE_EQ(SpringConstantFromUnit(1.0, 3), 1.0 / 5.7101455e-06);  // kip/in
    // Distributed forces share the spring table here, where unit 12 is N/cm, so 1 N/cm is 100 N/m.
    EXPECT_DOUBLE_EQ(DistForceFromUnit(1.0, 12), 100.0);  // N/cm of the spring table
    EXPECT_DOUBLE_EQ(TorsionSpringFromUnit(1.0, 12), 1000.0);  // kN-m/rad
    EXPECT_DOUBLE_EQ(StressFromUnit(250.0, 6), 2.5e8);         // MPa
    // Unit numbers come from exchanged files: those outside the table give 0.
    for (int unit : {0, -1, 17, 1000}) {
        EXPECT_EQ(SpringConstantFromUnit(1.0, unit), 0.0) << unit;
        EXPECT_EQ(DistForceFromUnit(1.0, unit), 0.0) << unit;
    }
    // These are also one past the end: there are 15 torsional spring units and 18 stress units.
    EXPECT_EQ(TorsionSpringFromUnit(1.0, 16), 0.0);
    EXPECT_EQ(StressFromUnit(1.0, 19), 0.0);
}

TEST_F(UnitConversionTest, FeetAndInches) {
    // The whole feet are taken off first and the rest is multiplied by 12: 0.28084 * 12 = 3.37008.
    EXPECT_EQ(FormatFeetInches(1.0, numbers), "3'3.370\"");  // 3.28084 ft: 3 ft 3.37008 in
    EXPECT_EQ(FormatFeetInches(-1.0, numbers), "-3'3.370\"");
    // The foot count is 0 here and cannot carry a minus, so the sign has to be written separately.
    EXPECT_EQ(FormatFeetInches(-0.1, numbers), "-0'3.937\"");  // the sign stays below one foot
    EXPECT_EQ(FormatFeetInches(0.0, numbers), "0'0.000\"");
    EXPECT_EQ(FormatFeetInches(-0.00001, numbers), "0'0.000\"") << "shown as zero, it has no sign";
    EXPECT_EQ(FormatFeet(1.0, numbers), "3.281");
    EXPECT_EQ(FormatInches(0.0254, numbers), "1.000");
    numbers.decimals = 1;
    EXPECT_EQ(FormatFeetInches(3.048, numbers), "10'0.0\"");
}

TEST_F(UnitConversionTest, PageDimensions) {
    struct Format {
        int16_t unit;
        int16_t points;
        const char* text;
    };
    // There are 72 points to the inch, about 2.8346 to the millimetre. Millimetres are shown
    // whole, so 72 points, 25.4 mm, give "25mm". A unit number that is not listed falls back to
    // points, as 7 does.
    const Format formats[] = {
        {3, 72, "1.00in"}, {1, 72, "25mm"},  {2, 72, "2.54cm"}, {0, 72, "72pt"},
        {7, -5, "-5pt"},   {1, -72, "-25mm"}, {1, 4, "1mm"},    // 4 / 2.8346 = 1.41
    };
    for (const Format& f : formats) EXPECT_EQ(FormatDimension(f.points, f.unit), f.text) << f.unit << "/" << f.points;
    EXPECT_EQ(DimensionUnitText(kDimensionCentimetres), "cm");

    struct Parse {
        int16_t unit;
        const char* text;
        int16_t points;
    };
    // The unit argument applies only when the text names none: "12" is in mm under unit 1, while
    // "1In" is an inch whatever the argument, and case is ignored. Results go to the nearest
    // point, so 70.865 gives 71. Text without a leading number gives 0, and values too large for
    // int16_t stop at its limits: 99999 * 72 becomes 32767.
    const Parse parses[] = {
        {3, "25mm", 71},    // 70.865
        {3, "1in", 72},     {3, "10pt", 10},   {1, "12", 34},  // 34.015 mm
        {1, "2.54CM", 72},  {1, "1In", 72},    {3, "5", 360},  // one character
        {1, "", 0},         {1, "m", 0},       {1, "x5", 0},
        {3, "-1in", -72},   {1, "99999in", 32767}, {1, "-99999in", -32768},
        {1, "1.5", 4},      // 4.2519 mm
        {2, "5 cm", 142},   // 141.73
    };
    for (const Parse& p : parses)
        EXPECT_EQ(ParseDimension(p.text, p.unit), p.points) << "\"" << p.text << "\" unit " << p.unit;
}

}  // namespace
}  // namespace bw
