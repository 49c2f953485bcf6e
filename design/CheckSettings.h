#pragma once
// What the Check dialog chose, kept for the whole program run so that each check or
// design run starts with the previous choices: the check kinds run, the last state of
// every kind's and every group's check box (also kept in the settings store from one
// run of the program to the next), and the load cases chosen by their position in the
// list the dialog offered.
#include <cstdint>
#include <string>
#include <vector>

#include "design/codes/CheckContext.h"

namespace bw {

// Bits of the remembered groups.
namespace CheckGroup {
constexpr int Bending = 1;
constexpr int Compression = 2;
constexpr int Combined = 3;
constexpr int Serviceability = 4;
}  // namespace CheckGroup

// The stored sets hold bits 1 to 31 as 31 four-byte integers, 1 for a set bit.
constexpr int kStoredCheckBits = 31;
constexpr std::size_t kStoredCheckSetSize = kStoredCheckBits * 4;

struct TCheckSettings {
    uint32_t EnabledKinds = 0;
    uint32_t RememberedKinds = 0;
    uint32_t RememberedGroups = 0;
    // One flag per offered case position (from 0); as long as the list last accepted.
    std::vector<uint8_t> Strength;
    std::vector<uint8_t> Serviceability;
};

// Reads "Checks" and "Member Checks" from `section`: a bit is set when its integer is
// not 0, or when the value is missing or of another size (so a first run has every box
// checked).
void LoadCheckSettings(TCheckSettings& settings, const std::string& section);
// Writes bits 1 to 31 of `set` under `name`.
bool SaveCheckSet(const std::string& section, const std::string& name, uint32_t set);
// Both remembered sets.
void SaveCheckSettings(const TCheckSettings& settings, const std::string& section);

// What a run checks over `keys`: the enabled kinds and the flags of the positions the
// run can take (a position past kMaxCheckKeys is not checked).
TDesignCheckSettings MakeRunSettings(const TCheckSettings& settings, const std::vector<ResultKey>& keys);

}  // namespace bw
