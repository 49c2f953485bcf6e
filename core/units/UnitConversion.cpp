/*
 * Converts and formats quantities between internal SI values and the units that users or exchanged
 * files give. Display conversions look up the current unit set on each call, so a value must be
 * read back under the same set it was shown in. Exchanged files bypass that set: a code picks a
 * divisor from a fixed list, or a unit number picks a factor from the kind's table. Factors count
 * units per internal unit, so showing multiplies and reading divides. Page dimensions are
 * separate: 16-bit point counts with constants of their own.
 */
#include "core/units/UnitConversion.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Units per one metre or one newton; dividing by them gives the internal value.
constexpr double kFeetPerMetre = 3.28084;
constexpr double kInchesPerMetre = 39.3701;
constexpr double kPoundsForcePerNewton = 0.224809;
constexpr double kKipsPerNewton = 0.000224809;
// Exchanged files take the kilogram-force as this many newtons.
constexpr double kExchangeGravity = 9.806658848;

// Used in both directions: FormatDimension divides by them and ParseDimension multiplies.
constexpr double kPointsPerMillimetre = 2.8346;
constexpr double kPointsPerCentimetre = 28.346;
constexpr double kPointsPerInch = 72.0;

using TCodeDivisor = std::pair<int, double>;

// Codes are matched by value, not position, so the lists may have gaps. An unlisted code gives 0,
// which a caller can't tell from a true zero.
double FromCode(double value, int code, std::initializer_list<TCodeDivisor> divisors) {
    for (const TCodeDivisor& d : divisors)
        if (d.first == code) return value / d.second;
    return 0.0;
}

double FromUnitOfKind(double value, int unit, int kind) {
    const double factor = UnitKinds()[kind].UnitFactor(unit);
    // The test on the factor avoids dividing by zero.
    return factor > 0.0 ? value / factor : 0.0;
}

// Kinds count from 1. This check must come before CurrentUnit, which indexes the tables without
// testing the kind.
bool ValidKind(int kind) { return kind >= 1 && kind <= kUnitKindCount; }

// The unit the current set chooses for a valid kind, or 0 when it is not registered.
int CurrentUnit(int kind) {
    const int unit = UnitSets()[GetUnitSet()].UnitOf(kind);
    return unit >= 1 && unit <= UnitKinds()[kind].Count() ? unit : 0;
}

// Nearest whole number, halves away from zero.
double RoundHalfAway(double v) { return std::trunc(v >= 0.0 ? v + 0.5 : v - 0.5); }

