/*
 * Fills the program-wide tables of unit kinds and unit sets from the constant tables below and
 * keeps the number of the one current set. InitUnits drives the build in a fixed order: units of
 * each kind, then empty sets, then each set's unit choices, then a current set that suits the
 * locale. LoadUnitSettings lays stored choices over that result and SaveUnitSettings writes them
 * back under the same value names. Loading needs a finished build, because it tests stored numbers
 * against the unit counts and forms value names from the set names.
 */
#include "core/units/Units.h"

#include <new>

#include "core/containers/Allocation.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// A unit's position in its kind's list is its unit number. Inserting or reordering entries
// therefore changes what kBuiltInSetUnits and already saved settings refer to; only appending
// keeps old numbers valid.
struct TBuiltInUnit {
    const char* name;
    // Multiplies an internal value for display: 2 m with the ft factor 3.28084 shows as 6.56168.
    // It only scales, so a temperature of 10 becomes 18 with the °F factor 1.8, with no 32-degree
    // offset.
    double factor;
};

// The display units of each kind in unit-number order. The factors are the stored
// values, not derived from one another: they are not all mutually consistent, and
// the kilogram-force units use g = 9.81.
const std::vector<TBuiltInUnit> kBuiltInUnits[kUnitKindCount] = {
    // 1 Length
    {{"in", 39.3701}, {"ft", 3.28084}, {"mm", 1000}, {"cm", 100}, {"m", 1}},
    // 2 Angle
    {{"deg", 57.295779513082}, {"rad", 1}, {"radE-3", 1000}},
    // 3 Deflection
    {{"in", 39.3701}, {"ft", 3.28084}, {"mm", 1000}, {"cm", 100}, {"m", 1}},
    // 4 Rotation
    {{"deg", 57.295779513082}, {"rad", 1}, {"radE-3", 1000}},
    // 5 Force
    {{"lbf", 0.224809}, {"kip", 0.000224809}, {"kg", 0.101936799}, {"tonne", 0.000101936799}, {"N", 1}, {"kN", 0.001}},
    // 6 Moment
    {{"lbf-in", 8.850752811}, {"kip-in", 0.008850752}, {"lbf-ft", 0.737562359}, {"kip-ft", 0.000737562}, {"kg-cm", 10.1936799}, {"t-cm", 0.0101936799}, {"N-cm", 100}, {"kN-cm", 0.1}, {"kg-m", 0.101936799}, {"t-m", 0.000101936799}, {"N-m", 1}, {"kN-m", 0.001}, {"N-mm", 1000}},
    // 7 Dist. Force
    {{"lbf/in", 0.005710145}, {"kip/in", 5.7101455e-06}, {"lbf/ft", 0.068521781}, {"kip/ft", 6.8521e-05}, {"kg/cm", 0.00101936799}, {"t/cm", 1.019368e-06}, {"N/cm", 0.01}, {"kN/cm", 1e-05}, {"kg/m", 0.101936799}, {"t/m", 0.000101936799}, {"N/m", 1}, {"kN/m", 0.001}},
    // 8 Stress
    {{"psi", 0.00014503761}, {"ksi", 1.4503761e-07}, {"lbf/ft^2", 0.020885438}, {"kip/ft^2", 2.0885438e-05}, {"Pa", 1}, {"MPa", 1e-06}, {"kg/mm^2", 1.0193679e-07}, {"t/mm^2", 1.01936799e-10}, {"N/mm^2", 1e-06}, {"kN/mm^2", 1e-09}, {"kg/cm^2", 1.0193679e-05}, {"t/cm^2", 1.01936799e-08}, {"N/cm^2", 0.0001}, {"kN/cm^2", 1e-07}, {"kg/m^2", 0.101936799}, {"t/m^2", 0.000101936799}, {"N/m^2", 1}, {"kN/m^2", 0.001}},
    // 9 Mass
    {{"lb", 2.2046}, {"ton", 0.0011023}, {"kg", 1}, {"tonne", 0.001}, {"kip-s^2/in", 5.7101455e-06}, {"kip-s^2/ft", 6.8521e-05}},
    // 10 Mass/Length
    {{"lb/ft", 0.671962058}, {"ton/ft", 0.000335981}, {"kg/m", 1}, {"t/m", 0.001}},
    // 11 Area
    {{"in^2", 1550.004774}, {"ft^2", 10.76391111}, {"mm^2", 1000000}, {"cm^2", 10000}, {"m^2", 1}},
    // 12 Mmt of Inertia
    {{"in^4", 2402514.8}, {"ft^4", 115.861782}, {"mm^4", 1000000000000}, {"10^6mm^4", 1000000}, {"cm^4", 100000000}, {"m^4", 1}},
    // 13 Density
    {{"lb/ft^3", 0.062427314}, {"kg/m^3", 1}},
    // 14 Section Modulus
    {{"in^3", 61023.8429}, {"ft^3", 35.3146701}, {"mm^3", 1000000000}, {"10^3mm^3", 1000000}, {"cm^3", 1000000}, {"m^3", 1}},
    // 15 Spring Constant
    {{"lbf/in", 0.0057101455}, {"lbf/ft", 0.06852178101}, {"kip/in", 5.7101455e-06}, {"kip/ft", 6.8521781e-05}, {"kg/mm", 0.00010193679}, {"kg/cm", 0.0010193679}, {"kg/m", 0.10193679}, {"t/mm", 1.0193679e-07}, {"t/cm", 1.0193679e-06}, {"t/m", 0.00010193679}, {"N/mm", 0.001}, {"N/cm", 0.01}, {"N/m", 1}, {"kN/mm", 1e-06}, {"kN/cm", 1e-05}, {"kN/m", 0.001}},
    // 16 Tors. Spring
    {{"lbf-in/deg", 0.15447475495}, {"kip-in/deg", 0.00015447474}, {"lbf-ft/deg", 0.0128728897}, {"kip-ft/deg", 1.2872883e-05}, {"kg-cm/rad", 10.1936799}, {"kg-m/rad", 0.101936799}, {"t-cm/rad", 0.0101936799}, {"t-m/rad", 0.000101936799}, {"N-cm/rad", 100}, {"N-m/rad", 1}, {"kN-cm/rad", 0.1}, {"kN-m/rad", 0.001}, {"N-mm/rad", 1000}, {"kip-in/rad", 0.008850752}, {"kip-ft/rad", 0.000737562}},
    // 17 Temperature
    {{"°F", 1.8}, {"°C", 1}},
    // 18 Thermal Coeff.
    {{"1/°F", 0.55555555}, {"µE-6/°F", 555555.55}, {"1/°C", 1}, {"µE-6/°C", 1000000}},
    // 19 Ø Mass
    {{"lb-in^2", 3417.17189821}, {"ton-in^2", 1.70858594911}, {"lb-ft^2", 23.7303604013}, {"ton-ft^2", 0.011865180202}, {"kg-mm^2", 1000000}, {"kg-cm^2", 10000}, {"kg-m^2", 1}, {"t-mm^2", 1000}, {"t-cm^2", 10}, {"t-m^2", 0.001}},
    // 20 Velocity
    {{"in/s", 39.3701}, {"ft/s", 3.28084}, {"mm/s", 1000}, {"cm/s", 100}, {"m/s", 1}},
    // 21 Accel.
    {{"in/s^2", 39.3701}, {"ft/s^2", 3.28084}, {"mm/s^2", 1000}, {"cm/s^2", 100}, {"m/s^2", 1}},
    // 22 Warping Constant
    {{"10^6in^6", 3723.9094022838804}, {"ft^6", 1247.125924271834}, {"10^9mm^6", 1000000000}, {"10^6cm^6", 1000000}, {"m^6", 1}},
};

