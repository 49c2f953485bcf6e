/*
 * Moves the Check dialog's choices between memory, the settings store and a run. The two
 * remembered sets pass through one pair of routines that turn a bit mask into a fixed block of
 * integers and back, so reading and writing must keep the same layout. A run is built from the
 * enabled kinds and the case flags, not from the remembered sets.
 */
#include "design/CheckSettings.h"

#include <algorithm>
#include <array>

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

uint32_t ReadCheckSet(const std::string& section, const std::string& name) {
    std::array<uint8_t, kStoredCheckSetSize> bytes{};
    const bool read = ReadProfileBinary(section, name, bytes.data(), bytes.size());
    uint32_t set = 0;
    for (int bit = 1; bit <= kStoredCheckBits; ++bit) {
        // Bit 1 is at offset 0 and bit 31 at offset 120. Bit 0 has no place in the store, so a
        // failed read gives 0xFFFFFFFE, not all 32 bits.
        const auto at = bytes.begin() + 4 * (bit - 1);
        // Any byte order: an integer is 0 only when all four bytes are.
        const bool on = !read || std::any_of(at, at + 4, [](uint8_t b) { return b != 0; });
        if (on) set |= 1u << bit;
    }
    return set;
}

void CopyFlags(const std::vector<uint8_t>& from, std::array<uint8_t, kMaxCheckKeys>& to) {
    // The shorter length rules: a long list is cut at kMaxCheckKeys, and after a short one the
    // remaining flags keep what the target held.
    const std::size_t n = std::min<std::size_t>(from.size(), to.size());
    std::copy_n(from.begin(), n, to.begin());
}
}  // namespace

void LoadCheckSettings(TCheckSettings& settings, const std::string& section) {
    settings.RememberedKinds = ReadCheckSet(section, GetStrMenuText(texts::CheckSettingNames::Checks));
    settings.RememberedGroups = ReadCheckSet(section, GetStrMenuText(texts::CheckSettingNames::MemberChecks));
}

bool SaveCheckSet(const std::string& section, const std::string& name, uint32_t set) {
    // Zeroed first, because the loop writes one byte of each four: bit 3, for instance, touches
    // only byte 8.
    std::array<uint8_t, kStoredCheckSetSize> bytes{};
    // Low byte first, as the other binary values of the settings store.
    for (int bit = 1; bit <= kStoredCheckBits; ++bit)
        bytes[static_cast<std::size_t>(4 * (bit - 1))] = (set >> bit) & 1u;
    return WriteProfileBinary(section, name, bytes.data(), bytes.size());
}

void SaveCheckSettings(const TCheckSettings& settings, const std::string& section) {
    SaveCheckSet(section, GetStrMenuText(texts::CheckSettingNames::Checks), settings.RememberedKinds);
    SaveCheckSet(section, GetStrMenuText(texts::CheckSettingNames::MemberChecks), settings.RememberedGroups);
}

// The keys are copied whole while the flags are cut to their arrays, so `Keys` can be the longer;
// code that walks them by position has to stop at kMaxCheckKeys.
TDesignCheckSettings MakeRunSettings(const TCheckSettings& settings, const std::vector<ResultKey>& keys) {
    TDesignCheckSettings run;
    run.Kinds = settings.EnabledKinds;
    run.Keys = keys;
    CopyFlags(settings.Strength, run.Strength);
    CopyFlags(settings.Serviceability, run.Serviceability);
    return run;
}

}  // namespace bw
