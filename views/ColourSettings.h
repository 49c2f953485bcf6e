#pragma once
// The sixteen named colours a model window draws with, kept in the window's settings
// section; and the colour ramps of the result plots.
#include <array>
#include <string>

#include "core/files/Colour.h"

namespace bw {

// The entries by number.
namespace NamedColour {
constexpr int Rendering = 1;
constexpr int Background = 2;
constexpr int Clipping = 3;  // what clipping and masking dim
constexpr int MemberOffsets = 4;
constexpr int DesignMembers = 5;
constexpr int JointAxes = 6;
constexpr int MemberAxes = 7;
constexpr int SectionAxes = 8;
constexpr int JointSprings = 9;
constexpr int JointRestraints = 10;
constexpr int JointMasses = 11;
constexpr int Labels = 12;
constexpr int Selection = 13;
constexpr int JointLinks = 14;
constexpr int LateralRestraints = 15;
constexpr int SpringMembers = 16;
constexpr int Count = 16;
}  // namespace NamedColour

class TColourSettings {
public:
    // The defaults; Joint Links starts black.
    TColourSettings() { SetDefaultColours(); }

    // Every entry but Joint Links back to its default: Joint Links has none and keeps
    // its colour.
    void SetDefaultColours();

    // Entry k (1..16); black for any other k.
    TColour GetNamedColour(int k) const;
    void SetNamedColour(int k, const TColour& colour);
    static std::string ColourName(int k);

    // Under the key "<section> Color Settings": one value per entry, named by the entry,
    // and the format version. A missing value keeps the entry's colour; a stored colour
    // comes back with each channel a multiple of 256.
    void LoadColourSettings(const std::string& section);
    void SaveColourSettings(const std::string& section) const;

    // The colour picker on the sixteen entries; true on OK, the colours then taken over.
    bool EditColourSettings();

    friend bool operator==(const TColourSettings&, const TColourSettings&) = default;

private:
    std::array<TColour, NamedColour::Count> colours_{};
};

// The View menu's Color command on one window's colours: the defaults back when Shift is
// held, the picker otherwise. The windows then take their background again and redraw.
void RunColourCommand(TColourSettings& colours, bool shiftHeld);

// A value's place in low..high, clamped to the ramp, as a colour on the red and the blue
// ramp of the result plots.
TColour RedRampColour(double value, double low, double high);
TColour BlueRampColour(double value, double low, double high);

}  // namespace bw
