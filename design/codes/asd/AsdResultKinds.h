#pragma once
// The result kinds of the values along members that the allowable-stress checks read.

namespace bw::AsdResult {
constexpr int MajorMoment = 6;
constexpr int ShearStressY = 8;
constexpr int ShearStressZ = 9;
constexpr int DeflectionY = 20;
constexpr int DeflectionZ = 21;
constexpr int TensileAxialStress = 27;
constexpr int CompressiveAxialStress = 28;
constexpr int MinorTensileBending = 29;
constexpr int MinorCompressiveBending = 30;
constexpr int MajorTensileBending = 31;
constexpr int MajorCompressiveBending = 32;
}  // namespace bw::AsdResult
