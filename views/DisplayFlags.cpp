/*
 * Packs the display switches into two 32-bit settings words plus a format version, and unpacks
 * them again. Load and Save both walk kStored, so the place of a switch in the words is written
 * down once and serves both directions. Stored words can be older than the running program, so a
 * row keeps its word and bit once it is in use, and its version tells Load whether the stored
 * words can answer for it.
 */
#include "views/DisplayFlags.h"

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr uint32_t kFormatVersion = 4;
constexpr int kAlwaysSetBit = 0;  // a stored first word is never 0
constexpr int kSaveSettingsBit = 31;

// Bits count from the top of each byte, lowest byte first: Bit(0) is 0x80, Bit(7) is 0x01, Bit(8)
// is 0x8000 and Bit(31) is 0x01000000.
constexpr uint32_t Bit(int n) { return (0x80u >> (n % 8)) << (8 * (n / 8)); }

struct TStoredSwitch {
    int32_t TDisplayFlags::*field;
    int word;     // 1 or 2
    int bit;      // 0..31
    int version;  // the first format version that carries it
};

// In the order they are restored: restraints is stored twice and the later bit wins.
constexpr TStoredSwitch kStored[] = {
    {&TDisplayFlags::loads, 1, 1, 1},
    {&TDisplayFlags::restraints, 1, 2, 1},
    {&TDisplayFlags::jointNumbers, 1, 3, 1},
    {&TDisplayFlags::sectionNames, 1, 4, 1},
    {&TDisplayFlags::memberNumbers, 1, 5, 1},
    {&TDisplayFlags::memberLengths, 1, 6, 1},
    {&TDisplayFlags::loadValues, 1, 7, 1},
    {&TDisplayFlags::plotValues, 1, 8, 1},
    {&TDisplayFlags::jointMasses, 1, 9, 1},
    {&TDisplayFlags::memberAxes, 1, 10, 1},
    {&TDisplayFlags::selfWeights, 1, 11, 1},
    {&TDisplayFlags::jointReleases, 1, 12, 1},
    {&TDisplayFlags::memberReleases, 1, 13, 1},
    {&TDisplayFlags::memberMasses, 1, 14, 1},
    {&TDisplayFlags::sectionAxes, 1, 15, 1},
    {&TDisplayFlags::memberLabels, 1, 16, 1},
    {&TDisplayFlags::joints, 1, 17, 1},
    {&TDisplayFlags::sectionShapes, 1, 18, 1},
    {&TDisplayFlags::restraints, 1, 19, 1},
    {&TDisplayFlags::reserved, 1, 20, 1},
    {&TDisplayFlags::sectionColours, 1, 21, 1},
    {&TDisplayFlags::shrinkMembers, 1, 22, 1},
    {&TDisplayFlags::jointLinks, 1, 23, 1},
    {&TDisplayFlags::jointLabels, 1, 24, 1},
    {&TDisplayFlags::memberOffsets, 1, 25, 2},
    {&TDisplayFlags::jointAxes, 1, 26, 2},
    {&TDisplayFlags::forceReactions, 1, 27, 3},
    {&TDisplayFlags::momentReactions, 1, 28, 3},
    {&TDisplayFlags::reactionValues, 1, 29, 3},
    {&TDisplayFlags::reactionShading, 1, 30, 3},
    {&TDisplayFlags::designMembers, 2, 1, 4},
    {&TDisplayFlags::designMemberLabels, 2, 2, 4},
    {&TDisplayFlags::designMemberNumbers, 2, 3, 4},
    {&TDisplayFlags::lateralRestraints, 2, 11, 4},
    {&TDisplayFlags::restraintLabels, 2, 12, 4},
    {&TDisplayFlags::loadShading, 2, 17, 4},
};

std::string Flags1Name() { return GetStrMenuText(texts::WindowSettings::SymbolFlags1); }
std::string Flags2Name() { return GetStrMenuText(texts::WindowSettings::SymbolFlags2); }
std::string VersionName() { return GetStrMenuText(texts::WindowSettings::SymbolVersion); }

}  // namespace

void TDisplayFlags::Load(const std::string& section) {
    const uint32_t words[2] = {GetProfileDword(section, Flags1Name(), 0), GetProfileDword(section, Flags2Name(), 0)};
    const uint32_t version = GetProfileDword(section, VersionName(), 0);
    if (words[0] == 0 || version < 1 || version > kFormatVersion) return;
    // Taken before the table because it decides whether the table is read at all.
    saveSettings = (words[0] & Bit(kSaveSettingsBit)) != 0 ? 1 : 0;
    if (saveSettings == 0) return;
    // Rows newer than the stored version are passed over. Words of version 3 restore the reaction
    // switches but leave loadShading and the rest of the second word as they are, where reading
    // the absent bits would turn them off.
    for (const TStoredSwitch& s : kStored)
        if (version >= static_cast<uint32_t>(s.version)) this->*s.field = (words[s.word - 1] & Bit(s.bit)) != 0 ? 1 : 0;
}

// Writes all the stored switches even when saveSettings is off; its clear bit then makes Load stop
// before them. A switch holding any non-zero value takes one bit, so a 2 comes back as 1.
void TDisplayFlags::Save(const std::string& section) const {
    uint32_t words[2] = {Bit(kAlwaysSetBit), 0};
    if (saveSettings != 0) words[0] |= Bit(kSaveSettingsBit);
    for (const TStoredSwitch& s : kStored)
        if (this->*s.field != 0) words[s.word - 1] |= Bit(s.bit);
    TSettingsBatch batch;
    WriteProfileDword(section, Flags1Name(), words[0]);
    WriteProfileDword(section, Flags2Name(), words[1]);
    WriteProfileDword(section, VersionName(), kFormatVersion);
}

}  // namespace bw
