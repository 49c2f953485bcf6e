#pragma once
// Conversions between internal SI values and the display units of the current unit
// set. Texts carry no unit name: callers join the unit-name operation themselves.
// Every result follows the current set at the moment of the call.
#include <cstdint>
#include <string>

#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"

namespace bw {

// The factor and name of the unit that the current set chooses for kind k (1..22);
// 1 and the empty text for a kind outside 1..22 or one not yet registered.
double CurrentUnitFactor(int kind);
std::string UnitText(int kind);

// value x current factor of kind k; the value unchanged when k <= 0.
double ToUserUnits(double value, int kind);
// value / current factor of kind k; the value unchanged when k <= 0.
double FromUserUnits(double value, int kind);
// FormatReal of ToUserUnits, in the format given or with the decimals and mode given.
std::string FormatInUserUnits(double value, int kind, const TNumericsFormat& numbers);
std::string FormatInUserUnits(double value, int kind, int decimals, int mode);
// UnitText(k); the empty text when k <= 0.
std::string UnitTextOf(int kind);
// A display value as text, in the format given or with the decimals and mode given.
std::string FormatUserValue(double displayValue, const TNumericsFormat& numbers);
std::string FormatUserValue(double displayValue, int decimals, int mode);

// One family per kind: to display, from display, text, unit name. Temperatures
// convert by the factor alone, like temperature differences: no offset of 32.
inline double LengthToUser(double value) { return ToUserUnits(value, kLengthUnits); }
inline double LengthFromUser(double value) { return FromUserUnits(value, kLengthUnits); }
inline std::string FormatLength(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kLengthUnits, numbers);
}
inline std::string LengthUnitText() { return UnitText(kLengthUnits); }
inline double AngleToUser(double value) { return ToUserUnits(value, kAngleUnits); }
inline double AngleFromUser(double value) { return FromUserUnits(value, kAngleUnits); }
inline std::string FormatAngle(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kAngleUnits, numbers);
}
inline std::string AngleUnitText() { return UnitText(kAngleUnits); }
inline double DeflectionToUser(double value) { return ToUserUnits(value, kDeflectionUnits); }
inline double DeflectionFromUser(double value) { return FromUserUnits(value, kDeflectionUnits); }
inline std::string FormatDeflection(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kDeflectionUnits, numbers);
}
inline std::string DeflectionUnitText() { return UnitText(kDeflectionUnits); }
inline double RotationToUser(double value) { return ToUserUnits(value, kRotationUnits); }
inline double RotationFromUser(double value) { return FromUserUnits(value, kRotationUnits); }
inline std::string FormatRotation(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kRotationUnits, numbers);
}
inline std::string RotationUnitText() { return UnitText(kRotationUnits); }
inline double ForceToUser(double value) { return ToUserUnits(value, kForceUnits); }
inline double ForceFromUser(double value) { return FromUserUnits(value, kForceUnits); }
inline std::string FormatForce(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kForceUnits, numbers);
}
inline std::string ForceUnitText() { return UnitText(kForceUnits); }
inline double MomentToUser(double value) { return ToUserUnits(value, kMomentUnits); }
inline double MomentFromUser(double value) { return FromUserUnits(value, kMomentUnits); }
inline std::string FormatMoment(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kMomentUnits, numbers);
}
inline std::string MomentUnitText() { return UnitText(kMomentUnits); }
inline double DistForceToUser(double value) { return ToUserUnits(value, kDistForceUnits); }
inline double DistForceFromUser(double value) { return FromUserUnits(value, kDistForceUnits); }
inline std::string FormatDistForce(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kDistForceUnits, numbers);
}
inline std::string DistForceUnitText() { return UnitText(kDistForceUnits); }
// Stress display values snap to a whole number within 0.001 (see StressToUser).
double StressToUser(double value);
inline double StressFromUser(double value) { return FromUserUnits(value, kStressUnits); }
inline std::string FormatStress(double value, const TNumericsFormat& numbers) {
    return FormatUserValue(StressToUser(value), numbers);
}
inline std::string FormatStress(double value, int decimals, int mode) {
    return FormatUserValue(StressToUser(value), decimals, mode);
}
inline std::string StressUnitText() { return UnitText(kStressUnits); }
inline double MassToUser(double value) { return ToUserUnits(value, kMassUnits); }
inline double MassFromUser(double value) { return FromUserUnits(value, kMassUnits); }
inline std::string FormatMass(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kMassUnits, numbers);
}
inline std::string MassUnitText() { return UnitText(kMassUnits); }
inline double MassPerLengthToUser(double value) { return ToUserUnits(value, kMassPerLengthUnits); }
inline double MassPerLengthFromUser(double value) { return FromUserUnits(value, kMassPerLengthUnits); }
inline std::string FormatMassPerLength(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kMassPerLengthUnits, numbers);
}
inline std::string MassPerLengthUnitText() { return UnitText(kMassPerLengthUnits); }
inline double AreaToUser(double value) { return ToUserUnits(value, kAreaUnits); }
inline double AreaFromUser(double value) { return FromUserUnits(value, kAreaUnits); }
inline std::string FormatArea(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kAreaUnits, numbers);
}
inline std::string AreaUnitText() { return UnitText(kAreaUnits); }
inline double InertiaToUser(double value) { return ToUserUnits(value, kInertiaUnits); }
inline double InertiaFromUser(double value) { return FromUserUnits(value, kInertiaUnits); }
inline std::string FormatInertia(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kInertiaUnits, numbers);
}
inline std::string InertiaUnitText() { return UnitText(kInertiaUnits); }
inline double DensityToUser(double value) { return ToUserUnits(value, kDensityUnits); }
inline double DensityFromUser(double value) { return FromUserUnits(value, kDensityUnits); }
inline std::string FormatDensity(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kDensityUnits, numbers);
}
inline std::string DensityUnitText() { return UnitText(kDensityUnits); }
inline double SectionModulusToUser(double value) { return ToUserUnits(value, kSectionModulusUnits); }
inline double SectionModulusFromUser(double value) { return FromUserUnits(value, kSectionModulusUnits); }
inline std::string FormatSectionModulus(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kSectionModulusUnits, numbers);
}
inline std::string SectionModulusUnitText() { return UnitText(kSectionModulusUnits); }
inline double SpringConstantToUser(double value) { return ToUserUnits(value, kSpringConstantUnits); }
inline double SpringConstantFromUser(double value) { return FromUserUnits(value, kSpringConstantUnits); }
inline std::string FormatSpringConstant(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kSpringConstantUnits, numbers);
}
inline std::string SpringConstantUnitText() { return UnitText(kSpringConstantUnits); }
inline double TorsionSpringToUser(double value) { return ToUserUnits(value, kTorsionSpringUnits); }
inline double TorsionSpringFromUser(double value) { return FromUserUnits(value, kTorsionSpringUnits); }
inline std::string FormatTorsionSpring(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kTorsionSpringUnits, numbers);
}
inline std::string TorsionSpringUnitText() { return UnitText(kTorsionSpringUnits); }
inline double TemperatureToUser(double value) { return ToUserUnits(value, kTemperatureUnits); }
inline double TemperatureFromUser(double value) { return FromUserUnits(value, kTemperatureUnits); }
inline std::string FormatTemperature(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kTemperatureUnits, numbers);
}
inline std::string TemperatureUnitText() { return UnitText(kTemperatureUnits); }
inline double TemperatureChangeToUser(double value) { return ToUserUnits(value, kTemperatureUnits); }
inline double TemperatureChangeFromUser(double value) { return FromUserUnits(value, kTemperatureUnits); }
inline std::string FormatTemperatureChange(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kTemperatureUnits, numbers);
}
inline std::string TemperatureChangeUnitText() { return UnitText(kTemperatureUnits); }
inline double ThermalCoeffToUser(double value) { return ToUserUnits(value, kThermalCoeffUnits); }
inline double ThermalCoeffFromUser(double value) { return FromUserUnits(value, kThermalCoeffUnits); }
inline std::string FormatThermalCoeff(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kThermalCoeffUnits, numbers);
}
inline std::string ThermalCoeffUnitText() { return UnitText(kThermalCoeffUnits); }
inline double MassInertiaToUser(double value) { return ToUserUnits(value, kMassInertiaUnits); }
inline double MassInertiaFromUser(double value) { return FromUserUnits(value, kMassInertiaUnits); }
inline std::string FormatMassInertia(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kMassInertiaUnits, numbers);
}
inline std::string MassInertiaUnitText() { return UnitText(kMassInertiaUnits); }
inline double VelocityToUser(double value) { return ToUserUnits(value, kVelocityUnits); }
inline double VelocityFromUser(double value) { return FromUserUnits(value, kVelocityUnits); }
inline std::string FormatVelocity(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kVelocityUnits, numbers);
}
inline std::string VelocityUnitText() { return UnitText(kVelocityUnits); }
inline double AccelerationToUser(double value) { return ToUserUnits(value, kAccelerationUnits); }
inline double AccelerationFromUser(double value) { return FromUserUnits(value, kAccelerationUnits); }
inline std::string FormatAcceleration(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kAccelerationUnits, numbers);
}
inline std::string AccelerationUnitText() { return UnitText(kAccelerationUnits); }
inline double WarpingConstantToUser(double value) { return ToUserUnits(value, kWarpingConstantUnits); }
inline double WarpingConstantFromUser(double value) { return FromUserUnits(value, kWarpingConstantUnits); }
inline std::string FormatWarpingConstant(double value, const TNumericsFormat& numbers) {
    return FormatInUserUnits(value, kWarpingConstantUnits, numbers);
}
inline std::string WarpingConstantUnitText() { return UnitText(kWarpingConstantUnits); }