// The built-in unit number of each kind (rows) in each set (columns 1..6).
constexpr int16_t kBuiltInSetUnits[kUnitKindCount][kUnitSetCount] = {
    {2, 5, 5, 5, 5, 5},  // 1 Length
    {1, 1, 1, 1, 1, 1},  // 2 Angle
    {1, 3, 3, 3, 4, 4},  // 3 Deflection
    {1, 3, 1, 1, 1, 1},  // 4 Rotation
    {2, 6, 6, 6, 6, 4},  // 5 Force
    {4, 12, 12, 12, 12, 10},  // 6 Moment
    {4, 12, 12, 12, 12, 10},  // 7 Dist. Force
    {2, 6, 9, 6, 6, 12},  // 8 Stress
    {1, 3, 3, 3, 3, 3},  // 9 Mass
    {1, 3, 3, 3, 3, 3},  // 10 Mass/Length
    {1, 3, 4, 3, 4, 4},  // 11 Area
    {1, 4, 5, 4, 5, 5},  // 12 Mmt of Inertia
    {1, 2, 2, 2, 2, 2},  // 13 Density
    {1, 4, 5, 4, 5, 5},  // 14 Section Modulus
    {3, 14, 14, 14, 14, 6},  // 15 Spring Constant
    {4, 12, 12, 12, 12, 5},  // 16 Tors. Spring
    {1, 2, 2, 2, 2, 2},  // 17 Temperature
    {2, 4, 4, 4, 4, 4},  // 18 Thermal Coeff.
    {3, 7, 7, 7, 7, 7},  // 19 Ø Mass
    {1, 3, 3, 3, 4, 4},  // 20 Velocity
    {1, 3, 3, 3, 4, 4},  // 21 Accel.
    {1, 3, 3, 3, 4, 4},  // 22 Warping Constant
};

