#pragma once
// Member result quantities named by their result-kind code: 1-6 the member
// actions Px', Vy', Vz', Tx', My', Mz'; 7-18 and 27-34 stresses; 19-24
// displacements and rotations; 25, 26 tension and compression; 35-37 moments
// about the global axes; 0 none; -1 a length (a station) in the formatting
// services; 38 and above callers' own quantities. Values are held in SI units;
// the display sign is applied only where values are shown or compared with a
// typed threshold.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"

namespace bw {

namespace ResultKind {
constexpr int None = 0;
constexpr int Length = -1;
constexpr int AxialForce = 1;
constexpr int ShearY = 2;
constexpr int ShearZ = 3;
constexpr int Torque = 4;
constexpr int MomentY = 5;
constexpr int MomentZ = 6;
constexpr int ShearStressY = 8;
constexpr int ShearStressZ = 9;
constexpr int DisplacementX = 19;
constexpr int DisplacementY = 20;
constexpr int DisplacementZ = 21;
constexpr int RotationX = 22;
constexpr int Tension = 25;
constexpr int Compression = 26;
constexpr int TensileAxialStress = 27;
constexpr int CompressiveAxialStress = 28;
// Bending stresses on the tension and compression faces: about y' (minor), about z'
// (major), and the two together.
constexpr int TensileBendingStressY = 29;
constexpr int CompressiveBendingStressY = 30;
constexpr int TensileBendingStressZ = 31;
constexpr int CompressiveBendingStressZ = 32;
constexpr int TensileBendingStress = 33;
constexpr int CompressiveBendingStress = 34;
constexpr int GlobalMomentX = 35;
constexpr int GlobalMomentZ = 37;
constexpr int FirstCallerKind = 38;
}  // namespace ResultKind

// The display preferences "Tension Positive" (default off), "Tension Face" (default on)
// and "Moment Arcs" (default on: moment loads and reactions drawn as arcs, else as
// double-headed arrows), loaded and saved by the application with its settings.
struct TResultDisplayPreferences {
    int32_t tensionPositive = 0;
    int32_t tensionFace = 1;
    int32_t momentArcs = 1;
};
TResultDisplayPreferences& ResultDisplayPreferences();

// The widest number a result column must hold.
inline constexpr const char* kWidestResultValueText = " -9.999E-999";

std::string ResultQuantityName(int code);
// The current display unit's name; empty for 0, below -1 and above 37.
std::string ResultUnitText(int code);
// In the current display unit and the number format given; a text longer than
// kWidestResultValueText is formatted again in scientific form with 3 decimals.
// Codes without a unit kind format the value itself.
std::string FormatResultValue(int code, double value, const TNumericsFormat& numbers);
// A value typed in the current display unit, in SI; codes without a unit kind
// return it unchanged.
double ResultValueFromUser(int code, double value);
// The SI value in the current display unit, as FormatResultValue shows it; codes
// without a unit kind return it unchanged.
double ResultValueToUser(int code, double value);
// The width of kWidestResultValueText as the given measure answers it.
int ResultValueWidth(const std::function<int(const std::string&)>& textWidth);

void ApplyDisplaySign(double& value, int code);
// ApplyDisplaySign on each value, then magnitudes below 1e-8 become 0.
void ApplyDisplaySigns(int code, std::vector<double>& values);

int IsForceKind(int code);
int IsMomentKind(int code);
// The stress kinds.
int IsResultKindGroup(int code);
// The action kind a single-action stress kind derives from; any other code itself.
int ActionKindOfStress(int code);
int IsActionStressKind(int code);

}  // namespace bw