std::string FrequencyUnitText();
std::string TimeUnitText();

// Internal values of values given in the unit codes of exchanged files; a code that
// is not listed gives 0.
double LengthFromCode(double value, int code);
double ForceFromCode(double value, int code);
double MassFromCode(double value, int code);
double MomentFromCode(double value, int code);
double AreaFromCode(double value, int code);
double InertiaFromCode(double value, int code);
double AngleFromCode(double value, int code);
double RotationFromCode(double value, int code);
double VelocityFromCode(double value, int code);
double AccelerationFromCode(double value, int code);
// 0 Celsius: the value itself; 1 Fahrenheit: (value - 32) / 1.8.
double TemperatureFromCode(double value, int code);

// value / the factor of that unit number of the kind's table, whatever the current
// set; 0 for a unit number outside the table. Distributed forces are numbered in the
// spring-constant table, which is how exchanged files give them.
double SpringConstantFromUnit(double value, int unit);
double TorsionSpringFromUnit(double value, int unit);
double StressFromUnit(double value, int unit);
double DistForceFromUnit(double value, int unit);

// A length in metres as feet, as inches, and as whole feet and inches (3'3.370").
std::string FormatFeet(double metres, const TNumericsFormat& numbers);
std::string FormatInches(double metres, const TNumericsFormat& numbers);
std::string FormatFeetInches(double metres, const TNumericsFormat& numbers);

// Page dimensions in points (72 to the inch), shown in a dimension unit (DisplayFormat.h).
std::string FormatDimension(int16_t points, int16_t unit);
// A typed dimension with an optional unit suffix (mm, cm, in, pt, any case); a bare
// number is taken in `unit`.
int16_t ParseDimension(const std::string& text, int16_t unit);
std::string DimensionUnitText(int16_t unit);

}  // namespace bw