// Entry s - 1 belongs to set s. Set 1 is the only imperial one, so choosing by system gives set 1
// or set 2; sets 3 to 6 become current only by number.
constexpr int16_t kSystemCodes[kUnitSetCount] = {kImperialSystem, kMetricSystem, kMetricSystem,
                                                 kMetricSystem,   kMetricSystem, kMetricSystem};

// Written only by SetUnitSet, which rejects numbers outside 1..6, so GetUnitSystem can index the
// set table without a test.
int16_t currentUnitSet = 1;

}  // namespace

// The table is created on the first call, so it exists whenever it is asked for, and the reference
// stays valid while the program runs. Its kinds hold no units until RegisterUnits has run.
TUnitKindTable& UnitKinds() {
    static TUnitKindTable kinds;
    return kinds;
}

// Before InitUnitSet has run, a set's unit numbers are all 0, which is no valid unit: UnitName
// then gives an empty string and UnitFactor gives 0.
TUnitSetTable& UnitSets() {
    static TUnitSetTable sets;
    return sets;
}

bool TUnitKind::SetUnitCount(int n) {
    if (n < 0 || n > kMaxUnitsPerKind) return false;
    const int count = Count();
    if (n <= count) {
        units_.resize(n);
        return true;
    }
    // Only growth asks for permission, and only for the added units: going from 3 to 5 asks for
    // two TUnit sizes. Shrinking has returned above, since it needs no memory.
    if (!AllocationPermitted(static_cast<std::size_t>(n - count) * sizeof(TUnit))) return false;
    try {
        units_.resize(n);
    } catch (const std::bad_alloc&) {
        // Keeps the promise that a failed call leaves the old count. Going back to count adds
        // nothing, so it cannot run out of memory itself.
        units_.resize(count);
        return false;
    }
    return true;
}

std::string TUnitKind::UnitName(int i) const {
    if (i < 1 || i > Count()) return {};
    return units_[i - 1].name;
}

// The 0 for a missing unit is no usable factor: a caller that converts back by dividing must rule
// it out first.
double TUnitKind::UnitFactor(int i) const {
    if (i < 1 || i > Count()) return 0.0;
    return units_[i - 1].factor;
}

// Emptying the list is what lets InitUnits run again. Otherwise AddUnit would append after the old
// units, and Length would end with 10 entries instead of 5.
void InitUnitKind(int16_t kind) {
    if (kind < 1 || kind > kUnitKindCount) return;
    TUnitKind& k = UnitKinds()[kind];
    k.name = GetStrMenuText(lists::UnitKinds, kind);
    k.SetUnitCount(0);
}

void AddUnit(int16_t kind, const std::string& builtInName, double factor) {
    if (kind < 1 || kind > kUnitKindCount) return;
    TUnitKind& k = UnitKinds()[kind];
    const int n = k.Count() + 1;
    // The name lists must lie one after another in kind order: kind 8 reads list FirstUnitNames +
    // 7. Only the name can be replaced this way; the factor stays the caller's, so a listed name
    // must denote the same unit as builtInName.
    std::string name = GetStrMenuText(lists::FirstUnitNames + kind - 1, n);
    if (name.empty()) name = builtInName;
    // The list must grow before the writes below, because Unit(n) does no range check. A 21st
    // unit, or a lack of memory, ends here with the kind unchanged.
    if (!k.SetUnitCount(n)) return;
    k.Unit(n).name = std::move(name);
    k.Unit(n).factor = factor;
}