// Casting NaN or an out-of-range double to an integer is undefined, so these cases are settled
// first. The cast drops any fraction, so callers round beforehand.
int16_t ClampToShort(double v) {
    if (std::isnan(v)) return 0;
    if (v >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

bool DigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

double CurrentUnitFactor(int kind) {
    if (!ValidKind(kind)) return 1.0;
    const int unit = CurrentUnit(kind);
    // A factor of 1 leaves the value unchanged and keeps the division in FromUserUnits valid when
    // no unit is registered.
    return unit ? UnitKinds()[kind].UnitFactor(unit) : 1.0;
}

std::string UnitText(int kind) {
    if (!ValidKind(kind)) return {};
    const int unit = CurrentUnit(kind);
    return unit ? UnitKinds()[kind].UnitName(unit) : std::string();
}

double ToUserUnits(double value, int kind) {
    if (kind <= 0) return value;
    return value * CurrentUnitFactor(kind);
}

double FromUserUnits(double value, int kind) {
    if (kind <= 0) return value;
    return value / CurrentUnitFactor(kind);
}

// Expects a value already in display units; FormatInUserUnits converts first and then comes here.
std::string FormatUserValue(double displayValue, const TNumericsFormat& numbers) {
    return FormatReal(displayValue, numbers);
}

std::string FormatUserValue(double displayValue, int decimals, int mode) {
    return FormatReal(displayValue, decimals, mode);
}

std::string FormatInUserUnits(double value, int kind, const TNumericsFormat& numbers) {
    return FormatUserValue(ToUserUnits(value, kind), numbers);
}

std::string FormatInUserUnits(double value, int kind, int decimals, int mode) {
    return FormatUserValue(ToUserUnits(value, kind), decimals, mode);
}

std::string UnitTextOf(int kind) { return kind <= 0 ? std::string() : UnitText(kind); }

double StressToUser(double value) {
    double s = value * CurrentUnitFactor(kStressUnits);
    // Stresses typed as whole numbers come back as whole numbers after the round trip.
    if (std::fabs(s) < 1e9 && std::fabs(s) > 0.5) {
        const double n = RoundHalfAway(s);
        if (std::fabs(s - n) < 0.001) s = n;
    }
    return s;
}

std::string FrequencyUnitText() { return "Hz"; }

std::string TimeUnitText() { return GetStrMenuText(texts::TimeUnits::Seconds); }

// Example: 250 with code 1 is 250 / 100 = 2.5 m. Each quantity has its own numbering, so a code
// must not be carried from one function to another: 0 is metres here but square inches in
// AreaFromCode.
double LengthFromCode(double value, int code) {
    return FromCode(value, code, {{0, 1.0}, {1, 100.0}, {2, 1000.0}, {3, kFeetPerMetre},
                                  {4, kInchesPerMetre}});
}

double ForceFromCode(double value, int code) {
    return FromCode(value, code,
                    {{0, kPoundsForcePerNewton}, {1, kKipsPerNewton}, {6, 1.0}, {7, 0.001}});
}

// Codes 8 and 9 are masses derived from force, kip s²/in and kip s²/ft: one unit of code 8 is
// 39.3701 / 0.000224809, about 175127 kg.
double MassFromCode(double value, int code) {
    return FromCode(value, code,
                    {{2, 1.0},
                     {3, 0.001},
                     {4, 2.2046},
                     {5, 0.0011023},
                     {8, kKipsPerNewton / kInchesPerMetre},
                     {9, kKipsPerNewton / kFeetPerMetre}});
}

// Each divisor is the force factor times the length factor, that is, units per newton metre. For
// code 2, 1 lbf ft is 1 / (0.224809 * 3.28084), about 1.356 N m. Codes 4, 5 and 9 are
// kilogram-force or tonne-force based and go through kExchangeGravity.
double MomentFromCode(double value, int code) {
    return FromCode(value, code,
                    {{0, kInchesPerMetre * kPoundsForcePerNewton},
                     {1, kKipsPerNewton * kInchesPerMetre},
                     {2, kPoundsForcePerNewton * kFeetPerMetre},
                     {3, kKipsPerNewton * kFeetPerMetre},
                     {4, 100.0 / kExchangeGravity},
                     {5, 0.1 / kExchangeGravity},
                     {6, 100.0},
                     {9, 0.001 / kExchangeGravity},
                     {10, 1.0},
                     {11, 0.001},
                     {12, 1000.0}});
}

double AreaFromCode(double value, int code) {
    return FromCode(value, code,
                    {{0, kInchesPerMetre * kInchesPerMetre},
                     {1, kFeetPerMetre * kFeetPerMetre},
                     {2, 1e6},
                     {3, 1e4},
                     {4, 1.0}});
}

double InertiaFromCode(double value, int code) {
    // Squares of the length factors, squared again below because inertia is a length to the fourth
    // power.
    const double in2 = kInchesPerMetre * kInchesPerMetre;
    const double ft2 = kFeetPerMetre * kFeetPerMetre;
    return FromCode(value, code, {{0, in2 * in2}, {1, ft2 * ft2}, {2, 1e12}, {3, 1e6}});
}

// Internal angles are radians: 90 with code 0 becomes 90 / (180 / pi), about 1.5708.
double AngleFromCode(double value, int code) {
    return FromCode(value, code, {{0, 180.0 / std::numbers::pi}, {1, 1.0}, {2, 1000.0}});
}

double RotationFromCode(double value, int code) { return AngleFromCode(value, code); }

double VelocityFromCode(double value, int code) {
    return FromCode(value, code, {{0, kInchesPerMetre}, {1, kFeetPerMetre}, {2, 1000.0},
                                  {3, 100.0}, {4, 1.0}});
}

// Can share the velocity list because only the length part is converted; the seconds are the same
// in both quantities.
double AccelerationFromCode(double value, int code) { return VelocityFromCode(value, code); }

double TemperatureFromCode(double value, int code) {
    if (code == 0) return value;
    // Unlike the display conversions this removes the offset, so it suits temperatures and not
    // differences: 212 becomes 100.
    if (code == 1) return (value - 32.0) / 1.8;
    return 0.0;
}

double SpringConstantFromUnit(double value, int unit) {
    return FromUnitOfKind(value, unit, kSpringConstantUnits);
}

double TorsionSpringFromUnit(double value, int unit) {
    return FromUnitOfKind(value, unit, kTorsionSpringUnits);
}

double StressFromUnit(double value, int unit) { return FromUnitOfKind(value, unit, kStressUnits); }

double DistForceFromUnit(double value, int unit) {
    return FromUnitOfKind(value, unit, kSpringConstantUnits);
}

std::string FormatFeet(double metres, const TNumericsFormat& numbers) {
    return FormatReal(metres * kFeetPerMetre, numbers);
}

std::string FormatInches(double metres, const TNumericsFormat& numbers) {
    return FormatReal(metres * kInchesPerMetre, numbers);
}

std::string FormatFeetInches(double metres, const TNumericsFormat& numbers) {
    const double feet = metres * kFeetPerMetre;
    // Truncating toward zero leaves a remainder with the sign of the length. Both parts are then
    // written without sign, so that one minus can go in front: -0.1 m is -0.328 ft and shows as 0
    // feet and 3.937 inches with a leading minus.
    const double whole = std::trunc(feet);
    std::string text = FormatReal(std::fabs(whole), 0, numbers.fixed) + "'" +
                       FormatReal(std::fabs(feet - whole) * 12.0, numbers) + "\"";
    // A negative length carries its sign in the feet, below one foot too, unless it shows as zero.
    if (feet < 0.0 && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
    return text;
}

std::string DimensionUnitText(int16_t unit) {
    switch (unit) {
        case 1: return "mm";
        case 2: return "cm";
        case 3: return "in";
        default: return "pt";
    }
}

std::string FormatDimension(int16_t points, int16_t unit) {
    switch (unit) {
        case 1:
            // Millimetres are shown whole: 595 points / 2.8346 is 209.9, giving 210mm. Typing that
            // back gives 595 again.
            return FormatInteger(ClampToShort(RoundHalfAway(points / kPointsPerMillimetre))) +
                   "mm";
        case 2: return FormatReal(points / kPointsPerCentimetre, 2, 1) + "cm";
        case 3: return FormatReal(points / kPointsPerInch, 2, 1) + "in";
        default: return FormatInteger(points) + "pt";
    }
}

int16_t ParseDimension(const std::string& text, int16_t unit) {
    // The last two characters name the unit; a text shorter than that has fewer.
    const std::size_t size = text.size();
    const char last = size >= 1 ? text[size - 1] : '\0';
    const char beforeLast = size >= 2 ? text[size - 2] : '\0';
    std::string number = text;
    // Strips up to two unit characters, so "2.5in" leaves "2.5" while a bare "10" keeps both
    // digits.
    if (size >= 1 && !DigitOrPoint(last)) number.pop_back();
    if (size >= 2 && !DigitOrPoint(beforeLast)) number.pop_back();
    // Upper-cased to accept any case. For a bare number this holds digits, matches no unit and
    // leads to the last branch, where "10" with unit 1 is parsed again as "10mm".
    const std::string suffix = std::string(1, Upper(beforeLast)) + Upper(last);
    double perUnit = 0.0;
    if (suffix == "MM")
        perUnit = kPointsPerMillimetre;
    else if (suffix == "CM")
        perUnit = kPointsPerCentimetre;
    else if (suffix == "IN")
        perUnit = kPointsPerInch;
    else if (suffix == "PT")
        perUnit = 1.0;
    else
        return ParseDimension(number + DimensionUnitText(unit), unit);  // ends: the suffix is known
    // Rounds to whole points and limits to 16 bits: 2.5in gives 180, while 500in would be 36000
    // and gives 32767.
    return ClampToShort(RoundHalfAway(ParseReal(number) * perUnit));
}

}  // namespace bw
