/*
 * Checks the tables behind the conversions: which units a kind holds, their factors, which unit a
 * set picks for a kind, and how those picks are saved and loaded. Kinds, sets and units count from
 * 1, and a set stores for a kind the number of a unit in that kind's table, so the order of units
 * matters throughout. The tables and the current set are global: InitUnits rebuilds them from
 * built-in values and the locale, and LoadUnitSettings then overlays what the settings file holds.
 * Tests change these globals directly and rely on the fixture to rebuild them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/UnitConversion.h"
#include "core/units/DisplayFormat.h"
#include "core/units/Units.h"
#include "tests/support/MeasurementSystem.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Every test starts from freshly built tables on a metric locale and a settings file
// of its own.
class UnitTablesTest : public testing::Test {
protected:
    void SetUp() override { SetLocaleMetric(true); }
    void TearDown() override {
        // The simulated locale must go before the tables are rebuilt, or they would start from the
        // test's measurement system and pass it on to later tests.
        locale_.reset();
        InitUnits();
    }
    // Starts up again on a locale that is metric or not.
    void SetLocaleMetric(bool metric) {
        locale_->SetMetric(metric);
        // The locale is consulted when the tables are built, so switching it has no effect on the
        // current set until this call.
        InitUnits();
    }

    test::TempDir dir_;
    // Needs dir_ declared before it: the path comes from there, and members are destroyed in
    // reverse order, so the settings file is let go before its directory.
    ScopedSettingsFile settings_{dir_.File("settings.conf")};

private:
    // Optional so that TearDown can end it early; a plain member would last until after TearDown
    // had rebuilt the tables.
    std::optional<test::ScopedMeasurementSystem> locale_{std::in_place};
};

TEST_F(UnitTablesTest, KindsHoldTheirTablesInUnitNumberOrder) {
    // Entry k - 1 belongs to kind k, because kinds count from 1 and the array from 0.
    const int counts[kUnitKindCount] = {5, 3, 5, 3, 6, 13, 12, 18, 6, 4, 5,
                                        6, 2, 6, 16, 15, 2, 4, 10, 5, 5, 5};
    int total = 0;
    for (int k = 1; k <= kUnitKindCount; ++k) {
        EXPECT_EQ(UnitKinds()[k].Count(), counts[k - 1]) << "kind " << k;
        total += UnitKinds()[k].Count();
        for (int i = 1; i <= UnitKinds()[k].Count(); ++i)
            EXPECT_GT(UnitKinds()[k].UnitFactor(i), 0.0) << k << "/" << i;
    }
    EXPECT_EQ(total, 156);

    struct Named {
        int kind;
        const char* kindName;
        int unit;
        const char* unitName;
        double factor;
    };
    // Factors are compared exactly, so even a change in the last stored digit fails here. A factor
    // is the number of display units in one internal unit: 3.28084 ft in a metre.
    const Named named[] = {
        {1, "Length", 2, "ft", 3.28084},
        {2, "Angle", 1, "deg", 57.295779513082},
        {5, "Force", 3, "kg", 0.101936799},
        {6, "Moment", 13, "N-mm", 1000},
        {7, "Dist. Force", 4, "kip/ft", 6.8521e-05},  // not the 6.8521781e-05 of kind 15
        {8, "Stress", 12, "t/cm^2", 1.01936799e-08},
        {12, "Mmt of Inertia", 4, "10^6mm^4", 1e6},
        {15, "Spring Constant", 4, "kip/ft", 6.8521781e-05},
        {16, "Tors. Spring", 15, "kip-ft/rad", 0.000737562},
        {17, "Temperature", 1, "\xC2\xB0" "F", 1.8},
        {18, "Thermal Coeff.", 2, "\xC2\xB5" "E-6/\xC2\xB0" "F", 555555.55},
        {19, "\xC3\x98 Mass", 3, "lb-ft^2", 23.7303604013},
        {21, "Accel.", 2, "ft/s^2", 3.28084},
        {22, "Warping Constant", 1, "10^6in^6", 3723.9094022838804},
    };
    for (const Named& n : named) {
        EXPECT_EQ(UnitKinds()[n.kind].name, n.kindName);
        EXPECT_EQ(UnitKinds()[n.kind].UnitName(n.unit), n.unitName) << n.kind;
        EXPECT_EQ(UnitKinds()[n.kind].UnitFactor(n.unit), n.factor) << n.kind;
    }
    // Lengths have 5 units; asking for the sixth gives an empty name rather than reading past the
    // table.
    EXPECT_EQ(UnitKinds()[1].UnitName(6), "");  // no such unit

    // The derived factors agree with their definitions to the digits stored.
    EXPECT_NEAR(UnitKinds()[5].UnitFactor(3), 1.0 / 9.81, 1e-9);
    EXPECT_NEAR(UnitKinds()[5].UnitFactor(4), 1.0 / 9810.0, 1e-12);
    // (the stored warping factors were rounded from these at about the ninth digit)
    EXPECT_NEAR(UnitKinds()[22].UnitFactor(1) / (std::pow(39.3701, 6) / 1e6), 1.0, 1e-8);
    EXPECT_NEAR(UnitKinds()[22].UnitFactor(2) / std::pow(3.28084, 6), 1.0, 1e-8);
}

// Every stored factor against the unit's definition worked by hand from exact
// constants (inch 0.0254 m, pound 0.45359237 kg, pound-force 4.4482216152605 N,
// kilogram-force 9.81 N as the tables take it). The stored factors are rounded and
// not all consistent with one another, but none strays from its definition by more
// than about 1e-5, so a mistyped digit shows here.
TEST_F(UnitTablesTest, StoredFactorsAgreeWithTheUnitDefinitions) {
    // These constants count units per SI unit, so a unit in a denominator divides. One N/m in
    // kip/in is kip / in = 0.000224809 / 39.3701, about 5.7101e-06, which is the order of the
    // stored factor for that spring unit.
    const double in = 1 / 0.0254, ft = 1 / 0.3048;              // per metre
    const double lbf = 1 / 4.4482216152605, kip = lbf / 1000;  // per newton
    const double kgf = 1 / 9.81, tf = kgf / 1000;
    const double lb = 1 / 0.45359237, ton = lb / 2000;  // per kilogram
    const double deg = 180 / std::numbers::pi;          // per radian
    const double in2 = in * in, ft2 = ft * ft, in3 = in2 * in, ft3 = ft2 * ft;
    // Rows follow kind numbers and entries follow unit numbers, so adding or moving a unit in the
    // tables means the same change here. The mass row ends in force per length because 1 kg equals
    // 1 N-s^2/m. Torsional springs per degree divide by deg, since a degree is smaller than a
    // radian. Two equal entries, as in the modulus row, are right: 1 cm^3 is 10^3 mm^3.
    const std::vector<double> definitions[kUnitKindCount] = {
        {in, ft, 1e3, 1e2, 1},                                              // 1 Length
        {deg, 1, 1e3},                                                      // 2 Angle
        {in, ft, 1e3, 1e2, 1},                                              // 3 Deflection
        {deg, 1, 1e3},                                                      // 4 Rotation
        {lbf, kip, kgf, tf, 1, 1e-3},                                       // 5 Force
        {lbf * in, kip * in, lbf * ft, kip * ft, kgf * 1e2, tf * 1e2, 1e2, 0.1, kgf, tf, 1,
         1e-3, 1e3},                                                        // 6 Moment
        {lbf / in, kip / in, lbf / ft, kip / ft, kgf / 1e2, tf / 1e2, 1e-2, 1e-5, kgf, tf, 1,
         1e-3},                                                             // 7 Dist. Force
        {lbf / in2, kip / in2, lbf / ft2, kip / ft2, 1, 1e-6, kgf / 1e6, tf / 1e6, 1e-6, 1e-9,
         kgf / 1e4, tf / 1e4, 1e-4, 1e-7, kgf, tf, 1, 1e-3},                // 8 Stress
        {lb, ton, 1, 1e-3, kip / in, kip / ft},                             // 9 Mass
        {lb / ft, ton / ft, 1, 1e-3},                                       // 10 Mass/Length
        {in2, ft2, 1e6, 1e4, 1},                                            // 11 Area
        {in2 * in2, ft2 * ft2, 1e12, 1e6, 1e8, 1},                          // 12 Inertia
        {lb / ft3, 1},                                                      // 13 Density
        {in3, ft3, 1e9, 1e6, 1e6, 1},                                       // 14 Modulus
        {lbf / in, lbf / ft, kip / in, kip / ft, kgf / 1e3, kgf / 1e2, kgf, tf / 1e3, tf / 1e2,
         tf, 1e-3, 1e-2, 1, 1e-6, 1e-5, 1e-3},                              // 15 Spring
        {lbf * in / deg, kip * in / deg, lbf * ft / deg, kip * ft / deg, kgf * 1e2, kgf,
         tf * 1e2, tf, 1e2, 1, 0.1, 1e-3, 1e3, kip * in, kip * ft},         // 16 Tors. Spring
        {1.8, 1},                                                           // 17 Temperature
        {1 / 1.8, 1e6 / 1.8, 1, 1e6},                                       // 18 Thermal
        {lb * in2, ton * in2, lb * ft2, ton * ft2, 1e6, 1e4, 1, 1e3, 10, 1e-3},  // 19 Ø Mass
        {in, ft, 1e3, 1e2, 1},                                              // 20 Velocity
        {in, ft, 1e3, 1e2, 1},                                              // 21 Accel.
        {in3 * in3 / 1e6, ft3 * ft3, 1e9, 1e6, 1},                          // 22 Warping
    };
    for (int k = 1; k <= kUnitKindCount; ++k) {
        const std::vector<double>& d = definitions[k - 1];
        // Must be an ASSERT: with a shorter row, d[i - 1] below would read past its end.
        ASSERT_EQ(UnitKinds()[k].Count(), static_cast<int>(d.size())) << "kind " << k;
        for (int i = 1; i <= UnitKinds()[k].Count(); ++i)
            EXPECT_NEAR(UnitKinds()[k].UnitFactor(i) / d[i - 1], 1.0, 2e-5)
                << "kind " << k << " unit " << i << " " << UnitKinds()[k].UnitName(i);
    }
}

TEST_F(UnitTablesTest, SetsChooseTheirBuiltInUnits) {
    const char* setNames[] = {"American", "Australian", "British", "Canadian", "European",
                              "Japanese"};
    for (int s = 1; s <= kUnitSetCount; ++s) {
        EXPECT_EQ(UnitSets()[s].name, setNames[s - 1]);
        // Only the first set is imperial; the other five share the metric code.
        EXPECT_EQ(UnitSets()[s].systemCode, s == 1 ? kImperialSystem : kMetricSystem);
    }
    struct Choice {
        int set, kind;
        const char* unit;
    };
    // Units are given by name, so a number that points at the wrong place in a table fails even
    // when it is in range. Stress in set 6, for example, is unit 12 of kind 8, "t/cm^2".
    const Choice choices[] = {
        {1, 1, "ft"},       {1, 3, "in"},        {1, 6, "kip-ft"},    {1, 16, "kip-ft/deg"},
        {1, 19, "lb-ft^2"}, {2, 4, "radE-3"},    {2, 12, "10^6mm^4"}, {3, 8, "N/mm^2"},
        {3, 11, "cm^2"},    {4, 14, "10^3mm^3"}, {5, 3, "cm"},        {5, 22, "10^6cm^6"},
        {6, 5, "tonne"},    {6, 8, "t/cm^2"},    {6, 15, "kg/cm"},    {6, 16, "kg-cm/rad"},
    };
    for (const Choice& c : choices) {
        const TUnitSet& set = UnitSets()[c.set];
        EXPECT_EQ(UnitKinds()[c.kind].UnitName(set.UnitOf(c.kind)), c.unit)
            << set.name << " kind " << c.kind;
    }
}

TEST_F(UnitTablesTest, StartUpSetFollowsTheLocaleAndTheSystemCodes) {
    // SetUp chose a metric locale, which starts with set 2 and page dimensions in unit 1; a
    // non-metric one starts with set 1 and unit 3.
    EXPECT_EQ(GetUnitSet(), 2);
    EXPECT_EQ(DimensionUnitOfSystem(GetUnitSystem()), 1);
    SetLocaleMetric(false);
    EXPECT_EQ(GetUnitSet(), 1);
    EXPECT_EQ(DimensionUnitOfSystem(GetUnitSystem()), 3);

    struct Step {
        int set;           // -1: SelectUnitSetBySystem(code) instead
        int16_t code;
        int16_t expectSet, expectSystem, expectDimension;
    };
    // Steps build on one another. Set numbers 0 and 7 are out of range and leave set 1 in force.
    // Choosing by system code 1 takes set 2 even when set 4, already metric, was current.
    const Step steps[] = {
        {5, 0, 5, 1, 1},   {1, 0, 1, 2, 3},   {0, 0, 1, 2, 3},  {7, 0, 1, 2, 3},
        {-1, 1, 2, 1, 1},  {4, 0, 4, 1, 1},   {-1, 1, 2, 1, 1},  // never sets 3 to 6
        {-1, 2, 1, 2, 3},  {-1, 3, 1, 2, 3},  {-1, 0, 1, 2, 3},
    };
    for (const Step& s : steps) {
        if (s.set >= 0)
            SetUnitSet(s.set);
        else
            SelectUnitSetBySystem(s.code);
        EXPECT_EQ(GetUnitSet(), s.expectSet) << s.set << "/" << s.code;
        EXPECT_EQ(GetUnitSystem(), s.expectSystem);
        EXPECT_EQ(DimensionUnitOfSystem(GetUnitSystem()), s.expectDimension);
    }
}

TEST_F(UnitTablesTest, LoadingWithoutStoredIndexTakesSetTwoWhateverTheLocale) {
    // Makes set 1 current, so that a result of 2 can come only from the load and not from
    // start-up.
    SetLocaleMetric(false);
    ASSERT_EQ(GetUnitSet(), 1);
    LoadUnitSettings();
    EXPECT_EQ(GetUnitSet(), 2);
    EXPECT_EQ(LengthUnitText(), "m");
}

TEST_F(UnitTablesTest, StoredValuesOutOfRangeAreIgnored) {
    SetLocaleMetric(false);
    // A stored but invalid index keeps the current set, unlike an absent one, which selects set 2.
    // 0x10002 cut to 16 bits would be 2, so the range has to be checked on the full value;
    // starting from set 1 makes such a cut visible.
    for (uint32_t index : {0u, 7u, 0xFFFFFFFFu, 0x10002u}) {  // 0x10002 is not set 2
        ASSERT_TRUE(WriteProfileDword("Units", "Index", index));
        LoadUnitSettings();
        EXPECT_EQ(GetUnitSet(), 1) << index;
    }

    // A key is the set's name followed by the kind number, so this one holds the spring unit of
    // set 6.
    ASSERT_TRUE(WriteProfileInteger("Units", "Japanese15", 17));  // kind 15 has 16 units
    ASSERT_TRUE(WriteProfileInteger("Units", "Japanese8", 0));
    ASSERT_TRUE(WriteProfileInteger("Units", "British1", -2));
    LoadUnitSettings();
    // The three rejected entries, one above the range, one zero and one negative, leave the
    // built-in choices in place.
    EXPECT_EQ(UnitSets()[6].UnitOf(15), 6);
    EXPECT_EQ(UnitSets()[6].UnitOf(8), 12);
    EXPECT_EQ(UnitSets()[3].UnitOf(1), 5);

    // 16 is the last valid spring unit, so the upper bound itself is accepted.
    ASSERT_TRUE(WriteProfileInteger("Units", "Japanese15", 16));
    ASSERT_TRUE(WriteProfileInteger("Units", "Index", 6));
    LoadUnitSettings();
    EXPECT_EQ(GetUnitSet(), 6);
    EXPECT_EQ(SpringConstantUnitText(), "kN/m");
}

TEST_F(UnitTablesTest, SavedSettingsComeBackAfterStartUp) {
    UnitSets()[5].SetUnitOf(kLengthUnits, 4);          // European lengths in cm
    UnitSets()[1].SetUnitOf(kWarpingConstantUnits, 2);  // American ft^6
    SetUnitSet(5);
    SaveUnitSettings();
    EXPECT_EQ(GetProfileInteger("Units", "Index", 0), 5);
    // Saving covers sets other than the current one, and also choices that were not changed:
    // American lengths are still the built-in unit 2, feet.
    EXPECT_EQ(GetProfileInteger("Units", "American1", 0), 2);
    EXPECT_EQ(GetProfileInteger("Units", "American22", 0), 2);
    EXPECT_EQ(GetProfileInteger("Units", "Japanese22", 0), 4);
    EXPECT_EQ(GetProfileInteger("Units", "European1", 0), 4);

    // Start-up puts the built-in choices back without looking at the file, so what follows can
    // come only from the load.
    InitUnits();
    EXPECT_EQ(GetUnitSet(), 2);
    LoadUnitSettings();
    EXPECT_EQ(GetUnitSet(), 5);
    EXPECT_EQ(LengthUnitText(), "cm");
    EXPECT_EQ(UnitSets()[1].UnitOf(kWarpingConstantUnits), 2);
    // Set 2 keeps metres, so a choice changed in one set does not spill into another.
    EXPECT_EQ(UnitSets()[2].UnitOf(kLengthUnits), 5);
}

TEST_F(UnitTablesTest, AddingAndResizingUnits) {
    TUnitKind& length = UnitKinds()[kLengthUnits];
    // A unit beyond the kind's list keeps its built-in name.
    AddUnit(kLengthUnits, "yd", 1.09361);
    ASSERT_EQ(length.Count(), 6);
    EXPECT_EQ(length.UnitName(6), "yd");
    EXPECT_EQ(length.UnitFactor(6), 1.09361);
    // A unit the list names takes the list's name.
    InitUnitKind(kLengthUnits);
    EXPECT_EQ(length.Count(), 0);
    // The first unit added becomes number 1, which the list names "in"; the name passed here is
    // dropped.
    AddUnit(kLengthUnits, "builtin", 39.3701);
    EXPECT_EQ(length.UnitName(1), "in");

    // Growing adds units with an empty name and a factor of 0, and shrinking cuts from the end, so
    // unit 1 survives both.
    EXPECT_TRUE(length.SetUnitCount(3));
    EXPECT_EQ(length.UnitName(3), "");
    EXPECT_EQ(length.UnitFactor(3), 0.0);
    EXPECT_TRUE(length.SetUnitCount(1));
    EXPECT_EQ(length.Count(), 1);
    EXPECT_EQ(length.UnitName(1), "in");
    EXPECT_TRUE(length.SetUnitCount(kMaxUnitsPerKind));
    // A refused count changes nothing, which the last check on Count confirms.
    EXPECT_FALSE(length.SetUnitCount(kMaxUnitsPerKind + 1));
    EXPECT_FALSE(length.SetUnitCount(-1));
    EXPECT_EQ(length.Count(), kMaxUnitsPerKind);

    // Out of memory: the unit is left out and the kind keeps what it had.
    TUnitKind& angle = UnitKinds()[kAngleUnits];
    {
        // Allocations fail only within these braces, so the checks after them run under normal
        // conditions.
        ScopedAllocationFailure failure;
        AddUnit(kAngleUnits, "grad", 63.661977);
    }
    // The count must not have gone up before the allocation failed, or unit 4 would exist without
    // content.
    EXPECT_EQ(angle.Count(), 3);
    EXPECT_EQ(angle.UnitName(3), "radE-3");
}

}  // namespace
}  // namespace bw
