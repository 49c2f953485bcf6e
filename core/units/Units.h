#pragma once
// Unit kinds, their display units and the unit sets. Every value is held in its
// internal SI unit; a unit's factor is the display value of one internal unit.
// Kinds, units and sets are numbered from 1. Exactly one set is current, and every
// conversion and unit name follows it (see UnitConversion.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bw {

constexpr int kUnitKindCount = 22;
constexpr int kUnitSetCount = 6;
constexpr int kMaxUnitsPerKind = 20;

// Unit kind numbers.
enum TUnitKindNumber : int16_t {
    kLengthUnits = 1,
    kAngleUnits = 2,
    kDeflectionUnits = 3,
    kRotationUnits = 4,
    kForceUnits = 5,
    kMomentUnits = 6,
    kDistForceUnits = 7,
    kStressUnits = 8,
    kMassUnits = 9,
    kMassPerLengthUnits = 10,
    kAreaUnits = 11,
    kInertiaUnits = 12,
    kDensityUnits = 13,
    kSectionModulusUnits = 14,
    kSpringConstantUnits = 15,
    kTorsionSpringUnits = 16,
    kTemperatureUnits = 17,
    kThermalCoeffUnits = 18,
    kMassInertiaUnits = 19,
    kVelocityUnits = 20,
    kAccelerationUnits = 21,
    kWarpingConstantUnits = 22,
};

// Measurement systems of the unit sets.
constexpr int16_t kMetricSystem = 1;
constexpr int16_t kImperialSystem = 2;

struct TUnit {
    std::string name;
    double factor = 0.0;  // display value = internal value x factor
};

class TUnitKind {
public:
    std::string name;

    int Count() const { return static_cast<int>(units_.size()); }
    // Destroys units above n or adds empty ones (factor 0); false, with the units
    // unchanged, when n is outside 0..kMaxUnitsPerKind or memory runs out.
    bool SetUnitCount(int n);
    // Unit i, 1..Count().
    TUnit& Unit(int i) { return units_[i - 1]; }
    const TUnit& Unit(int i) const { return units_[i - 1]; }
    // A copy of the name of unit i; empty when there is no unit i.
    std::string UnitName(int i) const;
    // The factor of unit i; 0 when there is no unit i.
    double UnitFactor(int i) const;

private:
    std::vector<TUnit> units_;
};

struct TUnitSet {
    std::string name;
    int16_t systemCode = kMetricSystem;
    std::array<int16_t, kUnitKindCount> units{};  // unit number of kind k at [k - 1]

    int16_t UnitOf(int kind) const { return units[kind - 1]; }
    void SetUnitOf(int kind, int16_t unit) { units[kind - 1] = unit; }
};

// The program-wide tables, indexed by kind number 1..22 and set number 1..6 (slot 0
// unused).
using TUnitKindTable = std::array<TUnitKind, kUnitKindCount + 1>;
using TUnitSetTable = std::array<TUnitSet, kUnitSetCount + 1>;
TUnitKindTable& UnitKinds();
TUnitSetTable& UnitSets();

// Builds the kinds, units and sets and picks the current set from the measurement
// system of the user's locale (plat::GetSystemInfo). May run again: it starts from
// empty tables.
void InitUnits();
void RegisterUnits();
void InitUnitKind(int16_t kind);
// Appends a unit; its name comes from the kind's unit-name list, else builtInName.
void AddUnit(int16_t kind, const std::string& builtInName, double factor);
void InitUnitSets();
void InitUnitSet(int16_t set, int16_t systemCode);
void SetDefaultSetUnits();

int16_t GetUnitSet();
// Makes set s current when it is 1..6; otherwise nothing.
void SetUnitSet(int s);
int16_t GetUnitSystem();
// The first set with that system code becomes current; no change when none has it.
void SelectUnitSetBySystem(int16_t systemCode);

// The "Units" settings: the current set and every set's unit of every kind. Values
// that are missing or out of range are ignored.
void LoadUnitSettings();
void SaveUnitSettings();
// The settings value name of kind k in set s: the set's name followed by k; empty
// for a set outside 1..6.
std::string UnitSettingName(int set, int kind);

}  // namespace bw
