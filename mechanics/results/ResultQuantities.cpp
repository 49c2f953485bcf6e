/*
 * Maps integer result codes to names, units, formatted text and display signs. Naming, formatting
 * and conversion depend on the code ranges tested here, with one lookup choosing the unit kind for
 * text and conversions alike. Formatting does not apply the display sign; callers do that as a
 * separate step, governed by preferences shared across the program.
 */
#include "mechanics/results/ResultQuantities.h"

#include <array>
#include <cmath>
#include <cstring>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
// An absolute limit, the same for each kind of quantity whatever its unit.
constexpr double kDisplayZero = 1e-8;

// The names of codes 1 to 34.
namespace name = texts::MemberTexts;
// Position is the code minus one, so code 25 reads entry 24, Tension. Inserting or reordering an
// entry would misname the codes after it.
constexpr std::array<TTextId, 34> kNames = {name::Px, name::Vy, name::Vz, name::Tx, name::My, name::Mz, name::Sx,
    name::Sy, name::Sz, name::Stx, name::SbyLeft, name::SbyRight, name::SbzTop, name::SbzBottom, name::SxSbyLeft,
    name::SxSbyRight, name::SxSbzTop, name::SxSbzBottom, name::Dx, name::Dy, name::Dz, name::Rx, name::Ry, name::Rz,
    name::Tension, name::Compression, name::TensileSx, name::CompressiveSx, name::TensileSby, name::CompressiveSby,
    name::TensileSbz, name::CompressiveSbz, name::TensileSbzSby, name::CompressiveSbzSby};

bool IsStressKind(int code) { return (code >= 7 && code <= 18) || (code >= 27 && code <= 34); }

// The unit kind of a code; 0 for a code without one.
int UnitKindOf(int code) {
    if (code == ResultKind::Length) return kLengthUnits;
    if (IsForceKind(code)) return kForceUnits;
    if (IsMomentKind(code)) return kMomentUnits;
    if (IsStressKind(code)) return kStressUnits;
    if (code >= 19 && code <= 21) return kDeflectionUnits;
    if (code >= 22 && code <= 24) return kRotationUnits;
    return 0;
}

std::string FormatByKind(int code, double value, const TNumericsFormat& numbers) {
    const int kind = UnitKindOf(code);
    if (kind == 0) return FormatReal(value, numbers);
    if (kind == kStressUnits) return FormatStress(value, numbers);
    return FormatInUserUnits(value, kind, numbers);
}

}  // namespace

// Created on the first call and returned by reference, so a changed preference takes effect at the
// next sign application.
TResultDisplayPreferences& ResultDisplayPreferences() {
    static TResultDisplayPreferences preferences;
    return preferences;
}

std::string ResultQuantityName(int code) {
    if (code >= 1 && code <= 34) return GetStrMenuText(kNames[static_cast<size_t>(code - 1)]);
    // Relies on the three text ids being consecutive: code 36 reads the id one after Mx.
    if (code >= 35 && code <= 37) return GetStrMenuText(texts::General::Mx + (code - 35));
    return {};
}

std::string ResultUnitText(int code) {
    const int kind = UnitKindOf(code);
    return kind == 0 ? std::string() : UnitText(kind);
}

std::string FormatResultValue(int code, double value, const TNumericsFormat& numbers) {
    std::string text = FormatByKind(code, value, numbers);
    // The limit is 12 characters, so a text of 13 is the first to be redone. The scientific text
    // is returned without a second length check.
    if (CharCount(text) <= static_cast<int>(std::strlen(kWidestResultValueText))) return text;
    constexpr TNumericsFormat kScientific{0, 0, 3};
    return FormatByKind(code, value, kScientific);
}

double ResultValueFromUser(int code, double value) {
    const int kind = UnitKindOf(code);
    return kind == 0 ? value : FromUserUnits(value, kind);
}

double ResultValueToUser(int code, double value) {
    const int kind = UnitKindOf(code);
    if (kind == 0) return value;
    // Stresses take their own conversion here, as they do when formatted.
    return kind == kStressUnits ? StressToUser(value) : ToUserUnits(value, kind);
}

int ResultValueWidth(const std::function<int(const std::string&)>& textWidth) {
    return textWidth(kWidestResultValueText);
}

// Negates at most once, as the conditions are joined by "or". Codes 3, 9 and 21 flip whatever the
// preferences say; with the defaults they are the only ones that do. A second call undoes the
// first, so apply it once per value.
void ApplyDisplaySign(double& value, int code) {
    const TResultDisplayPreferences& p = ResultDisplayPreferences();
    const bool tensionSign = code == 1 || code == 7 || (code >= 11 && code <= 18) ||
                             (code >= 25 && code <= 28);
    const bool faceSign = code == 5 || code == 6 || (code >= 35 && code <= 37);
    if ((tensionSign && p.tensionPositive) || (faceSign && !p.tensionFace) || code == 3 ||
        code == 9 || code == 21)
        value = -value;
}

void ApplyDisplaySigns(int code, std::vector<double>& values) {
    for (double& v : values) {
        ApplyDisplaySign(v, code);
        // Clearing after the sign step also turns the -0.0 left by negating a zero into plain 0.0,
        // which keeps a stray minus sign out of the display.
        if (std::fabs(v) < kDisplayZero) v = 0.0;
    }
}

int IsForceKind(int code) { return (code >= 1 && code <= 3) || code == 25 || code == 26; }

int IsMomentKind(int code) { return (code >= 4 && code <= 6) || (code >= 35 && code <= 37); }

int IsResultKindGroup(int code) { return IsStressKind(code) ? 1 : 0; }

// Left and right or tensile and compressive stresses share one action: 11, 12, 29 and 30 all give
// 5. Axial 27 and 28 go to 25 and 26, not to 1. Combined stresses such as 15 or 33 come back
// unchanged, so the answer is not necessarily an action code.
int ActionKindOfStress(int code) {
    switch (code) {
        case 7: return 1;
        case 8: return 2;
        case 9: return 3;
        case 10: return 4;
        case 11: case 12: case 29: case 30: return 5;
        case 13: case 14: case 31: case 32: return 6;
        case 27: return 25;
        case 28: return 26;
        default: return code;
    }
}

// True for exactly the codes that ActionKindOfStress changes. Codes 15 to 18, 33 and 34 are left
// out because they combine several actions.
int IsActionStressKind(int code) {
    return (code >= 7 && code <= 14) || (code >= 27 && code <= 32) ? 1 : 0;
}

}  // namespace bw
