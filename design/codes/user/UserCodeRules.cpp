/*
 * A function given a rule number tests it together with its group before indexing a table, so a
 * bad pair gives an empty text, false or no action. Switches sit in one static table in memory,
 * while texts go through the profile functions under a section and key taken from the string
 * lists. The block functions carry a whole group between its editor and those two places.
 */
#include "design/codes/user/UserCodeRules.h"

#include <algorithm>

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Indexed by group in the order of UserRuleGroup, as are the two list tables below. No count may
// exceed kMostUserRulesInGroup, which sizes the switch table and the block's arrays.
constexpr std::array<int, kUserRuleGroups> kRuleCounts{6, 3, 3, 4};
constexpr std::array<int, kUserRuleGroups> kKeyLists{lists::BendingRuleKeys, lists::TensionRuleKeys,
                                                     lists::CompressionRuleKeys, lists::CombinedRuleKeys};
constexpr std::array<int, kUserRuleGroups> kDefaultLists{lists::BendingRuleDefaults, lists::TensionRuleDefaults,
                                                         lists::CompressionRuleDefaults,
                                                         lists::CombinedRuleDefaults};

// An unknown group has a count of 0, so no k passes and the tables are never indexed with it. For
// Tension, k = 3 passes and k = 4 does not.
bool IsRule(int group, int k) { return k >= 1 && k <= UserRuleCount(group); }

// The switches live for the run of the program: only the editors change them.
std::array<std::array<bool, kMostUserRulesInGroup>, kUserRuleGroups>& Switches() {
    static std::array<std::array<bool, kMostUserRulesInGroup>, kUserRuleGroups> switches{};
    return switches;
}

}  // namespace

int UserRuleCount(int group) {
    return group >= 0 && group < kUserRuleGroups ? kRuleCounts[static_cast<std::size_t>(group)] : 0;
}

std::string UserCodeSection() { return GetStrMenuText(texts::UserCodeSection::UserCheck); }

std::string UserRuleKey(int group, int k) {
    return IsRule(group, k) ? GetStrMenuText(kKeyLists[static_cast<std::size_t>(group)], k) : std::string();
}

std::string UserRuleDefault(int group, int k) {
    return IsRule(group, k) ? GetStrMenuText(kDefaultLists[static_cast<std::size_t>(group)], k) : std::string();
}

std::string GetUserRule(int group, int k) {
    if (!IsRule(group, k)) return {};
    return GetProfileText(UserCodeSection(), UserRuleKey(group, k), UserRuleDefault(group, k));
}

bool WriteUserRule(int group, int k, const std::string& text) {
    return IsRule(group, k) && WriteProfileText(UserCodeSection(), UserRuleKey(group, k), text);
}

// Rule 1 sits at index 0. IsRule stands first so that the && skips the lookup for a bad pair.
bool IsUserRuleOn(int group, int k) {
    return IsRule(group, k) && Switches()[static_cast<std::size_t>(group)][static_cast<std::size_t>(k - 1)];
}

void SetUserRuleOn(int group, int k, bool on) {
    if (IsRule(group, k)) Switches()[static_cast<std::size_t>(group)][static_cast<std::size_t>(k - 1)] = on;
}

bool AnyUserRuleOn() {
    for (int g = 0; g < kUserRuleGroups; ++g)
        for (int k = 1; k <= UserRuleCount(g); ++k)
            if (IsUserRuleOn(g, k)) return true;
    return false;
}

void ClearUserRuleSwitches() { Switches() = {}; }

TUserRuleBlock ReadUserRuleBlock(int group) {
    TUserRuleBlock block;
    block.Section = UserCodeSection();
    block.Count = UserRuleCount(group);
    for (int k = 1; k <= block.Count; ++k) {
        block.Switches[static_cast<std::size_t>(k - 1)] = IsUserRuleOn(group, k) ? 1 : 0;
        block.Texts[static_cast<std::size_t>(k - 1)] = GetUserRule(group, k);
    }
    return block;
}

void StoreUserRuleBlock(int group, const TUserRuleBlock& block) {
    // The smaller count rules: a block with Count 3 stored into Bending changes rules 1 to 3 and
    // leaves 4 to 6 alone.
    const int count = std::min(block.Count, UserRuleCount(group));
    for (int k = 1; k <= count; ++k) SetUserRuleOn(group, k, block.Switches[static_cast<std::size_t>(k - 1)] != 0);
    for (int k = 1; k <= count; ++k) WriteUserRule(group, k, block.Texts[static_cast<std::size_t>(k - 1)]);
}

}  // namespace bw
