#pragma once
// The twelve check kinds of the allowable-stress codes (AIJ, ASD) and the user-defined
// code, numbered as those codes name them; 0 is the overall value.

namespace bw::StressCheckKind {
constexpr int MajorBending = 1;
constexpr int MajorShear = 2;
constexpr int MajorDeflection = 3;
constexpr int MinorBending = 4;
constexpr int MinorShear = 5;
constexpr int MinorDeflection = 6;
constexpr int Tension = 7;
constexpr int Slenderness = 8;
constexpr int Compression = 9;
constexpr int BendingTension = 10;
constexpr int BendingCompression = 11;
constexpr int Sway = 12;
constexpr int Count = 12;
}  // namespace bw::StressCheckKind
