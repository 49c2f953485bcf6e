#pragma once
// The sixteen rules of the user-defined code in four groups: each a switch, kept in memory
// for the run of the program, and an expression text, kept in the settings store under
// the rule's key (the rule's default text while the key is absent).
#include <array>
#include <cstdint>
#include <string>

namespace bw {

namespace UserRuleGroup {
constexpr int Bending = 0;
constexpr int Tension = 1;
constexpr int Compression = 2;
constexpr int Combined = 3;
}  // namespace UserRuleGroup

constexpr int kUserRuleGroups = 4;
constexpr int kMostUserRulesInGroup = 6;

// 6 bending, 3 tension, 3 compression, 4 combined rules; 0 for any other group.
int UserRuleCount(int group);
std::string UserCodeSection();
std::string UserRuleKey(int group, int k);
std::string UserRuleDefault(int group, int k);
// Rule k (from 1) of the group as the settings store holds it, read afresh.
std::string GetUserRule(int group, int k);
bool WriteUserRule(int group, int k, const std::string& text);

bool IsUserRuleOn(int group, int k);
void SetUserRuleOn(int group, int k, bool on);
// Whether any rule of the sixteen is on.
bool AnyUserRuleOn();
// Every switch off (what a program run starts with).
void ClearUserRuleSwitches();

// One group's switches and texts, as its editor shows and stores them.
struct TUserRuleBlock {
    std::string Section;
    int Count = 0;
    std::array<int32_t, kMostUserRulesInGroup> Switches{};
    std::array<std::string, kMostUserRulesInGroup> Texts;
};

// The group's switches from memory and its texts from the settings store.
TUserRuleBlock ReadUserRuleBlock(int group);
// The block's switches into memory, then its texts to the store under their keys in rule
// order.
void StoreUserRuleBlock(int group, const TUserRuleBlock& block);

}  // namespace bw