void RegisterUnits() {
    for (int16_t k = 1; k <= kUnitKindCount; ++k) InitUnitKind(k);
    for (int16_t k = 1; k <= kUnitKindCount; ++k)
        for (const TBuiltInUnit& unit : kBuiltInUnits[k - 1]) AddUnit(k, unit.name, unit.factor);
}

void InitUnitSet(int16_t set, int16_t systemCode) {
    if (set < 1 || set > kUnitSetCount) return;
    TUnitSet& s = UnitSets()[set];
    s.name = GetStrMenuText(lists::UnitSets, set);
    s.systemCode = systemCode;
    // Unit 1 exists in every built-in kind, so the set is usable even before SetDefaultSetUnits
    // replaces these numbers.
    s.units.fill(1);
}

void InitUnitSets() {
    for (int16_t s = 1; s <= kUnitSetCount; ++s) InitUnitSet(s, kSystemCodes[s - 1]);
}

// Rows are kinds and columns are sets. For set 6 and kind 8 (Stress), row 8, column 6 holds 12,
// and the twelfth stress unit is t/cm^2.
void SetDefaultSetUnits() {
    for (int s = 1; s <= kUnitSetCount; ++s)
        for (int k = 1; k <= kUnitKindCount; ++k)
            UnitSets()[s].SetUnitOf(k, kBuiltInSetUnits[k - 1][s - 1]);
}

// Selection comes last because it searches the system codes that InitUnitSets stores. Call this
// only once start-up initialization is over, since kBuiltInUnits is itself filled then.
void InitUnits() {
    RegisterUnits();
    InitUnitSets();
    SetDefaultSetUnits();
    SelectUnitSetBySystem(plat::GetSystemInfo().metric ? kMetricSystem : kImperialSystem);
}

int16_t GetUnitSet() { return currentUnitSet; }

void SetUnitSet(int s) {
    if (s < 1 || s > kUnitSetCount) return;
    currentUnitSet = static_cast<int16_t>(s);
}

int16_t GetUnitSystem() { return UnitSets()[currentUnitSet].systemCode; }

// With the built-in codes, imperial gives set 1 and metric gives set 2, the lowest-numbered match.
void SelectUnitSetBySystem(int16_t systemCode) {
    for (int s = 1; s <= kUnitSetCount; ++s)
        if (UnitSets()[s].systemCode == systemCode) {
            SetUnitSet(s);
            return;
        }
}

// A set named A and kind 12 give A12. The set's name is part of the stored value name, so after a
// change of that name the units saved under the old one are no longer found.
std::string UnitSettingName(int set, int kind) {
    if (set < 1 || set > kUnitSetCount) return {};
    return UnitSets()[set].name + FormatInteger(kind);
}

void LoadUnitSettings() {
    const std::string section = GetStrMenuText(texts::SettingsNames::Units);
    const int16_t defaultSet =
        static_cast<int16_t>(ParseInteger(GetStrMenuText(texts::DefaultUnitSet::Default)));
    // An index outside 1..6 leaves the set chosen from the locale.
    SetUnitSet(GetProfileInteger(section, GetStrMenuText(texts::SettingsNames::Index),
                                 defaultSet));
    for (int s = 1; s <= kUnitSetCount; ++s)
        for (int k = 1; k <= kUnitKindCount; ++k) {
            // The default 0 marks a missing value, since unit numbers start at 1; the set then
            // keeps its present unit.
            const int32_t unit = GetProfileInteger(section, UnitSettingName(s, k), 0);
            // The limit is the kind's own count: a stored 6 for Length, which has 5 units, is
            // ignored. Were the kinds still empty, every stored number would be dropped.
            if (unit >= 1 && unit <= UnitKinds()[k].Count())
                UnitSets()[s].SetUnitOf(k, static_cast<int16_t>(unit));
        }
}

// Writes the current set and all 6 x 22 = 132 unit choices, including those still at their
// defaults, so later changes to the built-in choices do not reach a user who has saved.
void SaveUnitSettings() {
    const std::string section = GetStrMenuText(texts::SettingsNames::Units);
    WriteProfileInteger(section, GetStrMenuText(texts::SettingsNames::Index), GetUnitSet());
    for (int s = 1; s <= kUnitSetCount; ++s)
        for (int k = 1; k <= kUnitKindCount; ++k)
            WriteProfileInteger(section, UnitSettingName(s, k), UnitSets()[s].UnitOf(k));
}

}  // namespace bw
