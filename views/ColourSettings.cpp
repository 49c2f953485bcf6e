/*
 * Keeps one array of colours, with entry k in slot k - 1, and moves it between the built-in
 * defaults, the settings store and the colour picker. Loading and saving build the key and value
 * names with the same helpers, so a change to one side must reach the other. Editing works on a
 * copy that is taken over only when the picker is accepted. The ramp functions at the end use none
 * of this state.
 */
#include "views/ColourSettings.h"

#include "controls/ColourPicker.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringLists.h"
#include "graphics/Colours.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr uint32_t kFormatVersion = 1;

struct TDefaultColour {
    int entry;
    TColour colour;
};
// Channels have 16 bits: kHalf is 65535 / 2 cut to 32767, kLight three quarters, 49151. Because
// stored colours come back in steps of 256, a kHalf channel that is saved and loaded returns as
// 0x7F00.
constexpr uint16_t kFull = 0xFFFF, kHalf = 0x7FFF, kLight = 0xBFFF;
constexpr TDefaultColour kDefaults[] = {
    {NamedColour::Rendering, {0, kFull, kFull, 0}},
    {NamedColour::Background, ColourWhite},
    {NamedColour::Clipping, {kLight, kLight, kLight, 0}},
    {NamedColour::MemberOffsets, {0, kFull, 0, 0}},
    {NamedColour::DesignMembers, {0, 0, kFull, 0}},
    {NamedColour::JointAxes, {kFull, kHalf, 0, 0}},
    {NamedColour::MemberAxes, {kFull, 0, kFull, 0}},
    {NamedColour::SectionAxes, {kFull, 0, kFull, 0}},
    {NamedColour::JointSprings, ColourBlack},
    {NamedColour::JointRestraints, ColourBlack},
    {NamedColour::JointMasses, ColourBlack},
    {NamedColour::Labels, ColourBlack},
    {NamedColour::Selection, ColourBlack},
    {NamedColour::LateralRestraints, {kHalf, kHalf, kFull, 0}},
    {NamedColour::SpringMembers, {0, 0, kFull, 0}},
};

bool ValidEntry(int k) { return k >= 1 && k <= NamedColour::Count; }

std::string ColourKey(const std::string& section) {
    return section + " " + GetStrMenuText(texts::WindowSettings::ColourSettingsSection);
}
std::string VersionName() { return GetStrMenuText(texts::WindowSettings::Version); }

}  // namespace

void TColourSettings::SetDefaultColours() {
    for (const TDefaultColour& d : kDefaults) SetNamedColour(d.entry, d.colour);
}

TColour TColourSettings::GetNamedColour(int k) const { return ValidEntry(k) ? colours_[k - 1] : ColourBlack; }

void TColourSettings::SetNamedColour(int k, const TColour& colour) {
    if (ValidEntry(k)) colours_[k - 1] = colour;
}

std::string TColourSettings::ColourName(int k) { return GetStrMenuText(lists::ColourNames, k); }

void TColourSettings::LoadColourSettings(const std::string& section) {
    // Read through the key, not with a default: the default would come back cut to its
    // high bytes, and a missing value keeps the colour as it is. Every format version so
    // far stores the same values, so the version is not read.
    const TSettingsKey key = TSettingsKey::Open(ColourKey(section), false);
    // Without a key for the section the colours stay as they were.
    if (!key.IsOpen()) return;
    for (int k = 1; k <= NamedColour::Count; ++k) {
        uint32_t stored = 0;
        if (RegReadDword(key, ColourName(k), stored)) colours_[k - 1] = DecodeColourDword(stored);
    }
}

void TColourSettings::SaveColourSettings(const std::string& section) const {
    const std::string key = ColourKey(section);
    // The batch lives until the function returns, so it spans the version and every colour written
    // below.
    TSettingsBatch batch;
    WriteProfileDword(key, VersionName(), kFormatVersion);
    for (int k = 1; k <= NamedColour::Count; ++k) WriteProfileColour(key, ColourName(k), colours_[k - 1]);
}

// When the list cannot be sized or the picker is not accepted, the function returns before the
// first SetNamedColour, and the window's colours are untouched.
bool TColourSettings::EditColourSettings() {
    TNamedColourList working;
    if (!working.Resize(NamedColour::Count)) return false;
    for (int k = 1; k <= NamedColour::Count; ++k) *working.Entry(k) = {ColourName(k), colours_[k - 1]};
    if (!PickColour(working)) return false;
    for (int k = 1; k <= working.Count(); ++k) SetNamedColour(k, working.Entry(k)->colour);
    return true;
}

void RunColourCommand(TColourSettings& colours, bool shiftHeld) {
    if (shiftHeld)
        colours.SetDefaultColours();
    else
        colours.EditColourSettings();
}

namespace {

// Passes on the value's fraction of the range: 75 in 50 to 100 gives 25 / 50 = 0.5, and 110 gives
// 1.2. No limit is applied here; staying on the ramp is left to InterpolateColour.
TColour RampColour(const THsvColour& from, const THsvColour& to, double value, double low, double high) {
    return InterpolateColour(from, to, (value - low) / (high - low));
}

}  // namespace

TColour RedRampColour(double value, double low, double high) {
    return RampColour({1.0f, 0.2f, 1.0f}, {1.0f, 0.75f, 0.7f}, value, low, high);
}

TColour BlueRampColour(double value, double low, double high) {
    return RampColour({0.667f, 0.2f, 1.0f}, {0.667f, 0.75f, 0.7f}, value, low, high);
}

}  // namespace bw
