#pragma once
// How the values a user types into the design settings (the design details sheet and the
// design pages) become record fields, so that every place that edits them agrees.
#include <array>
#include <cstdint>

namespace bw {

// A typed moment coefficient (Cb, Cmx, Cmy) is stored negative, the user's own; 0 hands
// it back to the program, which stores +1 for "work it out".
float StoredMomentCoefficient(double typed);

// Holes given by number and diameter are stored as minus their total height; a total
// height above 0 was typed as such.
float HoleHeightOf(int count, double diameter);
// The area holes of that total height take from a plate of that thickness.
double HoleArea(double holeHeight, double thickness);

// The correction factors kt a user chooses from, in the order they are offered.
inline constexpr std::array<double, 4> kCorrectionFactors{1.00, 0.90, 0.85, 0.75};
// The offered factor (0-based) a stored kt reads as: 0.9, 0.85 or 0.75 within 0.01,
// tested in that order, else 1.0.
int CorrectionFactorItem(double kt);
// The value a stored kt reads as: the offered one it lies near, else itself.
double CorrectionFactorShown(double kt);

// A design length the user gave: the field takes the value, and the flag's bit is set when
// it moved by 0.0001 m or more, so that automatic updates keep it from then on.
void StoreDesignLength(float& field, uint8_t& lengthFlags, uint8_t bit, double value);

}  // namespace bw
