#pragma once
// The value rules of the design pages for columns and steel, apart from their controls:
// the end-condition pictures of the effective length factors, the sign of given moment
// factors, grade numbers and fabrication classes, and the size-limit bits of auto design.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace bw {

class TCodeDispatch;
struct TNumericsFormat;

// ---- design lengths: "L" for a length within 0.001 display units of the entry's length,
// the length in the display unit otherwise.
std::string DesignLengthText(double length, double entryLength, const TNumericsFormat& numbers);

// ---- effective lengths
constexpr int kEndConditionPictures = 6;
// The effective length factor picture p (1..6) stands for; NaN outside.
double EndConditionFactor(int picture);
// The first picture whose factor lies within 0.001 of k; 0 when none does.
int EndConditionPicture(double k);

// ---- moment factors: one the user gave is stored negative, whatever its typed sign.
double GivenMomentFactor(double typed);

// ---- steel grades
// A grade number is standard x 100 + grade; grade 0 is no table grade.
struct TGradeChoice {
    int standard = 0;
    int grade = 0;
    int Number() const { return standard * 100 + grade; }
};
// The choice a stored grade number opens on under the current code: a standard beyond
// the code's standards becomes its first (none for a code without standards) with its
// first grade; a grade beyond the standard's grades becomes 0.
TGradeChoice OpenedGradeChoice(const TCodeDispatch& codes, int number);
// The choice of the first table grade with these strengths (SI); 0, 0 for none.
TGradeChoice MatchingGradeChoice(const TCodeDispatch& codes, double fy, double fu);

// ---- fabrication classes 1..5: a class outside them shows as hot rolled.
int ShownFabricationClass(int stored);
// What the "Rolled" and "Welded" radios store.
int RadioFabricationClass(bool welded);

// ---- size limits: bits 1..4 of the limit mask switch on Max Depth, Min Depth, Max Width,
// Min Width, bit 5 makes the entries' sections the same.
constexpr int kSizeLimits = 4;
constexpr int kSameSectionsBit = 5;
using TLimitBits = std::array<std::optional<bool>, kSameSectionsBit>;
// The mask with bit k (1..5) set from bits[k - 1] where that holds a value; every other
// bit, another code's constraints among them, as it was.
uint32_t AppliedLimitMask(uint32_t mask, const TLimitBits& bits);

}  // namespace bw
